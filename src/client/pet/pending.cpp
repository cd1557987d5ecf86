#include "client/pet/pet.h"

namespace perlan::client {

bool Pet::OwnPet(int) { return false; }

bool Pet::FeedPet(int, int) { return false; }

bool Pet::CarePet(int) { return false; }

bool Pet::BringPet(int, bool, std::function<void()>) { return false; }

void Pet::CareAllPets() {}
void Pet::FeedAllPets(int) {}

}  // namespace perlan::client
