#include "content/import/FavoriteImport.h"

#include <fstream>
#include <list>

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

void WriteFavorite(int lesson, ByteSpan midi, std::string_view notation, std::string_view parts) {
    const Path folder = LessonFolder(lesson);
    const auto emptySample = ReadFile(LessonFolder(loadFavoriteLesson) / emptySampleFileName);
    std::error_code error;
    std::filesystem::create_directory(folder, error);
    if (!emptySample || error) throw cannotWrite;

    // None is put in place before all are written.
    std::list<FileDraft> drafts;
    const auto draft = [&](std::string_view name, ByteSpan content, FileModeEnum mode = FileModeEnum::worldWritable) {
        if (!drafts.emplace_back(folder / name, mode).Append(content)) throw cannotWrite;
    };
    draft(accompanimentFileName, midi);
    draft(chordsFileName, AsBytes(notation));
    draft(sampleFileName, *emptySample);
    draft(partsFileName, AsBytes(parts), FileModeEnum::ordinary);
    draft(notesFileName, AsBytes(notation));
    if (!ClearAccompanimentCache(lesson)) throw cannotWrite;
    for (FileDraft& file : drafts) {
        if (file.Commit() != WriteResultEnum::done) throw cannotWrite;
    }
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

}  // namespace sonavo
