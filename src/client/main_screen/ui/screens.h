// The classes of the main screen's windows and the player's panels.
#pragma once

namespace perlan::client {

class Ui;

void RegisterTopBar(Ui& ui);
void RegisterStatusPanel(Ui& ui);
void RegisterSideUnit(Ui& ui);
void RegisterFeatureMenu(Ui& ui);
void RegisterNotifyBar(Ui& ui);
void RegisterAttribute(Ui& ui);
void RegisterSystemSetting(Ui& ui);

}  // namespace perlan::client
