// The records of the logged-in players, found by account.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/group.h"

namespace perlan::core {

// A server looks one record up before each action, of thousands held. A tree or a hash table of them scatters the
// nodes of that lookup among the records, and each node costs a cache miss. Here the lookup searches a flat array of
// account hashes, small enough to stay in the cache, and compares the account beside the pointer to the record: it
// never touches a record but the one it finds.
//
// The records themselves stand side by side in blocks of their own, apart from the thousands of nodes that each
// player's save fills the heap with. A record met again after the actions of all the others then sits on a page whose
// address translation is still at hand, which costs an action on a cold record as much as the record's own cache line.
class AccountTable {
 public:
  AccountTable();
  AccountTable(AccountTable&&) = delete;
  ~AccountTable();

  PlayerInfo* Find(std::string_view account) const;
  bool Contains(std::string_view account) const { return Find(account) != nullptr; }
  // A new record for an account that is not in the table.
  PlayerInfo& Add(const std::string& account);
  // Takes the record out of the table and destroys it; false when there is none.
  bool Remove(std::string_view account);

 private:
  struct Entry {
    std::string account;
    PlayerInfo* record = nullptr;
  };
  struct Slot;

  // The position of the account's entry, or the count of entries.
  std::size_t Locate(std::string_view account) const;
  Slot& FreeSlot();

  std::vector<std::size_t> hashes_;  // ascending; accounts that share a hash are side by side
  std::vector<Entry> entries_;       // at the positions of their hashes
  std::vector<std::unique_ptr<Slot[]>> blocks_;
  std::vector<Slot*> free_;  // the last one freed is the next one taken, while its lines may still be cached
};

}  // namespace perlan::core
