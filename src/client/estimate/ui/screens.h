// The screens, scenes and NPC scripts of magazine shoots.
#pragma once

namespace perlan::client {

class Game;
class Ui;

void RegisterEstimateScreens(Ui& ui);
void RegisterOrderEstimate(Ui& ui);
void RegisterEstimateResult(Ui& ui);
void RegisterEstimateShare(Ui& ui);

void RegisterEstimateScenes(Game& game);
void RegisterShootStudio(Game& game);

}  // namespace perlan::client
