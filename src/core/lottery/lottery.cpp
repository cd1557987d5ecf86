/*
 * Connects the lottery to its requests, settings and saved data, and answers lookups by type or
 * id. Init must fill the settings before OnLoad, which makes a status for each type found in them.
 * Only those statuses are saved; an open session is not.
 */
#include "core/lottery/lottery.h"

#include "core/rules.h"

namespace perlan::core {
namespace {

// One saved row: a type together with its status, written flat. The time is required, which fits
// OnSave, as it writes no row without one.
struct SavedStatus {
  int type = 0;
  LotteryStatus status;

  void Describe(auto& io) {
    io.Required("type", type);
    io.Required("time", status.tbLastTime);
    io.Optional("last_free_time", status.tbLastFreeTime);
    io.Optional("progress", status.nProgress);
    io.Optional("count", status.nTotalNum);
  }
};

// An unknown type gives an empty list. The span points into the map's own vector, so it must not
// outlive the settings.
std::span<const int> IdsOf(const std::map<int, std::vector<int>>& byType, int type) {
  const std::vector<int>* ids = Find(byType, type);
  return ids ? *ids : std::span<const int>();
}

}  // namespace

void Lottery::Register(Sync& sync) {
  // Clears the open session; while one is set, CanDraw refuses further draws.
  const auto release = [this] { state().tbLotterySession.reset(); };
  sync.Add(action::LOTTERY, this, &Lottery::c2sLottery);
  sync.Add(action::LOTTERY_TEN_TIMES, this, &Lottery::c2sLottery10Times);
  sync.Add(message::LOTTERY, this, &Lottery::s2cLottery, release);
  sync.Add(message::LOTTERY_TEN_TIMES, this, &Lottery::s2cLottery10Times, release);
}

void Lottery::Init() { settings_ = LotterySettings::Load(core().settings); }

void Lottery::OnLoad(const Saved& saved) {
  auto& statuses = state().tbLotteryStatus;
  // Each known type starts blank, so c2sLottery can rely on finding a status even for a player
  // with no saved rows.
  for (const auto& [type, setting] : settings_.types) statuses[type] = {};
  for (const SavedStatus& row : saved.ReadOrEmpty<std::vector<SavedStatus>>()) {
    // A saved row whose type is no longer in the settings is dropped.
    if (LotteryStatus* status = Find(statuses, row.type)) *status = row.status;
  }
}

Value Lottery::OnSave(std::optional<TimeStamp>) const {
  std::vector<SavedStatus> rows;
  for (const auto& [type, status] : state().tbLotteryStatus) {
    // A type without a settled draw of its own is left out and comes back blank from OnLoad.
    if (status.tbLastTime) rows.push_back({type, status});
  }
  return rows.empty() ? Value() : Encode(rows);
}

const LotterySetting* Lottery::GetLotterySetting(int type) const { return Find(settings_.types, type); }

std::span<const int> Lottery::GetRareCostumeList(int type) const { return IdsOf(settings_.rareCostumes, type); }

std::span<const int> Lottery::GetRareItemList(int type) const { return IdsOf(settings_.rareItems, type); }

bool Lottery::IsRareCostume(int type, int costumeId) const { return Contains(GetRareCostumeList(type), costumeId); }

bool Lottery::IsRareItem(int type, int itemId) const { return Contains(GetRareItemList(type), itemId); }

// Null when the costume has no exchange, in which case TakeCard adds nothing for it.
const ExistExchange* Lottery::GetExistCostumeExchange(int costumeId) const {
  return Find(settings_.costumeExchanges, costumeId);
}

const ExistExchange* Lottery::GetExistUniqueItemExchange(int itemId) const {
  return Find(settings_.itemExchanges, itemId);
}

const LotteryStatus* Lottery::GetLotteryStatus(int type) const { return Find(state().tbLotteryStatus, type); }

// Both versions dereference the player's lottery state unchecked, so it must exist before any rule
// here runs.
LotteryState& Lottery::state() { return *player().lottery; }
const LotteryState& Lottery::state() const { return *player().lottery; }

}  // namespace perlan::core
