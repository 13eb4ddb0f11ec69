#include "content/import/FavoriteImport.h"

#include <algorithm>
#include <fstream>

#include "content/Accompaniment.h"
#include "content/Catalogue.h"
#include "content/PartsFile.h"
#include "content/import/AbcToParts.h"
#include "content/notation/AbcReader.h"
#include "content/notation/TextScanner.h"

namespace sonavo {
namespace {

using enum ImportProblemEnum;

/// MIDI files of songs are a hundred times smaller.
constexpr std::uintmax_t largestMidiFile = 8 << 20;

Bytes ReadMidiBytes(const Path& path) {
    if (FileSize(path).value_or(0) > largestMidiFile) {
        std::string id(4, ' ');
        std::ifstream(path).read(id.data(), std::ssize(id));
        throw id == "MThd" ? tooLong : notMidi;
    }
    auto bytes = ReadFile(path, largestMidiFile);
    if (!bytes) throw cannotRead;
    return *std::move(bytes);
}

/// The converter keeps to the formats, so all that the lesson's readers can object to is the size.
void CheckThatItLoads(std::string_view notation, std::string_view parts) {
    try {
        ReadExerciseParts(parts, ReadAbcMelody(notation, TessituraEnum::high).ElementCount());
    } catch (const FormatError&) {
        throw tooLong;
    }
}

/// What the import writes, and the renderings of the old song with their copy of it, are left behind; the rest of the
/// folder, such as a recorded accompaniment, goes on to the new song.
bool CarriesOver(const Path& file) {
    constexpr std::string_view written[] = {accompanimentFileName, chordsFileName, sampleFileName,
                                            partsFileName,         notesFileName,  ungradedMarkName};
    return std::ranges::count(written, file.filename().native()) == 0 && !IsAccompanimentRendering(file);
}

bool CopyCarriedFiles(const Path& from, const Path& to) {
    std::error_code error;
    for (std::filesystem::directory_iterator entry(from, error), end; !error && entry != end; entry.increment(error)) {
        if (!entry->is_regular_file(error) || !CarriesOver(entry->path())) continue;
        std::filesystem::copy_file(entry->path(), to / entry->path().filename(), error);
    }
    return !error || error == std::errc::no_such_file_or_directory;
}

/// The song is replaced whole: all of its files are written into a new folder, which then takes the old one's place.
void WriteFavorite(int lesson, ByteSpan midi, std::string_view notation, std::string_view parts) {
    const Path folder = LessonFolder(lesson);
    const auto emptySample = ReadFile(LessonFolder(loadFavoriteLesson) / emptySampleFileName);
    if (!emptySample) throw cannotWrite;
    const auto fill = [&](const Path& draft) {
        const auto put = [&](std::string_view name, ByteSpan content, FileModeEnum mode = FileModeEnum::worldWritable) {
            return ReplaceFile(draft / name, content, mode) == WriteResultEnum::done;
        };
        return CopyCarriedFiles(folder, draft) && put(accompanimentFileName, midi) &&
               put(chordsFileName, AsBytes(notation)) && put(sampleFileName, *emptySample) &&
               put(partsFileName, AsBytes(parts), FileModeEnum::ordinary) && put(notesFileName, AsBytes(notation)) &&
               put(ungradedMarkName, {});
    };
    if (!ReplaceFolder(folder, fill)) throw cannotWrite;
}

}  // namespace

std::optional<ImportProblemEnum> ImportFavorite(const Path& midiPath, int lesson, const ImportSettingsRec& settings) {
    try {
        const Bytes midi = ReadMidiBytes(midiPath);
        const std::string notation = ConvertMidiToAbc(midi, settings.UpBeat, settings.MelodyTrack);
        const std::string parts = ConvertAbcToExerciseParts(notation, settings.Type, settings.TextStretch);
        CheckThatItLoads(notation, parts);
        WriteFavorite(lesson, midi, notation, parts);
    } catch (const ImportProblemEnum problem) {
        return problem;
    }
    return std::nullopt;
}

void RecoverFavorites() {
    for (int lesson = firstFavoriteLesson; lesson <= lastLesson; ++lesson) RecoverFolder(LessonFolder(lesson));
}

bool FavoriteAwaitsGrade(int lesson) {
    std::error_code error;
    return std::filesystem::exists(LessonFolder(lesson) / ungradedMarkName, error);
}

void MarkFavoriteGraded(int lesson) {
    std::error_code error;
    std::filesystem::remove(LessonFolder(lesson) / ungradedMarkName, error);
}

}  // namespace sonavo
