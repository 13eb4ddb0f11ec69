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

/// To "Name.old1", or the next such name that is free.
bool MoveAside(const Path& path) {
    std::error_code error;
    for (int number = 1; std::filesystem::exists(path, error); ++number) {
        const Path aside = path.native() + ".old" + std::to_string(number);
        if (!std::filesystem::exists(aside, error)) std::filesystem::rename(path, aside, error);
        if (error) return false;
    }
    return true;
}

}  // namespace

void CreateRecordFile(const RecordFileRec& file, ByteSpan content) {
    if (!MoveAside(ResourcePath(file.Name))) Stop(file, creating, preparing);
    Write(file, content, creating);
}

Bytes LoadRecordFile(const RecordFileRec& file) {
    auto content = ReadFile(ResourcePath(file.Name));
    if (!content) Stop(file, loading, opening);
    if (content->size() < file.Size) Stop(file, loading, transferring);
    return std::move(*content);
}

void SaveRecordFile(const RecordFileRec& file, ByteSpan content) { Write(file, content, saving); }

}  // namespace sonavo
