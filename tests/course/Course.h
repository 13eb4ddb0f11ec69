/// The lessons as built, for the tests that go through all of them.
#pragma once

#include <span>
#include <vector>

#include "base/Paths.h"
#include "content/Catalogue.h"
#include "content/LessonSong.h"
#include "content/StandardOptions.h"
#include "engine/Song.h"
#include "frame/Globals.h"
#include "support/TestFiles.h"

namespace sonavo {

constexpr TessituraEnum allTessituras[] = {TessituraEnum::low, TessituraEnum::medium, TessituraEnum::high};

/// The 112 lessons that are sung or clapped for a score.
inline std::vector<int> Exercises() {
    std::vector<int> lessons;
    for (int lesson = 1; lesson <= lastIntervalLesson; ++lesson) {
        if (!IsNarratedLesson(lesson)) lessons.push_back(lesson);
    }
    return lessons;
}

/// Writes nothing, so the built resources can be used where they lie.
inline void LoadBuiltLesson(int lesson, TessituraEnum tessitura = TessituraEnum::high) {
    ResourceDir = BuiltResources();
    CurrentUser.CurrentTessitura = tessitura;
    ApplyStandardOptions(lesson);
    LoadLessonSong(lesson);
}

inline std::span<const NoteRec> LoadedMelody() { return std::span(Tables.Notes).first(Tables.NoteCount); }

inline std::span<const ExercisePartRec> LoadedParts() {
    std::size_t last = 0;
    while (Tables.ExerciseParts[last].State != partLast) ++last;
    return std::span(Tables.ExerciseParts).first(last + 1);
}

inline bool LoadedLessonIsRandom() { return LoadedParts().back().Order != PartOrderEnum::fixed; }

}  // namespace sonavo
