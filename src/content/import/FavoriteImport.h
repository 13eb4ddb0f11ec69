/// Makes a favourite lesson of a learner's MIDI or karaoke file.
#pragma once

#include <optional>

#include "base/Files.h"
#include "content/import/ImportProblem.h"
#include "content/import/MidiToAbc.h"
#include "engine/Song.h"

namespace sonavo {

struct ImportSettingsRec {
    ExerciseTypeEnum Type = ExerciseTypeEnum::song;
    /// Becomes the lesson's speed factor.
    double TextStretch = 1.75;
    int UpBeat = 0;
    int MelodyTrack = automaticMelodyTrack;
};

/// Empty on success. After a problem, the favourite is as it was; an import that is killed leaves the old song or the
/// new one, whole, once RecoverFavorites has run.
[[nodiscard]] std::optional<ImportProblemEnum> ImportFavorite(const Path& midiPath, int lesson,
                                                              const ImportSettingsRec& settings);

/// At start: each favourite whose import was killed gets its old song back or keeps the new one, and the drafts go.
void RecoverFavorites();

/// An empty file in the favourite's folder, from the import that brings its song in until the song's grade is stored.
constexpr std::string_view ungradedMarkName = "Ungraded";

/// True while the song that an import brought in has not been graded: the import was cut short before its grade was
/// stored, or it is still under way. The mark comes in with the song, in the same rename.
bool FavoriteAwaitsGrade(int lesson);
/// The song's grade is stored.
void MarkFavoriteGraded(int lesson);

}  // namespace sonavo
