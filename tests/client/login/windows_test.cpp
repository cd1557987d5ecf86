/*
 * Lists the windows of the login and SDK screens, each with the state it is to be opened in, as
 * rows for a shared window test. A plain row names a window and, where needed, the arguments to
 * open it with. A row with a function takes over the way there: it starts the game or logs in,
 * prepares any saved data, then taps or opens its way to the window named in the row. The function
 * holds no state of its own and works only through the test object it is handed, so its steps must
 * run in the order written.
 */
#include "client/login/windows.h"

#include "client/sdk/sdk.h"
#include "client/sdk/windows.h"
#include "support/client/window_rows.h"

namespace perlan::client {

// A window with several rows gives the further ones a name, such as "NoOpeningTime" or "Boy", to
// tell them apart; the first row of each window goes without.
WINDOW_ROWS(Login,
            RowOpenedBy(UI_MAINMENU,
                        [](EveryWindow& test) {
                          test.Start();
                          // The start may put the notice confirmation in front of the title; its
                          // button has to be tapped before the main menu can be used.
                          test.Tap("BtnOk");
                        }),
            Row(UI_NOOPEN_MSG, {1, "星光大道", "2021-9-3 10:00:00"}),
            // An opening time that does not read as one leaves the layout's line.
            RowOpenedBy(UI_NOOPEN_MSG, "NoOpeningTime",
                        [](EveryWindow& test) {
                          test.Login();
                          // "明天" is a word, not a date like the "2021-9-3 10:00:00" of the row
                          // above, so no time can be read from it.
                          test.Open(UI_NOOPEN_MSG, {12, "星光大道", "明天"});
                        }),
            Row(UI_NOTICE, {{{"第1条", "内容"}}, "用户协议"}),
            // Several entries, one without a title and one with a long text, under the layout's own title.
            RowOpenedBy(UI_NOTICE, "SeveralUntitled",
                        [](EveryWindow& test) {
                          test.Login();
                          // The second argument, the window title that the plain row gives as
                          // "用户协议", is left out here.
                          test.Open(UI_NOTICE, {{{"第1条", "内容"},
                                                 {"", "没有标题的一条"},
                                                 {"第3条",
                                                  "很长的一条内容，很长的一条内容，很长的一条内容，很长的一条内容，"
                                                  "很长的一条内容，很长的一条内容，很长的一条内容。"}}});
                        }),
            Row(UI_NOTICE_CONFIRM, {{{"", "摘要"}}, "隐私政策"}),
            Row(UI_CAPTCHA, {"https://pictures.perlan.test/captcha-1/2468.png"}), Row(UI_ROLE_SELECT), Row(UI_LOGIN),
            Row(UI_LOGIN_NIXA, {.user = "maker01", .pw = "secret1"}),
            RowOpenedBy(UI_ZONELIST,
                        [](EveryWindow& test) {
                          // This row stops short of a login, because the zone list is reached from
                          // a button on the title.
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
            // A boy, with the name he was given, once the login has chosen the zone.
            RowOpenedBy(UI_CREATEROLE, "Boy",
                        [](EveryWindow& test) {
                          test.Start();
                          test.Tap("BtnOk");
                          test.Tap("BtnEnterGame");
                          // Entering the game has already opened this window with the game's own
                          // arguments. It is closed first, so that what is shown comes from the
                          // arguments below.
                          test.game().Get<Ui>().CloseWindow(UI_CREATEROLE);
                          test.Open(UI_CREATEROLE, {.nSex = core::PLAYER_MALE, .sName = "星河"});
                        }),
            Row(UI_SDKLOGIN),
            // Opened with the account and password to show.
            RowOpenedBy(UI_SDKLOGIN, "GivenAccount",
                        [](EveryWindow& test) {
                          test.Login();
                          test.Open(UI_SDKLOGIN, {.sAccount = "13800000001", .sPassword = "abc"});
                        }),
            Row(UI_SDKREGISTER, {UI_BINDPHONE, "guest0001"}),
            RowOpenedBy(UI_SDKREGISTER, "Register",
                        [](EveryWindow& test) {
                          test.Login();
                          // The first argument selects what the one window is used for: binding a
                          // phone in the plain row, registering here, a forgotten password in the
                          // next.
                          test.Open(UI_SDKREGISTER, {UI_REGISTER, "13800000001", "pw1xyz"});
                        }),
            // A phone too short to be sent a code.
            RowOpenedBy(UI_SDKREGISTER, "ForgottenPassword",
                        [](EveryWindow& test) {
                          test.Login();
                          // Six digits, against the eleven of "13800000001" above; the password is
                          // left out as well.
                          test.Open(UI_SDKREGISTER, {UI_FORGETPASSWORD, "138000"});
                        }),
            Row(UI_BIND_PAGE),
            RowOpenedBy(UI_SDKROLESELECT,
                        [](EveryWindow& test) {
                          test.Login();
                          // The user is saved before the window opens, so that there is a role to
                          // list. This role has no zone name, portrait or last login, which leaves
                          // those fields at their defaults.
                          test.game().Get<Sdk>().SaveUserList(
                              {.account = "guest0001",
                               .password = "pw1xyz",
                               .list = {{.zone = 2, .account = "001001", .name = "小星"}}});
                          test.Open(UI_SDKROLESELECT);
                        }),
            // Two users' roles, the newest first, one of them with a portrait and a frame.
            RowOpenedBy(UI_SDKROLESELECT, "RolesOfTwoUsers", [](EveryWindow& test) {
              test.Login();
              // The last logins share their first part, 2922, and differ in the second: 1000 and
              // 3000 for this user, 2000 for the next. Newest first therefore gives 阿星, 晴天, 小雨,
              // with the second user's role between the two of the first, an order that neither
              // the saving order nor grouping by user would give.
              test.game().Get<Sdk>().SaveUserList({.phone = "13800000001",
                                                   .password = "secret12",
                                                   .list = {{.zone = 2,
                                                             .account = "0200000001",
                                                             .zone_name = "区2",
                                                             .name = "小雨",
                                                             .last_login = TimeStamp{2922, 1000}},
                                                            {.zone = 3,
                                                             .account = "0300000001",
                                                             .zone_name = "区3",
                                                             .rank = 2,
                                                             .level = 35,
                                                             .frame = 1,
                                                             .name = "阿星",
                                                             .sex = 1,
                                                             .portrait = "https://pictures.perlan.test/portrait/a.jpg",
                                                             .last_login = TimeStamp{2922, 3000}}}});
              // This user is known by an account where the first has a phone, and the role shares
              // zone 2 with 小雨 under another role account.
              test.game().Get<Sdk>().SaveUserList({.account = "ab_1",
                                                   .password = "pw1xyz",
                                                   .list = {{.zone = 2,
                                                             .account = "0200000002",
                                                             .zone_name = "区2",
                                                             .name = "晴天",
                                                             .last_login = TimeStamp{2922, 2000}}}});
              test.Open(UI_SDKROLESELECT);
            }));

}  // namespace perlan::client
