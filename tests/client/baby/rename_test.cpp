#include "client/baby/windows.h"
#include "client/ui/windows.h"
#include "core/baby/protocol.h"
#include "core/baby/record.h"
#include "core/me/babies.h"
#include "core/me/me.h"
#include "support/client/scene_journey.h"

namespace perlan::client {
namespace {

class RenameBaby : public SceneJourney {
 protected:
  void SetUp() override {
    SceneJourney::SetUp();
    Value save = PastGuideSave();
    save.AsRecord()->Set("baby", test::Json(R"({"list": [
      {"base": {"name": "小米", "sex": 1, "level": 30, "growup": true, "sort": 1}},
      {"base": {"name": "小豆", "sex": 2, "level": 5, "sort": 2, "rename": true}}]})"));
    Enter(save);
  }

  void OpenFor(core::Sex sex) {
    Open(UI_CHANGE_BABYNAME, {.nSex = sex, .fnCallback = [this](const std::string& name) { named.push_back(name); }});
  }
  void TypeName(std::string_view name) {
    Tap("BtnInputName");
    Type(name);
  }
  std::string Name(core::Sex sex) const { return core().Get<core::Me>().GetBabyBaseAttrib(sex)->sName; }

  std::vector<std::string> named;
};

TEST_F(RenameBaby, TheFreeRenameIsCheckedConfirmedAndAnsweredAndClosesTheWindow) {
  OpenFor(core::PLAYER_FEMALE);
  EXPECT_EQ(TextOf(UI_CHANGE_BABYNAME, "TxtTips"), "每个宝宝仅有一次免费改名的机会，请慎重哦！");
  Tap("BtnSure");
  EXPECT_EQ(CloseBox(), "请输入您的宝宝的名字。");
  TypeName("  米  ");
  EXPECT_EQ(TextOf(UI_CHANGE_BABYNAME, "TxtInputName"), "米");
  Tap("BtnSure");
  EXPECT_EQ(CloseBox(), "宝宝名必须为2至6个字符。");
  // The current name closes the window without a request or the callback.
  TypeName("小米");
  Tap("BtnSure");
  EXPECT_FALSE(IsOpen(UI_CHANGE_BABYNAME));
  EXPECT_TRUE(named.empty());

  OpenFor(core::PLAYER_FEMALE);
  TypeName(" 米米 ");
  Tap("BtnSure");
  EXPECT_EQ(TitledBox(host), Titled("修改宝宝名", "确定修改宝宝名为米米吗？"));
  const Number diamonds = base().nMoney2;
  const size_t sounds = host.sound.effects.size();
  Tap("确定");
  // The success box comes without the box's sound.
  EXPECT_EQ(host.sound.effects.size(), sounds);
  EXPECT_EQ(CloseBox(), "修改宝宝名成功");
  EXPECT_FALSE(IsOpen(UI_WAITING));
  EXPECT_FALSE(IsOpen(UI_CHANGE_BABYNAME));
  EXPECT_EQ(named, std::vector<std::string>{"米米"});
  EXPECT_EQ(Name(core::PLAYER_FEMALE), "米米");
  EXPECT_EQ(base().nMoney2, diamonds);
  EXPECT_TRUE(core().Get<core::Me>().GetBabyBaseAttrib(core::PLAYER_FEMALE)->bRenameFlag);
}

// A paid rename asks diamonds alone: a player without a coin of cash renames all the same.
TEST_F(RenameBaby, APaidRenameAsksNoCash) {
  OnBoth([](core::Core& side) { side.Get<core::Me>().CostMoney(side.Get<core::Me>().GetBaseAttrib().nMoney1, 0); });
  ASSERT_EQ(base().nMoney1, 0);
  OpenFor(core::PLAYER_MALE);
  TypeName("豆豆");
  Tap("BtnSure");
  Tap("确定");
  EXPECT_EQ(CloseBox(), "修改宝宝名成功");
  EXPECT_EQ(Name(core::PLAYER_MALE), "豆豆");
}

TEST_F(RenameBaby, ALaterRenameCostsDiamondsAndABannedNameIsRefusedAfterTheConfirmation) {
  OpenFor(core::PLAYER_MALE);
  EXPECT_EQ(At(UI_CHANGE_BABYNAME, "TxtTips").Runs(),
            (std::vector<host::TextRun>{{"免费改名机会已用完，本次改名需要"}, {"50", "#D95A2E"}, {"钻"}}));
  EXPECT_TRUE(At(UI_CHANGE_BABYNAME, "WndCost").IsVisible());
  EXPECT_EQ(TextOf(UI_CHANGE_BABYNAME, "TxtCost"), "50");
  EXPECT_FALSE(At(UI_CHANGE_BABYNAME, "TxtChange").IsVisible());
  TypeName("客服宝宝");
  Tap("BtnSure");
  EXPECT_EQ(TitledBox(host), Titled("修改宝宝名", "确定修改宝宝名为客服宝宝吗？"));
  Tap("确定");
  EXPECT_EQ(CloseBox(), "您请求的宝宝名中含有非法字词！");
  EXPECT_TRUE(Sent("rename_baby").empty());

  const Number diamonds = base().nMoney2 + base().nMoney3;
  TypeName("豆豆");
  Tap("BtnSure");
  Tap("确定");
  EXPECT_EQ(CloseBox(), "修改宝宝名成功");
  EXPECT_EQ(base().nMoney2 + base().nMoney3, diamonds - core::BABY_RENAME_COST_MONEY2);
  EXPECT_EQ(Name(core::PLAYER_MALE), "豆豆");
  // Closing with its button never calls back.
  OpenFor(core::PLAYER_MALE);
  Tap("BtnClose");
  EXPECT_EQ(named, std::vector<std::string>{"豆豆"});
}

// One diamond short of a paid rename: the confirmation leads to the payment box, and nothing is asked of the server.
TEST_F(RenameBaby, APaidRenameOneDiamondShortSendsNothing) {
  OnBoth([](core::Core& side) {
    const core::BaseAttrib& base = side.Get<core::Me>().GetBaseAttrib();
    side.Get<core::Me>().CostMoney(0, base.nMoney2 + base.nMoney3 - (core::BABY_RENAME_COST_MONEY2 - 1));
  });
  OpenFor(core::PLAYER_MALE);
  TypeName("豆豆");
  Tap("BtnSure");
  Tap("确定");
  EXPECT_EQ(CloseBox(), "您的钻石不足，无法完成本次支付！");
  EXPECT_TRUE(Sent("rename_baby").empty());
  EXPECT_FALSE(IsOpen(UI_WAITING));
  EXPECT_EQ(Name(core::PLAYER_MALE), "小豆");
}

// The server's word on a name it won't take is said as such; any other error as a network error with its code.
TEST_F(RenameBaby, TheServersRefusalKeepsTheWindowAndGivesTheDiamondsBack) {
  const struct {
    int error;
    std::string title;
    std::string text;
  } cases[] = {{500, "网络错误", "网络错误，请稍后重试。错误码：500"},
               {host::KV_HTTP_NOT_ACCEPTABLE, "修改宝宝名", "您请求的宝宝名中含有非法字词！"}};
  for (const auto& [error, title, text] : cases) {
    server.On(core::action::RENAME_BABY, [this, code = error] { server.Send(core::message::RENAME_BABY, code); });
    const Number diamonds = base().nMoney2 + base().nMoney3;
    OpenFor(core::PLAYER_MALE);
    TypeName("豆豆");
    Tap("BtnSure");
    Tap("确定");
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), title) << error;
    EXPECT_EQ(CloseBox(), text) << error;
    EXPECT_FALSE(IsOpen(UI_WAITING)) << error;
    EXPECT_TRUE(IsOpen(UI_CHANGE_BABYNAME)) << error;
    EXPECT_EQ(Name(core::PLAYER_MALE), "小豆") << error;
    EXPECT_EQ(base().nMoney2 + base().nMoney3, diamonds) << error;
    ui().CloseWindow(UI_CHANGE_BABYNAME);
    Settle();
  }
}

// A request that the rule refuses (here, while another is still unanswered) posts nothing, so its window must not
// call back when it closes.
TEST_F(RenameBaby, ARefusedRequestArmsNoCallback) {
  server.DelayOnce("rename_baby", 30);
  OpenFor(core::PLAYER_FEMALE);
  TypeName("米米");
  Tap("BtnSure");
  Tap("确定");
  ASSERT_TRUE(IsOpen(UI_WAITING));
  ui().CloseWaiting();
  Tap("BtnClose");
  ASSERT_TRUE(named.empty());

  OpenFor(core::PLAYER_FEMALE);
  TypeName("朵朵");
  Tap("BtnSure");
  Tap("确定");
  EXPECT_EQ(Sent("rename_baby").size(), 1);
  EXPECT_FALSE(IsOpen(UI_WAITING));
  ui().CloseWindow(UI_CHANGE_BABYNAME);
  Settle();
  EXPECT_TRUE(named.empty());
  Wait({.seconds = 31});
  EXPECT_EQ(CloseBox(), "修改宝宝名成功");
  EXPECT_EQ(Name(core::PLAYER_FEMALE), "米米");
}

}  // namespace
}  // namespace perlan::client
