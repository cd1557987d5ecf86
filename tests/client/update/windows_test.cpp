/*
 * Lists the update windows for the shared window tests. Two rows name only their window, while the
 * other four log in first and then pass a chosen nSize to Open.
 */
#include "client/update/windows.h"

#include "support/client/window_rows.h"

namespace perlan::client {

// The download's size on both sides of a kilobyte and of a megabyte.
WINDOW_ROWS(Update, Row(UI_UPDATING), Row(UI_UPGRADE_CONFIRM),
            RowOpenedBy(UI_UPGRADE_CONFIRM, "UnderAKilobyte",
                        [](EveryWindow& test) {
                          test.Login();
                          test.Open(UI_UPGRADE_CONFIRM, {.nSize = 1023});
                        }),
            RowOpenedBy(UI_UPGRADE_CONFIRM, "AKilobyte",
                        [](EveryWindow& test) {
                          test.Login();
                          test.Open(UI_UPGRADE_CONFIRM, {.nSize = 1024});
                        }),
            RowOpenedBy(UI_UPGRADE_CONFIRM, "UnderAMegabyte",
                        [](EveryWindow& test) {
                          test.Login();
                          // This is 1,048,064 bytes, or 1023.5 kilobytes: 512 bytes short of a
                          // megabyte.
                          test.Open(UI_UPGRADE_CONFIRM, {.nSize = 1024 * 1023 + 512});
                        }),
            RowOpenedBy(UI_UPGRADE_CONFIRM, "Megabytes", [](EveryWindow& test) {
              test.Login();
              // Multiplying before dividing keeps the half in integer arithmetic, giving 2,621,440
              // bytes, or 2.5 megabytes.
              test.Open(UI_UPGRADE_CONFIRM, {.nSize = 1024 * 1024 * 5 / 2});
            }));

}  // namespace perlan::client
