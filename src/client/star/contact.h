// One entry of the star contact lists: an unlocked star, a non-datable star that a job offers, a locked celebrity,
// or a spouse's greeting.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/number.h"
#include "core/constants.h"

namespace perlan::client {

struct GreetReward {
  int nItemId = 0;
  int nItemCount = 0;
};

struct StarContact {
  int nStarId = 0;
  std::string sName;
  std::string sDesc;
  int nNpcId = 0;
  core::Sex nSex = core::PLAYER_FEMALE;
  int nRank = 1;
  std::string sPicture;
  std::optional<std::vector<std::string>> tbVoice;

  // Unlocked.
  std::optional<Number> nFavor;
  std::optional<Number> nMaxFavor;
  std::optional<int> nFavorLevel;
  bool bMarried = false;
  std::optional<std::string> sAcceptProperty;  // the story that leads to the proposal

  // Offered by a job.
  std::optional<int> nBelong;

  // A locked celebrity.
  bool bLocked = false;
  int nUnLockLevel = 1;
  Number nUnLockCostMoney2 = 0;

  // A spouse's greeting.
  std::optional<GreetReward> tbGreetReward;
};

}  // namespace perlan::client
