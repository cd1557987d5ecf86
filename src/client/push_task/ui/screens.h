// The classes of the windows of offered tasks.
#pragma once

namespace perlan::client {

class Ui;

void RegisterPushTaskScreens(Ui& ui);

}  // namespace perlan::client
