// Children.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/group.h"
#include "core/baby/protocol.h"
#include "core/baby/settings.h"
#include "core/constants.h"

namespace perlan::client {

class Baby final : public Group {
 public:
  using Group::Group;

  void CheckLevelup();
  std::vector<int> GetBabyWearing(core::Sex sex) const;
  // Checks the price, asks the server and tells how it went.
  bool AdoptSecondBaby(core::SecondAdoption type);

  // A cash feeding is possible now: today's count isn't used up and the last one has cooled down.
  bool IsBabyHungry(core::Sex sex) const;
  // The diamond food of the child's next diamond feeding today.
  const core::BabyFoodSetting* GetBabyFoodSetting(core::Sex sex) const;
  // What the child says when touched, in the player's arms or not.
  std::string GetBabyChatMsg(bool onHold, core::Sex sex) const;
  // A baby at the top baby level with experience one short of its maximum.
  bool CanGrowUp(core::Sex sex) const;
  // Tests the cooldown, the day's counts and the money, with their own boxes, then posts the feeding.
  bool FeedBaby(const core::FeedBabyOrder& order);
  // Drops the exchange items of the stored item experience and posts the growing up.
  bool GrowUp(core::Sex sex);
  // Whether the level-up box stays away when a child reaches the top baby level.
  void SetLevelUpNoShow(bool noShow);
  // The park outing of one child, or of both without a sex; tests the tasks, the day's count, growth and money.
  void EnterDisney(std::optional<core::Sex> sex);
};

}  // namespace perlan::client
