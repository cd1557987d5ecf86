// The classes of the relation windows.
#pragma once

namespace perlan::client {

class Ui;

void RegisterFriendScreens(Ui& ui);

}  // namespace perlan::client
