// The doors of the current scene.
#pragma once

#include <functional>

#include "client/scene/component.h"

namespace perlan::client {

class SceneTriggers : public SceneComponent {
 public:
  using SceneComponent::SceneComponent;

  void LoadTrigger();
  // By the `id` of a row of the current setting.
  void LockTrigger(SceneId trigger) { SetLock(trigger, true); }
  void RecoverTrigger(SceneId trigger) { SetLock(trigger, false); }
  // Every door that leads there.
  void LockSceneTrigger(std::string_view destination) { SetSceneLock(destination, true); }
  void RecoverSceneTrigger(std::string_view destination) { SetSceneLock(destination, false); }
  // Opens every locked door and lets it lead there.
  void RedirectLockedTriggers(const std::string& destination);
  // These leave the pictures, and locked doors stay locked.
  void DisableAllTrigger();
  void EnableAllTrigger();

  // Who may hold the player back at a door, in its Register: it runs `leave` when she goes on.
  void SetDoorCheck(std::function<void(std::function<void()> leave)> check) { doorCheck_ = std::move(check); }
  void CloseSpecialSceneList();

 protected:
  void OnTriggerTouched(SceneId trigger);
  // False for a list that is none of a door's.
  bool OnSpecialListTouched(SceneId list, int row);
  void ClearTriggers();

 private:
  struct Door {
    size_t row = 0;  // in the current setting
    SceneId picture;
    SceneId halo;
  };

  TriggerRow& RowOf(const Door& door);
  void Draw(Door& door);
  void SetLock(SceneId trigger, bool lock);
  void SetSceneLock(std::string_view destination, bool lock);
  std::optional<std::string_view> ShootGuideRefusal(int step, std::string_view destination) const;
  std::optional<std::string_view> GuideRefusal(std::string_view destination) const;
  void OpenRoomList(SceneId trigger);

  std::map<SceneId, Door> LayerTrigger;
  std::map<SceneId, SceneId> SpecialSceneList;  // the door that each open list belongs to
  std::function<void(std::function<void()> leave)> doorCheck_;
};

}  // namespace perlan::client
