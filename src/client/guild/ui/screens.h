// The classes of the academy's windows.
#pragma once

#include <string>

#include "base/number.h"

namespace perlan::client {

class Ui;

void RegisterGuildScreens(Ui& ui);
void RegisterGuildAdviserScreens(Ui& ui);
void RegisterGuildChangeName(Ui& ui);

// What the academy screens draw alike.
std::string GuildIcon(int photo);
// "5" for 0.05.
std::string RatePercent(Number rate);

}  // namespace perlan::client
