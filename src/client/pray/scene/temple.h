// The temple where the player prays for a child and adopts the first one.
#pragma once

namespace perlan::client {

class Scene;

void RegisterTempleScene(Scene& scene);

}  // namespace perlan::client
