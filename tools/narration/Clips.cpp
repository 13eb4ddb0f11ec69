#include "narration/Clips.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace sonavo::tools {
namespace {

std::string WordsOf(const NarrationCueRec& cue) {
    if (!cue.Words.empty()) return std::string(cue.Words);
    std::string words;
    for (const std::string_view line : cue.Lines) words.append(line).append(" ");
    return words;
}

std::vector<std::string> SplitPhrases(const std::string& words) {
    std::vector<std::string> phrases;
    std::istringstream text(words);
    for (std::string phrase; std::getline(text >> std::ws, phrase, phraseMark);) {
        phrases.push_back(phrase.substr(0, phrase.find_last_not_of(' ') + 1));
    }
    return phrases;
}

/// The steps from the first cue's start until its clip is cut off.
int ClipWindow(CueTable cues) {
    const auto next = std::ranges::find_if(cues.subspan(1), [](const auto& cue) { return cue.Clip.Kind != clipNone; });
    return (next == cues.end() ? cues.back().LastStep + 1 : next->FirstStep) - cues.front().FirstStep;
}

/// Empty when the phrases do not match the stretches of talking.
std::vector<PhraseRec> PhrasesOf(const NarrationCueRec& cue, int window) {
    const std::vector<std::string> words = SplitPhrases(WordsOf(cue));
    std::vector<TalkRec> talk = TalkStretches(cue);
    if (talk.empty()) talk.push_back({});
    if (words.size() != talk.size()) return {};

    std::vector<PhraseRec> phrases;
    for (size_t i = 0; i < talk.size(); ++i) {
        const int limit = i + 1 < talk.size() ? talk[i + 1].Start : window;
        phrases.push_back({words[i], talk[i].Start, talk[i].End, limit});
    }
    return phrases;
}

/// What is left of a clip's words without case, blanks and punctuation.
std::string Letters(const std::vector<PhraseRec>& phrases) {
    std::string letters;
    for (const PhraseRec& phrase : phrases) {
        for (const unsigned char c : phrase.Words) {
            if (std::isalnum(c)) letters += static_cast<char>(std::tolower(c));
        }
    }
    return letters;
}

void AddClip(std::vector<SpokenClipRec>& clips, SpokenClipRec clip, Problems& problems) {
    const auto known = std::ranges::find(clips, clip.Name, &SpokenClipRec::Name);
    if (known == clips.end()) return clips.push_back(std::move(clip));

    if (Letters(known->Phrases) != Letters(clip.Phrases)) problems.push_back(clip.Name + ": cues differ in its words");
    known->Phrases.back().Limit = std::min(known->Phrases.back().Limit, clip.Phrases.back().Limit);
}

void CheckCue(const NarrationCueRec& cue, const NarrationCueRec* before, Problems& problems) {
    const std::string place = "step " + std::to_string(cue.FirstStep) + " " + std::string(cue.Clip.Name) + ": ";
    if (cue.LastStep < cue.FirstStep || (before && cue.FirstStep <= before->LastStep)) {
        problems.push_back(place + "the windows are out of order");
    }
    if (!cue.Talk.empty() && (cue.Talk.size() % 2 == 0 || !std::ranges::is_sorted(cue.Talk))) {
        problems.push_back(place + "the talking has to read {end, start, end, ...}");
    }
    const bool tooWide = cue.Balloon.Width != 0 && CaptionWidth(cue.Lines) > cue.Balloon.Width;
    const bool tooHigh = cue.Balloon.Height != 0 && CaptionHeight(cue.Lines) > cue.Balloon.Height;
    if (tooWide || tooHigh) problems.push_back(place + "the caption does not fit its balloon");
}

}  // namespace

std::vector<SpokenClipRec> CollectClips(const Script& script, Problems& problems) {
    std::vector<SpokenClipRec> clips;
    for (const CueTable cues : script) {
        for (size_t i = 0; i < cues.size(); ++i) {
            CheckCue(cues[i], i > 0 ? &cues[i - 1] : nullptr, problems);
            if (cues[i].Clip.Kind != clipSpeech) continue;

            SpokenClipRec clip{std::string(cues[i].Clip.Name), PhrasesOf(cues[i], ClipWindow(cues.subspan(i)))};
            if (clip.Phrases.empty()) {
                problems.push_back(clip.Name + ": it needs one phrase for each stretch of talking");
            } else {
                AddClip(clips, std::move(clip), problems);
            }
        }
    }
    return clips;
}

}  // namespace sonavo::tools
