// What the scenes of film jobs and shoots share: the guide's drag arrow and the page about the official account.
#pragma once

#include <optional>
#include <string>

#include "base/number.h"
#include "client/npc/dialogue.h"

namespace perlan::client {

class Game;

// Opens the drag arrow unless it is open or a window covers the scene.
void HoldGuideArrow(Game& game, int layer, std::optional<Number> left, std::optional<Number> right);

// The line that invites the player to follow the official account, with the rows that go there or not.
Dialogue FollowWeibo(Game& game, std::string line);

}  // namespace perlan::client
