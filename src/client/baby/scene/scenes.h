// The scenes of children: the classroom of star lessons and the theme park.
#pragma once

namespace perlan::client {

class Scene;

void RegisterChildStudy(Scene& scene);
void RegisterDisneyPark(Scene& scene);

inline void RegisterBabyScenes(Scene& scene) {
  RegisterChildStudy(scene);
  RegisterDisneyPark(scene);
}

}  // namespace perlan::client
