/*
 * Describes the fields of the scene-effect messages: an order and a gift must carry an id, a gift
 * also its time, while an answer may omit its id.
 */
#include "core/scene_effect/protocol.h"

namespace perlan::core {

void SceneEffectOrder::Describe(Fields& io) {
  io.Required("id", id);
  io.Optional("account", account);
  io.Optional("name", name);
}

void SceneEffectAnswer::Describe(Fields& io) {
  io.Flag("is_friend", is_friend);
  io.Optional("id", id);
  io.Optional("account", account);
  io.Optional("recv_name", recv_name);
}

void SceneEffectGift::Describe(Fields& io) {
  io.Required("id", id);
  io.Required("time", time);
  io.Optional("account", account);
}

}  // namespace perlan::core
