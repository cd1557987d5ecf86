// The social app's friends on the friend screen: those with a role in this zone can be asked to be friends, the others
// invited to play, once a day each; the first hundred invitations bring a point of energy each.
#include "client/login/login.h"
#include "client/relation/relation.h"
#include "client/relation/ui/friend_screen.h"
#include "client/reward/windows.h"
#include "client/runtime/client.h"
#include "client/shared/social_texts.h"
#include "common/time.h"
#include "core/relation/protocol.h"
#include "core/relation/relation.h"
#include "core/view.h"
#include "host/channel.h"
#include "host/client_host.h"

namespace perlan::client {
namespace {

constexpr size_t MAX_USER_ID_BYTES = 100;
constexpr int REWARDED_INVITES = 100;
constexpr int NAME_CHARS = 7;

// The portrait of the social app is larger than the ring it sits in.
constexpr Number PORTRAIT_SCALE = 1.253333333;

}  // namespace

// Needs both answers, the app's friends and the game's, since the second sorts out people who are
// already friends. While either is missing it returns before Finish, so waiting_ stays set and the
// next refresh tries again.
void FriendScreen::BuildChannelList() {
  const std::vector<host::ChannelFriend>* channel = game.Get<Relation>().FetchChannelFriendListInfo();
  const core::FriendListRecord* friends = game.Get<Relation>().FetchFriendListInfo();
  if (!channel || !friends) return;
  const ZoneInfo* zone = game.Get<Login>().GetZoneInfo();
  const std::string zoneNumber = zone ? Text(zone->zone) : "";
  Rows rows;
  for (const host::ChannelFriend& other : *channel) {
    // Already a friend in the game, in whichever zone.
    if (std::ranges::any_of(other.tbZone, [&](const auto& role) { return friends->contains(role.account); })) continue;
    // The social app calls its users female or else male.
    FriendEntry entry{.sName = other.sName,
                      .nSex = other.nSex == core::PLAYER_FEMALE ? core::PLAYER_FEMALE : core::PLAYER_MALE,
                      .nDistance = other.nDistance,
                      .tbActiveTime = other.tbActiveTime,
                      .sPortrait = other.sPortrait,
                      .sChannelUserId = other.sChannelUserId};
    // The first four characters of a role's zone are skipped and the rest is compared as text. In
    // zone 12, "abcd12" matches, while "abcd112" doesn't. The size check also keeps substr from
    // throwing on a text shorter than four. If several roles match, the last one gives the
    // account; if none does, sAccount stays empty, which marks the row as one to invite.
    for (const host::ChannelFriendRole& role : other.tbZone) {
      if (zone && role.zone.size() > 4 && role.zone.substr(4) == zoneNumber) entry.sAccount = role.account;
    }
    rows.push_back(std::move(entry));
  }
  // Rows with a role in this zone move to the top and both groups keep their order: A without, B
  // with, C without and D with a role become B, D, A, C.
  std::stable_partition(rows.begin(), rows.end(), [](const FriendEntry& entry) { return !entry.sAccount.empty(); });
  Finish(PAGE_CHANNEL, std::move(rows));
}

void FriendScreen::DrawChannelRow(const Cell& cell, int row) {
  const FriendEntry* entry = RowAt(PAGE_CHANNEL, row);
  if (!entry) return;
  // Without a picture from the cache the base picture is drawn, with the waiting mark over it if a
  // portrait exists. PortraitLoaded later clears the cell and draws it again, which removes the
  // mark.
  const std::optional<std::string> portrait =
      entry->sPortrait ? channelPortraits_.Get(entry->sChannelUserId, *entry->sPortrait) : std::nullopt;
  if (portrait) {
    cell.SetImageObj(1, *portrait, {.scale = PORTRAIT_SCALE});
  } else {
    cell.SetImageObj(1, "image/ui/player/nixa_player_pic_base");
    if (entry->sPortrait) cell.SetImageObj(2, "image/ui/common/network_connect_size_2");
  }
  const bool selected = selected_ && selected_->page == PAGE_CHANNEL && selected_->row == row;
  cell.SetImageObj(3, selected ? "image/ui/lbs/friend_row_bg_hl_9sprite" : "image/ui/lbs/friend_row_bg_9sprite");
  cell.SetImageObj(4, "image/ui/player/round_rank_1_size_1");
  cell.SetImageObj(6, "image/ui/lbs/name_frame_9sprite");
  cell.SetTextObj(8, game.host.codecs.SubString(entry->sName, 0, NAME_CHARS));
  cell.SetImageObj(12, "image/ui/lbs/distance_frame_9sprite");
  cell.SetImageObj(13, "image/ui/lbs/lbs_icon");
  cell.SetTextObj(14, DistanceText(entry->nDistance));
  cell.SetImageObj(15, "image/ui/lbs/time_icon");
  cell.SetTextObj(16, entry->tbActiveTime ? TimePeriod(game.Now(), *entry->tbActiveTime) : "--");
  // An account decides between the two buttons, and the return keeps the row from getting both.
  if (!entry->sAccount.empty()) {
    cell.SetBtnObj(TAG_ADD_FRIEND, WithHighlight("image/ui/common/btn_size_4_9sprite"), "加为好友");
    return;
  }
  // The look for an invited friend is only a look: the button still reports its press, and Invite
  // checks the day again and answers with a notice.
  cell.SetBtnObj(TAG_BUTTON,
                 InvitedToday(entry->sChannelUserId) ? host::ButtonImages{"image/ui/common/btn_size_4_uu_9sprite"}
                                                     : WithHighlight("image/ui/common/btn_size_4_9sprite"),
                 "邀请加入");
}

// The invited ids count only on the day of the last invitation. If that was yesterday, an id still
// in the list gives false and may be invited again.
bool FriendScreen::InvitedToday(const std::string& userId) const {
  const core::NixaInfo& invites = core.Get<core::Relation>().GetNixaInfo();
  return invites.tbLastInviteTime && Time::CompareDay(*invites.tbLastInviteTime, game.Now()) == 0 &&
         invites.tbInviteList.contains(userId);
}

// The invitation goes out through the social app before the rule runs: a refusal only costs the reward.
void FriendScreen::Invite(const FriendEntry& entry) {
  // A reference into the caller's entry, which PressRow keeps as its own copy, so the id outlasts
  // changes to the rows.
  const std::string& userId = entry.sChannelUserId;
  // The length is in bytes, not characters: an id of 100 bytes passes, one of 101 is refused.
  if (userId.empty() || userId.size() > MAX_USER_ID_BYTES)
    return game.Get<Ui>().Notice("邀请失败", "不是有效的霓夏好友");
  if (InvitedToday(userId)) return game.Get<Ui>().Notice("邀请失败", "每天只能给同一好友发送一次邀请信息");
  const ZoneInfo* zone = game.Get<Login>().GetZoneInfo();
  game.host.channel.InviteChannelFriend(
      userId, Text("我在《珀岚学院》\n", zone ? Text(zone->zone) : "", "区-", zone ? zone->name : "",
                   "，小伙伴们快来和我一起玩游戏，将星光梦想变为绚丽现实！"));
  // Read before the action is posted, so the number doesn't include this invitation: at 99 the
  // reward is still due, at 100 it no longer is.
  const bool rewarded = core.Get<core::Relation>().GetNixaInfo().nInviteNum < REWARDED_INVITES;
  // PostSync stands first so that the action is posted for unrewarded invitations too. With the
  // operands swapped, nothing would be posted once the hundred are used up, and the rule would not
  // learn of the invitation.
  if (game.Get<Client>().PostSync(core::action::NIXA_INVITE, userId) && rewarded) {
    game.Get<Ui>().Notice("邀请信息", "您的邀请信息已成功发送给对方，请领取您的奖励",
                          Keep([this] { game.Get<Ui>().OpenWindow(UI_RECVREWARD, {.tbReward = {.nEnergy = 1}}); }));
  } else {
    game.Get<Ui>().Notice("邀请信息", "您的邀请信息已成功发送给对方");
  }
  // Draws the rows anew, as the button's picture depends on InvitedToday.
  ListOf(PAGE_CHANNEL).ReloadData();
}

}  // namespace perlan::client
