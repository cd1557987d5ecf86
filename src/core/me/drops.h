// The scene the player stands in, and the rewards that lie on its ground until they are tapped.
#pragma once

#include <string>
#include <string_view>

#include "core/group.h"
#include "core/player/attributes.h"

namespace perlan::core {

// Some of what lies on the ground. On the wire {type, info}, with info the amount or, by id, {id, num}.
struct DropRecord {
  DropType type = PLAYER_DROP_EXP;
  Number num = 1;
  int id = 0;  // the star, home or item, for the types dropped by id

  bool operator==(const DropRecord&) const = default;

  static DropRecord FromValue(const Value& value, const Place& place);
  Value ToValue() const;
};

class MeDrops : public CorePart {
 public:
  using CorePart::CorePart;

  // Empty for a role that has not been anywhere yet.
  const std::string& GetCurrentScene() const;
  bool GetCostMoneyScene(std::string_view scene) const;
  bool GotoScene(const std::string& scene);

  bool SearchObj(TimeStamp now, SearchType type);

  const GroundPile& GetPlayerDropReward(DropType type) const;
  // Both are false for an amount of 0 or less.
  bool DropReward(DropType type, Number amount);
  bool DropReward(DropType type, int id, Number amount);
  bool PickReward(const DropRecord& drop, TimeStamp now);
  bool PickAllRewards(TimeStamp now);

  // Marks the level-up notice of the current level as seen.
  bool LevelupReward();

 private:
  void Grant(const DropRecord& drop, TimeStamp now);
};

}  // namespace perlan::core
