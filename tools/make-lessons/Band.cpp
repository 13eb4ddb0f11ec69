#include "make-lessons/Band.h"

#include <algorithm>
#include <array>

#include "audio/Midi.h"
#include "base/MidiFile.h"
#include "make-lessons/Harmony.h"

namespace sonavo::tools {
namespace {

constexpr int ticksPerPosition = midiTicksPerQuarter / quarterNoteLength;
constexpr int downbeatAccent = 10;
constexpr int softVelocity = 80;

// MIDI keys.
constexpr int lowestBassKey = 36;
constexpr int lowestHarmonyKey = 53;
constexpr int closedHiHatKey = 42;

constexpr char hold = '-';
constexpr char silence = '.';
constexpr char wholeChord = 'c';
constexpr char root = '1';

struct StrokeRec {
    int Start;
    int End;
    char Symbol;
};

/// The first key from `lowest` up that plays the chord's tone with this index.
int KeyOfTone(SoundEnum chord, int tone, int lowest) {
    const ChordQualityRec& quality = *ChordQualityOf(chord);
    const int pitchClass = chord - quality.OnC + quality.Tones[tone];
    return lowest + (pitchClass + 12 - lowest % 12) % 12;
}

/// Every chord is fitted into the same octave, so common tones stay and the others move by a step. The root of a
/// seventh chord is left to the bass. The fourth key doubles the first.
std::array<int, 4> Voicing(SoundEnum chord) {
    std::array<int, 4> keys{};
    for (int voice = 0; voice < 3; ++voice) keys[voice] = KeyOfTone(chord, voice + 1, lowestHarmonyKey);
    std::sort(keys.begin(), keys.begin() + 3);
    keys[3] = keys[0] + 12;
    return keys;
}

std::vector<int> KeysOf(const PlayerRec& player, char symbol, SoundEnum chord) {
    if (player.Role == RoleEnum::drum) return {player.Instrument};
    if (chord == noSound) return {};
    if (player.Role == RoleEnum::bass) return {KeyOfTone(chord, (symbol - root) / 2, lowestBassKey)};
    const std::array<int, 4> voicing = Voicing(chord);
    if (symbol == wholeChord) return {voicing[0], voicing[1], voicing[2]};
    return {voicing.at(symbol - root)};
}

/// What the player does at a step. The pattern gives way to a new chord, and to the close.
char SymbolAt(const PlayerRec& player, int step, int position, const Harmony& harmony) {
    const char planned = player.Pattern[harmony.FromBarLine(position) / step % player.Pattern.size()];
    const bool closing = position + step > harmony.Close();
    if (player.Role == RoleEnum::drum) return planned;
    if (position > harmony.Close()) return hold;
    if (player.Role == RoleEnum::bass) return closing || harmony.ChangesAt(position) ? root : planned;
    return closing || (planned == hold && harmony.ChangesAt(position)) ? wholeChord : planned;
}

std::vector<StrokeRec> StrokesOf(const PlayerRec& player, int step, const Harmony& harmony) {
    std::vector<StrokeRec> strokes;
    for (int position = 0; position < harmony.End(); position += step) {
        const char symbol = SymbolAt(player, step, position, harmony);
        if (symbol == hold) {
            if (!strokes.empty() && strokes.back().End == position) strokes.back().End += step;
        } else if (symbol != silence) {
            strokes.push_back({position, position + step, symbol});
        }
    }
    return strokes;
}

}  // namespace

Bytes ArrangeAccompaniment(const AbcSongRec& melody, const StyleRec& style) {
    const Harmony harmony(melody);
    std::vector<MidiNoteRec> notes;
    std::vector<int> programs;
    for (const PlayerRec& player : style.Players) {
        const int channel = player.Role == RoleEnum::drum ? midiDrumChannel : static_cast<int>(programs.size());
        if (channel != midiDrumChannel) programs.push_back(player.Instrument);
        for (const auto& [start, end, symbol] : StrokesOf(player, style.Step, harmony)) {
            const int velocity = player.Velocity + (harmony.IsDownbeat(start) ? downbeatAccent : 0);
            for (const int key : KeysOf(player, symbol, harmony.ChordAt(start))) {
                notes.push_back({channel, key, velocity, start * ticksPerPosition, end * ticksPerPosition});
            }
        }
    }
    // The synthesizer cuts the silence before the first note, which would put the band ahead of an upbeat.
    if (std::ranges::count(notes, 0, &MidiNoteRec::StartTick) == 0) {
        notes.push_back({midiDrumChannel, closedHiHatKey, softVelocity, 0, style.Step * ticksPerPosition});
    }
    return EncodeNotes(notes, programs, melody.Header.Tempo);
}

}  // namespace sonavo::tools
