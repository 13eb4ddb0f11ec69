#include "make-lessons/Lesson.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "content/LessonSong.h"
#include "content/notation/AbcReader.h"
#include "content/notation/AbcTokens.h"

namespace sonavo::tools {
namespace {

constexpr std::string_view directiveMark = "%%";
constexpr std::string_view randomMark = "? ";

CastRec ReadCast(std::istream& words) {
    CastRec cast;
    for (std::string word; words >> word;) {
        if (word == "male" || word == "flute") {
            cast.Voice = word == "male" ? VoiceEnum::male : VoiceEnum::flute;
        } else if (word == "clicks" || word == "counting") {
            cast.Clicks = word == "clicks" ? ClickEnum::rhythmClick : ClickEnum::rhythmClickVoice;
        } else if (word == "guitar") {
            cast.Guitar = true;
        } else if (word == "band") {
            cast.Band = true;
        } else {
            throw std::runtime_error("no sample has a " + word);
        }
    }
    return cast;
}

void ReadDirective(const std::string& text, LessonRec& lesson) {
    std::istringstream words(text);
    std::string name;
    words >> name;
    if (name == "type") {
        words >> lesson.Type;
    } else if (name == "part") {
        words >> lesson.PartSize;
    } else if (name == "band") {
        words >> lesson.Style;
    } else if (name == "sample") {
        lesson.Sample = ReadCast(words);
    } else {
        throw std::runtime_error("unknown directive " + name);
    }
}

PhraseRec ReadPhrase(const std::string& line, const LessonRec& lesson) {
    if (!line.starts_with(randomMark)) return {.Music = line};
    PhraseRec phrase{.Music = line.substr(randomMark.size())};
    const auto [lowest, highest] = std::ranges::minmax(NotesOf(lesson, phrase), {}, &NoteRec::Pitch);
    phrase.Random = {lowest.Pitch, highest.Pitch};
    return phrase;
}

void ReadLine(const std::string& line, LessonRec& lesson) {
    const AbcLineRec abc = ClassifyAbcLine(line);
    if (line.starts_with(directiveMark)) {
        ReadDirective(line.substr(directiveMark.size()), lesson);
    } else if (abc.Kind == AbcLineEnum::body) {
        lesson.Phrases.push_back(ReadPhrase(line, lesson));
    } else if (abc.Field == 'w') {
        if (lesson.Phrases.empty()) throw std::runtime_error("words before the music");
        lesson.Phrases.back().Words = abc.Text;
    } else if (abc.Kind == AbcLineEnum::field) {
        lesson.Header += line + '\n';
    }
}

}  // namespace

LessonRec ReadLessonSource(const Path& file) {
    const std::optional<std::string> text = ReadTextFile(file, largestLessonText);
    if (!text) throw std::runtime_error("cannot be read");
    LessonRec lesson{.Number = std::stoi(file.filename())};
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty()) ReadLine(line, lesson);
    }
    return lesson;
}

std::vector<NoteRec> NotesOf(const LessonRec& lesson, const PhraseRec& phrase) {
    std::vector<NoteRec> notes = ReadAbcMelody(lesson.Header + phrase.Music, TessituraEnum::high).Elements;
    notes.pop_back();  // the end entry
    return notes;
}

}  // namespace sonavo::tools
