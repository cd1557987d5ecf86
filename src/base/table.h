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
    Step(std::string_view name, Span span)
        : name(name), span(span), head(Word(name, 0)), tail(Word(name, name.size() < 8 ? 0 : name.size() - 8)) {}

    std::string name;
    Span span;
    // Words of the name that a comparison loads in place of its bytes: see SameName.
    uint64_t head = 0;
    uint64_t tail = 0;
  };
  using Plan = std::vector<Step>;
  // Field lists on a row beyond these many search every time.
  static constexpr size_t MAX_PLANS = 8;

  Span Search(std::string_view name) const;
  // The step at `cursor` of a plan where it is the lookup of `name`, else null.
  [[gnu::always_inline]] const Step* Planned(size_t plan, size_t cursor, std::string_view name) const {
    if (plan >= MAX_PLANS) return nullptr;
    const Plan& steps = plans_[plan];
    return cursor < steps.size() && SameName(steps[cursor], name) ? &steps[cursor] : nullptr;
  }
  // The span of `name` for the lookup at `*cursor` of a plan, which moves past it.
  [[gnu::always_inline]] Span Lookup(size_t plan, size_t* cursor, std::string_view name) const {
    if (const Step* step = Planned(plan, *cursor, name)) {
      ++*cursor;
      return step->span;
    }
    return Learn(plan, cursor, name);
  }
  // Names are short, so this compares them a word or two at a time, in line, against the words the step keeps: a
  // name of 8 to 16 bytes is its first eight and its last eight, which may overlap, and a shorter one is told by a
  // word made of bytes that cover it. Only a longer name compares its middle too.
  [[gnu::always_inline]] static bool SameName(const Step& step, std::string_view name) {
    const size_t size = name.size();
    if (size != step.name.size()) return false;
    if (size < 8) return Word(name, 0) == step.head;
    if (Load<uint64_t>(name.data()) != step.head || Load<uint64_t>(name.data() + size - 8) != step.tail) return false;
    // A loop rather than a call, which would cost the short names' way a stack frame.
    for (size_t at = 8; at + 8 < size; ++at) {
      if (name[at] != step.name[at]) return false;
    }
    return true;
  }
  // Eight bytes of a name from `at`; of a name shorter than that, a word that tells it from any other of its size:
  // its first four and last four bytes, or for fewer than four its first, middle and last.
  static uint64_t Word(std::string_view name, size_t at) {
    const size_t size = name.size();
    const char* bytes = name.data();
    if (size >= 8) return Load<uint64_t>(bytes + at);
    if (size >= 4) return Load<uint32_t>(bytes) | uint64_t{Load<uint32_t>(bytes + size - 4)} << 32;
    if (size == 0) return 0;
    const auto byte = [&](size_t n) { return uint64_t{static_cast<unsigned char>(bytes[n])}; };
    return byte(0) | byte(size / 2) << 8 | byte(size - 1) << 16;
  }
  template <class T>
  static T Load(const char* bytes) {
    std::array<char, sizeof(T)> word;
    std::copy_n(bytes, word.size(), word.begin());
    return std::bit_cast<T>(word);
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
  TableRow(const TableColumns& columns, const List& cells) : columns_(columns), cells_(cells), count_(cells.size()) {}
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
  // What the plan knows of a lookup at `*cursor`: nothing, or that it is of a name that no other column has, with an
  // empty cell or a full one. Told without a call, so that a field list's step over an empty cell, the most common of
  // all, is over in a few instructions. Moves the cursor past a lookup that the plan has.
  enum class Planned { No, Empty, Full };
  [[gnu::always_inline]] Planned PlannedCell(size_t plan, size_t* cursor, std::string_view name) const {
    const TableColumns::Step* step = columns_.Planned(plan, *cursor, name);
    if (!step || step->span.count > 1) return Planned::No;
    ++*cursor;
    const bool empty = step->span.count == 0 || step->span.cell >= count_ || cells_[step->span.cell].IsNull();
    return empty ? Planned::Empty : Planned::Full;
  }
  // The cell of the lookup that the plan had just before `cursor`.
  const Value& PlannedBefore(size_t plan, size_t cursor) const {
    return CellOf(columns_.plans_[plan][cursor - 1].span);
  }
  [[gnu::always_inline]] const Value& CellOf(TableColumns::Span span) const {
    if (span.count == 1 && span.cell < count_) return cells_[span.cell];
    return span.count > 1 ? LastCellOf(span) : NO_CELL;
  }
  // Of several columns with one name.
  const Value& LastCellOf(TableColumns::Span span) const;
  // What an absent cell reads as.
  static const Value NO_CELL;

  const TableColumns& columns_;
  const List& cells_;
  size_t count_;  // of the cells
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
