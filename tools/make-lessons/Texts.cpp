#include "make-lessons/Texts.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <span>
#include <sstream>

#include "base/Rounding.h"
#include "content/StandardOptions.h"
#include "engine/Names.h"
#include "engine/Pitch.h"
#include "frame/Text.h"
#include "make-lessons/Harmony.h"

namespace sonavo::tools {
namespace {

// The room that things take in the score view, in pixels.
constexpr double quarterNoteWidth = 71.4;  // at speed factor 1
constexpr int narrowestNote = 35;
constexpr int wordGap = 6;

std::span<const NoteRec> NotesAndRests(const AbcSongRec& melody) {
    return std::span(melody.Elements).first(melody.ElementCount());
}

std::string SolfegeOf(std::span<const NoteRec> notes) {
    std::string words;
    for (const NoteRec& note : notes) {
        if (note.IsRest()) continue;
        words += (words.empty() ? "" : " ") + FixedSolfegeName(note.StaffPos > note.RawStaffPos, note.Pitch);
    }
    return words;
}

/// The chord text's unit is the sixty-fourth. Without a name, the chord named last is struck again.
std::string ChordElement(const std::string& name, int length) {
    return (name.empty() ? "z" : '"' + name + "\"z") + std::to_string(length) + ' ';
}

/// The program renames a chord with the note that it draws, provided that each note has one.
std::string ChordForEachNote(const AbcSongRec& melody) {
    std::string text;
    for (const NoteRec& note : NotesAndRests(melody)) {
        if (note.BarLine != barNone) text += "|\n";
        text += ChordElement(PitchClassName(false, note.Pitch), note.Duration);
    }
    return text;
}

/// The guitar strums when the chord changes, on the downbeat, and in the middle of a bar of four or six.
std::string Strums(const AbcSongRec& melody) {
    const Harmony harmony(melody);
    const int beats = melody.Header.MeterNumerator;
    const int strumLength =
        (beats == 4 || beats == 6 ? beats / 2 : beats) * wholeNoteLength / melody.Header.MeterDenominator;
    std::set<int> barLines;
    for (const NoteRec& note : NotesAndRests(melody)) {
        if (note.BarLine != barNone) barLines.insert(Nearest(note.BeatPos));
    }
    std::set<int> positions{0, harmony.End()};
    for (int position = 0; position < harmony.End(); ++position) {
        const bool due = harmony.FromBarLine(position) % strumLength == 0 && position <= harmony.Close();
        if (due || harmony.ChangesAt(position) || barLines.contains(position)) positions.insert(position);
    }

    // As in printed music, a chord is named where the harmony changes.
    const bool flats = KeyAlteration(melody.Header.Key, 'B') < 0;
    std::string text;
    SoundEnum named = noSound;
    for (auto strum = positions.begin(); *strum < harmony.End(); ++strum) {
        if (barLines.contains(*strum)) text += "|\n";
        const SoundEnum chord = harmony.ChordAt(*strum);
        text += ChordElement(chord == named ? "" : ChordName(chord, flats), *std::next(strum) - *strum);
        named = chord;
    }
    return text;
}

/// The smallest factor, in tenths and from 1 up, that keeps the notes and their words apart.
double SpeedFactorFor(const AbcSongRec& melody) {
    const double quarterMs = 60'000.0 / melody.Header.Tempo;
    double factor = 1;
    for (int index = 0; index + 1 < melody.ElementCount(); ++index) {
        const NoteRec& note = melody.Elements[index];
        const NoteRec& next = melody.Elements[index + 1];
        const double quarters =
            (next.BeatPos - note.BeatPos) / quarterNoteLength + BarSpacing(next.BarLine) / quarterMs;
        const int wordWidth = static_cast<int>(note.Lyric.size()) * characterWidth + wordGap;
        factor = std::max(factor, std::max(wordWidth, narrowestNote) / (quarters * quarterNoteWidth));
    }
    return std::ceil(factor * 10) / 10;
}

/// Both texts carry every header field, though the program takes the tempo from the melody's alone.
std::string HeaderOf(const LessonRec& lesson) {
    return lesson.Header + "Q:1/4=" + std::to_string(LessonOptionTable[lesson.Number].Tempo) + '\n';
}

}  // namespace

std::string NotesText(const LessonRec& lesson) {
    std::string text = HeaderOf(lesson);
    for (const PhraseRec& phrase : lesson.Phrases) {
        text += phrase.Music + '\n';
        if (lesson.Type == "Rhythm") continue;
        text += "w:" + (phrase.Words.empty() ? SolfegeOf(NotesOf(lesson, phrase)) : phrase.Words) + '\n';
    }
    return text;
}

std::string ChordsText(const LessonRec& lesson, const AbcSongRec& melody) {
    const bool random = std::ranges::any_of(lesson.Phrases, [](const PhraseRec& phrase) { return !!phrase.Random; });
    return HeaderOf(lesson) + "L:1/64\n" + (random ? ChordForEachNote(melody) : Strums(melody)) + "|]\n";
}

std::string PartsText(const LessonRec& lesson, const AbcSongRec& melody) {
    std::ostringstream text;
    text << lesson.Type << '\n' << SpeedFactorFor(melody) << '\n';
    int first = 0;
    for (const PhraseRec& phrase : lesson.Phrases) {
        const int end = first + static_cast<int>(NotesOf(lesson, phrase).size());
        const int partSize = lesson.PartSize > 0 ? lesson.PartSize : end - first;
        // Where the notes are fixed, the range serves only to draw a random reference note from.
        const auto [low, high] = phrase.Random.value_or(PitchRangeRec{pitchC4, pitchC5});
        for (; first < end; first = std::min(first + partSize, end)) {
            text << first << "; " << std::min(first + partSize, end) - 1 << "; " << (phrase.Random ? 'c' : 'f') << "; "
                 << low << "; " << high << "; a; " << pitchA4 << "; " << phrase.Interval << ".\n";
        }
    }
    return text.str();
}

}  // namespace sonavo::tools
