/*
 * Connects the actions and messages of friends and encounters to their handlers, loads the
 * friendship levels and rewards invitations of channel friends. Register sends the list and friend
 * actions to Me and keeps encounters, greetings and invitations here. Init fills the level table
 * that the friendship lookups read, while the player's own data is reached through state().
 */
#include "core/relation/relation.h"

#include "core/player/player.h"
#include "core/rules.h"
#include "core/shared/daily_count.h"

namespace perlan::core {
namespace {

constexpr int MAX_CHANNEL_USER_ID_SIZE = 100;
constexpr int MAX_REWARDED_INVITES = 100;
constexpr Number INVITE_REWARD_ENERGY = 1;

}  // namespace

void Relation::Register(Sync& sync) {
  Me* me = &core().Get<Me>();
  sync.Add(action::FRIEND_LIST, me, &Me::QueryFriendList);
  sync.Add(action::ADD_FRIEND, me, &Me::AddFriend);
  sync.Accept(action::DEL_FRIEND);
  sync.Add(action::BLACK_LIST, me, &Me::QueryBlackList);
  sync.Add(action::ADD_BLACK, me, &Me::AddBlack);
  sync.Add(action::DEL_BLACK, me, &Me::DelBlack);
  sync.Add(action::FOLLOW_LIST, me, &Me::QueryFollowList);
  sync.Add(action::FOLLOW, me, &Me::Follow);
  sync.Add(action::UNFOLLOW, me, &Me::Unfollow);
  sync.Add(action::ENCOUNTER_LIST, this, &Relation::c2sEncounterList);
  sync.Add(action::SEND_GREET, this, &Relation::c2sSendGreet);
  sync.Add(action::RECV_GREET_REWARD, this, &Relation::c2sRecvGreetReward);
  sync.Add(action::RESPECT_PERLAN, this, &Relation::c2sRespectPerlan);
  sync.Add(action::NIXA_INVITE, this, &Relation::c2sNixaInvite);

  sync.Accept(message::SYNC_FRIEND);
  sync.Add(message::FRIEND_LIST, me, &Me::QueryFriendListDone, [me] { me->QueryFriendListDone(); });
  sync.Add(message::BLACK_LIST, me, &Me::QueryBlackListDone, [me] { me->QueryBlackListDone(); });
  sync.Add(message::FOLLOW_LIST, me, &Me::QueryFollowDone, [me] { me->QueryFollowDone(); });
  // The second handler takes no answer and only frees the flag; while it stays taken,
  // c2sEncounterList refuses every request.
  sync.Add(message::ENCOUNTER_LIST, this, &Relation::s2cEncounterList,
           [this] { state().bEncounterListBusy.Release(); });
}

void Relation::Init() {
  core().settings.ForEachRecord("/common/relation/friendship.csv", [&](const Value& cells, const Place& place) {
    // Level is a required field, so rows without a number there are passed over before decoding.
    if (!cells["level"].AsNumber()) return;
    const auto row = Decode<FriendshipLevel>(core().Get<Player>().TransformStringInTable(cells), place);
    levels_[row.level] = row;
  });
}

const FriendshipLevel* Relation::GetFriendshipSetting(int level) const { return Find(levels_, level); }

// With levels needing 0, 10 and 30 points, 12 points reach the second with threshold 30, and 40
// points reach the third, also with 30. Below the lowest level reached is null and the threshold
// is that level's need. The pointer leads into levels_.
FriendshipStanding Relation::GetFriendshipByPoint(Number points) const {
  const FriendshipLevel* reached = nullptr;
  std::optional<Number> next;
  for (const auto& [level, row] : levels_) {
    if (row.need_point <= points) {
      reached = &row;
    } else if (!next || row.need_point < *next) {
      next = row.need_point;
    }
  }
  return {reached, next.value_or(reached ? reached->need_point : 0)};
}

const NixaInfo& Relation::GetNixaInfo() const { return state().tbNixaInfo; }

bool Relation::c2sNixaInvite(TimeStamp now, const std::string& channelUserId) {
  if (channelUserId.empty() || Count(channelUserId) > MAX_CHANNEL_USER_ID_SIZE) return false;

  NixaInfo& info = state().tbNixaInfo;
  // The list must be emptied before the insert, so that a friend invited on another day can be
  // invited again. After clearing, the insert succeeds, and the time below is then renewed along
  // with the list.
  if (IsNewDay(info.tbLastInviteTime, now, Resets::OnOtherDay)) info.tbInviteList.clear();
  if (!info.tbInviteList.insert(channelUserId).second) return false;
  info.tbLastInviteTime = now;
  // Past the limit an invitation is still recorded and succeeds, but brings no energy.
  if (info.nInviteNum < MAX_REWARDED_INVITES) {
    ++info.nInviteNum;
    core().Get<Me>().AddEnergy(INVITE_REWARD_ENERGY, true, now);
  }
  return true;
}

RelationState& Relation::state() { return *player().relation; }
const RelationState& Relation::state() const { return *player().relation; }

}  // namespace perlan::core
