/*
 * Lists the dye windows for the shared window tests. Plain rows name just the window, some with a
 * number; the others bring a function that logs in, closes other windows and then opens theirs,
 * because it needs an argument or a particular save.
 */
#include "client/dye/windows.h"
#include "core/shop/shop.h"
#include "support/client/window_rows.h"
#include "support/rules/samples.h"

namespace perlan::client {

WINDOW_ROWS(Dye, Row(UI_RANDOM_SHOP), Row(UI_RANSE, 222), Row(UI_RANSE_BAG), Row(UI_RANLIAO_VIM), Row(UI_RANLIAO_BAG),
            Row(UI_RANSE_TUJIAN),
            RowOpenedBy(UI_DYE_REWARD,
                        [](EveryWindow& test) {
                          test.Login();
                          test.game().Get<Ui>().CloseOtherWindow();
                          // This window shows one catalogue set, so it is opened with set 1, which
                          // the settings must hold since the result is dereferenced.
                          test.game().Get<Ui>().OpenWindow(
                              UI_DYE_REWARD, *test.game().core.template Get<core::Shop>().GetIllutrateList(1));
                        }),
            RowOpenedBy(UI_RANDOM_SHOP, "TooPoorToRefresh",
                        [](EveryWindow& test) {
                          // No cash, and 3 + 2 = 5 of the other two moneys, short of the 10
                          // diamonds that a refresh asks for without a ticket.
                          test.Login(PastGuideSave(R"({"base": {"money1": 0, "money2": 3, "money3": 2}})"));
                          test.game().Get<Ui>().CloseOtherWindow();
                          test.Open(UI_RANDOM_SHOP);
                        }),
            RowOpenedBy(UI_RANDOM_SHOP, "RefreshTicket", [](EveryWindow& test) {
              // The item comes with the save, so it is already held when the shop opens.
              test.Login(PastGuideSave(R"({"item": {"inventory": [{"id": 1010492, "count": 2}]}})"));
              test.game().Get<Ui>().CloseOtherWindow();
              test.Open(UI_RANDOM_SHOP);
            }));

}  // namespace perlan::client
