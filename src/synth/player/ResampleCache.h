/// Copies of the most heard samples, resampled ahead for their notes, so that playing them needs no interpolation.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "synth/bank/Sample.h"

namespace sonavo::synth {

class ResampleCache {
public:
    /// In points, all copies together.
    static constexpr Position capacity = 1 << 20;

    /// Notes that the song plays this sample at this note for so long.
    void Count(const SampleRec& sample, int note, int64_t frames);

    /// Makes as many copies as fit, first those that save the most for their size.
    void Build();

    /// The copy if there is one, or else the sample's own wave.
    const WaveRec& Fetch(const SampleRec& sample, int note) const;

private:
    struct EntryRec {
        const SampleRec* Sample = nullptr;
        int Note = 0;
        int64_t HeardFrames = 0;
        std::optional<WaveRec> Copy;
    };

    /// In the order of their first use, so that the choice never depends on an address.
    std::vector<EntryRec> entries_;
    std::map<std::pair<const SampleRec*, int>, std::size_t> index_;
};

}  // namespace sonavo::synth
