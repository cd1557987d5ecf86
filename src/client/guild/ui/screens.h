// The classes of the academy's windows.
#pragma once

namespace perlan::client {

class Ui;

void RegisterGuildChangeName(Ui& ui);

}  // namespace perlan::client
