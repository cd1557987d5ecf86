/*
 * Holds the settings read at the start and answers lookups by scene name from them. Those settings
 * also choose the script class made for a visit and the levels that a home's furniture can earn.
 */
#include "client/scene/script.h"
#include "core/home/home.h"

namespace perlan::client {

void SceneRegistry::LoadWorld() {
  world_ = WorldSettings::Load(core);
  read_.Run(world_);
}

std::shared_ptr<SceneClass> SceneRegistry::MakeScript(const SceneSetting& setting) {
  const auto* make = setting.className ? Find(classes_, *setting.className) : nullptr;
  return make ? (*make)(game) : std::make_shared<SceneClass>(game);
}

std::string SceneRegistry::GetSceneDesc(std::string_view name) const {
  const SceneSetting* setting = GetSceneSetting(name);
  return setting ? setting->scenedesc : "";
}

void SceneRegistry::SetPlaneExit(std::string_view destination) {
  SceneSetting* plane = Find(world_.scenes, PRIVATE_PLANE);
  // Redirects the first trigger alone, so that one has to be the plane's door out.
  if (plane && !plane->trigger.empty()) plane->trigger.front().scene = destination;
}

std::string SceneRegistry::GetDecorateLevel(std::string_view sceneName,
                                            std::span<const FurnishedPosition> furniture) const {
  const core::HomeSetting* home = core.Get<core::Home>().GetHomeSetting(sceneName);
  if (!home) return "";
  Number points = 0;
  for (const FurnishedPosition& position : furniture) {
    for (const int style : position.style) {
      if (const core::FurnitureSetting* piece = home->FindStyle(position.pos, style)) points += piece->decorate;
    }
  }
  const std::span<const core::DecorateLevel> levels = core.Get<core::Home>().GetDecorateLevel(home->id);
  if (levels.empty()) return "";
  // A row's `decorate` is the first total that it no longer covers, so the rows must ascend: with
  // rows of 100 and 300, 99 points earn the first and 100 the second. From 300 up no row matches
  // and the last one stands.
  const core::DecorateLevel* level =
      FindIf(levels, [points](const core::DecorateLevel& row) { return row.decorate > points; });
  return (level ? *level : levels.back()).name;
}

}  // namespace perlan::client
