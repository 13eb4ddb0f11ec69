/// Reads the cue tables for the clips that have to be spoken, and checks the tables on the way.
#pragma once

#include <string>
#include <vector>

#include "lessons/narration/Cue.h"

namespace sonavo::tools {

/// Times are script steps from the start of the clip.
struct PhraseRec {
    std::string Words;
    int Start = 0;
    int TalkEnd = 0;  ///< When the mouth stops; 0 where it follows the speech.
    int Limit = 0;    ///< When the next phrase or the next clip begins.
};

struct SpokenClipRec {
    std::string Name;
    std::vector<PhraseRec> Phrases;
};

using Problems = std::vector<std::string>;

/// Each clip once, however many cues play it, with the shortest time that one of them allows.
std::vector<SpokenClipRec> CollectClips(const Script& script, Problems& problems);

}  // namespace sonavo::tools
