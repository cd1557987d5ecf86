// The classes of the guide's overlays.
#pragma once

namespace perlan::client {

class Ui;

void RegisterGuideArrow(Ui& ui);
void RegisterGuideCovers(Ui& ui);

}  // namespace perlan::client
