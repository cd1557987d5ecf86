// The screens of the data update.
#pragma once

namespace perlan::client {

class Ui;

void RegisterUpdating(Ui& ui);
void RegisterUpgradeConfirm(Ui& ui);

}  // namespace perlan::client
