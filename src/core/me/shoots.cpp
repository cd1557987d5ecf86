/*
 * Gives access to the player's one optional EstimateInfo. The narrower getters read through
 * GetEstimateInfo and answer null, empty or false when there is no record, so callers need no
 * check beforehand.
 */
#include "core/me/shoots.h"

#include "core/estimate/record.h"
#include "core/rules.h"

namespace perlan::core {

EstimateInfo* MeShoots::GetEstimateInfo() {
  std::optional<EstimateInfo>& info = player().estimate->tbEstimate;
  return info ? &*info : nullptr;
}

const EstimateInfo* MeShoots::GetEstimateInfo() const { return Peek(player().estimate->tbEstimate); }

EstimateInfo& MeShoots::SetEstimateInfo(EstimateInfo info) {
  // Replaces any earlier record, so pointers and references into the old one must not be used
  // afterwards.
  return player().estimate->tbEstimate.emplace(std::move(info));
}

const EstimateShoot* MeShoots::GetCurrentEstimate() const {
  const EstimateInfo* info = GetEstimateInfo();
  return info ? Peek(info->tbCurrent) : nullptr;
}

const EstimateCount* MeShoots::GetEstimateCountInfo() const {
  const EstimateInfo* info = GetEstimateInfo();
  // A count without a time is treated as absent.
  return info && info->count.tbTime ? &info->count : nullptr;
}

const EstimateHistory* MeShoots::GetEstimateHistory(int themeId) const {
  return Find(GetEstimateHistoryList(), themeId);
}

const std::map<int, EstimateHistory>& MeShoots::GetEstimateHistoryList() const {
  // Static, so that the returned reference stays valid when there is no record.
  static const std::map<int, EstimateHistory> none;
  const EstimateInfo* info = GetEstimateInfo();
  return info ? info->tbHistory : none;
}

std::optional<int> MeShoots::GetLastEstimateId() const {
  const EstimateInfo* info = GetEstimateInfo();
  return info ? info->nLastId : std::nullopt;
}

bool MeShoots::IsEstimateDeposit() const {
  const EstimateInfo* info = GetEstimateInfo();
  return info && info->bDeposit;
}

}  // namespace perlan::core
