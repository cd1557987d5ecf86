/*
 * Sends and opens gifts, keeping a daily and a total count per gift for each direction. Sending
 * charges and counts at once, then holds one pending record until the receipt either settles it or
 * leads to a refund. Opening starts with a server message and pays out in an asynchronous drop,
 * where the limit is tested. Init has to fill the gift table first, since both paths look gifts up
 * there and keep references into it.
 */
#include "core/gift/gift.h"

#include "core/achievement/constants.h"
#include "core/activity/duty.h"
#include "core/rules.h"
#include "core/shared/daily_count.h"
#include "core/vip/vip.h"

namespace perlan::core {
namespace {

constexpr std::string_view IMAGE_FOLDER = "image/ui/gift/";

using History = std::map<int, GiftHistoryEntry>;

// The saved form holds plain lists; the maps are rebuilt from the id inside each entry.
struct SavedGifts {
  std::vector<GiftHistoryEntry> send;
  std::vector<GiftHistoryEntry> open;

  void Describe(auto& io) {
    io.Sparse("send", send);
    io.Sparse("open", open);
  }
};

// A limit of 0 is none.
bool IsAtLimit(const History& history, const GiftSetting& gift, int limit, TimeStamp now) {
  const GiftHistoryEntry* entry = Find(history, gift.id);
  // Gifts that aren't free have no limit, and a gift without an entry hasn't been counted yet.
  // With a limit of 5, the fifth box of the day makes this true.
  return gift.IsFree() && limit > 0 && entry && entry->CountOn(now) >= limit;
}

const GiftHistoryEntry& CountBox(History& history, int giftId, TimeStamp now) {
  GiftHistoryEntry& entry = history[giftId];
  // The new values are worked out from the old entry before it is overwritten. With 3 today and 10
  // in total, the next box gives 4 and 11; if those 3 were from another day, it gives 1 and 11.
  return entry = {giftId, entry.CountOn(now) + 1, entry.nTotal + 1, now};
}

}  // namespace

// nDaily holds for the day of tbTime and reads as 0 on any other, so nothing has to reset it at
// midnight.
int GiftHistoryEntry::CountOn(TimeStamp now) const { return DailyCount<Resets::OnOtherDay>::On(nDaily, tbTime, now); }

void GiftSetting::Describe(Fields& io) {
  io.Required("id", id);
  io.Optional("name", name);
  io.Optional("desc", desc);
  io.Required("picture", picture);
  io.Required("thumb", thumb);
  io.Optional("price3", price3);
  io.Optional("reward_energy", reward_energy);
  io.Optional("reward_money1", reward_money1);
  io.Optional("reward_money2", reward_money2);
  io.Optional("reward_item_id", reward_item_id);
  if (reward_item_id) io.Optional("reward_item_count", reward_item_count);
  io.Optional("max_recv", max_recv);
  io.Optional("friend_point", friend_point);
  // An empty cell and a 0 both mean off.
  is_show = io.Raw("is_show").IsSet() && io.Raw("is_show") != 0;
  is_return = io.Raw("is_return").IsSet() && io.Raw("is_return") != 0;
}

void Gift::Register(Sync& sync) {
  sync.Add(action::SEND_GIFT, this, &Gift::c2sSendGift);
  sync.Add(message::SEND_GIFT, this, &Gift::s2cSendGift, [this] { state().tbSendGiftRecord.reset(); });
  sync.Add(message::OPEN_GIFT, this, &Gift::s2cOpenGift);
}

void Gift::Init() {
  int index = 0;
  for (GiftSetting& row : core().settings.Rows<GiftSetting>("/common/gift/giftlist.csv")) {
    // Numbers the rows from 1 in table order, which the map keyed by id would lose.
    row.index = ++index;
    // The table holds bare file names: a.png becomes image/ui/gift/a.png.
    row.picture.insert(0, IMAGE_FOLDER);
    row.thumb.insert(0, IMAGE_FOLDER);
    // If an id occurs twice, the later row replaces the earlier one.
    gifts_[row.id] = row;
  }
}

void Gift::OnLoad(const Saved& saved) {
  const auto save = saved.ReadOrEmpty<SavedGifts>();
  for (const GiftHistoryEntry& entry : save.send) state().tbGiftSendHistory[entry.nId] = entry;
  for (const GiftHistoryEntry& entry : save.open) state().tbGiftOpenHistory[entry.nId] = entry;
}

Value Gift::OnSave(std::optional<TimeStamp>) const {
  SavedGifts save;
  for (const auto& [id, entry] : state().tbGiftSendHistory) save.send.push_back(entry);
  for (const auto& [id, entry] : state().tbGiftOpenHistory) save.open.push_back(entry);
  // With both histories empty, an empty value is saved in place of two empty lists.
  return save.send.empty() && save.open.empty() ? Value() : Encode(save);
}

const GiftSetting* Gift::GetGiftSetting(int giftId) const { return Find(gifts_, giftId); }

bool Gift::IsSendLimitReached(const GiftSetting& gift, TimeStamp now) const {
  return IsAtLimit(state().tbGiftSendHistory, gift, core().Get<Vip>().GetOwnVipSetting().max_send_gift, now);
}

bool Gift::IsOpenLimitReached(const GiftSetting& gift, TimeStamp now) const {
  return IsAtLimit(state().tbGiftOpenHistory, gift, core().Get<Vip>().GetOwnVipSetting().max_open_gift, now);
}

bool Gift::c2sSendGift(TimeStamp now, const GiftOrder& order) {
  const GiftSetting* gift = GetGiftSetting(order.id);
  // One send may be pending at a time. The test for an unknown gift must precede the next line,
  // which dereferences it.
  if (state().tbSendGiftRecord || order.account == player().sAccount || !gift) return false;
  // The payment comes last, so no refusal above it has cost the player anything.
  if (IsSendLimitReached(*gift, now) || !core().Get<Me>().CostMoney3(gift->price3)) return false;

  // Counted before the server answers, so the limit already includes this box. SendBack takes it
  // off again if the send fails.
  CountBox(state().tbGiftSendHistory, gift->id, now);
  state().tbSendGiftRecord = {
      gift->id, now,
      core().MakeLog({{"recver", order.account}, {"gift", gift->id}, {"money3", gift->price3}, {"time", Encode(now)}})};
  return true;
}

std::optional<GiftSettled> Gift::s2cSendGift(const GiftReceipt& receipt) {
  // A receipt with no send pending, or for another gift, changes nothing.
  if (!state().tbSendGiftRecord || state().tbSendGiftRecord->gift != receipt.id) return std::nullopt;
  // Empties the pending record before anything else, so a second receipt for the same send is
  // turned away above.
  const SendGiftRecord sent = *std::exchange(state().tbSendGiftRecord, std::nullopt);
  // Needs no null test, as c2sSendGift stores just the ids it has found in the table.
  const GiftSetting& gift = *GetGiftSetting(sent.gift);
  if (receipt.status != GIFT_OK) {
    return GiftSettled{
        core().Get<Me>().AddAsyncDrop(message::SEND_GIFT.name, [this, &gift] { return SendBack(gift); })};
  }

  if (receipt.is_friend) core().Get<Me>().AddFriendPoint(receipt.account, gift.friend_point);
  // Goes by the time of sending: a gift sent before midnight and confirmed after it counts for the
  // earlier day.
  core().Get<Me>().AddDailyActive(sent.time, DAILY_TYPE_SEND_GIFT);
  core().log.RecordLog("send_gift", sent.log);
  return GiftSettled{};
}

bool Gift::SendBack(const GiftSetting& gift) {
  GiftHistoryEntry& entry = state().tbGiftSendHistory[gift.id];
  --entry.nDaily;
  // Undoes one CountBox. From 4 today and 11 in total it goes back to 3 and 10; a first box leaves
  // a total of 0, and the entry is removed so that it isn't saved.
  if (--entry.nTotal <= 0) state().tbGiftSendHistory.erase(gift.id);
  core().Get<Me>().AddMoney3(gift.price3);
  return true;
}

std::optional<AsyncDropId> Gift::s2cOpenGift(const GiftOpening& opening) {
  const GiftSetting* gift = GetGiftSetting(opening.id);
  if (!gift) return std::nullopt;
  return core().Get<Me>().AddAsyncDrop(message::OPEN_GIFT.name,
                                       [this, gift, opening] { return OpenGift(*gift, opening); });
}

bool Gift::OpenGift(const GiftSetting& gift, const GiftOpening& opening) {
  // Tested when the drop runs and not on arrival, so that of several waiting openings each sees
  // those counted before it. At the limit nothing is counted or given.
  if (IsOpenLimitReached(gift, opening.time)) return false;
  // The total includes this box, so the first opening reports 1 to the achievement below.
  const int total = CountBox(state().tbGiftOpenHistory, gift.id, opening.time).nTotal;

  core().Get<Me>().AddEnergy(gift.reward_energy, true, opening.time);
  core().Get<Me>().AddMoney1(gift.reward_money1);
  core().Get<Me>().AddMoney2(gift.reward_money2);
  if (gift.reward_item_id) core().Get<Me>().AddItem(*gift.reward_item_id, gift.reward_item_count);
  core().Get<Me>().AddAchieve(ACHIEVE_GIFT, gift.id, total);
  core().RecordLog("open_gift", {{"sender", opening.account},
                                 {"gift", gift.id},
                                 {"energy", gift.reward_energy},
                                 {"money1", gift.reward_money1},
                                 {"money2", gift.reward_money2},
                                 {"item_id", gift.reward_item_id},
                                 {"item_count", gift.reward_item_count}});
  return true;
}

GiftState& Gift::state() { return *player().gift; }
const GiftState& Gift::state() const { return *player().gift; }

}  // namespace perlan::core
