/*
 * Ties a script's timers to its visit: they are kept by id, and Leave ends those still running.
 */
#include "client/runtime/timer.h"
#include "client/scene/script.h"
#include "host/sound.h"

namespace perlan::client {

SceneClass::SceneClass(Game& owner) : GamePart(owner), scene(owner.Get<Scene>()), stage(owner.host.scenes) {}

SceneClass::~SceneClass() = default;

TimerId SceneClass::AddTimer(Number interval, std::function<bool()> tick) {
  // A kept callback can run after the scene was left; a timer set then would have nothing left to
  // end it.
  if (left_) return {};
  const int id = ++lastTimer_;
  timers_[id] = game.Get<Timer>().SetTimer(interval, [this, self = shared_from_this(), id, tick = std::move(tick)] {
    const bool again = tick();
    if (!again) timers_.erase(id);
    return again;
  });
  return {id};
}

void SceneClass::EndTimer(TimerId& timer) {
  if (auto ended = timers_.extract(std::exchange(timer, {}).id)) game.Get<Timer>().EndTimer(ended.mapped());
}

void SceneClass::Leave() {
  // `left_` is not set yet, so OnLeave can still start timers; they are in the map by the time the
  // loop ends them.
  OnLeave();
  left_ = true;
  for (auto& [id, timer] : std::exchange(timers_, {})) game.Get<Timer>().EndTimer(timer);
}

void SceneClass::PlaySfx(std::string_view path) const { game.host.sound.PlaySfx(path); }

}  // namespace perlan::client
