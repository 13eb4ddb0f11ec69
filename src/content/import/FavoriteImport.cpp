#include "content/import/FavoriteImport.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "base/DebugLog.h"
#include "base/MidiFile.h"
#include "base/Ogg.h"
#include "base/Paths.h"
#include "content/Accompaniment.h"
#include "content/Catalogue.h"
#include "content/LessonSong.h"
#include "content/PartsFile.h"
#include "content/import/AbcToParts.h"
#include "content/notation/AbcReader.h"
#include "content/notation/TextScanner.h"

namespace sonavo {
namespace {

using enum ImportProblemEnum;

/// In bytes. What a favourite's folder carries over to its next song is a recording of its accompaniment, or
/// something smaller; a larger file is left behind.
constexpr std::uintmax_t largestCarriedFile = largestWaveFile;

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
    if (notation.size() > largestLessonText || parts.size() > largestLessonText) throw tooLong;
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
                                            partsFileName,         notesFileName,  folderMarkName};
    return std::ranges::count(written, file.filename().native()) == 0 && !IsAccompanimentRendering(file);
}

/// Only the folder's own files: a link, in the folder or in its place, leads to what is nobody's song. What this
/// account cannot read stays behind with the old song; false only when a copy cannot be written.
bool CopyCarriedFiles(const Path& from, const Path& to) {
    for (const std::string& name : FolderEntries(from)) {
        if (CarriesOver(name) && !CopyOwnFile(from / name, to / name, largestCarriedFile)) return false;
    }
    return true;
}

/// The texts that a song's grade depends on, in this order.
constexpr std::array gradedTexts{notesFileName, chordsFileName, partsFileName};

/// FNV-1a of the texts, each closed by its length, in 16 hexadecimal digits.
std::string Fingerprint(const std::array<std::string_view, gradedTexts.size()>& texts) {
    constexpr uint64_t basis = 14695981039346656037u, prime = 1099511628211u;
    uint64_t hash = basis;
    const auto mix = [&](uint64_t byte) { hash = (hash ^ byte) * prime; };
    for (const std::string_view text : texts) {
        for (const char letter : text) mix(static_cast<uint8_t>(letter));
        for (std::size_t size = text.size(), count = 0; count < sizeof size; ++count, size >>= 8) mix(size & 0xFF);
    }
    std::array<char, 2 * sizeof hash + 1> digits{};
    std::snprintf(digits.data(), digits.size(), "%016" PRIx64, hash);
    return digits.data();
}

/// What SongFingerprint gives for a song of which this account may not read a text: no note holds it, and the song is
/// no evidence that its import failed.
constexpr std::string_view unreadableSong = "unreadable";

/// Empty when a text is missing.
std::optional<std::string> SongFingerprint(const Path& folder) {
    std::array<std::string, gradedTexts.size()> texts;
    for (std::size_t index = 0; index < texts.size(); ++index) {
        const Path path = folder / gradedTexts[index];
        auto text = ReadOwnTextFile(path, largestLessonText);
        if (!text) {
            return EntryKind(path) == EntryKindEnum::regularFile ? std::optional<std::string>(unreadableSong)
                                                                 : std::nullopt;
        }
        texts[index] = *std::move(text);
    }
    return Fingerprint({texts[0], texts[1], texts[2]});
}

bool WriteUngradedNote(int lesson, std::string_view fingerprint) {
    return ReplaceFile(UngradedNotePath(lesson), AsBytes(fingerprint)) == WriteResultEnum::done;
}

void RemoveUngradedNote(int lesson) { RemoveEntry(UngradedNotePath(lesson)); }

/// A note is a record: whatever else lies at its name, or a file too large to be one, is damaged, and kept for the
/// learner to look at.
void SetAsideDamagedNote(int lesson) {
    const Path note = UngradedNotePath(lesson);
    const EntryKindEnum kind = EntryKind(note);
    if (kind == EntryKindEnum::missing) return;
    const bool tooLarge = kind == EntryKindEnum::regularFile && FileSize(note).value_or(0) > largestNote;
    if (kind == EntryKindEnum::regularFile && !tooLarge) return;
    const auto kept = SetAside(note);
    WriteDebugLine("The note " + note.filename().native() + " was damaged: it was " +
                   (tooLarge ? "too large for a note" : "no file") + ", and " +
                   (kept ? "is kept as " + kept->filename().native() + "." : "cannot be moved aside."));
}

/// An earlier version's mark in the folder becomes a note, which is written first: a start cut short between the two
/// finds the mark again. A mark that cannot be removed is left alone, and its song is not graded: it would bring the
/// song back for grading, and clear its scores, at every start.
void AdoptFolderMark(int lesson) {
    const Path folder = LessonFolder(lesson), mark = folder / folderMarkName;
    if (EntryKind(folder) != EntryKindEnum::folder || EntryKind(mark) == EntryKindEnum::missing ||
        !FolderIsWritable(folder)) {
        return;
    }
    const auto fingerprint = SongFingerprint(folder);
    if (fingerprint == unreadableSong) return;
    if (fingerprint && !WriteUngradedNote(lesson, *fingerprint)) return;
    if (!RemoveEntry(mark) && fingerprint) RemoveUngradedNote(lesson);
}

std::string BlockedImportLine(int lesson, const Path& folder) {
    const std::string name = folder.filename().native();
    if (folder != LessonFolder(lesson)) {
        return "The folder " + name + " cannot be written by this account, so no song can be imported.";
    }
    return "The folder " + name + " of " + LessonTitles[lesson] +
           " cannot be written by this account, so no song can be imported into it.";
}

/// Once for a folder that all favourites share, as Resources.
void ReportBlockedImports() {
    std::vector<std::string> lines;
    for (int lesson = firstFavoriteLesson; lesson <= lastLesson; ++lesson) {
        const auto folder = FolderThatBlocksImport(lesson);
        if (!folder) continue;
        std::string line = BlockedImportLine(lesson, *folder);
        if (std::ranges::count(lines, line) == 0) lines.push_back(std::move(line));
    }
    for (const std::string& line : lines) WriteDebugLine(line);
}

/// The song is replaced whole: all of its files are written into a new folder, which then takes the old one's place.
void WriteFavorite(int lesson, ByteSpan midi, std::string_view notation, std::string_view parts) {
    if (FolderThatBlocksImport(lesson)) throw lockedFolder;
    const Path folder = LessonFolder(lesson);
    const auto emptySample = ReadFile(LessonFolder(loadFavoriteLesson) / emptySampleFileName, largestOggClip);
    if (!emptySample) throw cannotWrite;
    const auto fill = [&](const Path& draft) {
        const auto put = [&](std::string_view name, ByteSpan content, FileModeEnum mode = FileModeEnum::worldWritable) {
            return ReplaceFile(draft / name, content, mode) == WriteResultEnum::done;
        };
        return CopyCarriedFiles(folder, draft) && put(accompanimentFileName, midi) &&
               put(chordsFileName, AsBytes(notation)) && put(sampleFileName, *emptySample) &&
               put(partsFileName, AsBytes(parts), FileModeEnum::readableByAll) && put(notesFileName, AsBytes(notation));
    };
    // The note comes first: once the new song is in the folder, it waits for its grade whatever happens next. A song
    // that does not come in takes its note with it, since the old song may be the same, and would be graded afresh.
    const auto earlierNote = ReadOwnFile(UngradedNotePath(lesson), largestNote);
    if (!WriteUngradedNote(lesson, Fingerprint({notation, notation, parts}))) throw cannotWrite;
    if (ReplaceFolder(folder, fill)) return;
    if (!earlierNote || ReplaceFile(UngradedNotePath(lesson), *earlierNote) != WriteResultEnum::done) {
        RemoveUngradedNote(lesson);
    }
    throw cannotWrite;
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
    for (int lesson = firstFavoriteLesson; lesson <= lastLesson; ++lesson) {
        RecoverFolder(LessonFolder(lesson));
        SetAsideDamagedNote(lesson);
        AdoptFolderMark(lesson);
        // A song that this account may not read may still be the one that the note names.
        if (!FavoriteAwaitsGrade(lesson) && SongFingerprint(LessonFolder(lesson)) != unreadableSong) {
            RemoveUngradedNote(lesson);
        }
    }
    ReportBlockedImports();
}

std::optional<Path> FolderThatBlocksImport(int lesson) {
    const Path folder = LessonFolder(lesson);
    for (const Path& needed : {ResourceDir, UngradedNotePath(lesson).parent_path(), folder}) {
        // What is not a folder of the installation's is replaced by one, which Resources must let in.
        if (needed == folder && EntryKind(folder) != EntryKindEnum::folder) continue;
        if (!FolderIsWritable(needed)) return needed;
    }
    return std::nullopt;
}

Path UngradedNotePath(int lesson) { return ResourcePath("ResourceFiles") / (LessonIds[lesson] + ".ungraded"); }

bool FavoriteAwaitsGrade(int lesson) {
    const auto note = ReadOwnTextFile(UngradedNotePath(lesson), largestNote);
    return note && SongFingerprint(LessonFolder(lesson)) == *note;
}

void MarkFavoriteGraded(int lesson) {
    if (!RemoveEntry(UngradedNotePath(lesson))) {
        WriteDebugLine(UngradedNotePath(lesson).filename().native() + " cannot be removed: " + std::strerror(errno));
    }
}

}  // namespace sonavo
