/*
 * Ties the members of each settings row to the names of its columns. One Describe serves both
 * directions: while io.reading() holds it fills the members from a row, otherwise it hands them
 * out for encoding. The Read helpers add range checks and folder prefixes, and the Append helpers
 * turn flat numbered columns into a list of RewardEntry. Members that need the calendar or a
 * second table are left to the loaders that decode the rows.
 */
#include <cmath>

#include "base/text.h"
#include "core/activity/settings.h"

namespace perlan::core {
namespace {

constexpr int REWARD_COLUMNS = 4;

// Any cell but an empty one and 0 sets a flag.
void ReadFlag(Fields& io, std::string_view name, bool& flag) {
  // Writing hands out a real bool instead of the cell, and LoadVipLevels counts on that when it
  // looks for columns equal to true. A cell of 2 reads as true just as 1 does.
  if (io.reading()) {
    flag = io.Raw(name).IsSet() && io.Raw(name) != 0;
  } else {
    io.Required(name, flag);
  }
}

// The check looks at the member after the read, so a default that stays in place is covered too. 0
// passes here, while ReadPositive refuses it.
template <class T>
void ReadAmount(Fields& io, std::string_view name, T& amount) {
  io.Optional(name, amount);
  io.Check(amount >= 0, name, "negative");
}

template <class T>
void ReadPositive(Fields& io, std::string_view name, T& amount) {
  io.Required(name, amount);
  io.Check(amount > 0, name, "not above 0");
}

void ReadFilled(Fields& io, std::string_view name, std::string& text) {
  io.Required(name, text);
  io.Check(!text.empty(), name, "empty");
}

// The folder is added only while reading, since on writing the member already holds the full path.
// An absent image stays unset and never turns into a bare folder.
void ReadImage(Fields& io, std::string_view name, std::string_view folder, std::optional<std::string>& image) {
  io.Optional(name, image);
  if (image && io.reading()) image->insert(0, folder);
}

// An item counts only with a count above 0.
void ReadItem(Fields& io, std::optional<int>& id, int& count) {
  // The count is read first because it decides whether the id is looked at. With item_id 501 and
  // no item_count, a count that starts at 0 leaves the id unset.
  io.Optional("item_count", count);
  if (count > 0) io.Optional("item_id", id);
}

// Gives each id an entry of its own with only the chosen member set, which keeps the rule of one
// thing per RewardEntry. New entries go behind what the list already holds.
void AppendIds(Fields& io, std::string_view column, std::optional<int> RewardEntry::*member,
               std::vector<RewardEntry>& rewards) {
  std::vector<int> ids;
  io.Numbered(column, ids, REWARD_COLUMNS);
  for (const int id : ids) rewards.emplace_back().*member = id;
}

void AppendItems(Fields& io, std::vector<RewardEntry>& rewards) {
  for (int n = 1; n <= REWARD_COLUMNS; ++n) {
    // A fresh entry for each number keeps a pair from inheriting the cells of the one before. An
    // id without a count is dropped, and gaps do no harm: items 1 and 3 filled and 2 empty give
    // two entries.
    RewardEntry entry;
    io.Optional(Text("item", n, "_id"), entry.item_id);
    io.Optional(Text("item", n, "_count"), entry.item_count);
    if (entry.item_id && entry.item_count > 0) rewards.push_back(entry);
  }
}

}  // namespace

void RewardEntry::Describe(Fields& io) {
  io.Optional("costume", costume);
  io.Optional("star_costume", star_costume);
  io.Optional("item_id", item_id);
  io.Sparse("item_count", item_count);
  io.Sparse("money2", money2);
  io.Sparse("money1", money1);
  io.Sparse("energy", energy);
}

// Only collects into a local list, so it is of use only while reading, and
// SeriesRechargeSetting::Describe calls it only then.
std::vector<RewardEntry> ReadSeriesRewards(Fields& io) {
  std::vector<RewardEntry> rewards;
  AppendItems(io, rewards);
  AppendIds(io, "costume#_id", &RewardEntry::costume, rewards);
  AppendIds(io, "star_costume#_id", &RewardEntry::star_costume, rewards);
  return rewards;
}

void LoginRewardSetting::Describe(Fields& io) {
  io.Required("day", day);
  ReadAmount(io, "reward_money1", reward_money1);
  ReadAmount(io, "reward_money2", reward_money2);
  ReadAmount(io, "fame", fame);
  io.Optional("giftid", giftid);
  ReadAmount(io, "gift_money2", gift_money2);
}

// These names reach further than the file: LoadVipLevels encodes the row again and keys the
// level's columns and the starts of the flag rights by them, so a renamed column also renames the
// right.
void VipLevelSetting::Describe(Fields& io) {
  io.Required("vip", vip);
  io.Required("recharge", recharge);
  io.Optional("max_buy_energy", max_buy_energy);
  io.Optional("max_buy_money1", max_buy_money1);
  io.Optional("max_friend", max_friend);
  io.Optional("max_send_gift", max_send_gift);
  io.Optional("max_open_gift", max_open_gift);
  io.Optional("max_estimate", max_estimate);
  io.Optional("max_invitestar", max_invitestar);
  io.Optional("max_feed_times", max_feed_times);
  io.Optional("max_extra_lesson", max_extra_lesson);
  io.Optional("max_extra_interview", max_extra_interview);
  io.Optional("costume_set", costume_set);
  io.Optional("extra_energy", extra_energy);
  io.Optional("channel_horn", channel_horn);
  io.Optional("garden_whisper", garden_whisper);
  io.Optional("flowerpot", flowerpot);
  io.Optional("garden_order_ticket", garden_order_ticket);
  io.Optional("quick_job_ticket", quick_job_ticket);
  io.Optional("free_present", free_present);
  io.Optional("max_collect", max_collect);
  io.Optional("max_free_collect", max_free_collect);
  io.Optional("lucky_cat", lucky_cat);
  ReadAmount(io, "avatar_discounts", avatar_discounts);
  ReadAmount(io, "lottery_discounts", lottery_discounts);
  ReadFlag(io, "open_estimate_tips_free", open_estimate_tips_free);
  ReadFlag(io, "open_estimate_super_tips_free", open_estimate_super_tips_free);
  ReadFlag(io, "unlock_quick_estimate", unlock_quick_estimate);
  ReadFlag(io, "quick_lesson_free", quick_lesson_free);
  ReadFlag(io, "push_jobwithstar", push_jobwithstar);
  ReadFlag(io, "quick_garden", quick_garden);
  ReadFlag(io, "task_prompt", task_prompt);
  ReadFlag(io, "quick_disney", quick_disney);
}

void VipPackSetting::Describe(Fields& io) {
  io.Required("vip", vip);
  ReadAmount(io, "reward_money1", reward_money1);
  ReadAmount(io, "reward_money2", reward_money2);
  ReadAmount(io, "reward_energy", reward_energy);
  io.Optional("pet_id", pet_id);
  io.Optional("costume_id", costume_id);
  io.Optional("desc", desc);
}

// Appends to reward, so it expects a newly made row. The order is costumes, items, then money2,
// money1 and energy.
void VipWelfareSetting::Describe(Fields& io) {
  io.Required("id", id);
  io.Required("req_vip", req_vip);
  AppendIds(io, "costume#_id", &RewardEntry::costume, reward);
  AppendItems(io, reward);
  for (const auto& [name, member] :
       {std::pair("money2", &RewardEntry::money2), std::pair("money1", &RewardEntry::money1),
        std::pair("energy", &RewardEntry::energy)}) {
    // An absent amount compares as not above 0, so it adds no entry, yet its log field is still
    // set. With reward_money2 at 50 the list gains an entry of 50 money2, and the log gets 50
    // under money2, without the prefix.
    std::optional<Number> amount;
    io.Optional(Text("reward_", name), amount);
    if (amount > 0) reward.emplace_back().*member = *amount;
    logFields.Set(name, amount);
  }
  for (int n = 1; n <= REWARD_COLUMNS; ++n) {
    for (const std::string& column : {Text("item", n, "_id"), Text("item", n, "_count"), Text("costume", n, "_id")}) {
      logFields.Set(column, io.Raw(column));
    }
  }
}

// The date stays text here; LoadSigninMonths parses it with the calendar and sets day from it.
void DailySigninSetting::Describe(Fields& io) {
  io.Required("date", date);
  ReadAmount(io, "money1", money1);
  ReadAmount(io, "money2", money2);
  ReadAmount(io, "energy", energy);
  io.Optional("costume", costume);
  io.Optional("item_id", item_id);
  // The count starts at 1 in this row, so an item_id with no count means one item, where in the
  // rows of ReadItem it means none.
  io.Optional("item_count", item_count);
  io.Optional("vip_double", vip_double);
  ReadImage(io, "background_path", "image/ui/common/", background_path);
}

void FestivalActivitySetting::Describe(Fields& io) {
  ReadPositive(io, "daily_count", daily_count);
  io.Required("pop_path", pop_path);
  ReadAmount(io, "cost_energy", cost_energy);
  ReadAmount(io, "cost_money1", cost_money1);
  io.Optional("reward_money1", reward_money1);
  io.Optional("reward_money2", reward_money2);
  io.Optional("reward_energy", reward_energy);
  io.Optional("reward_fame", reward_fame);
  io.Optional("reward_item_id", reward_item_id);
  io.Optional("reward_item_count", reward_item_count);
}

void BoutiqueItemSetting::Describe(Fields& io) {
  ReadPositive(io, "item_id", item_id);
  ReadPositive(io, "item_count", item_count);
  ReadAmount(io, "cost_money1", cost_money1);
  ReadAmount(io, "cost_money2", cost_money2);
  io.Optional("chance", chance);
}

void SceneEffectSetting::Describe(Fields& io) {
  ReadPositive(io, "id", id);
  ReadPositive(io, "money3", money3);
  io.Optional("show_hour", show_hour);
  io.Optional("need_level", need_level);
  io.Optional("need_rank", need_rank);
  ReadAmount(io, "reward_fame", reward_fame);
  io.Optional("friend_point", friend_point);
  ReadFilled(io, "scene", scene);
  ReadFilled(io, "icon", icon);
  ReadFilled(io, "show_bg", show_bg);
  ReadFilled(io, "show_effect", show_effect);
  io.Optional("name", name);
  io.Optional("horn_desc", horn_desc);
  io.Optional("group_effect", group_effect);
  io.Optional("show_shade", show_shade);
  io.Optional("desc", desc);
}

void ChatPopSetting::Describe(Fields& io) {
  constexpr std::string_view FOLDER = "image/ui/chat/";
  ReadPositive(io, "id", id);
  io.Optional("name", name);
  io.Optional("price_garden_money", price_garden_money);
  io.Optional("garden_level", garden_level);
  ReadFlag(io, "event", event);

  std::optional<std::string> right;
  io.Required("img_frame_left", img_frame_left);
  ReadImage(io, "img_frame_right", FOLDER, right);
  ReadImage(io, "img_arrow", FOLDER, img_arrow);
  ReadImage(io, "img_adorn", FOLDER, img_adorn);
  if (!io.reading()) return;
  // The left frame gets its folder before it can stand in for the right one. With "a.png" on the
  // left and nothing on the right, both end up as "image/ui/chat/a.png".
  img_frame_left.insert(0, FOLDER);
  img_frame_right = right.value_or(img_frame_left);
}

void DailyActiveSetting::Describe(Fields& io) {
  io.Required("id", id);
  io.Required("type", type);
  io.Optional("name", name);
  io.Optional("count", count);
  io.Required("point", point);
}

void DailyActiveReward::Describe(Fields& io) {
  io.Required("id", id);
  io.Optional("name", name);
  io.Optional("desc", desc);
  io.Required("need_point", need_point);
  io.Optional("money1", money1);
  io.Optional("money2", money2);
  io.Optional("energy", energy);
  ReadItem(io, item_id, item_count);
  ReadFlag(io, "no_starter", no_starter);
}

// The row's id is no member here, since LoadChildren uses it only to find the jigsaw. A pos left
// at 0 makes LoadJigsaws drop the fragment.
void JigsawFragment::Describe(Fields& io) {
  io.Optional("pos", pos);
  io.Optional("item_id", item_id);
  io.Optional("pic", pic);
  io.Optional("replace_pic", replace_pic);
}

void JigsawSetting::Describe(Fields& io) { io.Required("id", id); }

void DrawPrizeSetting::Describe(Fields& io) {
  io.Optional("pos", pos);
  ReadItem(io, item_id, item_count);
  io.Optional("costume_id", costume_id);
  io.Optional("chance", chance);
  io.Optional("sure_count", sure_count);
  ReadFlag(io, "no_repeat", no_repeat);
}

// price3 counts only when price2 is not above 0. The multiple price is rounded up after count and
// discount are applied: 25 x 11 x 0.5 is 137.5 and costs 138, while a single draw costs 25.
Number CircleDrawSetting::Price(bool multiple) const {
  const Number single = TakesPaidOnly() ? price3 : price2;
  return multiple ? std::ceil(single * mult_count * mult_discount) : single;
}

void CircleDrawSetting::Describe(Fields& io) {
  io.Required("id", id);
  ReadAmount(io, "price2", price2);
  ReadAmount(io, "price3", price3);
  ReadAmount(io, "mult_count", mult_count);
  ReadAmount(io, "mult_discount", mult_discount);
  io.Optional("clear_count", clear_count);
  io.Optional("daily_free_count", daily_free_count);
  io.Optional("free_item_id", free_item_id);
}

void CostLuckyAccReward::Describe(Fields& io) {
  io.Required("index", index);
  ReadPositive(io, "count", count);
  ReadPositive(io, "item_id", item_id);
}

void CostLuckySetting::Describe(Fields& io) {
  io.Required("id", id);
  ReadPositive(io, "recharge", recharge);
  io.Optional("mult_reward_item", mult_reward_item);
  io.Optional("daily_free_count", daily_free_count);
}

void SeriesRechargeSetting::Describe(Fields& io) {
  io.Required("id", id);
  io.Required("day", day);
  io.Required("need_recharge", need_recharge);
  // The two directions differ in shape: reading gathers the flat item and costume columns, while
  // writing gives the finished list as one member named reward.
  if (!io.reading()) return io.Required("reward", reward);
  reward = ReadSeriesRewards(io);
}

}  // namespace perlan::core
