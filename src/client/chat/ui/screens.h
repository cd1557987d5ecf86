// The screens of private chat.
#pragma once

namespace perlan::client {

class Ui;

void RegisterMessageChat(Ui& ui);

}  // namespace perlan::client
