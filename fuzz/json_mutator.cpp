/*
 * Turns one JSON input into another that still parses, for libFuzzer to run next. The input is
 * parsed, its values and words are gathered, and one to three random changes are made to a copy,
 * which is written back over the input's bytes. Input that does not parse, a result that is too
 * long, and one parsed input in five go to libFuzzer's own byte mutation instead. The added words
 * are shared by all calls for the life of the process.
 */
#include "json_mutator.h"

#include <cstdint>
#include <cstring>
#include <random>

#include "base/lists.h"
#include "standin/rules/services.h"

extern "C" size_t LLVMFuzzerMutate(std::uint8_t* data, size_t size, size_t maxSize);

namespace perlan::fuzz {
namespace {

using Random = std::minstd_rand;

std::vector<std::string>& ExtraWords() {
  static std::vector<std::string> words;
  return words;
}

// The count must not be zero, or the upper bound wraps round to the largest size_t.
size_t Pick(Random& random, size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(random); }

bool OneIn(Random& random, size_t n) { return Pick(random, n) == 0; }

// Every value of the tree, and the keys and texts in it.
struct Inventory {
  // These point into the tree given to Take, so it must outlive the inventory and stay unchanged.
  std::vector<const Value*> values;
  std::vector<std::string> words;

  void Take(const Value& value) {
    values.push_back(&value);
    if (const std::string* text = value.AsText()) words.push_back(*text);
    if (const List* list = value.AsList()) {
      for (const Value& element : *list) Take(element);
    }
    if (const Record* record = value.AsRecord()) {
      for (const auto& [key, member] : *record) {
        words.push_back(key);
        Take(member);
      }
    }
  }
};

// At least one of the two word lists must hold something. When both do, each is used half the
// time.
const std::string& AnyWord(Random& random, const Inventory& inventory) {
  const std::vector<std::string>& extra = ExtraWords();
  const bool fromExtra = !extra.empty() && (inventory.words.empty() || OneIn(random, 2));
  return fromExtra ? extra[Pick(random, extra.size())] : inventory.words[Pick(random, inventory.words.size())];
}

Value HostileValue(Random& random, const Inventory& inventory, const Value& current) {
  static const Value scalars[] = {
      {},         true,          false,        0,    -1,    1,      2,  3,   0.5,    -0.5,    100,
      2147483647, -2147483648.0, 2147483648.0, 1e15, 1e300, -1e300, "", "x", List{}, Record{}};
  // A case that has nothing to offer falls through to the next. The root is in the inventory, so
  // case 2 can always answer. A number 5 may become 6, 4, 15, -5 or 1005.
  switch (Pick(random, 4)) {
    case 0:
      if (const Number* number = current.AsNumber()) {
        static const Number steps[] = {1, -1, 10, -10, 1000};
        return *number + steps[Pick(random, std::size(steps))];
      }
      [[fallthrough]];
    case 1:
      if (!inventory.words.empty() || !ExtraWords().empty()) return AnyWord(random, inventory);
      [[fallthrough]];
    case 2:
      return *inventory.values[Pick(random, inventory.values.size())];
    default:
      return scalars[Pick(random, std::size(scalars))];
  }
}

void MutateList(Random& random, List& list, const Inventory& inventory) {
  const size_t at = Pick(random, list.size());
  switch (Pick(random, 3)) {
    case 0:
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
      break;
    case 1:
      // Both choices make a separate value before the insertion moves the elements.
      list.insert(list.begin() + static_cast<std::ptrdiff_t>(at),
                  OneIn(random, 2) ? list[at] : HostileValue(random, inventory, list[at]));
      break;
    default:
      std::swap(list[at], list[Pick(random, list.size())]);
  }
}

// For a filled list, a quarter of the calls replace it whole, a quarter change its elements' order
// or number, and half go on into one element.
void Mutate(Random& random, Value& value, const Inventory& inventory) {
  List* list = value.AsList();
  Record* record = value.AsRecord();
  // Usually deeper, where the fields are.
  if (list && !list->empty() && !OneIn(random, 4)) {
    if (OneIn(random, 3)) return MutateList(random, *list, inventory);
    return Mutate(random, (*list)[Pick(random, list->size())], inventory);
  }
  if (record && !record->empty() && !OneIn(random, 4)) {
    const std::string key = (record->begin() + Pick(random, record->size()))->first;
    if (OneIn(random, 6)) return record->Set(key, {});
    if (OneIn(random, 6)) return record->Set(AnyWord(random, inventory), HostileValue(random, inventory, {}));
    Value member = (*record)[key];
    Mutate(random, member, inventory);
    return record->Set(key, std::move(member));
  }
  value = HostileValue(random, inventory, value);
}

}  // namespace

void AddMutationWords(std::vector<std::string> words) { Append(ExtraWords(), words); }

}  // namespace perlan::fuzz

extern "C" size_t LLVMFuzzerCustomMutator(std::uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
  using namespace perlan;
  static const standin::LibraryCodecs codecs;
  fuzz::Random random(seed);
  std::optional<Value> value = codecs.ParseJson({reinterpret_cast<const char*>(data), size});
  if (!value || fuzz::OneIn(random, 5)) return LLVMFuzzerMutate(data, size, maxSize);

  fuzz::Inventory inventory;
  inventory.Take(*value);
  // The changes go to a copy because the inventory points into the original.
  Value mutated = *value;
  for (size_t times = 1 + fuzz::Pick(random, 3); times-- > 0;) fuzz::Mutate(random, mutated, inventory);
  const std::string text = codecs.WriteJson(mutated);
  // Copied subtrees can make the text outgrow the buffer. The input's bytes are still untouched
  // here, so the byte mutation can start from them.
  if (text.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
  std::memcpy(data, text.data(), text.size());
  return text.size();
}
