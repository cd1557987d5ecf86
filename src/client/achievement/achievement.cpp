#include "client/achievement/achievement.h"

#include <array>

#include "client/achievement/ui/screens.h"
#include "client/game.h"
#include "client/news/news.h"
#include "client/runtime/client.h"
#include "client/ui/ui.h"
#include "core/achievement/achievement.h"
#include "core/core.h"
#include "core/me/me.h"

namespace perlan::client {
namespace {

constexpr std::array ACHIEVE_NORMAL{ACHIEVE_SUIT,    ACHIEVE_OUTERWEAR,   ACHIEVE_BLOUSE,    ACHIEVE_SKIRT,
                                    ACHIEVE_SHOES,   ACHIEVE_BAG,         ACHIEVE_ACCESSORY, ACHIEVE_HAIRSTYLE,
                                    ACHIEVE_GIFT,    ACHIEVE_SCENE,       ACHIEVE_PET,       ACHIEVE_POP,
                                    ACHIEVE_BEE_HOT, ACHIEVE_FRIEND_POINT};
constexpr std::array ACHIEVE_LIFE{ACHIEVE_LEVEL,    ACHIEVE_RANK,  ACHIEVE_ESTIMATE,  ACHIEVE_HOME,
                                  ACHIEVE_DECORATE, ACHIEVE_FAVOR, ACHIEVE_STARFAVOR, ACHIEVE_MARRIED,
                                  ACHIEVE_JOB,      ACHIEVE_PARTY, ACHIEVE_LEVEL_UP};

}  // namespace

void Achievement::Register() { RegisterAchievementScreens(game.ui); }

void Achievement::OnEnterGame() {
  seenPoints_.clear();
  for (const auto& [id, record] : core.me.GetAchievement()) seenPoints_[id] = record.nPoint;
  canGetReward_.reset();
  refresh_ = game.client.RegisterRefresh([this] { OnRefresh(); });
}

void Achievement::OnLeaveGame() {
  game.client.UnregisterRefresh(refresh_);
  status_ = ACHIEVE_INIT;
  seenPoints_.clear();
  pending_.clear();
}

bool Achievement::AchieveUp(int achieveId) { return game.client.PostSync(action::ACHIEVE_UP, achieveId); }

std::optional<bool> Achievement::CanGetAchieveReward(bool force) {
  if (force) canGetReward_ = HasClaimable(ACHIEVE_PAGE_NORMAL) || HasClaimable(ACHIEVE_PAGE_LIFE);
  return canGetReward_;
}

std::span<const AchieveClass> Achievement::GetAchieveClass(AchievePage page) {
  if (page == ACHIEVE_PAGE_LIFE) return ACHIEVE_LIFE;
  return ACHIEVE_NORMAL;
}

bool Achievement::IsUnlocked(const AchievementLevel& row) const {
  if (!row.depend) return true;
  const AchievementRecord* depend = core.me.GetAchievement(*row.depend);
  return depend && depend->bDone;
}

Achievement::Entries Achievement::GetAchieveList(AchievePage page) const {
  std::map<AchieveClass, Entries> claimable;
  std::map<AchieveClass, Entries> others;
  for (const auto& [id, levels] : core.achievement.GetAchievementSetting()) {
    const AchievementLevel* first = Find(levels, 1);
    if (!first || (first->audit && core.me.IsAuditor())) continue;
    AchievementListEntry entry;
    if (const AchievementRecord* record = core.me.GetAchievement(id)) {
      static_cast<AchievementRecord&>(entry) = *record;
      entry.row = Find(levels, record->nLevel);
    } else {
      entry.nId = id;
      entry.nMaxPoint = first->point;
      entry.row = first;
    }
    if (!entry.row || !IsUnlocked(*entry.row)) continue;
    (entry.IsClaimable() ? claimable : others)[entry.row->achieveClass].push_back(std::move(entry));
  }
  Entries list;
  for (auto* part : {&claimable, &others}) {
    for (const AchieveClass achieveClass : GetAchieveClass(page)) {
      if (Entries* entries = Find(*part, achieveClass)) list.insert(list.end(), entries->begin(), entries->end());
    }
  }
  return list;
}

bool Achievement::HasClaimable(AchievePage page) const {
  const Entries list = GetAchieveList(page);
  return !list.empty() && list.front().IsClaimable();
}

std::string Achievement::GetAchievePictures(int achieveId, int level) const {
  const AchievementLevel* row = core.achievement.GetAchievementSetting(achieveId, level);
  return Text("image/scene/achievement/", row && row->ani ? *row->ani : "");
}

void Achievement::NoteReachedLevels() {
  for (const auto& [id, record] : core.me.GetAchievement()) {
    Number* seen = Find(seenPoints_, id);
    if (!seen) {
      seenPoints_[id] = record.nPoint;
      if (record.nPoint == record.nMaxPoint) pending_.push_back(id);
      continue;
    }
    // Only a change of the point counts, and only one that lands on the target exactly.
    if (record.bDone || record.nPoint == *seen) continue;
    if (record.nPoint == record.nMaxPoint) pending_.push_back(id);
    *seen = record.nPoint;
  }
}

void Achievement::OnRefresh() {
  if (loading_ || Showing() || !game.news.LeftCanShow()) return;
  NoteReachedLevels();
  if (pending_.empty()) return;
  const int id = pending_.front();
  pending_.pop_front();
  const AchievementRecord* record = core.me.GetAchievement(id);
  const AchievementLevel* row = record ? core.achievement.GetAchievementSetting(id, record->nLevel) : nullptr;
  if (!row || !IsUnlocked(*row) || !row->notify) return;
  status_ = ACHIEVE_SHOWING;
  game.ui.OpenWindow(UI_ACHIEVENOTIFY, *record);
}

}  // namespace perlan::client
