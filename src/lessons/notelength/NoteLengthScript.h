/// What Purrin says in the note-length lesson, and where he stands while he says it.
#pragma once

#include "lessons/narration/Cue.h"

namespace sonavo {

extern const CueTable PitchAndLengthCues;
extern const CueTable MissingTheBeatCues;
/// The verdicts that are not about one clap.
extern const CueTable ClapsTooSoftCues;
extern const CueTable NoFaultCues;
extern const CueTable NoFaultAgainCues;
extern const CueTable SecondChanceCues;
extern const CueTable CountingCues;
extern const CueTable LongerNotesCues;
extern const CueTable ShorterNotesCues;
extern const CueTable FarmSongCues;
extern const CueTable SixteenthsCues;
extern const CueTable RememberCues;

/// The window of the verdict on a take.
inline constexpr int firstVerdictStep = 6772;
inline constexpr int secondVerdictStep = 10548;
inline constexpr int verdictSteps = 120;

// The steps at which a picture changes with what Purrin says, for his cues and the pictures alike.
inline constexpr int lessonBeginsStep = 276;              // the silence before "In this lesson I introduce"
inline constexpr int weJustPutTheNoteStep = 500;          // "we just put the note"
inline constexpr int afterHigherStep = 559;               // the silence after "higher"
inline constexpr int orLowerOnTheStaffStep = 699;         // "or lower on the staff"
inline constexpr int afterOrLowerOnTheStaffStep = 761;    // the silence after "or lower on the staff"
inline constexpr int inWesternMusicStep = 901;            // "In western music, the half step"
inline constexpr int afterInPrintedMusicStep = 1365;      // the silence after "In printed music, notes outside"
inline constexpr int butWhatAboutStep = 1505;             // "But what about the duration of notes?"
inline constexpr int weCouldSimplyStep = 1684;            // "We could simply draw a line instead of a dot."
inline constexpr int theLengthOfTheLineStep = 1763;       // "The length of the line gives"
inline constexpr int butWithoutARasterStep = 1903;        // "But without a raster, that"
inline constexpr int aRasterShowsStep = 2004;             // "A raster shows the times"
inline constexpr int thisProgramPlacesStep = 2146;        // "This program places its notes"
inline constexpr int thenThereAreTooStep = 2826;          // "Then there are too many lines to help."
inline constexpr int anotherVeryFlexibleStep = 2925;      // "Another very flexible way is"
inline constexpr int andMuchMoreImportantStep = 3309;     // "And much more important:"
inline constexpr int theEasySolutionStep = 3642;          // "The easy solution lies in"
inline constexpr int theMusiciansStep = 3786;             // "The musicians invented symbols"
inline constexpr int withTheNumberStep = 3970;            // "With the number 2 you can"
inline constexpr int doubleStep = 4033;                   // "Double"
inline constexpr int orHalfTheTimeStep = 4059;            // "or half the time"
inline constexpr int ofAnEntityStep = 4100;               // "of an entity."
inline constexpr int notesTooStep = 4147;                 // "Notes, too, can be"
inline constexpr int theDoubledStep = 4198;               // "the doubled"
inline constexpr int orHalvedNotesStep = 4224;            // "or halved notes"
inline constexpr int theAdvantageStep = 4273;             // "The advantage: doubling and"
inline constexpr int theDurationOfABeatStep = 4413;       // "The duration of a beat is set by the tempo."
inline constexpr int theCostIsFlexibilityStep = 4519;     // "The cost is flexibility:"
inline constexpr int weAlreadyKnowStep = 4832;            // "We already know the quarter note."
inline constexpr int thatIsTheNoteStep = 4889;            // "That is the note which usually gets the beat."
inline constexpr int itLooksLikeThisAFilledStep = 4976;   // "It looks like this: a filled"
inline constexpr int theDurationOfABeatIsSetStep = 5096;  // "The duration of a beat is set by"
inline constexpr int twiceAsLongStep = 5273;              // "If we want to make a symbol for a note twice as long"
inline constexpr int thisNoteIsCalledStep = 5407;         // "this note is called a half note."
inline constexpr int twoQuarterNotesStep = 5526;          // "Two quarter notes"
inline constexpr int useTheSameTimeStep = 5583;           // "use the same time"
inline constexpr int asOneHalfNoteStep = 5621;            // "as one half note"
inline constexpr int thatMeansAfterStep = 5692;           // "That means: after two quarter"
inline constexpr int afterThatMeansAfterStep = 5856;      // the silence after "That means: after two quarter"
inline constexpr int whatHappensToTheHalfStep = 6010;     // "What happens to the half note?"
inline constexpr int theHalfNoteMissesStep = 6125;        // "the half note misses the second"
inline constexpr int wellEveryMusicStep = 6284;           // "Well, every music student claps"
inline constexpr int afterInsteadLetUsStep = 6670;        // the silence after "Instead, let us do an exercise"
inline constexpr int afterInsteadLetUsLastStep = 6695;  // the end of the silence after "Instead, let us do an exercise"
inline constexpr int youWillHaveAChanceStep = 6892;     // "You will have a chance to repeat this exercise"
inline constexpr int howDoMusiciansStep = 6992;         // "How do musicians cope with"
inline constexpr int beatAloneStep = 7180;              // "A beat alone"
inline constexpr int toControlTheNotesStep = 7299;      // "To control the notes, we have"
inline constexpr int anEasyWayIsToGiveStep = 7431;      // "An easy way is to give the blops numbers."
inline constexpr int theFirstBeatWouldStep = 7522;      // "The first beat would be number one,"
inline constexpr int theSecondBeatStep = 7594;          // "the second beat number two, and so on."
inline constexpr int inThisWayYouCouldStep = 7679;      // "In this way, you could say:"
inline constexpr int forExampleTheNumberStep = 8105;    // "For example, the number 174"
inline constexpr int needsTooMuchStep = 8188;           // "needs too much time to speak, or even to think."
inline constexpr int thereforeAsWeKnowStep = 8410;      // "Therefore, as we know, a piece"
inline constexpr int aMeasureItselfStep = 8546;         // "A measure itself consists of a"
inline constexpr int inTheMeasureStep = 8704;           // "In the measure, the beats"
inline constexpr int theUpperNumberStep = 8805;         // "The upper number of the time"
inline constexpr int whenThatNumberStep = 8926;         // "When that number is reached,"
inline constexpr int andTheNumberingStep = 9028;        // "and the numbering starts"
inline constexpr int countingGivesStep = 9135;          // "Counting gives numbers to the"
inline constexpr int nowToCountHalfStep = 9732;         // "Now, to count half notes:"
inline constexpr int youGiveANumberStep = 9783;         // "you give a number also to the missing beat,"
inline constexpr int albeitYouCountStep = 9869;         // "albeit you count that number much softer."
inline constexpr int thisTimeReadStep = 10182;          // "This time read the counting hints"
inline constexpr int afterAndImpressThemLastStep = 10368;   // the end of the silence after "and impress them"
inline constexpr int evenIfItDoesStep = 10668;              // "Even if it does not work at once,"
inline constexpr int doubledHalfStep = 11002;               // "What happens if we double a half note?"
inline constexpr int weGetAWholeNoteStep = 11077;           // "We get a whole note."
inline constexpr int theDurationIsDoubleStep = 11254;       // "The duration is double"
inline constexpr int wholeByHalvesStep = 11333;             // "that of a half note,"
inline constexpr int wholeByQuartersStep = 11416;           // "and four times that of a quarter note."
inline constexpr int valueRowsSlideStep = 11513;            // the silence after "and four times that"
inline constexpr int valueRowsSlideLastStep = 11573;        // the end of the silence after "and four times that"
inline constexpr int shorterNotesTopicStep = 11593;         // the silence after "and four times that"
inline constexpr int andGetAnEighthStep = 11750;            // "and get an eighth note."
inline constexpr int halfAQuarterStep = 11915;              // "It uses half the time of a quarter note."
inline constexpr int afterItUsesHalfTheTimeStep = 11985;    // the silence after "It uses half the time"
inline constexpr int anotherEighthStep = 12067;             // "If another eighth note follows"
inline constexpr int theNotesCanBeWrittenStep = 12159;      // "the notes can be written like this."
inline constexpr int thisConnectingStep = 12235;            // "This connecting line is called"
inline constexpr int afterThisConnectingStep = 12310;       // the silence after "This connecting line is called"
inline constexpr int butHowDoWeCountStep = 12350;           // "But how do we count eighth notes?"
inline constexpr int toOurBeatStep = 12417;                 // "To our beat,"
inline constexpr int newSymbolStep = 12441;                 // "we have to imagine a new symbol"
inline constexpr int andSymbolStep = 12534;                 // "Usually, the counting symbol used is an \"and\""
inline constexpr int plusSymbolStep = 12624;                // "Here depicted as a plus"
inline constexpr int afterHereDepictedStep = 12682;         // the silence after "Here depicted as a plus \"+\""
inline constexpr int weCountAsFollowsStep = 12792;          // "We count as follows:"
inline constexpr int farmSongTopicStep = 12873;             // the silence after "We count as follows:"
inline constexpr int normalMusicPiecesStep = 12913;         // "Normal music pieces are not"
inline constexpr int inThisLineOfTheFarmStep = 13022;       // "In this line of the farm song,"
inline constexpr int iCountAlwaysStep = 13170;              // "I count always with the 'and's'"
inline constexpr int inThisWayIDoStep = 13227;              // "In this way I do not have to"
inline constexpr int clappingWrongStep = 13709;             // "Or we may end up clapping where we should not."
inline constexpr int alsoIfWeOnlyStep = 13852;              // "Also, if we only count the beats"
inline constexpr int listenToTheCorrectStep = 14188;        // "Listen to the correct counting."
inline constexpr int afterListenToTheCorrectStep = 14244;   // the silence after "Listen to the"
inline constexpr int sixteenthsTopicStep = 14284;           // the silence after "Listen to the"
inline constexpr int halvedEighthStep = 14451;              // "When we halve an eighth note,"
inline constexpr int weGetASixteenthStep = 14505;           // "we get a sixteenth note."
inline constexpr int againIfOneOrMoreStep = 14651;          // "Again, if one or more sixteenths"
inline constexpr int twoBeamsStep = 14784;                  // "they can be written alternatively with 2 beams"
inline constexpr int oopsTheNotesStep = 14884;              // "Oops, the notes are very"
inline constexpr int thatMeansWeHaveToEnlargeStep = 15118;  // "That means, we have to enlarge"
inline constexpr int widerScaleStep = 15228;                // the silence after "That means, we have to enlarge"
inline constexpr int sixteenthCountingStep = 15268;         // the silence before "For Sixteenth notes we need"
inline constexpr int forSixteenthStep = 15308;              // "For Sixteenth notes we need"
inline constexpr int beforeWeComeStep = 15409;              // "before we come to the next numbered beat."
inline constexpr int countingSymbolsStep = 15483;           // "The counting symbols are:"
inline constexpr int buildUpStep = 15556;                   // the silence after the counting symbols
inline constexpr int inTheFollowingStep = 15596;            // "In the following demonstration"
inline constexpr int treeSlideStep = 15784;                 // the silence after "and only play the counting symbols"
inline constexpr int rememberTopicStep = 15864;             // the silence after "and only play the counting symbols"
inline constexpr int rememberGoSlowlyStep = 15904;          // "Remember: go slowly!"
inline constexpr int chooseASlowTempoStep = 15960;          // "Choose a slow tempo for the initial training"
inline constexpr int doNotCountUnnecessaryStep = 16087;     // "Do not count unnecessary"
inline constexpr int butAlwaysCountStep = 16185;            // "but always count the beats."
inline constexpr int theSyllablesStep = 16254;              // "The syllables for the sub-beats"
inline constexpr int forExampleTheCuesStep = 16506;         // "For example, the cues of the tango go like this:"
inline constexpr int thePresentedStep = 17015;              // "The presented patterns are the"
inline constexpr int forOtherSituationsStep = 17110;        // "For other situations, other"
inline constexpr int especiallyFastStep = 17222;            // "Especially fast rhythms use shorter syllables."
inline constexpr int insteadOfTheNumberStep = 17372;        // "Instead of the number you use the rhytmic element"
inline constexpr int likeInTaFiTiStep = 17482;              // "Like in ta-fi-ti-fi or (ta-ga-te-ge)"
inline constexpr int afterDoSomeRhythmStep = 17782;         // the silence after "and do some rhythm exercises."

Script NoteLengthScript();

// The steps at which a topic's pictures begin, or which end it, where the topic's first or last step is no cue's.
inline constexpr int pitchAndLengthTopicStep = 214;
inline constexpr int pitchAndLengthEndStep = 5916;
inline constexpr int countingTopicStep = 6710;
inline constexpr int longerNotesTopicStep = 10388;
inline constexpr int shorterNotesEndStep = 12848;
inline constexpr int farmSongEndStep = 14264;
inline constexpr int sixteenthsEndStep = 15844;

}  // namespace sonavo
