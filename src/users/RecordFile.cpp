#include "users/RecordFile.h"

#include "base/FatalStop.h"
#include "base/Paths.h"

namespace sonavo {
namespace {

// Added to a file's first stop number: one for the operation, one for the step that failed.
enum OperationEnum { creating = 0, loading = 3, saving = 6 };
enum StepEnum { preparing = 0, opening = 1, transferring = 2 };

/// A file so many times the size of its records is not read at all.
constexpr std::uintmax_t longestReadInRecordFiles = 16;

[[noreturn]] void Stop(const RecordFileRec& file, OperationEnum operation, StepEnum step) {
    FatalStop(0, file.FirstStop + operation + step);
}

void Write(const RecordFileRec& file, ByteSpan content, OperationEnum operation) {
    const WriteResultEnum result = ReplaceFile(ResourcePath(file.Name), content);
    if (result == WriteResultEnum::cannotCreate) Stop(file, operation, opening);
    if (result != WriteResultEnum::done) Stop(file, operation, transferring);
}

Path KeptPath(const Path& path, int number) { return path.native() + ".old" + std::to_string(number); }

/// The number of the first free "NAME.oldN", where SetAside moves what lies at the name.
int FirstFreeNumber(const Path& path) {
    int number = 1;
    while (EntryKind(KeptPath(path, number)) != EntryKindEnum::missing) ++number;
    return number;
}

}  // namespace

EntryKindEnum RecordFileKind(const RecordFileRec& file) { return EntryKind(ResourcePath(file.Name)); }

std::optional<Bytes> ReadRecordFile(const RecordFileRec& file) {
    return ReadOwnFile(ResourcePath(file.Name), longestReadInRecordFiles * file.Size());
}

bool HoldsWholeRecords(const RecordFileRec& file, ByteSpan content) {
    const auto isZero = [](uint8_t byte) { return byte == 0; };
    return content.size() == file.Size() && !std::ranges::all_of(content, isZero);
}

std::optional<Path> PlaceToKeep(const RecordFileRec& file) {
    const Path path = ResourcePath(file.Name);
    if (EntryKind(path) == EntryKindEnum::missing) return std::nullopt;
    return KeptPath(path, FirstFreeNumber(path));
}

std::optional<Path> PlaceToKeep(const RecordFileRec& file, ByteSpan content) {
    const auto held = ReadOwnFile(ResourcePath(file.Name), content.size());
    if (held && std::ranges::equal(*held, content)) return std::nullopt;
    return PlaceToKeep(file);
}

std::optional<Path> CreateRecordFile(const RecordFileRec& file, ByteSpan content) {
    std::optional<Path> aside;
    if (PlaceToKeep(file, content)) {
        aside = SetAside(ResourcePath(file.Name));
        if (!aside) Stop(file, creating, preparing);
    }
    Write(file, content, creating);
    return aside;
}

Path KeepRecordFile(const RecordFileRec& file, const std::optional<Bytes>& content) {
    const Path path = ResourcePath(file.Name);
    if (!content) {
        const auto aside = SetAside(path);
        if (!aside) Stop(file, loading, preparing);
        return *aside;
    }
    const int number = FirstFreeNumber(path);
    if (number > 1 && ReadOwnFile(KeptPath(path, number - 1), content->size()) == content) {
        return KeptPath(path, number - 1);
    }
    if (ReplaceFile(KeptPath(path, number), *content) != WriteResultEnum::done) Stop(file, loading, preparing);
    return KeptPath(path, number);
}

Bytes LoadRecordFile(const RecordFileRec& file) {
    auto content = ReadRecordFile(file);
    if (!content) Stop(file, loading, opening);
    if (content->size() < file.Size()) Stop(file, loading, transferring);
    return std::move(*content);
}

void SaveRecordFile(const RecordFileRec& file, ByteSpan content) { Write(file, content, saving); }

}  // namespace sonavo
