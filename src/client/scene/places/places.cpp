/*
 * Registers the place scripts city by city; the functions are declared here, not in a header, so
 * their signatures must match the definitions.
 */
#include "client/scene/places/places.h"

namespace perlan::client {

void RegisterShanghai(Scene& scene);
void RegisterBeijing(Scene& scene);
void RegisterHongKong(Scene& scene);
void RegisterLosAngeles(Scene& scene);
void RegisterAbroad(Scene& scene);

void RegisterPlaceScripts(Scene& scene) {
  RegisterShanghai(scene);
  RegisterBeijing(scene);
  RegisterHongKong(scene);
  RegisterLosAngeles(scene);
  RegisterAbroad(scene);
}

}  // namespace perlan::client
