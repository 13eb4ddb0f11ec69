/// The home screen: choosing, adding and deleting users.
#pragma once

namespace sonavo {

void EnterUserSelection();
void DisplayUserSelection();

}  // namespace sonavo
