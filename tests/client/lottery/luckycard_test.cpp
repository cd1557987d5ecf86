#include <map>
#include <sstream>

#include "client/activity/windows.h"
#include "client/item/item.h"
#include "client/lbs/windows.h"
#include "client/lottery/windows.h"
#include "client/main_screen/windows.h"
#include "client/reward/windows.h"
#include "client/shared/social_texts.h"
#include "common/math.h"
#include "core/lottery/lottery.h"
#include "core/me/me.h"
#include "core/player/profile_protocol.h"
#include "standin/server/lobby.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

using testing::SizeIs;
using testing::StartsWith;

constexpr int DIAMOND_TICKET = 9002;

// The sample's last page is the limited one: the single draw 164 for 60 diamonds, ten (165) for 540, ten cards of
// progress for a free one, with its own ticket.
class FortuneCards : public Journey {
 protected:
  void Enter(std::string_view changes = "{}") {
    Login(PastGuideSave(changes));
    Wait({.seconds = 2});
  }

  void OpenCards() {
    Tap("BtnLuckyCard");
    ASSERT_TRUE(IsOpen(UI_LUCKYCARD)) << Screen();
    Wait({.seconds = 1});
  }

  bool Visible(std::string_view control) const { return At(UI_LUCKYCARD, control).IsVisible(); }
  std::string Shown(std::string_view control) const { return TextOf(UI_LUCKYCARD, control); }
  const core::LotteryStatus* Status(int type) const { return core().Get<core::Lottery>().GetLotteryStatus(type); }
};

TEST_F(FortuneCards, ASecretCardIsPickedShuffledRevealedAndItsGoodsListed) {
  Enter();
  OpenCards();
  EXPECT_FALSE(IsOpen(UI_WAITING)) << "the profile came";
  EXPECT_TRUE(Visible("ImgNewCardBg")) << "the last page first";
  EXPECT_FALSE(Visible("BtnPanelLeft"));
  EXPECT_FALSE(game().Get<Ui>().FindOpenWindow(UI_LUCKYCARD)->GetShowLotteryNoticeStatus() == false);

  Tap("BtnPanelRight");
  EXPECT_TRUE(Visible("ImgSelectBg"));
  EXPECT_FALSE(Visible("BtnPanelRight"));
  EXPECT_EQ(Shown("TxtBuyLimit1"), Text("今日剩余购买次数：", core::LOTTERY_DAILY_MAX_COUNT));
  EXPECT_EQ(Shown("TxtCostumeTimes"), "再购买9次后");
  EXPECT_EQ(Shown("TxtTimes1"), "0/8");

  const int total = Status(core::LOTTERY_TYPE_MONEY2) ? Status(core::LOTTERY_TYPE_MONEY2)->nTotalNum : 0;
  Tap("BtnSecret");
  EXPECT_TRUE(Visible("PnlCards"));
  EXPECT_FALSE(game().Get<Ui>().FindOpenWindow(UI_LUCKYCARD)->GetShowLotteryNoticeStatus()) << "no brags while drawing";
  EXPECT_FALSE(Visible("WndPublic"));
  Tap("BtnCenter");
  Wait({.seconds = 5});
  ASSERT_TRUE(Visible("PnlReward")) << Screen();
  EXPECT_EQ(Status(core::LOTTERY_TYPE_MONEY2)->nTotalNum, total + 1) << "applied while the card shows";
  EXPECT_EQ(At(UI_LUCKYCARD, "ImgClickEffect").scale().x, 1.5) << "the picked card's flash grew before it went";
  EXPECT_EQ(At(UI_LUCKYCARD, "ImgCardRewardEffect").rotation(), 720) << "the reward's light turned twice";
  // The light came out, and grew and faded away as the card showed.
  EXPECT_TRUE(At(UI_LUCKYCARD, "ImgCardRewardEffect").IsVisible());
  EXPECT_EQ(At(UI_LUCKYCARD, "ImgCardRewardEffect").scale().x, 100);
  EXPECT_EQ(At(UI_LUCKYCARD, "ImgCardRewardEffect").opacity(), 0);
  EXPECT_FALSE(Visible("ImgClickEffect"));
  Tap("PnlReward");
  Wait({.seconds = 2});
  ASSERT_TRUE(IsOpen(UI_BONUS)) << Screen();
  Tap("BtnContinue");
  Wait({.seconds = 1});
  EXPECT_FALSE(IsOpen(UI_BONUS));
  EXPECT_TRUE(Visible("ImgSelectBg")) << "back to the pages";
  EXPECT_FALSE(At(UI_LUCKYCARD, "ImgCardEffect").InView()) << "the shuffle's effect went with the cards";
  EXPECT_TRUE(game().Get<Ui>().FindOpenWindow(UI_LUCKYCARD)->GetShowLotteryNoticeStatus());
  EXPECT_EQ(Shown("TxtCostumeTimes"), "再购买8次后");

  // A new login keeps the progress.
  const int progress = Status(core::LOTTERY_TYPE_MONEY2)->nProgress;
  Relogin();
  Wait({.seconds = 2});
  OpenCards();
  Tap("BtnPanelRight");
  EXPECT_EQ(Shown("TxtTimes1"), Text(progress, "/8"));
  EXPECT_EQ(Status(core::LOTTERY_TYPE_MONEY2)->nTotalNum, total + 1);
}

// On a slow link the player may leave the cards, once the answer to an earlier request has closed the wait that the
// draw shares, and come back before the draw's answer: the new visit picked no card, so it deals none, and the draw
// is credited all the same.
TEST_F(FortuneCards, ADrawAnsweredAfterTheCardsWereLeftDealsNothingAndIsCredited) {
  Enter();
  OpenCards();
  Tap("BtnPanelRight");
  const int total = Status(core::LOTTERY_TYPE_MONEY2) ? Status(core::LOTTERY_TYPE_MONEY2)->nTotalNum : 0;
  host.link.lag = 75;
  Tap("BtnSecret");
  Tap("BtnCenter");
  ASSERT_TRUE(IsOpen(UI_WAITING));
  ui().CloseWaiting();
  Tap("BtnReturn");
  ASSERT_FALSE(IsOpen(UI_LUCKYCARD));
  OpenCards();
  Wait({.seconds = 20});
  EXPECT_FALSE(Visible("PnlReward")) << Screen();
  EXPECT_FALSE(Visible("PnlCards"));
  host.link.lag = 0;
  Wait({.seconds = 90});
  ASSERT_NE(Status(core::LOTTERY_TYPE_MONEY2), nullptr);
  EXPECT_EQ(Status(core::LOTTERY_TYPE_MONEY2)->nTotalNum, total + 1);
  EXPECT_FALSE(IsOpen(UI_WAITING));
}

// The cards of a draw are gathered and faded; the next draw of the same visit lays them out again, floating.
TEST_F(FortuneCards, ASecondDrawLaysTheCardsOutAgainInTheirRowAndTheyFloat) {
  Enter();
  OpenCards();
  const host::Point witch = At(UI_LUCKYCARD, "ImgWitch").GetPosition();
  Wait({.seconds = 2.5});
  EXPECT_NE(At(UI_LUCKYCARD, "ImgWitch").GetPosition().y, witch.y) << "the witch floats";
  Tap("BtnPanelRight");
  std::vector<host::Point> row;
  for (const char* card : {"BtnLeft", "BtnCenter", "BtnRight"}) row.push_back(At(UI_LUCKYCARD, card).GetPosition());
  Tap("BtnSecret");
  Wait({.seconds = 1.5});
  for (int n = 0; const char* card : {"BtnLeft", "BtnCenter", "BtnRight"}) {
    EXPECT_NE(At(UI_LUCKYCARD, card).GetPosition().y, row[n++].y) << card << ": the cards float";
  }
  Tap("BtnLeft");
  Wait({.seconds = 5});
  Tap("PnlReward");
  Wait({.seconds = 2});
  ASSERT_TRUE(IsOpen(UI_BONUS)) << Screen();
  Tap("BtnContinue");
  Wait({.seconds = 1});

  Tap("BtnSecret");
  ASSERT_TRUE(Visible("PnlCards")) << Screen();
  int n = 0;
  for (const char* card : {"BtnLeft", "BtnCenter", "BtnRight"}) {
    const standin::Control& shown = At(UI_LUCKYCARD, card);
    EXPECT_TRUE(shown.IsVisible()) << card;
    EXPECT_EQ(shown.opacity(), 1) << card;
    EXPECT_EQ(shown.GetPosition().x, row[n++].x) << card;
  }
  // The sign that flew small to the counter after the first comes back whole.
  Tap("BtnCenter");
  Wait({.seconds = 5});
  ASSERT_TRUE(Visible("ImgConstellation")) << Screen();
  EXPECT_EQ(At(UI_LUCKYCARD, "ImgConstellation").scale().x, 1);
  EXPECT_EQ(At(UI_LUCKYCARD, "ImgConstellation").scale().y, 1);
}

// The first diamond draw is free by time, the second takes the one ticket, and the third is priced again.
TEST_F(FortuneCards, TheDiamondPriceReturnsOnceTheLastTicketIsUsed) {
  Enter();
  OnBoth([](core::Core& side) {
    side.Get<core::Me>().AddItem(DIAMOND_TICKET, 1);
    side.Get<core::Me>().CostMoney(0, side.Get<core::Me>().GetBaseAttrib().Diamonds());  // neither draw asks for money
  });
  OpenCards();
  Tap("BtnPanelRight");
  EXPECT_THAT(Shown("TxtCost1Ticket"), testing::StartsWith("消耗1张"));
  EXPECT_FALSE(Visible("TxtCost1"));
  for (int draw = 0; draw < 2; ++draw) {
    Tap("BtnSecret");
    Tap("BtnCenter");
    Wait({.seconds = 5});
    Tap("PnlReward");
    Wait({.seconds = 2});
    ASSERT_TRUE(IsOpen(UI_BONUS)) << Screen();
    Tap("BtnContinue");
    Wait({.seconds = 1});
  }
  ASSERT_EQ(core().Get<core::Me>().GetItemCount(DIAMOND_TICKET), 0);
  EXPECT_EQ(Shown("TxtCost1Ticket"), "");
  EXPECT_TRUE(Visible("TxtCost1"));
  EXPECT_TRUE(Visible("ImgCost1"));
}

// A free draw shows no price, and a price shows no free mark; the countdown to the next free draw shows only while it
// runs.
TEST_F(FortuneCards, AFreeDrawShowsNoPriceAndAPricedOneNoFreeMark) {
  Enter();
  OpenCards();
  const auto inView = [this](std::string_view control) { return At(UI_LUCKYCARD, control).InView(); };
  EXPECT_EQ(Shown("TxtOneFree"), "免费购买1次");
  EXPECT_FALSE(inView("TxtOneCost")) << Screen();

  Tap("BtnPanelRight");
  EXPECT_TRUE(inView("ImgFree1")) << "the diamond draw is free by time";
  EXPECT_FALSE(inView("TxtCost1")) << Screen();
  EXPECT_FALSE(inView("TxtFreeTime"));
  EXPECT_TRUE(inView("ImgFree2")) << "the cash draw is free today";
  EXPECT_FALSE(inView("TxtCost2"));
  EXPECT_EQ(Shown("TxtCost2"), "299") << "priced all the same, for when the free draw is used";

  Tap("BtnSecret");
  Tap("BtnCenter");
  Wait({.seconds = 5});
  Tap("PnlReward");
  Wait({.seconds = 2});
  ASSERT_TRUE(IsOpen(UI_BONUS)) << Screen();
  Tap("BtnContinue");
  Wait({.seconds = 1});
  EXPECT_FALSE(inView("ImgFree1"));
  EXPECT_TRUE(inView("TxtCost1")) << Screen();
  EXPECT_TRUE(inView("TxtFreeTime"));
  EXPECT_THAT(Shown("TxtFreeTime"), testing::EndsWith(" 后免费购买"));
}

// A bonus list that another one replaced never calls back: the reward's music loop ends with the screen all the same.
// The limited page's draw is free again 48 hours after its last free one: the count runs to that second, and the page
// turns free while it is shown.
TEST_F(FortuneCards, TheLimitedPagesFreeDrawComesBackWhileItIsShown) {
  const TimeStamp lastFree = Time::AddTime(START_TIME, {.hours = -48, .seconds = 20});
  const Value drawn = List{Record{{"type", 164}, {"time", Encode(lastFree)}, {"last_free_time", Encode(lastFree)}}};
  Login(Patched(PastGuideSave(), Record{{"lottery", drawn}}));
  Wait({.seconds = 2});
  OpenCards();
  ASSERT_TRUE(Visible("ImgNewCardBg")) << Screen();
  const int left = FloorToInt(20 - Time::CalcTimeStampDiff(game().Now(), START_TIME));
  ASSERT_GT(left, 2);
  EXPECT_TRUE(Visible("ImgNewFreeTimebg"));
  EXPECT_EQ(Shown("TxtNewFreeTime"), Text("00:00:", left < 10 ? "0" : "", left, " 后免费购买"));
  EXPECT_EQ(Shown("TxtOneFree"), "") << "no ticket either: the single card is priced";
  EXPECT_TRUE(Visible("ImgOneCost"));
  EXPECT_EQ(Shown("TxtOneCost"), "60");
  Wait({.seconds = static_cast<Number>(left - 1)});
  EXPECT_EQ(Shown("TxtNewFreeTime"), "00:00:01 后免费购买");
  EXPECT_TRUE(Visible("ImgNewFreeTimebg"));
  Wait({.seconds = 2});
  EXPECT_FALSE(Visible("ImgNewFreeTimebg")) << "due";
  EXPECT_EQ(Shown("TxtOneFree"), "免费购买1次");
  EXPECT_FALSE(Visible("ImgOneCost"));
}

TEST_F(FortuneCards, TheRewardLoopEndsWithTheScreenAlsoWhenItsBonusListWasReplaced) {
  Enter();
  OpenCards();
  Tap("BtnBuyOne");
  Tap("BtnCenter");
  Wait({.seconds = 5});
  Tap("PnlReward");
  Wait({.seconds = 2});
  ASSERT_TRUE(IsOpen(UI_BONUS)) << Screen();
  const auto loop = std::ranges::find(host.sound.effects, "audio/sound/sound_reward_loop");
  ASSERT_NE(loop, host.sound.effects.end());
  const int id = static_cast<int>(loop - host.sound.effects.begin()) + 1;
  Open(UI_BONUS, {.tbList = {AmountBonus(BonusType::Money1, 10)}});
  Tap("BtnContinue");
  EXPECT_THAT(host.sound.stopped, Not(testing::Contains(id)));
  Tap("BtnReturn");
  EXPECT_THAT(host.sound.stopped, testing::Contains(id));
}

// As the drawn card shows, the three cards have gathered in the middle of their row, faded out and gone.
TEST_F(FortuneCards, TheThreeCardsGatherInTheMiddleAndFadeAway) {
  Enter();
  OpenCards();
  Tap("BtnBuyOne");
  Tap("BtnCenter");
  Wait({.seconds = 5});
  ASSERT_TRUE(Visible("PnlReward")) << Screen();
  const host::Point middle = At(UI_LUCKYCARD, "BtnCenter").GetPosition();
  for (const char* card : {"BtnLeft", "BtnCenter", "BtnRight"}) {
    SCOPED_TRACE(card);
    const standin::Control& shown = At(UI_LUCKYCARD, card);
    EXPECT_FALSE(shown.IsVisible());
    EXPECT_EQ(shown.opacity(), 0);
    EXPECT_EQ(shown.GetPosition().x, middle.x);
    EXPECT_EQ(shown.GetPosition().y, middle.y);
  }
}

// The loop is stopped once, by its own bonus list; leaving the screen afterwards stops no other sound.
TEST_F(FortuneCards, TheRewardLoopIsStoppedOnceByItsBonusList) {
  Enter();
  OpenCards();
  Tap("BtnBuyOne");
  Tap("BtnCenter");
  Wait({.seconds = 5});
  Tap("PnlReward");
  Wait({.seconds = 2});
  ASSERT_TRUE(IsOpen(UI_BONUS)) << Screen();
  const auto loop = std::ranges::find(host.sound.effects, "audio/sound/sound_reward_loop");
  ASSERT_NE(loop, host.sound.effects.end());
  const int id = static_cast<int>(loop - host.sound.effects.begin()) + 1;
  const std::vector<int> before = host.sound.stopped;
  while (IsOpen(UI_BONUS)) Tap("BtnContinue");
  std::vector<int> stopped = before;
  stopped.push_back(id);
  EXPECT_EQ(host.sound.stopped, stopped);
  Tap("BtnReturn");
  EXPECT_EQ(host.sound.stopped, stopped);
}

TEST_F(FortuneCards, TenCardsAreTurnedTogetherAndADrawThePlayerCantPayIsRefused) {
  Enter();
  OpenCards();
  EXPECT_EQ(Shown("TxtTenCost"), "540");
  Tap("BtnBuyTen");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "支付信息");
  EXPECT_EQ(BoxText(), "确定花费540钻石购买十个吗？");
  const Number diamonds = base().Diamonds();
  Tap("确定");
  ASSERT_TRUE(Visible("PnlTenReward")) << Screen();
  EXPECT_FALSE(Visible("WndPublic")) << "the pages make way for the table";
  EXPECT_FALSE(Visible("ImgNewCardBg"));
  Tap("BtnTenReward");
  Wait({.seconds = 5});
  EXPECT_EQ(base().Diamonds(), diamonds - 540);
  EXPECT_THAT(Sent("lottery_ten_times"), SizeIs(1));
  ASSERT_THAT(Sent("pick_async_drop"), SizeIs(1)) << "the cards are credited by the pick";
  EXPECT_EQ(Sent("pick_async_drop")[0]["name"], Value("lottery_ten_times"));
  // Each card shows its sign with the sign's picture, as the sign list pairs them.
  std::map<std::string, std::string> pictures;
  std::istringstream signs(*files.GetSetting("/client/item/astro_list.csv"));
  for (std::string line; std::getline(signs, line);) {
    const auto first = line.find(',');
    const auto second = line.find(',', first + 1);
    if (first != std::string::npos && second != std::string::npos) {
      pictures[line.substr(first + 1, second - first - 1)] = line.substr(second + 1);
    }
  }
  for (int card = 1; card <= 10; ++card) {
    const std::string name = Shown(Text("TxtConstellationName", card));
    EXPECT_THAT(name, testing::EndsWith("座")) << "each card shows its sign";
    EXPECT_THAT(TextOf(UI_LUCKYCARD, Text("ImgConstellationIcon", card)), testing::EndsWith("/" + pictures[name]))
        << card;
  }
  Tap("BtnTenReward");
  Wait({.seconds = 10});
  ASSERT_TRUE(IsOpen(UI_BONUS)) << Screen();
  int entries = 0;
  for (; entries < 20 && IsOpen(UI_BONUS); ++entries) Tap("BtnContinue");
  EXPECT_EQ(entries, 10) << "one entry for each card, the sample's cards bringing no stuff";
  ASSERT_TRUE(Visible("WndPublic")) << "back to the pages";

  // A second ten-card draw of the same visit lays its cards face down again.
  Tap("BtnBuyTen");
  Tap("确定");
  ASSERT_TRUE(Visible("PnlTenReward")) << Screen();
  for (int card = 1; card <= 10; ++card) {
    EXPECT_TRUE(At(UI_LUCKYCARD, Text("ImgTenCardBg", card)).IsVisible()) << card;
    EXPECT_EQ(At(UI_LUCKYCARD, Text("ImgTenCardBg", card)).scale().x, 1) << card;
    EXPECT_EQ(At(UI_LUCKYCARD, Text("ImgConstellation", card)).scale().x, 0) << card;
  }

  // Without diamonds the draw doesn't start.
  OnBoth([](core::Core& side) { side.Get<core::Me>().CostMoney(0, side.Get<core::Me>().GetBaseAttrib().Diamonds()); });
  Tap("BtnReturn");
  OpenCards();
  Tap("BtnBuyTen");
  Tap("确定");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "支付失败") << Screen();
  CloseBox();
  EXPECT_FALSE(Visible("PnlTenReward"));
  EXPECT_THAT(Sent("lottery_ten_times"), SizeIs(1));
}

// The rays behind a turned card go by its goods' level: the first from level 4, the second from level 6, a costume
// (or one owned already) before an item, and a card of neither hides both.
TEST_F(FortuneCards, TheRaysBehindATurnedCardGoByItsGoodsLevel) {
  struct Case {
    core::LotteryReward card;
    bool first;
    bool second;
  };
  const Case cases[] = {
      {{.costume = 310004}, false, false},  // level 3
      {{.costume = 340006}, true, false},   // 4
      {{.costume = 340007}, true, false},   // 5
      {{.costume = 190010}, true, true},    // 6
      {{.exist_costume = 190010}, true, true},
      {{.costume = 310004, .item = core::ItemStack{.id = 201, .count = 1}}, false, false},
      {{.item = core::ItemStack{.id = 201, .count = 1}}, true, false},  // 5
      {{.exist_item = 201}, true, false},
      {{.money1 = 100}, false, false},
  };
  Enter();
  OpenCards();
  Tap("BtnPanelRight");
  Tap("BtnSecret");
  Tap("BtnCenter");
  Wait({.seconds = 5});
  ASSERT_TRUE(Visible("PnlReward")) << Screen();
  for (int n = 0; n < Count(cases); ++n) {
    const Case& c = cases[n];
    game().Get<Ui>().FindOpenWindow(UI_LUCKYCARD)->DoShuffleCards(c.card);
    Wait({.seconds = 5});
    ASSERT_TRUE(Visible("PnlReward")) << Screen();
    EXPECT_EQ(Visible("ImgBgLight1"), c.first) << "case " << n;
    EXPECT_EQ(Visible("ImgBgLight2"), c.second) << "case " << n;
  }
}

// A day allows a hundred draws of a type, ten-card draws counting ten under their base type: a draw that would pass
// that is refused with a box and doesn't start.
TEST_F(FortuneCards, TheDaysHundredDrawsAllowTheLastAndRefuseOneMore) {
  Enter();
  const TimeStamp now = game().Now();
  OnBoth([&](core::Core& side) {
    side.Get<core::Me>().RecordDuty(now, core::DUTY_CLASS_LOTTERY, 99, core::LOTTERY_TYPE_MONEY2);
    side.Get<core::Me>().RecordDuty(now, core::DUTY_CLASS_LOTTERY, 90, 164);
  });
  OpenCards();
  Tap("BtnBuyTen");
  Tap("确定");
  EXPECT_FALSE(IsOpen(UI_MSGBOX)) << BoxText();
  EXPECT_TRUE(Visible("PnlTenReward")) << "90 and ten make the hundred";
  Tap("BtnReturn");

  OnBoth([&](core::Core& side) { side.Get<core::Me>().RecordDuty(now, core::DUTY_CLASS_LOTTERY, 1, 164); });
  OpenCards();
  Tap("BtnBuyTen");
  Tap("确定");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示") << Screen();
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(BoxText(), "今日购买次数不足！") << "91 and ten pass the hundred";
  CloseBox();
  EXPECT_FALSE(Visible("PnlTenReward"));
  EXPECT_THAT(Sent("lottery_ten_times"), SizeIs(0));
  Tap("BtnReturn");

  OpenCards();
  Tap("BtnPanelRight");
  Tap("BtnSecret");
  EXPECT_FALSE(IsOpen(UI_MSGBOX)) << BoxText();
  ASSERT_TRUE(Visible("PnlCards")) << "the hundredth";
  Tap("BtnCenter");
  Wait({.seconds = 5});
  Tap("PnlReward");
  Wait({.seconds = 2});
  while (IsOpen(UI_BONUS)) Tap("BtnContinue");
  Wait({.seconds = 1});
  ASSERT_TRUE(Visible("ImgSelectBg")) << Screen();
  Tap("BtnSecret");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示") << Screen();
  EXPECT_EQ(BoxText(), "今日购买次数不足！");
  CloseBox();
  EXPECT_FALSE(Visible("PnlCards"));
}

TEST_F(FortuneCards, AProfileThatNeverComesEndsTheWaitAtItsTimeOut) {
  Enter();
  server.On(core::action::ACCOUNT_PROFILE, [] {});
  Tap("BtnLuckyCard");
  EXPECT_TRUE(IsOpen(UI_WAITING));
  Wait({.seconds = 11});
  EXPECT_FALSE(IsOpen(UI_WAITING));
  EXPECT_TRUE(IsOpen(UI_LUCKYCARD));
}

// The lotteries with the diamond draw's and the limited draw's free card after `times` draws; 0 makes each draw free.
void OverrideLotteries(standin::FolderSettings& files, int times) {
  files.Override("/common/lottery/lottery.csv",
                 Text("type,cost_money1,cost_money2,times_free,reward_fame,daily_free,drop_rate,drop_reward,belong,"
                      "lottery_times,free_card,title,item_id,btn_img\n"
                      "1,299,,5,1,1,cash_rate,cash_reward,,,9001,金币许愿,9003,\n"
                      "2,,40,",
                      times,
                      ",5,,diamond_rate,diamond_reward,,,9002,钻石许愿,9004,\n"
                      "3,2690,,,10,,,,1,10,,金币十连,,lottery_ten_cash\n"
                      "4,,360,,50,,,,2,10,,钻石十连,,lottery_ten_diamond\n"
                      "164,,60,",
                      times,
                      ",5,,diamond_rate,diamond_reward,,,908001,限时星愿,908002,\n"
                      "165,,540,,50,,,,164,10,,限时十连,,lottery_ten_limited\n"));
}

TEST_F(FortuneCards, ALotteryWhoseDrawsAreAllFreeShowsNoBar) {
  OverrideLotteries(files, 0);
  Enter();
  OpenCards();
  EXPECT_FALSE(Visible("PrgNewTimes"));
  EXPECT_EQ(Shown("TxtNewTimes"), "免费");
  EXPECT_EQ(Shown("TxtOneFree"), "免费购买");
  Tap("BtnPanelRight");
  EXPECT_FALSE(Visible("PrgTimes1"));
  EXPECT_EQ(Shown("TxtTimes1"), "免费");
  // Nor does the card turned by a draw.
  Tap("BtnSecret");
  Tap("BtnCenter");
  Wait({.seconds = 5});
  ASSERT_TRUE(Visible("PnlReward")) << Screen();
  EXPECT_FALSE(Visible("PrgReward"));
  EXPECT_EQ(Shown("TxtRewardPrg"), "免费");
}

// With a free card after every single draw the bars count to one.
TEST_F(FortuneCards, ALotteryWithAFreeCardAfterEachDrawCountsToOne) {
  OverrideLotteries(files, 1);
  Enter();
  OpenCards();
  EXPECT_TRUE(Visible("PrgNewTimes"));
  EXPECT_EQ(Shown("TxtNewTimes"), "0/1");
  Tap("BtnPanelRight");
  EXPECT_TRUE(Visible("PrgTimes1"));
  EXPECT_EQ(Shown("TxtTimes1"), "0/1");
}

// A discount of the limited draw that ran out while the screen stayed open takes its mark with it once the page is
// shown again, and the prices go back to the full ones.
TEST_F(FortuneCards, ADiscountThatRanOutTakesItsMarkFromTheLimitedPage) {
  Record events = *Json(*files.GetSetting("/server/events.json")).AsRecord();
  List discounts = *events["lottery_discounts"].AsList();
  discounts.push_back(Json(R"({"id": 2, "label": "限时星愿八折", "icon": "icon_lottery", "begin_date": "2025-01-01",
                               "end_date": "2026-01-05", "desc": "", "type": 164, "discounts": 0.8})"));
  events.Set("lottery_discounts", discounts);
  files.Override("/server/events.json", host.world.services.codecs.WriteJson(events));
  Enter();
  OpenCards();
  EXPECT_TRUE(Visible("ImgNewDiscountBg")) << Screen();
  EXPECT_EQ(Shown("TxtNewDiscount"), "8折");
  EXPECT_EQ(Shown("TxtTenCost"), "432");
  // A discounted price is gold, but for the single card while it is free.
  EXPECT_EQ(Shown("TxtOneFree"), "免费购买1次");
  EXPECT_EQ(At(UI_LUCKYCARD, "TxtOneCost").Colour(), "#FFFFFF");
  EXPECT_EQ(At(UI_LUCKYCARD, "TxtTenCost").Colour(), "#F0D019");

  // The last day runs out at 00:00 UTC after it.
  Wait({.hours = 23});
  Tap("BtnPanelRight");
  Tap("BtnPanelLeft");
  EXPECT_FALSE(Visible("ImgNewDiscountBg")) << Screen();
  EXPECT_FALSE(Visible("ImgVipSale3"));
  EXPECT_EQ(Shown("TxtTenCost"), "540");
  EXPECT_EQ(At(UI_LUCKYCARD, "TxtOneCost").Colour(), "#FFFFFF");
  EXPECT_EQ(At(UI_LUCKYCARD, "TxtTenCost").Colour(), "#FFFFFF");
}

// For a VIP the event's discount stands in place of hers while it runs; once it ran out her own mark and price take its
// place, and the event's mark goes.
TEST_F(FortuneCards, AVipsOwnDiscountReplacesTheEventsThatRanOut) {
  Record events = *Json(*files.GetSetting("/server/events.json")).AsRecord();
  List discounts = *events["lottery_discounts"].AsList();
  discounts.push_back(Json(R"({"id": 2, "label": "限时星愿八折", "icon": "icon_lottery", "begin_date": "2025-01-01",
                               "end_date": "2026-01-05", "desc": "", "type": 164, "discounts": 0.8})"));
  events.Set("lottery_discounts", discounts);
  files.Override("/server/events.json", host.world.services.codecs.WriteJson(events));
  Enter(R"({"base": {"recharge": 10000}})");
  ASSERT_EQ(base().nVipLevel, 6);
  Open(UI_LUCKYCARD);
  Wait({.seconds = 1});
  EXPECT_TRUE(Visible("ImgNewDiscountBg")) << Screen();
  EXPECT_FALSE(Visible("ImgVipSale3")) << "the event's discount goes first";
  EXPECT_EQ(Shown("TxtTenCost"), "432");

  Wait({.hours = 23});
  // The VIP's gift of the new day, and the hub after it.
  ui().CloseWindow(UI_RECVREWARD);
  ui().CloseWindow(UI_ACTIVITY);
  ASSERT_TRUE(IsOpen(UI_LUCKYCARD));
  Tap("BtnPanelRight");
  Tap("BtnPanelLeft");
  EXPECT_FALSE(Visible("ImgNewDiscountBg")) << Screen();
  EXPECT_TRUE(Visible("ImgVipSale3"));
  EXPECT_EQ(Shown("TxtVipSale3"), "9.5");
  EXPECT_EQ(Shown("TxtTenCost"), "513");
  EXPECT_EQ(At(UI_LUCKYCARD, "TxtTenCost").Colour(), "#F0D019");
}

// The limited page with nine tickets, its timed free draw just taken: one ticket pays a single card and the ten cards
// are priced; the tenth ticket pays the ten. Its event runs to the end of its last day, and once that is over the page
// says so and its draw reopens the screen without it.
TEST_F(FortuneCards, TheLimitedPagePaysWithTicketsAndClosesWithItsEvent) {
  constexpr int LIMITED_TICKET = 908001;
  Record events = *Json(*files.GetSetting("/server/events.json")).AsRecord();
  List limited = *events["lottery_time_limit"].AsList();
  limited[1].AsRecord()->Set("end_date", "2026-01-05");
  events.Set("lottery_time_limit", limited);
  files.Override("/server/events.json", host.world.services.codecs.WriteJson(events));
  const Value drawn = List{Record{{"type", 164}, {"time", Encode(START_TIME)}, {"last_free_time", Encode(START_TIME)}}};
  Login(Patched(PastGuideSave(R"({"item": {"inventory": [{"id": 908001, "count": 9}]}})"), Record{{"lottery", drawn}}));
  Wait({.seconds = 2});
  OpenCards();
  ASSERT_TRUE(Visible("ImgNewCardBg")) << Screen();
  EXPECT_EQ(Shown("TxtOneFree"), "消耗1张限时许愿券");
  EXPECT_FALSE(Visible("ImgOneCost"));
  EXPECT_TRUE(Visible("ImgNewFreeTimebg"));
  EXPECT_THAT(Shown("TxtNewFreeTime"), testing::MatchesRegex("47:59:[0-9][0-9] 后免费购买"));
  EXPECT_EQ(Shown("TxtTenCostTicket"), "");
  EXPECT_TRUE(Visible("TxtTenCost"));
  EXPECT_EQ(Shown("TxtTenCost"), "540");
  EXPECT_EQ(Shown("TxtBuyLimit3"), Text("今日剩余购买次数：", core::LOTTERY_DAILY_MAX_COUNT));
  EXPECT_EQ(Shown("TxtNewTimes"), "0/10");
  EXPECT_TRUE(Visible("ImgLeftTime"));
  EXPECT_THAT(Shown("TxtLeftTime"), testing::MatchesRegex("限时星愿：[0-9][0-9]:[0-9][0-9]:[0-9][0-9]"))
      << "a day or less, as a clock";
  const std::string left = Shown("TxtLeftTime");
  Wait({.seconds = 2});
  EXPECT_NE(Shown("TxtLeftTime"), left) << "it counts down";
  EXPECT_EQ(TextOf(UI_LUCKYCARD, "ImgCostItem"), "image/ui/item/item_908002_size_3") << "the page's stuff";

  OnBoth([](core::Core& side) { side.Get<core::Me>().AddItem(LIMITED_TICKET, 1); });
  Tap("BtnPanelRight");
  Tap("BtnPanelLeft");
  EXPECT_EQ(Shown("TxtTenCostTicket"), "消耗10张限时许愿券");
  EXPECT_FALSE(Visible("TxtTenCost"));
  EXPECT_FALSE(Visible("TxtHuafei"));
  EXPECT_FALSE(Visible("ImgTenCost"));

  Wait({.hours = 23});
  Tap("BtnPanelRight");
  Tap("BtnPanelLeft");
  EXPECT_EQ(Shown("TxtLeftTime"), "活动已结束");
  Tap("BtnBg");
  EXPECT_EQ(BoxText(), "确定花费540钻石购买十个吗？") << "the series button asks without the event's test";
  Tap("取消");
  Tap("BtnBuyOne");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(BoxText(), "活动已结束!");
  CloseBox();
  ASSERT_TRUE(IsOpen(UI_LUCKYCARD));
  EXPECT_TRUE(Visible("ImgSelectBg")) << "the classic page is the only one left";
  EXPECT_FALSE(Visible("BtnPanelLeft"));
  EXPECT_FALSE(Visible("BtnPanelRight"));
}

// The limited event's countdown runs again on the limited page after a stay on another page.
TEST_F(FortuneCards, TheLimitedCountdownRunsAgainAfterAnotherPage) {
  Record events = *Json(*files.GetSetting("/server/events.json")).AsRecord();
  List limited = *events["lottery_time_limit"].AsList();
  limited[1].AsRecord()->Set("end_date", "2026-01-05");
  events.Set("lottery_time_limit", limited);
  files.Override("/server/events.json", host.world.services.codecs.WriteJson(events));
  Enter();
  OpenCards();
  ASSERT_TRUE(Visible("ImgNewCardBg")) << Screen();
  Tap("BtnPanelRight");
  Wait({.seconds = 2});
  Tap("BtnPanelLeft");
  ASSERT_TRUE(Visible("ImgNewCardBg")) << Screen();
  const std::string left = Shown("TxtLeftTime");
  Wait({.seconds = 2});
  EXPECT_NE(Shown("TxtLeftTime"), left) << "it counts down";
}

// Each page counts down to its own free draw: turned from the limited page's countdown, the classic page's runs.
TEST_F(FortuneCards, EachPageCountsDownToItsOwnFreeDraw) {
  const TimeStamp lastFree = Time::AddTime(START_TIME, {.hours = -1});
  const Value drawn = List{
      Record{{"type", 164}, {"time", Encode(lastFree)}, {"last_free_time", Encode(lastFree)}},
      Record{{"type", core::LOTTERY_TYPE_MONEY2}, {"time", Encode(lastFree)}, {"last_free_time", Encode(lastFree)}}};
  Login(Patched(PastGuideSave(), Record{{"lottery", drawn}}));
  Wait({.seconds = 2});
  OpenCards();
  ASSERT_TRUE(Visible("ImgNewFreeTimebg")) << Screen();
  Tap("BtnPanelRight");
  ASSERT_TRUE(Visible("ImgSelectBg")) << Screen();
  const std::string left = Shown("TxtFreeTime");
  ASSERT_THAT(left, testing::EndsWith(" 后免费购买"));
  Wait({.seconds = 2});
  EXPECT_NE(Shown("TxtFreeTime"), left) << "it counts down";
}

// Ten tickets pay the ten cards; once they are spent the ticket's label goes and the price is back.
TEST_F(FortuneCards, TheTenTicketsLabelGoesWithTheTickets) {
  Enter(R"({"item": {"inventory": [{"id": 908001, "count": 10}]}})");
  OpenCards();
  ASSERT_TRUE(Visible("ImgNewCardBg")) << Screen();
  ASSERT_EQ(Shown("TxtTenCostTicket"), "消耗10张限时许愿券");
  Tap("BtnBuyTen");
  if (IsOpen(UI_MSGBOX)) Tap("确定");
  ASSERT_TRUE(Visible("PnlTenReward")) << Screen();
  Tap("BtnTenReward");
  Wait({.seconds = 5});
  Tap("BtnTenReward");
  Wait({.seconds = 10});
  while (IsOpen(UI_BONUS)) Tap("BtnContinue");
  ASSERT_TRUE(Visible("WndPublic")) << Screen();
  ASSERT_EQ(core().Get<core::Me>().GetItemCount(908001), 0);
  EXPECT_EQ(Shown("TxtTenCostTicket"), "");
  EXPECT_TRUE(Visible("TxtTenCost"));
  EXPECT_EQ(Shown("TxtTenCost"), "540");
}

// Each single draw deals its own cards, the right one of the cash draw mirrored, and counts on its own bar; the picked
// card flashes, the stars burst and the shuffle's effect plays as the cards fly, and the card turned shows the richer
// background when its sign is hers.
TEST_F(FortuneCards, EachSingleDrawDealsItsOwnCardsAndCountsOnItsOwnBar) {
  struct Case {
    const char* button;
    const char* middle;
    const char* side;
    Number rightScale;
    const char* bar;
    const char* star;
  };
  const Case cases[] = {
      {"BtnSecret", "image/ui/item/item_yellow_middle_card", "image/ui/item/item_yellow_side_card", 1,
       "image/ui/common/prg_white_pink_size_1_9sprite", "image/ui/common/white_star"},
      {"BtnTarot", "image/ui/item/item_augury_crad_middle", "image/ui/item/item_augury_crad_right", -1,
       "image/ui/common/prg_white_purple_size_1_9sprite", "image/ui/common/white_purple_star"},
  };
  host.lobby().ChangeSocial(ACCOUNT, [](standin::SocialRecord& record) {
    record.birthday = core::Birthday{1995, 3, 8};
  });
  Enter();
  const AstroSign* hers = game().Get<Item>().GetAstroSetting(GetAstro(3, 8)->index);
  ASSERT_TRUE(hers);
  OpenCards();
  Tap("BtnPanelRight");
  for (const Case& draw : cases) {
    SCOPED_TRACE(draw.button);
    Tap(draw.button);
    if (IsOpen(UI_MSGBOX)) Tap("确定");
    ASSERT_TRUE(Visible("PnlCards")) << Screen();
    for (const auto& [card, picture] :
         {std::pair{"BtnLeft", draw.side}, {"BtnCenter", draw.middle}, {"BtnRight", draw.side}}) {
      const host::ButtonImages images = At(UI_LUCKYCARD, card).Images();
      EXPECT_EQ(images.normal, picture) << card;
      EXPECT_EQ(images.down, Text(picture, "_hl")) << card;
      EXPECT_EQ(images.selected, Text(picture, "_hl")) << card;
    }
    EXPECT_EQ(At(UI_LUCKYCARD, "BtnLeft").scale().x, 1);
    EXPECT_EQ(At(UI_LUCKYCARD, "BtnRight").scale().x, draw.rightScale);

    host.sound.effects.clear();
    Tap("BtnRight");
    Wait({.seconds = 5});
    ASSERT_TRUE(Visible("PnlReward")) << Screen();
    EXPECT_EQ(Shown("ImgClickEffectStars"), "image/ui/stage/stage_disperse_star_light");
    EXPECT_EQ(Shown("ImgCardEffect"), "image/ui/item/item_effect_augury_crad");
    EXPECT_THAT(host.sound.effects, testing::Contains("audio/sound/sound_cardfly"));
    EXPECT_EQ(At(UI_LUCKYCARD, "PrgReward").Images().normal, draw.bar);
    EXPECT_EQ(Shown("ImgRewardPrgCard"), draw.star);
    EXPECT_EQ(Shown("ImgConstellation"), Shown("TxtConstellationName") == hers->name
                                             ? "image/ui/item/item_senior_constellation_card"
                                             : "image/ui/item/item_constellation_card");

    Tap("PnlReward");
    Wait({.seconds = 2});
    ASSERT_TRUE(IsOpen(UI_BONUS)) << Screen();
    EXPECT_EQ(host.sound.effects.back(), "audio/sound/sound_star");
    while (IsOpen(UI_BONUS)) Tap("BtnContinue");
    Wait({.seconds = 1});
    EXPECT_EQ(host.sound.music, "audio/music/bgm_constellation");
    ASSERT_TRUE(Visible("ImgSelectBg")) << Screen();
  }
}

// Each card in what the server says, however deep: each record that holds an "astro".
void ChangeEveryCard(Value& value, const std::function<void(Record&)>& change) {
  if (List* list = value.AsList()) {
    for (Value& each : *list) ChangeEveryCard(each, change);
  }
  Record* record = value.AsRecord();
  if (!record) return;
  if (record->Has("astro")) return change(*record);
  std::vector<std::string> keys;
  for (const auto& [key, member] : *record) keys.push_back(key);
  for (const std::string& key : keys) ChangeEveryCard(*record->Find(key), change);
}

// A card's goods are listed in the bonus in their order: the item, the cash, the diamonds, then a costume owned
// already with what it turned into. A single coin of either money is listed.
TEST_F(FortuneCards, ACardsGoodsAreListedInTheirOrder) {
  Enter();
  OpenCards();
  Tap("BtnPanelRight");
  host.link.tamper = [](ProtocolMessage& message) {
    ChangeEveryCard(message.data, [](Record& card) {
      card.Set("costume", Value());
      card.Set("item", Record{{"id", 301}, {"count", 2}});
      card.Set("money1", Value(1));
      card.Set("money2", Value(1));
      card.Set("exist_costume", Value(190003));
    });
  };
  // The server gave what it rolled, not what the client was told.
  Tolerate("client and server differ");
  Tap("BtnSecret");
  Tap("BtnCenter");
  Wait({.seconds = 5});
  Tap("PnlReward");
  Wait({.seconds = 2});
  std::vector<std::string> listed;
  while (IsOpen(UI_BONUS)) {
    // A costume owned already shows with what it turned into.
    listed.push_back(At(UI_BONUS, "ImgLotteryBg").IsVisible()
                         ? Text(TextOf(UI_BONUS, "TxtExist"), " → ", TextOf(UI_BONUS, "TxtGem"))
                         : TextOf(UI_BONUS, "TxtBonus"));
    Tap("BtnContinue");
  }
  EXPECT_EQ(listed, (std::vector<std::string>{"能量饮料 ×2", "现金 ×1", "钻石 ×1", "复古的校服 → 星尘 ×5"}));
}

// A card of another sign goes away where it stands, half its size, and leaves the counter as it was.
TEST_F(FortuneCards, ACardOfAnotherSignGoesAwayWhereItStands) {
  host.lobby().ChangeSocial(ACCOUNT, [](standin::SocialRecord& record) {
    record.birthday = core::Birthday{1995, 3, 8};
  });
  const Value drawn = List{Record{{"type", core::LOTTERY_TYPE_MONEY2}, {"time", Encode(START_TIME)}, {"progress", 3}}};
  Login(Patched(PastGuideSave(), Record{{"lottery", drawn}}));
  Wait({.seconds = 2});
  const int other = GetAstro(3, 8)->index % 12 + 1;
  OpenCards();
  Tap("BtnPanelRight");
  host.link.tamper = [other](ProtocolMessage& message) {
    ChangeEveryCard(message.data, [other](Record& card) { card.Set("astro", Value(other)); });
  };
  Tolerate("client and server differ at lottery[1].progress");
  Tap("BtnSecret");
  Tap("BtnCenter");
  Wait({.seconds = 5});
  ASSERT_TRUE(Visible("PnlReward")) << Screen();
  const standin::Control& face = At(UI_LUCKYCARD, "ImgConstellation");
  const host::Point place = face.GetPosition();
  ASSERT_TRUE(face.IsVisible());
  Tap("PnlReward");
  Wait({.seconds = 2});
  ASSERT_TRUE(IsOpen(UI_BONUS)) << Screen();
  EXPECT_FALSE(face.IsVisible());
  EXPECT_DOUBLE_EQ(face.scale().x, 0.5);
  EXPECT_DOUBLE_EQ(face.scale().y, 0.5);
  EXPECT_EQ(face.rotation(), 0) << "no turns";
  EXPECT_EQ(std::pair(face.GetPosition().x, face.GetPosition().y), std::pair(place.x, place.y));
  EXPECT_EQ(Shown("TxtRewardPrg"), "3/8");
}

// A single card of her sign flies to the counter, two full turns and shrinking, and pulses the counter, which shows the
// progress as the rule left it.
TEST_F(FortuneCards, ASingleCardOfHerSignFliesToTheCounter) {
  host.lobby().ChangeSocial(ACCOUNT, [](standin::SocialRecord& record) {
    record.birthday = core::Birthday{1995, 3, 8};
  });
  const Value drawn = List{Record{{"type", core::LOTTERY_TYPE_MONEY2}, {"time", Encode(START_TIME)}, {"progress", 3}}};
  Login(Patched(PastGuideSave(), Record{{"lottery", drawn}}));
  Wait({.seconds = 2});
  const int hers = GetAstro(3, 8)->index;
  OpenCards();
  Tap("BtnPanelRight");
  host.link.tamper = [hers](ProtocolMessage& message) {
    ChangeEveryCard(message.data, [hers](Record& card) { card.Set("astro", Value(hers)); });
  };
  // The server counted the sign that it rolled, not the one that the client was told.
  Tolerate("client and server differ at lottery[1].progress");
  Tap("BtnSecret");
  Tap("BtnCenter");
  Wait({.seconds = 5});
  ASSERT_TRUE(Visible("PnlReward")) << Screen();
  EXPECT_EQ(Shown("ImgConstellation"), "image/ui/item/item_senior_constellation_card");
  // The counter starts where it stood before this card.
  EXPECT_EQ(Shown("TxtRewardPrg"), "3/8");
  EXPECT_EQ(Shown("PrgReward"), "0.375");
  const int before = Status(core::LOTTERY_TYPE_MONEY2)->nProgress;
  Tap("PnlReward");
  Wait({.seconds = 2});
  ASSERT_TRUE(IsOpen(UI_BONUS)) << Screen();
  const standin::Control& face = At(UI_LUCKYCARD, "ImgConstellation");
  EXPECT_FALSE(face.IsVisible());
  EXPECT_EQ(face.rotation(), 720);
  EXPECT_DOUBLE_EQ(face.scale().x, 0.15);
  EXPECT_DOUBLE_EQ(face.scale().y, 0.15);
  EXPECT_EQ(std::pair(face.GetPosition().x, face.GetPosition().y), std::pair(0.85, 0.15));
  EXPECT_EQ(Shown("TxtRewardPrg"), Text(before, "/8"));
  EXPECT_EQ(Shown("PrgReward"), Text(static_cast<Number>(before) / 8)) << "the bar follows the counter";
  EXPECT_EQ(At(UI_LUCKYCARD, "ImgRewardPrgCard").scale().x, 1) << "the pulse ends at full size";
  EXPECT_EQ(At(UI_LUCKYCARD, "TxtRewardPrg").scale().x, 1);
  EXPECT_TRUE(Visible("ImgRewardPrgEffect"));

  // The next card starts without the last one's effect.
  while (IsOpen(UI_BONUS)) Tap("BtnContinue");
  Wait({.seconds = 2});
  Tap("BtnSecret");
  if (IsOpen(UI_MSGBOX)) Tap("确定");
  Tap("BtnCenter");
  Wait({.seconds = 5});
  ASSERT_TRUE(Visible("PnlReward")) << Screen();
  EXPECT_FALSE(Visible("ImgRewardPrgEffect"));
}

// With a free card after each draw, a single card of her sign fills the counter's bar as it lands.
TEST_F(FortuneCards, ASingleCardOfHerSignFillsAFreeCardAfterEachDraw) {
  OverrideLotteries(files, 1);
  host.lobby().ChangeSocial(ACCOUNT, [](standin::SocialRecord& record) {
    record.birthday = core::Birthday{1995, 3, 8};
  });
  Enter();
  const int hers = GetAstro(3, 8)->index;
  OpenCards();
  Tap("BtnPanelRight");
  host.link.tamper = [hers](ProtocolMessage& message) {
    ChangeEveryCard(message.data, [hers](Record& card) { card.Set("astro", Value(hers)); });
  };
  Tolerate("client and server differ at lottery[1].progress");
  Tap("BtnSecret");
  Tap("BtnCenter");
  Wait({.seconds = 5});
  ASSERT_TRUE(Visible("PnlReward")) << Screen();
  EXPECT_EQ(Shown("TxtRewardPrg"), "0/1");
  EXPECT_EQ(Shown("PrgReward"), "0");
  Tap("PnlReward");
  Wait({.seconds = 2});
  ASSERT_TRUE(IsOpen(UI_BONUS)) << Screen();
  EXPECT_EQ(Shown("TxtRewardPrg"), Text(Status(core::LOTTERY_TYPE_MONEY2)->nProgress, "/1"));
  EXPECT_EQ(Shown("PrgReward"), "1") << "full";
}

// The discount's mark and gold price go once the diamond draw's free turn has come round again while the screen stayed
// open: turning to the next page and back shows the draw free, in white and without a mark.
TEST_F(FortuneCards, ADiscountsMarkGoesWhenTheFreeTurnComesRoundUnderTheOpenScreen) {
  const Value drawn = List{Record{{"type", core::LOTTERY_TYPE_MONEY2},
                                  {"time", Encode(START_TIME)},
                                  {"last_free_time", Encode(START_TIME)},
                                  {"count", 19}}};
  Login(Patched(PastGuideSave(R"({"base": {"recharge": 10000}})"), Record{{"lottery", drawn}}));
  Wait({.seconds = 2});
  Open(UI_LUCKYCARD, {.nLotteryType = 4});
  Wait({.seconds = 1});
  ASSERT_TRUE(Visible("ImgSecretDiscountBg")) << Screen();
  ASSERT_EQ(At(UI_LUCKYCARD, "TxtCost1").Colour(), "#F0D019");
  Wait({.seconds = core::LOTTERY_TYPE_MONEY2_FREE_TIME});
  // The new days' events and stuff come over the screen.
  ui().CloseWindow(UI_ACTIVITY);
  for (int box = 0; box < 5 && IsOpen(UI_RECVREWARD); ++box) Tap("确定");
  Settle();
  ASSERT_TRUE(IsOpen(UI_LUCKYCARD));
  Tap("BtnPanelLeft");
  Tap("BtnPanelRight");
  ASSERT_TRUE(Visible("ImgSelectBg")) << "back on the classic page";
  EXPECT_TRUE(Visible("ImgFree1"));
  EXPECT_FALSE(Visible("ImgSecretDiscountBg"));
  EXPECT_FALSE(Visible("ImgVipSale1"));
  EXPECT_EQ(At(UI_LUCKYCARD, "TxtCost1").Colour(), "#FFFFFF");
}

// The classic page of a VIP of level 6 after the diamond draw's free turn: the event's discount of the diamond draw in
// gold with its mark, before the VIP's; the cash draw, its free turn of the day used, at the VIP's price in gold with
// the VIP's mark, and white again with the next day's free turn; the money and the stuff held, the countdown to the
// next free diamond draw running, the help box that leads to the profile, and the guaranteed costume on the tenth draw.
// The purse is looked at twice a second for as long as the screen is open: money that comes at any time shows.
TEST_F(FortuneCards, MoneyThatComesWhileTheScreenIsOpenShows) {
  Enter();
  OpenCards();
  for (int payment = 1; payment <= 2; ++payment) {
    SCOPED_TRACE(payment);
    Wait({.seconds = 3});
    OnBoth([](core::Core& side) {
      side.Get<core::Me>().AddMoney1(100);
      side.Get<core::Me>().AddMoney2(10);
    });
    Wait({.seconds = 2});
    EXPECT_EQ(Shown("TxtMoney"), Text(base().nMoney1));
    EXPECT_EQ(Shown("TxtDiamond"), Text(base().nMoney2 + base().nMoney3));
  }
}

TEST_F(FortuneCards, TheClassicPageShowsItsDiscountsItsCounterAndItsHelp) {
  const Value drawn = List{Record{{"type", core::LOTTERY_TYPE_MONEY2},
                                  {"time", Encode(START_TIME)},
                                  {"last_free_time", Encode(START_TIME)},
                                  {"count", 19}},
                           Record{{"type", core::LOTTERY_TYPE_MONEY1}, {"time", Encode(START_TIME)}, {"progress", 3}}};
  Login(Patched(PastGuideSave(R"({"base": {"recharge": 10000}, "item": {"inventory": [{"id": 9004, "count": 3}]}})"),
                Record{{"lottery", drawn}}));
  Wait({.seconds = 2});
  ASSERT_EQ(base().nVipLevel, 6);
  Open(UI_LUCKYCARD, {.nLotteryType = 4});
  Wait({.seconds = 1});
  ASSERT_TRUE(Visible("ImgSelectBg")) << "the page that holds the ten-card draw";
  EXPECT_EQ(Shown("TxtMoney"), Text(base().nMoney1));
  EXPECT_EQ(Shown("TxtDiamond"), Text(base().nMoney2 + base().nMoney3));
  EXPECT_EQ(Shown("TxtItemCount"), "3");
  EXPECT_EQ(Shown("TxtCostumeTimes"), "本次购买");
  EXPECT_TRUE(Visible("ImgSecretDiscountBg"));
  EXPECT_EQ(Shown("TxtSecretDiscount"), "8折");
  EXPECT_EQ(Shown("TxtCost1"), "32");
  EXPECT_EQ(At(UI_LUCKYCARD, "TxtCost1").Colour(), "#F0D019");
  EXPECT_FALSE(Visible("ImgVipSale1"));
  EXPECT_FALSE(Visible("ImgFree1"));
  EXPECT_TRUE(Visible("ImgFreeTime"));
  const std::string countdown = Shown("TxtFreeTime");
  Wait({.seconds = 2});
  EXPECT_NE(Shown("TxtFreeTime"), countdown) << "it counts down";
  EXPECT_FALSE(Visible("ImgFree2")) << "the cash draw's free turn of the day is used";
  EXPECT_TRUE(Visible("ImgVipSale2"));
  EXPECT_EQ(Shown("TxtVipSale2"), "9.5");
  EXPECT_EQ(Shown("TxtCost2"), "285");
  EXPECT_EQ(At(UI_LUCKYCARD, "TxtCost2").Colour(), "#F0D019");
  EXPECT_FALSE(Visible("ImgTarotDiscountBg"));
  EXPECT_EQ(Shown("TxtTimes2"), "3/5");
  EXPECT_EQ(Shown("PrgTimes2"), "0.6");
  EXPECT_TRUE(Visible("ImgTimesBg2")) << "not free by progress";
  EXPECT_FALSE(Visible("ImgFreeHint2"));
  // The limited goods of each draw, as many as are held of them: two of the diamond draw, one costume of the cash
  // draw.
  EXPECT_TRUE(Visible("ImgLimitBg1"));
  EXPECT_EQ(Shown("TxtLimit1"), "限定物品数量 0/2");
  EXPECT_TRUE(Visible("ImgLimitBg2"));
  EXPECT_EQ(Shown("TxtLimit2"), "限定物品数量 0/1");
  EXPECT_EQ(Shown("TxtBuyLimit2"), Text("今日剩余购买次数：", core::LOTTERY_DAILY_MAX_COUNT));

  // Neither free nor paid by a ticket, the diamond draw wants its price.
  const Number diamonds = base().Diamonds();
  OnBoth([](core::Core& side) { side.Get<core::Me>().CostMoney(0, side.Get<core::Me>().GetBaseAttrib().Diamonds()); });
  Tap("BtnSecret");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "支付失败") << Screen();
  CloseBox();
  EXPECT_FALSE(Visible("PnlCards"));
  OnBoth([diamonds](core::Core& side) { side.Get<core::Me>().AddMoney2(diamonds); });

  Tap("BtnHelp2");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "朦胧星光");
  EXPECT_EQ(BoxText(), "填写您的生日信息，买到与您填写相同的星座会增加进度，集满进度可免费购买一次");
  Tap("去填写");
  EXPECT_FALSE(IsOpen(UI_LUCKYCARD));
  EXPECT_TRUE(IsOpen(UI_PERSONALINFO));

  Wait({.hours = 24});
  ui().CloseOtherWindow();
  Open(UI_LUCKYCARD, {.nLotteryType = 4});
  Wait({.seconds = 1});
  EXPECT_TRUE(Visible("ImgFree2")) << "a new day's free turn";
  EXPECT_FALSE(Visible("ImgVipSale2"));
  EXPECT_EQ(At(UI_LUCKYCARD, "TxtCost2").Colour(), "#FFFFFF");
  const Number cash = base().nMoney1;
  Tap("BtnTarot");
  EXPECT_TRUE(Visible("PnlCards")) << "the cash draw starts";
  Tap("BtnCenter");
  Wait({.seconds = 5});
  EXPECT_GE(base().nMoney1, cash) << "free today: nothing paid";
  ASSERT_TRUE(Visible("PnlReward")) << Screen();
  EXPECT_EQ(TextOf(UI_LUCKYCARD, "ImgRewardPrgCard"), "image/ui/common/white_purple_star") << "the cash draw's counter";
  EXPECT_EQ(Sent("lottery").back()["type"], Value(core::LOTTERY_TYPE_MONEY1));
}

// The cash draw's daily turn is free on any other day than that of the last cash draw, a later one too (the clock set
// back): then it shows free, in white and without the VIP's mark; on the same day it is paid at the VIP's price.
TEST_F(FortuneCards, TheCashDrawIsFreeOnAnyOtherDayThanTheLastOne) {
  const struct {
    Number hours;  // of the last cash draw, from now
    bool free;
  } cases[] = {{-24, true}, {-1, false}, {0, false}, {1, false}, {24, true}};
  for (const auto& c : cases) {
    const Value drawn = List{Record{{"type", core::LOTTERY_TYPE_MONEY1},
                                    {"time", Encode(Time::AddTime(START_TIME, {.hours = c.hours}))},
                                    {"progress", 3}}};
    Login(Patched(PastGuideSave(R"({"base": {"recharge": 10000}})"), Record{{"lottery", drawn}}));
    Wait({.seconds = 2});
    ui().CloseOtherWindow();
    Open(UI_LUCKYCARD, {.nLotteryType = 4});
    Wait({.seconds = 1});
    ASSERT_TRUE(Visible("ImgSelectBg")) << c.hours;
    EXPECT_EQ(Visible("ImgFree2"), c.free) << c.hours;
    EXPECT_EQ(Visible("ImgVipSale2"), !c.free) << c.hours;
    EXPECT_EQ(Shown("TxtCost2"), c.free ? "299" : "285") << c.hours;
    EXPECT_EQ(At(UI_LUCKYCARD, "TxtCost2").Colour(), c.free ? "#FFFFFF" : "#F0D019") << c.hours;
    Logout();
  }
}

// The starter edition shows the draws and lets none be made, and keeps the exhibition and the exchange for the full
// game.
TEST_F(FortuneCards, TheStarterEditionDrawsNothing) {
  host.app.data.bStarterEdition = true;
  Enter();
  ui().CloseOtherWindow();
  Open(UI_LUCKYCARD);
  Wait({.seconds = 1});
  ASSERT_TRUE(Visible("ImgNewCardBg")) << "page 2";
  const std::vector<std::pair<const char*, const char*>> buttons{{"BtnBuyOne", "心愿"},
                                                                 {"BtnBuyTen", "心愿"},
                                                                 {"BtnBg", "心愿"},
                                                                 {"BtnItemView", "图鉴"},
                                                                 {"BtnExchange", "兑换"}};
  for (const auto& [button, feature] : buttons) {
    Tap(button);
    EXPECT_EQ(BoxText(), Text("当前新手包不能使用", feature, "功能，想体验完整功能请下载完整版游戏。")) << button;
    Tap("取消");
  }
  Tap("BtnPanelRight");
  Tap("BtnSecret");
  EXPECT_EQ(BoxText(), "当前新手包不能使用心愿功能，想体验完整功能请下载完整版游戏。");
  Tap("取消");
  EXPECT_FALSE(Visible("PnlCards"));
  EXPECT_FALSE(IsOpen(UI_LOTTERY_EXHIBITION));
  EXPECT_TRUE(Sent("lottery").empty());
}

// The witch greets a player who never drew with her guide, and then, without a birthday in the profile, asks for it.
TEST_F(FortuneCards, TheWitchGuidesAFirstDrawAndThenAsksForTheBirthday) {
  files.Override("/client/item/witch_dialog.csv",
                 "type,content\nguide,选一张牌吧。\nastro,先填写生日吧。\n,今天的星星格外明亮。\n");
  Enter();
  OpenCards();
  Tap("BtnPanelRight");
  Tap("BtnSecret");
  EXPECT_EQ(Shown("TxtDialog"), "选一张牌吧。");
  EXPECT_TRUE(Visible("ImgDialog"));
  Tap("BtnCenter");
  Wait({.seconds = 5});
  Tap("PnlReward");
  Wait({.seconds = 2});
  ASSERT_TRUE(IsOpen(UI_BONUS)) << Screen();
  for (int entry = 0; entry < 10 && IsOpen(UI_BONUS); ++entry) Tap("BtnContinue");
  Tap("BtnSecret");
  Wait({.seconds = 0.5});
  EXPECT_EQ(Shown("TxtDialog"), "先填写生日吧。");
}

// A full counter pays the diamond draw: it starts without diamonds, and the card's counter starts from the progress
// that the free draw uses up.
TEST_F(FortuneCards, AFullCounterPaysTheDiamondDrawFromItsStart) {
  const Value drawn = List{Record{{"type", core::LOTTERY_TYPE_MONEY2},
                                  {"time", Encode(START_TIME)},
                                  {"last_free_time", Encode(START_TIME)},
                                  {"progress", 8}}};
  Login(Patched(PastGuideSave(), Record{{"lottery", drawn}}));
  Wait({.seconds = 2});
  OnBoth([](core::Core& side) { side.Get<core::Me>().CostMoney(0, side.Get<core::Me>().GetBaseAttrib().Diamonds()); });
  OpenCards();
  Tap("BtnPanelRight");
  EXPECT_TRUE(Visible("ImgFreeHint1"));
  EXPECT_FALSE(Visible("ImgCostBg1"));
  EXPECT_EQ(At(UI_LUCKYCARD, "TxtCost1").Colour(), "#FFFFFF") << "free, for all the discount";
  EXPECT_EQ(Shown("TxtTimes1"), "8/8");
  Tap("BtnSecret");
  ASSERT_TRUE(Visible("PnlCards")) << Screen();
  Tap("BtnCenter");
  Wait({.seconds = 5});
  ASSERT_TRUE(Visible("PnlReward")) << Screen();
  EXPECT_THAT(Shown("TxtRewardPrg"), StartsWith("0/8"));
}

// The free draws waiting, which the main screen's lottery button shows: the cash draw's free turn of the day and its
// full counter (5), the diamond draw's free turn every 48 hours and its full counter (8), and on the open limited page
// its own free turn and one draw for each full counter (10).
TEST_F(FortuneCards, TheLotteryButtonCountsTheFreeDrawsWaiting) {
  struct Draw {
    int progress = 0;
    Number daysAgo = 0;
  };
  struct Case {
    Draw cash, diamond, limited;
    int waiting;
  };
  const std::vector<Case> cases{
      {{4}, {7}, {9}, 0},
      {{5}, {7}, {9}, 1},
      {{4, 1}, {7}, {9}, 1},
      {{5, 1}, {7}, {9}, 2},  // drawn yesterday with
                              // a full counter
      {{4}, {8}, {9}, 1},
      {{4}, {7, 3}, {9}, 1},
      {{4}, {8, 3}, {9}, 2},
      {{4}, {7}, {25}, 2},
      {{4}, {7}, {12, 3}, 2},
  };
  for (const auto& [cash, diamond, limited, waiting] : cases) {
    List drawn;
    for (const auto& [type, draw] : {std::pair{core::LOTTERY_TYPE_MONEY1, cash},
                                     std::pair{core::LOTTERY_TYPE_MONEY2, diamond}, std::pair{164, limited}}) {
      const Value at = Encode(Time::AddTime(START_TIME, {.days = -draw.daysAgo}));
      drawn.push_back(Record{{"type", type}, {"time", at}, {"last_free_time", at}, {"progress", draw.progress}});
    }
    Login(Patched(PastGuideSave(), Record{{"lottery", drawn}}));
    Wait({.seconds = 2});
    EXPECT_EQ(game().Get<Item>().GetLuckyCardCount(), waiting)
        << cash.progress << " " << diamond.progress << " " << limited.progress;
    EXPECT_EQ(At(UI_MSGNOTIFY, "ImgLuckyCardCount").IsVisible(), waiting > 0);
    if (waiting > 0) EXPECT_EQ(TextOf(UI_MSGNOTIFY, "TxtLuckyCardCount"), Text(waiting));
  }
  // Nothing drawn yet: each of the three has its free turn.
  Login(Patched(PastGuideSave(), Record{{"lottery", List{}}}));
  Wait({.seconds = 2});
  EXPECT_EQ(game().Get<Item>().GetLuckyCardCount(), 3);
  EXPECT_FALSE(game().Get<Item>().CheckLotteryTypeIsActive(7)) << "a type on no page is never open";
}

// The limited page is open while a time-limit event for its single draw runs, and its ten draw with it; an event for
// the ten draw alone opens neither.
TEST_F(FortuneCards, TheLimitedPageOpensWithTheEventOfItsSingleDraw) {
  struct Case {
    int eventType;
    std::string endDate;
    bool open;
  };
  const Case cases[] = {{164, "2035-12-31", true}, {164, "2025-06-01", false}, {165, "2035-12-31", false}};
  std::map<bool, std::set<int>> waiting;
  const Record sample = *Json(*files.GetSetting("/server/events.json")).AsRecord();
  for (const auto& [eventType, endDate, open] : cases) {
    SCOPED_TRACE(testing::Message() << eventType << " " << endDate);
    Record events = sample;
    List limited = *events["lottery_time_limit"].AsList();
    limited[1].AsRecord()->Set("lottery_type", eventType);
    limited[1].AsRecord()->Set("end_date", endDate);
    events.Set("lottery_time_limit", limited);
    files.Override("/server/events.json", host.world.services.codecs.WriteJson(events));
    Enter();
    EXPECT_EQ(game().Get<Item>().CheckLotteryTypeIsActive(164), open);
    EXPECT_EQ(game().Get<Item>().CheckLotteryTypeIsActive(165), open);
    EXPECT_TRUE(game().Get<Item>().CheckLotteryTypeIsActive(core::LOTTERY_TYPE_MONEY2))
        << "the classic page is always open";
    waiting[open].insert(game().Get<Item>().GetLuckyCardCount());
  }
  // Nothing drawn on it yet, the open page adds its free turn to those waiting; a closed page adds none.
  ASSERT_EQ(waiting[true].size(), 1u);
  EXPECT_EQ(waiting[false], std::set<int>{*waiting[true].begin() - 1});
}

// Once she knows the player's sign, the witch says random lines: the bubble pops up in 0.2 s, stays 7.5 s and shrinks
// in 0.1 s, and the next line comes 8 to 12 s after; at the pick the bubble shrinks in 0.2 s and no line follows.
TEST_F(FortuneCards, TheWitchsRandomLinesPopUpStayAndShrink) {
  files.Override("/client/item/witch_dialog.csv",
                 "type,content\nguide,选一张牌吧。\nastro,先填写生日吧。\n,今天的星星格外明亮。\n");
  host.lobby().ChangeSocial(ACCOUNT, [](standin::SocialRecord& record) {
    record.birthday = core::Birthday{1995, 3, 8};
  });
  const Value drawn = List{Record{{"type", core::LOTTERY_TYPE_MONEY1}, {"time", Encode(START_TIME)}}};
  Login(Patched(PastGuideSave(), Record{{"lottery", drawn}}));
  Wait({.seconds = 2});
  OpenCards();
  Tap("BtnPanelRight");
  Tap("BtnSecret");
  EXPECT_EQ(Shown("TxtDialog"), "今天的星星格外明亮。");
  const standin::Control& bubble = At(UI_LUCKYCARD, "ImgDialog");
  const auto full = [&] { return bubble.scale().x == 1 && bubble.scale().y == 1; };
  const auto gone = [&] { return bubble.scale().x == 0 && bubble.scale().y == 0; };
  EXPECT_TRUE(bubble.IsVisible());
  // The moment a line has fully popped up, to the twentieth of a second.
  constexpr Number STEP = 0.05;
  const auto nextLine = [&] {
    for (int step = 0; step < 300 && !gone(); ++step) host.Wait(STEP);
    for (int step = 0; step < 300 && gone(); ++step) host.Wait(STEP);
    return host.clock.GetDeviceTime();
  };
  const Number first = nextLine();
  ASSERT_TRUE(full());
  host.Wait(7.45);
  EXPECT_TRUE(full()) << "it stays 7.5 s";
  host.Wait(0.2);
  EXPECT_TRUE(gone()) << "and shrinks in 0.1 s";
  Number shown = first;
  for (int line = 0; line < 12; ++line) {
    const Number next = nextLine();
    EXPECT_GE(next - shown, 8 - STEP) << line;
    EXPECT_LE(next - shown, 12 + STEP) << line;
    shown = next;
  }

  Tap("BtnCenter");
  EXPECT_TRUE(gone()) << "the pick ends the dialogue";
  for (int step = 0; step < 13; ++step) {
    host.Wait(1);
    EXPECT_TRUE(gone()) << "no line after the pick";
  }
}

// After the ten cards are turned, those of the player's sign fly to the counter, two full turns and shrinking to 0.15,
// and each adds one to it; the others hide at once.
// While the ten cards turn over, a touch of the panel waits: the rewards come only with a touch once all have turned.
TEST_F(FortuneCards, ATouchWhileTheTenCardsTurnDoesNothing) {
  Enter();
  OpenCards();
  Tap("BtnBuyTen");
  Tap("确定");
  ASSERT_TRUE(Visible("PnlTenReward")) << Screen();
  ui().OnMessage({.window = "UI_LUCKYCARD", .control = "BtnTenReward"});
  host.Wait(0.3);
  ASSERT_FALSE(IsOpen(UI_WAITING)) << "the cards came";
  ui().OnMessage({.window = "UI_LUCKYCARD", .control = "BtnTenReward"});
  host.Wait(0.1);
  ui().OnMessage({.window = "UI_LUCKYCARD", .control = "BtnTenReward"});
  Wait({.seconds = 5});
  EXPECT_FALSE(IsOpen(UI_BONUS)) << "the touches while they turned";
  Tap("BtnTenReward");
  Wait({.seconds = 3});
  EXPECT_TRUE(IsOpen(UI_BONUS)) << Screen();
}

TEST_F(FortuneCards, TheCardsOfHerSignFlyToTheCounterAndCount) {
  host.lobby().ChangeSocial(ACCOUNT, [](standin::SocialRecord& record) {
    record.birthday = core::Birthday{1995, 3, 8};
  });
  Enter();
  OpenCards();
  Tap("BtnBuyTen");
  Tap("确定");
  ASSERT_TRUE(Visible("PnlTenReward")) << Screen();
  EXPECT_EQ(Shown("TxtTenRewardPrg"), "0/10");
  Tap("BtnTenReward");
  Wait({.seconds = 5});
  // Her sign is the one of her birthday's index.
  const AstroSign* sign = game().Get<Item>().GetAstroSetting(GetAstro(3, 8)->index);
  ASSERT_TRUE(sign);
  std::vector<int> hers;
  for (int card = 1; card <= 10; ++card) {
    if (Shown(Text("TxtConstellationName", card)) == sign->name) hers.push_back(card);
  }
  ASSERT_FALSE(hers.empty()) << "a card of her sign";
  for (int card = 1; card <= 10; ++card) {
    EXPECT_EQ(Shown(Text("ImgConstellation", card)), Contains(hers, card)
                                                         ? "image/ui/item/item_senior_constellation_card"
                                                         : "image/ui/item/item_constellation_card")
        << card;
    // Each back turns edgewise and its face grows to a little under half size in its place.
    const host::Point back = At(UI_LUCKYCARD, Text("ImgTenCardBg", card)).scale();
    EXPECT_EQ(std::pair(back.x, back.y), std::pair(0.0, 1.0)) << card;
    const host::Point face = At(UI_LUCKYCARD, Text("ImgConstellation", card)).scale();
    EXPECT_DOUBLE_EQ(face.x, 0.46) << card;
    EXPECT_DOUBLE_EQ(face.y, 0.46) << card;
  }
  EXPECT_EQ(At(UI_LUCKYCARD, "PrgTenReward").Images().normal, "image/ui/common/prg_white_pink_size_1_9sprite");
  EXPECT_THAT(host.sound.effects, testing::Contains("audio/sound/sound_cardfly")) << "as the cards turn";
  Tap("BtnTenReward");
  ASSERT_TRUE(IsOpen(UI_BONUS)) << Screen();
  EXPECT_EQ(Shown("TxtTenRewardPrg"), Text(Count(hers), "/10"));
  for (int card = 1; card <= 10; ++card) {
    const standin::Control& face = At(UI_LUCKYCARD, Text("ImgConstellation", card));
    EXPECT_FALSE(face.IsVisible()) << card;
    const bool flew = Contains(hers, card);
    EXPECT_EQ(face.rotation(), flew ? 720 : 0) << card;
    if (!flew) continue;
    EXPECT_DOUBLE_EQ(face.scale().x, 0.15) << card;
    EXPECT_EQ(std::pair(face.GetPosition().x, face.GetPosition().y), std::pair(0.85, 0.15)) << "on the counter";
  }
  EXPECT_EQ(At(UI_LUCKYCARD, "TxtTenRewardPrg").scale().x, 1) << "the pulse ends at full size";
  EXPECT_EQ(At(UI_LUCKYCARD, "ImgTenRewardPrgCard").scale().x, 1);
  EXPECT_TRUE(Visible("ImgTenRewardPrgEffect"));
  EXPECT_TRUE(Visible("ImgBgLight3"));
  EXPECT_TRUE(Visible("ImgBgLight4"));

  // The next ten start without the last ten's lights, the counter where the last ten left it.
  while (IsOpen(UI_BONUS)) Tap("BtnContinue");
  Wait({.seconds = 2});
  Tap("BtnBuyTen");
  if (IsOpen(UI_MSGBOX)) Tap("确定");
  ASSERT_TRUE(Visible("PnlTenReward")) << Screen();
  EXPECT_EQ(Shown("TxtTenRewardPrg"), Text(Count(hers), "/10"));
  for (const char* light : {"ImgTenRewardPrgEffect", "ImgBgLight3", "ImgBgLight4"})
    EXPECT_FALSE(Visible(light)) << light;
}

// With a free card after each diamond draw, the ten's counter counts to one and goes past it as her cards land.
TEST_F(FortuneCards, TheTenCountsHerCardsPastAFreeCardAfterEachDraw) {
  OverrideLotteries(files, 1);
  host.lobby().ChangeSocial(ACCOUNT, [](standin::SocialRecord& record) {
    record.birthday = core::Birthday{1995, 3, 8};
  });
  Enter();
  OpenCards();
  Tap("BtnBuyTen");
  Tap("确定");
  ASSERT_TRUE(Visible("PnlTenReward")) << Screen();
  EXPECT_EQ(Shown("TxtTenRewardPrg"), "0/1");
  EXPECT_EQ(Shown("PrgTenReward"), "0");
  Tap("BtnTenReward");
  Wait({.seconds = 5});
  const AstroSign* sign = game().Get<Item>().GetAstroSetting(GetAstro(3, 8)->index);
  ASSERT_TRUE(sign);
  int hers = 0;
  for (int card = 1; card <= 10; ++card) hers += Shown(Text("TxtConstellationName", card)) == sign->name;
  ASSERT_GT(hers, 0) << "a card of her sign";
  Tap("BtnTenReward");
  Wait({.seconds = 5});
  EXPECT_EQ(Shown("TxtTenRewardPrg"), Text(hers, "/1"));
  EXPECT_EQ(Shown("PrgTenReward"), "1") << "full";
}

// The single card's free draw taken, the label that offered it goes and the diamond price shows in its place.
TEST_F(FortuneCards, TheSingleCardsFreeLabelGoesWithItsLastFreeDraw) {
  Enter();
  OpenCards();
  ASSERT_EQ(Shown("TxtOneFree"), "免费购买1次");
  Tap("BtnBuyOne");
  Tap("BtnCenter");
  Wait({.seconds = 5});
  Tap("PnlReward");
  Wait({.seconds = 2});
  while (IsOpen(UI_BONUS)) Tap("BtnContinue");
  Wait({.seconds = 1});
  ASSERT_TRUE(Visible("ImgNewCardBg")) << Screen();
  EXPECT_EQ(Shown("TxtOneFree"), "");
  EXPECT_TRUE(Visible("ImgOneCost"));
  EXPECT_EQ(Shown("TxtOneCost"), "60");
}

// Each ten-card draw shows the cards that its own answer brought, not those of the draw before it.
TEST_F(FortuneCards, EachTenDrawShowsItsOwnCards) {
  Enter();
  OpenCards();
  Tap("BtnBuyTen");
  Tap("确定");
  ASSERT_TRUE(Visible("PnlTenReward")) << Screen();
  const std::shared_ptr<LuckyCardApi> cards = game().Get<Ui>().FindOpenWindow(UI_LUCKYCARD);
  for (const int astro : {1, 2}) {
    cards->DoCircleTenCard(std::vector<core::LotteryReward>(10, {.astro = astro, .money1 = 1}));
    Settle();
  }
  for (int card = 1; card <= 10; ++card) EXPECT_EQ(Shown(Text("TxtConstellationName", card)), "金牛座") << card;
}

// Turning to another page shows the count of that page's own draw item at once, without rolling from the last page's.
TEST_F(FortuneCards, ATurnedPageShowsItsOwnItemCountAtOnce) {
  Enter(R"({"item": {"inventory": [{"id": 908002, "count": 5}, {"id": 9004, "count": 2}]}})");
  OpenCards();
  ASSERT_TRUE(Visible("ImgNewCardBg")) << Screen();
  EXPECT_EQ(Shown("TxtItemCount"), "5");
  for (const auto& [button, count] : {std::pair{"BtnPanelRight", "2"}, {"BtnPanelLeft", "5"}}) {
    const_cast<standin::Control&>(At(UI_LUCKYCARD, button)).Press();
    host.Wait(0.1);  // a frame: a roll would take half a second
    EXPECT_EQ(Shown("TxtItemCount"), count) << button;
  }
}

}  // namespace
}  // namespace perlan::client
