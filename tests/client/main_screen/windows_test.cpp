/*
 * Lists the main screen's windows as test rows, some plain and some opened by a callback that
 * first logs in with the past-guide save.
 */
#include "client/main_screen/windows.h"

#include "support/client/window_rows.h"

namespace perlan::client {
namespace {

// The menu and the side unit are for a player past the guide.
WindowCase PastGuideRow(WindowKey id, std::function<void(Ui&)> open) {
  // The lambda holds its own copy of open, so the row stays usable after this function returns.
  return RowOpenedBy(id, [open](EveryWindow& test) {
    test.Login(PastGuideSave());
    test.game().Get<Ui>().CloseOtherWindow();
    open(test.game().Get<Ui>());
  });
}

}  // namespace

WINDOW_ROWS(MainScreen, Row(UI_MAIN), Row(UI_MSGNOTIFY), Row(UI_ATTRIBUTE), Row(UI_SYSTEMSETTING), Row(UI_LEFTBAR),
            PastGuideRow(UI_RIGHTMENU, [](Ui& ui) { ui.OpenWindow(UI_RIGHTMENU); }),
            PastGuideRow(UI_LEFTUNIT, [](Ui& ui) { ui.OpenWindow(UI_LEFTUNIT); }),
            RowOpenedBy(UI_MAIN, "PastGuide", [](EveryWindow& test) {
              // UI_MAIN has a plain row too; the "PastGuide" label tells this one apart.
              test.Login(PastGuideSave());
              test.game().Get<Ui>().CloseOtherWindow();
              test.Open(UI_MAIN);
            }));

}  // namespace perlan::client
