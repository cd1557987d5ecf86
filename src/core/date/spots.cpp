/*
 * Takes a date from entering a spot to its start. Entering creates tbCurrentDate without a start
 * time, quitting drops it while it has none, and beginning fills it in once the server has
 * answered. A player alone enters at the request; with a helper the request is only checked, and
 * the answer does the entering. tbCurrentDate allows one date at a time, and bBeginDateBusy covers
 * the wait between the request to begin and its answer.
 */
#include "core/date/date.h"
#include "core/relation/constants.h"
#include "core/rules.h"
#include "core/star/star.h"

namespace perlan::core {

// An account can be asked once per record, and the number of requests is limited too: with two
// made a third passes, with three it is refused.
bool Date::CanSeekHelp(std::string_view account, TimeStamp now) const {
  if (Count(account) > MAX_ACCOUNT_SIZE || account == core().Get<Me>().GetAccount() || state().tbCurrentDate)
    return false;
  const DateSeekHelpRecord& asked = core().Get<Me>().GetDateSeekHelpRecord(now);
  return asked.nSeekHelpNum < DATE_SEEK_HELP_DAILY_MAX && !asked.tbSeekHelpList.contains(account);
}

bool Date::c2sEnterDateSpot(TimeStamp now, const DateSpotEntry& entry) {
  if (const int* spotId = std::get_if<int>(&entry)) return EnterSpot(*spotId, nullptr);
  const auto& request = std::get<DateHelpRequest>(entry);
  return GetSpotSetting(request.spot) && CanSeekHelp(request.account, now);
}

bool Date::s2cEnterDateSpot(const std::optional<DateHelper>& helper) {
  if (helper) EnterSpot(helper->spot, &*helper);
  return true;
}

bool Date::EnterSpot(int spotId, const DateHelper* helper) {
  const SpotSetting* spot = GetSpotSetting(spotId);
  if (!spot || state().tbCurrentDate) return false;
  if (helper) {
    // The helper must rank above the spot's requirement, not just meet it: a spot of rank 3 needs
    // a helper of rank 4, though a player of rank 3 may enter alone. A spot at the top rank
    // therefore takes no helper.
    if (spot->req_rank >= PLAYER_RANK_MAX || helper->rank <= spot->req_rank) return false;
    // The record is written back to the state first, and the reference points there, so the
    // changes below are kept.
    DateSeekHelpRecord& asked = state().tbDateSeekHelp = core().Get<Me>().GetDateSeekHelpRecord(helper->time);
    if (!asked.tbLastTime) asked.tbLastTime = helper->time;
    asked.tbSeekHelpList.insert(helper->account);
    ++asked.nSeekHelpNum;
  } else if (core().Get<Me>().GetBaseAttrib().nRank < spot->req_rank) {
    return false;
  }
  state().tbCurrentDate = DateRecord{.nSpotId = spotId};
  return true;
}

bool Date::c2sQuitDate() {
  std::optional<DateRecord>& date = state().tbCurrentDate;
  // While the start is awaited the date must stay, or s2cBeginDate would find nothing to fill in.
  if (state().bBeginDateBusy || !date || date->tbStartTime) return false;
  date.reset();
  return true;
}

bool Date::CanDate(int starId, int spotId) const {
  const StarStatus* star = core().Get<Me>().GetUnlockedStar(starId);
  if (!star || !GetDateStage(starId, star->nFavorLevel)) return false;
  if (const std::optional<SpecialStarSetting>& special = core().Get<Star>().GetStarSetting(starId)->special) {
    // A trouble that is due or still open blocks the date until the star has been helped.
    if (star->nFavorLevel > special->max_level || CheckNowTrouble(starId)) return false;
    if (core().Get<Me>().GetBaseAttrib().nLevel < special->RequiredLevel(star->nFavorLevel)) return false;
  }
  return CheckDateSpot(starId, spotId);
}

bool Date::c2sBeginDate(TimeStamp now, int starId) {
  const DateRecord* date = core().Get<Me>().GetCurrentDate();
  // Take comes last, so that a request refused by the other tests does not leave the flag up.
  if (!date || date->tbStartTime || !CanDate(starId, date->nSpotId) || !state().bBeginDateBusy.Take()) return false;
  core().Get<Me>().CleanupAcceleration(PLAYER_ACCELERATION_REWARD_FAVOR, now);
  return true;
}

bool Date::s2cBeginDate(const DateStart& start) {
  if (!state().bBeginDateBusy) return false;
  // Lowered before the tests below, so that an answer they refuse does not block later requests.
  state().bBeginDateBusy.Release();
  std::optional<DateRecord>& date = state().tbCurrentDate;
  const StarStatus* star = core().Get<Me>().GetUnlockedStar(start.star);
  if (!date || date->tbStartTime || !star || !GetDateStage(start.star, star->nFavorLevel)) return false;

  date = DateRecord{.nSpotId = date->nSpotId,
                    .tbStartTime = start.time,
                    .nStarId = start.star,
                    .nFavorLevel = star->nFavorLevel,
                    .nMaxStar = CalcMaxStar(start.star, star->nFavorLevel),
                    .nRandSeed = start.seed};
  RefreshPop(*date);
  // Closing the rewarded trouble here is what lets CheckNowTrouble go on to the next one.
  if (DateTroubleRecord* trouble = FindTrouble(start.star, DATE_TROUBLE_STATUS_REWARD_DONE)) {
    trouble->nStatus = DATE_TROUBLE_STATUS_DONE;
    trouble->tbTime = start.time;
  }
  return true;
}

}  // namespace perlan::core
