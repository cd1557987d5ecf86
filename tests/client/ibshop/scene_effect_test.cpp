#include "core/scene_effect/scene_effect.h"
#include "client/channel/windows.h"
#include "client/ibshop/windows.h"
#include "client/relation/relation.h"
#include "client/runtime/client.h"
#include "core/activity/protocol.h"
#include "core/me/me.h"
#include "support/client/probe.h"

namespace perlan::client {
namespace {

constexpr int CHERRY = 1;   // 60 paid diamonds for 24 hours at home
constexpr int FIREFLY = 2;  // 100 for 48 hours, also at home, from level 10
constexpr char FRIEND[] = "073001";

// Says which page of the chat it was opened on.
class ChatPage final : public Window {
 public:
  using Window::Window;
  void OnOpen(const std::optional<int>& page) { SetTxt("TxtPage", page.value_or(-1)); }
};

class SceneEffectShop : public Journey {
 protected:
  // Level 25 with the fame of rank 1, and some paid diamonds.
  void Enter(std::string_view changes = "{}") {
    Login(Patched(RichSave(R"({"base": {"level": 25, "fame": 0, "money2": 500, "money3": 200}})"), Json(changes)));
  }

  void OpenShop(SceneEffectArgs args = {}) { Open(UI_SCENE_EFFECT, std::move(args)); }
  std::string Shown(std::string_view control) const { return TextOf(UI_SCENE_EFFECT, control); }
  bool Shows(std::string_view control) const { return At(UI_SCENE_EFFECT, control).IsVisible(); }
  std::string Row(int row) const { return At(UI_SCENE_EFFECT, "TbvEffect").Cells(true).at(row); }
  const core::SceneEffects Owned() const { return core().Get<core::SceneEffect>().GetSceneEffect(game().Now()); }
};

TEST_F(SceneEffectShop, ALockedEffectShowsWhatItNeedsAndOffersNoPurchase) {
  files.AppendTo("/common/activity/scene_effect.csv",
                 "4,极光,500,24,99,,0,0,sh_home,image/ui/effect/aurora_icon,image/ui/effect/sh_home_bg,"
                 "image/scene/effect/aurora,image/ui/effect/aurora_shade,,,天边亮起极光。\n");
  Enter();
  OpenShop();
  EXPECT_EQ(Shown("TxtTitle"), "梦幻意境");
  EXPECT_EQ(Shown("TxtMoney"),
            "你拥有700钻石。(其中付费钻石200个，免费钻石500个，需要付费钻石才能购买特效，付费钻石只能"
            "通过充值渠道获得)");
  EXPECT_THAT(Row(0),
              HasSubstr("shade_base_9sprite image/ui/avatar/buy_costume_btn 购买 image/ui/player/money2_size_2 60"));
  EXPECT_THAT(Row(1), Not(HasSubstr("购买")));
  EXPECT_THAT(Row(2), HasSubstr("share_lock_icon image/ui/player/player_rank_5_size_2"));
  EXPECT_THAT(Row(3), HasSubstr("share_lock_icon image/ui/player/lv_size_2 99"));

  Tap("TbvEffect/2");
  EXPECT_THAT(Row(2), HasSubstr("share_click_outline_9sprit"));
  EXPECT_FALSE(CanTap("TbvEffect/2/5"));
  EXPECT_EQ(Shown("TxtDuration"), "单次购买可持续7天");
  EXPECT_EQ(Shown("TxtDesc"), "窗外划过一场流星雨。");
  EXPECT_FALSE(Shows("ImgShowShade"));
  Tap("TbvEffect/3");
  EXPECT_FALSE(CanTap("TbvEffect/3/5"));
  EXPECT_TRUE(Shows("ImgShowShade"));
  EXPECT_EQ(At(UI_SCENE_EFFECT, "ImgShowShade").Content(), "image/ui/effect/aurora_shade");
  // The showcase draws the chosen effect over its background.
  EXPECT_EQ(Shown("ImgShowBg"), "image/ui/effect/sh_home_bg");
  EXPECT_EQ(Shown("ImgShowEffect"), "image/scene/effect/aurora");
  EXPECT_EQ(Shown("TxtDesc"), "天边亮起极光。");
}

// The meteors ask for rank 5, which 2000 fame reaches: at the rank itself they are offered, a point below locked.
TEST_F(SceneEffectShop, TheRankAnEffectNeedsIsEnoughForIt) {
  for (const auto& [fame, offered] : {std::pair{2000, true}, {1999, false}}) {
    SCOPED_TRACE(fame);
    Enter(Text(R"({"base": {"fame": )", fame, "}}"));
    OpenShop();
    Tap("TbvEffect/2");
    EXPECT_EQ(CanTap("TbvEffect/2/5"), offered);
    EXPECT_EQ(Row(2).find("share_lock_icon") == std::string::npos, offered) << Row(2);
    EXPECT_EQ(Row(2).find("money2_size_2 300") != std::string::npos, offered) << Row(2);
    Logout();
  }
}

// The fireflies ask for level 10: at that level they are offered and asked for, a level below locked and refused.
TEST_F(SceneEffectShop, TheLevelAnEffectNeedsIsEnoughForIt) {
  for (const auto& [level, offered] : {std::pair{10, true}, {9, false}}) {
    SCOPED_TRACE(level);
    Enter(Text(R"({"base": {"level": )", level, "}}"));
    OpenShop();
    EXPECT_EQ(Row(1).find("share_lock_icon image/ui/player/lv_size_2 10") != std::string::npos, !offered) << Row(1);
    EXPECT_EQ(Row(1).find("money2_size_2 100") != std::string::npos, offered) << Row(1);
    Tap("TbvEffect/1");
    EXPECT_EQ(CanTap("TbvEffect/1/5"), offered);
    Logout();
  }
}

TEST_F(SceneEffectShop, AnOwnedEffectCountsDownIsWornAgainAndGrowsByItsHours) {
  // 80 and a half hours left of the cherry and 72 of the fireflies, which the home wears.
  Enter(R"({"activity": {"scene_effect": {"wear": [{"scene": "sh_home", "id": 2}],
            "list": [{"id": 1, "end_time": {"week": 2922, "msec": 556200000}},
                     {"id": 2, "end_time": {"week": 2922, "msec": 525600000}}]}}})");
  int calls = 0;
  OpenShop({.fnCallback = [&calls] { ++calls; }});
  EXPECT_TRUE(Shows("ImgTimeLeft"));
  EXPECT_EQ(Shown("TxtTimeLeft"), "3天8小时 后效果消失");
  Tap("TbvEffect/1");
  const std::string before = Shown("TxtTimeLeft");
  EXPECT_THAT(before, testing::MatchesRegex("71:59:[0-9][0-9] 后效果消失"));
  Wait({.seconds = 2});
  EXPECT_NE(Shown("TxtTimeLeft"), before) << "the clock runs";

  Tap("TbvEffect/0");
  Tap("TbvEffect/0/5");
  EXPECT_EQ(Owned().tbWear.at("sh_home"), CHERRY) << "worn again as soon as it is asked for";
  Tap("取消");
  EXPECT_EQ(base().nMoney3, 200);

  const TimeStamp end = Owned().tbList.at(CHERRY);
  Tap("TbvEffect/0/5");
  EXPECT_EQ(BoxText(), "确定要花费60付费钻石购买落樱？(当前拥有200付费钻石)");
  Tap("确定");
  EXPECT_EQ(CloseBox(), "您成功购买了“落樱”前往“公寓”查看");
  EXPECT_FALSE(IsOpen(UI_SCENE_EFFECT));
  EXPECT_EQ(calls, 0) << "only the close button calls back";
  EXPECT_EQ(base().nMoney3, 140);
  EXPECT_EQ(Owned().tbList.at(CHERRY), Time::AddTime(end, {.hours = 24}));
  EXPECT_EQ(Owned().tbList.at(FIREFLY).msec, 525600000);
}

// Whole days alone show no hours: 96 and a half hours left of the meteors.
TEST_F(SceneEffectShop, TheTimeLeftInWholeDaysShowsNoHours) {
  Enter(R"({"activity": {"scene_effect": {"list": [{"id": 3, "end_time": {"week": 2923, "msec": 9000000}}]}}})");
  OpenShop();
  Tap("TbvEffect/2");
  EXPECT_EQ(Shown("TxtTimeLeft"), "4天 后效果消失");
}

// Three days to the second are still told on the clock; the day form is for more than that.
TEST_F(SceneEffectShop, ExactlyThreeDaysLeftShowTheClock) {
  Enter();
  // Three days of cherry bought in one moment.
  for (int day = 0; day < 3; ++day)
    ASSERT_TRUE(game().Get<Client>().PostSync(core::action::BUY_SCENE_EFFECT, {.id = CHERRY}));
  ASSERT_EQ(Time::CalcTimeStampDiff(Owned().tbList.at(CHERRY), game().Now()), 72 * 3600);
  ui().OpenWindow(UI_SCENE_EFFECT, {});  // read in that same moment, before any frame runs
  EXPECT_EQ(Shown("TxtTimeLeft"), "72:00:00 后效果消失");
}

TEST_F(SceneEffectShop, AGiftNamesTheFriendAndRaisesTheFriendship) {
  server.AddPlayer(FRIEND, PastGuideSave(R"({"name": "路过的小美"})"));
  host.lobby().MakeFriends(ACCOUNT, FRIEND);
  Enter(R"({"activity": {"scene_effect": {"wear": [{"scene": "sh_home", "id": 1}],
            "list": [{"id": 1, "end_time": {"week": 2922, "msec": 556200000}}]}}})");
  server.On(core::action::BUY_SCENE_EFFECT, [] {});  // answered below
  OpenShop({.tbFriend = EffectReceiver{FRIEND, "路过的小美"}});
  EXPECT_EQ(Shown("TxtTitle"), "赠送给路过的小美梦幻意境");
  EXPECT_FALSE(Shows("ImgTimeLeft")) << "a gift never shows what the player owns";
  Tap("TbvEffect/1");
  Tap("TbvEffect/1/5");
  EXPECT_EQ(BoxText(), "确定要花费100付费钻石购买萤火并送给路过的小美？(当前拥有200付费钻石)");
  Tap("确定");
  EXPECT_EQ(CloseBox(), "成功赠送萤火");
  EXPECT_FALSE(IsOpen(UI_SCENE_EFFECT));
  EXPECT_EQ(base().nMoney3, 100);
  EXPECT_FALSE(Owned().tbList.contains(FIREFLY)) << "the friend has it";
  const List sent = Sent("buy_scene_effect");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], Json(R"({"id": 2, "account": "073001", "name": "路过的小美"})"));

  // The answer names the friend as the player calls her.
  game().Get<Relation>().SetFriendRemark(FRIEND, "小美");
  Receive(core::message::BUY_SCENE_EFFECT,
          {.is_friend = true, .id = FIREFLY, .account = FRIEND, .recv_name = "路过的小美"});
  EXPECT_EQ(CloseBox(), "增加了与“小美”的亲密度20点");
  EXPECT_EQ(core().Get<core::Me>().GetFriendshipPoint(FRIEND), 20);
}

TEST_F(SceneEffectShop, TooFewPaidDiamondsOrAGiftToOneselfBuyNothing) {
  Enter(R"({"base": {"money3": 80}})");
  OpenShop();
  Tap("TbvEffect/1");
  Tap("TbvEffect/1/5");
  EXPECT_EQ(BoxText(), "您的付费钻石不足，无法完成本次支付！") << "the bound diamonds don't count";
  ui().CloseWindow(UI_MSGBOX);
  ui().CloseWindow(UI_SCENE_EFFECT);

  OpenShop({.tbFriend = EffectReceiver{ACCOUNT, "小星"}});
  Tap("TbvEffect/0/5");
  Tap("确定");
  EXPECT_EQ(CloseBox(), "操作失败！");
  EXPECT_TRUE(IsOpen(UI_SCENE_EFFECT));
  EXPECT_EQ(base().nMoney3, 80);
  EXPECT_TRUE(Sent("buy_scene_effect").empty());
}

TEST_F(SceneEffectShop, TheCloseButtonCallsBackAndReturnsToTheChatPage) {
  Enter();
  Replace<ChatPage>(host, UI_CHANNELCHAT, R"(["TxtPage"])");
  int calls = 0;
  OpenShop({.nPageActive = 1, .fnCallback = [&calls] { ++calls; }});
  Tap("BtnClose");
  EXPECT_FALSE(IsOpen(UI_SCENE_EFFECT));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(TextOf(UI_CHANNELCHAT, "TxtPage"), "1");
}

}  // namespace
}  // namespace perlan::client

namespace perlan::client {
namespace {

// The time left counts down to its last moment beside its clock picture, which goes once the effect has run out.
TEST_F(SceneEffectShop, TheTimeLeftShowsToItsLastMomentAndGoesAtTheEnd) {
  // The cherry ends a minute after the clock starts.
  Enter(R"({"activity": {"scene_effect": {"list": [{"id": 1, "end_time": {"week": 2922, "msec": 266460000}}]}}})");
  OpenShop();
  const std::string left = Shown("TxtTimeLeft");
  ASSERT_THAT(left, testing::MatchesRegex("00:00:[0-5][0-9] 后效果消失"));
  const int seconds = std::stoi(left.substr(6, 2));
  // Under a second before the end, the clock reads zero beside its picture.
  Wait({.seconds = Number(seconds)});
  EXPECT_TRUE(Shows("ImgTimeLeft"));
  EXPECT_EQ(Shown("TxtTimeLeft"), "00:00:00 后效果消失");
  EXPECT_TRUE(Owned().tbList.contains(CHERRY)) << "not over yet";
  Wait({.seconds = 1});
  EXPECT_FALSE(Owned().tbList.contains(CHERRY));
  EXPECT_FALSE(Shows("ImgTimeLeft"));
}

}  // namespace
}  // namespace perlan::client
