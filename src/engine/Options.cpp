#include "engine/Options.h"

namespace sonavo {

void ResetOptions() {
    Options = {};
    LabelMode = LabelModeEnum::Lyrics;
}

}  // namespace sonavo
