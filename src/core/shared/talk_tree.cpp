/*
 * Converts a place in a conversation between its saved form and TalkPosition, checking each index
 * on the way in.
 */
#include "core/shared/talk_tree.h"

namespace perlan::core {
namespace {

// The bound also leaves room for the 1 that the lookups in the header add to each index.
constexpr int MAX_INDEX = 1'000'000;

int ReadIndex(const Value& value, const Place& place) {
  const int index = Decode<int>(value, place);
  if (index < 0 || index > MAX_INDEX) place.Fail("out of range");
  return index;
}

}  // namespace

// The last element is the step and those before it are branches: [[2, 0], 3] becomes the path {2,
// 0} with step 3, while a bare 3 has an empty path. Places count elements from 1, hence the
// shifted loop.
TalkPosition TalkPosition::FromValue(const Value& value, const Place& place) {
  const List* list = value.AsList();
  if (!list || list->empty()) return {.step = ReadIndex(value, place)};

  TalkPosition position{.step = ReadIndex(list->back(), place.Element(list->size()))};
  for (size_t i = 1; i < list->size(); ++i) {
    const Place at = place.Element(i);
    const auto pair = Decode<std::array<Value, 2>>((*list)[i - 1], at);
    position.path.push_back({ReadIndex(pair[0], at), ReadIndex(pair[1], at)});
  }
  return position;
}

Value TalkPosition::ToValue() const {
  if (path.empty()) return step;
  List list;
  for (const Branch& branch : path) list.emplace_back(List{branch.step, branch.answer});
  list.emplace_back(step);
  return list;
}

}  // namespace perlan::core
