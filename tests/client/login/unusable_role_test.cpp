// A registration answered with a role that can't be taken: an empty account, or a password that isn't Base64.
#include "client/login/login.h"
#include "client/login/windows.h"
#include "core/me/me.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

using UnusableRole = Journey;

// The error box says the account's data is wrong, and its button leads back to the title, not to a role list.
TEST_F(UnusableRole, ARegisteredRoleThatCantBeTakenLeadsBackToTheTitle) {
  const struct {
    std::string_view name;
    std::string_view answer;
  } cases[] = {
      {"an empty account", R"({"account": "", "password": "c2VjcmV0"})"},
      {"a password that isn't Base64", R"({"account": "009001", "password": "***"})"},
  };
  Start();
  if (IsOpen(UI_NOTICE_CONFIRM)) Tap("BtnOk");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    server.scriptedRegisterReplies.push_back(Json(c.answer));
    Tap("BtnEnterGame");
    Tap("BtnInputName");
    Type("星光");
    Tap("BtnSure");
    ASSERT_TRUE(IsOpen(UI_MSGBOX)) << Screen();
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "错误");
    EXPECT_EQ(BoxText(), "您的帐号数据存在异常，请联系客服。");
    Tap("确定");
    EXPECT_TRUE(IsOpen(UI_MAINMENU)) << Screen();
    EXPECT_FALSE(IsOpen(UI_ROLE_SELECT));
    EXPECT_FALSE(IsOpen(UI_CREATEROLE));
    EXPECT_FALSE(core().Get<core::Me>().GetPlayer());
  }
}

}  // namespace
}  // namespace perlan::client
