#include "client/guild/guild.h"
#include "client/guild/windows.h"
#include "client/item/exchange_window.h"
#include "client/red_envelope/red_envelope.h"
#include "client/red_envelope/windows.h"
#include "client/reward/windows.h"
#include "client/ui/windows.h"
#include "core/guild/guild.h"
#include "core/guild/protocol.h"
#include "core/me/me.h"
#include "host/widget_event.h"
#include "support/client/cell_parts.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

// 20:00 in UTC+8, inside the welfare window.
constexpr TimeStamp EVENING{START_TIME.week, START_TIME.msec + 10 * 3600 * 1000};

class AcademyShop : public Journey {
 protected:
  explicit AcademyShop(TimeStamp now = START_TIME) : Journey({.now = now}) {}

  void Join(const char* save, const char* academy = "903001") {
    Login(PastGuideSave(save));
    ui().CloseOtherWindow();
    Settle();
    ASSERT_TRUE(game().Get<Guild>().RequestJoinGuild(academy));
    Settle();
    CloseBox();
  }
  std::vector<std::string> Cells(WindowKey window, std::string_view grid) const { return At(window, grid).Cells(); }
};

// A player without an academy has no shop, no interview and no home of one: the home leads her to the academies.
TEST_F(AcademyShop, WithoutAnAcademyItsScreensStayClosed) {
  Login(PastGuideSave(R"({"base": {"level": 20}})"));
  ui().CloseOtherWindow();
  Settle();
  Open(UI_GUILD_EXCHANGE_LIST);
  EXPECT_FALSE(IsOpen(UI_GUILD_EXCHANGE_LIST));
  Open(UI_GUILD_VIEW);
  EXPECT_FALSE(IsOpen(UI_GUILD_VIEW));
  Open(UI_GUILD_HOME);
  EXPECT_FALSE(IsOpen(UI_GUILD_HOME));
  EXPECT_TRUE(IsOpen(UI_GUILD));
}

TEST_F(AcademyShop, GoodsArePaidWithAcademyMoneyOrBadgesAndFoundByName) {
  Join(R"({"base": {"level": 20}, "guild": {"money": 100}, "item": {"inventory": [{"id": 5006, "count": 4}]}})");
  Open(UI_GUILD_HOME);
  Tap("GrdActList/2");
  ASSERT_TRUE(IsOpen(UI_GUILD_EXCHANGE_LIST));
  EXPECT_EQ(TextOf(UI_GUILD_EXCHANGE_LIST, "TxtCount"), "100");
  EXPECT_FALSE(At(UI_GUILD_EXCHANGE_LIST, "BtnExtra2").IsVisible());
  const std::vector<std::string> stuff = Cells(UI_GUILD_EXCHANGE_LIST, "GrdStuff");
  const auto at =
      std::find_if(stuff.begin(), stuff.end(), [](const std::string& cell) { return HasText(cell, "亲密券"); });
  ASSERT_NE(at, stuff.end());
  Tap(Text("GrdStuff/", at - stuff.begin()));
  ASSERT_TRUE(IsOpen(UI_ITEM_EXCHANGE));
  Tap("BtnExchange");
  ASSERT_TRUE(IsOpen(UI_BONUS));
  EXPECT_EQ(TextOf(UI_BONUS, "TxtBonus"), "亲密券 ×1");
  EXPECT_EQ(core().Get<core::Guild>().GetGuildMoney(), 98);
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(core::ADVISER_ITEM_ADD_FAVOR_LIMIT), 1);
  ui().CloseWindow(UI_BONUS);
  Wait({.seconds = 2});
  EXPECT_EQ(TextOf(UI_GUILD_EXCHANGE_LIST, "TxtCount"), "98");

  // The badge page shows the badges held; a search finds by name over every page, and ends on an empty word.
  Tap("BtnExtra1");
  EXPECT_EQ(TextOf(UI_GUILD_EXCHANGE_LIST, "TxtCount"), "4");
  Tap("BtnInputName");
  Type(" 券 ");
  EXPECT_TRUE(At(UI_GUILD_EXCHANGE_LIST, "GrdSearch").IsVisible());
  EXPECT_FALSE(At(UI_GUILD_EXCHANGE_LIST, "PageExchange").IsVisible());
  const std::vector<std::string> found = Cells(UI_GUILD_EXCHANGE_LIST, "GrdSearch");
  EXPECT_EQ(std::count_if(found.begin(), found.end(), [](const std::string& cell) { return !cell.empty(); }), 3);
  Tap("BtnCancel");
  EXPECT_TRUE(At(UI_GUILD_EXCHANGE_LIST, "PageExchange").IsVisible());
  EXPECT_EQ(TextOf(UI_GUILD_EXCHANGE_LIST, "TxtCount"), "4");
  // A word of blanks ends the search as the cancel button does, back on the page it began on.
  Tap("BtnInputName");
  Type("券");
  EXPECT_EQ(TextOf(UI_GUILD_EXCHANGE_LIST, "TxtInputName"), "券");
  EXPECT_TRUE(At(UI_GUILD_EXCHANGE_LIST, "GrdSearch").IsVisible());
  Tap("BtnInputName");
  Type("  ");
  EXPECT_EQ(TextOf(UI_GUILD_EXCHANGE_LIST, "TxtInputName"), "");
  EXPECT_FALSE(At(UI_GUILD_EXCHANGE_LIST, "GrdSearch").IsVisible());
  EXPECT_TRUE(At(UI_GUILD_EXCHANGE_LIST, "PageExchange").IsVisible());
  EXPECT_EQ(TextOf(UI_GUILD_EXCHANGE_LIST, "TxtCount"), "4");
  Tap("BtnClose");
  EXPECT_TRUE(IsOpen(UI_GUILD_HOME));
}

// Goods priced in academy money and diamonds are bounded by the scarcer of the two, and show their own picture.
TEST_F(AcademyShop, GoodsPricedInBothMoneysAreBoundedByTheScarcer) {
  Join(R"({"base": {"level": 20, "money2": 25, "money3": 0}, "guild": {"money": 100}})");
  Open(UI_GUILD_HOME);
  Tap("GrdActList/2");
  const std::vector<std::string> stuff = Cells(UI_GUILD_EXCHANGE_LIST, "GrdStuff");
  const auto at =
      std::find_if(stuff.begin(), stuff.end(), [](const std::string& cell) { return HasText(cell, "限定亲密券"); });
  ASSERT_NE(at, stuff.end());
  Tap(Text("GrdStuff/", at - stuff.begin()));
  ASSERT_TRUE(IsOpen(UI_ITEM_EXCHANGE));
  EXPECT_THAT(At(UI_ITEM_EXCHANGE, "ImgItem").Content(), testing::EndsWith("item_5003_size_2"));
  Tap("BtnMax");
  EXPECT_EQ(TextOf(UI_ITEM_EXCHANGE, "TxtSellCount"), "2/2") << "25 diamonds pay for two, 100 academy money for 20";
}

// Too little academy money for even one is told on confirming; the dialog stays and nothing is bought.
TEST_F(AcademyShop, TooLittleAcademyMoneyIsToldOnConfirming) {
  Join(R"({"base": {"level": 20}, "guild": {"money": 1}})");
  Open(UI_GUILD_EXCHANGE_LIST);
  const std::vector<std::string> stuff = Cells(UI_GUILD_EXCHANGE_LIST, "GrdStuff");
  const auto at =
      std::find_if(stuff.begin(), stuff.end(), [](const std::string& cell) { return HasText(cell, "亲密券"); });
  ASSERT_NE(at, stuff.end());
  Tap(Text("GrdStuff/", at - stuff.begin()));
  ASSERT_TRUE(IsOpen(UI_ITEM_EXCHANGE));
  EXPECT_EQ(TextOf(UI_ITEM_EXCHANGE, "TxtSellCount"), "1/1");
  Tap("BtnExchange");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "购买信息");
  EXPECT_EQ(CloseBox(), "您的学院币不足，无法购买。");
  EXPECT_TRUE(IsOpen(UI_ITEM_EXCHANGE));
  EXPECT_EQ(core().Get<core::Guild>().GetGuildMoney(), 1);
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(core::ADVISER_ITEM_ADD_FAVOR_LIMIT), 0);
}

// A costume's tab sorts by the costumes' grades in stars before their price; a unique item once held shows its name
// and price under the stamp and is refused; an empty tab's page box goes to page 0 of 0.
TEST_F(AcademyShop, CostumesSortByTheirGradeAndAUniqueItemOnceHeldIsStamped) {
  files.Override("/common/guild/item_exchange.csv",
                 "item_id,costume_id,baby_costume_id,cost_count,cost_money2,guild_level,daily,cost_item_id,"
                 "cost_item_count\n"
                 "6,,,5,,,,,\n"
                 ",150005,,10,,,,,\n"
                 ",,720601,80,,,,,\n");
  Join(R"({"base": {"level": 20}, "guild": {"money": 100}, "item": {"inventory": [{"id": 6, "count": 0}]}})");
  Open(UI_GUILD_EXCHANGE_LIST);
  const std::string unique = At(UI_GUILD_EXCHANGE_LIST, "GrdStuff").Cells(true).at(0);
  EXPECT_THAT(unique, HasSubstr("exchange_acquired_icon"));
  EXPECT_THAT(unique, HasSubstr("设计师徽章"));
  EXPECT_THAT(unique, HasSubstr("gonghui_coin"));
  Tap("GrdStuff/0");
  EXPECT_EQ(CloseBox(), "您已经购买过设计师徽章，无法再次购买");
  EXPECT_FALSE(IsOpen(UI_ITEM_EXCHANGE));

  Tap("图纸");
  EXPECT_EQ(TextOf(UI_GUILD_EXCHANGE_LIST, "TxtPage"), "1/0");
  Tap("BtnPage");
  Type("3");
  EXPECT_EQ(TextOf(UI_GUILD_EXCHANGE_LIST, "TxtPage"), "0/0");
  EXPECT_FALSE(At(UI_GUILD_EXCHANGE_LIST, "BtnLeft").IsVisible());
  EXPECT_FALSE(At(UI_GUILD_EXCHANGE_LIST, "BtnRight").IsVisible());

  // The child's skirt has one star, the shirt two.
  Tap("服装");
  const std::vector<std::string> costumes = Cells(UI_GUILD_EXCHANGE_LIST, "GrdCostume");
  EXPECT_THAT(costumes.at(0), HasSubstr("女童格子裙"));
  EXPECT_THAT(costumes.at(1), HasSubstr("学院风衬衫"));
}

// A costume of the house's own style carries its mark in the shop; another costume doesn't.
TEST_F(AcademyShop, AHouseStyleCostumeIsMarked) {
  files.Override("/common/guild/item_exchange.csv",
                 "item_id,costume_id,baby_costume_id,cost_count,cost_money2,guild_level,daily,cost_item_id,"
                 "cost_item_count\n"
                 ",150005,,10,,,,,\n"
                 ",190009,,20,,,,,\n");
  Join(R"({"base": {"level": 20}, "guild": {"money": 100}})");
  Open(UI_GUILD_EXCHANGE_LIST);
  Tap("服装");
  const std::vector<std::string> costumes = At(UI_GUILD_EXCHANGE_LIST, "GrdCostume").Cells(true);
  ASSERT_EQ(costumes.size(), 2u);
  EXPECT_THAT(costumes[0], AllOf(HasSubstr("学院风衬衫"), Not(HasSubstr("avatar_perlan_icon"))));
  EXPECT_THAT(costumes[1], AllOf(HasSubstr("高定羽毛礼服"), HasSubstr("avatar_perlan_icon")));
}

// A page holds ten goods, the cheapest first: the eleventh opens a second page.
TEST_F(AcademyShop, APageHoldsTenGoods) {
  std::string table =
      "item_id,costume_id,baby_costume_id,cost_count,cost_money2,guild_level,daily,cost_item_id,"
      "cost_item_count\n";
  for (int row = 1; row <= 11; ++row) table += Text("301,,,", row * 10 + 1, ",,,,,\n");
  files.Override("/common/guild/item_exchange.csv", table);
  Join(R"({"base": {"level": 20}, "guild": {"money": 100}})");
  Open(UI_GUILD_EXCHANGE_LIST);
  EXPECT_EQ(TextOf(UI_GUILD_EXCHANGE_LIST, "TxtPage"), "1/2");
  const std::vector<std::string> first = Cells(UI_GUILD_EXCHANGE_LIST, "GrdStuff");
  ASSERT_EQ(first.size(), 10u);
  EXPECT_THAT(first.back(), HasSubstr("101"));
  // Each arrow shows only where there is a page to turn to.
  const auto arrows = [this] {
    return std::pair(At(UI_GUILD_EXCHANGE_LIST, "BtnLeft").IsVisible(),
                     At(UI_GUILD_EXCHANGE_LIST, "BtnRight").IsVisible());
  };
  EXPECT_EQ(arrows(), std::pair(false, true));
  Tap("BtnRight");
  EXPECT_EQ(TextOf(UI_GUILD_EXCHANGE_LIST, "TxtPage"), "2/2");
  EXPECT_EQ(arrows(), std::pair(true, false));
  const std::vector<std::string> last = Cells(UI_GUILD_EXCHANGE_LIST, "GrdStuff");
  ASSERT_EQ(last.size(), 1u);
  EXPECT_THAT(last.front(), HasSubstr("111"));
  // The page's empty places sell nothing.
  const std::string shown = Screen();
  ui().OnMessage({.message = host::HOST_MSG_GRD_TOUCHED,
                  .window = std::string(UI_GUILD_EXCHANGE_LIST.name),
                  .control = "GrdStuff",
                  .id = 5});
  Settle();
  EXPECT_EQ(BoxText(), "");
  EXPECT_EQ(Screen(), shown);
  Tap("BtnLeft");
  EXPECT_EQ(TextOf(UI_GUILD_EXCHANGE_LIST, "TxtPage"), "1/2");
  EXPECT_EQ(arrows(), std::pair(false, true));
}

// A costume is sold once, and goods above the academy's level (4) are refused with the level they need; goods of its
// level are sold.
TEST_F(AcademyShop, ACostumeIsSoldOnceAndGoodsAboveTheAcademysLevelAreRefused) {
  files.Override("/common/guild/item_exchange.csv",
                 "item_id,costume_id,baby_costume_id,cost_count,cost_money2,guild_level,daily,cost_item_id,"
                 "cost_item_count\n"
                 ",150005,,10,,4,,,\n"
                 ",150004,,10,3,5,,,\n");
  Join(R"({"base": {"level": 20}, "guild": {"money": 100}})");
  Open(UI_GUILD_EXCHANGE_LIST);
  Tap("服装");
  const auto cell = [this](std::string_view name) {
    const std::vector<std::string> cells = Cells(UI_GUILD_EXCHANGE_LIST, "GrdCostume");
    for (int i = 0; i < Count(cells); ++i) {
      if (HasText(cells[i], name)) return Text("GrdCostume/", i);
    }
    ADD_FAILURE() << name << " is not listed";
    return std::string("GrdCostume/0");
  };
  // Each piece of a cell under its tag; a locked one is shaded, with the lock and the level it needs.
  const standin::Control& grid = At(UI_GUILD_EXCHANGE_LIST, "GrdCostume");
  const auto index = [&](std::string_view name) { return std::stoi(cell(name).substr(std::size("GrdCostume/") - 1)); };
  const int locked = index("蕾丝上衣"), open = index("学院风衬衫");
  for (const auto& [tag, picture] :
       std::vector<std::pair<int, std::string>>{{5, "image/ui/common/shade_base_9sprite"},
                                                {7, "image/ui/player/gonghui_coin"},
                                                {12, "image/ui/avatar/costume_outline_9sprite"},
                                                {13, "image/ui/avatar/costume_base_outline_9sprite"}}) {
    EXPECT_EQ(grid.Layer(open, tag).Picture(), picture) << tag;
    EXPECT_EQ(grid.Layer(locked, tag).Picture(), picture) << tag;
  }
  EXPECT_EQ(grid.Layer(open, 6).Words(), "学院风衬衫");
  EXPECT_EQ(grid.Layer(open, 8).Words(), "10");
  EXPECT_EQ(grid.Layer(locked, 14).Picture(), "image/ui/avatar/costume_shade_9sprite");
  EXPECT_EQ(grid.Layer(locked, 15).Picture(), "image/ui/avatar/avatar_lock");
  EXPECT_EQ(grid.Layer(locked, 16).Words(), "5级");
  // A diamond price stands beside the academy money's; without one neither its picture nor its figure shows.
  EXPECT_EQ(grid.Layer(locked, 9).Picture(), "image/ui/player/money2_size_2");
  EXPECT_EQ(grid.Layer(locked, 10).Words(), "3");
  for (const int tag : {4, 9, 10, 14, 15, 16}) EXPECT_FALSE(grid.Layer(open, tag).object) << tag;

  Tap(cell("蕾丝上衣"));
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "购买信息");
  EXPECT_EQ(CloseBox(), "需要学院等级5以上才能购买");
  EXPECT_FALSE(IsOpen(UI_ITEM_EXCHANGE));

  const std::string shirt = cell("学院风衬衫");
  Tap(shirt);
  EXPECT_FALSE(IsOpen(UI_MSGBOX)) << BoxText();
  ASSERT_TRUE(IsOpen(UI_ITEM_EXCHANGE));
  Tap("BtnExchange");
  ASSERT_TRUE(core().Get<core::Me>().GetCostumeStatus(150005));
  EXPECT_EQ(core().Get<core::Guild>().GetGuildMoney(), 90);
  ui().CloseOtherWindow();
  Open(UI_GUILD_EXCHANGE_LIST);
  Tap("服装");
  EXPECT_THAT(At(UI_GUILD_EXCHANGE_LIST, "GrdCostume").Cells(true),
              testing::Contains(HasSubstr("exchange_acquired_icon")));
  Tap(shirt);
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "购买信息");
  EXPECT_EQ(CloseBox(), "您已经拥有了学院风衬衫，无法再次购买");
  EXPECT_FALSE(IsOpen(UI_ITEM_EXCHANGE));
}

// A design map whose costume is held and a costume the child has show only the stamp, and are refused by name.
TEST_F(AcademyShop, AMadeDesignMapAndTheChildsOwnCostumeAreNotSoldAgain) {
  files.Override("/common/guild/item_exchange.csv",
                 "item_id,costume_id,baby_costume_id,cost_count,cost_money2,guild_level,daily,cost_item_id,"
                 "cost_item_count\n"
                 "201,,,5,,,,,\n"
                 ",,720601,80,,,,,\n");
  Join(R"({"base": {"level": 20}, "guild": {"money": 100}, "costume": {"list": [{"id": 190015}]},
           "baby": {"costume": [720601]}})");
  Open(UI_GUILD_EXCHANGE_LIST);
  Tap("图纸");
  const std::string map = At(UI_GUILD_EXCHANGE_LIST, "GrdDrawing").Cells(true).at(0);
  EXPECT_THAT(map, HasSubstr("exchange_acquired_icon"));
  EXPECT_THAT(map, Not(HasSubstr("云锦华服设计图"))) << "only the stamp";
  Tap("GrdDrawing/0");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "购买信息");
  EXPECT_EQ(CloseBox(), "您已经合成了云锦华服设计图，无法再次购买");
  EXPECT_FALSE(IsOpen(UI_ITEM_EXCHANGE));

  Tap("服装");
  EXPECT_THAT(At(UI_GUILD_EXCHANGE_LIST, "GrdCostume").Cells(true).at(0),
              AllOf(HasSubstr("exchange_acquired_icon"), HasSubstr("image/ui/avatar/avatar_girl_baby_icon")))
      << "a girl's costume for the child";
  Tap("GrdCostume/0");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "购买信息");
  EXPECT_EQ(CloseBox(), "您的宝宝已经拥有了女童格子裙，无法再次购买");
  EXPECT_FALSE(IsOpen(UI_ITEM_EXCHANGE));
  EXPECT_EQ(core().Get<core::Guild>().GetGuildMoney(), 100);
}

class AcademyWelfare : public AcademyShop {
 protected:
  AcademyWelfare() : AcademyShop(EVENING) {}
};

// With the second tier of 500 reached, the box offers that tier, while the request names the lowest welfare tier and
// leaves the choice to the server.
TEST_F(AcademyWelfare, TheBoxOffersTheHighestTierReachedAndTheRequestNamesTheLowest) {
  Join(R"({"base": {"level": 20}})");
  Value table = host.lobby().store.ReadJson("server/academies.json");
  Value& academy = table.AsRecord()->Find("academies")->AsList()->front();
  academy.AsRecord()->Set("welfare_point", 600);
  for (Value& member : *academy.AsRecord()->Find("members")->AsList()) {
    if (member["account"] == Value(ACCOUNT)) member.AsRecord()->Set("type", 2);
  }
  host.lobby().store.WriteJson("server/academies.json", table);
  Open(UI_GUILD_WELFARE);
  EXPECT_EQ(TextOf(UI_GUILD_WELFARE, "TxtFinishProgress"), "祝贺全体学员已达成二档目标，最高奖励属于你们！");
  Tap("BtnOrder");
  EXPECT_EQ(BoxText(), "确定要发送福利红包吗？（当前能够发送第二档红包，红包内含200钻石，共20份)");
  Tap("立即发送");
  EXPECT_EQ(Sent("create_red_envelope"), List{Json(R"({"id": 11, "msg": "", "type": 2})")});
}

// The sample academy has 120 welfare points today: the first tier of 100, not the second of 500.
TEST_F(AcademyWelfare, ACounsellorSendsTheDaysEnvelopeOfTheTierReachedAndItIsGrabbedInTheAcademy) {
  Join(R"({"base": {"level": 20}})");
  Open(UI_GUILD_WELFARE);
  EXPECT_EQ(TextOf(UI_GUILD_WELFARE, "TxtFinishProgress"), "学院目前福利值：120    距离2档福利奖励还差:380");
  EXPECT_FALSE(At(UI_GUILD_WELFARE, "ImgStar3").IsVisible());
  // A student may look, but not send.
  Tap("BtnOrder");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(CloseBox(), "发送失败，只有校长和辅导员才能发送过福利红包！");
  Tap("BtnInfo");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(CloseBox(), "只有校长和辅导员才能查看星福利信息！");
  Tap("BtnClose");

  // The master makes the player a counsellor.
  Value table = host.lobby().store.ReadJson("server/academies.json");
  Value& academy = table.AsRecord()->Find("academies")->AsList()->front();
  for (Value& member : *academy.AsRecord()->Find("members")->AsList()) {
    if (member["account"] == Value(ACCOUNT)) member.AsRecord()->Set("type", 2);
  }
  host.lobby().store.WriteJson("server/academies.json", table);
  ui().CloseOtherWindow();
  Open(UI_GUILD_WELFARE);
  EXPECT_TRUE(game().Get<Guild>().CheckWelfare() == false) << "no points were added today";
  Tap("BtnOrder");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "发送红包");
  EXPECT_EQ(BoxText(), "确定要发送福利红包吗？（当前能够发送第一档红包，红包内含50钻石，共10份)");
  Tap("立即发送");
  EXPECT_FALSE(IsOpen(UI_GUILD_WELFARE));
  EXPECT_EQ(CloseBox(), "红包发送成功！");
  const std::vector<core::RedEnvelopeRecord> envelopes = host.lobby().Envelopes();
  ASSERT_EQ(envelopes.size(), 1u);
  EXPECT_EQ(envelopes[0].sGuildId, "903001");
  EXPECT_EQ(envelopes[0].nId, 11);

  Open(UI_GUILD_WELFARE);
  EXPECT_FALSE(At(UI_GUILD_WELFARE, "BtnOrder").IsEnabled());
  EXPECT_EQ(TextOf(UI_GUILD_WELFARE, "BtnOrder"), "已发送");
  Tap("BtnInfo");
  ASSERT_TRUE(IsOpen(UI_GUILD_HALL));
  EXPECT_EQ(TextOf(UI_GUILD_HALL, "TxtTitle"), "星福利");
  EXPECT_THAT(At(UI_GUILD_HALL, "TbvMemberList").Cells()[0], HasSubstr("今日福利值：60"));
  Tap("BtnClose");
  EXPECT_TRUE(IsOpen(UI_GUILD_WELFARE));

  // The welfare goes to the members who earned welfare points today: she has none yet.
  ui().CloseOtherWindow();
  const Number diamonds = base().nMoney2;
  Open(UI_RED_PACKET, 2);
  Tap("TbvGuildRedList/0/10");
  EXPECT_EQ(CloseBox(), "您的福利值为0无法领取福利红包，提升福利值后才能领取！");
  EXPECT_EQ(base().nMoney2, diamonds);
  EXPECT_EQ(host.lobby().Envelopes().at(0).nGrab, 0);

  // A star interview earns her some.
  table = host.lobby().store.ReadJson("server/academies.json");
  for (Value& member : *table.AsRecord()->Find("academies")->AsList()->front().AsRecord()->Find("members")->AsList()) {
    if (member["account"] == Value(ACCOUNT))
      member.AsRecord()->Set("welfare_point", core::GUILD_INTERVIEW_ADD_WELFARE_POINT);
  }
  host.lobby().store.WriteJson("server/academies.json", table);
  ui().CloseOtherWindow();
  Open(UI_RED_PACKET, 2);
  Tap("TbvGuildRedList/0/10");
  EXPECT_THAT(CloseBox(), HasSubstr("恭喜您成功抢到了"));
  EXPECT_GT(base().nMoney2, diamonds);
}

// Makes the player a counsellor of the sample academy, which has these welfare points today.
void SetWelfare(standin::Host& host, int points) {
  Value table = host.lobby().store.ReadJson("server/academies.json");
  Value& academy = table.AsRecord()->Find("academies")->AsList()->front();
  academy.AsRecord()->Set("welfare_point", points);
  for (Value& member : *academy.AsRecord()->Find("members")->AsList()) {
    if (member["account"] == Value("001001")) member.AsRecord()->Set("type", 2);
  }
  host.lobby().store.WriteJson("server/academies.json", table);
}

// Outside the evening window the envelope is refused whatever the post and the points.
TEST_F(AcademyShop, TheWelfareEnvelopeWaitsForTheEvening) {
  Join(R"({"base": {"level": 20}})");
  SetWelfare(host, 600);
  Open(UI_GUILD_WELFARE);
  Tap("BtnOrder");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(CloseBox(), "发送失败，当前不在发送福利红包区间！（仅在晚上18:00-次日7:59可发送福利红包）");
  EXPECT_TRUE(host.lobby().Envelopes().empty());
}

// The sample's tiers ask 100 and 500 points: below the first, on it, and past the last.
TEST_F(AcademyWelfare, TheTiersReachedAreLitAndTheHighestIsOffered) {
  struct Case {
    int points;
    std::string progress;
    std::string first, second;  // the markers' pictures
    std::string box;
  };
  constexpr char LIT[] = "image/ui/guild/img_red_packets_hl";
  constexpr char GREY[] = "image/ui/guild/img_red_packets_grey";
  const std::vector<Case> cases = {
      {50, "学院目前福利值：50    距离1档福利奖励还差:50", GREY, GREY, "当然福利值过低，无法发送福利红包！"},
      {100, "学院目前福利值：100    距离2档福利奖励还差:400", LIT, GREY,
       "确定要发送福利红包吗？（当前能够发送第一档红包，红包内含50钻石，共10份)"},
      {600, "祝贺全体学员已达成二档目标，最高奖励属于你们！", LIT, LIT,
       "确定要发送福利红包吗？（当前能够发送第二档红包，红包内含200钻石，共20份)"},
  };
  Join(R"({"base": {"level": 20}})");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    SetWelfare(host, c.points);
    ui().CloseOtherWindow();
    Open(UI_GUILD_WELFARE);
    EXPECT_EQ(TextOf(UI_GUILD_WELFARE, "TxtFinishProgress"), c.progress);
    EXPECT_THAT(TextOf(UI_GUILD_WELFARE, "ImgStar1"), HasSubstr(c.first));
    EXPECT_THAT(TextOf(UI_GUILD_WELFARE, "ImgStar2"), HasSubstr(c.second));
    Tap("BtnOrder");
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), c.points < 100 ? "提示" : "发送红包");
    EXPECT_EQ(BoxText(), c.box);
    Tap(c.points < 100 ? "确定" : "再等等");
    EXPECT_TRUE(IsOpen(UI_GUILD_WELFARE));
  }
  EXPECT_TRUE(host.lobby().Envelopes().empty());
}

// An envelope sent today, or stamped by the server on a day ahead of the phone's, leaves the button spent and sending
// refused; one of yesterday leaves it to be sent.
TEST_F(AcademyWelfare, TheEnvelopeOfTodayOrLaterIsSpent) {
  const std::pair<Number, bool> cases[] = {{-1, false}, {0, true}, {1, true}};
  Join(R"({"base": {"level": 20}})");
  for (const auto& [days, spent] : cases) {
    SCOPED_TRACE(days);
    const TimeStamp sent = Time::AddTime(game().Now(), {.days = days});
    server.On(core::action::QUERY_MYGUILD, [this, sent] {
      server.Send(core::message::QUERY_MYGUILD, core::GuildRecord{.guild_id = "903001",
                                                                  .name = "星光学院",
                                                                  .exp = 20000,
                                                                  .member_type = core::GUILD_MEMBER_TYPE_MASTER,
                                                                  .welfare_point = 120,
                                                                  .welfare_time = sent});
    });
    ui().CloseOtherWindow();
    Open(UI_GUILD_WELFARE);
    Settle();
    EXPECT_EQ(TextOf(UI_GUILD_WELFARE, "BtnOrder"), spent ? "已发送" : "发送红包");
    EXPECT_EQ(At(UI_GUILD_WELFARE, "BtnOrder").IsEnabled(), !spent);
    game().Get<Ui>().OnMessage({.window = std::string(UI_GUILD_WELFARE.name), .control = "BtnOrder"});
    Settle();
    EXPECT_EQ(BoxText(), spent ? "发送失败，今天已经发送过福利红包！"
                               : "确定要发送福利红包吗？（当前能够发送第一档红包，红包内含50钻石，共10份)");
    Tap(spent ? "确定" : "再等等");
  }
}

// The home's welfare tile is marked for the master and the counsellors on an evening of a day when the academy's
// points rose and reach a tier, until the day's envelope is sent. The sample's first tier asks 100 points.
TEST_F(AcademyWelfare, TheWelfareTileIsMarkedForTheStaffOnADayThePointsRose) {
  const TimeStamp today = EVENING;
  const TimeStamp yesterday{EVENING.week, EVENING.msec - 24 * 3600 * 1000};
  struct Case {
    core::GuildPost post;
    std::optional<TimeStamp> added, sent;  // when points were last added, and the envelope last sent
    Number points;
    bool marked;
  };
  const Case cases[] = {
      {core::GUILD_MEMBER_TYPE_MASTER, today, {}, 120, true},
      {core::GUILD_MEMBER_TYPE_ELDERS, today, {}, 120, true},
      {core::GUILD_MEMBER_TYPE_NORMAL, today, {}, 120, false},
      {core::GUILD_MEMBER_TYPE_MASTER, {}, {}, 120, false},
      {core::GUILD_MEMBER_TYPE_MASTER, yesterday, {}, 120, false},
      {core::GUILD_MEMBER_TYPE_ELDERS, yesterday, {}, 120, false},
      {core::GUILD_MEMBER_TYPE_NORMAL, yesterday, {}, 120, false},
      {core::GUILD_MEMBER_TYPE_MASTER, today, today, 120, false},
      {core::GUILD_MEMBER_TYPE_ELDERS, today, yesterday, 120, true},
      {core::GUILD_MEMBER_TYPE_MASTER, today, {}, 99, false},
      {core::GUILD_MEMBER_TYPE_MASTER, today, {}, 100, true},
  };
  Join(R"({"base": {"level": 20}})");
  for (const Case& c : cases) {
    SCOPED_TRACE(Text(static_cast<int>(c.post), " added ",
                      c.added == today ? "today"
                      : c.added        ? "yesterday"
                                       : "never",
                      " sent ",
                      c.sent == today ? "today"
                      : c.sent        ? "yesterday"
                                      : "never",
                      " ", c.points));
    server.On(core::action::QUERY_MYGUILD, [this, c] {
      server.Send(core::message::QUERY_MYGUILD, core::GuildRecord{.guild_id = "903001",
                                                                  .name = "星光学院",
                                                                  .exp = 20000,
                                                                  .member_type = c.post,
                                                                  .welfare_point = c.points,
                                                                  .welfare_time = c.sent,
                                                                  .add_welfare_time = c.added});
    });
    ui().CloseOtherWindow();
    Open(UI_GUILD_HOME);
    Settle();
    const std::map<int, std::string> tile = CellParts(At(UI_GUILD_HOME, "GrdActList"), 4);
    EXPECT_EQ(tile.contains(4) ? tile.at(4) : "", c.marked ? "image/ui/common/notify_point" : "") << Screen();
  }
}

// The window's tips give what each source brings, and its rules every tier of the sample, in words.
TEST_F(AcademyWelfare, TheTipsAndTheRulesSayWhatBringsPointsAndWhatEachTierSends) {
  Join(R"({"base": {"level": 20}})");
  Open(UI_GUILD_WELFARE);
  EXPECT_EQ(TextOf(UI_GUILD_WELFARE, "TxtTipsContent"),
            "1）每日福利值达到指定数值可以由校长或者辅导员发放红包福利。\n2）福利值可以通过星访谈以及星顾问获得，"
            "星访谈单次获得10点福利值。限定亲密券获得8点福利值，友好券获得5点福利值（需完成任务即可）。\n"
            "3）当天福利发放时间：晚上18:00-次日7:59。先到先得哦。");
  Tap("BtnTips");
  ASSERT_TRUE(IsOpen(UI_LESSONRULE));
  EXPECT_EQ(TextOf(UI_LESSONRULE, "TxtTitle"), "奖励说明");
  EXPECT_THAT(
      At(UI_LESSONRULE, "TbvContent").Cells(),
      testing::ElementsAre("1、进度条显示的是学院每日福利值。\n"
                           "2、每日学院达到指定福利值可以点亮红包福利。点亮的红包档次越高奖励越好（每次只能发放一"
                           "种）\n"
                           "3、福利发放时间：晚上18:00-次日7:59，系统将在次日8:30-10:00自动发送（提示：已发放当日"
                           "福利后达到新档位的不予计算）\n"
                           "4、个人福利值大于0才能领取福利红包。\n \n奖励说明：\n"
                           "一档奖励：需达到100福利值，总共发放50钻红包福利，分成10份。\n"
                           "二档奖励：需达到500福利值，总共发放200钻红包福利，分成20份。"));
}

// Ten tiers: the ninth is named in words and the tenth in figures, on the progress line, in the box and in the rules;
// six markers stand for the first six.
TEST_F(AcademyWelfare, TiersAreNamedInWordsUpToTheNinthAndInFiguresBeyond) {
  std::string tiers = files.GetSetting("/common/red_envelope/red_envelope.csv").value_or("");
  for (int k = 3; k <= 10; ++k) tiers += Text(9797 + k, ",福利,,,", k * 1000, ",,,,", k * 100, ",10,,,,,2,\n");
  files.Override("/common/red_envelope/red_envelope.csv", tiers);
  const std::string_view words[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};
  Join(R"({"base": {"level": 20}})");
  const struct {
    int points;
    std::string progress;
    std::string box;
  } cases[] = {
      {9000, "学院目前福利值：9000    距离10档福利奖励还差:1000",
       "确定要发送福利红包吗？（当前能够发送第九档红包，红包内含900钻石，共10份)"},
      {10000, "祝贺全体学员已达成10档目标，最高奖励属于你们！",
       "确定要发送福利红包吗？（当前能够发送第10档红包，红包内含1000钻石，共10份)"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.points);
    SetWelfare(host, row.points);
    ui().CloseOtherWindow();
    Open(UI_GUILD_WELFARE);
    EXPECT_EQ(TextOf(UI_GUILD_WELFARE, "TxtFinishProgress"), row.progress);
    for (int k = 1; k <= 6; ++k) {
      EXPECT_TRUE(At(UI_GUILD_WELFARE, Text("ImgStar", k)).IsVisible()) << k;
      EXPECT_THAT(TextOf(UI_GUILD_WELFARE, Text("ImgStar", k)), HasSubstr("image/ui/guild/img_red_packets_hl")) << k;
    }
    Tap("BtnOrder");
    EXPECT_EQ(BoxText(), row.box);
    Tap("再等等");
  }
  Tap("BtnTips");
  std::string rules = At(UI_LESSONRULE, "TbvContent").Cells().at(0);
  rules = rules.substr(rules.find("奖励说明：\n") + std::string_view("奖励说明：\n").size());
  std::vector<std::string> expected{"一档奖励：需达到100福利值，总共发放50钻红包福利，分成10份。",
                                    "二档奖励：需达到500福利值，总共发放200钻红包福利，分成20份。"};
  for (int k = 3; k <= 10; ++k) {
    expected.push_back(Text(k <= 9 ? words[k - 1] : std::string_view("10"), "档奖励：需达到", k * 1000,
                            "福利值，总共发放", k * 100, "钻红包福利，分成10份。"));
  }
  EXPECT_EQ(rules, perlan::Join(expected, "\n"));
  EXPECT_TRUE(host.lobby().Envelopes().empty());
}

// A tier asks at least one point: one of a single point is the first, and the envelopes that ask none are no tiers.
TEST_F(AcademyWelfare, ATierOfASinglePointIsTheFirst) {
  files.AppendTo("/common/red_envelope/red_envelope.csv", "9808,小福利,,,1,,,,10,5,,,,,2,\n");
  Join(R"({"base": {"level": 20}})");
  SetWelfare(host, 1);
  Open(UI_GUILD_WELFARE);
  EXPECT_EQ(TextOf(UI_GUILD_WELFARE, "TxtFinishProgress"), "学院目前福利值：1    距离2档福利奖励还差:99");
  EXPECT_FALSE(At(UI_GUILD_WELFARE, "ImgStar4").IsVisible()) << "three tiers";
  Tap("BtnOrder");
  EXPECT_EQ(BoxText(), "确定要发送福利红包吗？（当前能够发送第一档红包，红包内含10钻石，共5份)");
  Tap("再等等");
}

// Without the academy's record the envelope is not sent.
TEST_F(AcademyWelfare, WithoutTheAcademysRecordNoEnvelopeIsSent) {
  Join(R"({"base": {"level": 20}})");
  SetWelfare(host, 600);
  server.On(core::action::QUERY_MYGUILD,
            [this] { server.Send(core::message::QUERY_MYGUILD, core::GUILD_COMMON_ERROR); });
  Open(UI_GUILD_WELFARE);
  ASSERT_FALSE(game().Get<Guild>().GetGuildInfo());
  Tap("BtnOrder");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(CloseBox(), "发送失败，您没有加入学院或学院信息未同步！");
  EXPECT_TRUE(host.lobby().Envelopes().empty());
}

// Tiers that ask as many points keep the order of their ids: the later one is the higher tier.
TEST_F(AcademyWelfare, TiersOfEqualPointsStandInTheOrderOfTheirIds) {
  files.AppendTo("/common/red_envelope/red_envelope.csv", "9809,同档福利,,,100,,,,80,8,,,,,2,\n");
  Join(R"({"base": {"level": 20}})");
  SetWelfare(host, 100);
  Open(UI_GUILD_WELFARE);
  EXPECT_EQ(TextOf(UI_GUILD_WELFARE, "TxtFinishProgress"), "学院目前福利值：100    距离3档福利奖励还差:400");
  Tap("BtnOrder");
  EXPECT_EQ(BoxText(), "确定要发送福利红包吗？（当前能够发送第二档红包，红包内含80钻石，共8份)");
  Tap("再等等");
  Tap("BtnTips");
  EXPECT_THAT(At(UI_LESSONRULE, "TbvContent").Cells().at(0),
              HasSubstr("一档奖励：需达到100福利值，总共发放50钻红包福利，分成10份。\n"
                        "二档奖励：需达到100福利值，总共发放80钻红包福利，分成8份。\n"
                        "三档奖励：需达到500福利值，总共发放200钻红包福利，分成20份。"));
}

}  // namespace
}  // namespace perlan::client
