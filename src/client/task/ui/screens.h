// The classes of the windows of tasks and phone calls.
#pragma once

namespace perlan::client {

class Ui;

void RegisterPhone(Ui& ui);
void RegisterTaskGoods(Ui& ui);
void RegisterTaskPrompt(Ui& ui);
void RegisterTaskInfo(Ui& ui);
void RegisterTaskNavigate(Ui& ui);

}  // namespace perlan::client
