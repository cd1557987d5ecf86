#include "client/login/windows.h"

#include "client/sdk/sdk.h"
#include "client/sdk/windows.h"
#include "support/client/window_rows.h"

namespace perlan::client {

WINDOW_ROWS(Login,
            RowOpenedBy(UI_MAINMENU,
                        [](EveryWindow& test) {
                          test.Start();
                          test.Tap("BtnOk");
                        }),
            Row(UI_NOOPEN_MSG, {1, "星光大道", "2021-9-3 10:00:00"}), Row(UI_NOTICE, {{{"第1条", "内容"}}, "用户协议"}),
            Row(UI_NOTICE_CONFIRM, {{{"", "摘要"}}, "隐私政策"}),
            Row(UI_CAPTCHA, {"https://pictures.perlan.test/captcha-1/2468.png"}), Row(UI_ROLE_SELECT), Row(UI_LOGIN),
            Row(UI_LOGIN_NIXA, {.user = "maker01", .pw = "secret1"}),
            RowOpenedBy(UI_ZONELIST,
                        [](EveryWindow& test) {
                          test.Start();
                          test.Tap("BtnOk");
                          test.Tap("BtnChangeZone");
                        }),
            RowOpenedBy(UI_CREATEROLE,
                        [](EveryWindow& test) {
                          test.Start();
                          test.Tap("BtnOk");
                          test.Tap("BtnEnterGame");
                        }),
            Row(UI_SDKLOGIN), Row(UI_SDKREGISTER, {UI_BINDPHONE, "guest0001"}), Row(UI_BIND_PAGE),
            RowOpenedBy(UI_SDKROLESELECT, [](EveryWindow& test) {
              test.Login();
              test.game().sdk.SaveUserList({.account = "guest0001",
                                            .password = "pw1xyz",
                                            .list = {{.zone = 2, .account = "001001", .name = "小星"}}});
              test.Open(UI_SDKROLESELECT);
            }));

}  // namespace perlan::client
