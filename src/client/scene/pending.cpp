#include "client/scene/scene.h"

namespace perlan::client {

void Scene::Refresh() {}

}  // namespace perlan::client
