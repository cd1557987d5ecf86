// Reads settings files into typed rows. An error names the file, the row and the column.
#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "base/codec.h"
#include "base/table.h"
#include "host/codecs.h"
#include "host/settings.h"

namespace perlan {

// A file that is missing is an error; ask Exists first where it may be.
class SettingsReader {
 public:
  // Called with a row's cells and its place, through which it can fail or decode. A row of a file with a header row
  // reads as a record too.
  using RecordVisitor = std::function<void(const TableRow& cells, const Place& place)>;
  using RowVisitor = std::function<void(const Value& cells, const Place& place)>;

  SettingsReader(host::Settings& files, const host::Codecs& codecs) : files_(files), codecs_(codecs) {}

  bool Exists(std::string_view path) const;
  std::string Text(std::string_view path) const;

  // Each row below the header row, decoded, with its place for checks that need other tables:
  //   ForEachRow<Goods>(path, [&](Goods row, const Place& place) { if (...) place.Member("item").Fail("unknown"); });
  template <class Row, class Visit>
  void ForEachRow(std::string_view path, Visit visit) const {
    ForEachRecord(path, [&](const TableRow& cells, const Place& place) { visit(Decode<Row>(cells, place), place); });
  }

  // The rows in file order.
  template <class Row>
  std::vector<Row> Rows(std::string_view path) const {
    std::vector<Row> rows;
    ForEachRow<Row>(path, [&](Row row, const Place&) { rows.push_back(std::move(row)); });
    return rows;
  }

  // The rows by one of their members. A later row replaces an earlier one with the same key.
  template <class Row, class Key>
  auto RowsBy(std::string_view path, Key Row::*key) const {
    std::conditional_t<std::is_same_v<Key, std::string>, std::map<Key, Row, std::less<>>, std::map<Key, Row>> rows;
    ForEachRow<Row>(path, [&](Row row, const Place&) { rows.insert_or_assign(Key(row.*key), std::move(row)); });
    return rows;
  }

  // Each row below the header row decoded straight into a node of a map of rows, which `visit` finishes and puts in,
  // with PutRow or in an order of its own, so that a large row is neither moved nor destroyed on its way into the map:
  //   ForEachRowNode<Costumes>(path, [&](Costumes::node_type node, const TableRow& cells, const Place& place) {...});
  template <class Map, class Visit>
  void ForEachRowNode(std::string_view path, Visit visit) const {
    ForEachRecord(path, [&](const TableRow& cells, const Place& place) {
      Map made;
      typename Map::node_type node = made.extract(made.try_emplace(typename Map::key_type{}).first);
      Fields io(cells, place);
      node.mapped().Describe(io);
      visit(std::move(node), cells, place);
    });
  }

  // Each row below the header row as a record keyed by the column names; empty cells are absent.
  void ForEachRecord(std::string_view path, const RecordVisitor& visit) const;
  // Each row of a file without a header row, as a list of its cells; empty cells are null, and dropped at the end.
  void ForEachPlainRow(std::string_view path, const RowVisitor& visit) const;

  template <class T = Value>
  T Json(std::string_view path) const {
    return Decode<T>(ParseJson(path), Place::InSettings(path));
  }

  // The parsed text itself, unchecked, for a reader that takes its parts instead of copying them: it checks each part
  // as decoding it would.
  Value ParsedJson(std::string_view path) const { return ParseJson(path); }

  // A record of sections.
  template <class T = Value>
  T Ini(std::string_view path) const {
    return Decode<T>(ParseIni(path), Place::InSettings(path));
  }

 private:
  // Each row of a CSV file as it is read, the header row first.
  void ForEachCsvRow(std::string_view path, const std::function<void(host::CsvRow& row)>& visit) const;
  Value ParseJson(std::string_view path) const;
  Value ParseIni(std::string_view path) const;

  host::Settings& files_;
  const host::Codecs& codecs_;
};

// Puts a row's node in its map under the node's key, or its row in the place of the one that has that key, as a later
// row replaces an earlier one. Gives the row in the map.
template <class Map>
typename Map::mapped_type& PutRow(Map& rows, typename Map::node_type node) {
  auto [row, inserted, left] = rows.insert(std::move(node));
  if (!inserted) row->second = std::move(left.mapped());
  return row->second;
}

}  // namespace perlan
