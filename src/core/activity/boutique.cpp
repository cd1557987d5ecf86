#include <cmath>

#include "core/activity/activity.h"
#include "core/rules.h"

namespace perlan::core {

bool Activity::CheckBoutiqueRefresh(const BoutiqueInfo& boutique, TimeStamp now) const {
  if (!boutique.tbLastTime || boutique.tbList.empty()) return true;
  if (boutique.nRefreshTime <= 0) return false;
  const auto period = [&](TimeStamp time) {
    return std::floor(Time::CalcTimeStampDiff(time, boutique.tbStartTime) / boutique.nRefreshTime);
  };
  const auto isGone = [this](const BoutiqueOffer& offer) {
    return !offer.nItemId || !GetBoutiqueItemSetting(*offer.nItemId);
  };
  return period(now) > period(*boutique.tbLastTime) || FindIf(boutique.tbList, isGone);
}

bool Activity::AwaitsBoutiqueFill() const { return state().nBoutiqueFillsAwaited > 0; }

// A list on its way is the renewal: the server, which filled it as it answered, would refuse another.
bool Activity::c2sGetBoutiqueItem(TimeStamp now) {
  const std::optional<BoutiqueInfo> boutique = core().Get<Me>().GetBoutiqueInfo();
  if (!boutique || !CheckBoutiqueRefresh(*boutique, now) || AwaitsBoutiqueFill()) return false;
  ++state().nBoutiqueFillsAwaited;
  return true;
}

// Nobody pays for a list that would be filled anew anyway. The fee doesn't count as spending for events.
bool Activity::c2sRefreshBoutiqueItem(TimeStamp now) {
  const std::optional<BoutiqueInfo> boutique = core().Get<Me>().GetBoutiqueInfo();
  if (!boutique || CheckBoutiqueRefresh(*boutique, now) || !boutique->nRefreshMoney2) return false;
  if (!core().Get<Me>().CostMoney(0, *boutique->nRefreshMoney2)) return false;
  ++state().nBoutiqueFillsAwaited;
  return true;
}

bool Activity::s2cGetBoutiqueItem(const std::optional<BoutiqueRecord>& boutique) {
  BoutiqueFillCame();
  core().Get<Me>().UpdateBoutique(boutique);
  return true;
}

void Activity::BoutiqueFillCame() {
  int& awaited = state().nBoutiqueFillsAwaited;
  awaited = std::max(awaited - 1, 0);
}

}  // namespace perlan::core
