#include "users/RecordFile.h"

#include "base/FatalStop.h"
#include "base/Paths.h"

namespace sonavo {
namespace {

// Added to a file's first stop number: one for the operation, one for the step that failed.
enum OperationEnum { creating = 0, loading = 3, saving = 6 };
enum StepEnum { preparing = 0, opening = 1, transferring = 2 };

[[noreturn]] void Stop(const RecordFileRec& file, OperationEnum operation, StepEnum step) {
    FatalStop(0, file.FirstStop + operation + step);
}

void Write(const RecordFileRec& file, ByteSpan content, OperationEnum operation) {
    const WriteResultEnum result = ReplaceFile(ResourcePath(file.Name), content);
    if (result == WriteResultEnum::cannotCreate) Stop(file, operation, opening);
    if (result != WriteResultEnum::done) Stop(file, operation, transferring);
}

/// To "Name.old1", or the next such name that is free, which comes back.
Path MoveAside(const RecordFileRec& file, const Path& path) {
    for (int number = 1;; ++number) {
        const Path aside = path.native() + ".old" + std::to_string(number);
        std::error_code error;
        if (std::filesystem::exists(aside, error)) continue;
        std::filesystem::rename(path, aside, error);
        if (error) Stop(file, creating, preparing);
        return aside;
    }
}

}  // namespace

bool RecordFileIsSound(const RecordFileRec& file) {
    const auto content = ReadFile(ResourcePath(file.Name), file.Size() + file.RecordSize - 1);
    const auto isZero = [](uint8_t byte) { return byte == 0; };
    return content && content->size() >= file.Size() && !std::ranges::all_of(*content, isZero);
}

std::optional<Path> CreateRecordFile(const RecordFileRec& file, ByteSpan content) {
    const Path path = ResourcePath(file.Name);
    std::optional<Path> aside;
    std::error_code error;
    if (std::filesystem::exists(path, error) && !std::ranges::equal(ReadFile(path).value_or(Bytes{}), content)) {
        aside = MoveAside(file, path);
    }
    Write(file, content, creating);
    return aside;
}

Bytes LoadRecordFile(const RecordFileRec& file) {
    auto content = ReadFile(ResourcePath(file.Name));
    if (!content) Stop(file, loading, opening);
    if (content->size() < file.Size()) Stop(file, loading, transferring);
    return std::move(*content);
}

void SaveRecordFile(const RecordFileRec& file, ByteSpan content) { Write(file, content, saving); }

}  // namespace sonavo
