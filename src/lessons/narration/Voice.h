/// The clips of the running lesson, and when Purrin's mouth moves to them.
#pragma once

#include <optional>
#include <string_view>

#include "lessons/narration/Cue.h"
#include "platform/Speakers.h"

namespace sonavo {

void LoadClip(const ClipRec& clip);
void ReleaseClips();
/// As at the program's start: no clip is held, and none of an earlier start is touched.
void ResetVoice();

/// For playing a clip on another source than the voice. A cue of the lesson has to name it.
SoundBuffer ClipBuffer(std::string_view name);

/// Starts or stops the voice as the cue says, from the current script step.
void StartCueClip(const NarrationCueRec& cue);
void StopVoice();

/// How many steps the mouth has been moving; empty while it rests.
std::optional<int> TalkStep();

/// The stretches of steps in which a clip is audible. The gaps between syllables and words do not part them.
std::vector<TalkRec> FindTalking(const PcmRec& clip);

}  // namespace sonavo
