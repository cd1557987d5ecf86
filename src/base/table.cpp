/*
 * Finds a row's cells by column name through a header that is sorted once. A lookup that isn't at
 * its plan's cursor goes to Learn, which scans the later steps, then falls back on a binary search
 * and remembers the span for the rows that follow. Spans hold positions in the sorted columns, so
 * that order must not change.
 */
#include "base/table.h"

#include <algorithm>

namespace perlan {
namespace {

// A plan that keeps missing, because the field lists on one file ask in ever new orders, stops learning at this many
// steps for each column.
constexpr size_t MAX_STEPS_PER_COLUMN = 4;

}  // namespace

TableColumns::TableColumns(std::vector<Column> columns) : columns_(std::move(columns)) {
  // Stable, so columns sharing a name stay in file order, which LastCellOf needs to pick the last.
  std::stable_sort(columns_.begin(), columns_.end(), [](const Column& a, const Column& b) { return a.name < b.name; });
}

TableColumns::Span TableColumns::Search(std::string_view name) const {
  struct ByName {
    bool operator()(const Column& column, std::string_view key) const { return column.name < key; }
    bool operator()(std::string_view key, const Column& column) const { return key < column.name; }
  };
  const auto [first, last] = std::equal_range(columns_.begin(), columns_.end(), name, ByName{});
  return {static_cast<uint32_t>(first - columns_.begin()), static_cast<uint32_t>(last - first),
          first == last ? 0 : first->index};
}

TableColumns::Span TableColumns::Learn(size_t plan, size_t* cursor, std::string_view name) const {
  if (plan >= MAX_PLANS) return Search(name);
  Plan& steps = plans_[plan];
  // After a branch the lookup may be one further on.
  for (size_t step = *cursor; step < steps.size(); ++step) {
    if (steps[step].name == name) {
      *cursor = step + 1;
      return steps[step].span;
    }
  }
  const Span span = Search(name);
  // With 10 columns a plan grows to at most 44 steps; once full, a miss searches and leaves the
  // cursor put.
  if (steps.size() < MAX_STEPS_PER_COLUMN * (columns_.size() + 1)) {
    // Inserted at the cursor, so the steps this row didn't match stay ahead for rows that take
    // another branch.
    steps.insert(steps.begin() + static_cast<std::ptrdiff_t>(*cursor), Step(name, span));
    ++*cursor;
  }
  return span;
}

const Value& TableRow::operator[](std::string_view name) const { return CellOf(columns_.Search(name)); }

const Value& TableRow::record() const {
  if (record_) return *record_;
  std::vector<Record::Member> members;
  members.reserve(columns_.columns().size());
  for (const auto& [name, index] : columns_.columns()) {
    if (index < cells_.size() && !cells_[index].IsNull()) members.emplace_back(name, cells_[index]);
  }
  return record_.emplace(Record(std::move(members)));
}

const Value& TableRow::LastCellOf(TableColumns::Span span) const {
  // Backwards from the end: first 2 and count 2 try column 3, then 2.
  for (uint32_t column = span.first + span.count; column-- > span.first;) {
    const size_t index = columns_.columns_[column].index;
    if (index < cells_.size() && !cells_[index].IsNull()) return cells_[index];
  }
  return NO_CELL;
}

const Value TableRow::NO_CELL;

}  // namespace perlan
