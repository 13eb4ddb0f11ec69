#include "screens/favorites/ImportAlerts.h"

#include "content/import/FavoriteImport.h"

namespace sonavo {
namespace {

MessageLinesRec Refusal(std::string reason, std::string advice) {
    return {std::move(reason), std::move(advice), "The Favorite-Lesson has not been changed."};
}

}  // namespace

MessageLinesRec ImportAlert(ImportProblemEnum problem, int lesson) {
    using enum ImportProblemEnum;
    const std::string anotherFile = "Please choose another file.";
    const std::string anotherTrack = "Please enter another Melody-Track. The first one is number 0.";
    switch (problem) {
        case cannotRead: return Refusal("No file can be read under this name.", "Please check its full path.");
        case notMidi: return Refusal("This is not a Midi or Karaoke file.", anotherFile);
        case cutShort: return Refusal("This Midi file is incomplete: its end is missing.", anotherFile);
        case timeCode: return Refusal("This Midi file counts film frames (SMPTE), not beats.", anotherFile);
        case coarseTiming: return Refusal("The timing of this Midi file is too coarse for a score.", anotherFile);
        case oddMeter: return Refusal("This song has a time signature that cannot be counted.", anotherFile);
        case noNotes: return Refusal("This Midi file has no notes.", anotherFile);
        case onlyDrums: return Refusal("This Midi file has only drums: it has no melody to sing.", anotherFile);
        case noSuchTrack: return Refusal("This Midi file has no track or channel of that number.", anotherTrack);
        case noMelody: return Refusal("The melody track has no notes long enough to sing.", anotherTrack);
        case tooLong: return Refusal("This song is too long for a lesson.", "Please choose another file or track.");
        case lockedFolder:
            if (const auto folder = FolderThatBlocksImport(lesson)) {
                return Refusal("This account cannot write in Sonavo's folder \"" + folder->filename().native() + "\".",
                               "Please have it made writable for every account of the computer.");
            }
            break;
        case cannotWrite: break;
    }
    return Refusal("The Favorite-Lesson cannot be written.", "The disk may be full, or Sonavo's folder protected.");
}

}  // namespace sonavo
