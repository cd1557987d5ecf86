// The lists of the achievement screen, and the watcher that announces a level as it is reached.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "client/achievement/windows.h"
#include "client/group.h"
#include "client/runtime/handles.h"

namespace perlan::core {
struct AchievementLevel;
}

namespace perlan::client {

// The player's record, or a blank one, with the settings of its level.
struct AchievementListEntry : core::AchievementRecord {
  const core::AchievementLevel* row = nullptr;
};

class Achievement final : public Group {
 public:
  static constexpr int SLOT = 27;
  using Group::Group;
  using Entries = std::vector<AchievementListEntry>;

  void Register() override;
  void Init() override {
    loading_ = true;
    status_ = ACHIEVE_INIT;
    pending_.clear();
  }
  void OnEnterGame() override;
  void OnLeaveGame() override;

  // No banner opens during a change of scene.
  void SetLoading(bool loading) { loading_ = loading; }
  // From the request for a banner until it has closed.
  bool Showing() const { return status_ == ACHIEVE_SHOWING; }
  void CloseShow() { status_ = ACHIEVE_INIT; }

  bool AchieveUp(int achieveId);
  // Some level can be claimed. The answer stands until it is forced again; nothing before the first time.
  std::optional<bool> CanGetAchieveReward(bool force = false);

  // The classes of a page, in their order.
  static std::span<const core::AchieveClass> GetAchieveClass(AchievePage page);
  // What can be claimed comes first.
  Entries GetAchieveList(AchievePage page) const;
  Entries GetNormalAchieveList() const { return GetAchieveList(ACHIEVE_PAGE_NORMAL); }
  Entries GetLifeAchieveList() const { return GetAchieveList(ACHIEVE_PAGE_LIFE); }
  bool HasClaimable(AchievePage page) const;

  std::string GetAchievePictures(int achieveId, int level) const;

 private:
  enum BannerStatus { ACHIEVE_INIT = 1, ACHIEVE_SHOWING };

  void OnRefresh();
  void NoteReachedLevels();
  bool IsUnlocked(const core::AchievementLevel& row) const;

  bool loading_ = true;
  BannerStatus status_ = ACHIEVE_INIT;
  std::map<int, Number> seenPoints_;  // the points last seen, by achievement
  int seenRevision_ = -1;             // the record's revision when they were seen
  std::deque<int> pending_;
  std::optional<bool> canGetReward_;
  RefreshId refresh_;
};

}  // namespace perlan::client
