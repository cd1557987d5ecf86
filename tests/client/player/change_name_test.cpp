#include "client/channel/channel.h"
#include "client/player/windows.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class Renaming : public Journey {
 protected:
  void OpenScreen() {
    Open(UI_CHANGE_NAME, {.fnCallback = [this](const std::string& name) { reported = name; }});
  }

  void Submit(std::string_view name) {
    Tap("BtnInputName");
    Type(name);
    Tap("BtnSure");
  }

  std::string reported;
};

TEST_F(Renaming, ChecksTheNameBeforeItAsks) {
  files.AppendTo("/common/player/namefilter.csv", "坏名\n");
  Login();
  OpenScreen();
  Tap("BtnSure");
  EXPECT_EQ(BoxText(), "请输入您的角色的名字。");
  Tap("确定");
  Submit(" 星 ");
  EXPECT_EQ(BoxText(), "角色名必须为2至6个字符。");
  Tap("确定");
  Submit("坏&名");
  Tap("确定");
  EXPECT_EQ(BoxText(), "您请求的角色名中含有非法字词！");
  EXPECT_EQ(game().channel.MaskNameFilter("a坏 名"), "a**");
  Tap("确定");
  Submit(core().me.GetPlayerName());
  EXPECT_FALSE(IsOpen(UI_CHANGE_NAME));
  EXPECT_EQ(reported, "");
}

TEST_F(Renaming, TheOpenerLearnsTheNameThatWasSent) {
  Login();
  OpenScreen();
  Tap("BtnRandomName");
  const std::string name = TextOf(UI_CHANGE_NAME, "TxtInputName");
  Tap("BtnSure");
  EXPECT_EQ(BoxText(), Text("确定修改角色名为", name, "吗？"));
  Tap("确定");
  ui().CloseWindow(UI_CHANGE_NAME);
  EXPECT_EQ(reported, name);
}

// The game server answers a rename, and the name is the player's on both sides.
TEST_F(Renaming, TheServerAnswersAndTheNameIsHers) {
  Login();
  OpenScreen();
  Submit("新名字");
  Tap("确定");
  EXPECT_FALSE(IsOpen(UI_WAITING));
  EXPECT_EQ(BoxText(), "修改角色名成功");
  Tap("确定");
  EXPECT_FALSE(IsOpen(UI_CHANGE_NAME));
  EXPECT_EQ(core().me.GetPlayerName(), "新名字");
  EXPECT_EQ(server.core.me.GetPlayerName(), "新名字");
}

TEST_F(Renaming, ThePriceIsCheckedAfterTheQuestion) {
  Login(RichSave(R"({"base": {"money2": 49, "money3": 0}})"));
  OnBoth([](core::Core& side) { side.me.AddRenameCount(); });
  OpenScreen();
  EXPECT_EQ(TextOf(UI_CHANGE_NAME, "TxtTips"), "免费改名机会已用完，本次改名需要50钻");
  Submit("六个字的名字");
  Tap("确定");
  EXPECT_EQ(BoxText(), "您的钻石不足，无法完成本次支付！");
}

}  // namespace
}  // namespace perlan::client
