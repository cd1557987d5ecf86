// What the bestie's figure offers in the tree scene and in the shared home: her profile, gifts from the bestie shop,
// and parting by agreement or for diamonds.
#pragma once

#include <string>

#include "client/npc/dialogue.h"

namespace perlan::client {

class Game;
class SceneClass;

// Every row first asks whether the relation still holds. `line` is what the bestie says.
Dialogue BestiePartnerDialogue(Game& game, SceneClass& script, const std::string& account, std::string line);

}  // namespace perlan::client
