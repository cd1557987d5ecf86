/*
 * Lists the dress windows as rows for the shared window checks, with the exchange listed twice:
 * once plainly and once opened by a lambda that first logs in with a prepared save.
 */
#include "client/dress/windows.h"
#include "support/client/window_rows.h"
#include "support/rules/samples.h"

namespace perlan::client {

WINDOW_ROWS(Dress, Row(UI_DRESS_VOTE), Row(UI_DRESS_RECORD, 2), Row(UI_DRESS_RANK), Row(UI_DRESS_EXCHANGE),
            RowOpenedBy(UI_DRESS_EXCHANGE, "CostumeOwned", [](EveryWindow& test) {
              // Eight costumes are worn; 190018 is in the list without a wear flag, so it is owned
              // but not put on.
              test.Login(PastGuideSave(
                  R"({"costume": {"list": [{"id": 150001, "wear": true}, {"id": 130001, "wear": true},)"
                  R"( {"id": 290001, "wear": true}, {"id": 300001, "wear": true}, {"id": 310001, "wear": true},)"
                  R"( {"id": 330017, "wear": true}, {"id": 348012, "wear": true}, {"id": 342001, "wear": true},)"
                  R"( {"id": 190018}]}})"));
              test.game().Get<Ui>().CloseOtherWindow();
              test.Open(UI_DRESS_EXCHANGE);
            }));

}  // namespace perlan::client
