/// The home screen: choosing, adding and deleting users.
#pragma once

namespace sonavo {

/// What was typed and chosen here, and the authorization, as the program starts with them.
void ResetUserSelection();
void EnterUserSelection();
void DisplayUserSelection();

}  // namespace sonavo
