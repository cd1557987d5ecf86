#include "client/achievement/windows.h"

#include "support/client/window_rows.h"

namespace perlan::client {

WINDOW_ROWS(Achievement, Row(UI_ACHIEVEMENT, {.nPageNo = ACHIEVE_PAGE_LIFE, .nAchieveId = 2}),
            Row(UI_ACHIEVENOTIFY, {.nId = 10, .nPoint = 1, .nMaxPoint = 3}),
            // A player well on in the game, on the page that the screen chooses by itself.
            RowOpenedBy(UI_ACHIEVEMENT, "FarOn",
                        [](EveryWindow& test) {
                          test.Login(FullSave());
                          test.game().Get<Ui>().CloseOtherWindow();
                          test.Open(UI_ACHIEVEMENT);
                        }),
            // Levels that pay a photo frame and a costume name them in place of the amounts.
            RowOpenedBy(UI_ACHIEVEMENT, "NamedRewards",
                        [](EveryWindow& test) {
                          test.Login(
                              PastGuideSave(R"({"achievement": [{"id": 2, "level": 3}, {"id": 3, "level": 3}]})"));
                          test.game().Get<Ui>().CloseOtherWindow();
                          test.Open(UI_ACHIEVEMENT, {.nPageNo = ACHIEVE_PAGE_LIFE});
                        }),
            // A finished achievement offers its button instead of the progress.
            RowOpenedBy(UI_ACHIEVENOTIFY, "Done", [](EveryWindow& test) {
              test.Login();
              test.game().Get<Ui>().CloseOtherWindow();
              test.game().Get<Ui>().OpenWindow(UI_ACHIEVENOTIFY, {.nId = 10, .nPoint = 3, .nMaxPoint = 3});
            }));

}  // namespace perlan::client
