#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "base/text.h"
#include "base/value.h"
#include "standin/rules/services.h"

namespace perlan::standin {
namespace {

// The phone's writer, which must write what the library writes.
std::string Written(const Value& value) { return PhoneCodecs().WriteJson(value); }

// What the library writes for a text of its own, escapes and replaced bytes included.
std::string LibraryText(const std::string& text) {
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

TEST(JsonWriter, WritesValuesAsTheLibraryDoes) {
  const struct {
    Value value;
    std::string text;
  } cases[] = {
      {Value(), "null"},
      {true, "true"},
      {Value(List{}), "[]"},
      {Value(Record{}), "{}"},
      {3, "3"},
      {-0.0, "0"},
      {-12345678901234.0, "-12345678901234"},
      {9007199254740992.0, "9007199254740992"},
      {1.5, "1.5"},
      {0.1, "0.1"},
      {1e20, "1e+20"},
      {std::numeric_limits<Number>::quiet_NaN(), "null"},
      {std::numeric_limits<Number>::infinity(), "null"},
      {"你好，第1句话", "\"你好，第1句话\""},
      {"a\"b\\c/d\ne\tf\x01", "\"a\\\"b\\\\c/d\\ne\\tf\\u0001\""},
      {"\x7f", "\"\x7f\""},
      {Value(List{1, "x", List{}, Record{{"k", false}}}), "[1,\"x\",[],{\"k\":false}]"},
      {Value(Record{{"time", Record{{"week", 2922}, {"msec", 5}}}, {"msg", "你好"}, {"b", 1}, {"B", 2}, {"bb", 3}}),
       "{\"B\":2,\"b\":1,\"bb\":3,\"msg\":\"你好\",\"time\":{\"msec\":5,\"week\":2922}}"},
  };
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(Written(value), text) << text;
    EXPECT_EQ(LibraryCodecs().WriteJson(value), text) << text;
  }
}

// A broken byte is replaced, and an escaped one escaped, as the library does, in texts and in names alike.
TEST(JsonWriter, ReplacesBrokenBytesAsTheLibraryDoes) {
  const std::string texts[] = {
      "\xff",         "a\xe4\xbd",        "\xc0\x80",         "\xed\xa0\x80",     "\xf4\x90\x80\x80",
      "\xe4\xbd\xa0", "\xf0\x9f\x98\x80", "x\xc3\x28y",       "\x1f\xe4\xbd\xa0", "\xc2\xa0\"",
      "\xe1\x80",     "\xec\xbf\xbf你",   "\xe4\xbd\x28",     "\xe4\x28\xa0",     "\xee\x80\x80",
      "\xe0\xa4\x85", "\xe0\x9f\x80",     "\xed\x9f\xbf",     "\xef\xbf\xbf",     "\xef\xbc",
      "\xef\xbc\x28", "你好\xe5\x8f",     "\xe5\x8f\xa5\xe5", "ab\xc3",           "\xf0\x9f\x98"};
  for (const std::string& text : texts) {
    EXPECT_EQ(Written(text), LibraryText(text)) << LibraryText(text);
    EXPECT_EQ(Written(Record{{text, 1}}), "{" + LibraryText(text) + ":1}") << LibraryText(text);
  }
}

// Every byte that JSON escapes, alone, beside Chinese, and in a name, is escaped as the library escapes it.
TEST(JsonWriter, EscapesEveryByteAsTheLibraryDoes) {
  std::vector<char> escaped{'"', '\\', '\x7f'};
  for (char c = 0; c < 0x20; ++c) escaped.push_back(c);
  for (const char c : escaped) {
    const std::string alone(1, c);
    for (const std::string& text : {alone, "你" + alone + "好", "ab" + alone + alone + "cd"}) {
      EXPECT_EQ(Written(text), LibraryText(text)) << LibraryText(text);
      EXPECT_EQ(Written(Record{{text, text}}), "{" + LibraryText(text) + ":" + LibraryText(text) + "}")
          << LibraryText(text);
    }
  }
}

// A short text is looked at a word or two at a time: any byte that is not plain, at any place in a text of up to 16
// bytes or just longer, sends it to the closer look, in a name and in a value alike.
TEST(JsonWriter, TellsEachByteOfAShortTextAsTheLibraryDoes) {
  for (size_t size = 1; size <= 17; ++size) {
    for (size_t at = 0; at < size; ++at) {
      for (int byte = 0; byte < 256; ++byte) {
        std::string text(size, 'k');
        text[at] = static_cast<char>(byte);
        ASSERT_EQ(Written(text), LibraryText(text)) << LibraryText(text);
        ASSERT_EQ(Written(Record{{text, 1}}), "{" + LibraryText(text) + ":1}") << LibraryText(text);
        // First or later in a record, after its brace or a comma.
        if (at == 0 || at == size - 1) {
          const Value beside(Record{{"k", 0}, {text, List{text}}, {"kl", 2}});
          ASSERT_EQ(Written(beside), LibraryCodecs().WriteJson(beside)) << LibraryText(text);
        }
      }
    }
  }
  for (const std::string text : {"", "a", "ab", "abc", "abcd", "abcdefg", "abcdefgh", "abcdefghijklmnop", "你", "你好",
                                 "a你", "你a", "小美a", "ab小美cd"}) {
    EXPECT_EQ(Written(Record{{text, text}}), "{" + LibraryText(text) + ":" + LibraryText(text) + "}") << text;
  }
}

// Whole numbers are written digit pair by digit pair: every count of digits, on both sides of each power of ten and of
// 32 bits, as the library writes them.
TEST(JsonWriter, WritesEveryLengthOfWholeNumberAsTheLibraryDoes) {
  std::vector<Number> numbers{0, 4294967295.0, 4294967296.0, 4294967297.0, 9007199254740991.0, 9007199254740993.0};
  for (Number power = 1; power <= 1e16; power *= 10) {
    for (const Number near : {power - 1, power, power + 1, 2 * power, 9 * power + 9}) numbers.push_back(near);
  }
  for (const Number number : numbers) {
    for (const Number signed_ : {number, -number}) {
      EXPECT_EQ(Written(signed_), LibraryCodecs().WriteJson(signed_)) << signed_;
      EXPECT_EQ(Written(List{signed_, Record{{"n", signed_}}}),
                LibraryCodecs().WriteJson(List{signed_, Record{{"n", signed_}}}));
    }
  }
}

// A save longer than the writer's first room, with texts that need escapes beside those that don't.
TEST(JsonWriter, WritesALongSaveAsTheLibraryDoes) {
  List lines;
  for (int n = 0; n < 300; ++n) {
    lines.push_back(Record{{"msg", Text("第", n, n % 2 ? "句话，\"你好\"呀" : "句话，你好呀")},
                           {"time", Record{{"week", n}, {"msec", n * 7}}}});
  }
  const Value save(std::move(lines));
  EXPECT_EQ(Written(save), LibraryCodecs().WriteJson(save));
}

TEST(JsonWriter, ReadsBackWhatItWrote) {
  const Value save(Record{{"name", "小\"美\""},
                          {"list", List{Record{{"id", 1}, {"count", 2.25}}, Record{{"id", -3}}}},
                          {"flag", true},
                          {"empty", Record{}}});
  const PhoneCodecs codecs;
  EXPECT_EQ(codecs.ParseJson(codecs.WriteJson(save)), save);
}

}  // namespace
}  // namespace perlan::standin
