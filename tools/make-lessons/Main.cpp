/// make-lessons folders SOURCES RESOURCES: writes every lesson's texts and accompaniment below the resource folder.
/// make-lessons samples SOURCES RESOURCES: then adds the sample performances.
#include <algorithm>
#include <iostream>

#include "audio/SoundFile.h"
#include "base/Paths.h"
#include "content/Catalogue.h"
#include "content/notation/AbcReader.h"
#include "content/notation/TextScanner.h"
#include "make-lessons/Band.h"
#include "make-lessons/Intervals.h"
#include "make-lessons/Samples.h"
#include "make-lessons/Texts.h"

namespace sonavo::tools {
namespace {

constexpr double emptySampleSeconds = 0.5;

/// Says which lesson an error belongs to.
void Concerning(const std::string& name, const auto& work) {
    try {
        work();
    } catch (const FormatError& error) {
        throw std::runtime_error(name + ": the notation is refused with stop " + std::to_string(error.StopNumber));
    } catch (const std::exception& error) {
        throw std::runtime_error(name + ": " + error.what());
    }
}

std::vector<LessonRec> ReadCourse(const Path& sources) {
    std::vector<LessonRec> course;
    for (const Path& file : std::filesystem::directory_iterator(sources)) {
        if (file.extension() == ".abc") Concerning(file, [&] { course.push_back(ReadLessonSource(file)); });
    }
    for (int number = firstIntervalLesson; number <= lastIntervalLesson; ++number) {
        course.push_back(IntervalLesson(number));
    }
    std::ranges::sort(course, {}, &LessonRec::Number);
    return course;
}

void Write(int lesson, std::string_view name, ByteSpan content) {
    const Path file = LessonFolder(lesson) / name;
    if (ReplaceFile(file, content, FileModeEnum::readableByAll) != WriteResultEnum::done) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

void MakeLesson(const LessonRec& lesson) {
    const std::string notes = NotesText(lesson);
    const AbcSongRec melody = ReadAbcMelody(notes, TessituraEnum::high);
    Write(lesson.Number, notesFileName, AsBytes(notes));
    Write(lesson.Number, chordsFileName, AsBytes(ChordsText(lesson, melody)));
    Write(lesson.Number, partsFileName, AsBytes(PartsText(lesson, melody)));

    const Bytes accompaniment = ArrangeAccompaniment(melody, FindStyle(lesson.Style));
    Write(lesson.Number, accompanimentFileName, accompaniment);
    if (lesson.Number != introductionLesson) return;
    // These two read the introduction's texts, but each has its own accompaniment.
    for (const int narrated : {tempoLesson, noteLengthLesson}) Write(narrated, accompanimentFileName, accompaniment);
}

void MakeFolders(std::span<const LessonRec> course) {
    for (int lesson = 1; lesson <= lastLesson; ++lesson) std::filesystem::create_directories(LessonFolder(lesson));
    for (const LessonRec& lesson : course) Concerning(LessonTitles.at(lesson.Number), [&] { MakeLesson(lesson); });
    WriteSound(LessonFolder(loadFavoriteLesson) / emptySampleFileName, Signal(SampleCount(emptySampleSeconds)));
}

}  // namespace
}  // namespace sonavo::tools

int main(int argc, char** argv) {
    using namespace sonavo::tools;
    const std::string_view step = argc == 4 ? argv[1] : "";
    if (step != "folders" && step != "samples") {
        std::cerr << "usage: make-lessons folders|samples SOURCES RESOURCES\n";
        return 2;
    }
    try {
        sonavo::ResourceDir = argv[3];
        (step == "folders" ? MakeFolders : RecordSamples)(ReadCourse(argv[2]));
    } catch (const std::exception& error) {
        std::cerr << "make-lessons: " << error.what() << '\n';
        return 1;
    }
}
