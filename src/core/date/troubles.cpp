/*
 * Leads each star's troubles through their statuses, one trouble at a time. c2sRefreshTrouble
 * opens one as REQUIRE, c2sHelpStar takes the items and sets REQUIRE_DONE, c2sRewardHonorarium
 * pays out and sets REWARD_DONE, and the start of a date with the star sets DONE. The single
 * record in tbDateTrouble for a star holds the current number and status, and each step accepts
 * only the status that the step before it left.
 */
#include "core/date/date.h"
#include "core/rules.h"
#include "core/star/record.h"

namespace perlan::core {
namespace {

// The level decides first, and favor counts only when the levels are equal. For a trouble at (2,
// 50), a star at (3, 0) has reached it and one at (2, 49) has not.
bool IsReached(const DateTroubleSetting& trouble, const StarStatus& star) {
  return std::pair(star.nFavorLevel, star.nFavor) >= std::pair(trouble.favor_level, trouble.favor);
}

}  // namespace

std::span<const DateTroubleSetting> Date::GetTroubleSetting(int starId) const {
  const std::vector<DateTroubleSetting>* troubles = Find(settings().troubles, starId);
  return troubles ? *troubles : std::span<const DateTroubleSetting>();
}

const DateTroubleSetting* Date::GetTroubleSetting(int starId, int number) const {
  const std::span troubles = GetTroubleSetting(starId);
  return Nth(troubles, number);
}

// The pointers lead into the loaded settings, so they must not outlive them.
std::vector<const DateTroubleSetting*> Date::GetStarLoveCostume(int starId) const {
  std::vector<const DateTroubleSetting*> rows;
  for (const DateTroubleSetting& trouble : GetTroubleSetting(starId)) {
    if (trouble.reward_costume) rows.push_back(&trouble);
  }
  return rows;
}

// Gives the open trouble if there is one, otherwise the next one if the star has reached it. A
// trouble that is helped but not yet DONE gives nothing, so the next cannot overtake it.
std::optional<DueTrouble> Date::CheckNowTrouble(int starId) const {
  const StarStatus* star = core().Get<Me>().GetStarStatus(starId);
  const DateTroubleRecord* last = core().Get<Me>().GetDateTrouble(starId);
  const bool open = last && last->nStatus == DATE_TROUBLE_STATUS_REQUIRE;
  if (!star || (last && !GetTroubleSetting(starId, last->nTroubleNo))) return std::nullopt;
  // An open trouble is not measured against the star's favour again.
  if (open) return DueTrouble{GetTroubleSetting(starId, last->nTroubleNo), last->nTroubleNo};
  if (last && last->nStatus != DATE_TROUBLE_STATUS_DONE) return std::nullopt;

  // Numbers start at 1; after trouble 2 is DONE, 3 is tried.
  const int number = last ? last->nTroubleNo + 1 : 1;
  const DateTroubleSetting* next = GetTroubleSetting(starId, number);
  if (!next || !IsReached(*next, *star)) return std::nullopt;
  return DueTrouble{next, number};
}

bool Date::HasTroubleMaterials(const DateTroubleSetting& trouble) const {
  // Two columns may name one item.
  std::map<int, int> needed;
  return std::ranges::all_of(trouble.materials, [&](const ItemStack& material) {
    // The sum grows from column to column: two columns that each ask for 2 of one item test for 2
    // and then for 4, so a player with 3 fails.
    return core().Get<Me>().GetItemCount(material.id) >= (needed[material.id] += material.count);
  });
}

// Besides the status, the record's number must still have a row in the settings. Callers rely on
// this when they dereference GetTroubleSetting without a test.
DateTroubleRecord* Date::FindTrouble(int starId, DateTroubleStatus status) {
  DateTroubleRecord* record = Find(state().tbDateTrouble, starId);
  return record && record->nStatus == status && GetTroubleSetting(starId, record->nTroubleNo) ? record : nullptr;
}

bool Date::c2sRefreshTrouble(TimeStamp now, int starId) {
  const std::optional<DueTrouble> due = CheckNowTrouble(starId);
  // CheckNowTrouble also returns a trouble that is already open; without the second test a
  // repeated request would write its record anew with a later time.
  if (!due || FindTrouble(starId, DATE_TROUBLE_STATUS_REQUIRE)) return false;
  state().tbDateTrouble[starId] = {starId, due->number, DATE_TROUBLE_STATUS_REQUIRE, now};
  return true;
}

bool Date::c2sHelpStar(TimeStamp now, int starId) {
  DateTroubleRecord* record = FindTrouble(starId, DATE_TROUBLE_STATUS_REQUIRE);
  if (!record) return false;
  const DateTroubleSetting& trouble = *GetTroubleSetting(starId, record->nTroubleNo);
  // The wanted item itself goes first, and the materials only stand in when it cannot be taken.
  // All of them are checked before any is removed, so a shortage costs the player nothing.
  if (!core().Get<Me>().RemoveItem(trouble.display_id, 1)) {
    if (!HasTroubleMaterials(trouble)) return false;
    for (const ItemStack& material : trouble.materials) {
      if (material.count > 0) core().Get<Me>().RemoveItem(material.id, material.count);
    }
  }
  record->nStatus = DATE_TROUBLE_STATUS_REQUIRE_DONE;
  record->tbTime = now;
  return true;
}

bool Date::c2sRewardHonorarium(TimeStamp now, int starId) {
  DateTroubleRecord* record = FindTrouble(starId, DATE_TROUBLE_STATUS_REQUIRE_DONE);
  if (!record) return false;
  // Once the status has moved on, a repeated request finds no REQUIRE_DONE record, so the reward
  // is paid once.
  record->nStatus = DATE_TROUBLE_STATUS_REWARD_DONE;
  record->tbTime = now;

  const DateTroubleSetting& thanks = *GetTroubleSetting(starId, record->nTroubleNo);
  core().Get<Me>().AddMoney1(thanks.reward_money1);
  core().Get<Me>().AddMoney2(thanks.reward_money2);
  core().Get<Me>().AddEnergy(thanks.reward_energy, /*forced=*/true, now);
  if (thanks.reward_costume) core().Get<Me>().AddCostume(*thanks.reward_costume);
  if (thanks.reward_item_id) core().Get<Me>().AddItem(*thanks.reward_item_id, thanks.reward_item_count);
  core().RecordLog("date_trouble", {{"star_id", starId},
                                    {"money1", thanks.reward_money1},
                                    {"money2", thanks.reward_money2},
                                    {"costume", thanks.reward_costume},
                                    {"item_id", thanks.reward_item_id},
                                    {"item_count", thanks.reward_item_count}});
  return true;
}

}  // namespace perlan::core
