// The records of the logged-in players, found by account.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/group.h"

namespace perlan::core {

// A server looks one record up before each action, of thousands held, and meets each record again only after the
// actions of all the others. A tree or a table of nodes scatters the lookup among the records, and each node costs a
// cache miss; a binary search touches a line at each step, and its branches can't be predicted. Here the lookup reads
// one place of a flat table, eight bytes a place: a part of the account's hash and the record's number. The table is
// small enough to stay in the cache. The account is checked on the record's first line, which the action reads next:
// the lookup touches no record but the one it finds, and no line of it that the action doesn't. (A live account's ten
// characters stand inside the record's string; one of more than fifteen would cost a line of its own.)
//
// The records stand side by side in blocks of their own, apart from the thousands of nodes that each player's save
// fills the heap with. A record met again after the actions of all the others then sits on a page whose address
// translation is still at hand.
//
// The table gives each record its account, which no rule changes.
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
  struct Place {
    std::uint32_t tag = 0;     // of the account's hash, never 0; 0 marks an empty place
    std::uint32_t record = 0;  // its number among the slots of the blocks
  };
  struct Slot;

  PlayerInfo& Record(std::uint32_t number) const;
  // The place that holds the account, or the empty place where the search for it ended.
  std::size_t Locate(std::string_view account, std::size_t hash) const;
  // Room for one more account, at most half the places taken, with every place where it belongs.
  void Reserve();
  std::uint32_t FreeSlot();

  std::vector<Place> places_;  // a power of two of them, or none; linear probing
  std::size_t count_ = 0;
  std::vector<std::unique_ptr<Slot[]>> blocks_;
  std::vector<std::uint32_t> free_;  // the last one freed is the next one taken, while its lines may still be cached
};

}  // namespace perlan::core
