/// The answers to the learner's clapping, how a clap is judged, and the step from beat to rhythm.

#include "lessons/intro/IntroScript.h"

namespace sonavo {
namespace {

/// With the baton's tip that far to the right of the anchor.
constexpr FigureRec PointingAt(int offset, int y = 440) { return At(offset - 40, y, posePointUp); }

constexpr FigureRec atFaultyClap = At(-40, 420, posePointUp, mouthNarrow);
constexpr BalloonRec faultBalloon = Up(-110, 400, 340, 30, 150);
constexpr FigureRec atSecondNote = At(182, 440, posePointUp);
constexpr BalloonRec secondNoteBalloon = Down(320, 605, 0);
constexpr BalloonRec markBalloon = Down(50, 630, 10);
constexpr BalloonRec farMarkBalloon = Down(74, 625, 10);
constexpr FigureRec atLyrics = At(750, 258);
constexpr BalloonRec lyricsBalloon = Down(790, 423, 50);

/// With the baton on the syllable in the ring whose picture starts at x.
constexpr FigureRec AtAccent(int x) { return At(x + 130, 228, posePointLeft); }
constexpr BalloonRec AccentBalloon(int x) { return Down(x + 190, 393, 30); }

// clang-format off
const NarrationCueRec noisyRoom[] = {
    {prettyNoisyHereStep, 6638, "PurrinPrettyNoisy", homePuzzled, {51}, feedbackBalloon,
     {"pretty Noisy here", "It should be quiet"}, "Pretty noisy here. It should be quiet,"},
    {6639, 6718, "PurrinAndOnly", homePuzzled, {}, feedbackBalloon, {"and only", "a distinct beat sound", "should be made"}},
    {6719, 6752, "PurrinPleaseTryAgain", homePuzzled, {}, feedbackBalloon, {"Please", "Try again"}},
};

const NarrationCueRec noClaps[] = {
    {prettyNoisyHereStep, 6641, "PurrinTooLow", homePuzzled, {}, feedbackBalloon,
     {"The maximum Amplitude", "was too low", "Clap louder"}, "That was too soft. Clap louder."},
    {6642, 6675, "PurrinPleaseTryAgain", homePuzzled, {}, feedbackBalloon, {"Please", "Try again"}},
};

const NarrationCueRec softClaps[] = {
    {prettyNoisyHereStep, 6611, "PurrinClapLouder", homePuzzled, {}, feedbackBalloon, {"Clap louder"}},
    {6612, 6662, "PurrinSoWeGet", homePuzzled, {}, feedbackBalloon, {"so we get a distinct", "beat click"}},
    {6663, 6696, "PurrinPleaseTryAgain", homePuzzled, {}, feedbackBalloon, {"Please", "Try again"}},
};

/// By `ClapFaultEnum`.
const NarrationCueRec clapFaults[] = {
    {prettyNoisyHereStep, youShouldClapStep - 1, "PurrinSorryThisNoteWasTooEarly", atFaultyClap, {}, faultBalloon, {"Sorry, this note was too early"}},
    {prettyNoisyHereStep, youShouldClapStep - 1, "PurrinSoryThisNoteWasTooLate", atFaultyClap, {}, faultBalloon, {"Sorry, this note was too late"}},
    {prettyNoisyHereStep, youShouldClapStep - 1, "PurrinSorryThisNoteHad", atFaultyClap, {}, faultBalloon,
     {"Sorry, this note had an after maxima"}, "Sorry, this note had a second noise after it."},
    {prettyNoisyHereStep, youShouldClapStep - 1, "PurrinSorryThisClap", atFaultyClap, {}, faultBalloon, {"Sorry, this clap was too soft"}},
};

const NarrationCueRec clapAdvice[] = {
    {youShouldClapStep, whenIStrikeStep - 1, "PurrinYouShouldClap", atSecondNote, {}, secondNoteBalloon, {"You should clap"}},
    {whenIStrikeStep, otherwiseItShouldStep - 1, "PurrinWhenIStrike", atSecondNote, {}, secondNoteBalloon,
     {"You should clap", "when I strike the baton"}, "when I strike the baton."},
    {otherwiseItShouldStep, pleaseTryAgainStep - 1, "PurrinOtherwiseItShould", atSecondNote, {}, secondNoteBalloon,
     {"Otherwise", "it should be", "quiet"}, "Otherwise, it should be quiet."},
    {pleaseTryAgainStep, pleaseTryAgainLastStep, "PurrinPleaseTryAgain", homePuzzled, {}, feedbackBalloon, {"Please", "Try again"}},
};

const NarrationCueRec greatDrummer[] = {
    {prettyNoisyHereStep, youMayHaveNoticedStep - 1, "PurrinFantastic", home, {66}, homeBalloon,
     {"Fantastic!", "We have got", "a new drummer"}, "Fantastic! We have got a new drummer!"},
};

const NarrationCueRec fairDrummer[] = {
    {prettyNoisyHereStep, youMayHaveNoticedStep - 1, "PurrinOkayLetUs", home, {66}, homeBalloon,
     {"Okay", "Let us look at", "a beat sample"}, "Okay. Let us look at a beat sample."},
};

const NarrationCueRec clapMarks[] = {
    {youMayHaveNoticedStep, 6714, "PurrinYouMayHaveNoticed", home, {}, homeBalloon, {"You may have noticed", "the marks up here."}},
    {6715, letMeExplainStep - 1, "PurrinTheMagnitudes", home, {}, homeBalloon, {"They show how loud", "each moment was."}},
    {letMeExplainStep, 6836, "PurrinLetMeExplain", home, {}, homeBalloon, {"Let me explain what", "the colored lines tell you."}},
};

const NarrationCueRec clapColors[] = {
    {whenTheBeatIsDueStep, 6933, "PurrinWhenTheBeat", PointingAt(0), {}, markBalloon, {"When the beat is due,", "I listen for a clap."}},
    {6934, 6978, "PurrinYourBeat", PointingAt(0), {}, markBalloon, {"Your clap should land", "right here."}},
    {6979, 7066, "PurrinIfThisIs", PointingAt(0), {}, markBalloon,
     {"If this is the case,", "you are on the beat,", "and the line is green."}},
    {7067, iMakeTheLineStep - 1, "PurrinToBetterSee", PointingAt(0), {}, markBalloon, {"To show off", "a really good hit,"}},
    {iMakeTheLineStep, ifYouAreTooEarlyStep - 1, "PurrinIMakeTheLine", PointingAt(0), {}, markBalloon, {"I make the line", "longer and brighter."}},
    {ifYouAreTooEarlyStep, iColorTheLineStep - 1, "PurrinIfYouAreTooEarly", PointingAt(-12), {}, markBalloon, {"If you are too early,"}},
    {iColorTheLineStep, 7244, "PurrinIColorTheLine", PointingAt(-12), {}, markBalloon, {"I color the line yellow,"}},
    {7245, andIfYouAreTooStep - 1, "PurrinLikeInThisSample", PointingAt(-12), {}, markBalloon, {"like in this sample."}},
    {andIfYouAreTooStep, iColorItBlueStep - 1, "PurrinIfYouAreTooLate", PointingAt(14), {}, farMarkBalloon, {"And if you are too late,"}},
    {iColorItBlueStep, 7353, "PurrinIColorBlue", PointingAt(14), {}, farMarkBalloon, {"I color it blue,"}},
    {7354, ifYouMakeANoiseStep - 1, "PurrinLikeHere", PointingAt(14), {}, farMarkBalloon, {"like here."}},
    {ifYouMakeANoiseStep, beforeTheNextStep - 1, "PurrinIfYouMakeANoise", PointingAt(28), {}, farMarkBalloon, {"If you make a noise", "after your clap,"}},
    {beforeTheNextStep, 7485, "PurrinBeforeTheNext", PointingAt(28), {}, farMarkBalloon, {"before the next beat,"}},
    {7486, willChangeToRedStep - 1, "PurrinTheGreenMarking", PointingAt(0), {}, markBalloon, {"the green line"}},
    {willChangeToRedStep, 7550, "PurrinWillChange", PointingAt(0), {}, markBalloon, {"will change to red,"}},
    {7551, willBeShownInLightStep - 1, "PurrinAndTheAfterBeat", PointingAt(28), {}, farMarkBalloon, {"and the extra noise"}},
    {willBeShownInLightStep, alsoWithALongerStep - 1, "PurrinWillBeShown", PointingAt(28), {}, farMarkBalloon, {"will be shown", "in light blue,"}},
    {alsoWithALongerStep, itIsVeryHardStep - 1, "PurrinAlsoWith", PointingAt(28, 445), {}, farMarkBalloon,
     {"also with a longer line,", "so that you cannot miss it."}},
};

const NarrationCueRec rhythm[] = {
    {itIsVeryHardStep, 7771, "PurrinItIsVeryHard", home, {}, homeBalloon, {"It is very hard to keep", "a steady beat alone,"}},
    {7772, 7864, "PurrinOverALonger", home, {}, homeBalloon,
     {"over a longer time.", "Nearly everyone speeds up,", "or slows down."}},
    {7865, 7912, "PurrinWithMusic", home, {}, homeBalloon, {"With music,", "it is much easier."}},
    {7913, 7946, "PurrinAndTheMore", home, {}, homeBalloon, {"The more you practice,"}},
    {7947, 8010, "PurrinTheBetterYour", home, {}, homeBalloon, {"the better your feeling", "for the beat will get."}},
    {8011, 8079, "PurrinHowever", home, {}, homeBalloon, {"However, a beat alone", "is not yet music."}},
    {8080, rockStep - 1, "PurrinLetUsListenTo", home, {}, homeBalloon, {"Let us listen", "to some rock!"}},
    {rockStep, heyILikeThatJustStep - 1, Sound("PurrinRock"), home},
    {heyILikeThatJustStep, secondRockStep - 1, "PurrinHeyILike", home, {}, homeBalloon, {"Hey, I like that!", "Just a little more!"}},
    {secondRockStep, ohYeahStep - 1, Sound("PurrinRock2"), home},
    {ohYeahStep, 8791, "PurrinYeah", home, {}, homeBalloon, {"Oh yeah!"}},
    {8792, 8819, "PurrinButWhen", home, {}, homeBalloon, {"But when I am sad,"}},
    {8820, bluesStep - 1, "PurrinILikeTo", home, {}, homeBalloon, {"I like to listen", "to a slow blues."}},
    {bluesStep, wowStep - 1, Sound("PurrinBlues"), home},
    {wowStep, 9340, "PurrinWow", home, {}, homeBalloon, {"Wow!"}},
    {9341, 9379, "PurrinButInThese", home, {}, homeBalloon, {"In both of these pieces,"}},
    {9380, 9430, "PurrinThereIsMore", home, {}, homeBalloon, {"there is more", "than a steady beat."}},
    {9431, 9460, "PurrinThereIsRhythm", home, {}, homeBalloon, {"There is rhythm."}},
    {9461, 9508, "PurrinRhythmGives", home, {}, homeBalloon, {"Rhythm gives music", "its life."}},
    {9509, 9557, "PurrinListenCarefully", home, {}, homeBalloon, {"Listen carefully", "to this line,"}},
    {9558, mirvakStep - 1, "PurrinOfTheKing", home, {}, homeBalloon, {"by the king of cats."}},
    {mirvakStep, thisLineHasOnlyStep - 1, Sound("PurrinMirvak"), home},
    {thisLineHasOnlyStep, 9894, "PurrinTheBeginning", home, {}, homeBalloon, {"This line has", "only three pitches,"}},
    {9895, letUsLookAtItsNotesStep - 1, "PurrinButItHas", home, {}, homeBalloon, {"but it has", "lots of rhythm!"}},
    {letUsLookAtItsNotesStep, toHelpYouFollowStep - 1, "PurrinLetUsLookAtTheAmp", home, {}, homeBalloon,
     {"Let us look at its notes,", "and at how loud they were."}},
    {toHelpYouFollowStep, iHaveWrittenStep - 1, "PurrinForEasierReference", home, {}, homeBalloon, {"To help you follow,"}},
    {iHaveWrittenStep, weSeeTheLoudnessStep - 1, "PurrinIHaveWritten", atLyrics, {}, lyricsBalloon, {"I have written", "the words below."}},
    {weSeeTheLoudnessStep, theWordsStep - 1, "PurrinWeSeeAVariation", atLyrics, {}, lyricsBalloon, {"We see the loudness", "rise and fall."}},
    {theWordsStep, neverStep - 1, "PurrinTheWords", atLyrics, {22, 27, 44, 52, 69, 77, 94, 102, 152}, lyricsBalloon, {"The words"},
     "The words,| never,| stop,| nap,| and band, are stressed."},
    {neverStep, 10205, clipNone, AtAccent(322), {}, AccentBalloon(322), {"\"never\","}},
    {10206, 10230, clipNone, AtAccent(482), {}, AccentBalloon(482), {"\"stop\","}},
    {10231, 10255, clipNone, AtAccent(677), {}, AccentBalloon(677), {"\"nap\""}},
    {10256, tempoIsHowFastStep - 1, clipNone, AtAccent(822), {}, AccentBalloon(822), {"and \"band\"", "are stressed."}},
    {tempoIsHowFastStep, 10355, "PurrinTempoIs", home, {}, homeBalloon, {"Tempo is how fast", "we go."}},
    {10356, 10448, "PurrinTheMoreImportant", home, {}, homeBalloon,
     {"But what gives a song", "its character is", "the rhythm on top of the beat."}},
    {10449, 10492, "PurrinRhythmIs", home, {}, homeBalloon, {"Rhythm is a pattern of"}},
    {10493, 10518, "PurrinShortAndLong", home, {}, homeBalloon, {"Rhythm is a pattern of", "short and long,"}, "short and long,"},
    {10519, letUsDoASimpleStep - 1, "PurrinSoftAndLoud", home, {}, homeBalloon,
     {"Rhythm is a pattern of", "short and long,", "soft and loud sounds."}, "soft and loud sounds."},
    {letUsDoASimpleStep, 10633, "PurrinLetUsDoASimple", home, {}, homeBalloon, {"Let us do", "a simple exercise."}},
    {10634, 10665, "PurrinYouLikeToDance", home, {}, homeBalloon, {"Do you like to dance?"}},
    {10666, hereAreTheNotesStep - 1, "PurrinTryTheRhythm", home, {}, homeBalloon, {"Then try the rhythm", "of a waltz!"}},
    {hereAreTheNotesStep, 10776, "PurrinHereAre", home, {}, homeBalloon, {"Here are the notes", "of a waltz."}},
    {10777, iHaveMadeThemStep - 1, "PurrinDontWorry", home, {}, homeBalloon, {"Don't worry!"}},
    {iHaveMadeThemStep, 10866, "PurrinISimplified", home, {}, homeBalloon, {"I have made them", "much simpler for you."}},
    {10867, areMarkedWithAnAccentStep - 1, "PurrinTheNotes", home, {}, homeBalloon, {"The notes", "that you should stress"}},
    {areMarkedWithAnAccentStep, listenToTheWaltzStep - 1, "PurrinAreMarked", home, {}, homeBalloon, {"are marked", "with an accent."}},
    {listenToTheWaltzStep, blueDanubeStep - 1, "PurrinListenToWaltz", home, {}, homeBalloon, {"Listen to the waltz."}},
    {blueDanubeStep, oneTwoThreeOneStep - 1, Sound("PurrinBlueDanube1"), home},
    {oneTwoThreeOneStep, 11372, "PurrinOneTwoThree", home, {9, 11, 20, 22, 31, 32, 41, 43, 52, 54, 64}, homeBalloon,
     {"ONE, two, three,", "ONE, two, three."}, "One!| two,| three,| One!| two,| three."},
    {11373, 11431, "PurrinInTheFollowing", home, {}, homeBalloon, {"In the following exercise,", "you need not sing."}},
    {11432, 11466, "PurrinJustCount", home, {}, homeBalloon, {"Just count aloud,"}},
    {11467, 11509, "PurrinAndEmphasize", home, {}, homeBalloon, {"and emphasize", "every \"one\"."}},
    {11510, 11544, "PurrinToEaseTheExercise", home, {}, homeBalloon, {"To make it easier,"}},
    {11545, 11600, "PurrinTheWaltzWillPlay", home, {}, homeBalloon, {"the waltz will play along,", "slowly."}},
    {11601, 11644, "PurrinInOrder", home, {}, homeBalloon, {"So that your microphone"}},
    {11645, 11690, "PurrinDoesNotPick", home, {}, homeBalloon, {"does not pick up", "the music,"}},
    {11691, 11779, "PurrinYouShouldWear", home, {}, Down(720, 625, 310, 50, 100),
     {"you should wear a headphone", "and not play through the speaker"},
     "you should wear a headphone, and not play through the speaker."},
    {11780, 11826, "PurrinOkayIWill", home, {}, homeBalloon, {"Okay, I will count", "to three,"}},
    {11827, afterBeforeTheWaltzStep - 1, "PurrinBeforeTheWaltz", home, {}, homeBalloon, {"before the waltz", "begins."}},
    {afterBeforeTheWaltzStep, 11868, clipNone, home},
};
// clang-format on

}  // namespace

const CueTable NoisyRoomCues = noisyRoom;
const CueTable NoClapsCues = noClaps;
const CueTable SoftClapsCues = softClaps;
const CueTable ClapAdviceCues = clapAdvice;
const CueTable GreatDrummerCues = greatDrummer;
const CueTable FairDrummerCues = fairDrummer;
const CueTable ClapMarksCues = clapMarks;
const CueTable ClapColorCues = clapColors;
const CueTable RhythmCues = rhythm;

CueTable ClapFaultCues(ClapFaultEnum fault) { return {&clapFaults[fault], 1}; }

}  // namespace sonavo
