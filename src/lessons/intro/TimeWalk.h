/// Time made visible: Purrin walks to the right and bounces a ball, whose path becomes the steady beat.
#pragma once

namespace sonavo {

constexpr int walkFirstStep = 5236;

/// One step of the scene, from `walkFirstStep` to the end of its topic.
void NarrateTimeWalk();

}  // namespace sonavo
