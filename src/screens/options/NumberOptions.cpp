#include "screens/options/NumberOptions.h"

#include <charconv>
#include <optional>

#include "content/AccompanimentSource.h"
#include "engine/Options.h"
#include "engine/Preparation.h"
#include "engine/Song.h"
#include "frame/Globals.h"
#include "frame/MessageBar.h"

namespace sonavo {
namespace {

constexpr LessonOptionsRec defaults;

/// Empty for anything but a whole number in the range.
std::optional<int> ReadNumber(std::string_view entry, int lowest, int highest) {
    if (entry.starts_with('+')) entry.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(entry.begin(), entry.end(), value);
    if (error != std::errc{} || end != entry.end() || value < lowest || value > highest) return std::nullopt;
    return value;
}

void Report(std::string line, std::string nextLine = {}) { SetAlertLines({}, std::move(line), std::move(nextLine)); }

}  // namespace

bool AcceptsUnsignedEntry(char character, std::string_view text) {
    return (character >= '0' && character <= '9') || (character == '+' && text.empty());
}

bool AcceptsSignedEntry(char character, std::string_view text) {
    return AcceptsUnsignedEntry(character, text) || (character == '-' && text.empty());
}

std::string CommitTempo(const std::string& entry) {
    const auto value = ReadNumber(entry, 30, 200);
    Options.Tempo = value.value_or(Tables.LoadedTempo);
    Report(value ? "Tempo set to " + std::to_string(Options.Tempo) : "-- !!! Tempo reset to Default !!!! --");
    ApplyTempo();
    ComputeNoteTimes();
    BeginLoadingAccompaniment(CurrentLesson, Options.Tempo, Options.Transpose);
    return (!value && Options.Tempo < 100 ? "0" : "") + std::to_string(Options.Tempo);
}

std::string CommitTranspose(const std::string& entry) {
    const auto value = entry.empty() ? 0 : ReadNumber(entry, -12, 12);
    Options.Transpose = value.value_or(0);
    if (value) {
        Report("Composition transposed " + std::to_string(Options.Transpose) + "halfsteps", "from original");
    } else {
        Report("-- !!! No transpose made !!!! --");
    }
    TransposeSong();
    BeginLoadingAccompaniment(CurrentLesson, Options.Tempo, Options.Transpose);
    return std::to_string(Options.Transpose);
}

std::string CommitPitchSensitivity(const std::string& entry) {
    const auto value = entry.empty() ? 10 : ReadNumber(entry, 1, 500);
    Options.PitchSensitivitySetting = value.value_or(defaults.PitchSensitivitySetting);
    Report(value ? "pitch sensitivity changed to " + std::to_string(*value)
                 : "-- !!! Pitch Sensitivity reset to default !!!! --");
    ApplyPitchSensitivity();
    return std::to_string(Options.PitchSensitivitySetting);
}

std::string CommitReplayPitchSensitivity(const std::string& entry) {
    if (!Options.WaitTillHit) return CommitPitchSensitivity(entry);
    Report("Wait til Hit disables pitch sensitivity changes in replay");
    return std::to_string(Options.PitchSensitivitySetting);
}

std::string CommitBeatAccuracy(const std::string& entry) {
    const auto value = entry.empty() ? defaults.BeatAccuracy : ReadNumber(entry, -20, 20);
    Options.BeatAccuracy = value.value_or(defaults.BeatAccuracy);
    Report(value ? "BeatAccuracy changed to " + std::to_string(*value)
                 : "-- !!! BeatAccuracy reset to default !!!! --");
    return std::to_string(Options.BeatAccuracy);
}

}  // namespace sonavo
