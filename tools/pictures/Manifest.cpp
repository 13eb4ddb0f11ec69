#include "pictures/Manifest.h"

#include <cstdio>
#include <span>
#include <sstream>
#include <stdexcept>

#include "pictures/Template.h"

namespace sonavo::tools {
namespace {

/// Adds an entry for every combination of the settings' values. The last setting changes fastest.
void AddRun(EntryRec entry, std::span<const SettingRec> settings, std::vector<EntryRec>& entries) {
    if (settings.empty()) return entries.push_back(std::move(entry));
    for (const Value& value : ListValues(settings[0].Text, entry.Settings)) {
        entry.Settings[settings[0].Name] = value;
        AddRun(entry, settings.subspan(1), entries);
    }
}

void AddLine(std::string_view line, std::vector<EntryRec>& entries) {
    line = line.substr(0, line.find("# "));
    EntryRec entry;
    entry.Source = TakeWord(line);
    if (entry.Source.empty() || entry.Source.starts_with('#')) return;
    if (std::sscanf(TakeWord(line).c_str(), "%4dx%4d", &entry.Width, &entry.Height) != 2 || entry.Width < 1 ||
        entry.Height < 1) {
        throw std::runtime_error("a size such as 190x210 must follow the source");
    }
    entry.Settings = {{"width", double(entry.Width)}, {"height", double(entry.Height)}};
    AddRun(entry, ParseSettings(line), entries);
}

}  // namespace

std::vector<EntryRec> ParseManifest(const std::string& text) {
    std::vector<EntryRec> entries;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        try {
            AddLine(line, entries);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error("line " + std::to_string(number) + ": " + error.what());
        }
    }
    return entries;
}

}  // namespace sonavo::tools
