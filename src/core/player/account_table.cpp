#include "core/player/account_table.h"

#include <algorithm>
#include <functional>

#include "base/error.h"
#include "core/player/player_info.h"

namespace perlan::core {
namespace {

// A block of records spans a few dozen pages.
constexpr std::size_t RECORDS_PER_BLOCK = 128;

std::size_t HashOf(std::string_view account) { return std::hash<std::string_view>{}(account); }

}  // namespace

struct AccountTable::Slot {
  alignas(PlayerInfo) std::byte bytes[sizeof(PlayerInfo)];
};

AccountTable::AccountTable() = default;

AccountTable::~AccountTable() {
  for (const Entry& entry : entries_) entry.record->~PlayerInfo();
}

std::size_t AccountTable::Locate(std::string_view account) const {
  const std::size_t hash = HashOf(account);
  const auto first = std::lower_bound(hashes_.begin(), hashes_.end(), hash);
  for (auto at = first; at != hashes_.end() && *at == hash; ++at) {
    const std::size_t position = at - hashes_.begin();
    if (entries_[position].account == account) return position;
  }
  return entries_.size();
}

PlayerInfo* AccountTable::Find(std::string_view account) const {
  const std::size_t position = Locate(account);
  return position < entries_.size() ? entries_[position].record : nullptr;
}

AccountTable::Slot& AccountTable::FreeSlot() {
  if (free_.empty()) {
    // Room for every slot, so that giving one back never throws.
    free_.reserve((blocks_.size() + 1) * RECORDS_PER_BLOCK);
    Slot* block = blocks_.emplace_back(std::make_unique<Slot[]>(RECORDS_PER_BLOCK)).get();
    // Taken from the back: the block fills from its start.
    for (std::size_t slot = RECORDS_PER_BLOCK; slot-- > 0;) free_.push_back(block + slot);
  }
  return *free_.back();
}

PlayerInfo& AccountTable::Add(const std::string& account) {
  Ensure(!Contains(account), "the account is in the table already");
  const std::size_t hash = HashOf(account);
  const std::size_t position = std::upper_bound(hashes_.begin(), hashes_.end(), hash) - hashes_.begin();
  hashes_.reserve(hashes_.size() + 1);
  entries_.reserve(entries_.size() + 1);
  Entry entry{account, nullptr};
  Slot& slot = FreeSlot();
  entry.record = new (slot.bytes) PlayerInfo();
  free_.pop_back();
  try {
    entry.record->sAccount = account;
  } catch (...) {
    entry.record->~PlayerInfo();
    free_.push_back(&slot);
    throw;
  }
  // Nothing below throws: the reservations made room.
  entries_.insert(entries_.begin() + position, std::move(entry));
  hashes_.insert(hashes_.begin() + static_cast<std::ptrdiff_t>(position), hash);
  return *entries_[position].record;
}

bool AccountTable::Remove(std::string_view account) {
  const std::size_t position = Locate(account);
  if (position == entries_.size()) return false;
  PlayerInfo* record = entries_[position].record;
  entries_.erase(entries_.begin() + position);
  hashes_.erase(hashes_.begin() + position);
  record->~PlayerInfo();
  free_.push_back(reinterpret_cast<Slot*>(record));
  return true;
}

}  // namespace perlan::core
