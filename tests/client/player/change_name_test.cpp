#include "client/channel/channel.h"
#include "client/player/windows.h"
#include "client/ui/windows.h"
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
  EXPECT_EQ(Sent("rename"), List{}) << "a name the filter refuses is not sent";
  EXPECT_FALSE(IsOpen(UI_WAITING));
  EXPECT_EQ(game().Get<Channel>().MaskNameFilter("a坏 名"), "a**");
  Tap("确定");
  Submit(core().Get<core::Me>().GetPlayerName());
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
  EXPECT_EQ(core().Get<core::Me>().GetPlayerName(), "新名字");
  EXPECT_EQ(server.core.Get<core::Me>().GetPlayerName(), "新名字");
}

TEST_F(Renaming, ThePriceIsCheckedAfterTheQuestion) {
  Login(RichSave(R"({"base": {"money2": 49, "money3": 0}})"));
  OnBoth([](core::Core& side) { side.Get<core::Me>().AddRenameCount(); });
  OpenScreen();
  EXPECT_EQ(TextOf(UI_CHANGE_NAME, "TxtTips"), "免费改名机会已用完，本次改名需要50钻");
  Submit("六个字的名字");
  Tap("确定");
  EXPECT_EQ(BoxText(), "您的钻石不足，无法完成本次支付！");
}

// A rename asks no cash: with none, the free rename goes through, and so does a paid one with its price in diamonds to
// the last one.
TEST_F(Renaming, ARenameAsksNoCashAndTakesThePriceToTheLastDiamond) {
  for (const bool paid : {false, true}) {
    SCOPED_TRACE(paid ? "paid" : "free");
    Login(RichSave(R"({"base": {"money1": 0, "money2": 50, "money3": 0}})"));
    if (paid) OnBoth([](core::Core& side) { side.Get<core::Me>().AddRenameCount(); });
    OpenScreen();
    Submit("新名字");
    Tap("确定");
    ASSERT_EQ(Sent("rename").size(), paid ? 2u : 1u);
    EXPECT_EQ(Sent("rename").back(), Value("新名字"));
    EXPECT_EQ(CloseBox(), "修改角色名成功");
    EXPECT_FALSE(IsOpen(UI_CHANGE_NAME));
    EXPECT_EQ(core().Get<core::Me>().GetPlayerName(), "新名字");
  }
}

// The tip tells a free rename from a paid one, and only a paid one shows its price, in its own colour.
TEST_F(Renaming, TheTipSaysWhetherTheRenameIsFreeOrWhatItCosts) {
  Login();
  OpenScreen();
  EXPECT_EQ(TextOf(UI_CHANGE_NAME, "TxtTips"), "每个角色仅有一次免费改名的机会，请慎重哦！");
  EXPECT_FALSE(At(UI_CHANGE_NAME, "WndCost").IsVisible());
  EXPECT_TRUE(At(UI_CHANGE_NAME, "TxtChange").IsVisible());
  ui().CloseWindow(UI_CHANGE_NAME);

  OnBoth([](core::Core& side) { side.Get<core::Me>().AddRenameCount(); });
  OpenScreen();
  EXPECT_EQ(At(UI_CHANGE_NAME, "TxtTips").Runs(),
            (std::vector<host::TextRun>{{"免费改名机会已用完，本次改名需要"}, {"50", "#D95A2E"}, {"钻"}}));
  EXPECT_TRUE(At(UI_CHANGE_NAME, "WndCost").IsVisible());
  EXPECT_EQ(TextOf(UI_CHANGE_NAME, "TxtCost"), "50");
  EXPECT_FALSE(At(UI_CHANGE_NAME, "TxtChange").IsVisible());
}

// Two and six characters are the bounds of a name, each Chinese character one; the question's "取消" sends nothing,
// and closing the screen after a request never tells the opener.
TEST_F(Renaming, TheNamesBoundsTheQuestionAndTheCloseButton) {
  Login();
  OpenScreen();
  Submit("星星");
  EXPECT_EQ(BoxText(), "确定修改角色名为星星吗？");
  Tap("取消");
  EXPECT_FALSE(IsOpen(UI_MSGBOX));
  EXPECT_TRUE(Sent("rename").empty());
  // The server's own name filter, read at its first rename, turns this one down: the screen stays for another try.
  files.AppendTo("/common/player/namefilter.csv", "星星\n");
  Tap("BtnSure");
  Tap("确定");
  ASSERT_EQ(Sent("rename"), List{Value("星星")});
  CloseBox();
  ASSERT_TRUE(IsOpen(UI_CHANGE_NAME));
  Tap("BtnClose");
  EXPECT_FALSE(IsOpen(UI_CHANGE_NAME));
  EXPECT_EQ(reported, "");
}

// A request the server turned down is forgotten when she then keeps her own name: the screen closes untold.
TEST_F(Renaming, KeepingHerNameAfterATurnedDownRequestTellsTheOpenerNothing) {
  Login();
  // The server's own name filter turns the name down; the client's, read at the login, lets it through.
  files.AppendTo("/common/player/namefilter.csv", "星星\n");
  OpenScreen();
  Submit("星星");
  Tap("确定");
  ASSERT_EQ(Sent("rename"), List{Value("星星")});
  CloseBox();
  ASSERT_TRUE(IsOpen(UI_CHANGE_NAME));
  Submit(core().Get<core::Me>().GetPlayerName());
  EXPECT_FALSE(IsOpen(UI_CHANGE_NAME));
  EXPECT_EQ(reported, "");
}

}  // namespace
}  // namespace perlan::client
