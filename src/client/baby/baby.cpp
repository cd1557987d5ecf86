#include "client/baby/baby.h"

#include "client/game.h"
#include "core/baby/baby.h"
#include "core/me/babies.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {

bool Baby::IsBabyHungry(core::Sex sex) const { return core.baby.IsBabyHungry(sex, game.Now()); }

const core::BabyFoodSetting* Baby::GetBabyFoodSetting(core::Sex sex) const {
  const std::optional<core::BabyFeed> feed = core.me.GetBabyFeedInfo(sex, game.Now());
  return core.baby.GetBabyFoodSetting(sex, (feed ? feed->nMoney2Count : 0) + 1);
}

}  // namespace perlan::client
