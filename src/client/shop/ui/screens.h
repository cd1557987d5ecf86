// The classes of the costume shops' windows.
#pragma once

namespace perlan::client {

class Ui;

void RegisterShopScreens(Ui& ui);

}  // namespace perlan::client
