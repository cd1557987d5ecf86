// Changes that the server decided. They wait until the client confirms them with an action, so that both sides apply
// them at the same place among the player's own actions.
#pragma once

#include <functional>
#include <string_view>

#include "core/group.h"

namespace perlan::core {

class MeAsyncDrops : public Rules<MeAsyncDrops, CorePart> {
 public:
  using Rules::Rules;

  // `change` answers whether it changed anything.
  AsyncDropId AddAsyncDrop(std::string_view key, std::function<bool()> change);
  // A change that the player's own request registers, such as the refund of a paid rename, for its answer to pick or
  // cancel. The server registers a message's drop as it sends the message and the client as it arrives, but a request
  // where the player asks: the two cross on the link, so a request's drops are counted apart, and both sides give
  // each drop the same id. Their ids never leave the side.
  AsyncDropId AddRequestDrop(std::string_view key, std::function<bool()> change);
  // The id decides; a key that differs is only warned about.
  bool PickAsyncDrop(AsyncDropId id, std::optional<std::string_view> key = {});
  bool CancelAsyncDrop(AsyncDropId id);
  // At logout.
  void PickAllAsyncDrop();

 private:
  AsyncDropId Register(AsyncDropId id, std::string_view key, std::function<bool()> change);
};

}  // namespace perlan::core
