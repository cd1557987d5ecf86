// The scenes of the world: entering, leaving and what stands in them.
#pragma once

#include <string_view>

#include "base/number.h"
#include "client/group.h"

namespace perlan::client {

class Scene final : public Group {
 public:
  using Group::Group;

  void OverlayFadeOut();
  void ShowAnimateText(int layer, Number x, Number y, std::string_view text);
  bool IsBeeScene() const;
  bool IsDressScene() const;
  bool IsBestieScene() const;

  void Refresh();
};

}  // namespace perlan::client
