// Recruitment: a junior applies to a senior found by his player number, the senior takes her up in his mailbox, and
// claims rewards as his juniors grow. The server keeps who recruited whom; this keeps its last answer.
#pragma once

#include <optional>
#include <string>

#include "client/group.h"
#include "core/recruit/protocol.h"

namespace perlan::client {

// Of a reward not claimed yet: the juniors who count for it, and how many it needs.
struct RecruitProgress {
  int count = 0;
  int needed = 0;
};

class Recruit final : public Group {
 public:
  static constexpr int SLOT = 42;
  using Group::Group;

  void Register() override;
  void Init() override;
  void OnEnterGame() override;
  void OnLeaveGame() override;

  bool QueryRecruit();
  // The last answer of the login, or null.
  const core::RecruitRelation* GetRecruitInfo() const { return cache_ ? &*cache_ : nullptr; }
  // True when it can be claimed now, false when it was claimed; nothing when it is not reached, has no row, or the
  // relation isn't known yet.
  std::optional<bool> CheckReward(int rewardId) const;
  // Nothing when claimed, without a row or before the relation is known.
  std::optional<RecruitProgress> GetRewardProgress(int rewardId) const;
  // Rewards that can be claimed now. Asks for the relation when there is none or it is a minute old.
  int GetRewardCount();

  bool RecruitReward(int rewardId);
  // Applies to the senior; above the level limit the player is told so, and nothing is sent.
  bool Recruited(const std::string& account);
  bool RemoveRecruit(const std::string& account);

 private:
  void OnQueryRecruit(const core::RecruitRelation& relation);
  void OnRecruitReward(const core::RecruitRewardAnswer& answer, std::optional<core::AsyncDropId> drop);
  void OnRecruited(const core::RecruitedAnswer& answer);
  void OnRecruitDeal(const core::RecruitDeal& deal);
  void OnRemoveRecruit(const core::RecruitRemoval& answer);
  void Forget();

  std::optional<core::RecruitRelation> cache_;
  // Counted again only when the relation or the claimed rewards changed.
  std::optional<int> claimable_;
};

}  // namespace perlan::client
