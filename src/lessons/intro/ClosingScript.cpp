/// The instrument quiz, what is special about a voice, and the summary.

#include "lessons/intro/IntroScript.h"

namespace sonavo {
namespace {

// clang-format off
const NarrationCueRec quizMelodies[] = {
    {1, 1, Sound("MyBonnieTrumpet")},
    {2, 2, Sound("MyBonnieGuitar")},
    {3, 3, Sound("MyBonniePiano")},
    {4, 4, Sound("MyBonnieOrgan")},
    {5, 5, Sound("MyBonnieViolin")},
};

const NarrationCueRec wrongInstrument[] = {
    {givingUpStep, 18150, "PurrinNoItWasAnotherIntrum", homePuzzled, {52}, feedbackBalloon,
     {"No", "It was another Instrument"}, "No, it was another instrument."},
    {18151, 18192, "PurrinTryAnotherInstrument", homePuzzled, {}, feedbackBalloon,
     {"Try another Instrument,"}, "Try another instrument."},
};

const NarrationCueRec closing[] = {
    {givingUpStep, 18123, "PurrinYes", home, {21}, homeBalloon, {"Yes!"}},
    {18124, 18159, "PurrinAlwaysKeep", home, {}, homeBalloon, {"Always keep in mind:"}},
    {18160, 18202, "PurrinYourVoiceIs", home, {}, homeBalloon, {"your voice is", "one of a kind."}},
    {18203, 18251, "PurrinDontTryTo", home, {}, homeBalloon, {"Don't try to copy", "anyone else."}},
    {18252, 18300, "PurrinYourGirlFriend", home, {}, homeBalloon, {"Your sweetheart", "would rather hear"}},
    {18301, 18365, "PurrinYourVoiceSinging", home, {}, homeBalloon, {"your own voice,", "singing this love song,"}},
    {18366, toKnowYouStep - 1, "PurrinInsteadOf", home, {}, homeBalloon, {"than even", "Sir Velvetpaw."}, "than even Sir Velvet Paw."},
    {toKnowYouStep, byTheWayStep - 1, Sound("PurrinToKnowYou"), At(500, 260, posePointUp)},
    {byTheWayStep, 18878, "PurrinForWomen", home, {}, homeBalloon, {"By the way,"}},
    {18879, 18916, "PurrinTheOriginalSong", home, {}, homeBalloon, {"the original song"}},
    {18917, 18967, "PurrinToKnowHim", home, {}, homeBalloon, {"was about him,", "not about her,"}},
    {18968, 19008, "PurrinFromTheTarnoles", home, {}, homeBalloon, {"and sung by", "the Tarnoles."}},
    {19009, 19074, "PurrinWellIGuess", home, {}, homeBalloon, {"Well, I guess that", "every singer is free"}},
    {19075, 19120, "PurrinToSingTheWords", home, {}, homeBalloon, {"to sing the words", "their own way."}},
    {19121, 19171, "PurrinThisIsAlsoA", home, {}, homeBalloon, {"This is another", "special gift"}},
    {19172, 19217, "PurrinOfTheIntrument", home, {}, homeBalloon, {"of the instrument", "called voice:"}},
    {19218, 19261, "PurrinItCanGenerate", home, {}, homeBalloon, {"it can form words,"}},
    {19262, 19302, "PurrinWhichCanBe", home, {}, homeBalloon, {"which others", "understand."}},
    {19303, 19347, "PurrinTheWordsCanBe", home, {}, homeBalloon, {"The words can", "tell a story,"}},
    {19348, 19407, "PurrinExpressFeelings", home, {}, homeBalloon, {"or express feelings,", "like love."}},
    {19408, 19495, "PurrinAfterIntroducing", home, {}, homeBalloon, {"After pitch, beat,", "rhythm and instruments,"}},
    {19496, 19527, "PurrinThereIsanother", home, {}, homeBalloon, {"one thing is left."}},
    {19528, 19547, "PurrinItIsHere", home, {}, homeBalloon, {"It is here"}},
    {19548, notationStep - 1, "PurrinToPutThe", home, {}, homeBalloon,
     {"to put the music on paper,", "so that others", "can sing it as well:"}},
    {notationStep, 19675, "PurrinMusicNotation", home, {}, homeBalloon, {"music notation."}},
    {19676, 19816, "PurrinMusicNotationHelps", home, {}, homeBalloon,
     {"Music notation helps you", "to remember a song, or to learn", "one that you have never heard,"}},
    {19817, 19902, "PurrinAndGives", home, {}, homeBalloon,
     {"and gives musicians", "all over the world", "a common language."}},
    {19903, recapStaffStep - 1, "PurrinSoFarWe", home, {}, homeBalloon, {"So far, we have met:"}},
    {recapStaffStep, recapClefsStep - 1, "PurrinTheStaff", At(295, 190, posePointUp), {17}, Down(385, 360, 10), {"The staff"}},
    {recapClefsStep, recapLedgerLinesStep - 1, "PurrinTheTrebleAndBassClef", At(60, 226, posePointUp), {}, Down(150, 396, 10),
     {"The treble and bass clef"}, "The treble and base clef,"},
    {recapLedgerLinesStep, recapQuarterNotesStep - 1, "PurrinLedgerLines", At(256, 270, posePointUp), {}, Down(346, 440, 10), {"Ledger lines"}},
    {recapQuarterNotesStep, recapTimeSignatureStep - 1, "PurrinQuarterNotes1", At(445, 320, posePointUp), {}, Down(535, 490, 10), {"Quarter notes"}},
    {recapTimeSignatureStep, recapLyricsStep - 1, "PurrinTimeSignature", At(150, 320, posePointUp), {}, Up(170, 300, 20),
     {"The Timesignature"}, "The time signature,"},
    {recapLyricsStep, recapAccentsStep - 1, "PurrinLyrics", At(560, 87, posePointUp), {}, Down(650, 257, 10), {"Lyrics"}},
    {recapAccentsStep, duringTheNextStep - 1, "PurrinAccentsToEmphasize", At(280, 400, posePointUp), {}, Down(350, 570, 20),
     {"Accents", "to emphasize a note"}, "and accents, to emphasize a note."},
    {duringTheNextStep, 20270, "PurrinDuringThe", home, {}, homeBalloon, {"During the next lessons,"}},
    {20271, 20325, "PurrinMoreElements", home, {}, homeBalloon, {"you will meet more,", "one at a time."}},
    {20326, afterExploreTheLessonsStep - 1, "PurrinExploreThe", home, {57}, homeBalloon,
     {"Explore the lessons and have fun"}, "Explore the lessons, and have fun!"},
    {afterExploreTheLessonsStep, 20447, clipStop, home},
};
// clang-format on

}  // namespace

const CueTable QuizMelodyCues = quizMelodies;
const CueTable WrongInstrumentCues = wrongInstrument;
const CueTable ClosingCues = closing;

}  // namespace sonavo
