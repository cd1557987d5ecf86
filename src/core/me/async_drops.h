// Changes that the server decided. They wait until the client confirms them with an action, so that both sides apply
// them at the same place among the player's own actions.
#pragma once

#include <functional>
#include <string_view>

#include "core/group.h"

namespace perlan::core {

class MeAsyncDrops : public CorePart {
 public:
  using CorePart::CorePart;

  // `change` answers whether it changed anything.
  AsyncDropId AddAsyncDrop(std::string_view key, std::function<bool()> change);
  // The id decides; a key that differs is only warned about.
  bool PickAsyncDrop(AsyncDropId id, std::optional<std::string_view> key = {});
  bool CancelAsyncDrop(AsyncDropId id);
  // At logout.
  void PickAllAsyncDrop();
};

}  // namespace perlan::core
