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

// Why she may not go to a scene now, in the order the checks are made.
enum class SceneBar {
  NONE,
  UNKNOWN,   // the scene list lacks it
  LOCKED,    // its story step is not reached: its doors show locked
  LEVEL,     // travel there asks for a higher level
  RANK,      // or a higher fame rank
  UNBOUGHT,  // a paid scene she has not bought
  CLOSED,    // a party club's venue that she has not entered today
};

class MeDrops : public Rules<MeDrops, CorePart> {
 public:
  using Rules::Rules;

  // Empty for a role that has not been anywhere yet.
  const std::string& GetCurrentScene() const;
  bool GetCostMoneyScene(std::string_view scene) const;
  // A scene with a price that she has not bought; going there offers it instead.
  bool IsUnboughtScene(std::string_view scene) const;
  // Its story step is set, or it asks for none.
  bool IsSceneUnlocked(std::string_view scene) const;
  // LEVEL, RANK or NONE: what travel there asks of her.
  SceneBar CheckSceneGate(std::string_view scene) const;
  SceneBar CheckGotoScene(TimeStamp now, std::string_view scene) const;
  // The rule of "goto_scene": only where she may go now, and never where she stands.
  bool GotoScene(TimeStamp now, const std::string& scene);
  // Where a rule of the game itself takes her, such as her home at a wedding.
  void MoveToScene(const std::string& scene);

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
