/// Time made visible: Purrin walks to the right and bounces a ball, whose path becomes the steady beat.
#pragma once

#include "lessons/intro/IntroScript.h"

namespace sonavo {

/// One step of the scene, from `walkFirstStep` to the end of its topic.
void NarrateTimeWalk();

}  // namespace sonavo
