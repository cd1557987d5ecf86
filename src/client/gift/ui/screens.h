// The classes of the gift windows.
#pragma once

namespace perlan::client {

class Ui;

void RegisterGiftScreens(Ui& ui);

}  // namespace perlan::client
