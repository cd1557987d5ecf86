// What a timer or a per-frame callback is ended by. An empty one stands for none, and ending it does nothing.
#pragma once

namespace perlan::client {

template <class Tag>
struct Handle {
  int id = 0;

  explicit operator bool() const { return id != 0; }
};

using TimerId = Handle<struct TimerTag>;
using RefreshId = Handle<struct RefreshTag>;

}  // namespace perlan::client
