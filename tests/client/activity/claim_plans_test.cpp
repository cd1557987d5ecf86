// The plans of the claim and notice events, through the hub as a player opens them: what each checks before it
// claims, and the lines and labels that follow the claim state.
#include "client/ibshop/windows.h"
#include "client/lottery/windows.h"
#include "client/reward/windows.h"
#include "core/item/item.h"
#include "core/me/me.h"
#include "core/money_history/money_history.h"
#include "core/recharge_bonus/recharge_bonus.h"
#include "event_pages.h"

namespace perlan::client {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class ClaimPlans : public EventPages {};

// The return and the full-edition views stay shut without a page of their own kind: with no entry, or with another
// kind of page where theirs should be.
TEST_F(ClaimPlans, TheClaimViewsStayShutWithoutTheirPage) {
  Enter();
  const auto shut = [this](auto view) {
    SCOPED_TRACE(WindowKey(view).name);
    Open(view, {.page = 1});
    EXPECT_FALSE(IsOpen(view)) << "no entry";
    Open(view, {.entry = Entry("random_buy", {TextPage{}}), .page = 1});
    EXPECT_FALSE(IsOpen(view)) << "a text page";
  };
  shut(UI_EVENTVIEW13);
  shut(UI_EVENTVIEW16);
}

// A player back after thirty days reads so on the return page, with one slot for each item she is given; a slot opens
// its item's detail, and the claim shows each item in turn and leaves the button claimed, as it is at the next open.
TEST_F(ClaimPlans, TheReturnPageShowsItsDaysAndItemsAndClaimsOnce) {
  Enter(PastGuideSave(R"({"activity": {"back_reward": {"day": 30, "end_time": {"week": 2930, "msec": 0},
      "reward": [{"item_id": 301, "item_count": 2}, {"item_id": 1, "item_count": 3}, {"item_id": 4, "item_count": 1}]}}})"));
  Select("回归礼包");
  ASSERT_TRUE(IsOpen(UI_EVENTVIEW13)) << Screen();
  EXPECT_EQ(TextOf(UI_EVENTVIEW13, "TxtTitle"), "回归礼包");
  EXPECT_EQ(TextOf(UI_EVENTVIEW13, "TxtLeaveTime"), "欢迎回到珀岚学院，距离你上次离开珀岚学院已经30天，欢迎回归~");
  const struct { int item, count; } items[] = {{301, 2}, {1, 3}, {4, 1}};
  for (int slot = 1; slot <= 3; ++slot) {
    SCOPED_TRACE(slot);
    const auto& [item, count] = items[slot - 1];
    EXPECT_TRUE(At(UI_EVENTVIEW13, Text("BtnReward", slot)).IsVisible());
    EXPECT_EQ(TextOf(UI_EVENTVIEW13, Text("ImgIcon", slot)),
              Text(core().Get<core::Item>().GetItemSetting(item)->pic, "_size_1"));
    EXPECT_EQ(TextOf(UI_EVENTVIEW13, Text("TxtCount", slot)), Text("×", count));
  }
  for (const int slot : {4, 5}) EXPECT_FALSE(At(UI_EVENTVIEW13, Text("BtnReward", slot)).IsVisible()) << slot;
  EXPECT_TRUE(IsOpen(UI_EVENTPAGER));
  Tap("BtnReward2");
  ASSERT_TRUE(IsOpen(UI_EXHIBITION_DETAIL));
  EXPECT_EQ(TextOf(UI_EXHIBITION_DETAIL, "TxtTitle"), core().Get<core::Item>().GetItemSetting(1)->name);
  ui().CloseWindow(UI_EXHIBITION_DETAIL);

  ASSERT_TRUE(At(UI_EVENTVIEW13, "BtnAction").IsEnabled());
  Tap("UI_EVENTVIEW13.BtnAction");
  std::vector<std::string> shown;
  while (IsOpen(UI_BONUS)) {
    shown.push_back(TextOf(UI_BONUS, "TxtBonus"));
    Tap("BtnContinue");
  }
  const auto named = [this](int item, std::string_view count) {
    return Text(core().Get<core::Item>().GetItemSetting(item)->name, " ×", count);
  };
  EXPECT_EQ(shown, (std::vector<std::string>{named(301, "2"), named(1, "3"), named(4, "1")}));
  EXPECT_EQ(TextOf(UI_EVENTVIEW13, "BtnAction"), "已领取");
  EXPECT_FALSE(At(UI_EVENTVIEW13, "BtnAction").IsEnabled());
  EXPECT_EQ(Sent("event_action").size(), 1u);
  ui().CloseWindow(UI_ACTIVITY);
  Select("回归礼包");
  ASSERT_TRUE(IsOpen(UI_EVENTVIEW13)) << Screen();
  EXPECT_EQ(TextOf(UI_EVENTVIEW13, "BtnAction"), "已领取");
  EXPECT_FALSE(At(UI_EVENTVIEW13, "BtnAction").IsEnabled());
}

// The sample gives the 30-yuan tier a bag of cloth without limit and the next tier two surprise boxes twice; two
// more tiers give a drink once. The 98-yuan tier's two and one of the drinks are taken, so those tiers read none
// left, in red, after the others; a limit of one untouched leaves one.
TEST_F(ClaimPlans, SingleRechargeTiersCountWhatIsLeftAndAUsedUpTierGoesLastInRed) {
  ChangeEvents({{R"("limit_times5": 2)", R"("limit_times5": 2, "item_id6": 301, "item_count6": 1, "limit_times6": 1, )"
                                         R"("item_id7": 301, "item_count7": 1, "limit_times7": 1)"}});
  Enter();
  OnBoth([](core::Core& side) {
    side.Get<core::RechargeBonus>().SetSingleRechargeReward(1, 5);
    side.Get<core::RechargeBonus>().SetSingleRechargeReward(1, 5);
    side.Get<core::RechargeBonus>().SetSingleRechargeReward(1, 7);
  });
  Select("单笔充值礼");
  ASSERT_TRUE(IsOpen(UI_EVENTVIEW17)) << Screen();
  EXPECT_THAT(Lines(UI_EVENTVIEW17), ElementsAre("单笔充值即可获得额外礼物。"));
  Tap("UI_EVENTPAGER.BtnRight");
  EXPECT_THAT(Lines(UI_EVENTVIEW17),
              ElementsAre("充值好礼，单笔充值享受额外福利！每个档位限定福利次数。", "ps：充值月卡无法享受该福利。",
                          "活动期间内，单笔充值30元档位，可额外获得布料福袋×1（剩余999次）",
                          "活动期间内，单笔充值198元档位，可额外获得能量饮料×1（剩余1次）",
                          "活动期间内，单笔充值98元档位，可额外获得惊喜礼盒×2（剩余0次）",
                          "活动期间内，单笔充值328元档位，可额外获得能量饮料×1（剩余0次）"));
  for (int line = 0; line < 6; ++line) {
    SCOPED_TRACE(line);
    EXPECT_EQ(LineColour(UI_EVENTVIEW17, line) == "#F8405F", line >= 4);
  }
}

// One diamond short of 300 offers the mall with the shortfall in the tip; at 300 the reward may be claimed.
TEST_F(ClaimPlans, ARechargeRewardOneDiamondShortOffersTheMallAndAtItsAmountTheClaim) {
  Enter(PastGuideSave(R"({"activity": {"recharge": {"recharge_daily": [{"day": "2026-01-05", "count": 299}]}}})"));
  Select("充值送礼服");
  ASSERT_TRUE(IsOpen(UI_EVENTVIEW5)) << Screen();
  EXPECT_EQ(TextOf(UI_EVENTVIEW5, "BtnItem"), "去充值");
  EXPECT_EQ(At(UI_EVENTVIEW5, "TxtTip").Runs(),
            (std::vector<host::TextRun>{
                {.content = "再充值"}, {.content = "1", .color = "#55AD31"}, {.content = "钻石,即可获得"}}));
  Tap("BtnItem");
  EXPECT_TRUE(IsOpen(UI_IBSHOP));
  EXPECT_FALSE(IsOpen(UI_ACTIVITY)) << "the mall closes the hub";
}

TEST_F(ClaimPlans, ARechargeRewardAtItsAmountMayBeClaimed) {
  Enter(PastGuideSave(R"({"activity": {"recharge": {"recharge_daily": [{"day": "2026-01-05", "count": 300}]}}})"));
  Select("充值送礼服");
  ASSERT_TRUE(IsOpen(UI_EVENTVIEW5)) << Screen();
  EXPECT_EQ(TextOf(UI_EVENTVIEW5, "BtnItem"), "领 取");
  EXPECT_EQ(TextOf(UI_EVENTVIEW5, "TxtTip"), "已达充值金额，点击领取");
  Tap("BtnItem");
  ui().CloseWindow(UI_RECVREWARD);
  EXPECT_EQ(TextOf(UI_EVENTVIEW5, "BtnItem"), "已领取");
  EXPECT_FALSE(At(UI_EVENTVIEW5, "BtnItem").IsEnabled());
  EXPECT_EQ(TextOf(UI_EVENTVIEW5, "TxtTip"), "奖励已领取");
  EXPECT_EQ(At(UI_EVENTVIEW5, "TxtTip").Runs().at(0).color, "#55AD31");
}

// The reward shows what the event gives, each kind as itself and once: a single box, closed by its one tap.
struct PrizeGoods {
  const char* goods;
  const char* shown;
};

class RechargePrizes : public EventPages, public testing::WithParamInterface<PrizeGoods> {};

TEST_P(RechargePrizes, ARechargeRewardShowsItsGoodsOnce) {
  ChangeEvents({{R"("costume_id": 191007)", GetParam().goods}});
  Enter(PastGuideSave(R"({"activity": {"recharge": {"recharge_daily": [{"day": "2026-01-05", "count": 300}]}}})"));
  Select("充值送礼服");
  Tap("BtnItem");
  ASSERT_TRUE(IsOpen(UI_RECVREWARD)) << Screen();
  EXPECT_EQ(TextOf(UI_RECVREWARD, "TxtDesc"), GetParam().shown);
  Tap("BtnOk");
  EXPECT_FALSE(IsOpen(UI_RECVREWARD)) << Screen();
}

INSTANTIATE_TEST_SUITE_P(Activity, RechargePrizes,
                         testing::Values(PrizeGoods{R"("costume_id": 191007)", "香槟礼服"},
                                         PrizeGoods{R"("item_id": 1001)", "幸运星×1"},
                                         PrizeGoods{R"("star_costume_id": 510003)", "高领毛衣"}));

// Each card of the spending list claims its own goods alone, under the key of their kind, and the reward shows them.
TEST_F(ClaimPlans, ASpendingRewardClaimsAndShowsTheGoodsOfItsCardAlone) {
  struct Case {
    int card;  // by the amount that opens it
    const char* key;
    int id;
    const char* shown;
  };
  const Case cases[] = {{0, "nItemId", 1005, "纪念胸针×1"},
                        {1, "nCostumeId", 191017, "海盐水手裙"},
                        {2, "nStarCostumeId", 510003, "高领毛衣"}};
  Enter();
  const TimeStamp now = game().Now();
  OnBoth([&](core::Core& side) { side.Get<core::MoneyHistory>().UpdateSpendingRecord({.money2 = 600}, now); });
  Select("累计消费");
  Tap("UI_EVENTVIEW7.BtnAction");
  ASSERT_TRUE(IsOpen(UI_EVENTVIEW6)) << Screen();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    Tap(Text("GrdDetail/", c.card, "/8"));
    ASSERT_TRUE(IsOpen(UI_RECVREWARD)) << Screen();
    EXPECT_EQ(TextOf(UI_RECVREWARD, "TxtDesc"), c.shown);
    Tap("BtnOk");
    const Value param = Sent("event_action").back()["param"];
    EXPECT_EQ(param[c.key], Value(c.id)) << Content(param);
    for (const char* other : {"nItemId", "nCostumeId", "nStarCostumeId", "nBabyCostumeId"}) {
      if (std::string_view(other) != c.key) EXPECT_TRUE(param[other].IsNull()) << other << " " << Content(param);
    }
  }
}

// A reward costume that comes with the bodies of its style: after the reward, each body that she lacks is told in its
// own box, in no set order; the one that she has is not.
TEST_F(ClaimPlans, ARewardCostumeTellsEachOfItsBodiesThatSheLacks) {
  ChangeEvents({{R"("costume_id": 191007)", R"("costume_id": 190016)"}});
  Enter(PastGuideSave(R"({"activity": {"recharge": {"recharge_daily": [{"day": "2026-01-05", "count": 300}]}}})"));
  OnBoth([](core::Core& side) { side.Get<core::Me>().AddCostume(290032); });
  Select("充值送礼服");
  Tap("BtnItem");
  ASSERT_TRUE(IsOpen(UI_RECVREWARD)) << Screen();
  EXPECT_EQ(TextOf(UI_RECVREWARD, "TxtDesc"), "探戈舞裙");
  EXPECT_FALSE(IsOpen(UI_MSGBOX)) << "the bodies wait for the reward";
  Tap("BtnOk");
  std::vector<std::string> bodies;
  for (int box = 0; box < 2; ++box) {
    ASSERT_TRUE(IsOpen(UI_MSGBOX)) << Screen();
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "奖励信息");
    bodies.push_back(CloseBox());
  }
  EXPECT_THAT(bodies, UnorderedElementsAre("恭喜你获得了“白皙肤色·起舞”，可在化妆间查看。",
                                           "恭喜你获得了“小麦肤色·起舞”，可在化妆间查看。"));
  EXPECT_FALSE(IsOpen(UI_MSGBOX)) << BoxText();
  EXPECT_TRUE(core().Get<core::Me>().GetCostumeStatus(290031));
}

// Level 14 at fame rank 5 is told the level and gets no failure box; level 15 or rank 6 alone may claim. Rank 6
// begins at 3500 fame, the five ranks before it together.
TEST_F(ClaimPlans, TheFullPackageRewardWantsTheLevelOrTheRank) {
  struct Case {
    int level;
    Number fame;
    int rank;
    bool claims;
  };
  for (const Case& c : {Case{14, 3499, 5, false}, Case{15, 3499, 5, true}, Case{3, 3500, 6, true}}) {
    SCOPED_TRACE(Text(c.level, "/", c.fame));
    Enter(PastGuideSave(Text(R"({"base": {"level": )", c.level, R"(, "fame": )", c.fame, "}}")));
    ASSERT_EQ(base().nRank, c.rank);
    const int sent = Count(Sent("get_starter_reward"));
    Open(UI_ACTIVITY, {.upgrade = true});
    ASSERT_TRUE(IsOpen(UI_EVENTVIEW16)) << Screen();
    Tap("UI_EVENTVIEW16.BtnAction");
    if (c.claims) {
      EXPECT_EQ(Count(Sent("get_starter_reward")), sent + 1);
      ASSERT_TRUE(IsOpen(UI_RECVREWARD)) << Screen();
      ui().CloseWindow(UI_RECVREWARD);
      EXPECT_EQ(TextOf(UI_EVENTVIEW16, "BtnAction"), "已领奖");
      EXPECT_FALSE(At(UI_EVENTVIEW16, "BtnAction").IsEnabled());
      EXPECT_EQ(TextOf(UI_EVENTVIEW16, "TxtPrg"), "100%");
    } else {
      EXPECT_EQ(CloseBox(), "角色等级达到15才能领取新手包奖励！");
      EXPECT_FALSE(IsOpen(UI_MSGBOX)) << "no second box";
      EXPECT_EQ(Count(Sent("get_starter_reward")), sent);
    }
    Logout();
  }
}

}  // namespace
}  // namespace perlan::client
