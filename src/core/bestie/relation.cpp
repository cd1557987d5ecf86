// From the first look at the candidates to the separation.
#include "core/bestie/bestie.h"
#include "core/home/settings.h"
#include "core/rules.h"

namespace perlan::core {

// The account must belong to the pair, since whatever isn't `first` gets `first` back: with a pair
// of a and b, a gives b, b gives a, and a stranger c would also give a.
std::optional<std::string> Bestie::GetBestieAccount(std::string_view account, const BestieRecord* pair) {
  if (!pair) return std::nullopt;
  return account == pair->first ? pair->second : pair->first;
}

bool Bestie::c2sQueryBestieList() { return state().bQueryBestieList.Take(); }

bool Bestie::s2cQueryBestieList() { return state().bQueryBestieList.Release(); }

bool Bestie::c2sQueryBestieInfo() { return state().bQueryBestieInfo.Take(); }

bool Bestie::s2cQueryBestieInfo(const BestieNews& news) {
  // Done whether or not a query is waiting, because news also comes unasked. News without a pair,
  // or with a pair that has no home, takes the home away.
  if (news.bestie_info && news.bestie_info->home) {
    core().Get<Me>().SetHomeInfo(BESTIE_HOME_ID, *news.bestie_info->home);
  } else {
    core().Get<Me>().RemoveHomeInfo(BESTIE_HOME_ID);
  }
  return state().bQueryBestieInfo.Release();
}

bool Bestie::c2sBestieApply(TimeStamp now, const BestieApplication& application) {
  // Both limits count in: 2000 points at level 20 pass. They are tested before Begin, so a refusal
  // costs nothing.
  if (core().Get<Me>().GetFriendshipPoint(application.account) < BESTIE_FRIENDSHIP_POINT) return false;
  if (core().Get<Me>().GetBaseAttrib().nLevel < BESTIE_OPEN_LEVEL) return false;
  return Begin(&BestieState::tbBestieApply, now, BESTIE_APPLY_ITEM_COUNT * BESTIE_APPLY_ITEM_MONEY2,
               {{"dst_account", application.account}, {"is_apply", 1}});
}

AsyncDropId Bestie::s2cBestieApply(const BestieAnswer& answer) {
  // Logged under the same event as the acceptance; `is_apply` tells them apart, 1 here and 0
  // there.
  return FinishOnPick("bestie_apply", &BestieState::tbBestieApply, answer, "bestie_build");
}

bool Bestie::c2sBestieBuild(TimeStamp now, const BestieAcceptance& acceptance) {
  // Refusing is free and fills no slot, so Finish later finds nothing to settle for its answer.
  if (acceptance.refuse) return true;
  return Begin(&BestieState::tbBestieBuild, now, BESTIE_BUILD_ITEM_COUNT * BESTIE_BUILD_ITEM_MONEY2,
               {{"dst_account", acceptance.account}, {"is_apply", 0}});
}

AsyncDropId Bestie::s2cBestieBuild(const BestieAnswer& answer) {
  return FinishOnPick("bestie_build", &BestieState::tbBestieBuild, answer, "bestie_build");
}

bool Bestie::c2sDelBestie(TimeStamp now, const BestieSeparation& separation) {
  // Without force the price is 0, yet the step still takes the slot, which blocks a second request
  // and carries the log.
  return Begin(&BestieState::tbDelBestie, now, separation.force ? BESTIE_FORECE_SEPARATE_MONEY2 : 0,
               {{"dst_account", separation.account}, {"force", separation.force ? 1 : 0}});
}

AsyncDropId Bestie::s2cDelBestie(const BestieSeparationAnswer& answer) {
  return core().Get<Me>().AddAsyncDrop("del_bestie", [this, answer] {
    // Has to precede Finish, which moves the step out of its slot and writes the log. This extra
    // entry is why FinishOnPick isn't used.
    if (state().tbDelBestie) state().tbDelBestie->log.Set("apply", answer.apply);
    return Finish(&BestieState::tbDelBestie, answer, "bestie_del");
  });
}

}  // namespace perlan::core
