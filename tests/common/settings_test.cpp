#include "common/settings.h"

#include <gmock/gmock.h>

#include "standin/rules/services.h"
#include "support/rules/samples.h"

namespace perlan {
namespace {

using test::Json;

// Reads a price only where the row has one, so that rows ask for their fields in two orders.
struct Stall {
  int id = 0;
  std::optional<int> price;
  std::string name;
  std::vector<int> sizes;
  std::vector<int> goods;
  std::optional<std::string> note;  // no such column

  void Describe(Fields& io) {
    io.Required("id", id);
    if (io.Has("price")) io.Required("price", price);
    io.Optional("name", name);
    io.Numbered("size#", sizes);
    io.Split("goods", goods);
    io.Optional("note", note);
  }
  bool operator==(const Stall&) const = default;
};

// The same row read again, in another order.
struct StallPrice {
  std::optional<int> price;
  int id = 0;

  void Describe(Fields& io) {
    io.Optional("price", price);
    io.Required("id", id);
  }
  bool operator==(const StallPrice&) const = default;
};

// Pairs of column names of one length that differ in a single byte: at the start, in the middle and at the end of
// names as short as one byte and longer than sixteen.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> TWIN_NAMES{{
    {"a", "b"},
    {"abc", "axc"},
    {"abcde", "abXde"},
    {"price_of_one", "price_Of_one"},
    {"abcdefghijklmnopqrst", "abcdefghiXklmnopqrst"},
    {"abcdefghijklmnopqrst_x", "abcdefghijklmnopqrst_y"},
}};

// Asks, as its kind says, for one name or the other of a pair, so that a row asks in the place where the row before
// asked for the twin.
template <size_t PAIR>
struct Twin {
  int kind = 0;
  int cell = 0;

  void Describe(Fields& io) {
    io.Required("kind", kind);
    const auto& [one, other] = TWIN_NAMES[PAIR];
    io.Required(kind == 1 ? one : other, cell);
  }
  bool operator==(const Twin&) const = default;
};

class SettingsRows : public testing::Test {
 protected:
  SettingsRows() : services(""), files(services.settings, services.codecs) {}

  // Each row decoded through the header and, beside it, from the row made into a record, as rows were once read.
  template <class Row>
  std::vector<Row> Read(std::string_view text) {
    services.settings.Override("/stalls.csv", std::string(text));
    std::vector<Row> rows;
    files.ForEachRecord("/stalls.csv", [&](const TableRow& cells, const Place& place) {
      rows.push_back(Decode<Row>(cells, place));
      EXPECT_EQ(rows.back(), Decode<Row>(cells.record(), place));
    });
    return rows;
  }

  std::string ErrorOf(std::string_view text) {
    try {
      Read<Stall>(text);
      return "";
    } catch (const DecodeError& error) {
      return error.what();
    }
  }

  std::string ErrorOf(std::string_view path, const SettingsReader::RecordVisitor& visit) {
    try {
      files.ForEachRecord(path, visit);
      return "";
    } catch (const DecodeError& error) {
      return error.what();
    }
  }

  standin::RuleServices services;
  const SettingsReader files;
};

// Two columns named "name": the later one holds where it has a cell. The header's last cell is empty, and the last
// row runs past the header.
constexpr std::string_view STALLS =
    "id,name,price,size1,size2,size3,goods,name,\n"
    "1,apple,3,10,11,,1/2,,\n"
    "2,pear\n"
    "3,,,,20,,,fig,\n"
    "4,plum,5,1,2,3,7,kiwi,x,y\n"
    "5,,6\n";

TEST_F(SettingsRows, ReadEachRowThroughTheHeader) {
  EXPECT_THAT(Read<Stall>(STALLS),
              testing::ElementsAre(Stall{1, 3, "apple", {10, 11}, {1, 2}, {}}, Stall{2, {}, "pear", {}, {}, {}},
                                   Stall{3, {}, "fig", {}, {}, {}}, Stall{4, 5, "kiwi", {1, 2, 3}, {7}, {}},
                                   Stall{5, 6, "", {}, {}, {}}));
  EXPECT_THAT(Read<StallPrice>(STALLS), testing::ElementsAre(StallPrice{3, 1}, StallPrice{{}, 2}, StallPrice{{}, 3},
                                                             StallPrice{5, 4}, StallPrice{6, 5}));
}

TEST_F(SettingsRows, EachRowReadsTheColumnItNames) {
  const auto read = [&]<size_t PAIR>(std::integral_constant<size_t, PAIR>) {
    const auto& [one, other] = TWIN_NAMES[PAIR];
    using Row = Twin<PAIR>;
    EXPECT_THAT(Read<Row>(Text("kind,", one, ",", other, "\n1,10,11\n2,20,21\n2,30,31\n1,40,41\n")),
                testing::ElementsAre(Row{1, 10}, Row{2, 21}, Row{2, 31}, Row{1, 40}))
        << one;
  };
  const auto readEach = [&]<size_t... PAIRS>(std::index_sequence<PAIRS...>) {
    (read(std::integral_constant<size_t, PAIRS>()), ...);
  };
  readEach(std::make_index_sequence<TWIN_NAMES.size()>());
}

TEST_F(SettingsRows, ARowIsARecordToo) {
  services.settings.Override("/stalls.csv", std::string(STALLS));
  std::vector<Value> records;
  files.ForEachRecord("/stalls.csv", [&](const TableRow& cells, const Place& place) {
    // Read twice through the header and once as a record, in either order.
    EXPECT_EQ(Decode<StallPrice>(cells, place).id, Decode<Stall>(cells, place).id);
    records.push_back(cells.record());
    EXPECT_EQ(Decode<Stall>(cells, place), Decode<Stall>(records.back(), place));
    EXPECT_EQ(cells["name"], records.back()["name"]);
    EXPECT_TRUE(cells["note"].IsNull());
  });
  EXPECT_THAT(records, testing::ElementsAre(Json(R"({"id": 1, "name": "apple", "price": 3, "size1": 10, "size2": 11,
                                                     "goods": "1/2"})"),
                                            Json(R"({"id": 2, "name": "pear"})"),
                                            Json(R"({"id": 3, "name": "fig", "size2": 20})"),
                                            Json(R"({"id": 4, "name": "kiwi", "price": 5, "size1": 1, "size2": 2,
                                                     "size3": 3, "goods": 7})"),
                                            Json(R"({"id": 5, "price": 6})")));

  // A reader that wants a record still gets one.
  files.ForEachRecord("/stalls.csv",
                      [&, row = 0](const Value& cells, const Place&) mutable { EXPECT_EQ(cells, records[row++]); });
}

// Rows decoded into the nodes of their map, the map's own row replaced by a later one of its key, as RowsBy keeps them.
TEST_F(SettingsRows, RowsGoIntoTheirMapAsTheyAreDecoded) {
  services.settings.Override("/stalls.csv", std::string(STALLS) + "2,quince,9,4\n");
  using Stalls = std::map<int, Stall>;
  Stalls stalls;
  std::vector<const Stall*> kept;
  files.ForEachRowNode<Stalls>("/stalls.csv", [&](Stalls::node_type node, const TableRow& cells, const Place& place) {
    EXPECT_EQ(node.mapped(), Decode<Stall>(cells.record(), place));
    node.key() = node.mapped().id;
    kept.push_back(&PutRow(stalls, std::move(node)));
  });
  EXPECT_EQ(stalls, files.RowsBy("/stalls.csv", &Stall::id));
  EXPECT_EQ(stalls.at(2), (Stall{2, 9, "quince", {4}, {}, {}}));
  // What PutRow gave for each row is that row's place in the map, the second row's and the last the same.
  ASSERT_EQ(kept.size(), 6);
  EXPECT_EQ(kept[1], kept[5]);
  for (const Stall* row : kept) EXPECT_EQ(row, &stalls.at(row->id));
}

TEST_F(SettingsRows, AnErrorNamesTheFileTheRowAndTheColumn) {
  EXPECT_EQ(ErrorOf("id,price\n1,2\n,3\n"), "/stalls.csv:3: id: missing");
  EXPECT_EQ(ErrorOf("price,id\n2,1\n3\n"), "/stalls.csv:3: id: missing");
  EXPECT_EQ(ErrorOf("id,price\n1\n2,x\n"), "/stalls.csv:3: price: not a whole number");
  EXPECT_EQ(ErrorOf("id,true\n1,2\n"), "/stalls.csv:1: not a text");
  EXPECT_EQ(ErrorOf("id\n"), "");
}

// A table many times longer than what a reader takes in at once: cells that run over two lines, blank lines and rows
// longer and shorter than the one before, anywhere in the text. Each row reads as its own line says, no cell of a
// longer row before it left over, and its place is the line where it starts.
TEST_F(SettingsRows, ALongTableReadsAsItsLinesSay) {
  std::string text = "id,note,price\n";
  std::map<int, int> lines;
  for (int id = 1, line = 2; id <= 12000; ++id) {
    lines[id] = line++;
    if (id % 7 == 0) {
      text += Text(id, ",\"a\nb,", id, "\"\n");
      ++line;
    } else if (id % 5 == 0) {
      text += Text(id, ",,", id, ",x,y,z\n");
    } else {
      text += Text(id, "\n");
    }
    if (id % 11 == 0) {
      text += "\n";
      ++line;
    }
  }
  ASSERT_GT(text.size(), 100'000);
  services.settings.Override("/long.csv", text);
  int next = 1;
  files.ForEachRecord("/long.csv", [&](const Value& cells, const Place&) {
    const int id = next++;
    Record row;
    row.Set("id", id);
    if (id % 7 == 0) row.Set("note", Text("a\nb,", id));
    if (id % 7 != 0 && id % 5 == 0) row.Set("price", id);
    EXPECT_EQ(cells, Value(row)) << id;
  });
  EXPECT_EQ(next, 12001);
  std::vector<List> plain;
  files.ForEachPlainRow("/long.csv", [&](const Value& cells, const Place&) { plain.push_back(*cells.AsList()); });
  ASSERT_EQ(plain.size(), 12001);
  EXPECT_EQ(plain[5], (List{5, {}, 5, "x", "y", "z"}));
  EXPECT_EQ(plain[11996], List{11996});
  for (const int id : {1, 700, 2100, 11999, 12000}) {
    EXPECT_EQ(ErrorOf("/long.csv",
                      [&](const Value& cells, const Place& place) {
                        if (cells["id"] == id) place.Member("id").Fail("this one");
                      }),
              Text("/long.csv:", lines[id], ": id: this one"));
  }
  // A quoted cell that runs to the end of the text, with no line after it, ends the last row.
  services.settings.Override("/long.csv", text + "12001,\"a");
  Value last;
  files.ForEachRecord("/long.csv", [&](const Value& cells, const Place&) { last = cells; });
  EXPECT_EQ(last["id"], 12001);
  EXPECT_EQ(last["note"], "a");
}

}  // namespace
}  // namespace perlan
