/// speak-narration RESOURCES [--list]: makes the clips of the narrated lessons from their cue tables.
///
/// Fails when a table is inconsistent, a caption overflows its balloon or a clip would be cut off. With --list it also
/// prints every phrase: clip, rate, the steps at which speech and mouth end, the limit, and the words.

#include <cmath>
#include <cstdio>
#include <exception>

#include "audio/Parallel.h"
#include "audio/SoundFile.h"
#include "lessons/intro/IntroScript.h"
#include "lessons/notelength/NoteLengthScript.h"
#include "lessons/tempo/TempoScript.h"
#include "narration/Fitting.h"

namespace sonavo::tools {
namespace {

/// A clip that several lessons play is timed for the first of them.
constexpr Script (*lessonScripts[])() = {
    TempoScript,
    IntroScript,
    NoteLengthScript,
};

/// The voice holds nothing above half of this.
constexpr int clipRate = 32000;

/// Two strokes of a chime, a major third apart.
Signal DingDong() {
    constexpr struct {
        double Ratio, Gain, DecayPerSecond;
    } partials[] = {{1, 1, 3.5}, {2.76, 0.35, 7}, {5.4, 0.12, 14}};
    constexpr int pitchE5 = 43;
    constexpr int pitchC5 = 39;

    Signal chime;
    for (const auto& [pitch, startSeconds] : {std::pair{pitchE5, 0.0}, std::pair{pitchC5, 0.45}}) {
        Signal stroke(SampleCount(1.3));
        for (size_t i = 0; i < stroke.size(); ++i) {
            const double time = static_cast<double>(i) / sampleRate;
            for (const auto& [ratio, gain, decay] : partials) {
                stroke[i] += gain * std::exp(-decay * time) * std::sin(twoPi * ratio * Hertz(pitch) * time);
            }
        }
        FadeEnds(stroke, 0.002, 0.2);
        MixInto(chime, stroke, startSeconds);
    }
    SetLoudness(chime, speechLoudness);
    return chime;
}

void Review(const std::string& name, const SpokenPhraseRec& spoken, bool list, Problems& problems) {
    const PhraseRec& phrase = spoken.Phrase;
    if (list) {
        std::printf("%s\t%.2f\t%.0f\t%d\t%d\t%s\n", name.c_str(), spoken.Rate, spoken.End(), phrase.TalkEnd,
                    phrase.Limit, phrase.Words.c_str());
    }
    if (spoken.IsCutOff()) {
        const int excess = static_cast<int>(std::ceil(spoken.End())) - phrase.Limit;
        problems.push_back(name + ": \"" + phrase.Words + "\" is " + std::to_string(excess) + " steps too long");
    }
}

Problems SpeakNarration(const Path& resources, bool list) {
    Script script;
    for (const auto lessonScript : lessonScripts) {
        for (const CueTable cues : lessonScript()) script.push_back(cues);
    }
    Problems problems;
    const std::vector<SpokenClipRec> clips = CollectClips(script, problems);
    const std::vector<SpokenPhraseRec> phrases = SpeakFitted(clips);

    std::vector<std::span<const SpokenPhraseRec>> phrasesByClip;
    std::span<const SpokenPhraseRec> rest = phrases;
    for (const SpokenClipRec& clip : clips) {
        phrasesByClip.push_back(rest.first(clip.Phrases.size()));
        rest = rest.subspan(clip.Phrases.size());
        for (const SpokenPhraseRec& spoken : phrasesByClip.back()) Review(clip.Name, spoken, list, problems);
    }
    if (!problems.empty()) return problems;

    WriteSound(resources / ClipPath("PurrinDingDong"), DingDong(), clipRate);
    ForEachInParallel(clips.size(), [&](size_t i) {
        WriteSound(resources / ClipPath(clips[i].Name), JoinPhrases(phrasesByClip[i]), clipRate);
    });
    return {};
}

}  // namespace
}  // namespace sonavo::tools

int main(int argc, char** argv) {
    const bool list = argc == 3 && std::string_view(argv[2]) == "--list";
    if (argc != 2 && !list) {
        std::fputs("usage: speak-narration RESOURCES [--list]\n", stderr);
        return 2;
    }
    sonavo::tools::Problems problems;
    try {
        problems = sonavo::tools::SpeakNarration(argv[1], list);
    } catch (const std::exception& error) {
        problems.push_back(error.what());
    }
    for (const std::string& problem : problems) std::fprintf(stderr, "speak-narration: %s\n", problem.c_str());
    return problems.empty() ? 0 : 1;
}
