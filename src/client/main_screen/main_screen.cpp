/*
 * Hands the main screen's opening steps and its panels' windows to the Ui, and closes six of those
 * windows when the player leaves the game. The steps run later, with the guide step as argument,
 * and decide only then whether and how a window opens. Nothing here draws.
 */
#include "client/main_screen/main_screen.h"

#include "client/game.h"
#include "client/main_screen/ui/screens.h"
#include "client/main_screen/windows.h"
#include "client/ui/constants.h"
#include "client/ui/ui.h"
#include "client/ui/window_list.h"

namespace perlan::client {
namespace {

// During the guide's first shoot the menu stays away.
constexpr int STEPS_WITHOUT_MENU[] = {38, 39};

}  // namespace

void MainScreen::Register() {
  Ui& ui = game.Get<Ui>();
  ui.AddMainUiStep(MainUiStep::MainBar, [&ui](int) { ui.OpenWindow(UI_MAIN); });
  ui.AddMainUiStep(MainUiStep::RightMenu, [&ui](int guideStep) {
    if (guideStep < GUIDE_MENU_OPEN || Contains(STEPS_WITHOUT_MENU, guideStep)) return;
    RightMenuArgs menu;
    // With a window of the right-hand kind already open, the menu starts with its button out of
    // the way.
    if (ui.IsKindOpen(WINDOW_CONF_RIGHT)) menu.nStatus = RIGHTMENU_STATUS_MENUBTN_HIDE;
    ui.OpenWindow(UI_RIGHTMENU, menu);
  });
  ui.AddMainUiStep(MainUiStep::LeftBar, [&ui](int) { ui.OpenWindow(UI_LEFTBAR); });
  game.Get<Ui>().SetRightMenu([this](RightMenuStatus status) {
    // A closed menu ignores the status, as there is no window to pass it to.
    if (const auto menu = game.Get<Ui>().FindOpenWindow(UI_RIGHTMENU)) menu->Reopen(status);
  });
  RegisterTopBar(game.Get<Ui>());
  RegisterStatusPanel(game.Get<Ui>());
  RegisterSideUnit(game.Get<Ui>());
  RegisterFeatureMenu(game.Get<Ui>());
  RegisterNotifyBar(game.Get<Ui>());
  RegisterAttribute(game.Get<Ui>());
  RegisterSystemSetting(game.Get<Ui>());
}

void MainScreen::OnLeaveGame() {
  // WindowKey gives ids of different template types one common type for the loop.
  for (const WindowKey window : {WindowKey(UI_MSGNOTIFY), WindowKey(UI_MAIN), WindowKey(UI_RIGHTMENU),
                                 WindowKey(UI_LEFTBAR), WindowKey(UI_LEFTUNIT), WindowKey(UI_ATTRIBUTE)})
    game.Get<Ui>().CloseWindow(window);
}

}  // namespace perlan::client
