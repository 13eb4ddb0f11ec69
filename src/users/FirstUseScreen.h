/// Finishes a fresh installation: the administrator gives a name and a password, and the data files are created.
#pragma once

namespace sonavo {

void EnterFirstUse();
void DisplayFirstUse();

}  // namespace sonavo
