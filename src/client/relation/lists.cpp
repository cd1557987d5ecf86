// The friend, black and follow lists: each is asked for once, held until a screen reads it, and the server's answer
// also prunes the player's own lists of players who are gone.
#include "client/game.h"
#include "client/relation/relation.h"
#include "client/runtime/client.h"
#include "core/me/me.h"
#include "core/view.h"
#include "host/channel.h"
#include "host/client_host.h"

namespace perlan::client {

bool Relation::QueryFriendList() {
  if (!game.Get<Client>().PostSync(core::action::FRIEND_LIST, Send::Now)) return false;
  friendList_.reset();
  return true;
}

bool Relation::QueryBlackList() {
  if (!game.Get<Client>().PostSync(core::action::BLACK_LIST, Send::Now)) return false;
  blackList_.reset();
  return true;
}

bool Relation::QueryFollowList(const std::optional<Record>& filter) {
  if (!game.Get<Client>().PostSync(core::action::FOLLOW_LIST, filter, Send::Now)) return false;
  followList_.reset();
  return true;
}

bool Relation::QueryChannelFriendList() {
  if (!game.Get<Client>().IsNixaOem() || !game.host.channel.QueryChannelFriendList()) return false;
  channelFriends_.reset();
  return true;
}

void Relation::OnChannelFriendList(const std::vector<host::ChannelFriend>& friends) { channelFriends_ = friends; }

const core::FriendListRecord* Relation::FetchFriendListInfo() const { return Peek(friendList_); }
const std::vector<host::ChannelFriend>* Relation::FetchChannelFriendListInfo() const { return Peek(channelFriends_); }
std::optional<core::BlackListRecord> Relation::FetchBlackListInfo() { return std::exchange(blackList_, std::nullopt); }
std::optional<core::FollowListRecord> Relation::FetchFollowListInfo() {
  return std::exchange(followList_, std::nullopt);
}

void Relation::OnFriendList(const core::FriendListRecord& list) {
  if (!core.Get<core::Me>().GetPlayer()) return;
  friendList_ = list;
}

// A black-listed player whom the server no longer returns, such as a deleted role, comes off the list. The walk is
// over a copy, since each post changes the list.
void Relation::OnBlackList(const core::BlackListRecord& list) {
  if (!core.Get<core::Me>().GetPlayer()) return;
  blackList_ = list;
  const TextSet listed = core.Get<core::Me>().GetBlackList();
  for (const std::string& account : listed) {
    if (!list.contains(account)) game.Get<Client>().PostSync(core::action::DEL_BLACK, account, Send::Now);
  }
}

void Relation::OnFollowList(const core::FollowListRecord& list) {
  if (!core.Get<core::Me>().GetPlayer()) return;
  followList_ = list;
  const TextSet followed = core.Get<core::Me>().GetFollowList();
  for (const std::string& account : followed) {
    if (!FindBy(list, &core::RelatedPlayer::account, account)) {
      game.Get<Client>().PostSync(core::action::UNFOLLOW, account, Send::Now);
    }
  }
}

}  // namespace perlan::client
