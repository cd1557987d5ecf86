#include "core/player/account_table.h"

#include <functional>

#include "base/error.h"
#include "core/player/player_info.h"

namespace perlan::core {
namespace {

// A block of records spans a few dozen pages.
constexpr std::size_t RECORDS_PER_BLOCK = 128;
constexpr std::size_t LEAST_PLACES = 16;

std::size_t HashOf(std::string_view account) { return std::hash<std::string_view>{}(account); }

// The place is chosen by the hash's low bits; the tag is of its high ones.
std::uint32_t TagOf(std::size_t hash) { return static_cast<std::uint32_t>(hash >> 32) | 1; }

}  // namespace

struct AccountTable::Slot {
  alignas(PlayerInfo) std::byte bytes[sizeof(PlayerInfo)];
};

AccountTable::AccountTable() = default;

AccountTable::~AccountTable() {
  for (const Place& place : places_) {
    if (place.tag) Record(place.record).~PlayerInfo();
  }
}

PlayerInfo& AccountTable::Record(std::uint32_t number) const {
  Slot& slot = blocks_[number / RECORDS_PER_BLOCK][number % RECORDS_PER_BLOCK];
  return *std::launder(reinterpret_cast<PlayerInfo*>(slot.bytes));
}

std::size_t AccountTable::Locate(std::string_view account, std::size_t hash) const {
  const std::size_t mask = places_.size() - 1;
  const std::uint32_t tag = TagOf(hash);
  // At most half of the places are taken: the search meets an empty one.
  for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
    const Place& place = places_[at];
    if (!place.tag || (place.tag == tag && Record(place.record).sAccount == account)) return at;
  }
}

PlayerInfo* AccountTable::Find(std::string_view account) const {
  if (count_ == 0) return nullptr;
  const Place& place = places_[Locate(account, HashOf(account))];
  return place.tag ? &Record(place.record) : nullptr;
}

void AccountTable::Reserve() {
  if ((count_ + 1) * 2 <= places_.size()) return;
  std::vector<Place> larger(std::max(LEAST_PLACES, places_.size() * 2));
  const std::size_t mask = larger.size() - 1;
  for (const Place& place : places_) {
    if (!place.tag) continue;
    std::size_t at = HashOf(Record(place.record).sAccount) & mask;
    while (larger[at].tag) at = (at + 1) & mask;
    larger[at] = place;
  }
  places_ = std::move(larger);
}

std::uint32_t AccountTable::FreeSlot() {
  if (free_.empty()) {
    // Room for every slot, so that giving one back never throws.
    free_.reserve((blocks_.size() + 1) * RECORDS_PER_BLOCK);
    const std::size_t first = blocks_.size() * RECORDS_PER_BLOCK;
    Ensure(first + RECORDS_PER_BLOCK <= UINT32_MAX, "too many records");
    // Left as it comes: each slot is made a record when taken, and a client, which holds one, never touches the rest.
    blocks_.emplace_back(std::make_unique_for_overwrite<Slot[]>(RECORDS_PER_BLOCK));
    // Taken from the back: the block fills from its start.
    for (std::size_t slot = RECORDS_PER_BLOCK; slot-- > 0;) free_.push_back(static_cast<std::uint32_t>(first + slot));
  }
  return free_.back();
}

PlayerInfo& AccountTable::Add(const std::string& account) {
  Ensure(!Contains(account), "the account is in the table already");
  Reserve();
  const std::uint32_t number = FreeSlot();
  Slot& slot = blocks_[number / RECORDS_PER_BLOCK][number % RECORDS_PER_BLOCK];
  PlayerInfo* record = new (slot.bytes) PlayerInfo();
  free_.pop_back();
  try {
    record->sAccount = account;
  } catch (...) {
    record->~PlayerInfo();
    free_.push_back(number);
    throw;
  }
  // Nothing below throws: the reservation made room.
  const std::size_t hash = HashOf(account);
  places_[Locate(account, hash)] = {TagOf(hash), number};
  ++count_;
  return *record;
}

bool AccountTable::Remove(std::string_view account) {
  if (count_ == 0) return false;
  std::size_t hole = Locate(account, HashOf(account));
  if (!places_[hole].tag) return false;
  const std::uint32_t number = places_[hole].record;
  // Each later place of the run whose search passes the hole moves into it, so that no search stops early.
  const std::size_t mask = places_.size() - 1;
  for (std::size_t at = (hole + 1) & mask; places_[at].tag; at = (at + 1) & mask) {
    const std::size_t home = HashOf(Record(places_[at].record).sAccount) & mask;
    if (((at - home) & mask) >= ((at - hole) & mask)) {
      places_[hole] = places_[at];
      hole = at;
    }
  }
  places_[hole] = {};
  --count_;
  // The account may be the record's own: it is destroyed last.
  Record(number).~PlayerInfo();
  free_.push_back(number);
  return true;
}

}  // namespace perlan::core
