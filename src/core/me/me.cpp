/*
 * Runs the steps of login and logout across the facets and other rules, which work on the current
 * record, so SetPlayer must have set one before.
 */
#include "core/achievement/achievement.h"
#include "core/return_back/return_back.h"
#include "core/rules.h"
#include "core/task/task.h"

namespace perlan::core {

Me::Me(Core& owner) : Facets(owner), core(owner) {}

void Me::OnLogin(TimeStamp now) {
  RecoverEnergyAtLogin(now);
  for (const SearchType type : SEARCH_TYPES) RecoverSearch(now, type);
  core().Get<Task>().RecoverTask(now);
  core().Get<Achievement>().AchieveRecover();
  core().Get<Return>().OnLogin(now);
}

void Me::OnLogout(TimeStamp now) {
  PickAllAsyncDrop();
  PickAllRewards(now);
}

}  // namespace perlan::core
