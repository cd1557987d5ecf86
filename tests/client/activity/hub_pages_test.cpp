#include "client/activity/windows.h"
#include "client/ibshop/windows.h"
#include "client/item/windows.h"
#include "client/login/login.h"
#include "client/lottery/windows.h"
#include "client/player/player.h"
#include "client/reward/windows.h"
#include "client/runtime/client.h"
#include "client/ui/windows.h"
#include "core/activity/activity.h"
#include "core/me/me.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

// The jigsaw's twelve pieces and a coupon of eight tenths.
constexpr char HOARD[] = R"({"item": {"inventory": [
  {"id": 1101, "count": 1}, {"id": 1102, "count": 1}, {"id": 1103, "count": 1}, {"id": 1104, "count": 1},
  {"id": 1105, "count": 1}, {"id": 1106, "count": 1}, {"id": 1107, "count": 1}, {"id": 1108, "count": 1},
  {"id": 1109, "count": 1}, {"id": 1110, "count": 1}, {"id": 1111, "count": 1}, {"id": 1112, "count": 1},
  {"id": 901, "count": 1}]}})";

// From the event hub, as the player goes: the entry of an event, its first page, and its button.
class HubPages : public Journey {
 protected:
  void SetUp() override {
    Login(PastGuideSave(HOARD));
    Wait({.seconds = 2});
    ui().CloseOtherWindow();
    Open(UI_ACTIVITY);
  }

  void Choose(std::string_view label) {
    const std::vector<std::string> rows = At(UI_ACTIVITY, "TbvEvent").Cells();
    for (size_t row = 0; row < rows.size(); ++row) {
      if (rows[row].find(label) == std::string::npos) continue;
      if (CanTap(Text("TbvEvent/", row, "/1"))) Tap(Text("TbvEvent/", row, "/1"));
      return;
    }
    FAIL() << label << " is not listed:\n" << Screen();
  }
};

TEST_F(HubPages, TheJigsawFromItsPageThroughTwelvePiecesToItsReward) {
  Choose("海边的午后");
  ASSERT_TRUE(IsOpen(UI_EVENTVIEW8)) << Screen();
  Tap("BtnAction");
  ASSERT_TRUE(IsOpen(UI_JIGSAW));
  EXPECT_FALSE(IsOpen(UI_ACTIVITY)) << "the board takes the hub's place";
  for (int pos = 1; pos <= 12; ++pos) {
    Tap(Text("btnpuzzle", pos));
    Tap(Text("GrdItems/", 12 - pos));
    ASSERT_EQ(TextOf(UI_ITEM, "TxtName"), Text("拼图碎片", pos)) << Screen();
    Tap("BtnFunc");
    EXPECT_EQ(CloseBox(), "该位置点亮成功！");
  }
  EXPECT_EQ(TextOf(UI_JIGSAW, "TxtPuzzleIndex"), "拼图进度:12/12");
  Tap("BtnPuzzleCreated");
  EXPECT_TRUE(IsOpen(UI_RECVREWARD));
  EXPECT_EQ(TextOf(UI_JIGSAW, "TxtPuzzleIndex"), "拼图进度:0/12");
  Tap("BtnOk");
  Tap("UI_JIGSAW.BtnClose");
  EXPECT_FALSE(IsOpen(UI_JIGSAW));
}

// The web lottery's page counts the diamonds recharged in its days, and leads to the diamond shop on its left and
// to the event's own web page on its right.
TEST_F(HubPages, AWebLotteryFromItsPageToTheShopAndToItsWebPage) {
  Choose("充值抽好礼");
  ASSERT_TRUE(IsOpen(UI_EVENTVIEW8)) << Screen();
  EXPECT_TRUE(At(UI_EVENTVIEW8, "ImgRightDown").IsVisible());
  EXPECT_THAT(TextOf(UI_EVENTVIEW8, "TxtRecharge"), testing::MatchesRegex("[0-9]+")) << "the diamonds recharged";
  Tap("BtnActionRight");
  ASSERT_EQ(host.phone.openedUrls.size(), 1u);
  // The edition, the zone and the account, and scrambled with the event's days besides; each value quoted.
  const core::EventSetting* event = core().Get<core::Activity>().GetEventSetting("lottery_web_page", 1);
  ASSERT_NE(event, nullptr);
  ASSERT_TRUE(game().Get<Client>().GetSystemInfo() && game().Get<client::Login>().GetZoneInfo());
  const std::string info = Text(game().Get<Client>().GetSystemInfo()->sOemString, "|",
                                game().Get<client::Login>().GetZoneInfo()->zone, "|", ACCOUNT);
  const auto quoted = [this](std::string_view text) { return game().host.codecs.UrlEncode(Text("\"", text, "\"")); };
  const std::string& url = host.phone.openedUrls[0];
  const std::string head = "https://events.example.com/lottery?uin=";
  const std::string tail = Text("&info=", quoted(info), "&name=", quoted(core().Get<core::Me>().GetPlayerName()));
  ASSERT_TRUE(url.starts_with(head) && url.ends_with(tail)) << url;
  // The scrambled value is unscrambled as the web page would.
  std::string uin;
  const std::string_view encoded = std::string_view(url).substr(head.size(), url.size() - head.size() - tail.size());
  for (size_t i = 0; i < encoded.size(); ++i) {
    if (encoded[i] == '%' && i + 2 < encoded.size()) {
      uin += static_cast<char>(std::stoi(std::string(encoded.substr(i + 1, 2)), nullptr, 16));
      i += 2;
    } else {
      uin += encoded[i];
    }
  }
  ASSERT_TRUE(uin.size() >= 2 && uin.front() == '"' && uin.back() == '"') << uin;
  EXPECT_EQ(
      game().Get<Player>().PrimeDecodeString(uin.substr(1, uin.size() - 2)),
      Text(info, "|", event->GetText("begin_date").value_or(""), "|", event->GetText("finish_date").value_or("")));
  Tap("BtnActionLeft");
  EXPECT_TRUE(IsOpen(UI_IBSHOP));
}

// The web page of the offers is for VIPs: below VIP 1 the player is asked to rise, and may go to the diamond shop.
TEST_F(HubPages, AWebPageAsksThoseBelowVipOneToRise) {
  Choose("限时精品");
  ASSERT_TRUE(IsOpen(UI_EVENTVIEW8)) << Screen();
  EXPECT_EQ(TextOf(UI_EVENTVIEW8, "BtnAction"), "查看详情");
  Tap("BtnAction");
  ASSERT_TRUE(IsOpen(UI_MSGBOX));
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "会员认证");
  EXPECT_EQ(BoxText(), "您需要达到会员1才能认证，请提升您的会员等级");
  Tap("去提升");
  EXPECT_TRUE(IsOpen(UI_IBSHOP));
  EXPECT_TRUE(host.phone.openedUrls.empty());
}

// The question outlives the hub: closed and opened again under it, its answer still leads to the diamond shop.
TEST_F(HubPages, TheQuestionToRiseStillLeadsToTheShopOnceTheHubHasClosed) {
  Choose("限时精品");
  Tap("BtnAction");
  ASSERT_EQ(BoxText(), "您需要达到会员1才能认证，请提升您的会员等级");
  ui().CloseWindow(UI_ACTIVITY);
  Open(UI_ACTIVITY);
  ui().CloseWindow(UI_ACTIVITY);
  Tap("去提升");
  EXPECT_TRUE(IsOpen(UI_IBSHOP));
}

// From VIP 1, reached at 60 diamonds recharged, the same button opens the offers' page at once.
TEST_F(HubPages, AWebPageOpensForVipOne) {
  Logout();
  Login(PastGuideSave(R"({"base": {"recharge": 60}})"));
  ASSERT_EQ(base().nVipLevel, 1);
  Wait({.seconds = 2});
  ui().CloseOtherWindow();
  Open(UI_ACTIVITY);
  Choose("限时精品");
  ASSERT_TRUE(IsOpen(UI_EVENTVIEW8)) << Screen();
  Tap("BtnAction");
  EXPECT_FALSE(IsOpen(UI_MSGBOX));
  ASSERT_EQ(host.phone.openedUrls.size(), 1u);
  EXPECT_THAT(host.phone.openedUrls[0], HasSubstr("?uin="));
}

TEST_F(HubPages, ARandomBuyFromItsPageAndItsPick) {
  Choose("神秘礼盒");
  ASSERT_TRUE(IsOpen(UI_EVENTVIEW7)) << Screen();
  EXPECT_EQ(TextOf(UI_EVENTVIEW7, "BtnAction"), "免费领取");
  Tap("BtnAction");
  ASSERT_TRUE(IsOpen(UI_EVENTVIEW18)) << Screen();
  EXPECT_EQ(CloseBox(), "本次免费");
  Tap("GrdDetail/0/8");
  ASSERT_TRUE(IsOpen(UI_RECVREWARD)) << Screen();
  Tap("BtnOk");
  EXPECT_THAT(At(UI_EVENTVIEW18, "GrdDetail").Cells()[0], HasSubstr("已获得"));
  Tap("GrdDetail/0");
  EXPECT_TRUE(IsOpen(UI_EXHIBITION_DETAIL)) << "the box shows what it held";
}

TEST_F(HubPages, AGoodsPageFromItsPageWithACoupon) {
  Choose("限时抢购");
  Tap("BtnAction");
  ASSERT_TRUE(IsOpen(UI_EVENTVIEW11)) << Screen();
  const Number diamonds = base().Diamonds();
  Tap("GrdGoodsList/0/11");
  Tap("打折券");
  Tap("GrdItems/0");
  Tap("BtnFunc");
  EXPECT_EQ(BoxText(), "是否愿意花费80钻石购买此件服饰（原价99钻石，打8折）");
  Tap("确定");
  EXPECT_TRUE(IsOpen(UI_RECVREWARD));
  EXPECT_EQ(base().Diamonds(), diamonds - 80);
}

}  // namespace
}  // namespace perlan::client
