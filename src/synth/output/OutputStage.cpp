#include "synth/output/OutputStage.h"

namespace sonavo::synth {

void OutputStage::Write(Block block) {
    if (failed_) return;
    delay_.Process(block);
    std::array<int16_t, 2 * audioBufferSize> frames;
    for (std::size_t i = 0; i < block.size(); ++i) {
        frames[2 * i] = left_.Convert(block[i].Left);
        frames[2 * i + 1] = right_.Convert(block[i].Right);
    }
    failed_ = !playMode_(std::span(frames).first(2 * block.size()));
}

}  // namespace sonavo::synth
