// The party game menu: what a page says of the openings by the party's hot, its rounds and its purchases, when it
// offers a purchase, the purchase's refusals, and the rules.
#include "client/bee/bee.h"
#include "client/bee/windows.h"
#include "client/ibshop/windows.h"
#include "client/lbs/windows.h"
#include "client/ui/windows.h"
#include "party_support.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

using testing::ElementsAre;

// Drives the game menu through Seat, which places a party with given hot, rounds and purchases,
// has the phone fetch it and opens one game's page. The tests then read the page's texts and
// buttons, or call BuyGame on the window and read the message box that follows. SetUp logs in
// without placing a party, so a menu opened before Seat is refused. The clock stands 300 seconds
// past TO_EVENING, the factor 1000 turning seconds into milliseconds.
constexpr TimeStamp EVENING{party::WEDNESDAY.week, party::WEDNESDAY.msec + (party::TO_EVENING + 300) * 1000};

class PartyMenu : public Journey {
 protected:
  PartyMenu() : Journey({.now = EVENING}) {}

  void SetUp() override {
    Login(party::HostSave());
    ui().CloseOtherWindow();
  }

  // The player hosts a party of `hot` whose game of `type` had `rounds` and `bought` openings bought; the menu opens
  // on its page.
  void Seat(core::BeeGameType type, Number hot, int rounds, int bought) {
    // Tests seat several parties in a row; closing the windows first keeps the page of an earlier
    // case from standing in for the new one.
    ui().CloseOtherWindow();
    core::BeeRecord party = party::Held("G", ACCOUNT, EVENING);
    // The hot goes on the holder's own member entry; it is this figure that the page then weighs
    // against a game's threshold.
    party.member_list.at(ACCOUNT).hot = hot;
    party.game[type].round = rounds;
    party.game[type].buy_count = bought;
    party::PutParties(host, {party});
    // The phone has to hold the new record before the page opens, hence the query and the Settle
    // between placing the party and Open.
    game().Get<Bee>().QueryBeeInfo();
    Settle();
    Open(UI_BEE_QUESTION, static_cast<int>(type));
  }
};

TEST_F(PartyMenu, APageTellsTheOpeningsLeftOrTheHotNeededAndOffersThePaidOneWithinReach) {
  struct Case {
    core::BeeGameType type;
    Number hot;
    int rounds, bought;
    std::string count;
    // Empty means that no purchase is offered: the buy button is hidden and the start button
    // stands in the middle.
    std::optional<std::string> price;
    std::string threshold = {};  // the colour of the hot needed, where the count gives it
  };
  constexpr char BROWN[] = "#87442B", RED[] = "#FF0000";
  // The openings left are those earned by hot plus those bought, less the rounds played. Quickspot
  // at 2000 hot has passed 1800, so 1 + 0 - 0 leaves one; after 3 rounds with 2 bought, 1 + 2 - 3
  // leaves none and no purchase remains. Answer at 11000 has passed 280, 4950 and 10800, so 3 - 2
  // leaves one; at 300 the one earned opening is played and 4950 comes next, in red.
  const std::vector<Case> cases{
      {core::BEE_GAME_TYPE_QUICKSPOT, 1000, 0, 0, "热力到达1800可开启", {}, RED},
      {core::BEE_GAME_TYPE_QUICKSPOT, 2000, 0, 0, "当前剩余次数：1", "20"},
      {core::BEE_GAME_TYPE_QUICKSPOT, 2000, 1, 0, "热力到达1800可开启", "20", BROWN},
      {core::BEE_GAME_TYPE_QUICKSPOT, 2000, 2, 1, "热力到达1800可开启", "20", BROWN},
      {core::BEE_GAME_TYPE_QUICKSPOT, 2000, 3, 2, "游戏次数已用完！", {}},
      {core::BEE_GAME_TYPE_ANSWER, 300, 1, 0, "热力到达4950可开启", {}, RED},
      {core::BEE_GAME_TYPE_ANSWER, 11000, 2, 0, "当前剩余次数：1", {}},
      {core::BEE_GAME_TYPE_FASHION, 7000, 3, 1, "游戏次数已用完！", "50"},
      {core::BEE_GAME_TYPE_FASHION, 7000, 1, 1, "当前剩余次数：1", "50"},
  };
  for (const Case& page : cases) {
    SCOPED_TRACE(testing::Message() << "type " << page.type << ", hot " << page.hot << ", rounds " << page.rounds
                                    << ", bought " << page.bought);
    Seat(page.type, page.hot, page.rounds, page.bought);
    EXPECT_EQ(TextOf(UI_BEE_QUESTION, "TxtCount"), page.count);
    // Only the hot needed takes a colour: brown once the party has reached it, red below it.
    std::vector<std::string> colours;
    for (const host::TextRun& run : At(UI_BEE_QUESTION, "TxtCount").Runs()) {
      if (!run.color.empty()) colours.push_back(run.color);
    }
    // Comparing the whole list also catches a colour on a count that should have none, or a second
    // coloured run.
    EXPECT_EQ(colours, page.threshold.empty() ? std::vector<std::string>{} : std::vector{page.threshold});
    EXPECT_EQ(At(UI_BEE_QUESTION, "BtnBuyGame").IsVisible(), page.price.has_value());
    if (page.price) EXPECT_EQ(TextOf(UI_BEE_QUESTION, "TxtMoneyNum"), *page.price);
    // The start button stands beside the buy button, or alone in the middle.
    EXPECT_EQ(At(UI_BEE_QUESTION, "BtnStartGame").GetPosition().x, page.price ? 0.65 : 0.5);
    EXPECT_FALSE(At(UI_BEE_QUESTION, Text("BtnGame", page.type == 1   ? "Answer"
                                                     : page.type == 2 ? "QuickSpot"
                                                                      : "Fashion"))
                     .IsEnabled());
  }
}

TEST_F(PartyMenu, APurchaseIsRefusedPastTheLastPaidOpeningAndBelowItsHot) {
  Open(UI_BEE_QUESTION, 2);
  EXPECT_FALSE(IsOpen(UI_BEE_QUESTION));
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(CloseBox(), "您当前没有进入派对！");

  Seat(core::BEE_GAME_TYPE_ANSWER, 300, 0, 0);
  // BuyGame is called on the window itself because the buy button is hidden on a page without an
  // offer, as the cases above show for 1000 hot.
  ui().FindOpenWindow(UI_BEE_QUESTION)->BuyGame();
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(CloseBox(), "当前无法购买，或已经达到购买上限！");
  // Quickspot does have a paid opening, so here the refusal names the missing hot, 1000 against
  // 1800, instead of the purchase limit.
  Seat(core::BEE_GAME_TYPE_QUICKSPOT, 1000, 0, 0);
  ui().FindOpenWindow(UI_BEE_QUESTION)->BuyGame();
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(CloseBox(), "当前派对热力不足1800，无法继续购买！");
  EXPECT_EQ(Sent("bee_buy_game").size(), 0u);

  // The quickspot page is still open beneath the closed box, so the guide shows that game's rules.
  Tap("BtnGuide");
  EXPECT_EQ(TextOf(UI_LESSONRULE, "TxtTitle"), "大家来找茬");
  EXPECT_THAT(
      At(UI_LESSONRULE, "TbvContent").Cells(),
      ElementsAre("派对达到指定热力值可以由举办者开启。\n需热力值达到1800开启。每轮游戏共有5题，每题回答时间20秒"
                  "。\n游戏规则：根据给出的学员形象，找出与之对比形象的差异数量。回答数字即可，可以使用快捷回答。"
                  "（答对可以获得经验和热力值的奖励。提示：如果自身等级与目前开放的最高等级相差20级之内，则会获"
                  "得名望、经验和热力值奖励）"));
}

// A purchase the diamonds can't pay offers the mall instead of asking; one diamond more and it asks.
TEST_F(PartyMenu, APurchaseShortOfDiamondsOffersTheMallAndJustEnoughAsks) {
  // Takes the whole diamond balance away before adding the wanted amount, so the result doesn't
  // depend on what the save began with. OnBoth runs it on both sides, which keeps their balances
  // equal.
  const auto leave = [](Number diamonds) {
    return [diamonds](core::Core& side) {
      side.Get<core::Me>().CostMoney(0, side.Get<core::Me>().GetBaseAttrib().Diamonds());
      side.Get<core::Me>().AddMoney2(diamonds);
    };
  };
  // The opening costs 20, so 19 is the largest balance that still falls short, and the 20 set
  // further down is the smallest that pays.
  OnBoth(leave(19));
  Seat(core::BEE_GAME_TYPE_QUICKSPOT, 2000, 1, 0);
  ui().FindOpenWindow(UI_BEE_QUESTION)->BuyGame();
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "支付失败");
  EXPECT_EQ(BoxText(), "您的钻石不足，无法完成本次支付！");
  Tap("获取钻石");
  EXPECT_TRUE(IsOpen(UI_IBSHOP));
  EXPECT_FALSE(IsOpen(UI_MSGBOX));

  OnBoth(leave(20));
  Seat(core::BEE_GAME_TYPE_QUICKSPOT, 2000, 1, 0);
  ui().FindOpenWindow(UI_BEE_QUESTION)->BuyGame();
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(BoxText(), "确定要花费20钻石购买一次派对游戏吗？");
  // The box is only a question; no request may leave before the player confirms.
  EXPECT_EQ(Sent("bee_buy_game").size(), 0u);
}

// Each game's page shows its own description and picture, and its rules in full; starting and buying ask first.
TEST_F(PartyMenu, EachGameShowsItsOwnDescriptionAndRulesAndStartingAndBuyingAskFirst) {
  struct Case {
    core::BeeGameType type;
    std::string title, desc, picture, rules;
  };
  const std::string opened = "派对达到指定热力值可以由举办者开启。\n";
  const Case cases[] = {
      {core::BEE_GAME_TYPE_ANSWER, "知识问答", "根据给出的问题，输入正确的答案。", "image/ui/party/game_1",
       opened + "需热力值达到280、4950、10800免费开启（每场派对最多开启3次），每轮游戏共有5题，每题回答时间30秒。\n"
                "游戏规则：根据给出的问题，输入正确的答案。（答对可以获得经验和热力值的奖励。提示：如果自身等级与目前"
                "开放的最高等级相差20级之内，则会获得名望、经验和热力值奖励）\n"},
      {core::BEE_GAME_TYPE_FASHION, "时尚达人", "找出穿戴这件单品的学员。", "image/ui/party/game_3",
       opened + "需热力值达到6600开启。每轮游戏共有5题，每题回答时间20秒。\n"
                "游戏规则：根据给出的时装单品，找出穿戴该单品的学员。（答对可以获得经验和热力值的奖励。提示：如果自身"
                "等级与目前开放的最高等级相差20级之内，则会获得名望、经验和热力值奖励）"},
  };
  for (const Case& page : cases) {
    SCOPED_TRACE(page.title);
    // With 7000 hot both games are past a threshold: 4950 for the answer game, 6600 for fashion.
    Seat(page.type, 7000, 1, 1);
    EXPECT_EQ(TextOf(UI_BEE_QUESTION, "TxtDesc"), page.desc);
    EXPECT_EQ(TextOf(UI_BEE_QUESTION, "ImgSceneBg"), page.picture);
    EXPECT_EQ(TextOf(UI_BEE_QUESTION, "BtnStartGame"), "开始游戏");
    Tap("BtnGuide");
    EXPECT_EQ(TextOf(UI_LESSONRULE, "TxtTitle"), page.title);
    EXPECT_THAT(At(UI_LESSONRULE, "TbvContent").Cells(), ElementsAre(page.rules));
    Tap("UI_LESSONRULE.BtnClose");
  }

  // The third fashion opening costs 50 diamonds at 6600 hot.
  ui().FindOpenWindow(UI_BEE_QUESTION)->BuyGame();
  // The loop ended on the fashion page with one purchase made, and that page is the one whose
  // price is asked here.
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(BoxText(), "确定要花费50钻石购买一次派对游戏吗？");
  EXPECT_TRUE(CanTap("购买"));
  // Declining closes the question without a request, and leaves the page open for the start button
  // below.
  Tap("不了");
  EXPECT_EQ(Sent("bee_buy_game").size(), 0u);
  Tap("BtnStartGame");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(BoxText(), "您确定要开始游戏吗？");
  EXPECT_TRUE(CanTap("开始"));
  Tap("不了");
  EXPECT_EQ(Sent("bee_start_game").size(), 0u);
}

// The purchase log lists the buyers, most first, the player's own row marked; a game nobody bought has no log.
TEST_F(PartyMenu, ThePurchaseLogCountsEachBuyersOpeningsMostFirst) {
  core::BeeRecord party = party::Held("G", ACCOUNT, EVENING, {"200002"});
  std::vector<core::BeeGamePurchase>& bought = party.game[core::BEE_GAME_TYPE_QUICKSPOT].buy_list;
  // The single purchase by the guest comes first in the record and the player's three follow, so
  // the expected order can't come from merely keeping the order of purchase.
  bought = {{.account = "200002", .time = EVENING}};
  for (int n = 0; n < 3; ++n) bought.push_back({.account = ACCOUNT, .time = EVENING});
  party::PutParties(host, {party});
  game().Get<Bee>().QueryBeeInfo();
  Settle();
  // Page 1 is the answer game, whose purchase list was left empty; the log opens after the switch
  // to quickspot.
  Open(UI_BEE_QUESTION, 1);
  Tap("BtnBuyRecord");
  EXPECT_FALSE(IsOpen(UI_BEE_BUY_GAME_LOG));
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(CloseBox(), "还没有成员购买此游戏！");

  Tap("BtnGameQuickSpot");
  Tap("BtnBuyRecord");
  ASSERT_TRUE(IsOpen(UI_BEE_BUY_GAME_LOG));
  EXPECT_EQ(TextOf(UI_BEE_BUY_GAME_LOG, "TxtTitle"), "大家来找茬的购买记录");
  const std::vector<std::string> rows = At(UI_BEE_BUY_GAME_LOG, "TbvLog").Cells(true);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_THAT(rows[0], testing::AllOf(testing::HasSubstr("frame_blue_9sprite"), testing::HasSubstr("派对主人"),
                                      testing::HasSubstr("购买次数：3")));
  EXPECT_THAT(rows[1], testing::AllOf(testing::HasSubstr("frame_size_21_9sprite"), testing::HasSubstr("街角的阿杰"),
                                      testing::HasSubstr("购买次数：1")));
  // A tap on the player's own row moves the highlight, changing its blue frame to the selected
  // one, but opens no card; the guest's row does open one.
  Tap("TbvLog/0/4");
  EXPECT_FALSE(IsOpen(UI_LBSDETAILINFO));
  EXPECT_THAT(At(UI_BEE_BUY_GAME_LOG, "TbvLog").Cells(true)[0], testing::HasSubstr("frame_size_21_sl_9sprite"));
  Tap("TbvLog/1/4");
  EXPECT_TRUE(IsOpen(UI_LBSDETAILINFO));
}

}  // namespace
}  // namespace perlan::client
