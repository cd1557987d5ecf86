// The prayer window.
#pragma once

namespace perlan::client {

class Ui;

void RegisterPrayWindow(Ui& ui);

}  // namespace perlan::client
