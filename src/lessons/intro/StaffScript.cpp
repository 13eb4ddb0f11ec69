/// From the learner's low and high note to the grand staff, and on to time and the steady beat.

#include "lessons/intro/IntroScript.h"

namespace sonavo {
namespace {

/// With the baton on the white key at that height.
constexpr FigureRec OnKey(int y) { return At(190, y - 70, posePointLeft); }
/// A step back from it.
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
    {3103, 3133, "PurrinHmmm", homePuzzled, {2}, Down(760, 625, 200, 30, 60), {"Hmmm ..?"}},
    {3134, 3237, "PurrinICouldNotDetermineHold", homePuzzled, {103}, Down(720, 625, 320, 70, 100),
     {"I could not determine a pitch", "maybe you did not hold", "the note long enough"},
     "I could not determine a pitch. Maybe you did not hold the note long enough."},
    {3238, 3316, "PurrinTryToSingAgainAnd", homePuzzled, {71}, Down(720, 625, 320, 70, 100),
     {"Try to sing again", "and make the ball", "go up and down"}, "Try to sing again, and make the ball go up and down."},
};

const NarrationCueRec narrowRange[] = {
    {3103, 3178, "PurrinICouldHearAPitchBut", homePuzzled, {75}, Down(760, 625, 280, 70, 60),
     {"I could hear a pitch", "but the ball did not", "move enough"},
     "I could hear a pitch, but the ball did not move enough,"},
    {3179, 3245, "PurrinOrYouDidNot", homePuzzled, {61}, Down(720, 625, 320, 50, 100),
     {"or you did not hold the note", "long enough"}},
    {3246, 3324, "PurrinTryToSingAgainAnd", homePuzzled, {71}, Down(760, 625, 280, 70, 60),
     {"Try to sing again", "and make the ball", "go up and down"}},
};

const NarrationCueRec grandStaff[] = {
    {3103, lowestNoteStep - 1, "PurrinInterestingICouldHearA", home, {120}, Down(720, 625, 230, 70, 100),
     {"Interessting!", "I could hear a low note", "and a high note"},
     "Interesting! I could hear a low note, and a high note."},
    {lowestNoteStep, highestNoteStep - 1, "PurrinTheLowest", home, {34}, Down(760, 625, 160, 50, 60),
     {"The lowest note", "was "}, "The lowest note was here."},
    {highestNoteStep, 3305, "PurrinTheHighest", home, {32}, Down(760, 625, 160, 50, 60),
     {"The highest note", "was "}, "The highest note was here."},
    {3306, 3369, "PurrinButWhatMeans", home, {57}, homeBalloon, {"But what do", "low and high", "really mean?"}},
    {3370, pianoTurnStep - 1, "PurrinToHaveABetter", home, {62}, homeBalloon, {"To understand that better,", "let us borrow a piano."}},
    {pianoTurnStep, 3502, "PurrinWeWillPut", home, {66}, homeBalloon, {"We will turn this piano sideways,", "next to our lines."}},
    {3543, 3568, "PurrinWhatDoWeSee", At(222, 250), {20}, lowKeyBalloon, {"What do we see?"}},
    {3569, 3578, Bank(fluteC2), OnKey(320)},
    {3579, 3633, "PurrinEveryWhite", OnKey(320), {54}, lowKeyBalloon, {"Every white key of the piano", "belongs to"}},
    {3634, 3643, Bank(fluteC2), OnKey(320)},
    {3644, 3693, "PurrinEither", BesideKey(320), {25}, lowKeyBalloon, {"either", "a line,"}},
    {3694, 3703, Bank(fluteE2), OnKey(340)},
    {3704, 3753, Bank(fluteE2), BesideKey(340)},
    {3754, 3763, Bank(fluteG2), OnKey(360)},
    {3764, 3813, Bank(fluteG2), BesideKey(360)},
    {3814, 3823, Bank(fluteD2), OnKey(330)},
    {3824, 3848, "PurrinOrASpace", BesideKey(330), {24}, Down(290, 430, 20), {"or a space", "between two lines."},
     "or a space."},
    {3849, 3858, Bank(fluteD2), OnKey(330)},
    {3859, 3908, Bank(fluteD2), BesideKey(330)},
    {3909, 3918, Bank(fluteF2), OnKey(350)},
    {3919, 3968, Bank(fluteF2), BesideKey(350)},
    {3969, 3978, Bank(fluteA2), OnKey(370)},
    {3979, 4034, Bank(fluteA2), BesideKey(370)},
    {4035, 4121, "PurrinOnThePiano", At(222, 390), {82}, middleKeyBalloon,
     {"On the piano, there is", "one special key.", "It is called middle C."}},
    {4122, 4144, "PurrinItIsThis", OnKey(460), {22}, middleKeyBalloon, {"It is this one,"}},
    {4145, 4206, Bank(fluteC4), OnKey(460)},
    {4207, 4264, "PurrinWhichCorresponds", BesideKey(460), {45}, middleKeyBalloon, {"which corresponds", "to this line."}},
    {4265, 4304, "PurrinToEasierSpot", At(222, 390), {45}, middleKeyBalloon, {"To spot its place", "more easily,"}},
    {4305, 4357, "PurrinTheMusicians", At(222, 390), {48}, middleKeyBalloon, {"musicians simply", "left this line out."}},
    {4358, 4391, "PurrinIfTheyLater", At(341, 390), {33}, ledgerBalloon, {"If they need it", "later on,"}},
    {4392, 4423, "PurrinTheyMake", At(341, 390), {31}, ledgerBalloon, {"they draw", "short lines,"}},
    {4424, 4473, "PurrinCalledLedger", atLedgerLine, {43}, ledgerBalloon, {"which are called", "ledger lines."}},
    {4474, 4492, Bank(fluteC4), atLedgerLine},
    {4493, 4493, clipStop, atLedgerLine},
    {4494, 4523, Bank(fluteC4), atLedgerLine},
    {4524, 4596, "PurrinTheyAlso", At(750, 490, posePointLeft), {72}, Down(790, 655, 50),
     {"They also use ledger lines", "for the notes high above,"}},
    {4597, 4646, Bank(fluteF5), At(750, 490, posePointLeft)},
    {4647, 4688, "PurrinAndBelow", At(750, 290, posePointLeft), {41}, Down(790, 455, 50), {"and for the notes", "far below."}},
    {4689, 4738, Bank(fluteG2), At(750, 290, posePointLeft)},
    {4789, 4838, clipStop, At(255, 310)},
    {4839, 4923, "PurrinTheseFiveLines", At(255, 310, posePointUp), {63}, trebleBalloon,
     {"These five lines", "are called", "the treble staff."}},
    {4924, 4974, "PurrinToMarkThem", At(255, 310), {44}, trebleBalloon, {"To mark them,", "a sign was invented:"}},
    {4975, 5009, "PurrinTheTrebleClef", At(70, 326, posePointUp), {36}, Down(160, 510, 10), {"the treble clef."}},
    {5010, 5078, "PurrinTheseFiveLinesAre", At(255, 190, posePointUp), {63}, bassBalloon,
     {"These five lines", "are called", "the bass staff."}, "These five lines are called the base staff."},
    {5079, 5115, "PurrinToDistinguish", At(255, 190), {32}, bassBalloon, {"To tell", "the two apart,"}},
    {5116, timeVisibleStep - 1, "PurrinWePut", At(70, 246, posePointUp), {47}, Down(160, 425, 10),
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
    {5686, 5737, "PurrinAndMark", {}, {49}, walkBalloon, {"and mark the ball's path", "as it moves."}},
    {5738, steadyBeatStep - 1, "PurrinInThisWay", {}, {67}, walkBalloon, {"In this way,", "we get a regular", "zigzag line."}},
};

const NarrationCueRec keepTheBeat[] = {
    {steadyBeatStep, 5857, "PurrinTheSteadyBeat", home, {49}, homeBalloon, {"And there it is:", "the steady beat!"}},
    {5858, 5872, clipNone, home},
    {5873, 5887, clipStop, home},
    {5888, 5963, "PurrinNowLetUsSee", home, {70}, Down(760, 625, 240, 50, 60),
     {"Now let us see", "if you can keep the beat"}, "Now, let us see if you can keep the beat."},
    {5964, 6051, "PurrinIHavePut", home, {85}, homeBalloon,
     {"I have put quarter notes", "on the staff,", "one for each beat."}},
    {6052, 6143, "PurrinIWillBounce", home, {89}, Down(760, 625, 220, 70, 60),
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
    {6479, 6542, "PurrinOkayLetUsGo", home, {60}, Down(760, 625, 100, 50, 60), {"Okay", "let us go"}, "Okay, let us go!"},
    {6543, 6543, clipNone, home},
};
// clang-format on

}  // namespace

const CueTable NoRangeCues = noRange;
const CueTable NarrowRangeCues = narrowRange;
const CueTable GrandStaffCues = grandStaff;
const CueTable WalkCues = walk;
const CueTable KeepTheBeatCues = keepTheBeat;

}  // namespace sonavo
