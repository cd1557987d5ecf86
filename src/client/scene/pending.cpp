/*
 * Gives three members of Scene an empty body and lets three of its scene checks always answer
 * false.
 */
#include "client/scene/scene.h"

namespace perlan::client {

void Scene::Refresh() {}

void Scene::OverlayFadeOut() {}
void Scene::ShowAnimateText(int, Number, Number, std::string_view) {}
bool Scene::IsBeeScene() const { return false; }
bool Scene::IsDressScene() const { return false; }
bool Scene::IsBestieScene() const { return false; }

}  // namespace perlan::client
