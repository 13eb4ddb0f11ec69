#include "narration/Fitting.h"

#include <algorithm>
#include <cmath>

#include "audio/Speech.h"
#include "base/Units.h"

namespace sonavo::tools {
namespace {

constexpr double secondsPerStep = tickMs / 1000;

/// Slower than this, the voice drawls.
constexpr double slowestRate = 0.78;
constexpr double unhurriedRate = 0.9;

/// A step of slack, since the ticks that start and cut a clip are never quite punctual.
constexpr int slackSteps = 1;

/// The length of speech is only roughly inverse to its rate, so a phrase may need more than one correction.
constexpr int mostCorrections = 4;

double RateToFit(const SpokenPhraseRec& spoken) {
    const PhraseRec& phrase = spoken.Phrase;
    const int latestEnd = phrase.Limit - slackSteps;
    const int end = phrase.TalkEnd != 0 ? std::min(phrase.TalkEnd, latestEnd) : latestEnd;
    const double rate = spoken.Rate * (spoken.End() - phrase.Start) / std::max(1, end - phrase.Start);
    return std::clamp(std::ceil(rate * 100) / 100, phrase.TalkEnd != 0 ? slowestRate : unhurriedRate,
                      fastestSpeechRate);
}

void SpeakAtTheirRates(const std::vector<SpokenPhraseRec*>& phrases) {
    std::vector<SpeechRec> lines;
    for (const SpokenPhraseRec* spoken : phrases) lines.push_back({spoken->Phrase.Words, spoken->Rate});
    std::vector<Signal> sounds = Speak(lines);
    for (size_t i = 0; i < phrases.size(); ++i) phrases[i]->Sound = std::move(sounds[i]);
}

}  // namespace

double SpokenPhraseRec::End() const { return Phrase.Start + Seconds(Sound) / secondsPerStep; }

std::vector<SpokenPhraseRec> SpeakFitted(std::span<const SpokenClipRec> clips) {
    std::vector<SpokenPhraseRec> phrases;
    for (const SpokenClipRec& clip : clips) {
        for (const PhraseRec& phrase : clip.Phrases) phrases.push_back({phrase, unhurriedRate});
    }

    std::vector<SpokenPhraseRec*> unfitted;
    for (SpokenPhraseRec& spoken : phrases) unfitted.push_back(&spoken);
    SpeakAtTheirRates(unfitted);
    for (int correction = 0; correction < mostCorrections; ++correction) {
        std::erase_if(unfitted, [](const SpokenPhraseRec* spoken) { return RateToFit(*spoken) == spoken->Rate; });
        for (SpokenPhraseRec* spoken : unfitted) spoken->Rate = RateToFit(*spoken);
        SpeakAtTheirRates(unfitted);
        std::erase_if(unfitted, [](const SpokenPhraseRec* spoken) { return !spoken->IsCutOff(); });
    }
    return phrases;
}

Signal JoinPhrases(std::span<const SpokenPhraseRec> phrases) {
    Signal clip;
    for (const SpokenPhraseRec& spoken : phrases) MixInto(clip, spoken.Sound, spoken.Phrase.Start * secondsPerStep);
    return clip;
}

}  // namespace sonavo::tools
