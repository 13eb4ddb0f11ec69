/// The answers to the learner's waltz, how loudness is judged, and what gives an instrument its sound.

#include "lessons/intro/IntroScript.h"

namespace sonavo {
namespace {

// With the baton's tip on a band of the loudness curve.
constexpr FigureRec atSoftBand = At(-40, 452, posePointUp);
constexpr FigureRec atNormalBand = At(-40, 460, posePointUp);
constexpr FigureRec atLoudBand = At(-40, 468, posePointUp);
constexpr BalloonRec bandBalloon = Down(75, 635, 5);

constexpr BalloonRec scoresBalloon = Down(240, 625, 10);
constexpr BalloonRec meterBalloon = Down(215, 495, 5);

// clang-format off
const NarrationCueRec quietWaltz[] = {
    {youShouldSpeakStep, 11960, "PurrinYouShouldSpeak", homePuzzled, {}, feedbackBalloon, {"You should speak", "louder"}},
    {11961, 12034, "PurrinEspecially", homePuzzled, {}, feedbackBalloon,
     {"Especilly,", "you should", "emphasize the one"}, "Especially, you should emphasize the one."},
    {12035, 12085, "PurrinTryAgainWithRhythm", homePuzzled, {}, feedbackBalloon, {"Try again,", "with Rhythm", "please"}},
};

const NarrationCueRec noNormalNote[] = {
    {youShouldSpeakStep, 12022, "PurrinForNormalNotes", homePuzzled, {}, feedbackBalloon,
     {"For normal notes", "your voice should be", "in the medium range."},
     "For normal notes, your voice should be in the medium range."},
    {12023, 12122, "PurrinAdjustTheMicrophone", homePuzzled, {}, feedbackBalloon,
     {"Adjust the microphone level", "or", "your voice"}, "Adjust the microphone level, or your voice."},
    {12123, 12173, "PurrinTryAgainWithRhythm", homePuzzled, {}, feedbackBalloon, {"Try again,", "with Rhythm", "please"}},
};

const NarrationCueRec noAccent[] = {
    {youShouldSpeakStep, 12012, "PurrinEmphasizedNotesShould", homePuzzled, {}, feedbackBalloon,
     {"Emphasied notes", "should have", "a stronger sound"}, "Emphasized notes should have a stronger sound."},
    {12013, 12112, "PurrinAdjustTheMicrophone", homePuzzled, {}, feedbackBalloon,
     {"Adjust the microphone level", "or", "your voice"}},
    {12113, 12163, "PurrinTryAgainWithRhythm", homePuzzled, {}, feedbackBalloon, {"Try again,", "with Rhythm", "please"}},
};

const NarrationCueRec silence[] = {
    {youShouldSpeakStep, 11957, "PurrinAllright", home, {}, homeBalloon, {"All right!"}},
    {11958, 12002, "PurrinByTheWaySilence", home, {}, homeBalloon, {"By the way, silence,"}},
    {12003, 12025, "PurrinSshhh", At(750, 460, poseHush), {}, homeBalloon, {"Hush!"}},
    {12026, 12089, "PurrinIsJust", home, {}, homeBalloon, {"is just as important", "in music as sound."}},
    {asBeforeStep, 12173, "PurrinAsBefore", home, {}, homeBalloon,
     {"As before, the curve", "shows the loudness.", "Look at its colors."}},
};

const NarrationCueRec loudnessBands[] = {
    {purpleMeansJustStep, 12253, "PurrinPurpleMeans", atNormalBand, {}, bandBalloon, {"Purple means:", "just right."}},
    {thatMeansStep, louderSoundsStep - 1, "PurrinThatMeans", atNormalBand, {48, 55, 110, 116, 159}, bandBalloon,
     {"That means for a normal note|", "the loudness has to be in the following range|", "to get recognized as purple"}},
    {louderSoundsStep, andSofterSoundsStep - 1, "PurrinLouderSounds", atLoudBand, {}, bandBalloon, {"Louder sounds", "are shown in orange,"}},
    {andSofterSoundsStep, accentWalkStep - 1, "PurrinAndSofterSounds", atSoftBand, {}, bandBalloon, {"and softer sounds", "are shown in brown."}},
    {emphasizedNotesStep, 12830, "PurrinEmphasizedNotes", atLoudBand, {}, bandBalloon,
     {"Emphasized notes carry an accent.", "They have to be louder than the others,", "and reach up into this range,"}},
    {toGetRecognizedStep, forSoftNotesStep - 1, "PurrinToGetRecognized", atLoudBand, {}, bandBalloon,
     {"to get recognized as purple.", "Anything less is brown."}},
    {forSoftNotesStep, 13106, "PurrinForSoftNotes", atSoftBand, {100, 110, 176}, bandBalloon,
     {"For soft notes, which carry this sign,", "it is the other way round.|", "Your voice has to stay down in this range,"}},
    {13107, upInTheCornerStep - 1, "PurrinToGetAPurple", atSoftBand, {}, bandBalloon, {"to get a purple line."}},
};

const NarrationCueRec instruments[] = {
    {upInTheCornerStep, 13183, "PurrinUpInTheCorner", At(150, 460, posePointUp), {}, scoresBalloon, {"Up in the corner,"}},
    {13184, inAdditionThereStep - 1, "PurrinIShowThe", At(150, 460, posePointUp), {}, scoresBalloon,
     {"I show the points", "for your loudness."}},
    {inAdditionThereStep, theTimeSignatureStep - 1, "PurrinInAddition", At(110, 320, posePointUp), {}, meterBalloon, {"In addition,", "there is a new sign:"}},
    {theTimeSignatureStep, inAWaltzStep - 1, "PurrinTheTimeSignature", At(110, 320, posePointUp), {}, meterBalloon, {"the time signature."}},
    {inAWaltzStep, wePlayThreeStep - 1, "PurrinInAWaltz", At(110, 320, posePointUp), {}, meterBalloon, {"In a waltz,"}},
    {wePlayThreeStep, quarterNotesStep - 1, "PurrinWePlayThree", At(100, 340, posePointUp), {}, Down(205, 510, 5), {"we play three"}},
    {quarterNotesStep, beforeWeStartStep - 1, "PurrinQuarterNotes", At(100, 310, posePointUp), {}, Down(205, 480, 5), {"quarter notes,"}},
    {beforeWeStartStep, 13449, "PurrinBeforeWe", At(150, 320), {}, Down(235, 490, 5), {"before we start", "again at \"one\"."}},
    {13450, 13461, "PurrinNow", home, {}, homeBalloon, {"Now,"}},
    {13462, startBrovansStep - 1, "PurrinListenToThe", home, {}, homeBalloon,
     {"listen to the very beginning", "of a song, and try to guess", "who is playing."}},
    {startBrovansStep, wellThatWasOnlyStep - 1, Sound("PurrinStartBrovans"), home},
    {wellThatWasOnlyStep, 13670, "PurrinHmmScale", home, {}, homeBalloon, {"Well, that was only", "a simple scale."}},
    {13671, 13796, "PurrinButSomeOfYou", home, {}, homeBalloon,
     {"But any cat in my street", "would know this band at once,", "after just those few notes."}},
    {13797, 13821, "PurrinWhy", home, {}, homeBalloon, {"Why?"}},
    {13822, 13857, "PurrinItIsThe", home, {}, homeBalloon, {"It is their sound."}},
    {13858, revealBrovansStep - 1, "PurrinWellIReveal", home, {}, homeBalloon, {"Well, here they are!"}},
    {revealBrovansStep, theBrovansUseStep - 1, Sound("PurrinRevealBrovans"), home},
    {theBrovansUseStep, 14484, "PurrinTheBrovansUsed", home, {}, homeBalloon,
     {"The Brovans use a keyboard", "that rings like little bells.", "That sound is their trademark."}},
    {14485, 14557, "PurrinEveryInstrument", home, {}, homeBalloon, {"Every instrument", "has a character of its own."}},
    {14558, 14647, "PurrinForExample", home, {}, homeBalloon,
     {"For example, a piano", "has strings of many", "different lengths,"}},
    {14648, 14700, "PurrinWhichCorrespond", home, {}, homeBalloon, {"which correspond", "to its keys."}},
    {14701, 14742, "PurrinAGuitar", home, {}, homeBalloon, {"A guitar has only six,"}},
    {14743, 14790, "PurrinButTheStrings", home, {}, homeBalloon, {"but they can be", "pressed down,"}},
    {14791, 14832, "PurrinToChange", home, {}, homeBalloon, {"to change their length,"}},
    {14833, 14901, "PurrinAndThus", home, {}, homeBalloon, {"and thus the pitch", "of the note they play."}},
    {14902, 14955, "PurrinTheVoice", home, {}, homeBalloon, {"The voice is", "an instrument, too."}},
    {14956, 15011, "PurrinItAllows", home, {}, homeBalloon, {"It lets you glide", "from pitch to pitch."}},
    {15012, 15150, "PurrinOfCourse", home, {}, homeBalloon,
     {"Of course, it has no keys.", "Your ear is your guide, and", "your mouth shapes the sound."}},
    {15151, 15194, "PurrinSoItCanBe", home, {}, homeBalloon, {"So it can be", "easier to sing"}},
    {15195, 15232, "PurrinTheVowl", home, {}, homeBalloon, {"the vowel in \"moon\","}},
    {15233, 15267, "PurrinThanTheVowl", home, {}, homeBalloon, {"than the one in \"cat\"."}},
    {15268, 15352, "PurrinSomePeople", home, {}, homeBalloon,
     {"Some people find", "their pitch best", "with their lips closed."}},
    {15353, 15420, "PurrinIfYouHaveDifficulties", home, {}, homeBalloon, {"If you have difficulties", "hitting a note,"}},
    {15421, 15481, "PurrinTryToHumm", home, {}, homeBalloon, {"try to hum it first,", "and then sing it."}},
    {15482, 15532, "PurrinTheVoiceIs", home, {}, homeBalloon, {"The voice is", "rich in colors."}},
    {15533, 15583, "PurrinEvenIfANote", home, {}, homeBalloon, {"Even if a note", "keeps its pitch,"}},
    {15584, 15614, "PurrinWeCanDifferentiate", home, {}, homeBalloon, {"we can still tell"}},
    {15615, 15708, "PurrinIfTheSyllable", home, {}, homeBalloon,
     {"if the syllable", "that we hear is", "\"la\", \"lee\" or \"loo\"."}, "if the syllable that we hear is la, lee, or loo."},
    {15709, 15749, "PurrinWeCanEven", home, {}, homeBalloon, {"We can even recognize"}},
    {15750, 15815, "PurrinIfItWas", home, {}, homeBalloon, {"if it was a friend", "or a stranger who sang,"}},
    {15816, 15882, "PurrinRegardless", home, {}, homeBalloon, {"regardless of how high", "or low the note was."}},
    {15883, 15957, "PurrinHereComesA", home, {}, homeBalloon, {"Here comes a little quiz", "for your ears."}},
    {15958, 16039, "PurrinWhichInstrument", home, {}, homeBalloon,
     {"Which instrument plays", "the melody that you", "are about to hear?"}},
    {16040, clickTheRightLastStep, "PurrinClickTheRight", home, {}, homeBalloon, {"Click the right button"}},
};
// clang-format on

}  // namespace

const CueTable QuietWaltzCues = quietWaltz;
const CueTable NoNormalNoteCues = noNormalNote;
const CueTable NoAccentCues = noAccent;
const CueTable SilenceCues = silence;
const CueTable LoudnessBandCues = loudnessBands;
const CueTable InstrumentCues = instruments;

}  // namespace sonavo
