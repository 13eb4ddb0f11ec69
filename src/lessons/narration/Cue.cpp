#include "lessons/narration/Cue.h"

#include <algorithm>

namespace sonavo {

const NarrationCueRec* FindCue(CueTable cues, int step) {
    const auto found = std::ranges::lower_bound(cues, step, {}, &NarrationCueRec::LastStep);
    return found != cues.end() && found->FirstStep <= step ? &*found : nullptr;
}

NarrationCueRec Moved(NarrationCueRec cue, int distance) {
    cue.Figure.X += distance;
    cue.Balloon.X += distance;
    return cue;
}

std::vector<TalkRec> TalkStretches(const NarrationCueRec& cue) {
    std::vector<TalkRec> stretches;
    for (size_t end = 0; end < cue.Talk.size(); end += 2) {
        stretches.push_back({end == 0 ? 0 : cue.Talk[end - 1], cue.Talk[end]});
    }
    return stretches;
}

std::string ClipPath(std::string_view name) {
    return "Sounds/" + std::string(name) + (name.ends_with(".wav") ? "" : ".ogg");
}

std::string ShownText(std::string_view line) {
    std::string text(line);
    std::erase(text, phraseMark);
    return text;
}

int CaptionWidth(const Caption& lines) {
    constexpr int characterWidth = 9;
    constexpr int indent = 5;
    size_t longest = 0;
    for (const std::string_view line : lines) longest = std::max(longest, ShownText(line).size());
    return indent + characterWidth * static_cast<int>(longest);
}

int CaptionHeight(const Caption& lines) {
    if (!lines[2].empty()) return 70;
    return lines[1].empty() ? 30 : 50;
}

}  // namespace sonavo
