// So many of one item.
#pragma once

namespace perlan::core {

struct ItemStack {
  int id = 0;
  int count = 0;

  bool operator==(const ItemStack&) const = default;

  void Describe(auto& io) {
    io.Required("id", id);
    io.Required("count", count);
    io.Check(count >= 0, "count", "negative");
  }
};

}  // namespace perlan::core
