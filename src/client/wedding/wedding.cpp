/*
 * Loads the emcee rows by scene name and sends the candy request; Init also puts all steps back to
 * their start, so it discards any wedding under way.
 */
#include "client/wedding/wedding.h"

#include "client/game.h"
#include "client/runtime/client.h"
#include "client/scene/scene.h"
#include "client/wedding/scene/wedding_scene.h"
#include "common/settings.h"
#include "core/star/protocol.h"
#include "core/view.h"

namespace perlan::client {

void Wedding::Register() {
  RegisterWeddingScene(game.Get<Scene>());
  // A lambda, so the mark is read at each call and not once at registration.
  game.Get<Scene>().AddRecallScreen([this] { return GetSceneChange(); });
}

void Wedding::Init() {
  emcees_.clear();
  core.settings.ForEachRecord("/client/wedding/emcee.csv", [&](const TableRow& cells, const Place& place) {
    const std::string scene = Decode<std::string>(cells["scene"], place.Member("scene"));
    // A scene listed twice keeps its later row.
    emcees_.insert_or_assign(scene, Decode<NpcRow>(cells, place));
  });
  StarSpeak_ = SceneChange = AbleRewardCandy = WeddingFinal = false;
  CandyCount.reset();
}

const NpcRow* Wedding::GetEmcee(std::string_view scene) const { return Find(emcees_, scene); }

bool Wedding::RewardCandy(Number price) { return game.Get<Client>().PostSync(core::action::REWARD_CANDY, price); }

}  // namespace perlan::client
