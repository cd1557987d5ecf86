// The events that a player has looked at, kept per account as a JSON list of [type, id] pairs. The event hub and the
// returning player's screen keep theirs in one file, so a write joins what the file holds already.
#pragma once

#include <set>
#include <string_view>
#include <utility>

namespace perlan::client {

class Client;

using ViewedPairs = std::set<std::pair<int, int>>;

// Nothing for a missing or unreadable save; pairs that are no two numbers are skipped.
ViewedPairs ReadViewedPairs(const Client& client, std::string_view key);
// The file's pairs and these, written whole.
void MergeViewedPairs(Client& client, std::string_view key, const ViewedPairs& pairs);

}  // namespace perlan::client
