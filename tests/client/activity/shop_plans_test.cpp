// The plans of the shop events, through the hub as a player opens them: the money that a discount page tests, the
// items that are not for sale, the material that an exchange takes, and the link of the web page for VIPs.
#include "client/activity/windows.h"
#include "client/login/login.h"
#include "client/reward/windows.h"
#include "client/runtime/client.h"
#include "core/core.h"
#include "core/draw/protocol.h"
#include "core/me/me.h"
#include "event_pages.h"

namespace perlan::client {
namespace {

using testing::SizeIs;

class ShopPlans : public EventPages {
 protected:
  // The goods page behind the entry's first page.
  void OpenGoods(std::string_view label) {
    Select(label);
    ASSERT_TRUE(IsOpen(UI_EVENTVIEW7)) << Screen();
    Tap("UI_EVENTVIEW7.BtnAction");
    ASSERT_TRUE(IsOpen(UI_EVENTVIEW11)) << Screen();
  }
  // The row of the grid that shows that name.
  int RowOf(WindowKey page, std::string_view list, std::string_view name) {
    const std::vector<std::string> cells = CellsOf(page, list);
    for (int i = 0; i < Count(cells); ++i) {
      if (HasText(cells[i], name)) return i;
    }
    ADD_FAILURE() << name << " is not in " << list;
    return 0;
  }
};

// A discount page leaves the money to its plan, which tests the discounted diamonds alone (never cash) and, on the
// paid-only event, paid diamonds alone: at eight tenths a price of 100 or 99 asks for 80, which is enough, and one
// short is refused with nothing sent.
TEST_F(ShopPlans, ADiscountPlanTestsTheDiscountedDiamondsOnBothSidesOfThePrice) {
  const struct {
    std::string save;
    std::string label;
    std::string asked;
    std::string refused;  // empty: bought
  } cases[] = {
      {R"({"base": {"money1": 0, "money2": 80, "money3": 0}})", "专属折扣", "是否愿意花费80钻石购买蔷薇花苞裙？", ""},
      {R"({"base": {"money1": 0, "money2": 79, "money3": 0}})", "专属折扣", "是否愿意花费80钻石购买蔷薇花苞裙？",
       "您的钻石不足，无法完成本次支付！"},
      {R"({"base": {"money1": 0, "money2": 500, "money3": 80}})", "充值钻石专享折扣",
       "是否愿意花费80付费钻石购买薄荷小礼服？（当前拥有580钻石。其中付费钻石80个，免费钻石500个）", ""},
      {R"({"base": {"money1": 0, "money2": 500, "money3": 79}})", "充值钻石专享折扣",
       "是否愿意花费80付费钻石购买薄荷小礼服？（当前拥有579钻石。其中付费钻石79个，免费钻石500个）",
       "您的付费钻石不足，无法完成本次支付！"},
  };
  server.On(core::action::GET_DISCOUNT_BUY, [this](const core::DiscountRoll& roll) {
    server.Send(core::message::GET_DISCOUNT_BUY, {.id = roll.id, .discount = 0.8});
  });
  for (const auto& row : cases) {
    SCOPED_TRACE(row.save);
    Enter(PastGuideSave(row.save));
    OpenGoods(row.label);
    EXPECT_EQ(CloseBox(), "恭喜你获得8折的专属折扣");
    const Number diamonds = Diamonds();
    const size_t sent = Sent("event_action").size();
    Tap("GrdGoodsList/0/11");
    EXPECT_EQ(BoxText(), row.asked);
    Tap("确定");
    if (row.refused.empty()) {
      EXPECT_TRUE(IsOpen(UI_RECVREWARD)) << Screen();
      EXPECT_EQ(Sent("event_action").size(), sent + 1);
      EXPECT_EQ(Diamonds(), diamonds - 80);
    } else {
      EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "支付失败");
      EXPECT_EQ(BoxText(), row.refused);
      EXPECT_EQ(Sent("event_action").size(), sent);
      EXPECT_EQ(Diamonds(), diamonds);
    }
    Logout();
  }
}

// An item that the settings do not sell is refused by the plans that sell items: the discount and the rare plans,
// which price them themselves, and the time-limited sale.
TEST_F(ShopPlans, AnItemNotForSaleIsRefusedByThePlansThatSellItems) {
  const struct {
    std::string_view label;
    std::string_view from;
    std::string_view to;
    std::string leave;  // the box that the page opens with, if any
  } cases[] = {
      {"专属折扣", R"("costume1_id": 191014, "item1_id": 252)", R"("costume1_id": 191014, "item1_id": 302)", "确定"},
      {"私人飞机特惠", R"("costume1_id": 191015, "item1_id": 501)", R"("costume1_id": 191015, "item1_id": 302)",
       "不了"},
      {"限时抢购", R"("costume2_id": 191013, "item1_id": 6)", R"("costume2_id": 191013, "item1_id": 302)", ""},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.label);
    ChangeEvents({{row.from, row.to}});
    Enter();
    OpenGoods(row.label);
    if (!row.leave.empty()) Tap(row.leave);  // the discount rolled, or the home that the rare page asks for
    const size_t sent = Sent("event_action").size();
    Tap(Text("GrdGoodsList/", RowOf(UI_EVENTVIEW11, "GrdGoodsList", "提神咖啡"), "/11"));
    Tap("确定");
    ASSERT_TRUE(IsOpen(UI_MSGBOX)) << Screen();
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "购买信息");
    EXPECT_EQ(CloseBox(), "此件物品不允许购买。");
    EXPECT_EQ(Sent("event_action").size(), sent);
    EXPECT_FALSE(IsOpen(UI_MSGBOX)) << "the refusal is said once: " << BoxText();
    EXPECT_FALSE(IsOpen(UI_RECVREWARD));
    EXPECT_TRUE(IsOpen(UI_EVENTVIEW11)) << Screen();
    Logout();
  }
}

// The material that a goods asks for is enough, however little is left after it: six medals for the dress, two
// lucky stars for the first tier of energy.
TEST_F(ShopPlans, AnExchangeTakesTheLastOfTheMaterialItAsksFor) {
  const struct {
    std::string_view label;
    int material;
    int held;
    std::string_view goods;
  } cases[] = {
      {"奖章兑换", 1002, 6, "向日葵连衣裙"},
      {"每日兑换", 1001, 2, "体力"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.label);
    Enter(
        PastGuideSave(Text(R"({"item": {"inventory": [{"id": )", row.material, R"(, "count": )", row.held, R"(}]}})")));
    Select(row.label);
    Tap("UI_EVENTVIEW1.BtnAction");
    ASSERT_TRUE(IsOpen(UI_EVENTVIEW12)) << Screen();
    const size_t sent = Sent("event_action").size();
    Tap(Text("GrdGoodsList/", RowOf(UI_EVENTVIEW12, "GrdGoodsList", row.goods), "/11"));
    Tap("确定");
    EXPECT_TRUE(IsOpen(UI_RECVREWARD)) << Screen();
    EXPECT_EQ(Sent("event_action").size(), sent + 1);
    EXPECT_EQ(core().Get<core::Me>().GetItemCount(row.material), 0);
    Logout();
  }
}

// From VIP 1 the web page opens at once, its link naming the branch besides the edition, the zone and the account.
TEST_F(ShopPlans, TheWebPageOpensForAVipWithTheBranchInItsLink) {
  Enter(PastGuideSave(R"({"base": {"recharge": 300}})"));
  ASSERT_GE(core().Get<core::Me>().GetNowVipLevel(), 1);
  Select("限时精品");
  ASSERT_TRUE(IsOpen(UI_EVENTVIEW8)) << Screen();
  Tap("BtnAction");
  EXPECT_FALSE(IsOpen(UI_MSGBOX)) << BoxText();
  ASSERT_THAT(host.phone.openedUrls, SizeIs(1));
  ASSERT_TRUE(game().Get<Client>().GetSystemInfo() && game().Get<client::Login>().GetZoneInfo());
  const std::string info =
      Text(game().Get<Client>().GetSystemInfo()->sOemString, "|", game().Get<client::Login>().GetZoneInfo()->zone, "|",
           ACCOUNT, "|", core().CURRENT_PLATFORM);
  const auto quoted = [this](std::string_view text) { return game().host.codecs.UrlEncode(Text("\"", text, "\"")); };
  const std::string& url = host.phone.openedUrls[0];
  EXPECT_TRUE(url.starts_with("https://events.example.com/vip?uin=")) << url;
  EXPECT_TRUE(url.ends_with(Text("&info=", quoted(info), "&name=", quoted(core().Get<core::Me>().GetPlayerName()))))
      << url;
}

}  // namespace
}  // namespace perlan::client
