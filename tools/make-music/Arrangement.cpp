#include "make-music/Arrangement.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>

#include "base/MidiFile.h"
#include "base/Rounding.h"

namespace sonavo::tools {
namespace {

constexpr int accentVelocity = 26;
constexpr int highestVelocity = 127;

/// An instrument lets go a little before its next note, so that repeated notes are heard apart.
constexpr int releaseTicks = 4;

const std::map<std::string, int> drumKeys{
    {"kick", 36}, {"rim", 37}, {"snare", 38}, {"hat", 42}, {"tom", 45}, {"crash", 49}, {"ride", 51},
};

using Settings = std::map<std::string, double>;

/// A part while its rows are being read.
struct LineRec {
    int Channel = 0;
    int Program = 0;
    std::vector<MidiNoteRec> Notes;
    bool Sung = false;
    std::vector<std::string> Syllables;
    int Velocity = 0;
    int SlotsPerBeat = 1;
    int Slots = 0;
    /// The notes from this one on are lengthened by a hold.
    size_t FirstHeld = 0;
};

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) {
        if (!piece.empty()) pieces.push_back(piece);
    }
    return pieces;
}

Settings ReadSettings(std::span<const std::string> words, Settings settings) {
    for (const std::string& word : words) {
        const std::vector<std::string> pair = Split(word, '=');
        if (pair.size() != 2 || !settings.contains(pair[0])) throw std::runtime_error("not a setting: " + word);
        settings[pair[0]] = std::stod(pair[1]);
    }
    return settings;
}

int KeyOf(const std::string& name) {
    if (drumKeys.contains(name)) return drumKeys.at(name);
    const size_t halfSteps = std::string_view("C.D.EF.G.A.B").find(name.front());
    const int sign = name.size() != 3 ? 0 : name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    if (halfSteps == std::string_view::npos || name.size() != (sign == 0 ? 2 : 3) || !std::isdigit(name.back())) {
        throw std::runtime_error("not a note: " + name);
    }
    return 12 * (name.back() - '0' + 1) + static_cast<int>(halfSteps) + sign;
}

void ReadSlot(std::string word, LineRec& line) {
    std::vector<MidiNoteRec>& notes = line.Notes;
    const int length = midiTicksPerQuarter / line.SlotsPerBeat;
    const int start = line.Slots++ * length;
    if (word == "-") {
        for (MidiNoteRec& note : std::span(notes).subspan(line.FirstHeld)) note.EndTick += length;
        return;
    }
    line.FirstHeld = notes.size();
    if (word == ".") return;

    const bool accented = word.starts_with('>');
    const int velocity = std::min(line.Velocity + (accented ? accentVelocity : 0), highestVelocity);
    if (accented) word.erase(0, 1);
    for (const std::string& name : Split(word, '+')) {
        notes.push_back({line.Channel, KeyOf(name), velocity, start, start + length - (line.Sung ? 0 : releaseTicks)});
    }
}

/// A row that ends in "x3" is played three times.
void ReadRow(std::span<const std::string> words, int beatsPerBar, LineRec& line) {
    int times = 1;
    if (words.back().starts_with('x')) {
        times = std::stoi(words.back().substr(1));
        words = words.first(words.size() - 1);
    }
    for (int pass = 0; pass < times; ++pass) {
        for (const std::string& word : words) {
            if (word != "|") {
                ReadSlot(word, line);
            } else if (line.Slots % (beatsPerBar * line.SlotsPerBeat) != 0) {
                throw std::runtime_error("a bar line within a bar");
            }
        }
    }
}

MusicClipRec ReadClip(std::span<const std::string> words) {
    if (words.empty()) throw std::runtime_error("a clip needs a name");
    Settings set = ReadSettings(words.subspan(1), {{"tempo", 120}, {"from", 0}, {"seconds", 0}, {"lead", -1}});
    return {words[0], Nearest(set["tempo"]), Nearest(set["from"]), set["seconds"], Nearest(set["lead"])};
}

LineRec BeginLine(const std::string& kind, std::span<const std::string> words, int channel) {
    Settings set = ReadSettings(words, {{"program", 0}, {"velocity", 80}, {"slots", 1}});
    return {.Channel = kind == "drums" ? midiDrumChannel : channel,
            .Program = Nearest(set["program"]),
            .Sung = kind == "voice",
            .Velocity = Nearest(set["velocity"]),
            .SlotsPerBeat = std::max(1, Nearest(set["slots"]))};
}

void AddLine(const LineRec& line, ArrangementRec& arrangement) {
    // Every line has a place among the programs, so that its number can be its channel.
    arrangement.Programs.push_back(line.Program);
    if (!line.Sung) {
        arrangement.Notes.insert(arrangement.Notes.end(), line.Notes.begin(), line.Notes.end());
        return;
    }
    if (line.Syllables.size() != line.Notes.size()) throw std::runtime_error("not one syllable to each note");
    for (size_t i = 0; i < line.Syllables.size(); ++i) {
        arrangement.Voice.push_back({line.Notes[i], line.Syllables[i]});
    }
}

}  // namespace

ArrangementRec ReadArrangement(std::string_view text) {
    ArrangementRec arrangement;
    std::vector<LineRec> lines;
    int beatsPerBar = 4;
    for (const std::string& row : Split(std::string(text), '\n')) {
        const std::vector<std::string> words = Split(row, ' ');
        if (words.empty() || words[0] == "#") continue;
        const auto rest = std::span(words).subspan(1);
        try {
            if (words[0] == "clip") {
                arrangement.Clips.push_back(ReadClip(rest));
            } else if (words[0] == "beats") {
                beatsPerBar = std::stoi(words.at(1));
            } else if (words[0] == "part" || words[0] == "drums" || words[0] == "voice") {
                lines.push_back(BeginLine(words[0], rest, static_cast<int>(lines.size())));
            } else if (lines.empty()) {
                throw std::runtime_error("notes before the first part");
            } else if (words[0] == "words") {
                lines.back().Syllables.insert(lines.back().Syllables.end(), rest.begin(), rest.end());
            } else {
                ReadRow(words, beatsPerBar, lines.back());
            }
        } catch (const std::exception& error) {
            throw std::runtime_error(error.what() + (" in \"" + row + "\""));
        }
    }
    for (const LineRec& line : lines) AddLine(line, arrangement);
    return arrangement;
}

}  // namespace sonavo::tools
