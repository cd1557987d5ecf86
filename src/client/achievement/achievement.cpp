/*
 * Builds the achievement lists, answers whether a reward can be claimed, and opens a banner when
 * an achievement's points reach their target. Entering the game notes the present points and
 * registers OnRefresh, which compares them with the current records through NoteReachedLevels,
 * queues what was reached and announces one entry at a time. Scene steps set the loading flag that
 * holds banners back, and CloseShow has to be called before the next one can open. Leaving the
 * game unregisters the refresh and clears the queue.
 */
#include "client/achievement/achievement.h"

#include <array>

#include "client/achievement/ui/screens.h"
#include "client/game.h"
#include "client/news/news.h"
#include "client/runtime/client.h"
#include "client/scene/scene.h"
#include "client/ui/ui.h"
#include "core/achievement/achievement.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// The order here is the order of the classes on the page. GetAchieveList picks entries by these
// two arrays, so a class in neither is not listed and does not count as claimable.
constexpr std::array ACHIEVE_NORMAL{core::ACHIEVE_SUIT,      core::ACHIEVE_OUTERWEAR,   core::ACHIEVE_BLOUSE,
                                    core::ACHIEVE_SKIRT,     core::ACHIEVE_SHOES,       core::ACHIEVE_BAG,
                                    core::ACHIEVE_ACCESSORY, core::ACHIEVE_HAIRSTYLE,   core::ACHIEVE_GIFT,
                                    core::ACHIEVE_SCENE,     core::ACHIEVE_PET,         core::ACHIEVE_POP,
                                    core::ACHIEVE_BEE_HOT,   core::ACHIEVE_FRIEND_POINT};
constexpr std::array ACHIEVE_LIFE{core::ACHIEVE_LEVEL,     core::ACHIEVE_RANK,     core::ACHIEVE_ESTIMATE,
                                  core::ACHIEVE_HOME,      core::ACHIEVE_DECORATE, core::ACHIEVE_FAVOR,
                                  core::ACHIEVE_STARFAVOR, core::ACHIEVE_MARRIED,  core::ACHIEVE_JOB,
                                  core::ACHIEVE_PARTY,     core::ACHIEVE_LEVEL_UP};

}  // namespace

void Achievement::Register() {
  RegisterAchievementScreens(game.Get<Ui>());
  game.Get<Scene>().AddStep(ChangeLeaving::ACHIEVEMENT, [this] { SetLoading(true); });
  game.Get<Scene>().AddStep(ChangeCounted::ACHIEVEMENT, [this] {
    // At any other count the earlier answer of CanGetAchieveReward stands.
    if (game.Get<Scene>().GetLoadSceneCount() == 2) CanGetAchieveReward(true);
  });
  game.Get<Scene>().AddStep(ChangeShown::ACHIEVEMENT, [this] { SetLoading(false); });
  game.Get<Scene>().SetAchievementBadge(
      [this](int achieveId, int level) { return GetAchievePictures(achieveId, level); });
}

void Achievement::OnEnterGame() {
  seenPoints_.clear();
  // Points already on their target at entry are noted as seen, so they are not announced again at
  // each login.
  for (const auto& [id, record] : core.Get<core::Me>().GetAchievement()) seenPoints_[id] = record.nPoint;
  // Makes the first NoteReachedLevels compare the records instead of taking them for unchanged.
  seenRevision_ = -1;
  canGetReward_.reset();
  refresh_ = game.Get<Client>().RegisterRefresh([this] { OnRefresh(); });
}

void Achievement::OnLeaveGame() {
  game.Get<Client>().UnregisterRefresh(refresh_);
  // A banner still open on leaving would otherwise keep Showing() true and hold back those of the
  // next game.
  status_ = ACHIEVE_INIT;
  seenPoints_.clear();
  pending_.clear();
}

bool Achievement::AchieveUp(int achieveId) { return game.Get<Client>().PostSync(core::action::ACHIEVE_UP, achieveId); }

std::optional<bool> Achievement::CanGetAchieveReward(bool force) {
  // Builds up to two whole lists, which is why the answer is kept and not worked out on each call.
  if (force) canGetReward_ = HasClaimable(ACHIEVE_PAGE_NORMAL) || HasClaimable(ACHIEVE_PAGE_LIFE);
  return canGetReward_;
}

std::span<const core::AchieveClass> Achievement::GetAchieveClass(AchievePage page) {
  if (page == ACHIEVE_PAGE_LIFE) return ACHIEVE_LIFE;
  return ACHIEVE_NORMAL;
}

bool Achievement::IsUnlocked(const core::AchievementLevel& row) const {
  if (!row.depend) return true;
  // A dependency the player has no record of counts as not done, so the row stays locked.
  const core::AchievementRecord* depend = core.Get<core::Me>().GetAchievement(*row.depend);
  return depend && depend->bDone;
}

Achievement::Entries Achievement::GetAchieveList(AchievePage page) const {
  std::map<core::AchieveClass, Entries> claimable;
  std::map<core::AchieveClass, Entries> others;
  for (const auto& [id, levels] : core.Get<core::Achievement>().GetAchievementSetting()) {
    const core::AchievementLevel* first = Find(levels, 1);
    if (!first || (first->audit && core.Get<core::Me>().IsAuditor())) continue;
    AchievementListEntry entry;
    if (const core::AchievementRecord* record = core.Get<core::Me>().GetAchievement(id)) {
      // Copies just the record part of the entry; `row` is set separately, to the settings of the
      // level the player is at.
      static_cast<core::AchievementRecord&>(entry) = *record;
      entry.row = Find(levels, record->nLevel);
    } else {
      // Without a record the entry stands at level 1 with no progress, and takes its id and target
      // from the settings.
      entry.nId = id;
      entry.nMaxPoint = first->point;
      entry.row = first;
    }
    // `row` is null when the settings lack the record's level; such an achievement is left out.
    if (!entry.row || !IsUnlocked(*entry.row)) continue;
    (entry.IsClaimable() ? claimable : others)[entry.row->achieveClass].push_back(std::move(entry));
  }
  Entries list;
  // Claimable entries of all the page's classes precede the rest: a claimable pair of shoes comes
  // before a suit that cannot be claimed, though suits are the earlier class.
  for (auto* part : {&claimable, &others}) {
    for (const core::AchieveClass achieveClass : GetAchieveClass(page)) {
      if (Entries* entries = Find(*part, achieveClass)) list.insert(list.end(), entries->begin(), entries->end());
    }
  }
  return list;
}

bool Achievement::HasClaimable(AchievePage page) const {
  const Entries list = GetAchieveList(page);
  // Relies on GetAchieveList putting claimable entries first, so the front one decides.
  return !list.empty() && list.front().IsClaimable();
}

std::string Achievement::GetAchievePictures(int achieveId, int level) const {
  const core::AchievementLevel* row = core.Get<core::Achievement>().GetAchievementSetting(achieveId, level);
  return Text("image/scene/achievement/", row && row->ani ? *row->ani : "");
}

void Achievement::NoteReachedLevels() {
  // Stores the new revision and compares the old one in a single step; with equal revisions the
  // walk over the records is skipped.
  if (std::exchange(seenRevision_, game.GetRecordRevision()) == game.GetRecordRevision()) return;
  for (const auto& [id, record] : core.Get<core::Me>().GetAchievement()) {
    Number* seen = Find(seenPoints_, id);
    if (!seen) {
      seenPoints_[id] = record.nPoint;
      // A record that has appeared since entry has no earlier point to compare, so being on the
      // target is enough.
      if (record.nPoint == record.nMaxPoint) pending_.push_back(id);
      continue;
    }
    // Only a change of the point counts, and only one that lands on the target exactly.
    if (record.bDone || record.nPoint == *seen) continue;
    // With a target of 10, going from 8 to 10 queues the achievement, while going from 8 to 11
    // does not.
    if (record.nPoint == record.nMaxPoint) pending_.push_back(id);
    *seen = record.nPoint;
  }
}

void Achievement::OnRefresh() {
  // Returns before anything is noted, so a change made meanwhile is still found later, measured by
  // the point it has by then.
  if (loading_ || Showing() || !game.Get<News>().LeftCanShow()) return;
  NoteReachedLevels();
  if (pending_.empty()) return;
  const int id = pending_.front();
  // Taken out before the checks below: an entry that fails them is dropped, not tried again.
  pending_.pop_front();
  const core::AchievementRecord* record = core.Get<core::Me>().GetAchievement(id);
  // The record is read afresh, as its level may have changed while the id was waiting.
  const core::AchievementLevel* row =
      record ? core.Get<core::Achievement>().GetAchievementSetting(id, record->nLevel) : nullptr;
  if (!row || !IsUnlocked(*row) || !row->notify) return;
  // From here on further refreshes stop at Showing(), and the remaining ids wait in the queue.
  // `record` is not null here, since `row` is found only through it.
  status_ = ACHIEVE_SHOWING;
  game.Get<Ui>().OpenWindow(UI_ACHIEVENOTIFY, *record);
}

}  // namespace perlan::client
