// The returning player's event screen and the welcome-back letter.
#pragma once

namespace perlan::client {

class Ui;

void RegisterReturnWindows(Ui& ui);

}  // namespace perlan::client
