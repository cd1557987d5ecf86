// The classes of the achievement windows.
#pragma once

namespace perlan::client {

class Ui;

void RegisterAchievementScreens(Ui& ui);

}  // namespace perlan::client
