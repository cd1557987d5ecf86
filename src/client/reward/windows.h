// The windows of the reward pop-ups, the monthly sign-in and the login reward. The pop-ups show, and never grant.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/number.h"
#include "client/ui/window_id.h"
#include "core/shared/completion.h"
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

struct RecvRewardArgs {
  RewardRecord tbReward;
  Callback fnCallback;  // after the last reward, or at once when there is none
};
inline constexpr WindowId<RecvRewardArgs> UI_RECVREWARD{"UI_RECVREWARD"};

// The last two are prizes that the player had already, and that were turned into an exchange item.
enum class BonusType { Money1, Money2, Energy, Fame, Exp, Fans, Costume, Item, Custom, ExistCostume, ExistItem };

struct BonusEntry {
  BonusType type = BonusType::Item;
  Number value = 0;
  int id = 0;
  int count = 0;
  bool limit = false;  // a limited prize
  std::string image;
  std::string title;
  int gem_id = 0;
  int gem_count = 0;
};

inline BonusEntry AmountBonus(BonusType type, Number value) { return {.type = type, .value = value}; }
inline BonusEntry CostumeBonus(int id) { return {.type = BonusType::Costume, .id = id}; }
inline BonusEntry ItemBonus(int id, int count) { return {.type = BonusType::Item, .id = id, .count = count}; }

// An empty list is refused, and its callback doesn't run.
struct BonusArgs {
  std::vector<BonusEntry> tbList;
  Callback fnCallback;  // after the last entry
};
inline constexpr WindowId<BonusArgs> UI_BONUS{"UI_BONUS"};

enum RewardType { REWARD_JOB, REWARD_PARTY, REWARD_DATE };

// The friend or star who was invited to a film job, and what that earned.
struct RewardInvite {
  std::optional<std::string> sFriend;
  std::optional<int> nStarId;
  int nRank = 1;
  std::optional<Number> nFame;
  std::optional<Number> nFavor;  // before the speed-up
  std::optional<Number> nExp;
};

struct RewardArgs {
  RewardType nRewardType = REWARD_JOB;
  core::CompletionReward tbReward;
  std::optional<RewardInvite> tbInvite;
  Number nAcceleration = 0;  // of favour
  Callback fnCallback;       // on closing, before the gains are dropped into the scene
};
inline constexpr WindowId<RewardArgs> UI_REWARD{"UI_REWARD"};

// One thing that a random purchase can yield.
struct RewardShowEntry {
  std::optional<int> costume_id;
  std::optional<int> item_id;
  int item_count = 1;
};

struct RewardShowArgs {
  std::vector<RewardShowEntry> tbList;
};
inline constexpr WindowId<RewardShowArgs> UI_REWARD_SHOW{"UI_REWARD_SHOW"};

struct DailyRewardArgs {
  int nDay = 0;
};
inline constexpr WindowId<DailyRewardArgs> UI_DAILYREWARD{"UI_DAILYREWARD"};

enum SigninStatus { STATUS_VIP_WELFARE = -1, STATUS_ALREADYSIGNIN, STATUS_CAN_REPLENISH, STATUS_CAN_SIGNIN };

// A day of the sign-in calendar, or any reward that is only to be looked at.
struct SigninReward {
  int day = 0;
  Number money1 = 0;
  Number money2 = 0;
  Number energy = 0;
  Number fame = 0;
  std::optional<int> item_id;
  int item_count = 1;
  std::optional<int> costume;
  std::optional<int> star_costume;
  int vip_double = 0;
  std::optional<SigninStatus> status;  // nothing for a day still to come
};

struct SigninDetailArgs {
  SigninReward tbReward;
  Callback fnCallBack;  // once the day is signed and its reward has been shown
};
inline constexpr WindowId<SigninDetailArgs> UI_SIGNIN_DETAIL{"UI_SIGNIN_DETAIL"};
inline constexpr WindowId<> UI_DAILY_SIGNIN{"UI_DAILY_SIGNIN"};
inline constexpr WindowId<> UI_SIGNIN_RULE{"UI_SIGNIN_RULE"};

}  // namespace perlan::client
