/// The About box.
#pragma once

namespace sonavo {

void DisplayAbout();

}  // namespace sonavo
