#include "content/LessonSong.h"

#include <algorithm>

#include "base/FatalStop.h"
#include "content/Arrangement.h"
#include "content/Catalogue.h"
#include "content/PartsFile.h"
#include "content/Register.h"
#include "content/StandardOptions.h"
#include "content/Tracks.h"
#include "content/notation/AbcReader.h"
#include "content/notation/TextScanner.h"
#include "engine/Preparation.h"
#include "engine/Timeline.h"

namespace sonavo {
namespace {

enum LoaderStopEnum {
    stopNotALesson = 7265,
    stopWrongTempo = 7272,
    stopWrongTitle = 7282,
    stopWrongMeterNumerator = 7283,
    stopWrongMeterDenominator = 7284,
};

/// The first lesson with random pitches is checked more closely than the others, as a sample of the installation.
constexpr int checkedLesson = 5;
constexpr std::string_view checkedTitleStart = "Rand";
constexpr int checkedMeterNumerator = 3;
constexpr int checkedMeterDenominator = 4;

std::string ReadLessonText(int lesson, std::string_view name, int stopNumber) {
    // An imported song is the program's own writing, and is never read behind a link that another account put there.
    const Path path = NotationFolder(lesson) / name;
    auto text =
        IsFavoriteLesson(lesson) ? ReadOwnTextFile(path, largestLessonText) : ReadTextFile(path, largestLessonText);
    if (!text) throw FormatError{stopNumber};
    return *std::move(text);
}

void CheckHeader(int lesson, const AbcHeaderRec& header) {
    const bool tempoFits =
        IsFavoriteLesson(lesson) ? header.Tempo > 0 : header.Tempo == LessonOptionTable[lesson].Tempo;
    if (!tempoFits) throw FormatError{stopWrongTempo};
    if (lesson != checkedLesson) return;
    // One letter in its place is enough.
    const auto [letter, expected] = std::ranges::mismatch(header.Title, checkedTitleStart, std::not_equal_to());
    if (letter == header.Title.end() || expected == checkedTitleStart.end()) throw FormatError{stopWrongTitle};
    if (header.MeterNumerator != checkedMeterNumerator) throw FormatError{stopWrongMeterNumerator};
    if (header.MeterDenominator != checkedMeterDenominator) throw FormatError{stopWrongMeterDenominator};
}

void PutHeaderInForce(const AbcSongRec& melody, const PartsFileRec& parts) {
    const AbcHeaderRec& header = melody.Header;
    Options.Tempo = header.Tempo;
    PutSongHeaderInForce({.SongTitle = header.Title,
                          .SongComposer = header.Composer,
                          .SongSource = header.Source,
                          .SongKey = header.Key,
                          .SongMinor = header.Minor,
                          .MeterNumerator = header.MeterNumerator,
                          .MeterDenominator = header.MeterDenominator,
                          .Anacrusis = melody.Anacrusis,
                          .SpeedFactor = parts.SpeedFactor,
                          .ExerciseType = parts.Type});
}

void SetExerciseParts(const std::vector<ExercisePartRec>& parts) {
    const int end = parts.back().Last + 1;
    *std::ranges::copy(parts, Tables.ExerciseParts.begin()).out = {.First = end, .Last = end};
    LoadPart(0);
}

void BuildSong(int lesson, TessituraEnum tessitura) {
    const int octavesDown = OctavesBelowWritten(tessitura);
    AbcSongRec melody =
        ReadAbcMelody(ReadLessonText(lesson, notesFileName, stopAbcCannotOpen), tessitura, {.Tempo = Options.Tempo});
    const AbcSongRec chords = ReadAbcChords(ReadLessonText(lesson, chordsFileName, stopAbcCannotOpen));
    const PartsFileRec parts =
        ReadExerciseParts(ReadLessonText(lesson, partsFileName, stopPartsCannotOpen), melody.ElementCount());
    CheckHeader(lesson, melody.Header);

    if (IsFavoriteLesson(lesson)) FitToVoice(melody, octavesDown);
    FoldStrayNotes(melody);
    PutHeaderInForce(melody, parts);
    BuildNoteTrack(melody);
    BuildChordTrack(chords);
    SetExerciseParts(parts.Parts);
    ArrangeParts(parts.Parts, octavesDown);
    SetCuePitches();
    KeepLoadedSong();
    SetBuiltInLessonNotes(lesson, octavesDown);
}

}  // namespace

void LoadLessonSong(int lesson, TessituraEnum tessitura) {
    if (const auto stopNumber = TryLoadLessonSong(lesson, tessitura)) FatalStop(0, *stopNumber);
}

std::optional<int> TryLoadLessonSong(int lesson, TessituraEnum tessitura) {
    if (lesson == loadFavoriteLesson) return stopNotALesson;
    if (lesson < 1 || lesson > lastLesson) return stopAbcCannotOpen;
    try {
        BuildSong(lesson, tessitura);
    } catch (const FormatError& error) {
        return error.StopNumber;
    }
    return std::nullopt;
}

}  // namespace sonavo
