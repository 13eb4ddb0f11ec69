/// Makes a favourite lesson of a learner's MIDI or karaoke file.
#pragma once

#include <cstdint>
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

/// At start: each favourite whose import was killed gets its old song back or keeps the new one, and the drafts go, as
/// does a note left for a song that did not come in. A folder that keeps this account from importing is named in the
/// log.
void RecoverFavorites();

/// The folder that this account would have to write and cannot, if any: the resource folder, where the new song is put
/// together beside the old and takes its place; the records' folder, where its note goes; or the favourite's own, whose
/// old song is removed.
std::optional<Path> FolderThatBlocksImport(int lesson);

/// Where a song that an import brings in waits for its grade: a note beside the score file that names the song by a
/// fingerprint of its texts. It is written before the song comes into its folder and removed once the grade is stored,
/// so wherever an import is cut short, it holds only for the song that the import brought, and it needs nothing of the
/// favourite's folder but to be read.
Path UngradedNotePath(int lesson);
/// In bytes. A note holds a fingerprint of 16 digits; a larger file at its name is a damaged note, which a start sets
/// aside.
constexpr std::uintmax_t largestNote = 1 << 10;

/// Where earlier versions marked a song that waited for its grade: an empty file in the favourite's folder, which came
/// in with the song. A start turns it into a note.
constexpr std::string_view folderMarkName = "Ungraded";

/// True while the song in the favourite's folder is one that an import brought in and whose grade has not been stored:
/// the import was cut short, or it is still under way.
bool FavoriteAwaitsGrade(int lesson);
/// The song's grade is stored.
void MarkFavoriteGraded(int lesson);

}  // namespace sonavo
