/*
 * Holds each pending change under an id until it is picked, which runs it, or cancelled, which
 * drops it unrun. Message drops are numbered 1, 2, 3 and request drops -1, -2, -3, so both kinds
 * share one list without clashing.
 */
#include "core/rules.h"

namespace perlan::core {

AsyncDropId MeAsyncDrops::AddAsyncDrop(std::string_view key, std::function<bool()> change) {
  const int number = ++player().nLastAsyncDropId;
  return Register(static_cast<AsyncDropId>(number), key, std::move(change));
}

AsyncDropId MeAsyncDrops::AddRequestDrop(std::string_view key, std::function<bool()> change) {
  const int number = ++player().nLastRequestDropId;
  return Register(static_cast<AsyncDropId>(-number), key, std::move(change));
}

AsyncDropId MeAsyncDrops::Register(AsyncDropId id, std::string_view key, std::function<bool()> change) {
  Ensure(change != nullptr, "an async drop needs its change");
  PlayerInfo& me = player();
  Ensure(!me.tbAsyncDropList.contains(id), "an async drop's id is taken");
  me.tbAsyncDropList[id] = {std::move(change), std::string(key)};
  // Picking and cancelling leave this history alone; it is what the warning about a differing key
  // prints.
  me.tbAsyncDropListHis.push_back(Text(key, "_", id));
  return id;
}

bool MeAsyncDrops::PickAsyncDrop(AsyncDropId id, std::optional<std::string_view> key) {
  // The entry leaves the list before its change runs, so the change may add or pick drops itself
  // and cannot be run twice.
  const auto picked = player().tbAsyncDropList.extract(id);
  if (!picked) return false;
  AsyncDrop& drop = picked.mapped();
  if (key && *key != drop.name) {
    const std::string history = Content(Encode(player().tbAsyncDropListHis));
    core().log.Warning(Text("要拾取的ID", id, "内容不对 ", drop.name, " ", *key, " ", history));
  }
  return drop.fnCallback();
}

bool MeAsyncDrops::CancelAsyncDrop(AsyncDropId id) { return player().tbAsyncDropList.erase(id) > 0; }

void MeAsyncDrops::PickAllAsyncDrop() {
  const auto& pending = player().tbAsyncDropList;
  while (!pending.empty()) PickAsyncDrop(pending.begin()->first);
  // The counters go back to 0 only once the list is empty; with a drop still pending, a new one
  // could get its id and fail the check in Register.
  player().nLastAsyncDropId = 0;
  player().nLastRequestDropId = 0;
}

}  // namespace perlan::core
