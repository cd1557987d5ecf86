// Every scene's settings, and the scene scripts by the names in those settings.
#pragma once

#include <memory>
#include <span>

#include "client/scene/component.h"
#include "client/scene/scene_class.h"
#include "client/scene/steps.h"

namespace perlan::client {

// Who reads the world once it is read at the start.
enum class WorldRead { TASK_GUIDE };

// The styles that a home has at one of its positions.
struct FurnishedPosition {
  int pos = 0;
  std::vector<int> style;
};

class SceneRegistry : public SceneComponent {
 public:
  using SceneComponent::SceneComponent;

  // Makes `Script` the class of every scene whose row names it. Further arguments go to its constructor, after the
  // Game.
  template <class Script, class... Args>
  void AddClass(std::string_view name, Args... args) {
    classes_[std::string(name)] = [args...](Game& owner) {
      return std::shared_ptr<SceneClass>(new Script(owner, args...));
    };
  }
  bool HasClass(std::string_view name) const { return classes_.contains(name); }
  // In a feature's Register.
  void AddStep(WorldRead slot, std::function<void(const WorldSettings&)> step) { read_.Add(slot, std::move(step)); }
  // A scene without a script gets one that does nothing.
  std::shared_ptr<SceneClass> MakeScript(const SceneSetting& setting);

  const WorldSettings& GetWorld() const { return world_; }
  // As read at the start. Null for a name that the list lacks.
  const SceneSetting* GetSceneSetting(std::string_view name) const { return Find(world_.scenes, name); }
  // Empty for a name that the list lacks.
  std::string GetSceneDesc(std::string_view name) const;
  // The one change that the stored settings ever see.
  void SetPlaneExit(std::string_view destination);

  // The name of the level that this furniture earns in the home of that scene.
  std::string GetDecorateLevel(std::string_view sceneName, std::span<const FurnishedPosition> furniture) const;

 protected:
  void LoadWorld();

 private:
  WorldSettings world_;
  TextMap<std::function<std::shared_ptr<SceneClass>(Game&)>> classes_;
  SceneSteps<WorldRead, const WorldSettings&> read_;
};

}  // namespace perlan::client
