// The steps that features add to an operation of the scene's own. An operation runs its steps in the order of their
// slots, whichever feature added its step first, so the order is that of the enum and not that of registration.
#pragma once

#include <functional>
#include <map>

#include "base/error.h"

namespace perlan::client {

template <class Slot, class... Args>
class SceneSteps {
 public:
  // In a feature's Register. A slot holds one step.
  void Add(Slot slot, std::function<void(Args...)> step) {
    Ensure(steps_.emplace(slot, std::move(step)).second, "a scene step was added twice");
  }
  void Run(Args... args) const {
    for (const auto& [slot, step] : steps_) step(args...);
  }
  void Run(Slot slot, Args... args) const {
    if (const auto found = steps_.find(slot); found != steps_.end()) found->second(args...);
  }

 private:
  std::map<Slot, std::function<void(Args...)>> steps_;
};

}  // namespace perlan::client
