/*
 * Posts home purchases, furniture purchases and style changes to the rules, and decides when their
 * outcome may be acted on. For an ordinary home the local result is final: the post goes out with
 * Send::Later and the callback runs inside the call. For the besties' home it goes out with
 * Send::Now, and an accepted furniture callback waits in a member until the server's answer
 * reaches the matching handler. Each handler calls Settle first, which closes the waiting window
 * and applies the answer's drop. Register has to run before any answer can reach a handler.
 */
#include "client/home/home.h"

#include "client/game.h"
#include "client/home/scene/home_scene.h"
#include "client/runtime/client.h"
#include "client/runtime/protocol.h"
#include "client/scene/scene.h"
#include "client/ui/ui.h"
#include "core/constants.h"
#include "core/me/me.h"
#include "core/player/protocol.h"
#include "core/view.h"

namespace perlan::client {
namespace {

constexpr char TITLE[] = "提示";
constexpr char BESTIE_BOUGHT_HOME[] = "您的闺蜜已经购买，无需要重复购买！";
constexpr char BESTIE_BOUGHT_STYLE[] = "对方已经购买了该家具，无需重复购买！";
constexpr char NO_BESTIE[] = "您还没有闺蜜，无法购买闺蜜小家！";
constexpr char NO_SHARED_HOME[] = "您当前没有购买闺蜜小家，不能装饰闺蜜小家！";

}  // namespace

void Home::Register() {
  game.Get<Protocol>().Add(core::message::BUY_HOME, this, &Home::OnBuyHome);
  game.Get<Protocol>().Add(core::message::BUY_FURNITURE, this, &Home::OnBuyFurniture);
  game.Get<Protocol>().Add(core::message::CHANGE_FURNITURE, this, &Home::OnChangeFurniture);
  RegisterHomeScene(game.Get<Scene>());
}

bool Home::BuyHome(int homeId, core::HomeBuyType type) {
  const bool shared = homeId == core::BESTIE_HOME_ID;
  const bool accepted = game.Get<Client>().PostSync(core::action::BUY_HOME, {.id = homeId, .type = type},
                                                    shared ? Send::Now : Send::Later);
  if (!shared) return accepted;
  // The answer closes this window through Settle, so it opens only for an accepted post. A refusal
  // is explained only when the shared home is already on record.
  if (accepted) {
    game.Get<Ui>().ShowWaiting();
  } else if (core.me.GetHomeInfo(core::BESTIE_HOME_ID)) {
    game.Get<Ui>().Notice(TITLE, BESTIE_BOUGHT_HOME);
  }
  return accepted;
}

void Home::BuyFurniture(int homeId, int pos, int furnitureId, std::function<void()> done,
                        std::function<void()> refused) {
  const bool shared = homeId == core::BESTIE_HOME_ID;
  const bool accepted =
      game.Get<Client>().PostSync(core::action::BUY_FURNITURE, {.home = homeId, .pos = pos, .style = furnitureId},
                                  shared ? Send::Now : Send::Later);
  // A local refusal is reported here for both kinds of home, before anything is stored, so a
  // refused call leaves the callbacks of a purchase still waiting untouched.
  if (!accepted && refused) refused();
  if (!shared) {
    if (accepted && done) done();
    return;
  }
  if (accepted) {
    buyFurnitureCb_ = std::move(done);
    buyFurnitureRefused_ = std::move(refused);
    game.Get<Ui>().ShowWaiting();
    return;
  }
  // Reached only when the shared home's purchase was refused. The notice appears if the record
  // already holds this style at this position.
  const core::HomeInfo* home = core.me.GetHomeInfo(core::BESTIE_HOME_ID);
  if (home && home->HasStyle(pos, furnitureId)) game.Get<Ui>().Notice(TITLE, BESTIE_BOUGHT_STYLE);
}

// A change asked while another waits is refused, and the earlier answer closes the waiting window for both; that
// answer draws the earlier change, so only an accepted change waits for one.
void Home::ChangeFurniture(int homeId, int pos, int furnitureId, std::function<void()> done) {
  const bool shared = homeId == core::BESTIE_HOME_ID;
  if (shared) game.Get<Ui>().ShowWaiting();
  const bool accepted =
      game.Get<Client>().PostSync(core::action::CHANGE_FURNITURE, {.home = homeId, .pos = pos, .style = furnitureId},
                                  shared ? Send::Now : Send::Later);
  if (!accepted) return;
  if (shared) {
    changeFurnitureCb_ = std::move(done);
  } else if (done) {
    done();
  }
}

// False covers two cases: the answer carried no drop, or the post that picks the drop up was
// refused. The name tells which message the drop came with.
bool Home::Settle(std::optional<core::AsyncDropId> drop, std::string_view name) {
  game.Get<Ui>().CloseWaiting();
  if (!drop) return false;
  return game.Get<Client>().PostSync(core::action::PICK_ASYNC_DROP, {.id = *drop, .name = std::string(name)});
}

// A success shows nothing here, as Settle has already applied it.
void Home::OnBuyHome(const core::SharedHomeAnswer& answer, std::optional<core::AsyncDropId> drop) {
  if (!Settle(drop, core::message::BUY_HOME.name)) return;
  if (answer.nStatus == core::MSG_STATUS_NO_BESTIE) game.Get<Ui>().Notice(TITLE, NO_BESTIE);
  if (answer.nStatus == core::MSG_STATUS_HAVE_DONE) game.Get<Ui>().Notice(TITLE, BESTIE_BOUGHT_HOME);
}

void Home::OnBuyFurniture(const core::SharedHomeAnswer& answer, std::optional<core::AsyncDropId> drop) {
  const bool settled = Settle(drop, core::message::BUY_FURNITURE.name);
  // Both callbacks leave their members before either runs, so one that starts another purchase can
  // store new callbacks without losing them here. They are emptied even when nothing was settled.
  auto done = std::exchange(buyFurnitureCb_, {});
  auto refused = std::exchange(buyFurnitureRefused_, {});
  if (!settled) return;
  if (answer.nStatus != core::MSG_STATUS_SUCCESS && refused) refused();
  switch (answer.nStatus) {
    case core::MSG_STATUS_SUCCESS:
      if (done) done();
      break;
    case core::MSG_STATUS_BESTIE_NO_HOME:
      game.Get<Ui>().Notice(TITLE, NO_SHARED_HOME);
      break;
    case core::MSG_STATUS_HAVE_DONE:
      game.Get<Ui>().Notice(TITLE, BESTIE_BOUGHT_STYLE);
      break;
    default:
      break;
  }
}

void Home::OnChangeFurniture(const core::SharedHomeAnswer& answer, std::optional<core::AsyncDropId> drop) {
  if (!Settle(drop, core::message::CHANGE_FURNITURE.name)) return;
  if (answer.nStatus == core::MSG_STATUS_SUCCESS) {
    // Taken out of the member before it runs, so `done` may itself ask for the next change.
    if (auto done = std::exchange(changeFurnitureCb_, {})) done();
  } else if (answer.nStatus == core::MSG_STATUS_BESTIE_NO_HOME) {
    game.Get<Ui>().Notice(TITLE, NO_SHARED_HOME);
  }
}

}  // namespace perlan::client
