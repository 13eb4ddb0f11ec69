/// The codes by which the steps of the playback say whether it is to go on.
#pragma once

namespace sonavo::synth {

enum class PlayCodeEnum { goOn, outputFailed, songEnded };

/// The rest of the song's events are not to be played.
constexpr bool IsSkipFileCode(PlayCodeEnum code) { return code != PlayCodeEnum::goOn; }

}  // namespace sonavo::synth
