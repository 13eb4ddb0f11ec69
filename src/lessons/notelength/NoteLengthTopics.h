/// The topics of the note-length lesson, for the table that puts them in order.
#pragma once

#include <optional>

#include "lessons/narration/Claps.h"
#include "lessons/narration/Lesson.h"
#include "lessons/narration/Pictures.h"

namespace sonavo {

/// Those that the script refers to.
enum NoteLengthTopicEnum { topicFirstTake = 5, topicSecondTake = 7 };

/// The ring around a row of notes, and the signs for halving and doubling. Loaded while Purrin talks.
inline PictureSetRec FactorPictures{34, {{512, 512}, {749, 95}, {85, 82, 2}}};

/// Loads a picture of `FactorPictures` on each step, and goes on at `next` once all are there.
void LoadFactorPictures(int next);

/// What Purrin makes of a take.
struct VerdictRec {
    bool TooSoft = false;
    std::optional<ClapFaultRec> Fault;
};

/// What the learner has done in this visit of the lesson. Put back when the lesson is entered.
struct NoteLengthProgressRec {
    /// When the learner's latest take ended, on its own time line.
    int TakeEndMs = 0;
    /// Whether the clapping result shows the take just clapped.
    bool ShowingTake = false;
    /// When the quiet after the half-note or whole-note demonstration began.
    int PauseStartMs = 0;
    /// Whether the notes still hold a take that was clapped to its end. A new take, a demonstration and the counting
    /// pieces forget it, and every way back to a verdict passes one of them.
    bool HoldingTake = false;
    /// Empty when the topic was reached with no take clapped to its end.
    std::optional<VerdictRec> Verdict;
};

inline NoteLengthProgressRec NoteLengthProgress;

void EnterOpening(ArrivalEnum arrival);
void DisplayOpening();
void EnterPitchAndLength(ArrivalEnum arrival);
void DisplayPitchAndLength();
void EnterMissingTheBeat(ArrivalEnum arrival);
void DisplayMissingTheBeat();

void EnterHalfNoteDemo(ArrivalEnum arrival);
void EnterWholeNoteDemo(ArrivalEnum arrival);
/// Goes on to the next topic a moment after the half-note or whole-note demonstration.
void DisplayPauseAfterDemo();
void EnterEighthsDemo(ArrivalEnum arrival);
void EnterFarmSongDemo(ArrivalEnum arrival);
void EnterSixteenthsDemo(ArrivalEnum arrival);
void EnterClapping(ArrivalEnum arrival);
void DisplayClappingResult();

void EnterCounting(ArrivalEnum arrival);
void DisplayCounting();
void EnterLongerNotes(ArrivalEnum arrival);
void DisplayLongerNotes();

void EnterShorterNotes(ArrivalEnum arrival);
void DisplayShorterNotes();
void EnterFarmSong(ArrivalEnum arrival);
void DisplayFarmSong();

void EnterSixteenths(ArrivalEnum arrival);
void DisplaySixteenths();
void EnterClosing(ArrivalEnum arrival);
void DisplayClosing();

}  // namespace sonavo
