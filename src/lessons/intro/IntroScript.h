/// What Purrin says in the general introduction, and where he stands while he says it.
///
/// Tables that are called anchored give x from a place that only the running lesson knows.
#pragma once

#include "lessons/narration/ClapScript.h"
#include "lessons/narration/Cue.h"

namespace sonavo {

// Purrin's usual place, at the top right, and the balloons above it.
constexpr FigureRec home = At(750, 460);
constexpr FigureRec homePuzzled = At(750, 460, poseTalk, mouthNarrow);
constexpr BalloonRec homeBalloon = Down(760, 625, 60);
constexpr BalloonRec feedbackBalloon = Down(740, 630, 60);

/// With the baton on the white key at that height; he taps the key whenever it sounds.
constexpr int onKeyX = 190;
constexpr FigureRec OnKey(int y) { return At(onKeyX, y - 70, posePointLeft); }

extern const CueTable WelcomeCues;
extern const CueTable NoSoundCues;
extern const CueTable SoftNoiseCues;
extern const CueTable NoiseHeardCues;
extern const CueTable NoPitchCues;
extern const CueTable PitchHeardCues;

extern const CueTable NoRangeCues;
extern const CueTable NarrowRangeCues;
extern const CueTable GrandStaffCues;
extern const CueTable WalkCues;  ///< Anchored at the walking figure.
extern const CueTable KeepTheBeatCues;

extern const CueTable NoisyRoomCues;
extern const CueTable NoClapsCues;
extern const CueTable SoftClapsCues;
extern const CueTable ClapAdviceCues;
extern const CueTable GreatDrummerCues;
extern const CueTable FairDrummerCues;
extern const CueTable ClapMarksCues;
extern const CueTable ClapColorCues;  ///< Anchored at a note.
extern const CueTable RhythmCues;

/// Anchored at the faulty clap.
CueTable ClapFaultCues(ClapFaultEnum fault);

extern const CueTable QuietWaltzCues;
extern const CueTable NoNormalNoteCues;
extern const CueTable NoAccentCues;
extern const CueTable SilenceCues;
extern const CueTable LoudnessBandCues;  ///< Anchored at a bar of the loudness curve.
extern const CueTable InstrumentCues;

extern const CueTable WrongInstrumentCues;
extern const CueTable ClosingCues;

/// What plays along in the waltz exercise, from its first beat.
constexpr std::string_view waltzBackingClip = "PurrinBlueDanube1WithOffset";

/// The melody of the quiz, one cue for each instrument in the order of the buttons.
extern const CueTable QuizMelodyCues;

Script IntroScript();

// The steps at which a picture changes with what Purrin says, for his cues and the pictures alike.
inline constexpr int welcomeHmmmStep = 4;                 // "Hmmm."
inline constexpr int hiStep = 49;                         // "Hi!"
inline constexpr int soLetUsTestStep = 330;               // "So let us test your microphone"
inline constexpr int scopeStep = 399;                     // the silence after "So let us test your microphone"
inline constexpr int hereIHaveStep = 402;                 // "Here I have an oscilloscope."
inline constexpr int ifItIsQuietStep = 496;               // "If it is quiet in the room,"
inline constexpr int ifWeSpeakOrClapStep = 593;           // "If we speak or clap our hands"
inline constexpr int weSeeForAShortStep = 642;            // "we see, for a short moment, how"
inline constexpr int nowTryItYourselfStep = 803;          // "Now try it yourself"
inline constexpr int afterTheScopeWillStep = 1130;        // the silence after "the Scope will show the input"
inline constexpr int itSeemsThatThereStep = 1149;         // "It seems that there is a problem"
inline constexpr int soWeCanMoveStep = 1241;              // "So we can move on and look what happens"
inline constexpr int tryAgainStep = 1342;                 // "Try again"
inline constexpr int laaaStep = 1343;                     // "Laaa"
inline constexpr int howInterestingStep = 1387;           // "How interesting!"
inline constexpr int tryItYourselfStep = 1608;            // "Try it yourself. Hum, or sing any note."
inline constexpr int afterWatchTheScopeLastStep = 1848;   // the end of the silence after "Watch the scope"
inline constexpr int pitchHmmmStep = 1912;                // "Hmmm ..?"
inline constexpr int replayStep = 1959;                   // the learner's note played back
inline constexpr int goodLetUsPlaceStep = 1979;           // "Good Let us place the pitch"
inline constexpr int firstWeMoveTheScopeStep = 2055;      // "First we move the scope down to the bottom."
inline constexpr int thenWeDrawSomeStep = 2117;           // "Then we draw some lines,"
inline constexpr int levelLinesStep = 2178;               // the first line that Purrin strikes
inline constexpr int nowLetUsDisplayStep = 2403;          // "Now let us display the pitch"
inline constexpr int whenIHearALowStep = 2487;            // "When I hear a low note, I put the ball down here,"
inline constexpr int namingFirstStep = 2798;              // "By the way"
inline constexpr int namingLastStep = 2876;               // the learner's note named
inline constexpr int rangeHmmmStep = 3103;                // "Hmmm ..?"
inline constexpr int ifIRecognizeLastStep = 3106;         // the end of "If I recognize a pitch I will raise the ball"
inline constexpr int lowestNoteStep = 3224;               // the learner's lowest note named
inline constexpr int highestNoteStep = 3266;              // the learner's highest note named
inline constexpr int butWhatDoLowStep = 3306;             // "But what do low and high"
inline constexpr int toUnderstandStep = 3370;             // "To understand that better,"
inline constexpr int pianoTurnStep = 3436;                // "We will put"
inline constexpr int whatDoWeSeeStep = 3543;              // "What do we see?"
inline constexpr int eitherALineStep = 3644;              // "either a line,"
inline constexpr int fluteE2Step = 3704;                  // the E2 of the flute
inline constexpr int lineG2Step = 3764;                   // the G2 of the flute, beside its key
inline constexpr int fluteD2Step = 3859;                  // the D2 of the flute
inline constexpr int fluteF2Step = 3919;                  // the F2 of the flute
inline constexpr int spaceA2Step = 3979;                  // the A2 of the flute, beside its key
inline constexpr int onThePianoThereStep = 4035;          // "On the piano, there is one special key."
inline constexpr int itIsThisOneStep = 4122;              // "It is this one,"
inline constexpr int whichCorrespondsStep = 4207;         // "which corresponds to this line."
inline constexpr int musiciansSimplyStep = 4305;          // "musicians simply left this line out."
inline constexpr int theyDrawShortStep = 4392;            // "they draw short lines,"
inline constexpr int fluteC4Step = 4474;                  // the C4 of the flute
inline constexpr int ledgerPauseStep = 4493;              // the silence after "which are called"
inline constexpr int fluteC4AgainStep = 4494;             // the C4 of the flute
inline constexpr int fluteF5Step = 4597;                  // the F5 of the flute
inline constexpr int fluteG2Step = 4689;                  // the G2 of the flute
inline constexpr int fluteG2LastStep = 4738;              // the end of the G2 of the flute
inline constexpr int afterGlideStep = 4789;               // the silence after "and for the notes"
inline constexpr int trebleStaffStep = 4839;              // "These five lines are called"
inline constexpr int theTrebleClefStep = 4975;            // "the treble clef."
inline constexpr int bassStaffStep = 5010;                // "These five lines are called"
inline constexpr int wePutTheBassStep = 5116;             // "we put the bass clef right here."
inline constexpr int timeVisibleStep = 5172;              // "But there is"
inline constexpr int walkFirstStep = 5236;                // "When you do anything at all,"
inline constexpr int andMarkStep = 5686;                  // "and mark the ball's path"
inline constexpr int steadyBeatStep = 5808;               // "The steady beat"
inline constexpr int afterTheSteadyBeatStep = 5858;       // the silence after "And there it is:"
inline constexpr int bounceFlattensStep = 5873;           // the silence after "And there it is:"
inline constexpr int nowLetUsSeeStep = 5888;              // "Now let us see if you can keep the beat"
inline constexpr int iHavePutQuarterStep = 5964;          // "I have put quarter notes"
inline constexpr int iWillBounceTheBallStep = 6052;       // "I will bounce the ball and count every time"
inline constexpr int afterLetUsGoStep = 6543;             // the silence after "Okay"
inline constexpr int prettyNoisyHereStep = 6582;          // "pretty Noisy here It should be quiet"
inline constexpr int youMayHaveNoticedStep = 6659;        // "You may have noticed the marks up here."
inline constexpr int youShouldClapStep = 6662;            // "You should clap"
inline constexpr int whenIStrikeStep = 6685;              // "You should clap when I strike the baton"
inline constexpr int otherwiseItShouldStep = 6725;        // "Otherwise it should be quiet"
inline constexpr int letMeExplainStep = 6762;             // "Let me explain what the colored lines tell you."
inline constexpr int pleaseTryAgainStep = 6776;           // "Please Try again"
inline constexpr int pleaseTryAgainLastStep = 6806;       // the end of "Please Try again"
inline constexpr int whenTheBeatIsDueStep = 6867;         // "When the beat is due, I listen for a clap."
inline constexpr int iMakeTheLineStep = 7114;             // "I make the line longer and brighter."
inline constexpr int ifYouAreTooEarlyStep = 7172;         // "If you are too early,"
inline constexpr int iColorTheLineStep = 7206;            // "I color the line yellow,"
inline constexpr int andIfYouAreTooStep = 7280;           // "And if you are too late,"
inline constexpr int iColorItBlueStep = 7326;             // "I color it blue,"
inline constexpr int ifYouMakeANoiseStep = 7381;          // "If you make a noise after your clap,"
inline constexpr int beforeTheNextStep = 7447;            // "before the next beat,"
inline constexpr int willChangeToRedStep = 7516;          // "will change to red,"
inline constexpr int willBeShownInLightStep = 7582;       // "will be shown in light blue,"
inline constexpr int alsoWithALongerStep = 7626;          // "also with a longer line,"
inline constexpr int itIsVeryHardStep = 7706;             // "It is very hard to keep a steady beat alone,"
inline constexpr int rockStep = 8131;                     // the sound PurrinRock
inline constexpr int heyILikeThatJustStep = 8606;         // "Hey, I like that! Just a little more!"
inline constexpr int secondRockStep = 8676;               // the sound PurrinRock2
inline constexpr int ohYeahStep = 8763;                   // "Oh yeah!"
inline constexpr int bluesStep = 8886;                    // the sound PurrinBlues
inline constexpr int wowStep = 9314;                      // "Wow!"
inline constexpr int mirvakStep = 9594;                   // the sound PurrinMirvak
inline constexpr int thisLineHasOnlyStep = 9844;          // "This line has only three pitches,"
inline constexpr int letUsLookAtItsNotesStep = 9935;      // "Let us look at its notes,"
inline constexpr int toHelpYouFollowStep = 10015;         // "To help you follow,"
inline constexpr int iHaveWrittenStep = 10048;            // "I have written the words below."
inline constexpr int weSeeTheLoudnessStep = 10099;        // "We see the loudness rise and fall."
inline constexpr int theWordsStep = 10156;                // "The words"
inline constexpr int neverStep = 10181;                   // "'never',"
inline constexpr int tempoIsHowFastStep = 10311;          // "Tempo is how fast we go."
inline constexpr int letUsDoASimpleStep = 10583;          // "Let us do a simple exercise."
inline constexpr int hereAreTheNotesStep = 10727;         // "Here are the notes of a waltz."
inline constexpr int iHaveMadeThemStep = 10810;           // "I have made them much simpler for you."
inline constexpr int areMarkedWithAnAccentStep = 10914;   // "are marked with an accent."
inline constexpr int listenToTheWaltzStep = 10966;        // "Listen to the waltz."
inline constexpr int blueDanubeStep = 11003;              // the sound PurrinBlueDanube1
inline constexpr int oneTwoThreeOneStep = 11303;          // "ONE, two, three, ONE, two, three."
inline constexpr int afterBeforeTheWaltzStep = 11868;     // the silence after "before the waltz"
inline constexpr int youShouldSpeakStep = 11928;          // "You should speak louder"
inline constexpr int asBeforeStep = 12090;                // "As before, the curve"
inline constexpr int purpleMeansJustStep = 12204;         // "Purple means: just right."
inline constexpr int thatMeansStep = 12254;               // "That means for a normal note"
inline constexpr int louderSoundsStep = 12490;            // "Louder sounds are shown in orange,"
inline constexpr int andSofterSoundsStep = 12558;         // "and softer sounds are shown in brown."
inline constexpr int accentWalkStep = 12634;              // the walk to the accented notes
inline constexpr int emphasizedNotesStep = 12684;         // "Emphasized notes carry an accent."
inline constexpr int toGetRecognizedStep = 12831;         // "to get recognized as purple."
inline constexpr int forSoftNotesStep = 12925;            // "For soft notes, which carry this sign,"
inline constexpr int upInTheCornerStep = 13158;           // "Up in the corner,"
inline constexpr int inAdditionThereStep = 13240;         // "In addition, there is a new sign:"
inline constexpr int theTimeSignatureStep = 13290;        // "the time signature."
inline constexpr int inAWaltzStep = 13324;                // "In a waltz,"
inline constexpr int wePlayThreeStep = 13348;             // "we play three"
inline constexpr int quarterNotesStep = 13374;            // "quarter notes,"
inline constexpr int beforeWeStartStep = 13400;           // "before we start again at 'one'."
inline constexpr int startBrovansStep = 13559;            // the sound PurrinStartBrovans
inline constexpr int wellThatWasOnlyStep = 13609;         // "Well, that was only a simple scale."
inline constexpr int revealBrovansStep = 13901;           // the sound PurrinRevealBrovans
inline constexpr int theBrovansUseStep = 14361;           // "The Brovans use a keyboard"
inline constexpr int clickTheRightLastStep = 16079;       // the end of "Click the right button"
inline constexpr int givingUpStep = 18091;                // the answer to the quiz
inline constexpr int toKnowYouStep = 18409;               // the sound PurrinToKnowYou
inline constexpr int byTheWayStep = 18859;                // "By the way,"
inline constexpr int notationStep = 19639;                // "Music notation"
inline constexpr int recapStaffStep = 19950;              // "The staff"
inline constexpr int recapClefsStep = 19973;              // "The treble and bass clef"
inline constexpr int recapLedgerLinesStep = 20018;        // "Ledger lines"
inline constexpr int recapQuarterNotesStep = 20052;       // "Quarter notes"
inline constexpr int recapTimeSignatureStep = 20090;      // "The Timesignature"
inline constexpr int recapLyricsStep = 20123;             // "Lyrics"
inline constexpr int recapAccentsStep = 20152;            // "Accents to emphasize a note"
inline constexpr int duringTheNextStep = 20224;           // "During the next lessons,"
inline constexpr int afterExploreTheLessonsStep = 20447;  // the silence after "Explore the lessons and have fun"

// The steps at which a topic's pictures begin, or which end it, where the topic's first or last step is no cue's.
inline constexpr int noiseFeedbackTopicStep = 1144;
inline constexpr int pitchFeedbackTopicStep = 1908;
inline constexpr int rangeFeedbackTopicStep = 3098;
inline constexpr int beatFeedbackTopicStep = 6579;
inline constexpr int instrumentQuizTopicStep = 16090;

}  // namespace sonavo
