/// The files that a rendering can become. Neither appears under its name before Finish has succeeded.
#pragma once

#include <span>

#include "base/Files.h"

namespace sonavo::synth {

/// A mono 16-bit WAV file: the two sides are averaged.
class WavOutput {
public:
    explicit WavOutput(const Path& path);

    [[nodiscard]] bool Write(std::span<const int16_t> stereoFrames);
    [[nodiscard]] bool Finish();

private:
    FileDraft file_;
    uint32_t dataBytes_ = 0;
};

/// The stereo frames as they are, without a header.
class RawOutput {
public:
    explicit RawOutput(const Path& path) : file_(path) {}

    [[nodiscard]] bool Write(std::span<const int16_t> stereoFrames);
    [[nodiscard]] bool Finish() { return file_.Commit() == WriteResultEnum::done; }

private:
    FileDraft file_;
};

struct EncodingRec {
    bool Signed = true;
    int Bits = 16;
};

/// The raw file beside a MIDI file, named for its encoding: "my.song.mid" gives "my_song.sw", for signed words.
Path RawNameFor(const Path& midiFile, EncodingRec encoding = {});

}  // namespace sonavo::synth
