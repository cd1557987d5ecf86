#include "core/player/account_table.h"

#include <algorithm>
#include <functional>

#include "base/error.h"
#include "core/player/player_info.h"

namespace perlan::core {
namespace {

std::size_t HashOf(std::string_view account) { return std::hash<std::string_view>{}(account); }

}  // namespace

AccountTable::AccountTable() = default;

AccountTable::~AccountTable() = default;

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
  return position < entries_.size() ? entries_[position].record.get() : nullptr;
}

PlayerInfo& AccountTable::Add(const std::string& account) {
  Ensure(!Contains(account), "the account is in the table already");
  const std::size_t hash = HashOf(account);
  const auto at = std::upper_bound(hashes_.begin(), hashes_.end(), hash);
  const std::size_t position = at - hashes_.begin();
  auto record = std::make_unique<PlayerInfo>();
  record->sAccount = account;
  entries_.insert(entries_.begin() + position, {account, std::move(record)});
  hashes_.insert(at, hash);
  return *entries_[position].record;
}

std::unique_ptr<PlayerInfo> AccountTable::Remove(std::string_view account) {
  const std::size_t position = Locate(account);
  if (position == entries_.size()) return nullptr;
  std::unique_ptr<PlayerInfo> record = std::move(entries_[position].record);
  entries_.erase(entries_.begin() + position);
  hashes_.erase(hashes_.begin() + position);
  return record;
}

}  // namespace perlan::core
