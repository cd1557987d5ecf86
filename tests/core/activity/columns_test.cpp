// Each column of the activity settings is read under its own name.
#include "core/activity/event_terms.h"
#include "core/activity/protocol.h"
#include "core/activity/settings.h"
#include "support/rules/checks.h"
#include "support/rules/samples.h"

namespace perlan::core {
namespace {

using test::ColumnsLost;
using test::Json;
using test::RowError;
using testing::IsEmpty;

// Each call is expected to name no lost column. A column missing from the JSON is not put to the
// test, so one added to a setting has to be added to its row here as well.
TEST(ActivityColumnsTest, EveryColumnIsReadUnderItsName) {
  EXPECT_THAT(ColumnsLost<LoginRewardSetting>(Json(R"({"day": 3, "reward_money1": 11, "reward_money2": 12,
      "fame": 13, "giftid": 14, "gift_money2": 15})")),
              IsEmpty());
  EXPECT_THAT(ColumnsLost<VipLevelSetting>(Json(R"({"vip": 2, "recharge": 300, "max_buy_energy": 1,
      "max_buy_money1": 2, "max_friend": 3, "max_send_gift": 4, "max_open_gift": 5, "max_estimate": 6,
      "max_invitestar": 7, "max_feed_times": 8, "max_extra_lesson": 9, "max_extra_interview": 10, "costume_set": 11,
      "extra_energy": 12, "channel_horn": 13, "garden_whisper": 14, "flowerpot": 15, "garden_order_ticket": 16,
      "quick_job_ticket": 17, "free_present": 18, "max_collect": 19, "max_free_collect": 20, "lucky_cat": 21,
      "avatar_discounts": 0.8, "lottery_discounts": 0.9, "open_estimate_tips_free": true,
      "open_estimate_super_tips_free": true, "unlock_quick_estimate": true, "quick_lesson_free": true,
      "push_jobwithstar": true, "quick_garden": true, "task_prompt": true, "quick_disney": true})")),
              IsEmpty());
  EXPECT_THAT(ColumnsLost<VipPackSetting>(Json(R"({"vip": 2, "reward_money1": 1, "reward_money2": 2,
      "reward_energy": 3, "pet_id": 4, "costume_id": 5, "desc": "礼包"})")),
              IsEmpty());
  EXPECT_THAT(ColumnsLost<DailySigninSetting>(Json(R"({"date": "20260105", "money1": 1, "money2": 2, "energy": 3,
      "costume": 4, "item_id": 5, "item_count": 6, "vip_double": 7})")),
              IsEmpty());
  EXPECT_THAT(ColumnsLost<FestivalActivitySetting>(Json(R"({"daily_count": 3, "pop_path": "pop", "cost_energy": 1,
      "cost_money1": 2, "reward_money1": 3, "reward_money2": 4, "reward_energy": 5, "reward_fame": 6,
      "reward_item_id": 7, "reward_item_count": 8})")),
              IsEmpty());
  EXPECT_THAT(ColumnsLost<BoutiqueItemSetting>(Json(R"({"item_id": 1, "item_count": 2, "cost_money1": 3,
      "cost_money2": 4, "chance": 5})")),
              IsEmpty());
  EXPECT_THAT(ColumnsLost<SceneEffectSetting>(Json(R"({"id": 1, "money3": 2, "show_hour": 3, "need_level": 4,
      "need_rank": 5, "reward_fame": 6, "friend_point": 7, "scene": "s", "icon": "i", "show_bg": "b",
      "show_effect": "e", "name": "n", "horn_desc": "h", "group_effect": "g", "show_shade": "d", "desc": "x"})")),
              IsEmpty());
  EXPECT_THAT(
      ColumnsLost<DailyActiveSetting>(Json(R"({"id": 1, "type": "login", "name": "n", "count": 3, "point": 4})")),
      IsEmpty());
  EXPECT_THAT(ColumnsLost<DailyActiveReward>(Json(R"({"id": 1, "name": "n", "desc": "d", "need_point": 2,
      "money1": 3, "money2": 4, "energy": 5, "item_id": 6, "item_count": 7, "no_starter": true})")),
              IsEmpty());
  EXPECT_THAT(ColumnsLost<JigsawFragment>(Json(R"({"pos": 1, "item_id": 2, "pic": "p", "replace_pic": "r"})")),
              IsEmpty());
  EXPECT_THAT(ColumnsLost<DrawPrizeSetting>(Json(R"({"pos": 1, "item_id": 2, "item_count": 3, "costume_id": 4,
      "chance": 5, "sure_count": 6, "no_repeat": true})")),
              IsEmpty());
  EXPECT_THAT(ColumnsLost<CircleDrawSetting>(Json(R"({"id": 1, "price2": 2, "price3": 3, "mult_count": 4,
      "mult_discount": 0.5, "clear_count": 6, "daily_free_count": 7, "free_item_id": 8})")),
              IsEmpty());
  EXPECT_THAT(ColumnsLost<CostLuckyAccReward>(Json(R"({"index": 1, "count": 2, "item_id": 3})")), IsEmpty());
  // A claim says what kind of goods it is for by the key that holds the id, not by a member of its
  // own. The four kinds are tried with the same id 5, so that the key alone makes the difference.
  for (const auto& [key, kind] :
       {std::pair{"nItemId", GoodsKind::Item}, std::pair{"nCostumeId", GoodsKind::Costume},
        std::pair{"nStarCostumeId", GoodsKind::StarCostume}, std::pair{"nBabyCostumeId", GoodsKind::BabyCostume}}) {
    const Value claim = Json(std::string(R"({")") + key + R"(": 5, "nItemCount": 2})");
    EXPECT_THAT(ColumnsLost<RewardClaim>(claim), IsEmpty()) << key;
    // Losing no key is not enough here: the id could still land under a wrong kind, so the decoded
    // goods are compared too. With nCostumeId the result has to be a costume with id 5.
    EXPECT_EQ(Decode<RewardClaim>(claim).goods, (Goods{kind, 5})) << key;
  }
  EXPECT_THAT(ColumnsLost<CostLuckySetting>(Json(R"({"id": 1, "recharge": 2, "mult_reward_item": 3,
      "daily_free_count": 4})")),
              IsEmpty());
  EXPECT_THAT(ColumnsLost<SeriesRechargeSetting>(Json(R"({"id": 1, "day": 2, "need_recharge": 3})")), IsEmpty());
}

// Pictures are kept with their folder in front; a chat bubble without a right frame uses its left one.
TEST(ActivityColumnsTest, PicturesAreReadUnderTheirNames) {
  const auto bubble = Decode<ChatPopSetting>(Json(R"({"id": 1, "name": "n", "price_garden_money": 2,
      "garden_level": 3, "event": true, "img_frame_left": "l", "img_frame_right": "r", "img_arrow": "a",
      "img_adorn": "d"})"));
  EXPECT_EQ(bubble.name, "n");
  EXPECT_EQ(bubble.price_garden_money, 2);
  EXPECT_EQ(bubble.garden_level, 3);
  EXPECT_TRUE(bubble.event);
  EXPECT_EQ(bubble.img_frame_left, "image/ui/chat/l");
  EXPECT_EQ(bubble.img_frame_right, "image/ui/chat/r");
  EXPECT_EQ(bubble.img_arrow, "image/ui/chat/a");
  EXPECT_EQ(bubble.img_adorn, "image/ui/chat/d");
  // The right frame takes over the left one's path with the folder in front just once: l gives
  // image/ui/chat/l here.
  EXPECT_EQ(Decode<ChatPopSetting>(Json(R"({"id": 1, "img_frame_left": "l"})")).img_frame_right, "image/ui/chat/l");

  const auto day = Decode<DailySigninSetting>(Json(R"({"date": "20260105", "background_path": "b"})"));
  EXPECT_EQ(day.background_path, "image/ui/common/b");
}

// A row that breaks a rule of its file is refused by the column and the rule; one on the right side of it passes.
// Rewards by threshold are listed lowest threshold first, whatever their columns' order; equal thresholds keep the
// order of their kinds and slots. Login rewards go by their order.
TEST(ActivityColumnsTest, RewardsComeLowestThresholdFirst) {
  // Flattens rewards to pairs of goods and sort number, so that one comparison checks both the
  // content and the order. Login rows have an order where the others have a require. The type of
  // row depends on the lambda's parameter, so the requires test is just false for a row without
  // that member and the other branch is compiled.
  const auto goods = [](const auto& terms) {
    std::vector<std::pair<Goods, Number>> listed;
    for (const auto& row : terms.reward) {
      if constexpr (requires { row.require; }) {
        listed.emplace_back(row.goods, row.require);
      } else {
        listed.emplace_back(row.goods, row.order);
      }
    }
    return listed;
  };
  using enum GoodsKind;
  // Three rewards share threshold 10 and come as costume 2, item 2, star costume 1, in the order
  // of their kinds. Then follow item 1 at 20 and costume 1 at 30. The first costume and item slots
  // have higher thresholds than the second ones, so a list left in slot order would fail.
  const std::vector<std::pair<Goods, Number>> mixed{
      {{Costume, 2}, 10}, {{Item, 2}, 10}, {{StarCostume, 1}, 10}, {{Item, 1}, 20}, {{Costume, 1}, 30}};
  const std::string slots = R"("costume1_id": 1, "costume1_require": 30, "costume2_id": 2, "costume2_require": 10,
      "item1_id": 1, "item1_require": 20, "item2_id": 2, "item2_require": 10,
      "star_costume1_id": 1, "star_costume1_require": 10)";
  EXPECT_EQ(goods(Decode<ThresholdTerms>(Json(Text("{", slots, "}")))), mixed);
  EXPECT_EQ(goods(Decode<CollectExchangeTerms>(Json(Text(R"({"event_item": 5, )", slots, "}")))), mixed);

  // Item 2 needs the least, 5, and moves to the front. Items 1 and 3 both need 20 and stay in the
  // order of their slots, so the sort has to be stable or compare the slots as well. The switch
  // only_money3 is off when its column is missing.
  const auto daily = Decode<DailyCostTerms>(Json(R"({"item1_id": 1, "item1_require": 20, "item2_id": 2,
      "item2_require": 5, "item3_id": 3, "item3_require": 20})"));
  EXPECT_EQ(goods(daily), (std::vector<std::pair<Goods, Number>>{{{Item, 2}, 5}, {{Item, 1}, 20}, {{Item, 3}, 20}}));
  EXPECT_FALSE(daily.only_money3);
  EXPECT_TRUE(Decode<DailyCostTerms>(Json(R"({"only_money3": true})")).only_money3);

  // The orders run across the kinds: costume 2 first, item 1 second, costume 1 third. Sorting the
  // costumes and the items apart would put both costumes together.
  const auto login = Decode<LoginEventTerms>(Json(R"({"costume1_id": 1, "costume1_order": 3, "costume2_id": 2,
      "costume2_order": 1, "item1_id": 1, "item1_order": 2})"));
  EXPECT_EQ(goods(login),
            (std::vector<std::pair<Goods, Number>>{{{Costume, 2}, 1}, {{Item, 1}, 2}, {{Costume, 1}, 3}}));
}

// Each kind of reward has its number of numbered slots: the last one is read and the one after it is not.
TEST(ActivityColumnsTest, EachKindOfRewardHasItsNumberOfSlots) {
  // Writes a row with two neighbouring slots: the last one that should be read gets id 7 and the
  // one after it id 8. With prefix item, last 8 and key require it gives item8_id 7, item8_require
  // 1, item9_id 8 and item9_require 2. A head with required columns has to end in a comma.
  const auto row = [](std::string_view head, std::string_view prefix, int last, std::string_view key) {
    return Json(Text("{", head, R"(")", prefix, last, R"(_id": 7, ")", prefix, last, "_", key, R"(": 1, ")", prefix,
                     last + 1, R"(_id": 8, ")", prefix, last + 1, "_", key, R"(": 2})"));
  };
  const auto ids = [](const auto& terms) {
    std::vector<int> listed;
    for (const auto& reward : terms.reward) listed.push_back(reward.goods.id);
    return listed;
  };
  // One list tells both errors apart: a reader with a slot too few gives no reward at all, and one
  // with a slot too many gives 7 and 8.
  const std::vector<int> last{7};
  using Slots = std::pair<std::string_view, int>;
  for (const auto& [prefix, count] : {Slots{"costume", 8}, {"item", 8}, {"star_costume", 8}, {"baby_costume", 8}}) {
    EXPECT_EQ(ids(Decode<ThresholdTerms>(row("", prefix, count, "require"))), last) << prefix;
  }
  EXPECT_EQ(ids(Decode<DailyCostTerms>(row("", "item", 8, "require"))), last);
  // The limits differ by kind here: costumes and baby costumes have eight slots, items and star
  // costumes six. A loop with one count for the four kinds would read too many or too few.
  for (const auto& [prefix, count] : {Slots{"costume", 8}, {"item", 6}, {"star_costume", 6}, {"baby_costume", 8}}) {
    EXPECT_EQ(ids(Decode<CollectExchangeTerms>(row(R"("event_item": 5, )", prefix, count, "require"))), last) << prefix;
  }
  for (const auto& [prefix, count] : {Slots{"costume", 12}, {"item", 12}}) {
    EXPECT_EQ(ids(Decode<LoginEventTerms>(row("", prefix, count, "order"))), last) << prefix;
  }
  const auto chanceUp = Decode<ChanceUpTerms>(Json(R"({"costume7_id": 7, "costume8_id": 8})"));
  EXPECT_EQ(chanceUp.costumes, last);

  // Series rewards and the VIP's welfare have four slots of each kind.
  using Entries = std::pair<std::string_view, std::optional<int> RewardEntry::*>;
  // Reads one optional member from the rewards in turn. A reward of another kind counts as 0
  // rather than being skipped, so a stray entry also breaks the comparison with the list of 7.
  const auto entries = [](const std::vector<RewardEntry>& rewards, std::optional<int> RewardEntry::*member) {
    std::vector<int> listed;
    for (const RewardEntry& reward : rewards) listed.push_back((reward.*member).value_or(0));
    return listed;
  };
  for (const auto& [prefix, member] : {Entries{"item", &RewardEntry::item_id},
                                       {"costume", &RewardEntry::costume},
                                       {"star_costume", &RewardEntry::star_costume}}) {
    const auto series =
        Decode<SeriesRechargeSetting>(row(R"("id": 1, "day": 1, "need_recharge": 1, )", prefix, 4, "count"));
    EXPECT_EQ(entries(series.reward, member), last) << prefix;
  }
  for (const auto& [prefix, member] : {Entries{"item", &RewardEntry::item_id}, {"costume", &RewardEntry::costume}}) {
    const auto welfare = Decode<VipWelfareSetting>(row(R"("id": 1, "req_vip": 1, )", prefix, 4, "count"));
    EXPECT_EQ(entries(welfare.reward, member), last) << prefix;
    // The log fields are a second output of the same slots and need the same limit: the fourth
    // slot is logged under its column name, and the fifth is absent, not just empty.
    EXPECT_EQ(welfare.logFields[Text(prefix, "4_id")], 7) << prefix;
    EXPECT_FALSE(welfare.logFields.Has(Text(prefix, "5_id"))) << prefix;
  }
}

TEST(ActivityColumnsTest, BrokenRowsAreRefusedByName) {
  EXPECT_EQ(RowError<LoginRewardSetting>(Json(R"({"day": 1, "gift_money2": -1})")), "row: gift_money2: negative");
  EXPECT_EQ(RowError<VipLevelSetting>(Json(R"({"vip": 1, "recharge": 1, "lottery_discounts": -0.5})")),
            "row: lottery_discounts: negative");
  EXPECT_EQ(RowError<FestivalActivitySetting>(Json(R"({"daily_count": 0, "pop_path": "p"})")),
            "row: daily_count: not above 0");
  EXPECT_EQ(RowError<FestivalActivitySetting>(Json(R"({"daily_count": 1, "pop_path": "p"})")), "");
  EXPECT_EQ(RowError<BoutiqueItemSetting>(Json(R"({"item_id": 1, "item_count": 0})")), "row: item_count: not above 0");
  EXPECT_EQ(RowError<BoutiqueItemSetting>(Json(R"({"item_id": 1, "item_count": 1, "cost_money2": -1})")),
            "row: cost_money2: negative");

  // Starts from a row that passes and changes one column, so an error can only come from that
  // column. The check with no changes below proves the starting row good; if it fails, the others
  // say nothing.
  const auto effect = [](std::string_view changes) {
    return RowError<SceneEffectSetting>(
        test::Patched(Json(R"({"id": 1, "money3": 1, "scene": "s", "icon": "i", "show_bg": "b", "show_effect": "e"})"),
                      Json(changes)));
  };
  EXPECT_EQ(effect("{}"), "");
  // Two rules for numbers are told apart: the price must be above 0, so 0 is refused, while a
  // reward is refused for being negative.
  EXPECT_EQ(effect(R"({"money3": 0})"), "row: money3: not above 0");
  EXPECT_EQ(effect(R"({"icon": ""})"), "row: icon: empty");
  EXPECT_EQ(effect(R"({"show_effect": ""})"), "row: show_effect: empty");
  EXPECT_EQ(effect(R"({"reward_fame": -1})"), "row: reward_fame: negative");

  EXPECT_EQ(RowError<CostLuckyAccReward>(Json(R"({"index": 1, "count": 1, "item_id": 0})")),
            "row: item_id: not above 0");
  EXPECT_EQ(RowError<CostLuckySetting>(Json(R"({"id": 1, "recharge": 0})")), "row: recharge: not above 0");
  EXPECT_EQ(RowError<CircleDrawSetting>(Json(R"({"id": 1, "mult_discount": -1})")), "row: mult_discount: negative");
}

// The lottery's ladder, as the server sends it, and a report of a chat line, as the client sends it.
TEST(ActivityColumnsTest, TheLadderAndTheReportKeepEveryMember) {
  EXPECT_THAT(ColumnsLost<LotteryLadderInfo>(Json(R"({"point": 9, "ladder": [{"account": "002002", "name": "小雨",
      "portrait": "p", "fame": 120, "photo_frame": 3, "point": 40}]})")),
              IsEmpty());
  EXPECT_THAT(ColumnsLost<ChatReport>(Json(R"({"account": "002002", "msg": "喂"})")), IsEmpty());
}

// The terms of the events and the goods they offer, each under the column that the event's row gives it.
TEST(ActivityColumnsTest, EventTermsKeepEveryColumn) {
  EXPECT_THAT(ColumnsLost<EventGoods>(Json(R"({"item_id": 5, "require_count": 1, "require_money1": 2,
      "require_money2": 3, "require_money3": 4, "cost_money3": 5, "limit_count": 6, "init_id": 7, "item_count": 8,
      "chance": 11, "buy_count": 9, "discount_item": 10})")),
              IsEmpty());
  EXPECT_THAT(ColumnsLost<BoostTerms>(Json(R"({"loop_type": 1, "loop_mask": 2, "hour_from": 3, "hour_len": 4,
      "recover_energy": 1.5, "reward_favor": 2.5, "reward_guild_money": 3.5, "bee_game_reward": 4.5,
      "bee_coin": 5.5})")),
              IsEmpty());
  EXPECT_THAT(ColumnsLost<FundReward>(Json(R"({"index": 1, "reward_money2": 2, "cond_level": 3})")), IsEmpty());

  // Read only: the goods of a prize, the rows of a fund and the gifts of single recharges are kept in other forms.
  const auto prize = Decode<RechargePrize>(Json(R"({"require_recharge": 60, "item_id": 5, "costume_id": 6})"));
  EXPECT_EQ(prize.require_recharge, 60);
  // The item stands first in the row but the costume comes first in the list: goods are ordered by
  // kind, and both belong to the one prize at 60.
  EXPECT_EQ(prize.goods, (std::vector<Goods>{{GoodsKind::Costume, 6}, {GoodsKind::Item, 5}}));
  // A fund's row is there from 1 diamond on, and only then needs its level.
  const auto fund = Decode<FundTerms>(Json(R"({"invest_money2": 100, "need_vip": 2, "reward1_money2": 20,
      "cond1_level": 10, "reward2_money2": 1, "cond2_level": 12, "reward3_money2": 0, "reward8_money2": 30,
      "cond8_level": 20})"));
  // The index is the number of the slot, not the place in the list. Slot 3 with 0 diamonds is
  // dropped without needing a level, yet slot 8 stays index 8 instead of becoming 3.
  EXPECT_EQ(Encode(fund.reward), Json(R"([{"index": 1, "reward_money2": 20, "cond_level": 10},
      {"index": 2, "reward_money2": 1, "cond_level": 12}, {"index": 8, "reward_money2": 30, "cond_level": 20}])"));
  const auto single = Decode<SingleRechargeTerms>(Json(R"({"item_id1": 5, "item_count1": 2, "limit_times1": 3,
      "item_id8": 6, "item_count8": 1, "limit_times8": 4})"));
  // Gifts are found by slot number, so the empty slots 2 to 7 don't shift the eighth. In these
  // columns the number comes last, item_id8, unlike the item8_id of other terms.
  const auto gift = [&](int goods) {
    const SingleRechargeTerms::Gift& row = single.reward_list.at(goods);
    return std::tuple(row.item_id, row.item_count, row.limit_times);
  };
  EXPECT_EQ(gift(1), std::tuple(5, 2, 3));
  EXPECT_EQ(gift(8), std::tuple(6, 1, 4));
  const auto welfare = Decode<VipWelfareSetting>(Json(R"({"id": 1, "req_vip": 2, "costume1_id": 3,
      "costume2_id": 4, "item1_id": 5, "item1_count": 6, "reward_money2": 7, "reward_money1": 8, "reward_energy": 9})"));
  // Each slot and each amount becomes an entry of its own, and the names lose their reward_
  // prefix: reward_money2 7 turns into money2 7. The item keeps its count in the same entry, while
  // a costume has none.
  EXPECT_EQ(Encode(welfare.reward), Json(R"([{"costume": 3}, {"costume": 4}, {"item_id": 5, "item_count": 6},
      {"money2": 7}, {"money1": 8}, {"energy": 9}])"));
  // The same rewards once more, flat and under their slot names, for the log. The welfare's id and
  // required level are not among them.
  EXPECT_EQ(Value(welfare.logFields), Json(R"({"costume1_id": 3, "costume2_id": 4, "energy": 9, "item1_count": 6,
      "item1_id": 5, "money1": 8, "money2": 7})"));
  const auto series = Decode<SeriesRechargeSetting>(Json(R"({"id": 1, "day": 2, "need_recharge": 3, "item1_id": 5,
      "item1_count": 2, "costume1_id": 6, "costume4_id": 7, "star_costume2_id": 8})"));
  // The item comes first here, where the welfare had its costumes first. The empty costume slots 2
  // and 3 leave no entry, so costume 7 of slot 4 follows directly on costume 6.
  EXPECT_EQ(Encode(series.reward), Json(R"([{"item_id": 5, "item_count": 2}, {"costume": 6}, {"costume": 7},
      {"star_costume": 8}])"));
}

}  // namespace
}  // namespace perlan::core
