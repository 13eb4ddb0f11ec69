/// From the welcome to the ball that shows a pitch.

#include "lessons/intro/IntroScript.h"

namespace sonavo {
namespace {

constexpr FigureRec greeting = At(120, 390);
constexpr FigureRec inMidSentence = At(120, 390, poseTalk, mouthNarrow);
constexpr FigureRec belowTheScreen = At(305, 166, posePointUp);
constexpr FigureRec singingLa = At(750, 460, poseTalk, mouthWide);
constexpr FigureRec singingDo = At(750, 460, poseTalk, mouthHalfOpen);

// clang-format off
const NarrationCueRec welcome[] = {
    {welcomeHmmmStep, hiStep - 1, "PurrinHmmm", {}, {}, {}, {}, "Hmmm."},
    {hiStep, 74, "PurrinHi", greeting, {8}, Down(150, 555, 80, 30, 40), {"Hi!"}},
    {75, 93, "PurrinMyName", greeting, {24}, Down(150, 555, 160, 30, 40), {"My Name is Purrin"}},
    {94, 107, clipNone, greeting},
    {108, 133, "PurrinsoHere", inMidSentence, {23}, Down(150, 555, 130, 70, 40), {"So, here I am"}, "So here I am,"},
    {134, 151, "PurrinToHelp", inMidSentence, {16}, Down(150, 555, 130, 70, 40),
     {"So, here I am", "to help you"}, "to help you"},
    {152, 198, "PurrinSingOn", greeting, {22}, Down(150, 555, 130, 70, 40),
     {"So, here I am", "to help you", "sing in tune"}, "sing in tune."},
    {199, 271, "PurrinASong", greeting, {62}, Down(150, 555, 340, 30, 40), {"A song is one sound after another."}},
    {272, 329, "PurrinNoiseIs", greeting, {39}, Down(150, 555, 200, 30, 40), {"Noise is a sound, too"}},
    {soLetUsTestStep, 384, "PurrinSoLetUs", greeting, {54}, Down(140, 555, 280, 30, 40), {"So let us test your microphone"}},
    {scopeStep, 401, clipNone, homePuzzled},
    {hereIHaveStep, 475, "PurrinHereIHave", home, {73}, Down(760, 625, 260, 50, 60),
     {"Here I have an oscilloscope.", "It makes sound visible."}},
    {ifItIsQuietStep, 566, "PurrinIfItIs", belowTheScreen, {70}, Down(390, 330, 260, 50, 30),
     {"If it is quiet in the room,", "we see only a flat line,"}},
    {567, ifWeSpeakOrClapStep - 1, "PurrinLikeThis", belowTheScreen, {16}, Down(390, 330, 100, 30, 30), {"like this."}},
    {ifWeSpeakOrClapStep, weSeeForAShortStep - 1, "PurrinIfWeSpeak", home, {46}, Down(760, 625, 280, 30, 60), {"If we speak or clap our hands"}},
    {weSeeForAShortStep, 740, "PurrinWeSeeForA", home, {86}, Down(720, 625, 326, 50, 100),
     {"we see, for a short moment, how", "the line jumps wildly up and down,"}},
    {741, nowTryItYourselfStep - 1, "PurrinLikeHereIn", home, {46}, Down(760, 625, 170, 50, 60), {"like here, in this", "picture of a clap."}},
    {nowTryItYourselfStep, 858, "PurrinNowTryItYourself", home, {43}, Down(760, 625, 190, 30, 60),
     {"Now try it yourself"}, "Now, try it yourself."},
    {859, 935, "PurrinBeQuiet", home, {66}, Down(720, 625, 180, 50, 100),
     {"Be quiet and then", "make some noise"}, "Be quiet, and then, make some noise."},
    {936, 1004, "PurrinYourMicrophone", home, {63}, Down(720, 625, 325, 50, 100),
     {"Your microphone should be connected", "to your computer"}},
    {1005, 1043, "PurrinWhenIAm", home, {37}, Down(720, 625, 260, 30, 100), {"When I am on the left side"}},
    {1044, afterTheScopeWillStep - 1, "PurrinTheScopeWill", home, {84}, Down(720, 625, 280, 50, 100),
     {"the Scope will show the input", "of your Sound Input Device"}},
    {afterTheScopeWillStep, 1130, clipNone, home},
};

const NarrationCueRec silentCues[] = {
    {itSeemsThatThereStep, 1218, "PurrinItSeemsThat", homePuzzled, {64}, Down(760, 625, 300, 50, 60),
     {"It seems that there is a problem", "with your microphone"}},
    {1219, 1273, "PurrinSorryIDid", homePuzzled, {49}, Down(760, 625, 280, 50, 60),
     {"Sorry, I did not hear you", "at all"}},
    {1274, tryAgainStep - 1, "PurrinPleaseCheck", homePuzzled, {64}, Down(760, 625, 280, 50, 60),
     {"Please check your microphone", "with the system tools"}},
    {tryAgainStep, 1375, "PurrinTryAgain", homePuzzled, {40}, Down(760, 625, 280, 30, 60), {"Try again"}},
};

const NarrationCueRec softNoise[] = {
    {itSeemsThatThereStep, 1188, "PurrinICouldHearSome", homePuzzled, {27}, Down(760, 625, 280, 30, 60), {"I could hear something"}},
    {1189, 1249, "PurrinButYourMaxima", homePuzzled, {55}, Down(760, 625, 280, 50, 60),
     {"But your maximum amplitude", "was too low"}},
    {1250, 1317, "PurrinPleaseCheck", homePuzzled, {64}, Down(760, 625, 280, 50, 60),
     {"Please check your microphone", "with the system tools"}},
    {1318, 1338, "PurrinTryAgain", homePuzzled, {40}, Down(760, 625, 280, 30, 60), {"Try again"}},
};

constexpr std::string_view humOrSing = "Try it yourself: Hum or sing any note";
constexpr std::string_view watchTheScope = "Watch the scope and try until you see a wavy pattern";

const NarrationCueRec noiseHeard[] = {
    {itSeemsThatThereStep, soWeCanMoveStep - 1, "PurrinOkayICould", home, {51}, Down(760, 625, 210, 50, 60),
     {"Okay", "I have got some noise"}, "Okay, I have got some noise."},
    {soWeCanMoveStep, laaaStep - 1, "PurrinSoWeCan", home, {85}, Down(760, 625, 200, 70, 60),
     {"So we can move on", "and look what happens", "if we sing a note"},
     "So we can move on, and look what happens, if we sing a note."},
    {laaaStep, howInterestingStep - 1, Bank(maleA4La), singingLa, {3}, Down(760, 624, 80, 30, 60), {"Laaa"}},
    {howInterestingStep, 1450, "PurrinInteressting", home, {23}, homeBalloon, {"How interesting!"}},
    {1451, 1522, "PurrinWeCanSeeAMore", home, {63}, homeBalloon, {"We can see a steady,", "wavy line", "on the screen."}},
    {1523, tryItYourselfStep - 1, "PurrinSoSinging", home, {67}, homeBalloon, {"So singing brings order", "into the chaos", "of noise."}},
    {tryItYourselfStep, 1699, "PurrinTryItYourselfHum", home, {85}, Down(550, 625, 490, 70, 270),
     {humOrSing}, "Try it yourself. Hum, or sing any note."},
    {1700, 1807, "PurrinWatchTheScope", home, {95}, Down(550, 625, 490, 70, 270),
     {humOrSing, watchTheScope}, "Watch the scope, and try until you see a wavy pattern."},
    {1808, afterWatchTheScopeLastStep, "PurrinYouCannotGoWrong", home, {31}, Down(550, 625, 490, 70, 270),
     {humOrSing, watchTheScope, "You cannot go wrong"}, "You cannot go wrong."},
};

const NarrationCueRec noPitch[] = {
    {pitchHmmmStep, 1942, "PurrinHmmm", homePuzzled, {9}, Down(760, 625, 200, 30, 60), {"Hmmm ..?"}},
    {1943, 1984, "PurrinICouldNotDetermine", homePuzzled, {}, Down(720, 625, 320, 30, 100),
     {"I could not determine a pitch"}},
    {1985, 2018, "PurrinTryToSingAgain", homePuzzled, {}, Down(720, 625, 320, 30, 100), {"Try to sing again"}},
};

const NarrationCueRec pitchHeard[] = {
    {pitchHmmmStep, 1933, "PurrinHey", home, {15}, Down(760, 625, 100, 30, 60), {"Hey!"}},
    {1934, replayStep - 1, "PurrinIHeardAPitch", home, {22}, Down(760, 625, 160, 30, 60), {"I heard a pitch"}},
    {replayStep, goodLetUsPlaceStep - 1, Bank(purrinReplaySound), home},
    {goodLetUsPlaceStep, firstWeMoveTheScopeStep - 1, "PurrinGoodLetUsPlace", home, {70}, Down(760, 625, 220, 70, 60),
     {"Good", "Let us place the pitch", "into some relation"}, "Good. Let us place the pitch into some relation."},
    {firstWeMoveTheScopeStep, thenWeDrawSomeStep - 1, "PurrinFirstWeMove", home, {56}, homeBalloon, {"First we move the scope", "down to the bottom."}},
    {thenWeDrawSomeStep, levelLinesStep - 1, "PurrinThenWeDraw", home, {58}, homeBalloon, {"Then we draw some lines,", "from low to high."}},
    {nowLetUsDisplayStep, whenIHearALowStep - 1, "PurrinNowLetUsDisplay", home, {76}, homeBalloon,
     {"Now let us display the pitch", "as a small ball", "on these lines."}},
    {whenIHearALowStep, 2587, "PurrinWhenIHearALow", home, {98}, homeBalloon,
     {"When I hear a low note,", "I put the ball down here,", "towards the bottom."}},
    {2588, 2607, Bank(maleC3Do), singingDo, {3}, Down(760, 625, 100, 30, 60), {"Do"}},
    {2608, 2686, "PurrinWhenIHearAHigh", home, {76}, homeBalloon,
     {"When I hear a high note,", "I lift the ball", "towards the top."}},
    {2687, 2706, Bank(maleC5Do), singingDo, {3}, Down(760, 625, 100, 30, 60), {"Do"}},
    {2707, 2777, "PurrinAMedium", home, {64}, homeBalloon, {"A medium note", "puts the ball", "in the middle."}},
    {2778, namingFirstStep - 1, Bank(maleC4Do), singingDo, {3}, Down(760, 625, 100, 30, 60), {"Do"}},
    {namingFirstStep, 2856, "PurrinByTheWay", home, {56}, Down(760, 625, 220, 70, 60),
     {"By the way", "I recognized your note", "as a "}, "By the way, I recognized your note."},
    {2857, namingLastStep, Bank(purrinReplaySound), home, {}, Down(770, 625, 80, 30, 40), {"as a "}},
    {namingLastStep + 1, 2997, "PurrinNowTryToMove", home, {108}, Down(720, 625, 240, 70, 100),
     {"Now, try to move the ball", "up and down", "just by singing"},
     "Now, try to move the ball up and down, just by singing."},
    {2998, ifIRecognizeLastStep, "PurrinIfIRecognize", home, {101}, Down(720, 625, 220, 70, 100),
     {"If I recognize a pitch", "I will raise the ball", "to that level"},
     "If I recognize a pitch, I will raise the ball to that level."},
};
// clang-format on

}  // namespace

const CueTable WelcomeCues = welcome;
const CueTable NoSoundCues = silentCues;
const CueTable SoftNoiseCues = softNoise;
const CueTable NoiseHeardCues = noiseHeard;
const CueTable NoPitchCues = noPitch;
const CueTable PitchHeardCues = pitchHeard;

}  // namespace sonavo
