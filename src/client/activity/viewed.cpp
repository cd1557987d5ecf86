/*
 * Reads saved pairs into a sorted set and writes the union of saved and new pairs back, so a pair
 * is stored once and earlier ones survive.
 */
#include "client/activity/viewed.h"

#include "base/value.h"
#include "client/runtime/client.h"

namespace perlan::client {

ViewedPairs ReadViewedPairs(const Client& client, std::string_view key) {
  ViewedPairs viewed;
  const Value saved = client.ReadSave(key);
  const List* pairs = saved.AsList();
  if (!pairs) return viewed;
  for (const Value& pair : *pairs) {
    const List* both = pair.AsList();
    if (!both || both->size() != 2 || !(*both)[0].AsNumber() || !(*both)[1].AsNumber()) continue;
    viewed.insert({static_cast<int>(*(*both)[0].AsNumber()), static_cast<int>(*(*both)[1].AsNumber())});
  }
  return viewed;
}

void MergeViewedPairs(Client& client, std::string_view key, const ViewedPairs& pairs) {
  // With (1, 2) saved, merging (1, 2) and (1, 5) writes two pairs.
  ViewedPairs all = ReadViewedPairs(client, key);
  all.insert(pairs.begin(), pairs.end());
  // Nothing saved and nothing new leaves the save untouched.
  if (all.empty()) return;
  List list;
  for (const auto& [type, id] : all) list.push_back(List{type, id});
  client.WriteSave(key, list);
}

}  // namespace perlan::client
