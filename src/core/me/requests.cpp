/*
 * Guards requests with one busy flag per kind in the player's RequestState. A Require or Query
 * method checks its arguments first and takes the flag last, so a refused request leaves nothing
 * locked; the matching Done method releases it. Location updates, account searches and ladder
 * queries also keep the time of the last accepted call, to enforce a wait between them.
 */
#include <numbers>

#include "common/texts.h"
#include "core/player/profile_protocol.h"
#include "core/player/record.h"
#include "core/rules.h"

namespace perlan::core {
namespace {

// Both ends are inclusive: with 10 slots, 0 to 9 fits and 0 to 10 does not, while equal ends mean
// a single slot.
bool FitsAlbum(const AlbumRange& range, int slots) { return 0 <= range[0] && range[0] <= range[1] && range[1] < slots; }

bool IsTooSoon(const TimeStamp* last, TimeStamp now, Number seconds) {
  // Without an earlier time there is no wait, and a gap of exactly the given seconds is long
  // enough.
  return last && Time::CalcTimeStampDiff(now, *last) < seconds;
}

}  // namespace

bool IsBirthday(const Birthday& date) {
  const auto [year, month, day] = date;
  // The month has to be checked here, before it serves as an index into DAYS.
  if (year < BIRTHDAY_FIRST_YEAR || year > BIRTHDAY_LAST_YEAR || month < 1 || month > 12 || day < 1) return false;
  constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  // February of 2024 gives 28 + 1 = 29 days, that of 2023 only 28.
  return day <= DAYS[month - 1] + (month == 2 && leap ? 1 : 0);
}

bool MeRequests::RequireAlbumDown(const AlbumRange& range) {
  return RequireViewPhoto(range) && state().bAlbumDownBusy.Take();
}

bool MeRequests::DoneAlbumDown() { return state().bAlbumDownBusy.Release(); }

bool MeRequests::RequireAlbumUp(int count) {
  return count >= 1 && count <= core().Get<Me>().GetAlbumCount() && state().bAlbumUpBusy.Take();
}

bool MeRequests::DoneAlbumUp() { return state().bAlbumUpBusy.Release(); }

bool MeRequests::RequireAlbumDelete(const AlbumRange& range) {
  return FitsAlbum(range, core().Get<Me>().GetAlbumCount()) && state().bAlbumDeleteBusy.Take();
}

bool MeRequests::DoneAlbumDelete() { return state().bAlbumDeleteBusy.Release(); }

// Viewing is bounded by the largest album possible, while deleting is bounded by the slots this
// player has. It takes no flag; RequireAlbumDown uses it as its range check.
bool MeRequests::RequireViewPhoto(const AlbumRange& range) const { return FitsAlbum(range, PLAYER_ALBUM_MAX_PHOTO); }

// Other players are shown what she writes here, and the age that her birthday gives.
bool MeRequests::RequireUpdateProfile(const ProfileEdit& profile) {
  const auto showable = [](const std::optional<std::string>& text) { return !text || Texts::IsShowable(*text); };
  if (profile.birthday && !IsBirthday(*profile.birthday)) return false;
  if (!showable(profile.address) || !showable(profile.signature)) return false;
  // An edit with no field set is refused before the flag is taken.
  return (profile.birthday || profile.address || profile.signature) && state().bUpdateProfileBusy.Take();
}

bool MeRequests::DoneUpdateProfile() { return state().bUpdateProfileBusy.Release(); }

bool MeRequests::RequireQueryProfile() { return state().bQueryProfileBusy.Take(); }

bool MeRequests::DoneQueryProfile() { return state().bQueryProfileBusy.Release(); }

bool MeRequests::RequirePostPortrait(int slot) {
  return slot >= 0 && slot < PLAYER_ALBUM_MAX_PHOTO && state().bPostPortraitBusy.Take();
}

bool MeRequests::DonePostPortrait() { return state().bPostPortraitBusy.Release(); }

bool MeRequests::RequireQueryPortrait() { return state().bQueryPortraitBusy.Take(); }

bool MeRequests::DoneQueryPortrait() { return state().bQueryPortraitBusy.Release(); }

bool MeRequests::SetLocation(TimeStamp now, const GeoLocation& location) {
  using std::numbers::pi;
  const auto [longitude, latitude] = location;
  // The angles are in radians. Longitude -pi is accepted and pi refused, so that meridian has one
  // form; both poles are valid latitudes.
  if (longitude < -pi || longitude >= pi || std::abs(latitude) > pi / 2) return false;
  if (IsTooSoon(Peek(state().tbUpdateLocation), now, UPDATE_LOCATION_TIME)) return false;
  state().tbUpdateLocation = now;
  player().tbBaseAttrib.tbLocation = location;
  core().Get<Me>().SetUpdatePublic();
  return true;
}

// Needs a location stored by SetLocation. The flag marks the whole search as open and stays up
// until RequireEndSearch.
bool MeRequests::RequireStartSearch() { return player().tbBaseAttrib.tbLocation && state().bAroundSearchBusy.Take(); }

// The first flag is only read, to see that a search is open; the second is taken for this one
// page.
bool MeRequests::RequireNextSearch() { return state().bAroundSearchBusy && state().bNextSearchBusy.Take(); }

bool MeRequests::DoneNextSearch() { return state().bNextSearchBusy.Release(); }

bool MeRequests::RequireEndSearch() {
  if (!state().bAroundSearchBusy) return false;
  // Frees a page still waiting for its answer, so that the next search can ask for pages.
  state().bNextSearchBusy.Release();
  return state().bAroundSearchBusy.Release();
}

bool MeRequests::RequireSearchByAccount(TimeStamp now) {
  if (IsTooSoon(Peek(state().tbSearchPlayerTime), now, SEARCH_REFRESH_TIME)) return false;
  // Taken before the time is stored, so a call refused as busy does not restart the wait.
  if (!state().bSearchByAccountBusy.Take()) return false;
  state().tbSearchPlayerTime = now;
  return true;
}

bool MeRequests::DoneSearchByAccount() { return state().bSearchByAccountBusy.Release(); }

bool MeRequests::QueryLadder(LadderId ladder, TimeStamp now) {
  if (!IsValid(ladder) || (ladder == LADDER_LOCAL_FAME && !player().tbBaseAttrib.tbLocation)) return false;
  // The wait is counted for each ladder separately, but all ladders share one busy flag. IsValid
  // has to come first, because the ladder is used as an index here.
  if (IsTooSoon(Find(state().tbLadderTime, ladder), now, *Nth(LADDER_REFRESH_TIME, ladder))) return false;
  if (!state().bQueryLadderBusy.Take()) return false;
  state().tbLadderTime[ladder] = now;
  return true;
}

bool MeRequests::QueryLadderDone() { return state().bQueryLadderBusy.Release(); }

bool MeRequests::RequireInviteFriend() { return state().bInviteFriendBusy.Take(); }

void MeRequests::DoneInviteFriend() { state().bInviteFriendBusy.Release(); }

bool MeRequests::RequireQueryInviteFriend() { return state().bQueryInviteFriendBusy.Take(); }

void MeRequests::DoneQueryInviteFriend() { state().bQueryInviteFriendBusy.Release(); }

bool MeRequests::RequireRecharge() { return state().bRechargeBusy.Take(); }

bool MeRequests::RequireRechargeDone() { return state().bRechargeBusy.Release(); }

RequestState& MeRequests::state() { return *player().requests; }

}  // namespace perlan::core
