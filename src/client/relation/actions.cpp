// The relation actions that a player takes from cards, lists and the mailbox, with the boxes that tell why one can't
// be taken.
#include "client/game.h"
#include "client/msg/msg.h"
#include "client/relation/relation.h"
#include "client/runtime/client.h"
#include "client/ui/ui.h"
#include "core/me/me.h"
#include "core/view.h"
#include "core/vip/vip.h"

namespace perlan::client {

// The checks go from the lasting to the daily ones, and the first that fails shows its box and
// ends the call, so nothing has been posted by then.
void Relation::AddFriend(const std::string& account) {
  if (IsFriend(account)) return game.Get<Ui>().Notice("申请好友", "你们已经是好友关系，不需要再发送好友申请");
  if (GetFriendNum() >= core.Get<core::Vip>().GetOwnVipSetting().max_friend) {
    return game.Get<Ui>().Notice("好友上限", "你的好友数已经达到上限，无法再添加新的好友。");
  }
  // Without a record for the day neither daily limit applies.
  if (const TextMap<int>* today = core.Get<core::Me>().GetAddFriendRecord(game.Now())) {
    const int* asked = Find(*today, account);
    if (asked && *asked >= core::ADD_FRIEND_DAILY_TIME_LIMIT) {
      return game.Get<Ui>().Notice("申请好友", "今天给此玩家发送的好友申请次数已达上限，请明天再试。");
    }
    // This limit counts different players, not requests. A player already asked today adds no
    // entry, so she can be asked again even when the day's list is full, until her own count
    // reaches the limit above.
    if (!asked && Count(*today) >= core::ADD_FRIEND_DAILY_PLAYER_LIMIT) {
      return game.Get<Ui>().Notice("好友上限", "你今天发送的好友申请已达系统上限，请明天再试。");
    }
  }
  // A player can't stay black-listed while being asked for friendship. The result is not looked
  // at, so she may be off the black list even if the request below is refused.
  if (core.Get<core::Me>().GetBlackList(account))
    game.Get<Client>().PostSync(core::action::DEL_BLACK, account, Send::Now);
  if (!game.Get<Client>().PostSync(core::action::ADD_FRIEND, account, Send::Now)) return;
  game.Get<Ui>().MsgBox("好友申请", "好友申请已发送！", {.bNoSfx = true});
}

void Relation::DelFriend(const std::string& account, const std::string& name, Callback deleted) {
  if (!IsFriend(account)) return;
  // The callback keeps its own copies of the account and of `deleted`, since it may run after this
  // call has returned and the caller's strings are gone.
  game.Get<Ui>().MsgBox(
      "删除好友", Text("你确定解除与", GetFriendRemark(account, name), "的好友关系吗？"),
      {.nType = MB_OKCANCEL, .bNoSfx = true, .fnCallback = [this, account, deleted = std::move(deleted)](int button) {
         // With any button but the first the friendship stays and `deleted` does not run.
         if (button != 1) return;
         DirectDelFriend(account);
         if (deleted) deleted();
       }});
}

void Relation::DirectDelFriend(const std::string& account) {
  game.Get<Client>().PostSync(core::action::DEL_FRIEND, account, Send::Now);
  // The account leaves the local set whatever the post returned, so IsFriend is false at once. A
  // later sync that names it again as deleted changes nothing.
  RemoveFriendAccount(account);
}

bool Relation::AddBlack(const std::string& account) {
  // A full list is refused before the friendship is touched, so that refusal costs the player
  // nothing.
  if (Count(core.Get<core::Me>().GetBlackList()) >= core::BLACKLIST_MAX_NUM) {
    game.Get<Ui>().Notice("黑名单", "黑名单人数已满！");
    return false;
  }
  // The friendship ends here even when the black-listing is refused.
  if (IsFriend(account)) DirectDelFriend(account);
  // Only the full list has a box here; a refused post just returns false.
  if (!game.Get<Client>().PostSync(core::action::ADD_BLACK, account, Send::Now)) return false;
  game.Get<Ui>().Notice("黑名单信息", "拉黑成功");
  game.Get<Msg>().UpdateMsgChatPage();
  return true;
}

bool Relation::DelBlack(const std::string& account) {
  return static_cast<bool>(game.Get<Client>().PostSync(core::action::DEL_BLACK, account, Send::Now));
}

bool Relation::Follow(const std::string& account) {
  if (Count(core.Get<core::Me>().GetFollowList()) >= core::FOLLOW_MAX) {
    game.Get<Ui>().Notice("关注信息", Text("您的关注列表已达最大上限", core::FOLLOW_MAX, "人"));
    return false;
  }
  // Below the limit, a player already followed counts as a success, with no second post and no
  // notice.
  if (core.Get<core::Me>().GetFollowList(account)) return true;
  if (!game.Get<Client>().PostSync(core::action::FOLLOW, account)) return false;
  game.Get<Ui>().Notice("关注信息", "关注成功");
  return true;
}

bool Relation::Unfollow(const std::string& account) {
  return static_cast<bool>(game.Get<Client>().PostSync(core::action::UNFOLLOW, account));
}

// An empty type equals neither mail type, so it falls through to false without a post.
bool Relation::OnRecvGreetReward(std::optional<core::MsgType> type) {
  if (type == core::MSG_TYPE_PRAISE) {
    return static_cast<bool>(
        game.Get<Client>().PostSync(core::action::RECV_GREET_REWARD, core::ENCOUNTER_GREET_PRAISE));
  }
  if (type == core::MSG_TYPE_RESPECT) {
    return static_cast<bool>(
        game.Get<Client>().PostSync(core::action::RECV_GREET_REWARD, core::ENCOUNTER_GREET_RESPECT));
  }
  return false;
}

}  // namespace perlan::client
