#include "common/filter.h"

#include <gmock/gmock.h>

#include "common/pattern.h"
#include "common/settings.h"
#include "standin/rules/services.h"

namespace perlan {
namespace {

TEST(Pattern, FindsTheLeftmostMatch) {
  struct Case {
    const char* pattern;
    const char* text;
    std::optional<std::string_view> match;
  };
  const Case cases[] = {
      {"%d+", "ab123c4", "123"},
      {"a.-b", "aXbYb", "aXb"},
      {"a.*b", "aXbYb", "aXbYb"},
      {"^b", "ab", {}},
      {"b$", "bab", "b"},
      {"a$b", "a$b", "a$b"},
      {"[^%s,]+", " ,x-y z", "x-y"},
      {"[]a-c]+", "z]bd", "]b"},
      {"[a-]+", "x-a", "-a"},
      {"(%a)%1", "abccd", "cc"},
      {"%b()", "x(a(b))c)", "(a(b))"},
      {"%f[%d]%d%d?", "a123", "12"},
      {"%A%.", "a.1.", "1."},
      {"colou?r", "color", "color"},
      {"[a", "[a", {}},
      {"a%", "a%", {}},
      {"(a", "a", {}},
      {"%2", "22", {}},
      {"[1-%%]+", "a%]1", "]"},
  };
  for (const Case& c : cases) {
    const auto match = Pattern::Find(c.text, c.pattern);
    EXPECT_EQ(match ? std::optional(match->text) : std::nullopt, c.match) << c.pattern;
  }
  EXPECT_EQ(Pattern::Replace("aXa", "^a", "%1"), "%1Xa");
}

TEST(Pattern, GivesUpOnTextsMadeToHurt) {
  const std::string text(5000, 'a');
  EXPECT_FALSE(Pattern::Find(text, "a*a*a*a*a*a*a*a*b"));
  std::string deep;
  for (int i = 0; i < 4000; ++i) deep += "a?";
  EXPECT_FALSE(Pattern::Find(text, deep));
}

// A pattern whose matches all start with one item of one byte tells which bytes those are; any other can't.
TEST(Pattern, TellsTheBytesThatAMatchStartsWith) {
  const std::pair<const char*, std::optional<std::string_view>> cases[] = {
      {"[qQ][qQ]%d%d%d+", "Qq"},
      {"^%d", "0123456789"},
      {"%%x", "%"},
      {"a+b", "a"},
      {"a$", "a"},
      {"a*b", {}},
      {"a-b", {}},
      {"a?b", {}},
      {"(a)", {}},
      {"%b()", {}},
      {"%f[a]a", {}},
      {".x", {}},
      {"", {}},
      {"[a", {}},
      {"%1a", {}},
      {"$", {}},
  };
  for (const auto& [pattern, bytes] : cases) {
    const std::optional<std::bitset<256>> starts = Pattern::FirstBytes(pattern);
    ASSERT_EQ(starts.has_value(), bytes.has_value()) << pattern;
    if (!starts) continue;
    std::string found;
    for (int byte = 0; byte < 256; ++byte) {
      if ((*starts)[byte]) found += static_cast<char>(byte);
    }
    std::string wanted(*bytes);
    std::ranges::sort(wanted);
    EXPECT_EQ(found, wanted) << pattern;
  }
  EXPECT_EQ(Pattern::FirstBytes("[^%w]")->count(), 256 - 62);
}

TEST(Filter, ChecksAndMasks) {
  standin::RuleServices services("");
  services.settings.Override("/words.csv", "expr,sensitive\nabcd,\nbc,\n坏蛋,\nXYZ,1\nq.q,0\n110,\n,1\n");
  const SettingsReader files(services.settings, services.codecs);
  const FilterDictionary words = Filter::CreateDictionary(files, "/words.csv");

  EXPECT_EQ(Filter::CheckDictionary(words, "A b&Ce"), "[bB][cC]");
  EXPECT_EQ(Filter::CheckDictionary(words, "xyz"), "XYZ");
  EXPECT_FALSE(Filter::CheckDictionary(words, ""));
  // A pattern is looked for wherever a byte that can start it stands, the last one too.
  EXPECT_EQ(Filter::CheckDictionary(words, "xx 1q2Q"), "[qQ].[qQ]");
  EXPECT_FALSE(Filter::CheckDictionary(words, "xx 1q2"));
  const std::pair<const char*, const char*> masked[] = {
      {"x y", "x y"}, {"坏 蛋和坏蛋", "**和**"}, {"Q1Q打110", "***打***"}, {"XYZ", "***"}, {"x yz", "x yz"}};
  for (const auto& [text, result] : masked) EXPECT_EQ(Filter::MaskDictionary(services.codecs, words, text), result);

  const PatternList older = Filter::CreateFilter(files, "/words.csv");
  EXPECT_TRUE(Filter::CheckFilter(older, "b c"));
  EXPECT_EQ(Filter::MaskFilter(services.codecs, older, "a BC"), "a **");
  EXPECT_THAT(Filter::split("a||b|", "|+"), testing::ElementsAre("a", "b", ""));
}

// Words go in after others that share their beginnings, shorter and longer, in either case.
TEST(Filter, BansEachOfWordsThatShareTheirBeginnings) {
  standin::RuleServices services("");
  services.settings.Override("/words.csv", "expr\n禁词1\n禁词10\n禁词2\nAb\nabc\nABD\n禁区\n");
  const SettingsReader files(services.settings, services.codecs);
  const FilterDictionary words = Filter::CreateDictionary(files, "/words.csv");
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"禁词2", "禁词2"}, {"x禁词10", "禁词1"}, {"禁区", "禁区"},    {"禁词", {}},
      {"禁词3", {}},      {"aB", "[aA][bB]"},   {"ABD", "[aA][bB]"}, {"a d", {}},
  };
  for (const auto& [text, banned] : cases) EXPECT_EQ(Filter::CheckDictionary(words, text), banned) << text;
}

}  // namespace
}  // namespace perlan
