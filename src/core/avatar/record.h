// The player's record of costumes and outfits.
#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/avatar/constants.h"

namespace perlan::core {

// A saved outfit.
struct CostumeSet {
  std::optional<std::string> sName;
  WornList tbCostume;

  void Describe(auto& io) {
    io.Optional("name", sName);
    io.Optional("costume", tbCostume);
  }
};

// The status of each costume held and of each piece worn, by id, with the operations of a map. A veteran holds
// thousands: in one sorted array a login fills it in one pass, a lookup stays within a few cache lines and a logout
// frees a single block.
class CostumeStatusMap {
 public:
  using key_type = int;
  using mapped_type = CostumeStatus;
  using value_type = std::pair<int, CostumeStatus>;
  using const_iterator = std::vector<value_type>::const_iterator;

  CostumeStatusMap() = default;
  // Held, each of them, given in order and once.
  static CostumeStatusMap Holding(std::span<const int> ids) {
    CostumeStatusMap held;
    held.entries_.reserve(ids.size());
    for (const int id : ids) held.entries_.emplace_back(id, AVATAR_COSTUME_HOLD);
    return held;
  }

  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  const_iterator cbegin() const { return begin(); }
  const_iterator cend() const { return end(); }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  const_iterator find(int id) const {
    const auto found = LowerBound(*this, id);
    return found != entries_.end() && found->first == id ? found : entries_.end();
  }
  bool contains(int id) const { return find(id) != end(); }
  size_t count(int id) const { return contains(id) ? 1 : 0; }
  // Throws std::out_of_range for an id without a status.
  const CostumeStatus& at(int id) const {
    const auto found = find(id);
    if (found == end()) throw std::out_of_range("no status for the costume");
    return found->second;
  }

  // Adds nothing to an id that has a status already, and says so.
  std::pair<const_iterator, bool> emplace(int id, CostumeStatus status) {
    const auto found = LowerBound(*this, id);
    if (found != entries_.end() && found->first == id) return {found, false};
    return {entries_.emplace(found, id, status), true};
  }
  CostumeStatus& operator[](int id) {
    const auto found = LowerBound(*this, id);
    if (found != entries_.end() && found->first == id) return found->second;
    return entries_.emplace(found, id, CostumeStatus{})->second;
  }
  size_t erase(int id) {
    const auto found = find(id);
    if (found == entries_.end()) return 0;
    entries_.erase(found);
    return 1;
  }

 private:
  // The place of the id, or of the first greater one.
  template <class Self>
  static auto LowerBound(Self& self, int id) -> decltype(self.entries_.begin()) {
    return std::lower_bound(self.entries_.begin(), self.entries_.end(), id,
                            [](const value_type& entry, int key) { return entry.first < key; });
  }

  std::vector<value_type> entries_;  // by id
};

struct AvatarState {
  std::vector<int> tbCostumeList;  // in the order obtained; what dyeing used up stays listed
  WornList tbWearing;
  CostumeStatusMap tbCostumeStatus;
  std::set<int> tbLikeCostumeList;
  std::vector<CostumeSet> tbCostumeSet;
  std::map<int, CostumeSet> tbCostumeSpecialSet;  // by special suit
  WornList tbLastWearing;                         // the last outfit without a special suit's piece
  int nBuyCostumeSet = 0;

  // False for a costume that has a status already.
  bool Hold(int costumeId) {
    if (!tbCostumeStatus.emplace(costumeId, AVATAR_COSTUME_HOLD).second) return false;
    tbCostumeList.push_back(costumeId);
    return true;
  }

  void PutOn(WornList outfit) {
    for (const int id : tbWearing) tbCostumeStatus[id] = AVATAR_COSTUME_HOLD;
    for (const int id : outfit) tbCostumeStatus[id] = AVATAR_COSTUME_WEAR;
    tbWearing = std::move(outfit);
  }
};

}  // namespace perlan::core
