// Scene effects: bought for a time with paid diamonds, for oneself or as a gift, and worn one to a scene.
#pragma once

#include "core/activity/record.h"
#include "core/activity/settings.h"
#include "core/group.h"
#include "core/scene_effect/protocol.h"

namespace perlan::core {

class SceneEffect final : public Rules<SceneEffect> {
 public:
  using Rules::Rules;
  static constexpr int SLOT = 27;

  void Register(Sync& sync) override;
  void Init() override;

  const std::vector<SceneEffectSetting>& GetSceneEffectSetting() const { return settings_; }
  const SceneEffectSetting* GetSceneEffectSetting(int id) const;

  // Those that have not expired.
  SceneEffects GetSceneEffect(TimeStamp now) const;
  void DropExpiredSceneEffects(TimeStamp now);
  std::optional<int> GetWearSceneEffect(std::string_view scene, TimeStamp now) const;

 private:
  bool c2sBuySceneEffect(TimeStamp now, const SceneEffectOrder& order);
  bool c2sWearSceneEffect(TimeStamp now, int id);
  bool s2cBuySceneEffect(const SceneEffectAnswer& answer);
  bool s2cRecvSceneEffect(const SceneEffectGift& gift);
  bool AddSceneEffect(int id, TimeStamp now);
  bool WearSceneEffect(int id, TimeStamp now);

  ActivityState& state();
  const ActivityState& state() const;

  std::vector<SceneEffectSetting> settings_;
};

}  // namespace perlan::core
