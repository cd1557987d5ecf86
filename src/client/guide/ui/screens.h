// The classes of the guide's overlays.
#pragma once

namespace perlan::client {

class Ui;

void RegisterGuideOverlays(Ui& ui);

}  // namespace perlan::client
