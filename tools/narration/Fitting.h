/// Speaks each phrase at the pace that fills the time for which Purrin's mouth moves.
#pragma once

#include <span>

#include "audio/Signal.h"
#include "narration/Clips.h"

namespace sonavo::tools {

struct SpokenPhraseRec {
    PhraseRec Phrase;
    double Rate = 1;
    Signal Sound;

    /// In steps from the start of the clip.
    double End() const;
    bool IsCutOff() const { return End() > Phrase.Limit; }
};

/// The phrases of all the clips, in their order. One that is too long even at the fastest pace comes back cut off.
std::vector<SpokenPhraseRec> SpeakFitted(std::span<const SpokenClipRec> clips);

/// The phrases of one clip, each at its start.
Signal JoinPhrases(std::span<const SpokenPhraseRec> phrases);

}  // namespace sonavo::tools
