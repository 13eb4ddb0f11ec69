#include <map>

#include "content/Catalogue.h"
#include "screens/lesson/LessonTexts.h"

namespace sonavo {
namespace {

// clang-format off
const TextLines solfegeScale = {
    "This is a Pitch Exercise. Go up a scale with solfege syllables.",
    "Solfege gives every step of the scale a name that is easy to sing:",
    "Do Re Mi Fa So La Ti, and Do again, one octave higher.",
    "The idea is about a thousand years old. It goes back to the monk Guido of Arezzo,",
    "who used it to teach his choir melodies that they had never heard.",
    "Each syllable has a clear vowel, which makes the note easy to hold and to tune.",
    "More important, you always sing the same syllable on the same step of the scale.",
    "Little by little, name and sound grow together in your memory, until thinking",
    "of \"Mi\" is enough to hear it in your head.",
    "This is called inner hearing, and it is what lets a singer read music like a book.",
    "So do not just hum: sing every note on its syllable, at an easy volume,",
    "and listen to the teacher to the very end before you begin.",
};

const std::map<int, TextLines> descriptions = {
    {2, solfegeScale},
    {3, solfegeScale},
    {4, {"This exercise is about remembering a note. You hear two notes, and have to keep",
         "the second one in mind while you are singing the first.",
         "Name both syllables silently as you listen: a note with a name is easier to keep."}},
    {5, {"The notes of this exercise come in random order, but always from a small interval.",
         "The next note may lie above or below the last one, so first ask yourself:",
         "did it go up or down? And then: was it a step or a little leap?",
         "The order is new with every run, so only your ear can tell you."}},
    {8, {"This is a rhythm exercise and inroduces you to the art of counting rhythm.",
         "Count the beats evenly, and clap once at the start of every note.",
         "Short, dry claps or finger snaps close to the microphone are recognised best.",
         "If they are missed, raise the microphone sensitivity; if noise counts, lower it."}},
    {9, {"This exercise trains your aural memory: you hear three notes before you echo them.",
         "Listen for their shape. Does it rise, fall or turn around?",
         "One shape is easier to remember than three single notes."}},
    {10, {"\"Mary had a little lamb\" is an American nursery rhyme of the nineteenth century.",
          "The poem was published by Sarah Josepha Hale in 1830.",
          "In 1877 Thomas Edison spoke its first lines into his new phonograph.",
          "Source: traditional, arranged for Sonavo."}},
    {11, {"This lesson introduces you to silence in music: rests."}},
    {12, {"Two eighth notes share one beat. Count them \"one and two and three and four and\".",
          "The numbers stay on the beat, and each \"and\" falls exactly halfway between them."}},
    {13, {"\"Are you sleeping\" is the English version of the French song \"Frere Jacques\",",
          "about a friar who oversleeps when he should be ringing the morning bells.",
          "It is a round: a second voice can start when the first has sung two measures.",
          "Source: traditional French, arranged for Sonavo."}},
    {14, {"The notes to be sung now lie further apart: up to five notes of the scale."}},
    {15, {"Aural memory: listen to five notes, keep them in mind and sing them back."}},
    {16, {"\"London Bridge is falling down\" is an old English nursery rhyme and singing game.",
          "Source: traditional English, arranged for Sonavo."}},
    {17, {"The notes to be sung now lie still further apart: up to a whole octave."}},
    {18, {"To name an interval, count the lines and spaces of the staff from one note to the",
          "other, including both notes.",
          "Two notes on the same place are a unison. From a line to the next space is a second,",
          "from a line to the next line a third, one place further a fourth, and so on.",
          "Here every interval starts from Do, so you can hear them grow one by one."}},
    {19, {"Aural memory: listen to eight notes, keep them in mind and sing them back."}},
    {20, {"\"Old MacDonald had a farm\" is a children's song known all over the world.",
          "Every verse brings a new animal and its sound to the farm.",
          "Often the sounds of all earlier verses are repeated too, so the song keeps growing.",
          "Its tune needs only five different notes, a so-called pentatonic scale.",
          "Source: traditional, arranged for Sonavo."}},
    {21, {"The chromatic scale divides the octave into twelve equal half steps.",
          "On a piano it uses every key, the white ones and the black ones.",
          "A sharp sign (#) in front of a note raises it by one half step."}},
    {22, {"\"Happy Birthday\" is one of the best-known songs in the world.",
          "Its melody comes from the United States of the late nineteenth century,",
          "where children sang it as a morning greeting: \"Good morning to all\".",
          "The birthday words came later, and are now sung in many languages.",
          "Source: the customary melody, arranged for Sonavo."}},
    {23, {"A dot behind a note makes it longer by half of its own value.",
          "A dotted half note is a half plus a quarter: three beats.",
          "A dotted quarter is a quarter plus an eighth, so the next note comes on an \"and\"."}},
    {24, {"\"When the saints go marching in\" is an African-American spiritual.",
          "The brass bands of New Orleans made it one of the best-known tunes of jazz,",
          "and Louis Armstrong carried it around the world.",
          "Its lines start just after the first beat, so count that beat before you come in.",
          "Source: traditional spiritual, arranged for Sonavo."}},
    {25, {"\"My Bonnie lies over the ocean\" is a Scottish folk song in waltz time.",
          "It has long been a favourite with students. \"Bonnie\" is Scots for pretty or dear.",
          "Source: traditional Scottish, arranged for Sonavo."}},
    {26, {"The words of \"Amazing grace\" were written by the English clergyman John Newton and",
          "published in 1779. They are sung to the American folk tune \"New Britain\".",
          "Source: traditional hymn, arranged for Sonavo."}},
    {27, {"Four sixteenth notes share one beat. Count them \"one e and a\".",
          "Keep your hands close together, so that you can clap quickly and evenly.",
          "If necessary, lower the tempo until every clap lands on its syllable."}},
    {28, {"\"Oh my darling, Clementine\" is an American folk ballad of the nineteenth century.",
          "With tongue in cheek it mourns the daughter of a \"forty-niner\", one of the miners",
          "who came to California in the gold rush of 1849.",
          "Source: traditional American, arranged for Sonavo."}},
    {29, {"\"What shall we do with the drunken sailor\" is a shanty, a work song of the days",
          "of the sailing ships. Its strong beat kept the crew in step as they hauled a rope.",
          "The tune is in the Dorian mode, an old relative of the minor scale.",
          "Source: traditional sea shanty, arranged for Sonavo."}},
    {30, {"Rests come in the same lengths as notes. The whole rest hangs below its line,",
          "the half rest sits on top of it; an eighth rest has one flag, a sixteenth rest two."}},
    {31, {"\"Silent night\" was first sung on Christmas Eve 1818 in Oberndorf in Austria.",
          "The priest Joseph Mohr wrote the words, and the teacher Franz Xaver Gruber set them",
          "for two voices and a guitar.",
          "Source: Gruber's melody as it is sung today, arranged for Sonavo."}},
    {32, {"\"Jingle bells\" was published by James Lord Pierpont in 1857 under the title",
          "\"The one horse open sleigh\". Its words tell of a sleigh ride, not of Christmas.",
          "Source: Pierpont's song as it is sung today, arranged for Sonavo."}},
    {33, {"\"Good night, ladies\" is an American song of the nineteenth century,",
          "traditionally sung as a farewell at the end of an evening.",
          "The tune of its refrain, \"Merrily we roll along\", will remind you of Mary's lamb.",
          "Source: traditional American, arranged for Sonavo."}},
    {34, {"Syncopation moves an accent from the beat to the weak place just before it.",
          "The surprise only works against a steady pulse, so never stop counting."}},
    {35, {"\"La Bamba\" is a folk song and dance from the state of Veracruz in Mexico.",
          "Like much Latin American music, it gets its drive from notes between the beats.",
          "This exercise is not the song itself, but a clapping study in its spirit.",
          "Source: written for Sonavo."}},
    {36, {"A little song about John Smith, made to let you feel three even notes to the beat.",
          "Source: written for Sonavo."}},
    {37, {"Hear the first note, imagine the scale going up from it, and sing what you imagine."}},
    {38, {"Hear the first note, imagine the scale going down from it, and sing what you imagine."}},
    {39, {"This exercise explores the upper limit of your voice, one step at a time.",
          "Go only as far as feels easy. Your statistics show how your range is growing."}},
    {40, {"This exercise explores the lower limit of your voice, one step at a time.",
          "Stay relaxed and do not press: the lowest notes of every voice are quiet ones."}},
    {41, {"You start from the fixed reference pitch \"La\", the note to which orchestras tune.",
          "Find the first note of the exercise from it in your head before you sing."}},
    {42, {"You start from an arbitrary reference note, which is chosen anew for every run.",
          "Find the first note of the exercise from it in your head before you sing."}},
    {43, {"\"For he's a jolly good fellow\" is sung to congratulate somebody on a special day.",
          "Its tune comes from the French song \"Malbrough s'en va-t-en guerre\",",
          "which was a great favourite in the eighteenth century.",
          "Source: traditional, arranged for Sonavo."}},
    {loadFavoriteLesson, {"Copy the desired midi File under the name midi_in.mid and then",
                          "Choose The Favorite Button you would like to load"}},
};
// clang-format on

TextLines DescribeIntervalLesson(int lesson) {
    const auto [semitones, task] = IntervalOfLesson(lesson);
    const std::string size = std::to_string(semitones) + " " + (semitones == 1 ? "semitone" : "semitones");
    const TextLines tasks[] = {
        {"Interval / ear training: Going up " + size + " from the starting note"},
        {"Interval / ear training: Going down " + size + " from the starting note"},
        {"Interval / ear training: Going up " + size + " given the ending note."},
        {"Interval / ear training: Going down " + size + " given the ending note."},
        {"Interval / ear training:  Going up or down " + size + " given ", "the fixed reference note La."},
        {"Interval / ear training: Going up or down " + size + " given", "a random reference note."},
    };
    return tasks[task];
}

}  // namespace

TextLines LessonDescription(int lesson) {
    if (const auto written = descriptions.find(lesson); written != descriptions.end()) return written->second;
    if (IsNarratedLesson(lesson)) return {"Not Possible"};
    if (IsIntervalLesson(lesson)) return DescribeIntervalLesson(lesson);
    if (IsFavoriteLesson(lesson)) {
        return {"Favorite Song " + std::to_string(lesson - loadFavoriteLesson),
                "Have fun and see how well you perform in terms of midi notes"};
    }
    return {"No Introdutory Informaion available yet", "for this Lesson:" + LessonIds[lesson]};
}

}  // namespace sonavo
