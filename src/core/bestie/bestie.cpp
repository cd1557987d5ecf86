/*
 * Connects the bestie actions and messages to their handlers, loads and saves the player's daily
 * counters, and runs the payment cycle that the paid steps share. Begin has Pay take the price and
 * parks the result in a slot of BestieState, where it stays until Finish empties the slot and
 * Settle books or refunds it. A filled slot therefore means that money is out and the outcome is
 * still open.
 */
#include "core/bestie/bestie.h"

#include "core/money_history/money_history.h"
#include "core/rules.h"

namespace perlan::core {
namespace {

struct SavedCare {
  BestieCareType type{};
  int count = 0;

  void Describe(auto& io) {
    io.Required("type", type);
    io.Required("count", count);
  }
};

struct SavedBestie {
  std::vector<SavedCare> cares;
  std::optional<TimeStamp> careTime;
  std::vector<ExchangeOrder> purchases;
  std::optional<TimeStamp> purchaseTime;

  void Describe(auto& io) {
    io.Optional("care_tree", cares);
    io.Optional("care_tree_time", careTime);
    io.Sparse("daily_buy", purchases);
    io.Optional("daily_buy_time", purchaseTime);
  }
};

// What an answer that can't be read counts as.
constexpr BestieAnswer FAILURE{.nStatus = MSG_STATUS_ERROR, .time = {}};

}  // namespace

void Bestie::Register(Sync& sync) {
  // Closes the slot at once as a failure, without an async drop. The event name can be empty
  // because Settle logs only on success.
  const auto undo = [this](Slot slot) { return [this, slot] { Finish(slot, FAILURE, {}); }; };

  sync.Add(action::QUERY_BESTIE_LIST, this, &Bestie::c2sQueryBestieList);
  sync.Add(action::QUERY_BESTIE_INFO, this, &Bestie::c2sQueryBestieInfo);
  sync.Add(action::BESTIE_APPLY, this, &Bestie::c2sBestieApply);
  sync.Add(action::BESTIE_BUILD, this, &Bestie::c2sBestieBuild);
  sync.Add(action::DEL_BESTIE, this, &Bestie::c2sDelBestie);
  sync.Add(action::BESTIE_PLANT, this, &Bestie::c2sBestiePlant);
  sync.Add(action::BESTIE_CARE_TREE, this, &Bestie::c2sBestieCareTree);
  sync.Add(action::BESTIE_CHANGE_NAME, this, &Bestie::c2sBestieChangeName);
  sync.Add(action::BESTIE_EXCHANGE, this, &Bestie::c2sBestieExchange);
  sync.Add(action::BUY_BESTIE_PHOTO_POS, this, &Bestie::c2sBuyBestiePhotoPos);
  sync.Add(action::BUY_BESTIE_PHOTO_BG, this, &Bestie::c2sBuyBestiePhotoBg);
  sync.Accept(action::UPDATE_BESTIE_PHOTO);

  sync.Add(message::QUERY_BESTIE_LIST, this, &Bestie::s2cQueryBestieList, [this] { s2cQueryBestieList(); });
  // An unreadable answer only frees the flag. Running the handler with empty news instead would
  // remove the home the player already has.
  sync.Add(message::QUERY_BESTIE_INFO, this, &Bestie::s2cQueryBestieInfo,
           [this] { state().bQueryBestieInfo.Release(); });
  sync.Add(message::BESTIE_APPLY, this, &Bestie::s2cBestieApply, undo(&BestieState::tbBestieApply));
  sync.Add(message::BESTIE_BUILD, this, &Bestie::s2cBestieBuild, undo(&BestieState::tbBestieBuild));
  sync.Add(message::DEL_BESTIE, this, &Bestie::s2cDelBestie, undo(&BestieState::tbDelBestie));
  sync.Add(message::BESTIE_PLANT, this, &Bestie::s2cBestiePlant, [this] { s2cBestiePlant(); });
  // Care and purchase wait in slots of derived types, which a Slot can't point to, so they have
  // their own closing methods.
  sync.Add(message::BESTIE_CARE_TREE, this, &Bestie::s2cBestieCareTree, [this] { DoneCare(FAILURE, 0); });
  sync.Add(message::BESTIE_CHANGE_NAME, this, &Bestie::s2cBestieChangeName, undo(&BestieState::tbBestieChangeName));
  sync.Add(message::BESTIE_EXCHANGE, this, &Bestie::s2cBestieExchange, [this] { DonePurchase(FAILURE, {}); });
  sync.Add(message::BUY_BESTIE_PHOTO_POS, this, &Bestie::s2cBuyBestiePhotoPos, undo(&BestieState::tbBuyBestiePhotoPos));
  sync.Add(message::BUY_BESTIE_PHOTO_BG, this, &Bestie::s2cBuyBestiePhotoBg, undo(&BestieState::tbBuyBestiePhotoBg));
  sync.Accept(message::UPDATE_BESTIE_PHOTO);
}

void Bestie::Init() { settings_ = BestieSettings::Load(core()); }

void Bestie::OnLoad(const Saved& saved) {
  const auto save = saved.ReadOrEmpty<SavedBestie>();
  BestieInfo& info = state().tbBestieInfo;
  // If a type appears in two rows, the later one wins.
  for (const SavedCare& row : save.cares) info.tbCareTree[row.type] = row.count;
  info.tbCareTreeTime = save.careTime;
  for (const ExchangeOrder& row : save.purchases) info.tbDailyBuy[row.key()] = row.count;
  info.tbDailyBuyTime = save.purchaseTime;
}

Value Bestie::OnSave(std::optional<TimeStamp>) const {
  const BestieInfo& info = state().tbBestieInfo;
  SavedBestie save;
  for (const auto& [type, count] : info.tbCareTree) save.cares.push_back({type, count});
  save.careTime = info.tbCareTreeTime;
  for (const auto& [key, count] : info.tbDailyBuy) {
    // Counters at zero are dropped, and the time goes with them when no row is left: a map holding
    // only a 0 saves neither rows nor time.
    if (count > 0) save.purchases.push_back({key.first, key.second, count});
  }
  if (!save.purchases.empty()) save.purchaseTime = info.tbDailyBuyTime;
  return Encode(save);
}

std::optional<PendingStep> Bestie::Pay(TimeStamp now, const Price& price, std::optional<ItemStack> items, Record log) {
  // The items are checked before any money moves. With 1 piece in hand and 2 needed, the step ends
  // here with nothing taken.
  if (items && core().Get<Me>().GetItemCount(items->id) < items->count) return std::nullopt;
  const std::optional<Spent> spent = core().Get<Me>().CostMoney(price.cash, price.diamonds, now);
  if (!spent) return std::nullopt;
  if (items) core().Get<Me>().RemoveItem(items->id, items->count);

  // The amounts really spent are known only after CostMoney, and must be merged before the log is
  // moved into the step.
  log.Merge({{"money2", spent->money2}, {"money3", spent->money3}});
  return PendingStep{now, *spent, items, core().MakeLog(std::move(log))};
}

bool Bestie::Begin(Slot slot, TimeStamp now, Number diamonds, Record log, std::optional<ItemStack> items) {
  std::optional<PendingStep>& step = state().*slot;
  // Must come before Pay: a second request would otherwise pay again and overwrite the step that
  // holds the first payment.
  if (step) return false;
  step = Pay(now, {.diamonds = diamonds}, items, std::move(log));
  return step.has_value();
}

void Bestie::Settle(const PendingStep& step, const BestieAnswer& answer, std::string_view event) {
  if (answer.nStatus != MSG_STATUS_SUCCESS) {
    core().Get<Me>().Refund(step.spent);
    if (step.items) core().Get<Me>().AddItem(step.items->id, step.items->count);
    return;
  }
  // Booked at the answer's time, or at the time of payment when the answer has none.
  core().Get<MoneyHistory>().UpdateSpendingRecord(step.spent, answer.time.value_or(step.time));
  core().log.RecordLog(event, step.log);
}

bool Bestie::Finish(Slot slot, const BestieAnswer& answer, std::string_view event) {
  // The slot is emptied before settling, so a repeated answer finds nothing and can't refund or
  // book the same payment twice.
  const std::optional<PendingStep> step = std::exchange(state().*slot, std::nullopt);
  if (step) Settle(*step, answer, event);
  return step.has_value();
}

AsyncDropId Bestie::FinishOnPick(std::string_view key, Slot slot, const BestieAnswer& answer, std::string_view event) {
  // The slot stays filled until the drop runs, so Begin keeps refusing that step. The answer is
  // copied as a plain BestieAnswer, without the fields of a derived one, but the event is only a
  // view: its text must outlive the drop, as a literal does.
  return core().Get<Me>().AddAsyncDrop(key, [this, slot, answer, event] { return Finish(slot, answer, event); });
}

BestieState& Bestie::state() { return *player().bestie; }
const BestieState& Bestie::state() const { return *player().bestie; }

}  // namespace perlan::core
