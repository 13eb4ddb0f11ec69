// Every account may write the resource folder of a shared installation, and so put a link, a dangling link, a FIFO or
// a folder at any name where Sonavo keeps something. The learner then starts the program, imports a song, sings a
// lesson and has the score saved: nothing outside the installation changes, nothing of it comes in, and no start hangs.

#include <grp.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <set>

#include "app/Start.h"
#include "base/FatalStop.h"
#include "base/Paths.h"
#include "base/Random.h"
#include "content/Accompaniment.h"
#include "content/Catalogue.h"
#include "content/MidiCopy.h"
#include "content/StandardOptions.h"
#include "content/import/FavoriteImport.h"
#include "content/notation/AbcSong.h"
#include "screens/exercise/TakeFile.h"
#include "support/TestMidi.h"
#include "support/music/Performers.h"
#include "support/program/ProgramTest.h"
#include "users/Scores.h"

namespace sonavo {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::IsEmpty;

enum class PlantingEnum {
    /// At a name in the resource folder itself, a folder's or its draft's, to the learner's folder of that name;
    /// further down, to the canary.
    linkOutside,
    /// To a name beside the canary, where nothing may appear.
    danglingLink,
    fifo,
    /// Of the planting account, open to all like the installation's folders, and holding copies of what a folder at
    /// that name held.
    folder,
    /// A file of the planting account that all may write, larger than anything the program keeps, and holding nothing.
    sparseFile,
    /// Of the planting account, which others may read but neither empty nor remove: it holds a file of his.
    lockedFolder,
    /// Of the planting account, which no other may even look into: it holds a file of his.
    closedFolder,
    /// A file of the planting account that no account may read.
    closedFile,
    /// Of the planting account, open to all, holding a file and a folder of his that others can neither empty nor
    /// remove: the learner could remove a part of it.
    partlyLockedFolder,
};

/// What the learner's visit comes to.
enum class OutcomeEnum {
    /// The user list; the import, the take, the save and the favourite sung as ever, and a second start.
    goesOn,
    /// As goesOn, and the planting kept aside as a damaged record is, as NAME.old1 that the log names.
    keptAside,
    /// As keptAside in a favourite's folder, and then left behind with the old song, which the import keeps aside
    /// whole: the planting is kept as NAME.old1 in the first favourite's Lesson114.old.old1.
    keptWithTheOldSong,
    /// The users file is damaged: first use, and the planting kept aside as keptAside says.
    setsUpAfresh,
    /// At NAME.old1, where the program keeps a damaged record at NAME that the planting account put there as well:
    /// that one goes to NAME.old2, and the planting stays as it was.
    keptPast,
    /// As keptPast where NAME is the users file: first use.
    setsUpAfreshPast,
    /// The import refused with its alert; the take and the save as ever, and a second start.
    importRefused,
    /// The import as ever, and then the lesson cannot be opened: the stop of a lesson without its notation.
    lessonStops,
    /// As lessonStops, for a lesson without its parts file.
    partsStop,
    /// As lessonStops, for a lesson whose accompaniment's MIDI file cannot be opened.
    accompanimentStops,
    /// The start stops before the user list, for want of a sound.
    noSounds,
    /// The start stops before the user list, for want of a picture archive.
    noPictures,
    /// "error assigning debug File": the start stops, and nothing is written.
    noRecordsFolder,
    /// "error creating debug File": the start stops, and nothing is written.
    noLog,
};

/// A start clears the drafts that a killed save left, and what an import set aside, so those are planted once the
/// program runs; what a favourite's song makes in its folder, once the import has made the folder.
enum class WhenEnum { beforeStart, afterStart, afterImport };

struct RowRec {
    /// Below Resources/.
    const char* Name;
    PlantingEnum Planting;
    OutcomeEnum Outcome;
    WhenEnum When;
};

using enum PlantingEnum;
using enum OutcomeEnum;
using enum WhenEnum;

std::string PlantingName(PlantingEnum planting) {
    constexpr const char* names[] = {"link",   "dangling", "fifo",       "folder",       "sparse",
                                     "locked", "closed",   "unreadable", "partly_locked"};
    return names[static_cast<int>(planting)];
}

void PrintTo(const RowRec& row, std::ostream* out) { *out << row.Name << ", " << PlantingName(row.Planting); }

/// A draft's name in the first favourite's folder as long as the system allows, so that nothing can be set aside
/// beside it.
constexpr auto longDraftInAFavorite = [] {
    constexpr std::string_view folder = "Lesson114/", suffix = ".part";
    constexpr std::size_t longestName = 255;
    std::array<char, folder.size() + longestName + 1> path{};
    std::size_t end = 0;
    for (const char letter : folder) path[end++] = letter;
    while (end < folder.size() + longestName - suffix.size()) path[end++] = 'x';
    for (const char letter : suffix) path[end++] = letter;
    return path;
}();

/// The lesson that is sung, "Mary had a little lamb", has its accompaniment rendered at its tempo into its folder.
constexpr int sungLesson = 10;
/// The last favourite, whose folder, draft, set-aside folder and note only the start visits; the others' are as its.
constexpr int lastFavorite = lastLesson;

// A folder of the installation's that the planting account put in its place, or a link of his to one, is no folder of
// the installation's: what it holds is missing, whatever it is a copy of.
// clang-format off
constexpr RowRec rows[] = {
    {"ResourceFiles/UsersFile",                      linkOutside,  setsUpAfresh,       beforeStart},
    {"ResourceFiles/UsersFile",                      danglingLink, setsUpAfresh,       beforeStart},
    {"ResourceFiles/UsersFile",                      fifo,         setsUpAfresh,       beforeStart},
    {"ResourceFiles/UsersFile",                      folder,       setsUpAfresh,       beforeStart},
    {"ResourceFiles/UsersFile",                      sparseFile,   setsUpAfresh,       beforeStart},
    {"ResourceFiles/UsersFile",                      lockedFolder, setsUpAfresh,       beforeStart},
    {"ResourceFiles/UsersFile.part",                 linkOutside,  goesOn,             afterStart},
    {"ResourceFiles/UsersFile.part",                 danglingLink, goesOn,             afterStart},
    {"ResourceFiles/UsersFile.part",                 fifo,         goesOn,             afterStart},
    {"ResourceFiles/UsersFile.part",                 folder,       goesOn,             afterStart},
    {"ResourceFiles/UsersFile.part",                 sparseFile,   goesOn,             afterStart},
    {"ResourceFiles/UsersFile.part",                 lockedFolder, keptAside,          afterStart},
    {"ResourceFiles/UsersFile.old1",                 linkOutside,  setsUpAfreshPast,   beforeStart},
    {"ResourceFiles/UsersFile.old1",                 danglingLink, setsUpAfreshPast,   beforeStart},
    {"ResourceFiles/UsersFile.old1",                 fifo,         setsUpAfreshPast,   beforeStart},
    {"ResourceFiles/UsersFile.old1",                 folder,       setsUpAfreshPast,   beforeStart},
    {"ResourceFiles/UsersFile.old1",                 sparseFile,   setsUpAfreshPast,   beforeStart},
    {"ResourceFiles/UsersFile.old1",                 lockedFolder, setsUpAfreshPast,   beforeStart},
    {"ResourceFiles/ScoreFile",                      linkOutside,  keptAside,          beforeStart},
    {"ResourceFiles/ScoreFile",                      danglingLink, keptAside,          beforeStart},
    {"ResourceFiles/ScoreFile",                      fifo,         keptAside,          beforeStart},
    {"ResourceFiles/ScoreFile",                      folder,       keptAside,          beforeStart},
    {"ResourceFiles/ScoreFile",                      sparseFile,   keptAside,          beforeStart},
    {"ResourceFiles/ScoreFile",                      lockedFolder, keptAside,          beforeStart},
    {"ResourceFiles/ScoreFile.part",                 linkOutside,  goesOn,             afterStart},
    {"ResourceFiles/ScoreFile.part",                 danglingLink, goesOn,             afterStart},
    {"ResourceFiles/ScoreFile.part",                 fifo,         goesOn,             afterStart},
    {"ResourceFiles/ScoreFile.part",                 folder,       goesOn,             afterStart},
    {"ResourceFiles/ScoreFile.part",                 sparseFile,   goesOn,             afterStart},
    {"ResourceFiles/ScoreFile.part",                 lockedFolder, keptAside,          afterStart},
    {"ResourceFiles/ScoreFile.part",                 partlyLockedFolder, keptAside,    afterStart},
    {"ResourceFiles/ScoreFile.old1",                 linkOutside,  keptPast,           beforeStart},
    {"ResourceFiles/ScoreFile.old1",                 danglingLink, keptPast,           beforeStart},
    {"ResourceFiles/ScoreFile.old1",                 fifo,         keptPast,           beforeStart},
    {"ResourceFiles/ScoreFile.old1",                 folder,       keptPast,           beforeStart},
    {"ResourceFiles/ScoreFile.old1",                 sparseFile,   keptPast,           beforeStart},
    {"ResourceFiles/ScoreFile.old1",                 lockedFolder, keptPast,           beforeStart},
    {"ResourceFiles/debug.txt",                      linkOutside,  goesOn,             beforeStart},
    {"ResourceFiles/debug.txt",                      danglingLink, goesOn,             beforeStart},
    {"ResourceFiles/debug.txt",                      fifo,         goesOn,             beforeStart},
    {"ResourceFiles/debug.txt",                      folder,       goesOn,             beforeStart},
    {"ResourceFiles/debug.txt",                      sparseFile,   goesOn,             beforeStart},
    {"ResourceFiles/debug.txt",                      lockedFolder, goesOn,             beforeStart},
    {"ResourceFiles/debug.txt.part",                 linkOutside,  goesOn,             beforeStart},
    {"ResourceFiles/debug.txt.part",                 danglingLink, goesOn,             beforeStart},
    {"ResourceFiles/debug.txt.part",                 fifo,         goesOn,             beforeStart},
    {"ResourceFiles/debug.txt.part",                 folder,       goesOn,             beforeStart},
    {"ResourceFiles/debug.txt.part",                 sparseFile,   goesOn,             beforeStart},
    {"ResourceFiles/debug.txt.part",                 lockedFolder, keptAside,          beforeStart},
    {"ResourceFiles/debug.txt.old1",                 linkOutside,  keptPast,           beforeStart},
    {"ResourceFiles/debug.txt.old1",                 danglingLink, keptPast,           beforeStart},
    {"ResourceFiles/debug.txt.old1",                 fifo,         keptPast,           beforeStart},
    {"ResourceFiles/debug.txt.old1",                 folder,       keptPast,           beforeStart},
    {"ResourceFiles/debug.txt.old1",                 sparseFile,   keptPast,           beforeStart},
    {"ResourceFiles/debug.txt.old1",                 lockedFolder, keptPast,           beforeStart},
    {"ResourceFiles/soundout.raw",                   linkOutside,  goesOn,             beforeStart},
    {"ResourceFiles/soundout.raw",                   danglingLink, goesOn,             beforeStart},
    {"ResourceFiles/soundout.raw",                   fifo,         goesOn,             beforeStart},
    {"ResourceFiles/soundout.raw",                   folder,       goesOn,             beforeStart},
    {"ResourceFiles/soundout.raw",                   sparseFile,   goesOn,             beforeStart},
    {"ResourceFiles/soundout.raw",                   lockedFolder, goesOn,             beforeStart},
    {"ResourceFiles/soundout.raw.part",              linkOutside,  goesOn,             afterStart},
    {"ResourceFiles/soundout.raw.part",              danglingLink, goesOn,             afterStart},
    {"ResourceFiles/soundout.raw.part",              fifo,         goesOn,             afterStart},
    {"ResourceFiles/soundout.raw.part",              folder,       goesOn,             afterStart},
    {"ResourceFiles/soundout.raw.part",              sparseFile,   goesOn,             afterStart},
    {"ResourceFiles/soundout.raw.part",              lockedFolder, keptAside,          afterStart},
    {"ResourceFiles/soundout.raw.old1",              linkOutside,  keptPast,           beforeStart},
    {"ResourceFiles/soundout.raw.old1",              danglingLink, keptPast,           beforeStart},
    {"ResourceFiles/soundout.raw.old1",              fifo,         keptPast,           beforeStart},
    {"ResourceFiles/soundout.raw.old1",              folder,       keptPast,           beforeStart},
    {"ResourceFiles/soundout.raw.old1",              sparseFile,   keptPast,           beforeStart},
    {"ResourceFiles/soundout.raw.old1",              lockedFolder, keptPast,           beforeStart},
    {"ResourceFiles/Lesson114.ungraded",             linkOutside,  keptAside,          beforeStart},
    {"ResourceFiles/Lesson114.ungraded",             danglingLink, keptAside,          beforeStart},
    {"ResourceFiles/Lesson114.ungraded",             fifo,         keptAside,          beforeStart},
    {"ResourceFiles/Lesson114.ungraded",             folder,       keptAside,          beforeStart},
    {"ResourceFiles/Lesson114.ungraded",             sparseFile,   keptAside,          beforeStart},
    {"ResourceFiles/Lesson114.ungraded",             lockedFolder, keptAside,          beforeStart},
    {"ResourceFiles/Lesson114.ungraded.part",        linkOutside,  goesOn,             afterStart},
    {"ResourceFiles/Lesson114.ungraded.part",        danglingLink, goesOn,             afterStart},
    {"ResourceFiles/Lesson114.ungraded.part",        fifo,         goesOn,             afterStart},
    {"ResourceFiles/Lesson114.ungraded.part",        folder,       goesOn,             afterStart},
    {"ResourceFiles/Lesson114.ungraded.part",        sparseFile,   goesOn,             afterStart},
    {"ResourceFiles/Lesson114.ungraded.part",        lockedFolder, keptAside,          afterStart},
    {"ResourceFiles/Lesson114.ungraded.old1",        linkOutside,  keptPast,           beforeStart},
    {"ResourceFiles/Lesson114.ungraded.old1",        danglingLink, keptPast,           beforeStart},
    {"ResourceFiles/Lesson114.ungraded.old1",        fifo,         keptPast,           beforeStart},
    {"ResourceFiles/Lesson114.ungraded.old1",        folder,       keptPast,           beforeStart},
    {"ResourceFiles/Lesson114.ungraded.old1",        sparseFile,   keptPast,           beforeStart},
    {"ResourceFiles/Lesson114.ungraded.old1",        lockedFolder, keptPast,           beforeStart},
    {"ResourceFiles/Lesson119.ungraded",             linkOutside,  keptAside,          beforeStart},
    {"ResourceFiles/Lesson119.ungraded",             danglingLink, keptAside,          beforeStart},
    {"ResourceFiles/Lesson119.ungraded",             fifo,         keptAside,          beforeStart},
    {"ResourceFiles/Lesson119.ungraded",             folder,       keptAside,          beforeStart},
    {"ResourceFiles/Lesson119.ungraded",             sparseFile,   keptAside,          beforeStart},
    {"ResourceFiles/Lesson119.ungraded",             lockedFolder, keptAside,          beforeStart},
    {"Lesson114",                                    linkOutside,  goesOn,             beforeStart},
    {"Lesson114",                                    danglingLink, goesOn,             beforeStart},
    {"Lesson114",                                    fifo,         goesOn,             beforeStart},
    {"Lesson114",                                    folder,       goesOn,             beforeStart},
    {"Lesson114",                                    sparseFile,   goesOn,             beforeStart},
    {"Lesson114",                                    lockedFolder, importRefused,      beforeStart},
    {"Lesson114.part",                               linkOutside,  goesOn,             afterStart},
    {"Lesson114.part",                               danglingLink, goesOn,             afterStart},
    {"Lesson114.part",                               fifo,         goesOn,             afterStart},
    {"Lesson114.part",                               folder,       goesOn,             afterStart},
    {"Lesson114.part",                               sparseFile,   goesOn,             afterStart},
    {"Lesson114.part",                               lockedFolder, keptAside,          afterStart},
    {"Lesson114.old",                                linkOutside,  goesOn,             afterStart},
    {"Lesson114.old",                                danglingLink, goesOn,             afterStart},
    {"Lesson114.old",                                fifo,         goesOn,             afterStart},
    {"Lesson114.old",                                folder,       goesOn,             afterStart},
    {"Lesson114.old",                                sparseFile,   goesOn,             afterStart},
    {"Lesson114.old",                                lockedFolder, keptAside,          afterStart},
    {"Lesson114/WaveAccompaniment.wav",              linkOutside,  goesOn,             beforeStart},
    {"Lesson114/WaveAccompaniment.wav",              danglingLink, goesOn,             beforeStart},
    {"Lesson114/WaveAccompaniment.wav",              fifo,         goesOn,             beforeStart},
    {"Lesson114/WaveAccompaniment.wav",              folder,       goesOn,             beforeStart},
    {"Lesson114/WaveAccompaniment.wav",              sparseFile,   goesOn,             beforeStart},
    {"Lesson114/WaveAccompaniment.wav",              lockedFolder, goesOn,             beforeStart},
    {"Lesson114/ABC-Notes.txt",                      linkOutside,  goesOn,             beforeStart},
    {"Lesson114/ABC-Notes.txt",                      danglingLink, goesOn,             beforeStart},
    {"Lesson114/ABC-Notes.txt",                      fifo,         goesOn,             beforeStart},
    {"Lesson114/ABC-Notes.txt",                      folder,       goesOn,             beforeStart},
    {"Lesson114/ABC-Notes.txt",                      sparseFile,   goesOn,             beforeStart},
    {"Lesson114/ABC-Notes.txt",                      lockedFolder, goesOn,             beforeStart},
    {"Lesson114/ABC-Chords.txt",                     linkOutside,  goesOn,             beforeStart},
    {"Lesson114/ABC-Chords.txt",                     danglingLink, goesOn,             beforeStart},
    {"Lesson114/ABC-Chords.txt",                     fifo,         goesOn,             beforeStart},
    {"Lesson114/ABC-Chords.txt",                     folder,       goesOn,             beforeStart},
    {"Lesson114/ABC-Chords.txt",                     sparseFile,   goesOn,             beforeStart},
    {"Lesson114/ABC-Chords.txt",                     lockedFolder, goesOn,             beforeStart},
    {"Lesson114/ExerciseParts.txt",                  linkOutside,  goesOn,             beforeStart},
    {"Lesson114/ExerciseParts.txt",                  danglingLink, goesOn,             beforeStart},
    {"Lesson114/ExerciseParts.txt",                  fifo,         goesOn,             beforeStart},
    {"Lesson114/ExerciseParts.txt",                  folder,       goesOn,             beforeStart},
    {"Lesson114/ExerciseParts.txt",                  sparseFile,   goesOn,             beforeStart},
    {"Lesson114/ExerciseParts.txt",                  lockedFolder, goesOn,             beforeStart},
    {"Lesson114/Accompaniment.mid",                  linkOutside,  goesOn,             beforeStart},
    {"Lesson114/Accompaniment.mid",                  danglingLink, goesOn,             beforeStart},
    {"Lesson114/Accompaniment.mid",                  fifo,         goesOn,             beforeStart},
    {"Lesson114/Accompaniment.mid",                  folder,       goesOn,             beforeStart},
    {"Lesson114/Accompaniment.mid",                  sparseFile,   goesOn,             beforeStart},
    {"Lesson114/Accompaniment.mid",                  lockedFolder, goesOn,             beforeStart},
    {"Lesson114/SampleSound.ogg",                    linkOutside,  goesOn,             beforeStart},
    {"Lesson114/SampleSound.ogg",                    danglingLink, goesOn,             beforeStart},
    {"Lesson114/SampleSound.ogg",                    fifo,         goesOn,             beforeStart},
    {"Lesson114/SampleSound.ogg",                    folder,       goesOn,             beforeStart},
    {"Lesson114/SampleSound.ogg",                    sparseFile,   goesOn,             beforeStart},
    {"Lesson114/SampleSound.ogg",                    lockedFolder, goesOn,             beforeStart},
    {"Lesson114/Ungraded",                           linkOutside,  goesOn,             beforeStart},
    {"Lesson114/Ungraded",                           danglingLink, goesOn,             beforeStart},
    {"Lesson114/Ungraded",                           fifo,         goesOn,             beforeStart},
    {"Lesson114/Ungraded",                           folder,       goesOn,             beforeStart},
    {"Lesson114/Ungraded",                           sparseFile,   goesOn,             beforeStart},
    {"Lesson114/Ungraded",                           lockedFolder, goesOn,             beforeStart},
    // What the import does not carry over stays behind with the old song, and never refuses it.
    {"Lesson114/Theirs",                             closedFolder, goesOn,             beforeStart},
    {"Lesson114/Theirs",                             closedFile,   goesOn,             beforeStart},
    {"Lesson114/SampleSound.ogg.part",               closedFolder, keptWithTheOldSong, beforeStart},
    {longDraftInAFavorite.data(),                    closedFolder, goesOn,             beforeStart},
    {"Lesson114/ConvAccompaniment.mid",              linkOutside,  goesOn,             afterImport},
    {"Lesson114/ConvAccompaniment.mid",              danglingLink, goesOn,             afterImport},
    {"Lesson114/ConvAccompaniment.mid",              fifo,         goesOn,             afterImport},
    {"Lesson114/ConvAccompaniment.mid",              folder,       goesOn,             afterImport},
    {"Lesson114/ConvAccompaniment.mid",              sparseFile,   goesOn,             afterImport},
    {"Lesson114/ConvAccompaniment.mid",              lockedFolder, goesOn,             afterImport},
    {"Lesson114/ConvAccompaniment.mid.part",         linkOutside,  goesOn,             afterImport},
    {"Lesson114/ConvAccompaniment.mid.part",         danglingLink, goesOn,             afterImport},
    {"Lesson114/ConvAccompaniment.mid.part",         fifo,         goesOn,             afterImport},
    {"Lesson114/ConvAccompaniment.mid.part",         folder,       goesOn,             afterImport},
    {"Lesson114/ConvAccompaniment.mid.part",         sparseFile,   goesOn,             afterImport},
    {"Lesson114/ConvAccompaniment.mid.part",         lockedFolder, keptAside,          afterImport},
    {"Lesson114/A100_00_Accompaniment.wav",          linkOutside,  goesOn,             afterImport},
    {"Lesson114/A100_00_Accompaniment.wav",          danglingLink, goesOn,             afterImport},
    {"Lesson114/A100_00_Accompaniment.wav",          fifo,         goesOn,             afterImport},
    {"Lesson114/A100_00_Accompaniment.wav",          folder,       goesOn,             afterImport},
    {"Lesson114/A100_00_Accompaniment.wav",          sparseFile,   goesOn,             afterImport},
    {"Lesson114/A100_00_Accompaniment.wav",          lockedFolder, goesOn,             afterImport},
    {"Lesson114/A100_00_Accompaniment.wav.part",     linkOutside,  goesOn,             afterImport},
    {"Lesson114/A100_00_Accompaniment.wav.part",     danglingLink, goesOn,             afterImport},
    {"Lesson114/A100_00_Accompaniment.wav.part",     fifo,         goesOn,             afterImport},
    {"Lesson114/A100_00_Accompaniment.wav.part",     folder,       goesOn,             afterImport},
    {"Lesson114/A100_00_Accompaniment.wav.part",     sparseFile,   goesOn,             afterImport},
    {"Lesson114/A100_00_Accompaniment.wav.part",     lockedFolder, keptAside,          afterImport},
    {"Lesson119",                                    linkOutside,  goesOn,             beforeStart},
    {"Lesson119",                                    danglingLink, goesOn,             beforeStart},
    {"Lesson119",                                    fifo,         goesOn,             beforeStart},
    {"Lesson119",                                    folder,       goesOn,             beforeStart},
    {"Lesson119",                                    sparseFile,   goesOn,             beforeStart},
    {"Lesson119",                                    lockedFolder, goesOn,             beforeStart},
    {"Lesson119.part",                               linkOutside,  goesOn,             beforeStart},
    {"Lesson119.part",                               danglingLink, goesOn,             beforeStart},
    {"Lesson119.part",                               fifo,         goesOn,             beforeStart},
    {"Lesson119.part",                               folder,       goesOn,             beforeStart},
    {"Lesson119.part",                               sparseFile,   goesOn,             beforeStart},
    {"Lesson119.part",                               lockedFolder, keptAside,          beforeStart},
    {"Lesson119.old",                                linkOutside,  goesOn,             beforeStart},
    {"Lesson119.old",                                danglingLink, goesOn,             beforeStart},
    {"Lesson119.old",                                fifo,         goesOn,             beforeStart},
    {"Lesson119.old",                                folder,       goesOn,             beforeStart},
    {"Lesson119.old",                                sparseFile,   goesOn,             beforeStart},
    {"Lesson119.old",                                lockedFolder, keptAside,          beforeStart},
    {"Lesson7",                                      linkOutside,  lessonStops,        beforeStart},
    {"Lesson7",                                      danglingLink, lessonStops,        beforeStart},
    {"Lesson7",                                      fifo,         lessonStops,        beforeStart},
    {"Lesson7",                                      folder,       lessonStops,        beforeStart},
    {"Lesson7",                                      sparseFile,   lessonStops,        beforeStart},
    {"Lesson7",                                      lockedFolder, lessonStops,        beforeStart},
    {"Lesson7/ABC-Notes.txt",                        linkOutside,  lessonStops,        beforeStart},
    {"Lesson7/ABC-Notes.txt",                        danglingLink, lessonStops,        beforeStart},
    {"Lesson7/ABC-Notes.txt",                        fifo,         lessonStops,        beforeStart},
    {"Lesson7/ABC-Notes.txt",                        folder,       lessonStops,        beforeStart},
    {"Lesson7/ABC-Notes.txt",                        sparseFile,   lessonStops,        beforeStart},
    {"Lesson7/ABC-Notes.txt",                        lockedFolder, lessonStops,        beforeStart},
    {"Lesson7/ABC-Chords.txt",                       linkOutside,  lessonStops,        beforeStart},
    {"Lesson7/ABC-Chords.txt",                       danglingLink, lessonStops,        beforeStart},
    {"Lesson7/ABC-Chords.txt",                       fifo,         lessonStops,        beforeStart},
    {"Lesson7/ABC-Chords.txt",                       folder,       lessonStops,        beforeStart},
    {"Lesson7/ABC-Chords.txt",                       sparseFile,   lessonStops,        beforeStart},
    {"Lesson7/ABC-Chords.txt",                       lockedFolder, lessonStops,        beforeStart},
    {"Lesson7/ExerciseParts.txt",                    linkOutside,  partsStop,          beforeStart},
    {"Lesson7/ExerciseParts.txt",                    danglingLink, partsStop,          beforeStart},
    {"Lesson7/ExerciseParts.txt",                    fifo,         partsStop,          beforeStart},
    {"Lesson7/ExerciseParts.txt",                    folder,       partsStop,          beforeStart},
    {"Lesson7/ExerciseParts.txt",                    sparseFile,   partsStop,          beforeStart},
    {"Lesson7/ExerciseParts.txt",                    lockedFolder, partsStop,          beforeStart},
    {"Lesson7/Accompaniment.mid",                    linkOutside,  accompanimentStops, beforeStart},
    {"Lesson7/Accompaniment.mid",                    danglingLink, accompanimentStops, beforeStart},
    {"Lesson7/Accompaniment.mid",                    fifo,         accompanimentStops, beforeStart},
    {"Lesson7/Accompaniment.mid",                    folder,       accompanimentStops, beforeStart},
    {"Lesson7/Accompaniment.mid",                    sparseFile,   accompanimentStops, beforeStart},
    {"Lesson7/Accompaniment.mid",                    lockedFolder, accompanimentStops, beforeStart},
    {"Lesson7/SampleSound.ogg",                      linkOutside,  goesOn,             beforeStart},
    {"Lesson7/SampleSound.ogg",                      danglingLink, goesOn,             beforeStart},
    {"Lesson7/SampleSound.ogg",                      fifo,         goesOn,             beforeStart},
    {"Lesson7/SampleSound.ogg",                      folder,       goesOn,             beforeStart},
    {"Lesson7/SampleSound.ogg",                      sparseFile,   goesOn,             beforeStart},
    {"Lesson7/SampleSound.ogg",                      lockedFolder, goesOn,             beforeStart},
    {"Lesson7/A060_00_Accompaniment.wav",            linkOutside,  goesOn,             beforeStart},
    {"Lesson7/A060_00_Accompaniment.wav",            danglingLink, goesOn,             beforeStart},
    {"Lesson7/A060_00_Accompaniment.wav",            fifo,         goesOn,             beforeStart},
    {"Lesson7/A060_00_Accompaniment.wav",            folder,       goesOn,             beforeStart},
    {"Lesson7/A060_00_Accompaniment.wav",            sparseFile,   goesOn,             beforeStart},
    {"Lesson7/A060_00_Accompaniment.wav",            lockedFolder, goesOn,             beforeStart},
    {"Lesson7/A060_00_Accompaniment.wav.part",       linkOutside,  goesOn,             afterStart},
    {"Lesson7/A060_00_Accompaniment.wav.part",       danglingLink, goesOn,             afterStart},
    {"Lesson7/A060_00_Accompaniment.wav.part",       fifo,         goesOn,             afterStart},
    {"Lesson7/A060_00_Accompaniment.wav.part",       folder,       goesOn,             afterStart},
    {"Lesson7/A060_00_Accompaniment.wav.part",       sparseFile,   goesOn,             afterStart},
    {"Lesson7/A060_00_Accompaniment.wav.part",       lockedFolder, keptAside,          afterStart},
    {"Lesson7/ConvAccompaniment.mid",                linkOutside,  goesOn,             beforeStart},
    {"Lesson7/ConvAccompaniment.mid",                danglingLink, goesOn,             beforeStart},
    {"Lesson7/ConvAccompaniment.mid",                fifo,         goesOn,             beforeStart},
    {"Lesson7/ConvAccompaniment.mid",                folder,       goesOn,             beforeStart},
    {"Lesson7/ConvAccompaniment.mid",                sparseFile,   goesOn,             beforeStart},
    {"Lesson7/ConvAccompaniment.mid",                lockedFolder, goesOn,             beforeStart},
    {"Lesson7/ConvAccompaniment.mid.part",           linkOutside,  goesOn,             afterStart},
    {"Lesson7/ConvAccompaniment.mid.part",           danglingLink, goesOn,             afterStart},
    {"Lesson7/ConvAccompaniment.mid.part",           fifo,         goesOn,             afterStart},
    {"Lesson7/ConvAccompaniment.mid.part",           folder,       goesOn,             afterStart},
    {"Lesson7/ConvAccompaniment.mid.part",           sparseFile,   goesOn,             afterStart},
    {"Lesson7/ConvAccompaniment.mid.part",           lockedFolder, keptAside,          afterStart},
    {"LoadFavorite",                                 linkOutside,  importRefused,      beforeStart},
    {"LoadFavorite",                                 danglingLink, importRefused,      beforeStart},
    {"LoadFavorite",                                 fifo,         importRefused,      beforeStart},
    {"LoadFavorite",                                 folder,       importRefused,      beforeStart},
    {"LoadFavorite",                                 sparseFile,   importRefused,      beforeStart},
    {"LoadFavorite",                                 lockedFolder, importRefused,      beforeStart},
    {"LoadFavorite/emptySoundWav.ogg",               linkOutside,  importRefused,      beforeStart},
    {"LoadFavorite/emptySoundWav.ogg",               danglingLink, importRefused,      beforeStart},
    {"LoadFavorite/emptySoundWav.ogg",               fifo,         importRefused,      beforeStart},
    {"LoadFavorite/emptySoundWav.ogg",               folder,       importRefused,      beforeStart},
    {"LoadFavorite/emptySoundWav.ogg",               sparseFile,   importRefused,      beforeStart},
    {"LoadFavorite/emptySoundWav.ogg",               lockedFolder, importRefused,      beforeStart},
    {"Sounds",                                       linkOutside,  noSounds,           beforeStart},
    {"Sounds",                                       danglingLink, noSounds,           beforeStart},
    {"Sounds",                                       fifo,         noSounds,           beforeStart},
    {"Sounds",                                       folder,       noSounds,           beforeStart},
    {"Sounds",                                       sparseFile,   noSounds,           beforeStart},
    {"Sounds",                                       lockedFolder, noSounds,           beforeStart},
    {"images.prod",                                  linkOutside,  noPictures,         beforeStart},
    {"images.prod",                                  danglingLink, noPictures,         beforeStart},
    {"images.prod",                                  fifo,         noPictures,         beforeStart},
    {"images.prod",                                  folder,       noPictures,         beforeStart},
    {"images.prod",                                  sparseFile,   noPictures,         beforeStart},
    {"images.prod",                                  lockedFolder, noPictures,         beforeStart},
    {"ResourceFiles",                                linkOutside,  noRecordsFolder,    beforeStart},
    {"ResourceFiles",                                danglingLink, noRecordsFolder,    beforeStart},
    {"ResourceFiles",                                fifo,         noRecordsFolder,    beforeStart},
    {"ResourceFiles",                                folder,       goesOn,             beforeStart},
    {"ResourceFiles",                                sparseFile,   noRecordsFolder,    beforeStart},
    {"ResourceFiles",                                lockedFolder, noLog,              beforeStart},
};
// clang-format on

/// The stop numbers of a damaged installation, and the exit codes that they come to.
constexpr int exitCodeCount = 250;
constexpr int missingPartsStop = 7252;
constexpr int missingSoundStop = 4029;
constexpr int missingPictureStop = 4253;
constexpr int exitNoLogFolder = 7;
constexpr int exitCannotCreateLog = 8;

/// Several times the largest file that the program reads whole, and past what a WAV file's sizes can count.
constexpr std::uintmax_t sparseSize = std::uintmax_t{5} << 30;
/// A child whose program tries to hold a planted file in memory fails rather than take the computer's memory from the
/// other rows. Far above what a visit needs.
constexpr rlim_t learnersMemory = rlim_t{3} << 30;
/// What EntriesBelow reads of a file; of a larger one it keeps the size.
constexpr std::uintmax_t largestFileRead = 64 << 20;

/// Of a learner's visit in which a step took longer than this, the program is taken to hang.
constexpr int stepTimeoutMs = 120'000;

constexpr std::string_view canaryText = "Alto's diary, which no other account may read or change.\n";

/// The learner's and the planting account's. Where the tests run as another account than root, it is both.
uid_t Learner() { return geteuid() == 0 ? firstSpareAccount : geteuid(); }
uid_t Planter() { return geteuid() == 0 ? secondSpareAccount : geteuid(); }

/// Each entry below a folder, as `lstat` sees it, with a file's bytes or a link's target.
struct EntryRec {
    fs::file_type Type;
    mode_t Mode;
    uid_t Owner;
    ino_t Inode;
    std::string Content;
    bool operator==(const EntryRec&) const = default;
};

using Entries = std::map<Path, EntryRec>;

/// Leaves out the folder `except` and all below it.
Entries EntriesBelow(const Path& folder, const Path& except = {}) {
    Entries entries;
    for (auto entry = fs::recursive_directory_iterator(folder); entry != fs::recursive_directory_iterator(); ++entry) {
        if (entry->path() == except) {
            entry.disable_recursion_pending();
            continue;
        }
        struct stat status {};
        lstat(entry->path().c_str(), &status);
        const fs::file_type type = entry->symlink_status().type();
        std::string content;
        if (type == fs::file_type::symlink) content = fs::read_symlink(entry->path());
        if (type == fs::file_type::regular && static_cast<std::uintmax_t>(status.st_size) > largestFileRead) {
            content = std::to_string(status.st_size) + " bytes";
        } else if (type == fs::file_type::regular) {
            content = ReadTextFile(entry->path(), largestFileRead).value_or("unreadable");
        }
        entries[entry->path()] = {type, status.st_mode & 07777, status.st_uid, status.st_ino, std::move(content)};
    }
    return entries;
}

/// The child's side of a run.
struct ChildStepsRec {
    /// Tells the parent of each step that the child has come through.
    std::function<void(std::string_view step)> Report;
    /// Waits until the parent has done what it does at this point of the run.
    std::function<void()> Pause;
};

/// What a run in a child process came to.
struct ChildRec {
    /// Empty when the child was killed because a step took too long, or when a signal ended it.
    std::optional<int> ExitCode;
    /// A line for each step that the child came through, and why it ended where it did not exit.
    std::string Steps;
};

/// How a child ends where the program does not end it.
enum ChildExitEnum { scriptFailed = 250, notBecome = 251 };

/// A line of its own among the steps.
constexpr std::string_view pauseLine = "pause\n";

/// The child's part of RunAs.
[[noreturn]] void RunChild(uid_t account, const std::function<void(const ChildStepsRec&)>& script, int toParent,
                           int fromParent) {
    // A stop of the program ends the child at once, and leaves the test's folders to the parent.
    ExitHandler = std::_Exit;
    if (account != geteuid() && (setgroups(0, nullptr) != 0 || setgid(account) != 0 || setuid(account) != 0)) {
        std::_Exit(notBecome);
    }
    prctl(PR_SET_PDEATHSIG, SIGKILL);
#if !defined(__SANITIZE_ADDRESS__)
    const rlimit memory{.rlim_cur = learnersMemory, .rlim_max = learnersMemory};
    setrlimit(RLIMIT_AS, &memory);
#endif
    const auto tell = [&](const std::string& line) {
        if (write(toParent, line.data(), line.size()) < 0) std::_Exit(scriptFailed);
    };
    const ChildStepsRec steps{
        .Report = [&](std::string_view step) { tell(std::string(step) + '\n'); },
        .Pause =
            [&] {
                tell(std::string(pauseLine));
                char go = 0;
                if (read(fromParent, &go, 1) != 1) std::_Exit(scriptFailed);
            },
    };
    try {
        script(steps);
    } catch (const std::exception& failure) {
        steps.Report(std::string("failed: ") + failure.what());
        std::_Exit(scriptFailed);
    }
    std::_Exit(0);
}

/// The parent's part of RunAs, up to the child's end: its steps, and whether one took too long.
std::pair<std::string, bool> FollowChild(int fromChild, int toChild, const std::function<void()>& atPause) {
    std::string steps, pending;
    for (char buffer[4096];;) {
        pollfd readable{.fd = fromChild, .events = POLLIN, .revents = 0};
        const int ready = poll(&readable, 1, stepTimeoutMs);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return {steps + pending, true};
        const ssize_t count = read(fromChild, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return {steps + pending, false};
        pending.append(buffer, static_cast<std::size_t>(count));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
            const std::string line = pending.substr(0, end + 1);
            if (line != pauseLine) {
                steps += line;
                continue;
            }
            if (atPause) atPause();
            if (write(toChild, "g", 1) != 1) return {steps, true};
        }
    }
}

/// Runs `script` in a child process as that account, and kills it once it has reported no step for stepTimeoutMs. At
/// each of the child's pauses, the parent calls `atPause`.
ChildRec RunAs(uid_t account, const std::function<void(const ChildStepsRec&)>& script,
               const std::function<void()>& atPause = {}) {
    std::cout.flush();
    std::fflush(nullptr);
    int steps[2], goOn[2];
    if (pipe(steps) != 0 || pipe(goOn) != 0) throw std::runtime_error("no pipes to the child");
    const pid_t child = fork();
    if (child == 0) {
        close(steps[0]);
        close(goOn[1]);
        RunChild(account, script, steps[1], goOn[0]);
    }
    close(steps[1]);
    close(goOn[0]);
    const auto [stepsTaken, hangs] = FollowChild(steps[0], goOn[1], atPause);
    close(steps[0]);
    close(goOn[1]);
    if (hangs) kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ChildRec run{.ExitCode = std::nullopt, .Steps = stepsTaken};
    if (hangs) {
        run.Steps += "hangs\n";
    } else if (WIFSIGNALED(status)) {
        run.Steps += "ended by signal " + std::to_string(WTERMSIG(status)) + '\n';
    } else if (WEXITSTATUS(status) == notBecome) {
        throw std::runtime_error("the child cannot become account " + std::to_string(account));
    } else {
        run.ExitCode = WEXITSTATUS(status);
    }
    return run;
}

/// In the bundle's folder, as the program's tests start it.
void StartAt(const Path& bundle) {
    fs::current_path(bundle);
    scripted::SwitchOnNewMachine();
    ResetRandom();
    StartSonavo(bundle / "bin/sonavo");
    while (CurrentScreen == screenStartup) scripted::FireTimer();
    scripted::FireTimer();
}

void ChooseLesson(int lesson) {
    while (Shows("PreviousPage")) ClickText("PreviousPage");
    for (int page = 0; page < (lesson - 1) / 8; ++page) ClickText("NextPage");
    ClickText(LessonTitles[lesson]);
}

/// From the lesson list; back on it, whether the song came in or its alert was shown.
bool Import(const Path& song) {
    ChooseLesson(loadFavoriteLesson);
    WaitForScreen(screenMidiImport);
    Click(200, 287);
    Type(song.native());
    Click(60, 446);
    if (!RunUntil([] { return CurrentScreen == screenLessonSelection || Shows("has not been changed"); })) {
        throw std::runtime_error("the import neither ended nor was refused:\n" + ShownTexts());
    }
    if (CurrentScreen != screenLessonSelection) {
        Press(Key::escape);
        Click(60, 486);
    }
    WaitForScreen(screenLessonSelection);
    return !IsEmptyFavorite(firstFavoriteLesson);
}

/// From the lesson list to the lesson's scores.
void Sing(int lesson) {
    ChooseLesson(lesson);
    WaitForScreen(screenLessonOverview);
    scripted::RoomSound = Singer();
    ClickText("Start");
    WaitForScreen(screenScoreOverview);
    RunFor(300);
}

/// The learner's visit: the start, an import into the first favourite, a take of the sung lesson, whose score is
/// stored, the imported song sung, and a second start. Reports each step that comes to its end, and pauses on the
/// lesson list before the import and after it, and before the second start, which writes the log anew.
void Visit(const Path& bundle, const Path& song, const ChildStepsRec& steps) {
    const auto& report = steps.Report;
    StartAt(bundle);
    if (CurrentScreen == screenFirstUse) {
        report("first use");
        Type("Alto\n\n\n");
    } else {
        report("user list");
    }
    WaitForScreen(screenUserSelection);
    Press(Key::enter);
    WaitForScreen(screenLessonSelection);
    steps.Pause();

    const bool imported = Import(song);
    report(imported ? "imported" : "not imported");
    steps.Pause();

    Sing(sungLesson);
    LoadScoreFile();
    const bool saved = GetUserBestScore(sungLesson, CurrentUser.CurrentUserId) > 0 && FileSize(TakeFilePath()) > 0;
    report(saved ? "sung and saved" : "sung, but not saved");
    ClickText("ChangeLesson");
    WaitForScreen(screenLessonSelection);

    if (imported) {
        Sing(firstFavoriteLesson);
        report("favourite sung");
    }

    steps.Pause();
    StartAt(bundle);
    WaitForScreen(screenUserSelection);
    report("started again");
}

std::string ExpectedSteps(OutcomeEnum outcome) {
    switch (outcome) {
        case goesOn:
        case keptAside:
        case keptWithTheOldSong:
        case keptPast: return "user list\nimported\nsung and saved\nfavourite sung\nstarted again\n";
        case setsUpAfresh:
        case setsUpAfreshPast: return "first use\nimported\nsung and saved\nfavourite sung\nstarted again\n";
        case importRefused: return "user list\nnot imported\nsung and saved\nstarted again\n";
        case lessonStops:
        case partsStop:
        case accompanimentStops: return "user list\nimported\n";
        case noSounds:
        case noPictures:
        case noRecordsFolder:
        case noLog: return "";
    }
    return "";
}

int ExpectedExitCode(OutcomeEnum outcome) {
    switch (outcome) {
        case lessonStops: return stopAbcCannotOpen % exitCodeCount;
        case partsStop: return missingPartsStop % exitCodeCount;
        case accompanimentStops: return static_cast<int>(MidiCopyResultEnum::cannotOpen) % exitCodeCount;
        case noSounds: return missingSoundStop % exitCodeCount;
        case noPictures: return missingPictureStop % exitCodeCount;
        case noRecordsFolder: return exitNoLogFolder;
        case noLog: return exitCannotCreateLog;
        default: return 0;
    }
}

/// Where the start stops before it writes anything.
bool WritesNothing(OutcomeEnum outcome) { return outcome == noRecordsFolder || outcome == noLog; }

void Require(bool condition, const std::string& what) {
    if (!condition) throw std::runtime_error(what);
}

/// Lets both accounts in, as the folders of an installation that root copied.
void OpenToAll(const Path& folder) {
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
}

/// Gives the learner the file, or the folder and all below it. Where the tests do not run as root, they are already the
/// learner's.
void GiveToLearner(const Path& folder) {
    if (geteuid() != 0) return;
    Require(lchown(folder.c_str(), Learner(), Learner()) == 0, "giving " + folder.native() + " to the learner");
    if (!fs::is_directory(fs::symlink_status(folder))) return;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        Require(lchown(entry.path().c_str(), Learner(), Learner()) == 0,
                "giving " + entry.path().native() + " to the learner");
    }
}

/// The built files, copied or linked once for the test program where both accounts reach them, and the records that
/// the learner's first use leaves.
class BuiltCopy {
public:
    static const BuiltCopy& Get() {
        static const BuiltCopy made;
        return made;
    }

    // A child that ends with the process's exit leaves the copy to its parent, which removes it at its own.
    ~BuiltCopy() {
        if (getpid() != owner_) static_cast<void>(place_.release());
    }

    /// As root copies a bundle with its owners and modes, and the build's script shares it.
    void Install(const Path& bundle) const {
        const Path resources = bundle / "Resources";
        fs::create_directories(bundle);
        OpenToAll(bundle);
        Mirror(resources_, resources);
        fs::create_directory(resources / "ResourceFiles");
        Require(std::system(("'" SHARE_SCRIPT "' '" + bundle.native() + "'").c_str()) == 0, "sharing the bundle");
        for (const auto& [name, content] : records_) {
            PutFile(resources / "ResourceFiles" / name, content);
            GiveToLearner(resources / "ResourceFiles" / name);
        }
    }

    /// Whether the file is one of the built ones, which the program never writes.
    bool IsBuilt(const Path& file) const { return builtFiles_.contains(InodeOf(file)); }

private:
    BuiltCopy() {
        OpenToAll(place_->Location());
        Mirror(BuiltResources(), resources_);
        for (const auto& entry : fs::recursive_directory_iterator(resources_)) {
            if (entry.is_regular_file()) builtFiles_.insert(InodeOf(entry.path()));
        }
        const Path firstUse = *place_ / "first use";
        Install(firstUse);
        const ChildRec run = RunAs(Learner(), [&](const ChildStepsRec& steps) {
            StartAt(firstUse);
            Type("Alto\n\n\n");
            WaitForScreen(screenUserSelection);
            steps.Report("set up");
        });
        Require(run.Steps == "set up\n", "the first use: " + run.Steps);
        for (const char* name : {"UsersFile", "ScoreFile"}) {
            records_[name] = *ReadFile(firstUse / "Resources/ResourceFiles" / name, largestRecordFile);
        }
        fs::remove_all(firstUse);
    }

    static ino_t InodeOf(const Path& path) {
        struct stat status {};
        lstat(path.c_str(), &status);
        return status.st_ino;
    }

    /// The folders with their modes, and the files linked where the file system and the account allow it. The program
    /// replaces a file rather than write into it, so the originals are safe.
    static void Mirror(const Path& from, const Path& to) {
        fs::create_directory(to, from);
        for (const auto& entry : fs::recursive_directory_iterator(from)) {
            const Path copy = to / entry.path().lexically_relative(from);
            std::error_code cannotLink;
            if (entry.is_directory()) {
                fs::create_directory(copy, entry.path());
            } else if (fs::create_hard_link(entry.path(), copy, cannotLink); cannotLink) {
                fs::copy_file(entry.path(), copy);
            }
        }
    }

    pid_t owner_ = getpid();
    std::unique_ptr<TemporaryFolder> place_ = std::make_unique<TemporaryFolder>();
    Path resources_ = *place_ / "Resources";
    std::set<ino_t> builtFiles_;
    std::map<std::string, Bytes> records_;
};

/// The name of a record or a note where a set-aside name is planted: NAME for NAME.old1, empty for any other.
Path KeptRecordOf(const Path& name) {
    constexpr std::string_view firstKept = ".old1";
    if (!name.native().ends_with(firstKept)) return {};
    return name.native().substr(0, name.native().size() - firstKept.size());
}

/// What a link at a folder's name, or at its draft's or set-aside name, leads to: the learner's folder of that name.
Path FolderOfTheName(const Path& name) {
    for (const std::string_view suffix : {".part", ".old"}) {
        if (name.native().ends_with(suffix)) return name.native().substr(0, name.native().size() - suffix.size());
    }
    return name;
}

/// The installation of a family, the learner's own files beside it, and what the planting account does.
class SharedFolder : public testing::Test {
protected:
    SharedFolder() { OpenToAll(place_.Location()); }

    Path Resource(const Path& relative) const { return bundle_ / "Resources" / relative; }

    /// The learner's own, outside the installation: the canary, the folders that a link at a folder's name points to,
    /// and the song to import.
    void SetUpLearnersFiles(const Path& planted = {}) const {
        fs::create_directories(private_);
        fs::permissions(private_, fs::perms::owner_all);
        PutFile(canary_, canaryText);
        fs::permissions(canary_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        for (const char* name : {"UsersFile", "ScoreFile", "debug.txt", "soundout.raw", "Lesson114.ungraded"}) {
            PutFile(private_ / "ResourceFiles" / name, canaryText);
        }
        for (const char* name : {"WaveAccompaniment.wav", "ABC-Notes.txt", "ABC-Chords.txt", "ExerciseParts.txt"}) {
            PutFile(private_ / "Lesson114" / name, canaryText);
        }
        fs::copy(Resource("Lesson7"), private_ / "Lesson7");
        fs::copy(Resource("LoadFavorite"), private_ / "LoadFavorite");
        fs::create_directory(private_ / LessonIds[lastFavorite]);
        // Good copies of the bundle's sounds and pictures, which would let the start go on were a link followed.
        for (const char* shared : {"Sounds", "images.prod"}) {
            if (planted == shared) fs::copy(Resource(shared), private_ / shared, fs::copy_options::recursive);
        }
        PutFile(song_, ScaleMidi());
        GiveToLearner(place_ / "learner");
    }

    /// Done by the planting account, which puts the planting beside the name and then in its place. A folder that he
    /// cannot empty, such as the sounds', he renames away within the shared folder. False when a step fails.
    bool Plant(const Path& name, PlantingEnum planting) const {
        // Beside it under a name of its own, which a name as long as the system allows leaves no room to add to.
        const Path at = Resource(name), made = at.parent_path() / ".planting";
        const bool isFolder = fs::is_directory(fs::symlink_status(at));
        std::error_code error;
        switch (planting) {
            case linkOutside:
                fs::create_symlink(name.has_parent_path() ? canary_ : private_ / FolderOfTheName(name), made, error);
                break;
            case danglingLink: fs::create_symlink(private_ / "nothing here", made, error); break;
            case fifo:
                if (mkfifo(made.c_str(), 0) != 0) return false;
                fs::permissions(made, worldWritableMode, error);
                break;
            case folder:
                if (!fs::create_directory(made, error)) return false;
                if (isFolder) fs::copy(at, made, fs::copy_options::recursive, error);
                if (!error) fs::permissions(made, fs::perms::all, error);
                break;
            case sparseFile:
                PutFile(made, "");
                fs::resize_file(made, sparseSize, error);
                if (!error) fs::permissions(made, worldWritableMode, error);
                break;
            case lockedFolder:
                if (!fs::create_directory(made, error)) return false;
                PutFile(made / "mine.txt", "The planting account's, which no other may remove.\n");
                OpenToAll(made);
                break;
            case closedFolder:
                if (!fs::create_directory(made, error)) return false;
                PutFile(made / "mine.txt", "The planting account's, which no other may see.\n");
                fs::permissions(made, fs::perms::owner_all, error);
                break;
            case closedFile:
                PutFile(made, "The planting account's, which nobody may read.\n");
                fs::permissions(made, fs::perms::none, error);
                break;
            case partlyLockedFolder:
                if (!fs::create_directory(made, error)) return false;
                PutFile(made / "loose.txt", "The planting account's, in a folder open to all.\n");
                PutFile(made / "locked/mine.txt", "The planting account's, which no other may remove.\n");
                OpenToAll(made / "locked");
                fs::permissions(made, fs::perms::all, error);
                break;
        }
        if (!error && isFolder && access(at.c_str(), W_OK) != 0) {
            fs::rename(at, at.native() + ".moved", error);
        } else if (!error) {
            fs::remove_all(at, error);
        }
        if (!error) fs::rename(made, at, error);
        return !error;
    }

    /// As the planting account, where the tests run as root.
    bool AsThePlanter(const std::function<bool()>& plant) const {
        return geteuid() == 0 ? CheckAsAnotherAccount(plant, Planter()) == true : plant();
    }

    TemporaryFolder place_;
    Path bundle_ = place_ / "Sonavo";
    Path private_ = place_ / "learner/private";
    Path canary_ = private_ / "canary.txt";
    Path song_ = place_ / "learner/Scale.mid";
};

class SharedFolderTest : public SharedFolder, public testing::WithParamInterface<RowRec> {
protected:
    /// Keeps what was planted, and what the installation then held where the start must leave it as it is. At a
    /// set-aside name, the planting account puts a folder at the record's name as well, which the program keeps aside.
    bool PlantAsThePlanter() {
        const auto& [name, planting, outcome, when] = GetParam();
        const Path record = KeptRecordOf(name);
        const bool done =
            AsThePlanter([&] { return Plant(name, planting) && (record.empty() || Plant(record, folder)); });
        if (!done) return false;
        planted_ = EntriesBelow(Resource(name).parent_path()).at(Resource(name));
        if (planted_->Type == fs::file_type::directory) plantedWithin_ = Within(Resource(name));
        if (WritesNothing(outcome)) installed_ = EntriesBelow(Resource({}));
        return planted_->Owner == Planter();
    }

    /// Of those that were not built, and small enough to be a copy.
    std::vector<Path> FilesWithTheCanarysText() const {
        std::vector<Path> files;
        for (const auto& entry : fs::recursive_directory_iterator(Resource({}))) {
            if (!entry.is_regular_file() || entry.is_symlink() || BuiltCopy::Get().IsBuilt(entry.path())) continue;
            if (entry.file_size() > largestFileRead) continue;
            if (ReadTextFile(entry.path(), largestFileRead).value_or("").find(canaryText) != std::string::npos)
                files.push_back(entry.path());
        }
        return files;
    }

    /// The planting itself, moved to NAME.old1, and the log of the first start says so.
    void ExpectThePlantingKeptAside() const {
        const Path aside = Resource(GetParam().Name + std::string(".old1"));
        EXPECT_THAT(firstLog_, HasSubstr(aside.filename().native()));
        ExpectThePlantingAt(aside);
    }

    void ExpectThePlantingKeptWithTheOldSong() const {
        const Path name = GetParam().Name, oldSong = Resource(SetAsidePath(name.parent_path()).native() + ".old1");
        EXPECT_THAT(firstLog_, HasSubstr(name.filename().native() + ".old1"));
        EXPECT_THAT(firstLog_, HasSubstr(oldSong.filename().native()));
        ExpectThePlantingAt(oldSong / (name.filename().native() + ".old1"));
    }

    /// Whole, as it was planted.
    void ExpectThePlantingAt(const Path& place) const {
        ASSERT_TRUE(fs::exists(fs::symlink_status(place))) << place;
        const EntryRec kept = EntriesBelow(place.parent_path()).at(place);
        EXPECT_EQ(kept.Inode, planted_->Inode) << place;
        EXPECT_EQ(kept.Type, planted_->Type) << place;
        EXPECT_EQ(kept.Content, planted_->Content) << place;
        if (kept.Type == fs::file_type::directory) {
            EXPECT_EQ(Within(place), plantedWithin_) << place;
        }
    }

    /// What a folder holds, from the folder.
    static Entries Within(const Path& folder) {
        Entries within;
        for (auto& [path, entry] : EntriesBelow(folder)) within[path.lexically_relative(folder)] = entry;
        return within;
    }

    /// The planting at NAME.old1 as it was, and the folder that lay at NAME kept past it.
    void ExpectTheRecordKeptPast() const {
        ExpectThePlantingAt(Resource(GetParam().Name));
        const Path next = Resource(KeptRecordOf(GetParam().Name).native() + ".old2");
        EXPECT_TRUE(fs::is_directory(fs::symlink_status(next))) << next;
    }

    /// The imported song has a folder of its own, and the records, the take and the log are the learner's files.
    void ExpectTheVisitsFilesInThePlaces() const {
        EXPECT_TRUE(fs::is_directory(fs::symlink_status(Resource("Lesson114")))) << "the imported song's folder";
        const Entries records = EntriesBelow(Resource("ResourceFiles"));
        for (const char* written : {"UsersFile", "ScoreFile", "soundout.raw", "debug.txt"}) {
            const Path file = Resource("ResourceFiles") / written;
            ASSERT_TRUE(records.contains(file)) << file;
            EXPECT_EQ(records.at(file).Type, fs::file_type::regular) << file;
            EXPECT_EQ(records.at(file).Owner, Learner()) << file;
        }
    }

    std::optional<EntryRec> planted_;
    Entries plantedWithin_;
    Entries installed_;
    std::string firstLog_;
};

/// Where the tests run as one account, the planting is the learner's own: a folder of his is one he may empty, and his
/// link or folder in the place of one of the installation's is as good as the installation's own.
bool NeedsAnotherAccount(const RowRec& row) {
    constexpr OutcomeEnum forLackOfTheInstallations[] = {lessonStops,   partsStop, accompanimentStops,
                                                         importRefused, noSounds,  noPictures};
    const bool replacesTheInstallations = (row.Planting == linkOutside || row.Planting == folder) &&
                                          std::ranges::count(forLackOfTheInstallations, row.Outcome) > 0;
    constexpr PlantingEnum removableByItsOwner[] = {lockedFolder, closedFolder, partlyLockedFolder};
    return std::ranges::count(removableByItsOwner, row.Planting) > 0 || replacesTheInstallations;
}

TEST_P(SharedFolderTest, APlantingNeitherReachesOutNorBringsInNorBlocks) {
    const auto& [name, planting, outcome, when] = GetParam();
    if (Planter() == Learner() && NeedsAnotherAccount(GetParam())) {
        GTEST_SKIP() << "only root can plant as another account than the learner's";
    }
    BuiltCopy::Get().Install(bundle_);
    SetUpLearnersFiles(name);
    const Entries outside = EntriesBelow(place_.Location(), bundle_);
    if (when == beforeStart) {
        ASSERT_TRUE(PlantAsThePlanter());
    }

    int pauses = 0;
    const ChildRec run = RunAs(
        Learner(), [&](const ChildStepsRec& steps) { Visit(bundle_, song_, steps); },
        [&] {
            switch (pauses++) {
                case 0:
                    if (when == afterStart) PlantAsThePlanter();
                    break;
                case 1:
                    if (when == afterImport) PlantAsThePlanter();
                    break;
                default: firstLog_ = ReadTextFile(Resource("ResourceFiles/debug.txt"), largestLog).value_or("");
            }
        });

    EXPECT_EQ(run.Steps, ExpectedSteps(outcome));
    EXPECT_EQ(run.ExitCode, ExpectedExitCode(outcome));
    ASSERT_TRUE(planted_) << "the planting while the program ran";
    EXPECT_THAT(Changes(outside, EntriesBelow(place_.Location(), bundle_)), IsEmpty()) << "outside the installation";
    EXPECT_THAT(FilesWithTheCanarysText(), IsEmpty());
    if (WritesNothing(outcome)) {
        EXPECT_THAT(Changes(installed_, EntriesBelow(Resource({}))), IsEmpty()) << "in the installation";
    }
    if (outcome == keptAside || outcome == setsUpAfresh) ExpectThePlantingKeptAside();
    if (outcome == keptWithTheOldSong) ExpectThePlantingKeptWithTheOldSong();
    if (outcome == keptPast || outcome == setsUpAfreshPast) ExpectTheRecordKeptPast();
    if (run.ExitCode == 0) ExpectTheVisitsFilesInThePlaces();
}

std::string RowName(const testing::TestParamInfo<RowRec>& row) {
    // A name as long as the system allows is told by its start and its end.
    constexpr std::size_t longestShown = 40;
    std::string name = row.param.Name;
    if (name.size() > longestShown) name = name.substr(0, longestShown / 2) + "_long" + name.substr(name.size() - 5);
    for (char& letter : name) {
        if (!std::isalnum(static_cast<unsigned char>(letter))) letter = '_';
    }
    return name + "_" + PlantingName(row.param.Planting);
}

INSTANTIATE_TEST_SUITE_P(Planting, SharedFolderTest, testing::ValuesIn(rows), RowName);

/// Every numbered name beside the log is another account's, and a folder of his that the learner can neither empty nor
/// remove takes the log's own: the start still finds a name to set the folder aside as, and comes to the user list.
class SharedFolderCrowdedTest : public SharedFolder {};

constexpr int numberedNamesTaken = 1000;

TEST_F(SharedFolderCrowdedTest, ALogWhoseEveryNumberedNameIsTakenStillStarts) {
    BuiltCopy::Get().Install(bundle_);
    SetUpLearnersFiles();
    const Path log = Resource("ResourceFiles/debug.txt");
    ASSERT_TRUE(AsThePlanter([&] {
        for (int number = 1; number <= numberedNamesTaken; ++number) {
            PutFile(log.native() + ".old" + std::to_string(number), "The planting account's.\n");
        }
        return Plant("ResourceFiles/debug.txt", lockedFolder);
    }));
    const auto numbered = [&] {
        const Entries all = EntriesBelow(log.parent_path());
        Entries entries;
        for (int number = 1; number <= numberedNamesTaken; ++number) {
            const Path name = log.native() + ".old" + std::to_string(number);
            if (all.contains(name)) entries[name] = all.at(name);
        }
        return entries;
    };
    const Entries taken = numbered();
    ASSERT_EQ(taken.size(), numberedNamesTaken);

    const ChildRec run = RunAs(Learner(), [&](const ChildStepsRec& steps) {
        StartAt(bundle_);
        WaitForScreen(screenUserSelection);
        steps.Report("user list");
    });

    EXPECT_EQ(run.Steps, "user list\n");
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_THAT(Changes(taken, numbered()), IsEmpty()) << "the other account's names";
    EXPECT_EQ(EntryKind(log), EntryKindEnum::regularFile);
    const auto setAside = [](const std::string& name) { return name.starts_with("debug.txt.old"); };
    EXPECT_EQ(std::ranges::count_if(FolderEntries(log.parent_path()), setAside), numberedNamesTaken + 1)
        << "the locked folder kept beside the other account's names";
}

/// Installations as a family makes them: root installs, then gives the resource folder to a learner, or the learner's
/// own installation holds a lesson's text that root rewrote and a link of root's. Root may change every file already,
/// so what it put in the learner's folders is the installation's own: every account starts, and the learner's visit
/// goes on.
struct FamilyInstallationRec {
    const char* Name;
    /// Every folder of the installation the learner's, or the resource folder alone.
    bool EveryFolder;
};

void PrintTo(const FamilyInstallationRec& installation, std::ostream* out) { *out << installation.Name; }

class SharedFolderFamilyTest : public SharedFolder, public testing::WithParamInterface<FamilyInstallationRec> {
protected:
    /// The folders only: the files stay root's, as the build made them.
    void GiveFoldersToLearner() const {
        const Path resources = Resource({});
        Require(lchown(resources.c_str(), Learner(), Learner()) == 0, "giving the resource folder to the learner");
        if (!GetParam().EveryFolder) return;
        for (const auto& entry : fs::recursive_directory_iterator(resources)) {
            if (!entry.is_directory() || entry.is_symlink()) continue;
            Require(lchown(entry.path().c_str(), Learner(), Learner()) == 0, "giving " + entry.path().native());
        }
    }

    /// Root's copy of the lesson's text, as `cp --remove-destination` makes it, and root's link to a copy of another.
    void RewriteAsRoot(const Path& lesson) const {
        const Path text = lesson / "ABC-Notes.txt", linked = lesson / "ABC-Chords.txt";
        const Path copy = text.native() + ".copy", administrators = place_ / "administrator";
        fs::copy_file(text, copy);
        fs::rename(copy, text);
        fs::create_directory(administrators);
        OpenToAll(administrators);
        fs::copy_file(linked, administrators / linked.filename());
        fs::remove(linked);
        fs::create_symlink(administrators / linked.filename(), linked);
    }
};

constexpr FamilyInstallationRec familyInstallations[] = {
    {"ResourcesGivenToALearner", false},
    {"ALearnersOwnWithRootsFiles", true},
};

TEST_P(SharedFolderFamilyTest, WhatRootPutInALearnersFoldersIsTheInstallations) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can give the installation's folders to a learner";
    BuiltCopy::Get().Install(bundle_);
    SetUpLearnersFiles();
    RewriteAsRoot(Resource("Lesson7"));  // the sung lesson's
    GiveFoldersToLearner();

    const ChildRec visit = RunAs(Learner(), [&](const ChildStepsRec& steps) { Visit(bundle_, song_, steps); });
    EXPECT_EQ(visit.Steps, ExpectedSteps(goesOn));
    EXPECT_EQ(visit.ExitCode, 0);
    const ChildRec other = RunAs(Planter(), [&](const ChildStepsRec& steps) {
        StartAt(bundle_);
        WaitForScreen(screenUserSelection);
        steps.Report("user list");
    });
    EXPECT_EQ(other.Steps, "user list\n") << "another account's start";
    EXPECT_EQ(other.ExitCode, 0);
    EXPECT_THAT(ReadTextFile(Resource("ResourceFiles/debug.txt"), largestLog).value_or(""),
                testing::Not(HasSubstr("Sonavo reads nothing")));
}

INSTANTIATE_TEST_SUITE_P(Family, SharedFolderFamilyTest, testing::ValuesIn(familyInstallations),
                         [](const testing::TestParamInfo<FamilyInstallationRec>& row) { return row.param.Name; });

/// The table's names are the program's own.
TEST(SharedFolderNamesTest, AreThoseThatTheProgramOpens) {
    ResourceDir = "Resources";
    EXPECT_EQ(LessonFolder(sungLesson), "Resources/Lesson7");
    EXPECT_EQ(LessonFolder(firstFavoriteLesson), "Resources/Lesson114");
    EXPECT_EQ(UngradedNotePath(firstFavoriteLesson), "Resources/ResourceFiles/Lesson114.ungraded");
    EXPECT_EQ(TakeFilePath(), "Resources/ResourceFiles/soundout.raw");
    EXPECT_EQ(DraftPath("UsersFile"), "UsersFile.part");
    EXPECT_EQ(SetAsidePath("Lesson114"), "Lesson114.old");
    EXPECT_EQ(AccompanimentCacheName(LessonOptionTable[sungLesson].Tempo, 0), "A060_00_Accompaniment.wav");
    EXPECT_TRUE(IsAccompanimentRendering("ConvAccompaniment.mid"));
    EXPECT_EQ(LessonFolder(loadFavoriteLesson) / emptySampleFileName, "Resources/LoadFavorite/emptySoundWav.ogg");
    EXPECT_EQ(LessonFolder(lastFavorite), "Resources/Lesson119");
    EXPECT_EQ(std::string(folderMarkName), "Ungraded");
    EXPECT_EQ(std::string(sampleFileName), "SampleSound.ogg");
    EXPECT_EQ(std::string(accompanimentFileName), "Accompaniment.mid");
    ResourceDir.clear();
}

}  // namespace
}  // namespace sonavo
