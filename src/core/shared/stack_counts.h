// Counts by id, which saves hold as a list of {id, count}.
#pragma once

#include <map>
#include <vector>

#include "core/shared/item_stack.h"

namespace perlan::core {

inline std::map<int, int> CountsById(const std::vector<ItemStack>& stacks) {
  std::map<int, int> counts;
  for (const ItemStack& stack : stacks) counts[stack.id] = stack.count;
  return counts;
}

inline std::vector<ItemStack> StacksOf(const std::map<int, int>& counts) {
  std::vector<ItemStack> stacks;
  for (const auto& [id, count] : counts) stacks.push_back({id, count});
  return stacks;
}

}  // namespace perlan::core
