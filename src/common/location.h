// The index behind the search for nearby players: a grid of longitude and latitude cells, searched in rings.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/lists.h"
#include "common/math.h"
#include "host/log.h"

namespace perlan::Location {

// Longitude and latitude, in radians.
using Lonlat = std::array<Number, 2>;

struct LocationGridSetting {
  // Cells around the full circle; from pole to pole there are half as many.
  int nRegionLonDiv = 0;
  int nRegionLatDiv = 0;
  int nMaxLevel = 0;  // the last ring that a search walks; ring 0 is the centre's cell
  std::function<Number(const Lonlat& centre, const Lonlat& unit)> fnGetDistance;
};

struct RegionId {
  int x = 0;
  int y = 0;

  auto operator<=>(const RegionId&) const = default;
};

RegionId LonlatToIndex(const LocationGridSetting& grid, const Lonlat& position);
// Rows wrap like columns: past one pole come the rows of the other.
RegionId OffsetRegionId(const LocationGridSetting& grid, RegionId cell, int dx, int dy);
// The cells of one ring, its corners first.
std::vector<RegionId> Ring(const LocationGridSetting& grid, RegionId centre, int level);
inline constexpr size_t RING_CORNERS = 4;

template <class Context>
class AroundSearch;

// `Context` is what the owner keeps about each unit, for sorting, filtering and showing.
template <class Context>
class LocationBase {
 public:
  // Positive when a goes before b, and 0 when they rank equal.
  using Sorter = std::function<Number(const Context& a, const Context& b)>;
  using Filter = std::function<bool(const Context&)>;

  struct Unit {
    std::string id;
    Lonlat position;
    Context context;
  };
  // What a search has found stays as it was, even when the unit moves on.
  using UnitPtr = std::shared_ptr<const Unit>;

  LocationBase(LocationGridSetting grid, host::Log& log) : grid_(std::move(grid)), log_(log) {}

  // Gives the sort index, from 1. Sorters come before units: a cell is sorted only by those it was made with.
  int AddSorter(Sorter sorter) {
    sorters_.push_back(std::move(sorter));
    return Count(sorters_);
  }

  // Adds, moves or replaces a unit. Without a position it is removed.
  void UpdateUnit(const std::string& id, std::optional<Lonlat> position, Context context = {}) {
    if (const auto old = regions_.extract(id)) {
      Cell& cell = cells_.at(old.mapped());
      RemoveSortTable(cell, cell.units.extract(id).mapped());
    }
    if (!position) return;

    const RegionId region = regions_[id] = LonlatToIndex(grid_, *position);
    const auto [at, isNew] = cells_.try_emplace(region);
    Cell& cell = at->second;
    if (isNew) cell.sorted.resize(sorters_.size());
    InsertSortTable(cell, cell.units[id] = std::make_shared<const Unit>(Unit{id, *position, std::move(context)}));
  }

  // For at most `max` results in all. Of a crowded cell it takes the first units in the order of the sorter named.
  // The index must outlive the search.
  AroundSearch<Context> CreateAroundSearch(const Lonlat& centre, int max, Filter filter = {},
                                           std::optional<int> sortIndex = {}) const {
    return {*this, centre, max, std::move(filter), sortIndex};
  }

 private:
  friend AroundSearch<Context>;

  struct Cell {
    TextMap<UnitPtr> units;
    std::vector<std::vector<UnitPtr>> sorted;  // one list for each sorter
  };

  Number Compare(size_t sorter, const UnitPtr& a, const UnitPtr& b) const {
    return sorters_[sorter](a->context, b->context);
  }

  void InsertSortTable(Cell& cell, const UnitPtr& unit) const {
    for (size_t sorter = 0; sorter < cell.sorted.size(); ++sorter) {
      std::vector<UnitPtr>& list = cell.sorted[sorter];
      const auto compare = [&](const UnitPtr& a, const UnitPtr& b) { return Compare(sorter, a, b); };
      list.insert(list.begin() + (Math::BinarySearch(list, 1, Count(list), unit, compare).position - 1), unit);
    }
  }

  void RemoveSortTable(Cell& cell, const UnitPtr& unit) const {
    for (size_t sorter = 0; sorter < cell.sorted.size(); ++sorter) {
      std::vector<UnitPtr>& list = cell.sorted[sorter];
      const auto before = [&](const UnitPtr& a, const UnitPtr& b) { return Compare(sorter, a, b) > 0; };
      const auto [first, last] = std::equal_range(list.begin(), list.end(), unit, before);
      if (const auto found = std::find(first, last, unit); found != last) {
        list.erase(found);
      } else {
        log_.Warning("LBS Arithmetic - Can not find data in sort table");
      }
    }
  }

  LocationGridSetting grid_;
  host::Log& log_;
  std::vector<Sorter> sorters_;
  std::map<RegionId, Cell> cells_;
  TextMap<RegionId> regions_;  // of each unit
};

// One walk outwards from a centre, page by page.
template <class Context>
class AroundSearch {
 public:
  using Index = LocationBase<Context>;

  struct Found {
    typename Index::UnitPtr unit;
    Number nDistance = 0;
  };

  // At most `count` more, the nearest first. Once the last ring has been walked there is no further page.
  std::vector<Found> NextSearch(int count) {
    count = std::min(count, max_ - gotten_);
    if (count <= 0 || level_ > index_.grid_.nMaxLevel) return {};
    if (Count(buffer_) < count) {
      while (Count(buffer_) < count && level_ <= index_.grid_.nMaxLevel) WalkRing();
      std::stable_sort(buffer_.begin(), buffer_.end(),
                       [](const Found& a, const Found& b) { return a.nDistance > b.nDistance; });
    }
    count = std::min(count, Count(buffer_));
    std::vector<Found> page(buffer_.rbegin(), buffer_.rbegin() + count);
    buffer_.resize(buffer_.size() - count);
    gotten_ += count;
    return page;
  }

 private:
  friend Index;

  AroundSearch(const Index& index, const Lonlat& centre, int max, typename Index::Filter filter,
               std::optional<int> sortIndex)
      : index_(index), centre_(centre), max_(max), filter_(std::move(filter)), sortIndex_(sortIndex) {}

  // A ring counts as walked once its corners are.
  void WalkRing() {
    const std::vector<RegionId> ring = Ring(index_.grid_, LonlatToIndex(index_.grid_, centre_), level_);
    for (size_t i = 0; i < ring.size(); ++i) {
      if (!RegionSearch(ring[i])) continue;
      if (i < RING_CORNERS) return;
      break;
    }
    ++level_;
  }

  // Answers whether the search now has all that it may deliver. Units that the filter turns down don't count.
  bool RegionSearch(RegionId region) {
    const auto* cell = Find(index_.cells_, region);
    if (!cell) return false;
    const auto fills = [this](const typename Index::UnitPtr& unit) {
      if (filter_ && !filter_(unit->context)) return false;
      buffer_.push_back({unit, index_.grid_.fnGetDistance(centre_, unit->position)});
      return gotten_ + Count(buffer_) >= max_;
    };
    if (const auto* list = sortIndex_ ? Nth(cell->sorted, *sortIndex_) : nullptr) return FindIf(*list, fills);
    return FindIf(cell->units, [&](const auto& entry) { return fills(entry.second); });
  }

  const Index& index_;
  Lonlat centre_;
  int max_;
  typename Index::Filter filter_;
  std::optional<int> sortIndex_;
  int level_ = 0;  // the next ring
  int gotten_ = 0;
  std::vector<Found> buffer_;  // found and not yet delivered, the nearest last
};

}  // namespace perlan::Location
