// The costume catalogue: classes, costumes, make-up choices and special suits.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/codec.h"
#include "base/lists.h"
#include "core/avatar/constants.h"
#include "core/shared/id_table.h"

namespace perlan {
class SettingsReader;
}

namespace perlan::core {

struct CostumeClass {
  int classid = 0;
  std::string name;  // the image folder

  void Describe(auto& io) {
    io.Required("classid", classid);
    io.Required("name", name);
  }
};

// A costume's own icon crop.
struct SpecRect {
  Number x = 0;
  Number y = 0;
  Number width = 0;
  Number height = 0;
};

struct CostumeSetting {
  int id = 0;
  int classid = 0;
  std::optional<Sex> sex;
  std::string name;
  std::string desc;
  std::string picture;  // the image folder's full path, ending in a slash
  Number price1 = 0;    // cash
  Number price2 = 0;    // diamonds
  Number sell1 = 0;
  Number sell2 = 0;
  Number fame = 0;
  int level = 0;  // the grade in stars
  int req_lv = 1;
  int req_rank = 1;
  int req_vip = 0;  // only the shops ask for it
  bool no_news = false;
  bool outline = false;
  bool audit = false;  // hidden from store reviewers
  bool start = false;  // part of the starter edition
  std::optional<SpecRect> spec;
  std::optional<int> body_style;
  bool gift_body = false;  // comes with every body of its style
  Number own_body_price = 0;
  int perlan_style = 0;
  std::optional<std::string> news_title;
  std::optional<std::string> news_content;

  // Filled in where the row stands for a star's or a child's costume.
  std::optional<int> req_favor_lv;
  std::optional<int> req_baby_lv;
  std::optional<int> item_count;
  bool non_buy = false;
  bool star_exclusive = false;

  bool FitsSex(Sex wearer) const { return !sex || sex == wearer; }
  void Describe(Fields& io);
};

// One make-up choice.
struct DiySetting {
  int id = 0;
  bool non_buyable = false;
  bool toned = false;        // `costume` holds the choice in every skin tone, in tone order
  std::vector<int> costume;  // otherwise just one
};

struct SpecialSuitSetting {
  int id = 0;
  std::string name;
  std::vector<int> list;
  std::set<int> can_dress_class;  // may be worn freely with the suit
};

// The class of each costume by id, and the costumes in id order, by which a wardrobe of thousands is put in order
// with a mark for each of them where a sort would move each id several times.
class CostumeClassTable {
 public:
  CostumeClassTable() = default;
  // In id order; of pairs with one id the later holds.
  explicit CostumeClassTable(std::span<const std::pair<int, int>> classes) {
    std::vector<std::pair<int, Entry>> entries;
    entries.reserve(classes.size());
    for (const auto& [id, classid] : classes) {
      if (ids_.empty() || ids_.back() != id) ids_.push_back(id);
      entries.push_back({id, {classid, static_cast<uint32_t>(ids_.size() - 1)}});
    }
    entries_ = IdTable<Entry>(entries);
  }

  std::optional<int> Find(int costumeId) const {
    const Entry* entry = entries_.Find(costumeId);
    return entry ? std::optional(entry->classid) : std::nullopt;
  }

  // The ids in order, each once: those of the catalogue marked at their place in it, any other sorted apart.
  std::vector<int> Sorted(std::span<const int> ids) const {
    constexpr size_t BITS = 64;
    std::vector<uint64_t> marks((ids_.size() + BITS - 1) / BITS);
    std::vector<int> others;
    for (const int id : ids) {
      if (const Entry* entry = entries_.Find(id)) {
        marks[entry->rank / BITS] |= uint64_t{1} << (entry->rank % BITS);
      } else {
        others.push_back(id);
      }
    }
    std::vector<int> sorted;
    sorted.reserve(ids.size());
    for (size_t word = 0; word < marks.size(); ++word) {
      for (uint64_t bits = marks[word]; bits; bits &= bits - 1) {
        sorted.push_back(ids_[word * BITS + std::countr_zero(bits)]);
      }
    }
    if (others.empty()) return sorted;
    std::ranges::sort(others);
    others.erase(std::unique(others.begin(), others.end()), others.end());
    std::vector<int> all;
    all.reserve(sorted.size() + others.size());
    std::ranges::merge(sorted, others, std::back_inserter(all));
    return all;
  }

 private:
  struct Entry {
    int classid = 0;
    uint32_t rank = 0;  // of the id in ids_
  };

  IdTable<Entry> entries_;
  std::vector<int> ids_;  // in order, each once
};

struct AvatarSettings {
  std::vector<CostumeClass> ClassList;
  std::unordered_map<int, int> SortTable;  // class to its rank in the drawing order, from 1
  std::map<int, CostumeSetting> CostumeTable;
  // A wardrobe looks up thousands.
  SortedIndex<int, const CostumeSetting*> costumeRows;
  CostumeClassTable costumeClasses;
  std::map<int, std::vector<int>> bodiesByStyle;
  std::vector<int> BuyableList;
  std::vector<int> auditedBuyableList;
  std::vector<int> BuyableTable;                 // the same ids, sorted, each once
  std::vector<std::vector<bool>> MatchingTable;  // by the ranks of two classes, less one
  std::map<int, DiySetting> DiyList;
  std::map<int, std::map<int, DiySetting>> DiyClassList;
  std::vector<SpecialSuitSetting> specialSuits;
  std::map<int, int> SpecialAvatar2Suit;

  static AvatarSettings Load(const SettingsReader& files);
};

}  // namespace perlan::core
