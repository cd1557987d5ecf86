// The mailbox's screens.
#pragma once

namespace perlan::client {

class Ui;

void RegisterMailbox(Ui& ui);

}  // namespace perlan::client
