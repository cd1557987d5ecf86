// Keeps a second request of one kind from leaving before the first is answered. Never saved.
#pragma once

#include <utility>

namespace perlan::core {

class BusyFlag {
 public:
  explicit operator bool() const { return busy_; }

  // False when it was taken already. Take it last, after every other check of the request.
  bool Take() { return !std::exchange(busy_, true); }

  // Always true, which is what the answer's rule gives.
  bool Release() {
    busy_ = false;
    return true;
  }

 private:
  bool busy_ = false;
};

}  // namespace perlan::core
