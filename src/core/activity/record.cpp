/*
 * Lists the field names under which the parts of the player's activity record are read and
 * written. One Describe serves both directions, so a name changed here also changes which stored
 * data can be read back. Maps go through KeyedRows as lists of rows with the key among the fields.
 * Where the stored shape differs from the one in memory, a local container is converted around the
 * call.
 */
#include "core/activity/record.h"

#include "core/activity/keyed_rows.h"
#include "core/shared/item_stack.h"

namespace perlan::core {

void LoginRewardRecord::Describe(Fields& io) {
  io.Required("day", nDay);
  io.Required("time", tbTime);
}

void SigninRecord::Describe(Fields& io) {
  io.Optional("time", tbTime);
  io.Sparse("day_record", tbDayRecord);
}

void VipRightTicketRecord::Describe(Fields& io) {
  io.Optional("time", tbTime);
  io.Optional("vip_level", nVipLevel);
}

void VipWelfareRecord::Describe(Fields& io) {
  io.Optional("time", tbTime);
  io.Optional("list", tbList);
}

void TimedCount::Describe(Fields& io) {
  io.Optional("count", nCount);
  io.Optional("time", tbTime);
}

void IbGoodsCount::Describe(Fields& io) {
  io.Optional("num", nNum);
  io.Optional("time", tbTime);
}

void MonthCard::Describe(Fields& io) {
  io.Required("lifetime", nLifetime);
  io.Required("start_time", tbStartTime);
  io.Optional("return_time", tbReturnTime);
}

void SpendingRecord::Describe(Fields& io) {
  io.Optional("money2", money2);
  io.Optional("money3", money3);
}

void SpecialRecharge::Describe(Fields& io) {
  io.Optional("count", count);
  io.Optional("time", time);
}

void RechargeFreeRecord::Describe(Fields& io) {
  io.Optional("buy_count", nBuyCount);
  io.Optional("next_free_count", nNextFreeCount);
}

void SeriesProgress::Describe(Fields& io) {
  io.Optional("time", tbGetRewardTime);
  io.Optional("day", nGetRewardDay);
}

void DailyBuyRecord::Describe(Fields& io) {
  io.Optional("time", tbTime);
  // The time comes first because it decides about the list: without one, neither a read nor a
  // write touches it. With one, an empty list is still written.
  if (tbTime) KeyedRows(io, "list", tbList, {"id", "num"}, WhenEmpty::Write);
}

void DailyCostRecord::Describe(Fields& io) {
  io.Optional("item", tbItemList);
  io.Optional("time", tbTime);
}

void DailyExchangeRecord::Describe(Fields& io) {
  io.Optional("time", tbTime);
  // A write has one form, rows of id and count; a read goes on below to accept both forms.
  if (!io.reading()) return KeyedRows(io, "item", tbItemList, {"id", "count"}, WhenEmpty::Write);

  // Older saves list just the ids, each exchanged once.
  std::vector<std::variant<int, ItemStack>> entries;
  io.Optional("item", entries);
  for (const auto& entry : entries) {
    // An entry 5 becomes item 5 with count 1, while a row with id 7 and count 3 keeps its count.
    const ItemStack stack = entry.index() == 0 ? ItemStack{std::get<int>(entry), 1} : std::get<ItemStack>(entry);
    tbItemList[stack.id] = stack.count;
  }
}

void BoutiqueOffer::Describe(Fields& io) {
  io.Optional("nItemId", nItemId);
  io.Optional("bSoldOut", bSoldOut);
}

void BoutiqueRecord::Describe(Fields& io) {
  io.Optional("tbLastTime", tbLastTime);
  io.Optional("tbList", tbList);
}

void BackRewardItem::Describe(Fields& io) {
  io.Required("item_id", item_id);
  io.Optional("item_count", item_count);
}

void BackReward::Describe(Fields& io) {
  io.Optional("day", nDay);
  io.Optional("reward", tbReward);
  io.Optional("time", tbTime);
  io.Required("end_time", tbEndTime);
}

void FundRecord::Describe(Fields& io) {
  io.Optional("invest", bInvest);
  io.Optional("invest_time", tbTime);
  io.Optional("reward", tbReward);
}

void SceneEffects::Describe(Fields& io) {
  // The second column names the value, so effect 4 worn in scene "a" becomes a row with scene "a"
  // and id 4.
  KeyedRows(io, "wear", tbWear, {"scene", "id"});
  KeyedRows(io, "list", tbList, {"id", "end_time"});
}

void ChatPops::Describe(Fields& io) {
  io.Optional("wear", nWear);
  io.Optional("list", tbList);
  // The default pop is owned whatever the save lists.
  if (io.reading()) tbList.insert(CHAT_POP_DEFAULT);
}

void DutyRecord::Describe(Fields& io) {
  io.Required("class", nClass);
  io.Required("count", nCount);
  io.Optional("type", nType);
  io.Required("time", tbTime);
}

void DailyActiveRecord::Describe(Fields& io) {
  io.Optional("time", tbTime);
  KeyedRows(io, "list", tbList, {"id", "count"}, WhenEmpty::Write);
  io.Optional("reward", tbReward);
}

void JigsawRewardEntry::Describe(Fields& io) {
  io.Optional("reward", reward);
  io.Optional("costume_id", costume_id);
  io.Optional("item_id", item_id);
  io.Optional("item_count", item_count);
}

void JigsawRecord::Describe(Fields& io) {
  io.Optional("last_single_time", tbLastSingleTime);
  // An empty table is passed over on reading, which leaves the JIGSAW_PLACES flags as they were,
  // all false in a new record.
  if (!io.Raw("now_puzzle_table").IsEmptyTable()) io.Optional("now_puzzle_table", tbNowPuzzleTable);
  io.Optional("now_reward_table", tbNowRewardTable);
}

void CircleDrawRecord::Describe(Fields& io) {
  io.Optional("last_single_time", tbLastSingleTime);
  io.Optional("buy_count", nBuyCount);
  io.Optional("relative_count", nRelativeCount);
  io.Optional("today_count", nTodayCount);
}

void LoginEventRecord::Describe(Fields& io) {
  io.Optional("list", list);
  io.Optional("reward_time", reward_time);
}

void CostLuckyRecord::Describe(Fields& io) {
  io.Optional("use_count", nUseCount);
  io.Optional("free_count", nUseFreeCount);
  io.Optional("toay_free_count", nTodayUseFreeCount);
  io.Optional("last_free_time", tbLastUseFreeTime);
  // The value is a Record of free fields, so a read keeps the whole row, pos included.
  KeyedRows(io, "get_reward_list", tbGetRewardList, {"pos"}, WhenEmpty::Write);

  // The set is saved as rows that hold an index and nothing else, so it passes through a map with
  // empty records: {2, 5} becomes two rows, index 2 and index 5.
  std::map<int, Record> taken;
  for (const int index : tbGetAccList) taken[index] = {};
  KeyedRows(io, "get_acc_list", taken, {"index"}, WhenEmpty::Write);
  // Brings back the indexes of a read; after a write they are in the set already and nothing
  // changes.
  for (const auto& [index, entry] : taken) tbGetAccList.insert(index);
}

void LuckyCatRecord::Describe(Fields& io) {
  io.Optional("reset_time", tbResetTime);
  io.Optional("use_count", nUseCount);
}

}  // namespace perlan::core
