#include "screens/exercise/TakeFile.h"

#include <algorithm>

#include "base/FatalStop.h"
#include "base/Paths.h"
#include "engine/Take.h"

namespace sonavo {
namespace {

constexpr int stopCannotCreateTake = 8004;
constexpr int stopCannotWriteTake = 8005;
constexpr int stopCannotCloseTake = 8006;
constexpr int stopCannotReadTake = 9252;

}  // namespace

Path TakeFilePath() { return ResourcePath("ResourceFiles/soundout.raw"); }

void SaveTakeFile() {
    ByteWriter writer;
    writer.Samples(std::span(Take.RecordingBuffer).first(Take.TakeSampleCount));
    switch (ReplaceFile(TakeFilePath(), writer.Written())) {
        case WriteResultEnum::done: return;
        case WriteResultEnum::cannotCreate: FatalStop(0, stopCannotCreateTake);
        case WriteResultEnum::cannotWrite: FatalStop(0, stopCannotWriteTake);
        case WriteResultEnum::cannotClose: FatalStop(0, stopCannotCloseTake);
    }
}

std::vector<int16_t> LoadTakeFile() {
    const auto file = ReadOwnFile(TakeFilePath(), largestTakeFile);
    if (!file) FatalStop(0, stopCannotReadTake);
    std::vector<int16_t> samples = DecodeSamples(*file);
    std::ranges::copy(samples, Take.RecordingBuffer.begin());
    return samples;
}

}  // namespace sonavo
