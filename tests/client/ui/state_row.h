// A row of the window table for a window that shows one of its states from its arguments alone.
#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "support/client/window_rows.h"

namespace perlan::client {

// Opened like `Row`, in the state `state` that `args` gives.
template <class Args, class Api>
WindowCase StateRow(WindowId<Args, Api> id, std::string state, std::type_identity_t<Args> args) {
  WindowCase row = Row(id, std::move(args));
  row.state = std::move(state);
  return row;
}

}  // namespace perlan::client
