// The registrations of the dress contest's screens and scene.
#pragma once

namespace perlan::client {

class Game;
class Ui;

void RegisterDressScreens(Game& game);
void RegisterDressVote(Ui& ui);
void RegisterDressRecord(Ui& ui);
void RegisterDressRank(Ui& ui);
void RegisterDressExchange(Ui& ui);
void RegisterDressScene(Game& game);

}  // namespace perlan::client
