// What the lesson games draw alike: the cards that a difficulty deals, the box that a garment's icon fits, and the
// flashes of a hint and of a wrong answer.
#pragma once

#include <string>

#include "client/ui/controls.h"

namespace perlan::host {
struct DisplayConfig;
}

namespace perlan::client {

// 4, 6 or 10 cards; 4 for a difficulty that the games don't know.
int CardCount(int difficulty);

// In design pixels.
Size IconBox(const host::DisplayConfig& display);

// The hint's mark shows over the answer at `scale` and shrinks back; the answer swells with it.
ActionList HintFlash(const std::string& mark, const std::string& answer, Number scale);

// The wrong answer's mark shows while its button rocks.
ActionList WrongRock(const std::string& mark, const std::string& button);

}  // namespace perlan::client
