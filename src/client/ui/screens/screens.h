// The classes of the stock windows.
#pragma once

namespace perlan::client {

class Ui;

void RegisterMsgBox(Ui& ui);
void RegisterWaiting(Ui& ui);
void RegisterLessonRule(Ui& ui);
void RegisterLoading(Ui& ui);

}  // namespace perlan::client
