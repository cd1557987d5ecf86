// The actions and messages of the scene effects.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/protocol.h"

namespace perlan::core {

struct SceneEffectOrder {
  int id = 0;
  std::optional<std::string> account;  // the receiver of a gift
  std::optional<std::string> name;

  void Describe(Fields& io);
};

struct SceneEffectAnswer {
  bool is_friend = false;
  int id = 0;
  std::string account;
  std::string recv_name;

  void Describe(Fields& io);
};

struct SceneEffectGift {
  int id = 0;
  TimeStamp time;
  std::optional<std::string> account;  // the sender

  void Describe(Fields& io);
};

namespace action {
inline constexpr Action<SceneEffectOrder> BUY_SCENE_EFFECT{"buy_scene_effect"};
inline constexpr Action<int> WEAR_SCENE_EFFECT{"wear_scene_effect"};
}  // namespace action

namespace message {
inline constexpr Message<SceneEffectAnswer> BUY_SCENE_EFFECT{"buy_scene_effect"};
inline constexpr Message<SceneEffectGift> RECV_SCENE_EFFECT{"recv_scene_effect"};
}  // namespace message

}  // namespace perlan::core
