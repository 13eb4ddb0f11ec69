#include "engine/Options.h"

namespace sonavo {

void ResetOptions() {
    Options = {};
    LabelMode = LabelModeEnum::lyrics;
}

}  // namespace sonavo
