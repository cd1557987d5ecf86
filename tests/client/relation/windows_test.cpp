/*
 * Lists the friend window for the window-row tests three times: once plainly, and twice with an
 * opener that first logs in with prepared relations. Those two differ in the open call: one passes
 * no option, the other a picker's label, callback and type.
 */
#include "client/relation/windows.h"
#include "support/client/window_rows.h"
#include "support/rules/samples.h"

namespace perlan::client {

namespace {

// Two friends, one of them with points, two followed and one blocked, among them a role deleted since.
void LoginWithFriends(EveryWindow& test) {
  test.Login(RichSave(R"({"relation": {"friendship": [{"account": "200001", "point": 120}],)"
                      R"( "follow": ["200005", "29999999"], "black": ["200003"]}})"));
  // The save lists one friend, 200001, and this adds the second. It reads the player's account
  // from the running game, so it follows the login.
  test.host.population().Befriend("veteran", test.game().core.Get<core::Me>().GetAccount());
  test.game().Get<Ui>().CloseOtherWindow();
}

}  // namespace

WINDOW_ROWS(Relation, Row(UI_FRIEND),
            RowOpenedBy(UI_FRIEND, "EveryList",
                        [](EveryWindow& test) {
                          LoginWithFriends(test);
                          test.Open(UI_FRIEND);
                        }),
            RowOpenedBy(UI_FRIEND, "Picker", [](EveryWindow& test) {
              LoginWithFriends(test);
              test.Open(UI_FRIEND, FriendPickerOption{.sLabel = "邀请",
                                                      .fnBtnCallback = [](const FriendEntry&) { return false; },
                                                      .sType = "invite_bee"});
            }));

}  // namespace perlan::client
