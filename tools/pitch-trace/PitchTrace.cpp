/// Prints what the pitch detector finds in a recording: for each window the time of its centre in seconds, and the
/// frequency in Hz or the status number.

#include <cstdio>

#include "base/Files.h"
#include "base/Wave.h"
#include "engine/Detector.h"

namespace sonavo::tools {
namespace {

void PrintTrace(std::span<const int16_t> samples) {
    std::array<int16_t, windowSamples> smoothed{};
    double previousPeriod = 0;
    for (std::size_t start = 0; start + windowSamples <= samples.size(); start += blockSamples) {
        const WindowRec window = MeasureWindow(samples.subspan(start).first<windowSamples>(), smoothed, previousPeriod);
        previousPeriod = window.Period;
        const double found = window.FrequencyOrStatus();
        const double centre = static_cast<double>(start + blockSamples) / sampleRate;
        std::printf("%.4f %.*f\n", centre, IsPitch(found) ? 3 : 0, found);
    }
}

int Fail(const char* path, const char* reason) {
    std::fprintf(stderr, "pitch-trace: %s: %s\n", path, reason);
    return 1;
}

int TraceFile(const char* path) {
    const auto file = ReadFile(path, largestWaveFile);
    if (!file) return Fail(path, "cannot be read");
    const auto decoded = DecodeWave(*file);
    const auto* sound = std::get_if<PcmRec>(&decoded);
    if (!sound) return Fail(path, "not a PCM WAV file");
    if (sound->Rate != sampleRate || sound->Channels != 1) return Fail(path, "must be mono at 44100 Hz");
    PrintTrace(sound->Samples);
    return 0;
}

}  // namespace
}  // namespace sonavo::tools

int main(int argc, char** argv) {
    if (argc == 2) return sonavo::tools::TraceFile(argv[1]);
    std::fputs("usage: pitch-trace FILE.wav\n", stderr);
    return 2;
}
