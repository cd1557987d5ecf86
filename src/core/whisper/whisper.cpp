/*
 * Connects the requests of whispers, kisses and greetings to their handlers, saves and restores
 * the player's record, and gives out the gifts for kisses and greetings. OnLoad and OnSave
 * translate between the record's maps and the Saved structs, which are the stored shape. A kiss is
 * limited by the time of the last one, a greeting by a daily count; both handlers check the limit
 * first, then update the record, add the item and log. Event whispers sit beside the record and
 * are left out of the save.
 */
#include "core/whisper/whisper.h"

#include "core/money_history/money_history.h"
#include "core/rules.h"

namespace perlan::core {
namespace {

// A thread in stored form: the labels "a" and "b" become the one string "a|b". lastTime is absent
// once the whisper has ended.
struct SavedThread {
  int msgId = 0;
  std::string labels;
  std::optional<TimeStamp> lastTime;

  void Describe(Fields& io) {
    io.Required("msg_id", msgId);
    io.Optional("label", labels);
    io.Optional("last_time", lastTime);
  }
};

struct SavedCurrent {
  int starId = 0;
  int msgId = 0;

  void Describe(Fields& io) {
    io.Required("star_id", starId);
    io.Required("msg_id", msgId);
  }
};

struct SavedMessages {
  std::optional<TimeStamp> kissTime;
  DailyCount<Resets::OnOtherDay> greet;
  std::vector<SavedThread> threads;
  std::vector<SavedCurrent> current;

  void Describe(Fields& io) {
    io.Optional("kiss_time", kissTime);
    io.Optional("greet", greet);
    io.Optional("msg_list", threads);
    io.Optional("cur_msg", current);
  }
};

}  // namespace

void Whisper::Register(Sync& sync) {
  sync.Add(action::KISS, this, &Whisper::c2sKiss);
  sync.Add(action::STAR_GREET, this, &Whisper::c2sStarGreet);
  sync.Add(action::BUY_STAR_MSG, this, &Whisper::c2sBuyStarMsg);
  sync.Add(action::START_STAR_MSG, this, &Whisper::c2sStartStarMsg);
  sync.Add(action::SEND_STAR_MSG, this, &Whisper::c2sSendStarMsg);
  sync.Add(message::ACTIVITY_STAR_MSG, this, &Whisper::s2cActivityStarMsg);
}

void Whisper::Init() { scripts_.Load(core()); }

void Whisper::OnLoad(const Saved& saved) {
  const auto messages = saved.ReadOrEmpty<SavedMessages>();
  record().tbKissTime = messages.kissTime;
  record().tbGreet = messages.greet;
  for (const SavedThread& row : messages.threads) {
    MessageThread& thread = record().tbMsgList[row.msgId] = {.tbLastTime = row.lastTime};
    for (std::string_view label : Split(row.labels, WHISPER_LABEL_SEPARATOR)) {
      // Dropping empty pieces keeps a whisper with nothing said at zero labels, so it still begins
      // with its opening line after loading.
      if (!label.empty()) thread.tbLabel.emplace_back(label);
    }
  }
  for (const SavedCurrent& row : messages.current) record().tbCurMsg[row.starId] = row.msgId;
}

Value Whisper::OnSave(std::optional<TimeStamp>) const {
  SavedMessages messages{record().tbKissTime, record().tbGreet};
  for (const auto& [msgId, thread] : record().tbMsgList) {
    // The separator is a single char without a terminator, hence the explicit length of 1.
    messages.threads.push_back({msgId, Join(thread.tbLabel, {&WHISPER_LABEL_SEPARATOR, 1}), thread.tbLastTime});
  }
  for (const auto& [starId, msgId] : record().tbCurMsg) messages.current.push_back({starId, msgId});
  return Encode(messages);
}

// True means that the day's kiss is spent, so c2sKiss refuses on true.
bool Whisper::GetFirstKiss(TimeStamp now) const { return !IsNewDay(record().tbKissTime, now, Resets::OnOtherDay); }

bool Whisper::c2sKiss(TimeStamp now) {
  if (GetFirstKiss(now)) return false;
  record().tbKissTime = now;
  core().Get<Me>().AddItem(STAR_KISS_GET_ITEM_ID, STAR_KISS_GET_ITEM_COUNT);
  core().RecordLog("star_kiss", {{"item_id", STAR_KISS_GET_ITEM_ID}, {"item_count", STAR_KISS_GET_ITEM_COUNT}});
  return true;
}

// Picks the highest tier that the next greeting reaches. After 2 greetings the next is the third:
// tiers 1 and 3 qualify, and tier 3 wins with a cost of 5 and two items. After 5, tier 6 wins with
// a cost of 10 and three items.
StarGreet Whisper::GetStarGreet(TimeStamp now) const {
  StarGreet greet{.count = record().tbGreet.On(now)};
  for (const StarGreetTier& tier : STAR_GREET_SETTING) {
    if (tier.count - 1 <= greet.count && (!greet.next || tier.count > greet.next->count)) greet.next = &tier;
  }
  return greet;
}

bool Whisper::c2sStarGreet(TimeStamp now) {
  const auto [count, tier] = GetStarGreet(now);
  // A tier is still found after the last greeting of the day, so the limit needs its own test:
  // with 7 made the eighth passes, with 8 made the next is refused.
  if (!tier || count >= STAR_GREET_MAX_COUNT) return false;

  Record entry{{"greet_count", count + 1}, {"item_id", tier->reward_item}, {"item_count", tier->reward_count}};
  std::optional<Spent> spent;
  if (tier->cost_money2 > 0) {
    // Payment comes before the count and the item, so a player who cannot pay leaves both
    // unchanged.
    spent = core().Get<Me>().CostMoney(0, tier->cost_money2, now);
    if (!spent) return false;
    entry.Merge({{"money2", spent->money2}, {"money3", spent->money3}});
  }
  record().tbGreet.Add(now);
  core().Get<Me>().AddItem(tier->reward_item, tier->reward_count);
  // A free greeting has no Spent, so a default one is reported in its place.
  core().Get<MoneyHistory>().UpdateSpendingRecord(spent.value_or(Spent{}), now);
  core().RecordLog("star_greet", std::move(entry));
  return true;
}

MessageRecord& Whisper::record() { return player().message->tbMessage; }
const MessageRecord& Whisper::record() const { return player().message->tbMessage; }

}  // namespace perlan::core
