// What the components of Scene have in common.
#pragma once

#include "client/scene/settings.h"

namespace perlan::client {

class Scene;

class SceneComponent : public GamePart {
 public:
  SceneComponent(Game& owner, Scene& whole);

 protected:
  // Guide gates concern female players only.
  std::optional<int> FemaleGuideStep() const;
  bool IsFemaleBefore(int step) const;
  bool IsTaskActive(int taskId) const;
  int CountOpenSubTasks(int taskId) const;
  void PlaySfx(std::string_view path) const;

  Scene& scene;
  host::Scenes& stage;
};

}  // namespace perlan::client
