#include "client/wedding/wedding.h"
#include "client/reward/windows.h"
#include "client/scene/scene.h"
#include "client/scene/windows.h"
#include "client/star/windows.h"
#include "client/ui/ui.h"
#include "core/me/me.h"
#include "core/star/constants.h"
#include "core/star/record.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

constexpr int EMCEE = 136;
constexpr int WEN = 4;
constexpr int WEN_NPC = 4004;

class WeddingJourney : public Journey {
 protected:
  // On the island with Wen Ruolan at the top of her favour, whose proposal was accepted; `third` makes it the
  // wedding that hands out candy, `candyGiven` one whose candy was handed out already; `homeless` owns no home.
  void Enter(bool third, bool candyGiven = false, bool homeless = false) {
    Value save = PastGuideSave(R"({"scene": "wedding_island",
                                   "task": {"property": {"married_4": {"week": 2922, "msec": 0},
                                                         "unlock_island": {"week": 2922, "msec": 0}}}})");
    save.AsRecord()->Set("star", Json(Text(R"({"list": [{"id": 4, "favor": 10, "favor_lv": 6,
                                                         "active_time": {"week": 2922, "msec": 266400000},
                                                         "check": {"week": 2922, "msec": 266400000}}],
                                              "wedding_provence": {"star_id": )",
                                           third ? WEN : 1, candyGiven ? R"(, "candy": true)" : "", "}}")));
    if (homeless) save.AsRecord()->Set("home", List{});
    EnterGame(save);
  }

  // Pages through the line to its rows.
  void Answer(std::string_view row) {
    while (IsOpen(UI_CHAT) && At(UI_CHAT, "ImgNext").IsVisible()) Tap("BtnChatBg");
    Tap(row);
  }

  void Vows() {
    Tap(Text("npc/", EMCEE));
    Answer("我愿意");
    Answer("（害羞）");
    Settle();
    ASSERT_THAT(Screen(), HasSubstr(Text("<invite> (npc/", WEN_NPC, ")")));
    Tap(Text("npc/", WEN_NPC));
    Answer("亲吻");
    Answer("感恩");
    Answer("幸福ing");
    Settle();
  }

  bool Married() { return core().Get<core::Me>().GetStarStatus(WEN)->bMarried; }
};

TEST_F(WeddingJourney, TheVowsMarryTheCoupleAndTakeThemHome) {
  Enter(false);
  Vows();
  EXPECT_TRUE(Married());
  EXPECT_TRUE(IsOpen(UI_LOADINGRECALL)) << "the one-line loading screen takes the couple home";
  Wait({.seconds = 5});
  EXPECT_FALSE(game().Get<Wedding>().GetSceneChange()) << "the home clears the mark";
  EXPECT_NE(game().Get<Scene>().GetCurrentScene(), "wedding_island");
}

// In the third wedding the emcee hands out candy before the marriage: more of it costs diamonds and brings fame, and
// the pop-up shows the fame, the candy and the candy received, each by the choice.
TEST_F(WeddingJourney, TheThirdWeddingHandsOutCandyFirst) {
  struct Case {
    std::vector<std::string_view> rows;
    int extra;
    Number price;
  };
  const Case cases[] = {{{"我可以再要几份吗？", "5份"}, 5, core::WEDDING_CANDY_5_MONEY2},
                        {{"我可以再要几份吗？", "10份"}, 10, core::WEDDING_CANDY_10_MONEY2},
                        {{"我可以再要几份吗？", "20份"}, 20, core::WEDDING_CANDY_20_MONEY2},
                        {{"我可以再要几份吗？", "还是算了"}, 0, 0},
                        {{"谢谢"}, 0, 0}};
  for (const auto& [rows, extra, price] : cases) {
    Enter(true);
    Vows();
    // More candy is paid in diamonds alone: she has no cash.
    OnBoth([](core::Core& core) { core.Get<core::Me>().CostMoney(core.Get<core::Me>().GetBaseAttrib().nMoney1, 0); });
    EXPECT_FALSE(Married()) << extra;
    EXPECT_TRUE(game().Get<Wedding>().CanRewardCandy());
    Tap(Text("npc/", EMCEE));
    EXPECT_THAT(Screen(), HasSubstr(Text(core::WEDDING_CANDY_DEFAULT, "份喜糖")));
    const Number diamonds = base().Diamonds();
    const Number fame = base().nFame;
    for (const std::string_view row : rows) Answer(row);
    Settle();
    EXPECT_TRUE(Married()) << extra;
    ASSERT_TRUE(IsOpen(UI_RECVREWARD)) << Screen();
    EXPECT_EQ(diamonds - base().Diamonds(), price);
    EXPECT_EQ(base().nFame - fame, price * 10);
    EXPECT_EQ(core().Get<core::Me>().GetItemCount(core::WEDDING_CANDY_ITEM_ID), core::WEDDING_CANDY_DEFAULT + extra);
    EXPECT_EQ(core().Get<core::Me>().GetItemCount(core::WEDDING_CANDY_RCV_ITEM_ID),
              extra + core::WEDDING_CANDY_USE_DEFAULT);
    // The move home waits for the pop-up's last reward.
    EXPECT_EQ(game().Get<Scene>().GetCurrentScene(), "wedding_island");
    std::vector<std::string> shown;
    while (IsOpen(UI_RECVREWARD)) {
      shown.push_back(TextOf(UI_RECVREWARD, "TxtDesc"));
      Tap("BtnOk");
    }
    std::vector<std::string> expected;
    if (extra > 0) expected.push_back(Text("名望×", price * 10));
    expected.push_back(Text("喜糖×", core::WEDDING_CANDY_DEFAULT + extra));
    expected.push_back(Text("收到的喜糖×", extra + core::WEDDING_CANDY_USE_DEFAULT));
    EXPECT_EQ(shown, expected) << extra;
    Wait({.seconds = 5});
    EXPECT_NE(game().Get<Scene>().GetCurrentScene(), "wedding_island");
    EXPECT_FALSE(game().Get<Wedding>().CanRewardCandy());
    EXPECT_FALSE(game().Get<Wedding>().GetCandyCount());
  }
}

// More candy than the diamonds pay for is not handed out, and the free portions stay on offer.
TEST_F(WeddingJourney, CandyThatCannotBePaidForIsNotHandedOut) {
  Enter(true);
  Vows();
  OnBoth([](core::Core& core) { core.Get<core::Me>().CostMoney(0, core.Get<core::Me>().GetBaseAttrib().Diamonds()); });
  Tap(Text("npc/", EMCEE));
  Answer("我可以再要几份吗？");
  // Each extra portion shows its price in diamonds; giving up costs nothing.
  while (At(UI_CHAT, "ImgNext").IsVisible()) Tap("BtnChatBg");
  for (const auto& [slot, price] : {std::pair{1, "25"}, {2, "45"}, {3, "80"}}) {
    EXPECT_EQ(TextOf(UI_CHAT, Text("ImgSelect", slot)), CHAT_MONEY2_URL) << slot;
    EXPECT_EQ(TextOf(UI_CHAT, Text("TxtSelect", slot)), price) << slot;
  }
  EXPECT_FALSE(At(UI_CHAT, "ImgSelect4").IsVisible());
  Answer("5份");
  EXPECT_EQ(BoxText(), "您的钻石不足，无法完成本次支付！");
  ui().CloseOtherWindow();
  Settle();
  EXPECT_TRUE(Sent("reward_candy").empty());
  EXPECT_FALSE(Married());
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(core::WEDDING_CANDY_ITEM_ID), 0);
  Tap(Text("npc/", EMCEE));
  Answer("谢谢");
  Settle();
  EXPECT_EQ(Sent("reward_candy"), List{Value(0)});
  EXPECT_TRUE(Married());
}

// A third wedding that cannot take the couple home marries nobody after the candy, and keeps the candy's count: once
// there is a home, the emcee ends the wedding, and the candy's pop-up comes with the marriage.
TEST_F(WeddingJourney, WithoutAHomeTheCandyWaitsForTheMarriage) {
  Enter(true, false, true);
  Vows();
  Tap(Text("npc/", EMCEE));
  Answer("我可以再要几份吗？");
  Answer("10份");
  Settle();
  EXPECT_EQ(Sent("reward_candy"), List{Value(core::WEDDING_CANDY_10_MONEY2)});
  EXPECT_FALSE(Married());
  EXPECT_FALSE(IsOpen(UI_RECVREWARD));
  EXPECT_EQ(game().Get<Scene>().GetCurrentScene(), "wedding_island");
  EXPECT_TRUE(game().Get<Wedding>().CanRewardCandy());
  EXPECT_EQ(game().Get<Wedding>().GetCandyCount(), core::WEDDING_CANDY_DEFAULT + 10);
  Logout();

  Enter(true, true);
  Tap(Text("npc/", EMCEE));
  Settle();
  EXPECT_TRUE(Married());
  ASSERT_TRUE(IsOpen(UI_RECVREWARD)) << Screen();
  EXPECT_EQ(TextOf(UI_RECVREWARD, "TxtDesc"), Text("名望×", core::WEDDING_CANDY_10_MONEY2 * 10));
}

// The emcee leads the vows unless this is the candy step of the wedding whose record names this star; a record whose
// candy was handed out opens nothing there and ends the wedding.
TEST_F(WeddingJourney, TheEmceeHandsOutTheCandyOnlyForItsOwnWeddingAndOnce) {
  Enter(false);
  game().Get<Wedding>().SetRewardCandy(true);
  Tap(Text("npc/", EMCEE));
  EXPECT_THAT(Screen(), HasSubstr("你愿意嫁给你身边的这个男人"));
  ui().CloseOtherWindow();
  Logout();

  Value save = PastGuideSave(R"({"scene": "wedding_island", "sex": 2,
                                 "task": {"property": {"married_4": {"week": 2922, "msec": 0}}}})");
  EnterGame(save);
  Tap(Text("npc/", EMCEE));
  EXPECT_THAT(Screen(), HasSubstr("你愿意娶你身边的这个女人"));
  ui().CloseOtherWindow();
  Logout();

  Enter(true, true);
  game().Get<Wedding>().SetRewardCandy(true);
  Tap(Text("npc/", EMCEE));
  EXPECT_FALSE(IsOpen(UI_CHAT));
  Settle();
  EXPECT_TRUE(Married()) << "the wedding ends";
  EXPECT_TRUE(Sent("reward_candy").empty());
}

// At six hearts the contact book offers the proposal, whose story leads to the wedding; below, it explains.
TEST_F(WeddingJourney, TheProposalComesAtTheMarriageLevel) {
  for (const int level : {5, 6}) {
    Value save = PastGuideSave();
    save.AsRecord()->Set("star", Json(Text(R"({"list": [{"id": 4, "favor": 10, "favor_lv": )", level, R"(,
                                                         "active_time": {"week": 2922, "msec": 266400000},
                                                         "check": {"week": 2922, "msec": 266400000}}]})")));
    Login(save);
    Wait({.seconds = 5});
    ui().CloseOtherWindow();
    Open(UI_STARCONTACT, {.nSelectedStarId = WEN});
    Tap("TbvStarList/0/22");
    if (level < core::STAR_MARRY_FAVOR_LEVEL) {
      EXPECT_THAT(CloseBox(), HasSubstr("求婚剧情")) << level;
      EXPECT_FALSE(core().Get<core::Me>().JudgeTaskProperty("accept_4"));
      Logout();
      continue;
    }
    EXPECT_THAT(BoxText(), HasSubstr("您确定要触发“温若岚”的求婚剧情么？"));
    Tap("确定");
    EXPECT_TRUE(core().Get<core::Me>().JudgeTaskProperty("accept_4"));
  }
}

// After the vows the star says three lines, one row each; the last can be left, which marries nobody, and touching her
// again starts from her first line.
TEST_F(WeddingJourney, TheStarsThreeLinesEndInTheMarriageOrCanBeLeft) {
  Enter(false);
  Tap(Text("npc/", EMCEE));
  Answer("我愿意");
  Answer("（害羞）");
  Settle();
  const auto line = [&] {
    while (IsOpen(UI_CHAT) && At(UI_CHAT, "ImgNext").IsVisible()) Tap("BtnChatBg");
    return TextOf(UI_CHAT, "TxtChat");
  };
  for (int round = 0; round < 2; ++round) {
    Tap(Text("npc/", WEN_NPC));
    ASSERT_TRUE(IsOpen(UI_CHAT)) << Screen();
    EXPECT_EQ(line(), "这一刻我等了太久，真想再吻你一次。");
    EXPECT_EQ(TextOf(UI_CHAT, "BtnSelect1"), "亲吻");
    Tap("亲吻");
    EXPECT_EQ(line(), "谢谢你出现在我的生命里，谢谢所有为我们祝福的人。");
    EXPECT_EQ(TextOf(UI_CHAT, "BtnSelect1"), "感恩");
    Tap("感恩");
    EXPECT_EQ(line(), "从今以后，我们一起幸福地生活吧！");
    EXPECT_EQ(TextOf(UI_CHAT, "BtnSelect1"), "幸福ing");
    EXPECT_EQ(TextOf(UI_CHAT, "BtnSelect2"), "取消");
    if (round == 0) {
      Tap("取消");
      Settle();
      EXPECT_FALSE(IsOpen(UI_CHAT));
      EXPECT_FALSE(Married());
    }
  }
  Tap("幸福ing");
  Settle();
  EXPECT_TRUE(Married());
}

}  // namespace
}  // namespace perlan::client
