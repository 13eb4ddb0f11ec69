#include "synth/output/PlayModes.h"

#include <array>

#include "base/ShortString.h"
#include "base/Wave.h"
#include "synth/basics/FixedPoint.h"

namespace sonavo::synth {
namespace {

bool AppendSamples(FileDraft& file, std::span<const int16_t> samples) {
    ByteWriter bytes;
    bytes.Samples(samples);
    return file.Append(bytes.Written());
}

std::string RawExtension(EncodingRec encoding, bool capitals) {
    const std::string_view letters = capitals ? "SUWB" : "suwb";
    const std::string sign = {'.', letters[encoding.Signed ? 0 : 1]};
    return encoding.Bits == 24 ? sign + "24" : sign + letters[encoding.Bits == 16 ? 2 : 3];
}

}  // namespace

WavOutput::WavOutput(const Path& path) : file_(path) { file_.Append(EncodeWaveHeader(0)); }

bool WavOutput::Write(std::span<const int16_t> stereoFrames) {
    std::array<int16_t, audioBufferSize> buffer;
    const auto mono = std::span(buffer).first(stereoFrames.size() / 2);
    for (std::size_t i = 0; i < mono.size(); ++i) {
        mono[i] = static_cast<int16_t>((stereoFrames[2 * i] + stereoFrames[2 * i + 1]) / 2);
    }
    dataBytes_ += static_cast<uint32_t>(mono.size_bytes());
    return AppendSamples(file_, mono);
}

bool WavOutput::Finish() {
    file_.RewriteStart(EncodeWaveHeader(dataBytes_));
    return file_.Commit() == WriteResultEnum::done;
}

bool RawOutput::Write(std::span<const int16_t> stereoFrames) { return AppendSamples(file_, stereoFrames); }

Path RawNameFor(const Path& midiFile, EncodingRec encoding) {
    const Path name = EqualIgnoringCase(midiFile.extension().native(), ".gz") ? midiFile.stem() : midiFile.filename();
    std::string stem = name.stem();
    std::ranges::replace_if(
        stem, [](char letter) { return letter == '.' || letter == '#'; }, '_');
    const std::string extension = name.extension();
    const bool capitals = extension.size() > 1 && extension[1] >= 'A' && extension[1] <= 'Z';
    return midiFile.parent_path() / (stem + RawExtension(encoding, capitals));
}

}  // namespace sonavo::synth
