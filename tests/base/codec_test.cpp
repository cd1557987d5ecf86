#include "base/codec.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>

#include "base/text.h"
#include "support/rules/samples.h"

namespace perlan {
namespace {

using test::Json;

struct Pot {
  int seed = 0;
  std::optional<Number> water;
  bool ripe = false;

  void Describe(auto& io) {
    io.Required("seed", seed);
    io.Optional("water", water);
    io.Flag("ripe", ripe);
  }
};

struct Plot {
  std::vector<Pot> plant;
  std::map<int, std::string> names;
  std::variant<int, Pot> answer;

  void Describe(auto& io) {
    io.Optional("plant", plant);
    io.Sparse("names", names);
    io.Optional("answer", answer);
  }
};

std::string ErrorOf(const Value& value) {
  try {
    Decode<Plot>(value, Place("garden"));
    return "";
  } catch (const DecodeError& error) {
    return error.what();
  }
}

TEST(Codec, ReadsLooseFormsAndWritesOne) {
  const std::pair<const char*, const char*> cases[] = {
      {"[]", R"({"plant": [], "answer": 0})"},
      {R"({"plant": {}, "names": ["a", null, "c"]})", R"({"plant": [], "names": {"1": "a", "3": "c"}, "answer": 0})"},
      {R"({"plant": [{"seed": 1, "water": 0, "ripe": 0}, {"seed": 2, "ripe": false}], "answer": {"seed": 3}})",
       R"({"plant": [{"seed": 1, "water": 0, "ripe": true}, {"seed": 2}], "answer": {"seed": 3}})"},
  };
  for (const auto& [read, written] : cases) EXPECT_EQ(Encode(Decode<Plot>(Json(read))), Json(written));
}

// Writes out of key order, and writes two names twice: the later value holds, and a later null leaves the name out.
struct Rewritten {
  int first = 1;
  int second = 2;
  bool flag = true;
  std::optional<int> none;

  void Describe(auto& io) {
    io.Required("z", first);
    io.Optional("m", none);
    io.Required("b", second);
    io.Required("m", first);
    io.Flag("a", flag);
    io.Required("z", second);
    io.Required("q", second);
    io.Optional("q", none);
  }
};

// Records are equal member by member, in order.
TEST(Codec, WritesEachNameOnceInKeyOrder) {
  EXPECT_EQ(Encode(Rewritten{}), Json(R"({"a": true, "b": 2, "m": 1, "z": 2})"));
}

// A field list of any length, which writes each name in turn: a number, null, a sparse zero or a flag. The names are
// made for each call, so that none outlives the call that wrote it.
struct Writes {
  enum Kind { NUMBER, NONE, BLANK, FLAG };
  std::vector<std::pair<int, Kind>> fields;

  void Describe(auto& io) {
    for (auto [name, kind] : fields) {
      std::optional<int> number = kind == NUMBER ? std::optional(name) : std::nullopt;
      int zero = 0;
      bool set = true;
      if (kind == BLANK) {
        io.Sparse(Text("k", name), zero);
      } else if (kind == FLAG) {
        io.Flag(Text("k", name), set);
      } else {
        io.Optional(Text("k", name), number);
      }
    }
  }
};

// Short and long field lists, with names out of order and written again, come out as a record made of the same
// members in one go: the later of two with one name holds, null leaves the name out, a blank sparse field is no write.
TEST(Codec, AnyFieldListWritesAsARecordOfItsMembers) {
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    Writes writes;
    std::vector<Record::Member> members;
    uint32_t draw = seed;
    const auto next = [&draw](uint32_t below) { return (draw = draw * 1'103'515'245 + 12'345) / 65'536 % below; };
    for (uint32_t n = next(24); n-- > 0;) {
      const int name = static_cast<int>(next(14));
      const auto kind = static_cast<Writes::Kind>(next(4));
      writes.fields.emplace_back(name, kind);
      if (kind == Writes::NUMBER) members.emplace_back(Text("k", name), name);
      if (kind == Writes::NONE) members.emplace_back(Text("k", name), Value());
      if (kind == Writes::FLAG) members.emplace_back(Text("k", name), true);
    }
    EXPECT_EQ(Encode(writes), Value(Record(members))) << "seed " << seed;
  }
}

// A field list of values of every kind, each written under its name in turn.
struct Holdings {
  std::vector<std::pair<std::string, Value>> fields;

  void Describe(auto& io) {
    for (auto& [name, value] : fields) io.Optional(name, value);
  }
};

// Members that own what they hold, texts too long to keep in place, lists and records, stamps among them, move to the
// record whole, whether the list wrote them in key order or out of it, again under one name or more than a few; and
// nothing that they held is left behind, as the sanitizers' runs see.
TEST(Codec, AFieldListsHoldingsMoveToItsRecordWhole) {
  const std::string text = "a text too long for the room inside";
  const Value stamp = Record{{"msec", 5}, {"week", 2}};
  const Value nested = Record{{"lines", List{text, Record{{"time", stamp}, {"msg", text}}}}, {"time", stamp}};
  using Fields = std::vector<std::pair<std::string, Value>>;
  const struct {
    Fields written;
    Record record;
  } cases[] = {
      {{{"a", text}, {"b", List{text, stamp}}, {"c", nested}, {"t", stamp}},
       {{"a", text}, {"b", List{text, stamp}}, {"c", nested}, {"t", stamp}}},
      {{{"t", stamp}, {"c", nested}, {"a", text}}, {{"a", text}, {"c", nested}, {"t", stamp}}},
      {{{"b", nested}, {"a", stamp}, {"b", text}}, {{"a", stamp}, {"b", text}}},
      {{{"a", nested}, {"b", stamp}, {"a", Value()}}, {{"b", stamp}}},
      {{{"k1", text},
        {"k2", stamp},
        {"k3", nested},
        {"k4", text},
        {"k5", stamp},
        {"k6", nested},
        {"k7", text},
        {"k8", stamp},
        {"k0", nested},
        {"k2", text}},
       {{"k0", nested},
        {"k1", text},
        {"k2", text},
        {"k3", nested},
        {"k4", text},
        {"k5", stamp},
        {"k6", nested},
        {"k7", text},
        {"k8", stamp}}},
  };
  for (const auto& [written, record] : cases) {
    EXPECT_EQ(Encode(Holdings{written}), Value(record)) << Record(written);
  }
}

// A stamp through its field list alone.
struct StampByFields {
  TimeStamp stamp;
  void Describe(auto& io) { stamp.Describe(io); }
};

// A stamp has a reader and a writer of its own, which must read, write and fail as its field list does.
TEST(Codec, AStampReadsAndWritesAsItsFieldList) {
  const auto outcome = [](const auto& read) {
    try {
      return Encode(read());
    } catch (const DecodeError& error) {
      return Value(error.what());
    }
  };
  const char* cases[] = {
      R"({"week": 2922, "msec": 266400000})",
      "null",
      R"({"msec": 0, "week": -99999999, "extra": 1})",
      "[]",
      "{}",
      "7",
      R"({"week": 1})",
      R"({"msec": 1})",
      R"({"week": 1.5, "msec": 1})",
      R"({"week": 3e9, "msec": -1})",
      R"({"week": 100000000, "msec": 1})",
      R"({"week": 1, "msec": -1})",
      R"({"week": 1, "msec": 604800000})",
      R"({"week": 1, "msec": 604799999.5})",
      R"({"week": "1", "msec": 1})",
      R"({"week": 1, "msec": true})",
      R"({"week": 99999999, "msec": 604799999})",
      R"({"week": -100000000, "msec": 0})",
      R"({"week": -0.5, "msec": 0})",
      R"({"week": 1, "msex": 1})",
      R"({"weeks": 1, "msec": 1})",
      R"({"week": 1, "msec": "1"})",
  };
  for (const char* text : cases) {
    const Value value = Json(text);
    for (const Place& place : {Place("save"), Place::InSettings("stamps.csv", 3)}) {
      EXPECT_EQ(outcome([&] { return Decode<TimeStamp>(value, place); }),
                outcome([&] { return Decode<StampByFields>(value, place); }))
          << text;
    }
  }
}

// Asks a record for each name in turn, as a field and as a flag.
struct Lookups {
  std::vector<std::string> names;
  std::vector<std::optional<int>> found;
  std::vector<bool> flagged;

  void Describe(auto& io) {
    found.assign(names.size(), std::nullopt);
    flagged.assign(names.size(), false);
    for (size_t n = 0; n < names.size(); ++n) {
      io.Optional(names[n], found[n]);
      bool flag = false;
      io.Flag(names[n], flag);
      flagged[n] = flag;
    }
  }
};

// Records small and large, whose keys of each length mostly share their size, their first and their last bytes, find
// each member by its whole name, and nothing for a name that differs in any one byte or in its size.
TEST(Codec, AFieldIsFoundByItsWholeNameInARecordOfAnySize) {
  const auto key = [](int n) {
    switch (n % 4) {
      case 0:
        return Text("k", n);
      case 1:
        return Text("key", n, "x");
      case 2:
        return Text("key_", n, "_end");
      default:
        return Text("a_key_", n, "_longer_than_sixteen");
    }
  };
  for (const int size : {1, 2, 3, 4, 15, 16, 17, 40}) {
    std::vector<Record::Member> members;
    Lookups lookups;
    for (int n = 0; n < size; ++n) {
      members.emplace_back(key(n), n);
      lookups.names.push_back(key(n));
    }
    for (int n = 0; n < 4; ++n) {
      for (const size_t at : {size_t{0}, key(n).size() / 2, key(n).size() - 1}) {
        std::string other = key(n);
        other[at] = '#';
        lookups.names.push_back(other);
      }
      lookups.names.push_back(key(n) + "!");
      lookups.names.push_back(key(n).substr(1));
    }
    lookups.names.emplace_back("");
    Codec<Lookups>::Read(Record(std::move(members)), lookups, Place("row"));
    for (size_t n = 0; n < lookups.names.size(); ++n) {
      const bool present = n < static_cast<size_t>(size);
      EXPECT_EQ(lookups.found[n], present ? std::optional(static_cast<int>(n)) : std::nullopt)
          << size << " members, " << lookups.names[n];
      EXPECT_EQ(lookups.flagged[n], present) << size << " members, " << lookups.names[n];
    }
  }
}

// In a record of a few members, a name of any size up to and past two words is found whole: one that differs in any
// single byte, multi-byte text included, or by a byte more or less, finds nothing, also where a member of its size
// shares all its other bytes.
TEST(Codec, AFieldAmongAFewTellsEveryByteOfItsName) {
  const std::string letters = "abcdefghijklmnopqrstuvwxyz0123456789名字";
  for (size_t size = 0; size <= letters.size(); ++size) {
    const std::string name = letters.substr(0, size);
    Lookups lookups{.names = {name, name + "a", name + "\xc3"}};
    std::vector<Record::Member> members = {{name, 1}};
    for (size_t at = 0; at < size; ++at) {
      std::string other = name;
      other[at] = static_cast<char>(other[at] ^ 0x40);
      lookups.names.push_back(other);
    }
    if (size > 0) {
      lookups.names.push_back(name.substr(0, size - 1));
      std::string neighbour = name;
      neighbour.back() = static_cast<char>(neighbour.back() + 1);
      members.emplace_back(neighbour, 2);
    }
    Codec<Lookups>::Read(Record(std::move(members)), lookups, Place("row"));
    for (size_t n = 0; n < lookups.names.size(); ++n) {
      EXPECT_EQ(lookups.found[n], n == 0 ? std::optional(1) : std::nullopt) << size << ", " << n;
      EXPECT_EQ(lookups.flagged[n], n == 0) << size << ", " << n;
    }
  }
}

TEST(Codec, AnErrorNamesItsPlace) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"plant": [{"seed": 1}, {"seed": 1.5}]})", "garden.plant[2].seed: not a whole number"},
      {R"({"plant": [{"seed": 3e9}]})", "garden.plant[1].seed: out of range"},
      {R"({"plant": [{}]})", "garden.plant[1].seed: missing"},
      {R"({"names": {"x": "a"}})", "garden.names.x: the key is not a whole number"},
      {R"({"names": [7]})", "garden.names[1]: not a text"},
      {"7", "garden: not a record"},
  };
  for (const auto& [read, error] : cases) EXPECT_EQ(ErrorOf(Json(read)), error);
  EXPECT_FALSE(TryDecode<Number>(std::numeric_limits<Number>::infinity()));
}

template <class T>
std::string ReadError(const Value& value, const Place& place) {
  try {
    Decode<T>(value, place);
    return "";
  } catch (const DecodeError& error) {
    return error.what();
  }
}

// Each element of a list is read afresh: what one leaves unset stays at its default in the next. A set keeps each
// element once, in its own order; a list of flags reads as any list.
TEST(Codec, EachElementOfAListOrSetReadsOnItsOwn) {
  EXPECT_EQ(Encode(Decode<std::vector<Pot>>(Json(R"([{"seed": 1, "water": 2, "ripe": 1}, {"seed": 2}, {"seed": 3}])"))),
            Json(R"([{"seed": 1, "water": 2, "ripe": true}, {"seed": 2}, {"seed": 3}])"));
  EXPECT_EQ(Decode<std::vector<std::vector<int>>>(Json("[[1, 2], [], [3]]")),
            (std::vector<std::vector<int>>{{1, 2}, {}, {3}}));
  EXPECT_EQ(Decode<std::vector<std::optional<int>>>(Json("[null, 1]")), (std::vector<std::optional<int>>{{}, 1}));
  EXPECT_EQ(Decode<std::vector<bool>>(Json("[true, false, true]")), (std::vector<bool>{true, false, true}));
  EXPECT_EQ(Decode<std::set<int>>(Json("[3, 1, 3, 2]")), (std::set<int>{1, 2, 3}));
  using Descending = std::set<int, std::greater<>>;
  EXPECT_EQ(Decode<Descending>(Json("[1, 3, 2]")), (Descending{1, 2, 3}));

  const std::pair<Value, const char*> refused[] = {
      {Json(R"([{"seed": 1}, {"seed": 2}, {}])"), "pots[3].seed: missing"},
      {Json(R"([{"seed": 1}, 7])"), "pots[2]: not a record"},
      {Json(R"({"seed": 1})"), "pots: not a list"},
  };
  for (const auto& [value, error] : refused) EXPECT_EQ(ReadError<std::vector<Pot>>(value, Place("pots")), error);
  EXPECT_EQ(ReadError<std::set<int>>(Json("[1, 1.5]"), Place("marks")), "marks[2]: not a whole number");
}

// Compares keys without their letters' case, so that two keys of a record fall on one key of the map.
struct CaseBlind {
  bool operator()(std::string_view a, std::string_view b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return std::tolower(x) < std::tolower(y); });
  }
};

// A map takes every member of its record, whatever the map's own order; where two members fall on one key the later
// one's value holds. A key is a text like any other: an action bounds its length, a save does not.
TEST(Codec, AMapTakesEveryMemberWhereverItsKeyFalls) {
  using Tags = std::map<std::string, int>;
  EXPECT_EQ(Decode<Tags>(Json(R"({"b": 2, "a": 1, "名": 3, "B": 0, "ba": 4})")),
            (Tags{{"B", 0}, {"a", 1}, {"b", 2}, {"ba", 4}, {"名", 3}}));
  using Backwards = std::map<std::string, int, std::greater<>>;
  const Value three = Json(R"({"a": 1, "c": 3, "b": 2})");
  EXPECT_EQ(Decode<Backwards>(three), (Backwards{{"a", 1}, {"b", 2}, {"c", 3}}));
  EXPECT_EQ(Encode(Decode<Backwards>(three)), three);
  using Blind = std::map<std::string, int, CaseBlind>;
  const Blind blind = Decode<Blind>(Json(R"({"b": 3, "a": 2, "A": 1, "Ab": 4})"));
  EXPECT_EQ(std::vector(blind.begin(), blind.end()),
            (std::vector<std::pair<const std::string, int>>{{"A", 2}, {"Ab", 4}, {"b", 3}}));
  using Names = std::map<int, std::string>;
  EXPECT_EQ(Decode<Names>(Json(R"({"10": "x", "9": "y", "2": "z"})")), (Names{{2, "z"}, {9, "y"}, {10, "x"}}));
  using Pots = std::map<std::string, Pot>;
  EXPECT_EQ(Decode<Pots>(Json(R"({"a": {"seed": 1, "water": 2}, "b": {"seed": 2}})")).at("b").water, std::nullopt);

  const std::string longest(MAX_ACTION_TEXT, 'k');
  EXPECT_EQ(ReadError<Tags>(Record{{longest, 1}}, Place::InAction("tags")), "");
  const Record tooLong{{"a", 1}, {longest + "k", 2}};
  EXPECT_EQ(ReadError<Tags>(tooLong, Place::InAction("tags")), Text("tags.", longest, "k: too long"));
  EXPECT_EQ(Decode<Tags>(tooLong, Place("save")), (Tags{{"a", 1}, {longest + "k", 2}}));
  EXPECT_EQ(ReadError<Tags>(Json(R"({"a": 1, "b": "2"})"), Place("tags")), "tags.b: not a whole number");
}

// A whole number reads to the ends of its type's range, and no further; one that is not whole fails as such.
TEST(Codec, AWholeNumberReadsToTheEndsOfItsRange) {
  const auto outcome = [](const auto& read) {
    try {
      return Text(read());
    } catch (const DecodeError& error) {
      return std::string(error.what());
    }
  };
  const struct {
    Number number;
    const char* asInt;
    const char* asSeed;
  } cases[] = {
      {0, "0", "0"},
      {-0.0, "0", "0"},
      {7, "7", "7"},
      {2147483647, "2147483647", "2147483647"},
      {2147483647.5, "n: not a whole number", "n: not a whole number"},
      {2147483648, "n: out of range", "2147483648"},
      {-2147483648.0, "-2147483648", "n: out of range"},
      {-2147483649.0, "n: out of range", "n: out of range"},
      {4294967295, "n: out of range", "4294967295"},
      {4294967296, "n: out of range", "n: out of range"},
      {-0.5, "n: not a whole number", "n: not a whole number"},
      {1e300, "n: out of range", "n: out of range"},
      {std::numeric_limits<Number>::infinity(), "n: not a whole number", "n: not a whole number"},
      {std::numeric_limits<Number>::quiet_NaN(), "n: not a whole number", "n: not a whole number"},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(outcome([&] { return Decode<int>(each.number, Place("n")); }), each.asInt) << each.number;
    EXPECT_EQ(outcome([&] { return Decode<Seed>(each.number, Place("n")); }), each.asSeed) << each.number;
  }
  EXPECT_EQ(outcome([] { return Decode<int>("7", Place("n")); }), "n: not a whole number");
}

// A variant reads as its first alternative that takes the value, and fails with its last alternative's error.
TEST(Codec, AVariantReadsAsItsFirstAlternativeThatTakesTheValue) {
  using Answer = std::variant<int, bool, std::optional<std::string>, std::vector<int>, Pot>;
  const auto read = [](const Value& value, const Place& place) { return Decode<Answer>(value, place).index(); };
  const Place save("answer");
  const Place settings = Place::InSettings("/common/answer.csv", 2);
  EXPECT_EQ(read(7, save), 0u);
  EXPECT_EQ(read(true, save), 1u);
  EXPECT_EQ(read("portrait.png", save), 2u);
  EXPECT_EQ(read(Value(), save), 2u);
  EXPECT_EQ(read(Json("[]"), save), 3u);
  EXPECT_EQ(read(Json("{}"), save), 3u);
  EXPECT_EQ(read(Json("[1, 2]"), save), 3u);
  EXPECT_EQ(read(Json(R"({"seed": 4})"), save), 4u);
  // A number that is not whole is no int, and in settings is read as a flag.
  EXPECT_EQ(read(1.5, settings), 1u);
  const std::pair<const char*, const char*> errors[] = {
      {R"({"answer": 1.5})", "garden.answer: not a record"},
      {R"({"answer": [1]})", "garden.answer: not a record"},
      {R"({"answer": "x"})", "garden.answer: not a record"},
      {R"({"answer": {"seed": "x"}})", "garden.answer.seed: not a whole number"},
      {R"({"answer": {"seed": 1, "water": "x"}})", "garden.answer.water: not a number"},
  };
  for (const auto& [value, error] : errors) EXPECT_EQ(ErrorOf(Json(value)), error) << value;

  using Flagged = std::variant<bool, std::string>;
  EXPECT_EQ(Decode<Flagged>(0, settings).index(), 0u);
  EXPECT_EQ(Decode<Flagged>("0", settings).index(), 1u);
  try {
    Decode<Flagged>(0, save);
    ADD_FAILURE() << "a number read as a flag outside settings";
  } catch (const DecodeError& error) {
    EXPECT_STREQ(error.what(), "answer: not a text");
  }
}

struct Prize {
  int id = 0;
  int count = 1;

  void Describe(auto& io) {
    io.Required("item#_id", id);
    io.Optional("item#_count", count);
  }
};

struct PrizeRow {
  std::vector<Prize> prizes;
  std::vector<int> costumes;

  void Describe(auto& io) {
    io.Numbered("item#_id", prizes, 4);
    io.Split("costumes", costumes);
  }
};

TEST(Codec, FoldsNumberedColumnsAndListedCells) {
  const auto row = Decode<PrizeRow>(Json(R"({"item1_id": 7, "item3_id": 9, "item3_count": 2, "costumes": "1//x/3"})"));
  EXPECT_THAT(row.prizes, testing::ElementsAre(testing::FieldsAre(7, 1), testing::FieldsAre(9, 2)));
  EXPECT_THAT(row.costumes, testing::ElementsAre(1, 3));
  EXPECT_THAT(Decode<PrizeRow>(Json(R"({"costumes": 5})")).costumes, testing::ElementsAre(5));
}

TEST(Value, TheFirstDifferenceIsNamed) {
  EXPECT_EQ(FirstDifference(Json(R"({"a": [1, {"b": 2}]})"), Json(R"({"a": [1, {"b": "2"}]})")), "a[2].b: 2 and \"2\"");
  EXPECT_EQ(FirstDifference(Json("{}"), Json(R"({"a": [1]})")), "a: null and [1]");
  EXPECT_FALSE(FirstDifference(Json(R"({"a": [], "b": 1, "b": 2})"), Json(R"({"b": 2, "a": {}, "c": null})")));
}

struct Letter {
  std::string text;
  std::vector<int> marks;
  std::map<std::string, int> tags;
  Value extra;
  Record more;

  void Describe(auto& io) {
    io.Optional("text", text);
    io.Optional("marks", marks);
    io.Optional("tags", tags);
    io.Optional("extra", extra);
    io.Optional("more", more);
  }
};

// Wraps a value in so many lists, or records, without recursing and without copies.
Value Nested(int depth, bool inRecords = false) {
  Value inner = 1;
  for (int level = 0; level < depth; ++level) {
    if (inRecords) {
      Record record;
      record.Set("a", std::move(inner));
      record.Set("b", 2);
      inner = std::move(record);
    } else {
      List list;
      list.push_back(std::move(inner));
      inner = std::move(list);
    }
  }
  return inner;
}

std::string LetterError(const Value& value, const Place& place) {
  try {
    Decode<Letter>(value, place);
    return "";
  } catch (const DecodeError& error) {
    return error.what();
  }
}

TEST(Codec, ActionDataHasBoundsThatSavesDoNotHave) {
  const std::string longest(MAX_ACTION_TEXT, 'x');
  const List most(MAX_ACTION_ELEMENTS, 1);
  std::vector<Record::Member> tags;
  for (size_t n = 0; n < MAX_ACTION_ELEMENTS; ++n) tags.emplace_back(Text("t", n), 1);
  const Record mostTags(std::move(tags));
  const Value bounded = Record{{"text", longest}, {"marks", most}, {"tags", mostTags}, {"extra", List{longest}}};
  EXPECT_EQ(LetterError(bounded, Place::InAction("letter")), "");

  List tooMany = most;
  tooMany.push_back(1);
  Record tooManyTags = mostTags;
  tooManyTags.Set("one more", 1);
  const std::pair<Record, const char*> cases[] = {
      {{{"text", longest + "x"}}, "letter.text: too long"},
      {{{"marks", tooMany}}, "letter.marks: too many elements"},
      {{{"tags", tooManyTags}}, "letter.tags: too many elements"},
      {{{"tags", Record{{longest + "k", 1}}}}, "letter.tags.xxx"},
      {{{"extra", Record{{"deep", List{longest + "x"}}}}}, "letter.extra: too long"},
      {{{"more", Record{{"deep", tooMany}}}}, "letter.more: too many elements"},
  };
  for (const auto& [value, error] : cases) {
    EXPECT_THAT(LetterError(value, Place::InAction("letter")), testing::StartsWith(error));
    EXPECT_EQ(LetterError(value, Place("save")), "") << "a save is no action";
  }
}

TEST(Codec, NestingIsLimitedWhereverAValueIsTakenAsItIs) {
  const std::pair<Record, const char*> cases[] = {
      {{{"extra", Nested(MAX_DEPTH)}}, ""},
      {{{"extra", Nested(MAX_DEPTH + 1)}}, "save.extra: nested too deeply"},
      {{{"more", Nested(MAX_DEPTH, true)}}, ""},
      {{{"more", Nested(MAX_DEPTH + 1, true)}}, "save.more: nested too deeply"},
  };
  for (const auto& [value, error] : cases) EXPECT_EQ(LetterError(value, Place("save")), error);
}

// A record laid over another: where both have a key the one laid over holds, and the merged record keeps its members
// in key order, by their bytes, so that each is still found.
TEST(Value, ARecordMergesInKeyOrder) {
  const Record base{{"b", 1}, {"d", 2}, {"f", 3}};
  const struct {
    Record over;
    Record merged;
  } cases[] = {
      {{}, base},
      {{{"a", 10}, {"d", 20}, {"dd", 25}, {"g", 30}},
       {{"a", 10}, {"b", 1}, {"d", 20}, {"dd", 25}, {"f", 3}, {"g", 30}}},
      {{{"b", "x"}, {"d", "y"}, {"f", "z"}}, {{"b", "x"}, {"d", "y"}, {"f", "z"}}},
      {{{"c", 5}, {"名", 6}, {"z", 7}}, {{"b", 1}, {"c", 5}, {"d", 2}, {"f", 3}, {"z", 7}, {"名", 6}}},
  };
  for (const auto& [over, merged] : cases) {
    Record record = base;
    record.Merge(over);
    EXPECT_EQ(record, merged) << record;
    for (const auto& [key, value] : merged) EXPECT_EQ(record[key], value) << key;
  }
  Record empty;
  empty.Merge(base);
  EXPECT_EQ(empty, base);
}

TEST(Value, AnyDepthIsTakenApartWithoutRecursing) {
  for (const bool inRecords : {false, true}) {
    Value deep = Nested(200'000, inRecords);
    deep = 0;
    EXPECT_EQ(deep, Value(0));
  }
}

}  // namespace
}  // namespace perlan
