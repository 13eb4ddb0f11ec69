/// The instruments of one rendering, loaded from the bank when they are first asked for.
#pragma once

#include <istream>
#include <map>
#include <memory>
#include <tuple>

#include "synth/bank/Regions.h"

namespace sonavo::synth {

/// Converts a sample without a loop to the output rate for its NoteToUse, so that playing it is a plain copy.
void PreResampleSample(SampleRec& sample);

class Instruments {
public:
    /// The file stays open for as long as this object lives.
    Instruments(std::istream& file, SFInfo bank, bool antiAliasing)
        : file_(file), bank_(std::move(bank)), antiAliasing_(antiAliasing) {}

    /// Both fall back to bank or set 0, and have no samples when that lacks the instrument too. What they return stays
    /// where it is for the life of this object.
    const Instrument& Melodic(int bank, int program);
    const Instrument& Drum(int set, int key);

    /// Some sound could not be read from the file.
    bool Failed() const { return failed_; }

private:
    const Instrument& LoadInstrument(int bank, int program, std::optional<int> drumKey);
    std::shared_ptr<const Points> SoundOf(const RegionRec& region);

    std::istream& file_;
    SFInfo bank_;
    bool antiAliasing_;
    bool failed_ = false;
    std::map<std::tuple<int, int, std::optional<int>>, Instrument> loaded_;
    /// By start and size, and by the recording's rate when the anti-aliasing filter has shaped the sound for it.
    std::map<std::tuple<int64_t, int64_t, int>, std::weak_ptr<const Points>> sounds_;
};

}  // namespace sonavo::synth
