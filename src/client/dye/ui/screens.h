// The registrations of the dye workshop's screens and scene.
#pragma once

namespace perlan::client {

class Game;
class Ui;

void RegisterDyeScreens(Game& game);
void RegisterRandomShop(Ui& ui);
void RegisterRanse(Ui& ui);
void RegisterRanseBag(Ui& ui);
void RegisterRanliaoVim(Ui& ui);
void RegisterRanliaoBag(Ui& ui);
void RegisterRanseTujian(Ui& ui);
void RegisterDyeReward(Ui& ui);
void RegisterDyeFactory(Game& game);

}  // namespace perlan::client
