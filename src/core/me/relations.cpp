/*
 * Keeps the player's social lists and the limits on changing them. Accounts pass IsOtherPlayer
 * before they enter the black list, the follow list or the friend requests, and the black list
 * also blocks friend requests. The query methods only take and release busy flags, so each
 * successful query has to be followed by its Done call before the next can start.
 */
#include "core/me/relations.h"

#include <algorithm>

#include "core/achievement/constants.h"
#include "core/relation/relation.h"
#include "core/rules.h"
#include "core/shared/daily_count.h"

namespace perlan::core {
namespace {

// A role's account is its player number, a string of digits.
bool IsOtherPlayer(const PlayerInfo& player, const std::string& account) {
  // The test for empty text is needed because all_of is true for an empty range.
  const bool number =
      !account.empty() && std::ranges::all_of(account, [](char digit) { return digit >= '0' && digit <= '9'; });
  return number && Count(account) <= MAX_ACCOUNT_SIZE && account != player.sAccount;
}

}  // namespace

bool MeRelations::QueryFriendList() { return player().relation->bQueryFriendListBusy.Take(); }
bool MeRelations::QueryFriendListDone() { return player().relation->bQueryFriendListBusy.Release(); }

// The list is tested first, so an empty one leaves the flag free.
bool MeRelations::QueryBlackList() { return !GetBlackList().empty() && player().relation->bQueryBlackListBusy.Take(); }
bool MeRelations::QueryBlackListDone() { return player().relation->bQueryBlackListBusy.Release(); }

bool MeRelations::QueryFollowList() {
  return !GetFollowList().empty() && player().relation->bQueryFollowListBusy.Take();
}
bool MeRelations::QueryFollowDone() { return player().relation->bQueryFollowListBusy.Release(); }

const TextSet& MeRelations::GetBlackList() const { return player().relation->tbBlackList; }
bool MeRelations::GetBlackList(std::string_view account) const { return GetBlackList().contains(account); }

bool MeRelations::AddBlack(const std::string& account) {
  TextSet& list = player().relation->tbBlackList;
  // The insertion comes last, so a refused account leaves the list unchanged. An account already
  // listed answers false and triggers no public update.
  if (!IsOtherPlayer(player(), account) || Count(list) >= BLACKLIST_MAX_NUM || !list.insert(account).second)
    return false;
  core().Get<Me>().SetUpdatePublic();
  return true;
}

bool MeRelations::DelBlack(const std::string& account) {
  if (player().relation->tbBlackList.erase(account) == 0) return false;
  core().Get<Me>().SetUpdatePublic();
  return true;
}

const TextSet& MeRelations::GetFollowList() const { return player().relation->tbFollowList; }
bool MeRelations::GetFollowList(std::string_view account) const { return GetFollowList().contains(account); }

bool MeRelations::Follow(const std::string& account) {
  TextSet& list = player().relation->tbFollowList;
  return IsOtherPlayer(player(), account) && Count(list) < FOLLOW_MAX && list.insert(account).second;
}

bool MeRelations::Unfollow(const std::string& account) { return player().relation->tbFollowList.erase(account) > 0; }

const TextMap<int>* MeRelations::GetAddFriendRecord(TimeStamp now) const {
  const RelationState& relation = *player().relation;
  // On a new day the old record stays stored but is no longer shown; AddFriend clears it with the
  // first request of that day.
  return IsNewDay(relation.tbAddFriendTime, now, Resets::OnOtherDay) ? nullptr : &relation.tbAddFriendRecord;
}

bool MeRelations::AddFriend(TimeStamp now, const std::string& account) {
  if (!IsOtherPlayer(player(), account) || GetBlackList(account)) return false;

  RelationState& relation = *player().relation;
  if (const TextMap<int>* today = GetAddFriendRecord(now)) {
    const int* sent = Find(*today, account);
    // An account already asked today is held only to the limit of requests per account. A new one
    // is held to the limit of different accounts, so reaching that limit still leaves repeats to
    // earlier accounts possible.
    if (sent ? *sent >= ADD_FRIEND_DAILY_TIME_LIMIT : Count(*today) >= ADD_FRIEND_DAILY_PLAYER_LIMIT) return false;
  } else {
    relation.tbAddFriendRecord.clear();
    relation.tbAddFriendTime = now;
  }
  // A new account starts at 0, so its first request counts as 1.
  ++relation.tbAddFriendRecord[account];
  return true;
}

Number MeRelations::GetFriendshipPoint(std::string_view account) const {
  return FindOr(player().relation->tbFriendship, account);
}

void MeRelations::AddFriendPoint(const std::string& account, Number points) {
  Number& total = player().relation->tbFriendship[account];
  total += points;
  // The sum is cut to the threshold of the level found for it: if that threshold is 500, 480
  // points plus 50 are stored as 500, not 530.
  total = std::min(total, core().Get<Relation>().GetFriendshipByPoint(total).threshold);
  core().Get<Me>().AddAchieve(ACHIEVE_FRIEND_POINT);
}

int MeRelations::GetReachFriendPointCount(int level) const {
  const FriendshipLevel* setting = core().Get<Relation>().GetFriendshipSetting(level);
  if (!setting) return 0;
  int count = 0;
  // Each comparison adds 1 or 0, and exactly need_point is enough.
  for (const auto& [account, points] : player().relation->tbFriendship) count += points >= setting->need_point;
  return count;
}

const EncounterRecord& MeRelations::GetEncounterList() const { return player().relation->tbEncounter; }

}  // namespace perlan::core
