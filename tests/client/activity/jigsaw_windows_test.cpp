/*
 * Adds the jigsaw board and its reward list to the table of window cases, each opened after a
 * login on the sample event.
 */
#include "client/activity/windows.h"
#include "core/activity/activity.h"
#include "support/client/window_rows.h"

namespace perlan::client {
namespace {

// The sample jigsaw event, as the login's event lists bring it.
WindowCase JigsawRow(WindowKey id, void (*open)(Ui& ui, const core::EventSetting& event)) {
  // The opener is captured by value, because the case runs after this function has returned and
  // its parameters are gone.
  return RowOpenedBy(id, [open](EveryWindow& test) {
    test.Login();
    test.game().Get<Ui>().CloseOtherWindow();
    const core::EventSetting* event = test.game().core.Get<core::Activity>().GetEventSetting("jigsaw", 1);
    ASSERT_TRUE(event);
    open(test.game().Get<Ui>(), *event);
  });
}

}  // namespace

WINDOW_ROWS(Jigsaw,
            JigsawRow(UI_JIGSAW,
                      [](Ui& ui, const core::EventSetting& event) { ui.OpenWindow(UI_JIGSAW, {.tbSetting = event}); }),
            JigsawRow(UI_JIGSAW_REWARD, [](Ui& ui, const core::EventSetting& event) {
              ui.OpenWindow(UI_JIGSAW_REWARD, {.tbSetting = event});
            }));

}  // namespace perlan::client
