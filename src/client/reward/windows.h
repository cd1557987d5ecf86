// The windows of the reward pop-ups.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/number.h"
#include "client/ui/window_id.h"
#include "core/shared/item_stack.h"

namespace perlan::client {

// What was granted, for the reward pop-up.
struct RewardRecord {
  Number nExp = 0;
  Number nFame = 0;
  Number nAdviserFame = 0;
  std::string dAdviserRate;
  Number nMoney1 = 0;
  Number nMoney2 = 0;
  Number nEnergy = 0;
  Number nGardenCoin = 0;
  Number nGardenExp = 0;
  Number nGuildMoney = 0;
  Number nExtraGuildMoney = 0;
  std::optional<int> nCostumeId;
  std::optional<int> nItemId;
  std::optional<int> nItemCount;
  std::optional<int> nPhotoFrame;
  std::optional<int> nChatPop;
  std::optional<int> nStarCostumeId;
  std::optional<int> nPresentId;
  std::optional<int> nBabyCostumeId;
  std::vector<int> tbCostumeList;
  std::vector<core::ItemStack> tbItemList;
  Number nBabySkillExp = 0;
  int nBabyType = 0;  // the art skill
  std::optional<Number> nAdviserFavor1;
  std::optional<Number> nAdviserFavor2;
  std::optional<Number> nAdviserFavor3;
};

struct BonusEntry {
  std::string type;
  int id = 0;
  Number count = 0;
};

struct BonusArgs {
  std::vector<BonusEntry> tbList;
};
inline constexpr WindowId<BonusArgs> UI_BONUS{"UI_BONUS"};

inline constexpr WindowId<> UI_RECVREWARD{"UI_RECVREWARD"};
inline constexpr WindowId<> UI_REWARD{"UI_REWARD"};
inline constexpr WindowId<> UI_REWARD_SHOW{"UI_REWARD_SHOW"};

}  // namespace perlan::client
