// The sample garden's ids, for the tests of the garden rules.
#pragma once

#include "core/garden/garden.h"
#include "support/rules/rules_test.h"

namespace perlan::core {

class GardenTest : public RulesTest {
 protected:
  static constexpr int SEED = 6201;  // ripens in an hour; each help-watering saves five minutes
  static constexpr int FLOWER = 6221;
  static constexpr int FERTILIZER = 6241;  // saves ten minutes
  static constexpr const char* NEIGHBOUR = "001002";

  void Give(int itemId, int count) {
    OnBoth([&](Core& side) { side.Get<Me>().AddItem(itemId, count); });
  }

  int Held(int itemId) const { return core.Get<Me>().GetItemCount(itemId); }
  const GardenRecord& garden() const { return core.Get<Me>().GetGardenInfo(); }
};

}  // namespace perlan::core
