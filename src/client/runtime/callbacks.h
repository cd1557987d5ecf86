// What the owners of callbacks share: a callback that keeps its owner alive, and a timer's tick made from a callback
// that may answer nothing.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace perlan::client {

// Holds `owner` for as long as the callback lives, so that it still runs after its window closed or its scene was
// left.
template <class Owner, class Function>
auto KeepAlive(std::shared_ptr<Owner> owner, Function function) {
  return [self = std::move(owner), function = std::move(function)](
             auto&&... args) -> decltype(std::declval<const Function&>()(args...)) { return function(args...); };
}

// A tick answers whether it is to run again; a callback that answers nothing runs once.
template <class Function>
auto AsTick(Function function) {
  if constexpr (std::is_void_v<std::invoke_result_t<Function&>>) {
    return [function = std::move(function)]() mutable {
      function();
      return false;
    };
  } else {
    return function;
  }
}

}  // namespace perlan::client
