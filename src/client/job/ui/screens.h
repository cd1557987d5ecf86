// The screens, scenes and NPC scripts of film jobs.
#pragma once

namespace perlan::client {

class Game;
class Npc;
class Scene;
class Ui;

void RegisterJobScreens(Ui& ui);
void RegisterJobReadScript(Ui& ui);
void RegisterOrderJob(Ui& ui);

void RegisterJobScenes(Game& game);
void RegisterStudio(Scene& scene);
void RegisterDirector(Npc& npc);

}  // namespace perlan::client
