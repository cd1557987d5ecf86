/*
 * Answers false whenever the plane's status is asked for.
 */
#include "client/main_screen/main_screen.h"

namespace perlan::client {

bool MainScreen::GetShowPlaneStatus() const { return false; }

}  // namespace perlan::client
