#include "client/main_screen/main_screen.h"

#include "client/game.h"
#include "client/main_screen/ui/screens.h"
#include "client/main_screen/windows.h"
#include "client/ui/ui.h"

namespace perlan::client {

void MainScreen::Register() {
  RegisterTopBar(game.ui);
  RegisterStatusPanel(game.ui);
  RegisterSideUnit(game.ui);
  RegisterFeatureMenu(game.ui);
  RegisterNotifyBar(game.ui);
  RegisterAttribute(game.ui);
  RegisterSystemSetting(game.ui);
}

void MainScreen::OnLeaveGame() {
  for (const WindowKey window : {WindowKey(UI_MSGNOTIFY), WindowKey(UI_MAIN), WindowKey(UI_RIGHTMENU),
                                 WindowKey(UI_LEFTBAR), WindowKey(UI_LEFTUNIT), WindowKey(UI_ATTRIBUTE)})
    game.ui.CloseWindow(window);
}

}  // namespace perlan::client
