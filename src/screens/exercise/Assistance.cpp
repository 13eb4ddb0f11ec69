#include "screens/exercise/Assistance.h"

#include <optional>
#include <utility>
#include <vector>

#include "base/Rounding.h"
#include "engine/Judge.h"
#include "engine/Pitch.h"
#include "engine/Players.h"
#include "engine/Run.h"
#include "engine/Schedulers.h"
#include "engine/Timeline.h"
#include "scoreview/VisibleNotes.h"

namespace sonavo {
namespace {

/// What the assistance takes from the run, and gives back at its end.
struct AssistanceRec {
    TimelineSnapshotRec RunSnapshot;
    /// The part's first note, while another pitch may stand in its place.
    NoteRec AssistNoteBackup;
    /// The names of the chords over that note, by chord, while the stand-in sounds.
    std::vector<std::pair<int, std::string>> ChordNamesBackup;
};

AssistanceRec Assistance;

std::optional<int> SubstitutePitch() {
    const ExercisePartRec& part = Tables.ExerciseParts[Timeline.CurrentPart];
    switch (Options.NoteAssistance) {
        case NoteAssistEnum::referenceNote: return part.ReferencePitch;
        case NoteAssistEnum::randomRefNote: return part.RandomPitch;
        case NoteAssistEnum::lastNoteOnly: return part.LastPitch;
        default: return std::nullopt;
    }
}

// The stand-in is shown where the note stands, but it is another pitch: the note's syllable, label and chord names
// would name the wrong one, and those of a hidden note would give the answer away.
void ClearNames(int index) {
    NoteRec& note = Tables.Notes[index];
    note.Lyric.clear();
    note.Label.clear();
    for (int chord = 0; chord < Tables.ChordCount; ++chord) {
        std::string& name = Tables.Chords[chord].ChordText;
        if (NoteUnderChord(Tables, Tables.Chords[chord]) != index || name.empty()) continue;
        Assistance.ChordNamesBackup.emplace_back(chord, std::exchange(name, {}));
    }
}

void Substitute(int index, int pitch) {
    NoteRec& note = Tables.Notes[index];
    note.Hidden = false;
    note.Pitch = pitch;
    note.RawStaffPos = PitchToStaffPosition(pitch);
    SpellNoteOnStaff(index, note.RawStaffPos);
    note.Letter = StaffLetter(note.StaffPos);
    ClearNames(index);
}

void RestoreSubstitute() {
    Tables.Notes[Timeline.CurrentPartFirst] = Assistance.AssistNoteBackup;
    for (auto& [chord, name] : Assistance.ChordNamesBackup) Tables.Chords[chord].ChordText = std::move(name);
    Assistance.ChordNamesBackup.clear();
}

int NotesHeard() {
    return Options.NoteAssistance == NoteAssistEnum::wholePart
               ? Timeline.CurrentPartLast - Timeline.CurrentPartFirst + 1
               : 1;
}

int AssistanceEndMs() { return Tables.Notes[Timeline.CurrentPartFirst + NotesHeard()].StartMs + Timeline.TimeShiftMs; }

}  // namespace

void BeginAssistance() {
    SilenceSources();
    Assistance.RunSnapshot = SnapshotTimeline();
    Assistance.AssistNoteBackup = Tables.Notes[Timeline.CurrentPartFirst];
    Assistance.ChordNamesBackup.clear();
    if (const auto pitch = SubstitutePitch()) Substitute(Timeline.CurrentPartFirst, *pitch);
    StartAccompaniment();
    ScheduleAssistance();
}

// However late the last tick comes, the note after the assistance must not sound: it may be the answer.
void ScheduleAssistance() { ScheduleAssistanceSounds(AssistanceEndMs() - 1); }

void PassAssistanceTick() {
    AdvanceUnjudgedTick();
    PassCaptureBlock();
    StartAutoScroll();
}

bool AssistanceIsOver() { return FrameClock.CaptureClockMs >= AssistanceEndMs() - tickMs; }

void EndAssistance() {
    SilenceSources();
    // The time line goes back to the last block before the part, not to the part's very start.
    const double leadMs = Tables.Notes[Timeline.CurrentPartFirst].StartMs + Timeline.TimeShiftMs -
                          SamplesToMs(Assistance.RunSnapshot.CapturedSampleCount);
    HandOverAt(AssistanceEndMs() - Nearest(leadMs));
    RestoreTimeline(Assistance.RunSnapshot);
    RestoreSubstitute();
}

std::string AssistanceTitle() {
    if (Options.NoteAssistance == NoteAssistEnum::referenceNote) return "Listen to a reference note";
    if (Options.NoteAssistance == NoteAssistEnum::randomRefNote) return "Listen to a random reference note";
    return "Listen " + NoteCountText(NotesHeard());
}

std::string NoteCountText(int count) { return std::to_string(count) + (count == 1 ? " note" : " notes"); }

}  // namespace sonavo
