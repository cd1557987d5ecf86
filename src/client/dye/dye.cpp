#include "client/dye/dye.h"

#include "base/error.h"
#include "base/text.h"
#include "client/dye/ui/screens.h"
#include "client/game.h"
#include "client/runtime/protocol.h"
#include "client/scene/scene.h"
#include "core/shop/shop.h"
#include "core/view.h"

namespace perlan::client {

// The answer to the materials goes to the scene that is current, which may no longer be the workshop.
void Dye::Register() {
  game.Get<Protocol>().Add(core::message::RANSE_CAILIAO,
                           [this](const core::RanliaoAnswer& answer) { game.Get<Scene>().OnRanSeCaiLiao(answer); });
  RegisterDyeScreens(game);
}

void Dye::Init() {
  for (const auto& [id, set] : core.Get<core::Shop>().GetIllutrateList()) {
    Ensure(!set.reward_pic.empty() || set.reward_item.value_or(0) > 0,
           Text("请配置染色图鉴奖励(id为", id, ")配置的reward_pic"));
  }
}

}  // namespace perlan::client
