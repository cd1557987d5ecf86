// The classes of the present windows.
#pragma once

namespace perlan::client {

class Ui;

void RegisterPresentScreens(Ui& ui);

}  // namespace perlan::client
