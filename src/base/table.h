// A table whose first row names its columns, read one row at a time, as settings files are. A row's field list finds
// its cells through the header, which every row shares, instead of through a record of the row's own.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/codec.h"

namespace perlan {

// The header: each column's name with the position of its cell in a row. Of columns that share a name the last
// one with a cell holds, as in a record made from the row.
class TableColumns {
 public:
  struct Column {
    std::string name;
    size_t index = 0;
  };

  // In file order.
  explicit TableColumns(std::vector<Column> columns);

  // In the order of the names, which is the order a record keeps.
  const std::vector<Column>& columns() const { return columns_; }

 private:
  friend class TableRow;

  // Where one name's columns lie in `columns_`, none when no column has it; and for a name that only one column has,
  // the position of its cell.
  struct Span {
    uint32_t first = 0;
    uint32_t count = 0;
    size_t cell = 0;
  };

  // One lookup that a field list made, remembered so that the next row's same lookup costs one comparison of
  // names. A field list asks for its fields in the same order on every row, save where it branches on a cell.
  struct Step {
    std::string name;
    Span span;
  };
  using Plan = std::vector<Step>;
  // Field lists on a row beyond these many search every time.
  static constexpr size_t MAX_PLANS = 8;

  Span Search(std::string_view name) const;
  // The span of `name` for the lookup at `*cursor` of a plan, which moves past it.
  [[gnu::always_inline]] Span Lookup(size_t plan, size_t* cursor, std::string_view name) const {
    if (plan < MAX_PLANS) {
      const Plan& steps = plans_[plan];
      if (*cursor < steps.size() && SameName(steps[*cursor].name, name)) return steps[(*cursor)++].span;
    }
    return Learn(plan, cursor, name);
  }
  // Names are short, so this compares them a few bytes at a time, in line. The last load may overlap the one before.
  static bool SameName(std::string_view a, std::string_view b) {
    const size_t size = a.size();
    if (size != b.size()) return false;
    if (size >= 8) {
      for (size_t at = 0;; at += 8) {
        const size_t from = std::min(at, size - 8);
        if (Load<uint64_t>(a.data() + from) != Load<uint64_t>(b.data() + from)) return false;
        if (from + 8 == size) return true;
      }
    }
    if (size >= 4) {
      return Load<uint32_t>(a.data()) == Load<uint32_t>(b.data()) &&
             Load<uint32_t>(a.data() + size - 4) == Load<uint32_t>(b.data() + size - 4);
    }
    for (size_t at = 0; at < size; ++at) {
      if (a[at] != b[at]) return false;
    }
    return true;
  }
  template <class Word>
  static Word Load(const char* bytes) {
    std::array<char, sizeof(Word)> word;
    std::copy_n(bytes, word.size(), word.begin());
    return std::bit_cast<Word>(word);
  }
  // The same where the plan doesn't have the lookup at its cursor yet.
  Span Learn(size_t plan, size_t* cursor, std::string_view name) const;

  std::vector<Column> columns_;
  // One for each field list that reads a row, in the order they are made on it.
  mutable std::array<Plan, MAX_PLANS> plans_;
};

// One row of such a table: its cells by the column names. Empty cells and cells beyond the end of a short row are
// absent, as is a column that the header doesn't have.
class TableRow {
 public:
  TableRow(const TableColumns& columns, const List& cells) : columns_(columns), cells_(cells) {}
  TableRow(const TableRow&) = delete;
  TableRow& operator=(const TableRow&) = delete;

  // Null when absent.
  const Value& operator[](std::string_view name) const;

  // The row as a record keyed by the column names, for a reader that wants one. It is made when first asked for.
  const Value& record() const;
  operator const Value&() const { return record(); }

 private:
  friend class Fields;

  // What a new field list on this row uses to find its cells.
  size_t StartPlan() const { return plansStarted_++; }
  [[gnu::always_inline]] const Value& Find(size_t plan, size_t* cursor, std::string_view name) const {
    return CellOf(columns_.Lookup(plan, cursor, name));
  }
  [[gnu::always_inline]] const Value& CellOf(TableColumns::Span span) const {
    if (span.count == 1 && span.cell < cells_.size()) return cells_[span.cell];
    return span.count > 1 ? LastCellOf(span) : Nothing();
  }
  // Of several columns with one name.
  const Value& LastCellOf(TableColumns::Span span) const;
  static const Value& Nothing();

  const TableColumns& columns_;
  const List& cells_;
  mutable size_t plansStarted_ = 0;
  mutable std::optional<Value> record_;
};

// A row read through its struct's field list.
template <class T>
T Decode(const TableRow& row, const Place& place) {
  if constexpr (requires(T result, Fields & io) { result.Describe(io); }) {
    T result{};
    Fields io(row, place);
    result.Describe(io);
    return result;
  } else {
    return Decode<T>(row.record(), place);
  }
}

}  // namespace perlan
