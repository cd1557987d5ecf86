// Saves with children in them, for the tests of the baby rules.
#pragma once

#include "core/activity/activity.h"
#include "core/baby/baby.h"
#include "support/rules/rules_test.h"

namespace perlan::core {

inline constexpr Sex GIRL = PLAYER_FEMALE;
inline constexpr Sex BOY = PLAYER_MALE;

class BabyTest : public RulesTest {
 protected:
  static Record Child(Sex sex, int level, Record more = {}) {
    more.Merge({{"sex", sex}, {"level", level}, {"growup", level > BABY_LEVEL_MAX_BABY}});
    return {{"base", more}};
  }

  // The children live at home: she stands in the Shanghai flat that she owns.
  void LoginWith(List children) {
    Login(Patched(RichSave(), Record{{"scene", "sh_home"},
                                     {"home", List{Record{{"id", 1}}}},
                                     {"baby", Record{{"list", std::move(children)}}}}));
  }

  void BecomeTopVip() {
    OnBoth([](Core& side) { side.Get<Me>().AddRecharge(1'000'000); });
  }

  const BabyAttrib& child(Sex sex) const { return *core.Get<Me>().GetBabyBaseAttrib(sex); }
  Number OnGround(DropType type) const { return core.Get<Me>().GetPlayerDropReward(type).amount; }
};

}  // namespace perlan::core
