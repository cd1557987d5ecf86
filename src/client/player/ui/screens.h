// The classes of the player's own windows.
#pragma once

namespace perlan::client {

class Ui;

void RegisterChangeName(Ui& ui);

}  // namespace perlan::client
