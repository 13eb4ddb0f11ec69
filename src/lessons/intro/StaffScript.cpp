/// From the learner's low and high note to the grand staff, and on to time and the steady beat.

#include "lessons/intro/IntroScript.h"

namespace sonavo {
namespace {

/// A step back from the white key at that height.
constexpr FigureRec BesideKey(int y) { return At(222, y - 70, posePointLeft); }

constexpr FigureRec atLedgerLine = At(341, 390, posePointLeft);
constexpr BalloonRec lowKeyBalloon = Down(290, 420, 20);
constexpr BalloonRec middleKeyBalloon = Down(290, 555, 20);
constexpr BalloonRec ledgerBalloon = Down(410, 555, 20);
constexpr BalloonRec trebleBalloon = Down(340, 480, 10);
constexpr BalloonRec bassBalloon = Down(340, 360, 10);
constexpr BalloonRec walkBalloon = Down(30, 262, 40);

// clang-format off
const NarrationCueRec noRange[] = {
    {rangeHmmmStep, 3133, "PurrinHmmm", homePuzzled, {2}, Down(760, 625, 200, 30, 60), {"Hmmm ..?"}},
    {3134, 3237, "PurrinICouldNotDetermineHold", homePuzzled, {103}, Down(720, 625, 320, 70, 100),
     {"I could not determine a pitch", "maybe you did not hold", "the note long enough"},
     "I could not determine a pitch. Maybe you did not hold the note long enough."},
    {3238, 3316, "PurrinTryToSingAgainAnd", homePuzzled, {71}, Down(720, 625, 320, 70, 100),
     {"Try to sing again", "and make the ball", "go up and down"}, "Try to sing again, and make the ball go up and down."},
};

const NarrationCueRec narrowRange[] = {
    {rangeHmmmStep, 3178, "PurrinICouldHearAPitchBut", homePuzzled, {75}, Down(760, 625, 280, 70, 60),
     {"I could hear a pitch", "but the ball did not", "move enough"},
     "I could hear a pitch, but the ball did not move enough,"},
    {3179, 3245, "PurrinOrYouDidNot", homePuzzled, {61}, Down(720, 625, 320, 50, 100),
     {"or you did not hold the note", "long enough"}},
    {3246, 3324, "PurrinTryToSingAgainAnd", homePuzzled, {71}, Down(760, 625, 280, 70, 60),
     {"Try to sing again", "and make the ball", "go up and down"}},
};

const NarrationCueRec grandStaff[] = {
    {rangeHmmmStep, lowestNoteStep - 1, "PurrinInterestingICouldHearA", home, {120}, Down(720, 625, 230, 70, 100),
     {"Interessting!", "I could hear a low note", "and a high note"},
     "Interesting! I could hear a low note, and a high note."},
    {lowestNoteStep, highestNoteStep - 1, "PurrinTheLowest", home, {34}, Down(760, 625, 160, 50, 60),
     {"The lowest note", "was "}, "The lowest note was here."},
    {highestNoteStep, butWhatDoLowStep - 1, "PurrinTheHighest", home, {32}, Down(760, 625, 160, 50, 60),
     {"The highest note", "was "}, "The highest note was here."},
    {butWhatDoLowStep, toUnderstandStep - 1, "PurrinButWhatMeans", home, {57}, homeBalloon, {"But what do", "low and high", "really mean?"}},
    {toUnderstandStep, pianoTurnStep - 1, "PurrinToHaveABetter", home, {62}, homeBalloon, {"To understand that better,", "let us borrow a piano."}},
    {pianoTurnStep, 3502, "PurrinWeWillPut", home, {66}, homeBalloon, {"We will turn this piano sideways,", "next to our lines."}},
    {whatDoWeSeeStep, 3568, "PurrinWhatDoWeSee", At(222, 250), {20}, lowKeyBalloon, {"What do we see?"}},
    {3569, 3578, Bank(fluteC2), OnKey(320)},
    {3579, 3633, "PurrinEveryWhite", OnKey(320), {54}, lowKeyBalloon, {"Every white key of the piano", "belongs to"}},
    {3634, eitherALineStep - 1, Bank(fluteC2), OnKey(320)},
    {eitherALineStep, 3693, "PurrinEither", BesideKey(320), {25}, lowKeyBalloon, {"either", "a line,"}},
    {3694, fluteE2Step - 1, Bank(fluteE2), OnKey(340)},
    {fluteE2Step, 3753, Bank(fluteE2), BesideKey(340)},
    {3754, 3763, Bank(fluteG2), OnKey(360)},
    {lineG2Step, 3813, Bank(fluteG2), BesideKey(360)},
    {3814, 3823, Bank(fluteD2), OnKey(330)},
    {3824, 3848, "PurrinOrASpace", BesideKey(330), {24}, Down(290, 430, 20), {"or a space", "between two lines."},
     "or a space."},
    {3849, fluteD2Step - 1, Bank(fluteD2), OnKey(330)},
    {fluteD2Step, 3908, Bank(fluteD2), BesideKey(330)},
    {3909, fluteF2Step - 1, Bank(fluteF2), OnKey(350)},
    {fluteF2Step, 3968, Bank(fluteF2), BesideKey(350)},
    {3969, 3978, Bank(fluteA2), OnKey(370)},
    {spaceA2Step, onThePianoThereStep - 1, Bank(fluteA2), BesideKey(370)},
    {onThePianoThereStep, itIsThisOneStep - 1, "PurrinOnThePiano", At(222, 390), {82}, middleKeyBalloon,
     {"On the piano, there is", "one special key.", "It is called middle C."}},
    {itIsThisOneStep, 4144, "PurrinItIsThis", OnKey(460), {22}, middleKeyBalloon, {"It is this one,"}},
    {4145, whichCorrespondsStep - 1, Bank(fluteC4), OnKey(460)},
    {whichCorrespondsStep, 4264, "PurrinWhichCorresponds", BesideKey(460), {45}, middleKeyBalloon, {"which corresponds", "to this line."}},
    {4265, musiciansSimplyStep - 1, "PurrinToEasierSpot", At(222, 390), {45}, middleKeyBalloon, {"To spot its place", "more easily,"}},
    {musiciansSimplyStep, 4357, "PurrinTheMusicians", At(222, 390), {48}, middleKeyBalloon, {"musicians simply", "left this line out."}},
    {4358, theyDrawShortStep - 1, "PurrinIfTheyLater", At(341, 390), {33}, ledgerBalloon, {"If they need it", "later on,"}},
    {theyDrawShortStep, 4423, "PurrinTheyMake", At(341, 390), {31}, ledgerBalloon, {"they draw", "short lines,"}},
    {4424, fluteC4Step - 1, "PurrinCalledLedger", atLedgerLine, {43}, ledgerBalloon, {"which are called", "ledger lines."}},
    {fluteC4Step, ledgerPauseStep - 1, Bank(fluteC4), atLedgerLine},
    {ledgerPauseStep, fluteC4AgainStep - 1, clipStop, atLedgerLine},
    {fluteC4AgainStep, 4523, Bank(fluteC4), atLedgerLine},
    {4524, fluteF5Step - 1, "PurrinTheyAlso", At(750, 490, posePointLeft), {72}, Down(790, 655, 50),
     {"They also use ledger lines", "for the notes high above,"}},
    {fluteF5Step, 4646, Bank(fluteF5), At(750, 490, posePointLeft)},
    {4647, fluteG2Step - 1, "PurrinAndBelow", At(750, 290, posePointLeft), {41}, Down(790, 455, 50), {"and for the notes", "far below."}},
    {fluteG2Step, fluteG2LastStep, Bank(fluteG2), At(750, 290, posePointLeft)},
    {afterGlideStep, trebleStaffStep - 1, clipStop, At(255, 310)},
    {trebleStaffStep, 4923, "PurrinTheseFiveLines", At(255, 310, posePointUp), {63}, trebleBalloon,
     {"These five lines", "are called", "the treble staff."}},
    {4924, theTrebleClefStep - 1, "PurrinToMarkThem", At(255, 310), {44}, trebleBalloon, {"To mark them,", "a sign was invented:"}},
    {theTrebleClefStep, bassStaffStep - 1, "PurrinTheTrebleClef", At(70, 326, posePointUp), {36}, Down(160, 510, 10), {"the treble clef."}},
    {bassStaffStep, 5078, "PurrinTheseFiveLinesAre", At(255, 190, posePointUp), {63}, bassBalloon,
     {"These five lines", "are called", "the bass staff."}, "These five lines are called the base staff."},
    {5079, wePutTheBassStep - 1, "PurrinToDistinguish", At(255, 190), {32}, bassBalloon, {"To tell", "the two apart,"}},
    {wePutTheBassStep, timeVisibleStep - 1, "PurrinWePut", At(70, 246, posePointUp), {47}, Down(160, 425, 10),
     {"we put", "the bass clef", "right here."}, "we put the base clef, right here."},
    {timeVisibleStep, 5215, "PurrinButThereIs", At(70, 246), {40}, Down(150, 415, 10), {"But music is", "more than pitch."}},
};

const NarrationCueRec walk[] = {
    {walkFirstStep, 5300, "PurrinWhenYouDo", {}, {61}, walkBalloon, {"When you do anything at all,", "time passes."}},
    {5301, 5338, "PurrinThisIsAlso", {}, {35}, walkBalloon, {"This is also true", "for singing."}},
    {5339, 5370, "PurrinToMakeTime", {}, {29}, walkBalloon, {"To make", "time visible,"}},
    {5371, 5436, "PurrinAnEasy", {}, {65}, walkBalloon, {"an easy way is to go for a walk,", "from left to right."}},
    {5462, 5501, "PurrintheMoreIAm", {}, {37}, walkBalloon, {"The further", "I am to the right,"}},
    {5502, 5541, "PurrinTheMoreTime", {}, {37}, walkBalloon, {"the more time", "has passed."}},
    {5542, 5660, "PurrinToHaveABetterReference", {}, {87}, walkBalloon,
     {"To measure the time better,", "I bounce a ball", "evenly as I walk,"}},
    {andMarkStep, 5737, "PurrinAndMark", {}, {49}, walkBalloon, {"and mark the ball's path", "as it moves."}},
    {5738, steadyBeatStep - 1, "PurrinInThisWay", {}, {67}, walkBalloon, {"In this way,", "we get a regular", "zigzag line."}},
};

const NarrationCueRec keepTheBeat[] = {
    {steadyBeatStep, afterTheSteadyBeatStep - 1, "PurrinTheSteadyBeat", home, {49}, homeBalloon, {"And there it is:", "the steady beat!"}},
    {afterTheSteadyBeatStep, bounceFlattensStep - 1, clipNone, home},
    {bounceFlattensStep, nowLetUsSeeStep - 1, clipStop, home},
    {nowLetUsSeeStep, iHavePutQuarterStep - 1, "PurrinNowLetUsSee", home, {70}, Down(760, 625, 240, 50, 60),
     {"Now let us see", "if you can keep the beat"}, "Now, let us see if you can keep the beat."},
    {iHavePutQuarterStep, iWillBounceTheBallStep - 1, "PurrinIHavePut", home, {85}, homeBalloon,
     {"I have put quarter notes", "on the staff,", "one for each beat."}},
    {iWillBounceTheBallStep, 6143, "PurrinIWillBounce", home, {89}, Down(760, 625, 220, 70, 60),
     {"I will bounce the ball", "and count every time", "I hit the ball"},
     "I will bounce the ball, and count every time I hit the ball."},
    {6144, 6215, "PurrinYouClap", home, {68}, Down(760, 625, 200, 70, 60),
     {"You clap your hands", "every time", "I hit the ball"}},
    {6216, 6350, "PurrinWhenIReachFour", home, {127}, Down(720, 625, 280, 70, 100),
     {"When I reach four", "I start walking with my baton", "You continue clapping"},
     "When I reach four, I start walking with my baton. You continue clapping."},
    {6351, 6478, "PurrinEveryTimeIKick", home, {120}, Down(720, 625, 260, 70, 100),
     {"Every time I kick my baton", "you should be clapping", "or snapping"},
     "Every time I kick my baton, you should be clapping, or snapping."},
    {6479, afterLetUsGoStep - 1, "PurrinOkayLetUsGo", home, {60}, Down(760, 625, 100, 50, 60), {"Okay", "let us go"}, "Okay, let us go!"},
    {afterLetUsGoStep, 6543, clipNone, home},
};
// clang-format on

}  // namespace

const CueTable NoRangeCues = noRange;
const CueTable NarrowRangeCues = narrowRange;
const CueTable GrandStaffCues = grandStaff;
const CueTable WalkCues = walk;
const CueTable KeepTheBeatCues = keepTheBeat;

}  // namespace sonavo
