/// The identifiers of the sound bank, and the way from a pitch, a beat or a chord name to one of them.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace sonavo {

/// Notes run upward by half step, chords by root within each quality. Numbers outside the runs have no sound.
// clang-format off
enum SoundEnum : int {
    noSound = 0,

    fluteC2, fluteCis2, fluteD2, fluteDis2, fluteE2, fluteF2, fluteFis2, fluteG2, fluteGis2, fluteA2, fluteAis2, fluteB2,
    fluteC3, fluteCis3, fluteD3, fluteDis3, fluteE3, fluteF3, fluteFis3, fluteG3, fluteGis3, fluteA3, fluteAis3, fluteB3,
    fluteC4, fluteCis4, fluteD4, fluteDis4, fluteE4, fluteF4, fluteFis4, fluteG4, fluteGis4, fluteA4, fluteAis4, fluteB4,
    fluteC5, fluteCis5, fluteD5, fluteDis5, fluteE5, fluteF5, fluteFis5, fluteG5, fluteGis5, fluteA5, fluteAis5, fluteB5,
    fluteC6, fluteCis6, fluteD6, fluteDis6, fluteE6, fluteF6, fluteFis6, fluteG6, fluteGis6, fluteA6, fluteAis6, fluteB6,
    fluteC7,

    maleC2Do = 62, maleC3Do = 74, maleC4Do = 86, maleA4La = 95, maleC5Do = 98,  // black keys as sharps
    sineC2 = 99, sineC7 = 159,
    chordC = 160, chordBm7 = 219,

    countNumClick = 220,      // a numbered beat
    countQuarterClick = 221,  // "e" and "a"
    countAndClick = 222,
    spokenOne = 223, spokenTwelve = 234,
    shortFluteC4 = 235, shortFluteC5 = 247,

    purrinFeedbackHmmm = 248, purrinFeedbackOkay, purrinFeedbackGood, purrinFeedbackVeryGood, purrinFeedbackExcellent,

    accompaniment = 254,      // filled at run time
    purrinReplaySound = 257,  // filled at run time

    maleDes2Ra = 258, maleBes4Te = 272,  // the five black keys of each octave as flats
    spokenAnd = 273, spokenE, spokenA, spokenTupletMiddle, spokenTupletEnd,
    chordCdim = 280, chordBmM7 = 375,

    lastSound = 379,
};
// clang-format on

constexpr int soundCount = lastSound + 1;

constexpr SoundEnum SoundAfter(SoundEnum first, int steps) { return static_cast<SoundEnum>(first + steps); }

/// One instrument's notes. Pitches are pitch indices: half steps above A1.
struct NoteRunRec {
    std::string_view Instrument;
    SoundEnum First;
    SoundEnum Last;
    int LowestPitch;

    constexpr int HighestPitch() const { return LowestPitch + (Last - First); }
};

constexpr NoteRunRec fluteNotes{"Flute", fluteC2, fluteC7, 3};
constexpr NoteRunRec maleNotes{"Male", maleC2Do, maleC5Do, 3};
constexpr NoteRunRec sineNotes{"Sine", sineC2, sineC7, 3};
constexpr NoteRunRec shortFluteNotes{"ShortFlute", shortFluteC4, shortFluteC5, 27};

/// A pitch outside the run plays in the nearest octave that the run has.
constexpr SoundEnum NoteSound(const NoteRunRec& run, int pitch) {
    while (pitch < run.LowestPitch) pitch += 12;
    while (pitch > run.HighestPitch()) pitch -= 12;
    return SoundAfter(run.First, pitch - run.LowestPitch);
}

constexpr SoundEnum FluteSound(int pitch) { return NoteSound(fluteNotes, pitch); }

constexpr SoundEnum SineSound(int pitch) { return NoteSound(sineNotes, pitch); }

constexpr SoundEnum ShortFluteSound(int pitch) { return NoteSound(shortFluteNotes, pitch); }

/// The voice singing the pitch's solfege syllable; `flat` chooses between the two syllables of a black key.
constexpr SoundEnum MaleSound(int pitch, bool flat) {
    constexpr std::array blackKeys{1, 3, 6, 8, 10};
    const SoundEnum sharp = NoteSound(maleNotes, pitch);
    const int aboveC2 = sharp - maleC2Do;
    const auto key = std::ranges::find(blackKeys, aboveC2 % 12);
    if (!flat || key == blackKeys.end()) return sharp;
    return SoundAfter(maleDes2Ra, aboveC2 / 12 * 5 + static_cast<int>(key - blackKeys.begin()));
}

/// The spoken number of a beat, counted from 1. Beats beyond twelve get the click.
constexpr SoundEnum SpokenCountSound(int beat) {
    return beat >= 1 && beat <= spokenTwelve - spokenOne + 1 ? SoundAfter(spokenOne, beat - 1) : countNumClick;
}

/// The clip for a grade from 0 to 4.
constexpr SoundEnum FeedbackSound(int grade) { return SoundAfter(purrinFeedbackHmmm, grade); }

constexpr std::array<std::string_view, 12> sharpRootNames{"C",  "C#", "D",  "D#", "E",  "F",
                                                          "F#", "G",  "G#", "A",  "A#", "B"};
constexpr std::array<std::string_view, 12> flatRootNames{"C",  "Db", "D",  "Eb", "E",  "F",
                                                         "Gb", "G",  "Ab", "A",  "Bb", "B"};

struct ChordQualityRec {
    std::string_view Suffix;
    SoundEnum OnC;
    std::array<int, 4> Tones;  ///< half steps above the root; a triad doubles its root
};

constexpr ChordQualityRec chordQualities[] = {
    {"", chordC, {0, 4, 7, 12}},
    {"m", SoundAfter(chordC, 12), {0, 3, 7, 12}},
    {"7", SoundAfter(chordC, 24), {0, 4, 7, 10}},
    {"maj7", SoundAfter(chordC, 36), {0, 4, 7, 11}},
    {"m7", SoundAfter(chordC, 48), {0, 3, 7, 10}},
    {"dim", chordCdim, {0, 3, 6, 12}},
    {"aug", SoundAfter(chordCdim, 12), {0, 4, 8, 12}},
    {"sus4", SoundAfter(chordCdim, 24), {0, 5, 7, 12}},
    {"6", SoundAfter(chordCdim, 36), {0, 4, 7, 9}},
    {"m6", SoundAfter(chordCdim, 48), {0, 3, 7, 9}},
    {"dim7", SoundAfter(chordCdim, 60), {0, 3, 6, 9}},
    {"m7b5", SoundAfter(chordCdim, 72), {0, 3, 6, 10}},
    {"mM7", SoundAfter(chordCdim, 84), {0, 3, 7, 11}},
};

/// Null for a sound that is no chord.
constexpr const ChordQualityRec* ChordQualityOf(SoundEnum sound) {
    for (const ChordQualityRec& quality : chordQualities) {
        if (sound >= quality.OnC && sound < quality.OnC + 12) return &quality;
    }
    return nullptr;
}

/// The chord of an exact name such as "C", "F#m" or "Bb7"; `noSound` for any other text.
constexpr SoundEnum ChordNameToSound(std::string_view name) {
    for (int root = 0; root < 12; ++root) {
        for (const std::string_view rootName : {sharpRootNames[root], flatRootNames[root]}) {
            if (!name.starts_with(rootName)) continue;
            for (const ChordQualityRec& quality : chordQualities) {
                if (name.substr(rootName.size()) == quality.Suffix) return SoundAfter(quality.OnC, root);
            }
        }
    }
    return noSound;
}

/// Empty for a sound that is no chord.
inline std::string ChordName(SoundEnum chord, bool flat) {
    const ChordQualityRec* quality = ChordQualityOf(chord);
    if (!quality) return {};
    return std::string((flat ? flatRootNames : sharpRootNames)[chord - quality->OnC]).append(quality->Suffix);
}

/// `noSound` for a sound that is no chord.
constexpr SoundEnum TransposeChord(SoundEnum chord, int halfSteps) {
    const ChordQualityRec* quality = ChordQualityOf(chord);
    if (!quality) return noSound;
    return SoundAfter(quality->OnC, (chord - quality->OnC + halfSteps % 12 + 12) % 12);
}

}  // namespace sonavo
