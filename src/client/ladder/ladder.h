// Leaderboards: the ladder lists answered in this login, asked for one at a time, the others queued in order.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "client/group.h"
#include "core/player/constants.h"
#include "core/player/profile_protocol.h"

namespace perlan::client {

class Ui;
void RegisterLadderScreens(Ui& ui);

class Ladder final : public Group {
 public:
  static constexpr int SLOT = 5;
  using Group::Group;

  void Register() override;
  void OnEnterGame() override;

  // True when the request went out or was queued; the cached list is then gone until the answer. False when the rule
  // refuses or the ladder is already asked for, and the cache stays.
  bool QueryLadder(core::LadderId ladder);
  // Null while asked for and before the first answer.
  const std::vector<core::LadderEntry>* GetLadderInfo(core::LadderId ladder) const;

 private:
  bool SendQuery(core::LadderId ladder);
  void OnQueryLadder(const core::KvAnswer<std::optional<std::vector<core::LadderEntry>>>& answer);

  std::map<core::LadderId, std::vector<core::LadderEntry>> cached_;
  std::map<core::LadderId, std::optional<std::vector<core::LadderEntry>>> saved_;
  std::vector<core::LadderId> queue_;  // the head is in flight
};

}  // namespace perlan::client
