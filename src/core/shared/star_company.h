// What dates and parties have in common: taps that cost energy and cash, and answers, both of which please a star.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/time_stamp.h"
#include "core/group.h"
#include "core/player/constants.h"
#include "core/shared/bubbles.h"

namespace perlan::core {

class Core;
class View;

struct CompanyReward {
  Number exp = 0;
  Number fame = 0;
  Number favor = 0;

  void Describe(Fields& io);
};

struct CompanyEndReward : CompanyReward {
  Number news_fame = 0;

  void Describe(Fields& io);
};

// One tap. A bubble's first tap pays the cash of all its taps, and its last brings their progress, fame and favour.
struct CompanyTap : CompanyReward {
  Number cost_energy = 0;
  Number cost_money1 = 0;
  Number star = 0;

  void Describe(Fields& io);
};

// One of the answers that a conversation offers.
struct ChatOption {
  std::string text;
  bool right = false;
  std::optional<int> emoji;
  std::optional<std::string> reply;
};

// Those of the columns "right1", "right2", "wrong1" and "wrong2" that are filled, in that order.
void DescribeChatOptions(Fields& io, std::vector<ChatOption>& options);

// One plus the favour speed-ups that run.
Number FavorFactor(const View& core, TimeStamp now);

// The rules of the time spent with one star, or at a party without a host with none.
class StarCompany {
 public:
  StarCompany(Core& owner, std::optional<int> starId, TimeStamp now) : core(owner), starId_(starId), now_(now) {}

  // The cash that the tap took; nothing when it is refused. A finished bubble leaves `open`.
  std::optional<Number> Tap(PopMap& open, const PopSetting& pop, const CompanyTap& tap, DropType progress);
  void DropReward(const CompanyReward& reward);

 private:
  void DropFavor(Number amount);

  CoreAccess core;
  std::optional<int> starId_;
  TimeStamp now_;
};

}  // namespace perlan::core
