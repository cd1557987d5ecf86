/*
 * Checks the gift rules by playing requests and server messages, then reading the player's
 * balances, gift history, daily counts and log. A send takes two steps, a request and the receipt
 * that settles it, which the fixture runs as one where success is expected. An opening arrives as
 * a message, and its drop must then be picked. The fixture's clock decides which day a box counts
 * for, so waiting a day renews a daily limit.
 */
#include "core/gift/gift.h"

#include "core/achievement/record.h"
#include "core/activity/duty.h"
#include "core/vip/vip.h"
#include "support/rules/checks.h"
#include "support/rules/rules_test.h"

namespace perlan::core {
namespace {

constexpr int ENERGY_BOX = 1;
constexpr int DIAMOND_BOX = 3;
constexpr int ENERGY_BOX_ACHIEVEMENT = 13;
constexpr const char* FRIEND = "001002";

class GiftTest : public RulesTest {
 protected:
  // Runs both halves of a successful send: the request, then a receipt for the same box and
  // friend. The receipt is not delivered when the request is refused, so false can come from
  // either half.
  bool Send(int gift) {
    return Act(action::SEND_GIFT, {gift, FRIEND}) &&
           Receive(message::SEND_GIFT, {.id = gift, .status = GIFT_OK, .account = FRIEND, .is_friend = true});
  }
};

// A box's row keeps each of its columns; it shows in the list and offers a return only where its flag is not 0.
TEST(GiftColumnsTest, ARowKeepsEveryColumnAndItsFlags) {
  // The text lacks its closing brace; each use adds an ending, with or without flags in front of
  // the brace.
  const char* row = R"({"id": 7, "name": "盒子", "desc": "一盒", "picture": "p", "thumb": "t", "price3": 1,
      "reward_energy": 2, "reward_money1": 3, "reward_money2": 4, "reward_item_id": 5, "reward_item_count": 6,
      "max_recv": 8, "friend_point": 9)";
  EXPECT_THAT(test::ColumnsLost<GiftSetting>(test::Json(Text(row, "}"))), testing::IsEmpty());
  // A missing flag and a flag of 0 both read as false. Each flag is then set alone, so mixing up
  // the two columns would show.
  for (const auto& [flags, shown, returned] : std::initializer_list<std::tuple<const char*, bool, bool>>{
           {"}", false, false},
           {R"(, "is_show": 0, "is_return": 0})", false, false},
           {R"(, "is_show": 1})", true, false},
           {R"(, "is_return": 1})", false, true},
       }) {
    const auto gift = Decode<GiftSetting>(test::Json(Text(row, flags)));
    EXPECT_EQ(gift.is_show, shown) << flags;
    EXPECT_EQ(gift.is_return, returned) << flags;
  }
}

TEST_F(GiftTest, AGiftsPicturesLieInTheGiftFolder) {
  Start();
  const GiftSetting& box = *core.Get<Gift>().GetGiftSetting(DIAMOND_BOX);
  EXPECT_EQ(box.index, 3);
  EXPECT_EQ(box.picture, "image/ui/gift/gift_3");
  EXPECT_EQ(box.thumb, "image/ui/gift/gift_3_small");
}

// The day's activity counts two gifts here, so that the paid box shows beside the free one.
TEST_F(GiftTest, FreeBoxesAreLimitedByTheDayAndPaidOnesByPaidDiamonds) {
  constexpr std::string_view ACTIVE = "/common/activity/daily_active.csv";
  std::string active = files.GetSetting(ACTIVE).value();
  // The leading line break ties the match to the start of a row, so an id such as 113 cannot
  // match. The search and the size below both count bytes, so the Chinese name does not shift the
  // place of the replaced digit.
  const std::size_t row = active.find("\n13,send_gift,送礼物,1,");
  ASSERT_NE(row, std::string::npos);
  active.replace(row + std::string_view("\n13,send_gift,送礼物,").size(), 1, "2");
  files.Override(ACTIVE, active);
  // A paid box costs 30 of money3: 59 pays for one and leaves 29, one short of a second.
  Login(RichSave(R"({"base": {"money3": 59}})"));
  const int limit = core.Get<Vip>().GetOwnVipSetting().max_send_gift;
  ASSERT_GT(limit, 0);
  for (int i = 0; i < limit; ++i) EXPECT_TRUE(Send(ENERGY_BOX));
  EXPECT_FALSE(Act(action::SEND_GIFT, {ENERGY_BOX, FRIEND})) << "the day's free boxes are sent";
  Wait({.days = 1});
  EXPECT_TRUE(Send(ENERGY_BOX));
  // The daily count starts again at 1 after the wait, while the total goes on: the limit from the
  // day before and one more.
  EXPECT_EQ(core.Get<Me>().GetGiftHistory(ENERGY_BOX).send->nDaily, 1);
  EXPECT_EQ(core.Get<Me>().GetGiftHistory(ENERGY_BOX).send->nTotal, limit + 1);

  EXPECT_TRUE(Send(DIAMOND_BOX));
  EXPECT_FALSE(Act(action::SEND_GIFT, {DIAMOND_BOX, FRIEND})) << "one diamond short";
  // Friendship grows by 1 for each of the limit + 1 free boxes and by 30 for the paid one.
  EXPECT_EQ(core.Get<Me>().GetFriendshipPoint(FRIEND), limit + 1 + 30);
  EXPECT_EQ(core.Get<Me>().GetSignalDailyCount(now, DAILY_TYPE_SEND_GIFT).progress, 2)
      << "each gift sent is the day's activity";
  EXPECT_EQ(LoggedFields("send_gift"),
            Patched(Json(R"({"gift": 3, "money3": 30, "recver": "001002"})"), Record{{"time", Encode(now)}}));
  EXPECT_FALSE(Act(action::SEND_GIFT, {ENERGY_BOX, ACCOUNT}));
  EXPECT_FALSE(Act(action::SEND_GIFT, {99, FRIEND}));
}

// The VIP level limits the free boxes only: a paid box is sent and opened past that limit on one day.
TEST_F(GiftTest, PaidBoxesKnowNoDailyLimit) {
  Login();
  const VipLevelSetting& vip = core.Get<Vip>().GetOwnVipSetting();
  ASSERT_GT(vip.max_send_gift, 0);
  ASSERT_GT(vip.max_open_gift, 0);
  // Both loops include the limit itself, so they run one box past it. The history still counts
  // those boxes, up to limit + 1, though the count does not stop them.
  for (int i = 0; i <= vip.max_send_gift; ++i) EXPECT_TRUE(Send(DIAMOND_BOX)) << i;
  for (int i = 0; i <= vip.max_open_gift; ++i)
    EXPECT_TRUE(Pick(Receive(message::OPEN_GIFT, {DIAMOND_BOX, FRIEND, now}), "open_gift")) << i;
  EXPECT_EQ(core.Get<Me>().GetGiftHistory(DIAMOND_BOX).send->nDaily, vip.max_send_gift + 1);
  EXPECT_EQ(core.Get<Me>().GetGiftHistory(DIAMOND_BOX).open->nDaily, vip.max_open_gift + 1);
}

TEST_F(GiftTest, AFailedSendIsUndoneWhenItsDropIsPicked) {
  Login();
  const GiftReceipt failure{.id = DIAMOND_BOX, .status = GIFT_RECV_LIMIT_OVER, .account = FRIEND, .is_friend = true};
  // No send is waiting yet, so a receipt has nothing to settle and is refused.
  EXPECT_FALSE(Receive(message::SEND_GIFT, failure));
  EXPECT_TRUE(Act(action::SEND_GIFT, {DIAMOND_BOX, FRIEND}));
  // While the diamond box awaits its receipt, another send is refused, and so is a receipt that
  // names a different box.
  EXPECT_FALSE(Act(action::SEND_GIFT, {ENERGY_BOX, FRIEND}));
  EXPECT_FALSE(
      Receive(message::SEND_GIFT, {.id = ENERGY_BOX, .status = GIFT_OK, .account = FRIEND, .is_friend = true}));

  const std::optional<GiftSettled> settled = Receive(message::SEND_GIFT, failure);
  // After the failure the balance is still 5000 - 30 = 4970. The refund is a drop, and only
  // picking it brings back the 5000.
  EXPECT_EQ(base().nMoney3, 4970);
  EXPECT_TRUE(Pick(settled.value().refund, "send_gift"));
  EXPECT_EQ(base().nMoney3, 5000);
  EXPECT_EQ(core.Get<Me>().GetFriendshipPoint(FRIEND), 0);
  EXPECT_EQ(core.Get<Me>().GetSignalDailyCount(now, DAILY_TYPE_SEND_GIFT).progress, 0);
  EXPECT_TRUE(Save()["gift"].IsNull());
  EXPECT_TRUE(Logged("send_gift").empty());
}

TEST_F(GiftTest, OpeningGrantsTheRewardsUpToTheDailyLimit) {
  Login(RichSave(R"({"base": {"energy": 900}})"));
  EXPECT_FALSE(Receive(message::OPEN_GIFT, {99, FRIEND, now}));
  EXPECT_TRUE(Pick(Receive(message::OPEN_GIFT, {DIAMOND_BOX, FRIEND, now}), "open_gift"));
  // The diamond box gives 20 of money2 and one of item 2 but no energy, so the energy checked
  // below comes from the energy boxes alone.
  EXPECT_EQ(base().nMoney2, 5020);
  EXPECT_EQ(core.Get<Me>().GetItemCount(2), 1);
  EXPECT_EQ(
      LoggedFields("open_gift", 0),
      Json(
          R"({"energy": 0, "gift": 3, "item_count": 1, "item_id": 2, "money1": 0, "money2": 20, "sender": "001002"})"));

  const int limit = core.Get<Vip>().GetOwnVipSetting().max_open_gift;
  ASSERT_GT(limit, 0);
  // The diamond box opened above takes nothing from this limit: a full limit of energy boxes still
  // opens, and the next is refused. At 2 energy each, the sum is 900 + 2 * limit.
  for (int i = 0; i < limit; ++i)
    EXPECT_TRUE(Pick(Receive(message::OPEN_GIFT, {ENERGY_BOX, FRIEND, now}), "open_gift"));
  EXPECT_FALSE(Pick(Receive(message::OPEN_GIFT, {ENERGY_BOX, FRIEND, now}), "open_gift"));
  EXPECT_EQ(base().nEnergy, 900 + 2 * limit);
  ASSERT_TRUE(core.Get<Me>().GetAchievement(ENERGY_BOX_ACHIEVEMENT));
  EXPECT_EQ(core.Get<Me>().GetAchievement(ENERGY_BOX_ACHIEVEMENT)->nPoint, limit)
      << "every box of the kind ever opened";
}

}  // namespace
}  // namespace perlan::core
