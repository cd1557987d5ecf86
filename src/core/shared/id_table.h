// A catalogue's rows by id, for the lookups a login makes by the thousand.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace perlan::core {

// A value for each id, found in a probe or two of one array where a search of the sorted ids takes a dozen steps: a
// login counts a wardrobe of thousands by class and checks an inventory of a thousand kinds against the items.
template <class T>
class IdTable {
 public:
  IdTable() = default;
  // Of pairs with one id the later holds.
  explicit IdTable(std::span<const std::pair<int, T>> values) {
    slots_.resize(std::bit_ceil(std::max<size_t>(values.size() + values.size() / 2 + 1, 2)));
    shift_ = 64 - std::countr_zero(slots_.size());
    for (const auto& [id, value] : values) {
      size_t n = Home(id);
      while (slots_[n].value && slots_[n].id != id) n = (n + 1) & (slots_.size() - 1);
      slots_[n] = {id, value};
    }
  }

  const T* Find(int id) const {
    if (slots_.empty()) return nullptr;
    for (size_t n = Home(id);; n = (n + 1) & (slots_.size() - 1)) {
      const Slot& slot = slots_[n];
      if (!slot.value) return nullptr;
      if (slot.id == id) return &*slot.value;
    }
  }

 private:
  struct Slot {
    int id = 0;
    std::optional<T> value;  // empty while the slot is free
  };

  // Where an id's search begins: its bits, well mixed, taken from the top.
  size_t Home(int id) const {
    return static_cast<size_t>((static_cast<uint64_t>(static_cast<uint32_t>(id)) * 0x9E3779B97F4A7C15) >> shift_);
  }

  std::vector<Slot> slots_;  // a power of two of them, a third or more free, so that every search meets a free one
  int shift_ = 63;
};

}  // namespace perlan::core
