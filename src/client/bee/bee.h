// The party club.
#pragma once

#include "client/group.h"
#include "core/bee/bee.h"
#include "core/bee/party_record.h"

namespace perlan::client {

// What the party screens show of another player.
struct BeePlayerInfo {
  std::string name;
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
  // Party notices not read yet, of all kinds.
  int GetUnreadMsgCount() const;
  // Whether the side unit shows the party coins; the status panel switches it.
  bool GetShowBeeCoin() const { return showBeeCoin_; }
  void SetShowBeeCoin(bool shown);

 private:
  bool showBeeCoin_ = false;
};

}  // namespace perlan::client
