// The newbie guide's hints in a scene: a frame on a layer and its words, in the size and colour that every scene's
// guide uses.
#pragma once

#include <optional>
#include <utility>

#include "host/scenes.h"

namespace perlan::client {

inline constexpr host::Size HINT_SIZE{0.229063, 0.184896};
inline constexpr char HINT_COLOR[] = "#995617";

struct GuideHint {
  std::optional<host::SceneId> frame;
  std::optional<host::SceneId> text;

  // Takes what is shown off the stage; a hint not shown is left as it is.
  void Remove(host::Scenes& stage) {
    if (frame) stage.DelImage(*std::exchange(frame, std::nullopt));
    if (text) stage.DelText(*std::exchange(text, std::nullopt));
  }
};

}  // namespace perlan::client
