// The party club.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/time_stamp.h"
#include "client/group.h"
#include "core/bee/bee.h"
#include "core/bee/party_record.h"
#include "core/bee/protocol.h"
#include "core/player/mail.h"

namespace perlan::client {

// What the party screens show of another player.
struct BeePlayerInfo {
  std::string name;
};

// An application to the player's party, or an invitation to another, as the mailbox lists it.
struct BeeMessage {
  core::MsgType nType{};
  TimeStamp tbTime;
  std::optional<int> photo_frame;
  std::string sAccount;
  std::string sName;
  Number nFame = 0;
  std::optional<std::string> sPortrait;
  std::string sBeeId;
  std::string sBeeTheme;
};

class Bee final : public Group {
 public:
  using Group::Group;

  void LoginQueryBeeInfo(bool oncePerDay);

  // The party the player belongs to, as the server last sent it.
  const core::BeeRecord* GetBeeInfo() const;
  // The public info of a member or the host, with the name to show.
  const BeePlayerInfo* GetPlayerInfo(std::string_view account) const;
  Number BeeTotalHot() const;
  bool IsJoinBee() const;
  // Offers to go to the venue, or to enter the party.
  void BeeEnter();
  // A round of that game under way in the player's party.
  std::optional<core::BeeRunGame> GetBeeRunGame(core::BeeGameType type) const;
  bool CanStartGame(core::BeeGameType type) const;
  // Game rewards that can be claimed.
  int CanGetReward() const;
  // During the apply window and once the party is known, rebuilds the party mail and hands it to the mailbox; with
  // `noRecount` the mailbox's counts are left to the caller.
  void UpdateMsg(bool noRecount);
  // Applications to the own party, or invitations to others, newest last.
  std::vector<BeeMessage> GetBeeMsg() const;
  // The answers to them; false when the rule refused.
  bool BeeAgreeApply(const core::BeeDecision& decision);
  bool BeeAcceptInvite(const core::BeeDecision& decision);
  // Party notices not read yet, of all kinds.
  int GetUnreadMsgCount() const;
  // False for a player already invited to the own party, or one of its members.
  bool CanInvite(const std::string& account) const;
  // Whether the side unit shows the party coins; the status panel switches it.
  bool GetShowBeeCoin() const { return showBeeCoin_; }
  void SetShowBeeCoin(bool shown);

 private:
  bool showBeeCoin_ = false;
};

}  // namespace perlan::client
