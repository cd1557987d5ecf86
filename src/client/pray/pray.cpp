/*
 * Registers the prayer window and the temple scene, and posts the three prayer actions through the
 * client. The posts are synchronous: the window and the temple act on the answer at once and then
 * read the prayer status again.
 */
#include "client/pray/pray.h"

#include "client/game.h"
#include "client/pray/scene/temple.h"
#include "client/pray/ui/pray_window.h"
#include "client/runtime/client.h"
#include "client/scene/scene.h"
#include "client/ui/ui.h"

namespace perlan::client {

void Pray::Register() {
  RegisterPrayWindow(game.Get<Ui>());
  RegisterTempleScene(game.Get<Scene>());
}

bool Pray::DoPray(core::PrayType type) { return game.Get<Client>().PostSync(core::action::PRAY, type); }

bool Pray::PrayFinish() { return game.Get<Client>().PostSync(core::action::PRAY_FINISH); }

bool Pray::ChangeBabySex() { return game.Get<Client>().PostSync(core::action::CHANGE_BABY_SEX); }

}  // namespace perlan::client
