#include "app/StartupSteps.h"

#include "base/DebugLog.h"
#include "base/Paths.h"
#include "frame/MessageBar.h"
#include "frame/SoundBank.h"
#include "scoreview/Figures.h"
#include "scoreview/NotationTextures.h"
#include "synth/Synth.h"
#include "users/Scores.h"
#include "users/Users.h"

namespace sonavo {

std::vector<std::function<void()>> StartupSteps() {
    std::vector<std::function<void()>> steps;
    for (int step = 0; step < figureSteps; ++step) steps.emplace_back([step] { LoadFigureStep(step); });
    steps.insert(steps.end(), {LoadMessageIcons, LoadNotationTextures, CreateSoundSources, PlayLoadingTune});
    for (int step = 0; step < soundBankSteps; ++step) steps.emplace_back([step] { LoadSoundBankStep(step); });
    steps.emplace_back([] { ConfigureSynth(ResourcePath(soundFontName)); });
    return steps;
}

namespace {

std::string KeptAs(const Path& kept) { return "kept as " + kept.filename().native(); }

/// What lay at a record file's name that cannot be read as one.
std::string Unreadable(EntryKindEnum found) {
    if (found == EntryKindEnum::folder) return "a folder";
    if (found == EntryKindEnum::other) return "a link or something else that is not a file";
    return "a file that cannot be read";
}

/// First use keeps both files, as they were when the damage was found.
void NoteUsersSetUpAfresh() {
    const EntryKindEnum found = UsersFileKind();
    std::string line = "The users file is ";
    if (found == EntryKindEnum::missing) {
        line += "missing: first use sets up afresh";
    } else {
        line += found == EntryKindEnum::regularFile ? "damaged" : Unreadable(found);
        line += ": first use sets up afresh, and it is " + KeptAs(UsersFileKeptOnCreate().value_or(""));
    }
    if (const auto scores = ScoreFileKeptOnCreate()) line += "; the score file is " + KeptAs(*scores);
    WriteDebugLine(line + ".");
}

std::string RecordsStartedAfresh(int count) {
    const std::string all = std::to_string(lessonCount);
    if (count == 0) return "every record keeps its scores.";
    if (count == lessonCount) return "all " + all + " records start afresh.";
    return std::to_string(count) + " of the " + all + " records start afresh; the others keep their scores.";
}

/// Beside sound users, a damaged score file costs the scores of its damaged records alone; the start grades each
/// favourite's song whose record started afresh.
void NoteScoreFile(const ScoreFileCheckRec& check) {
    const std::string count = std::to_string(lessonCount);
    const std::string fresh = "a new one holds no scores, and the favourites' songs are graded in it.";
    if (check.Found == EntryKindEnum::missing) return WriteDebugLine("The score file was missing: " + fresh);
    if (!check.Kept) return;
    const std::string was = check.Read ? "damaged" : Unreadable(check.Found);
    std::string line = "The score file was " + was + ", and is " + KeptAs(*check.Kept) + ": ";
    if (!check.Read) return WriteDebugLine(line + fresh);
    const std::string whole = std::to_string(check.WholeRecords);
    if (check.WholeRecords < lessonCount) line += "it held only " + whole + " whole records, and ";
    if (check.Longer) line += "it held more than its " + count + " records, and ";
    WriteDebugLine(line + RecordsStartedAfresh(check.RecordsStartedAfresh));
}

}  // namespace

bool LoadRecords() {
    if (!LoadSoundUsersFile()) {
        NoteUsersSetUpAfresh();
        return false;
    }
    NoteScoreFile(LoadScoreFile());
    return true;
}

void OpenFirstScreen(bool haveRecords) { CurrentScreen = haveRecords ? screenUserSelection : screenFirstUse; }

}  // namespace sonavo
