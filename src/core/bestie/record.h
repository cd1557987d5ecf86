// The player's own side of the besties. What the pair shares the server keeps: see pair.h.
#pragma once

#include <map>
#include <optional>
#include <utility>

#include "base/time_stamp.h"
#include "base/value.h"
#include "core/bestie/constants.h"
#include "core/item/constants.h"
#include "core/shared/busy_flag.h"
#include "core/shared/item_stack.h"
#include "core/shared/spent.h"

namespace perlan::core {

struct BestieInfo {
  std::map<BestieCareType, int> tbCareTree;  // on the day of the last care
  std::optional<TimeStamp> tbCareTreeTime;
  std::map<std::pair<ItemType, int>, int> tbDailyBuy;  // pieces of the limited goods, on the day of the last purchase
  std::optional<TimeStamp> tbDailyBuyTime;
};

// A step that is paid for and waits for the server's answer.
struct PendingStep {
  TimeStamp time;
  Spent spent;
  std::optional<ItemStack> items;  // paid beside the money
  Record log;                      // written on success
};

struct PendingCare : PendingStep {
  BestieCareType type{};
  std::optional<ItemStack> reward;  // before the server's multiplier
};

struct PendingPurchase : PendingStep {
  ItemType type{};
  int id = 0;
  int count = 0;
  bool gift = false;
};

struct BestieState {
  BestieInfo tbBestieInfo;

  // These last only until logout.
  BusyFlag bQueryBestieList;
  BusyFlag bQueryBestieInfo;
  BusyFlag bBestiePlant;
  std::optional<PendingStep> tbBestieApply;
  std::optional<PendingStep> tbBestieBuild;
  std::optional<PendingStep> tbDelBestie;
  std::optional<PendingCare> tbBestieCareTree;
  std::optional<PendingStep> tbBestieChangeName;
  std::optional<PendingPurchase> tbBestieExchange;
  std::optional<PendingStep> tbBuyBestiePhotoBg;
  std::optional<PendingStep> tbBuyBestiePhotoPos;
};

}  // namespace perlan::core
