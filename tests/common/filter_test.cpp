#include "common/filter.h"

#include <gmock/gmock.h>

#include "base/text.h"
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

// The first pattern in the file's order that matches anywhere holds; else the word that ends first in the text, the
// longest of those that end there. Words and patterns overlap, stand side by side and span several bytes.
TEST(Filter, FindsTheBannedEntryThatTheOrderGives) {
  standin::RuleServices services("");
  services.settings.Override("/words.csv",
                             "expr\n%d%d%d%d\n坏.蛋\nabc\nbcd\ncd\n他妈\n妈的\nx1a\nx2\nx3\nx4\nx5\nx6\nzz\n");
  const SettingsReader files(services.settings, services.codecs);
  const FilterDictionary words = Filter::CreateDictionary(files, "/words.csv");
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"1234", "%d%d%d%d"},     {"abc1234", "%d%d%d%d"}, {"妈的坏x蛋", "坏.蛋"}, {"12 3&4", "%d%d%d%d"},
      {"1 2&3y4", {}},          {"坏x蛋", "坏.蛋"},      {"好坏了蛋", {}},       {"abcd", "[aA][bB][cC]"},
      {"xbcd", "[bB][cC][dD]"}, {"BCD", "[bB][cC][dD]"}, {"xcd", "[cC][dD]"},    {"xbcxd", {}},
      {"他妈的", "他妈"},       {"你妈的", "妈的"},      {"他们的妈", {}},       {"X1A", "[xX]1[aA]"},
      {"yx5", "[xX]5"},         {"x6", "[xX]6"},         {"x1x7", {}},           {"", {}},
      {"aZZ", "[zZ][zZ]"},
  };
  for (const auto& [text, banned] : cases) EXPECT_EQ(Filter::CheckDictionary(words, text), banned) << text;

  // Each round masks the first banned entry's matches, each of them a mask for each character.
  const std::pair<const char*, const char*> masked[] = {
      {"abcbcd", "******"}, {"你妈的坏x蛋", "你*****"}, {"他妈的", "**的"}, {"a b&c", "***"},
      {"a b", "a b"},       {"1234567", "****567"},
  };
  for (const auto& [text, result] : masked) {
    EXPECT_EQ(Filter::MaskDictionary(services.codecs, words, text), result);
    // A kept text that passes keeps its spaces as well.
    std::string kept = text;
    Filter::MaskDictionaryInPlace(services.codecs, words, kept);
    EXPECT_EQ(kept, result) << text;
  }

  // Entries that come later, as the server sends its own, go in a copy.
  FilterDictionary more = words;
  more.InsertDictionary("q%d");
  more.InsertDictionary("的");
  more.CreateAutomaton();
  EXPECT_EQ(Filter::CheckDictionary(more, "Q1他妈"), "[qQ]%d");
  EXPECT_EQ(Filter::CheckDictionary(more, "他妈的"), "他妈");
  EXPECT_EQ(Filter::CheckDictionary(more, "我的"), "的");
  EXPECT_FALSE(Filter::CheckDictionary(words, "我的Q1"));
}

// Wherever a word stands in a text, the same entry is found by a small dictionary and by one that holds thousands of
// words more, which share the first bytes of the texts' characters but stand in none of them whole. The word that
// ends first is that of the text without its spaces: "b cd" is banned for bc.
TEST(Filter, FindsWordsWhereverTheyStandInSmallAndLargeDictionaries) {
  standin::RuleServices services("");
  const std::string words = "expr,sensitive\nabcd,\nbc,\ncd,\n坏,\n坏蛋,\n笨蛋,\n他妈,\n妈的,\nq%d,\nXYZ,1\n";
  std::string padded = words;
  for (int n = 0; n < 5000; ++n) padded += Text("屏蔽", n, ",\n");
  services.settings.Override("/small.csv", words);
  services.settings.Override("/large.csv", padded);
  const SettingsReader files(services.settings, services.codecs);

  const std::pair<const char*, std::optional<std::string>> found[] = {
      {"abcd", "[bB][cC]"},  // of two words the one that ends first
      {"bcxx", "[bB][cC]"},
      {"xxbc", "[bB][cC]"},
      {"abce", "[bB][cC]"},
      {"ABcD", "[bB][cC]"},
      {"b-c", {}},
      {"b", {}},
      {"", {}},
      {"坏蛋", "坏"},
      {"好坏", "坏"},
      {"第蛋", {}},  // 第 and 笨 share their first two bytes
      {"笨笨蛋", "笨蛋"},
      {"他妈的", "他妈"},
      {"你妈的", "妈的"},
      {"他", {}},
      {"他 妈&", "他妈"},
      {"b cd", "[bB][cC]"},
      {"bc Q1", "[qQ]%d"},
      {"q", {}},
      {"xyz", "XYZ"},
      {"屏蔽", {}},
      {"屏蔽x1", {}},
  };
  const std::pair<const char*, const char*> masked[] = {
      {"坏蛋", "*蛋"},     {"笨笨蛋", "笨**"}, {"他 妈的", "**的"},
      {"x abcd", "xa**d"}, {"q 1", "**"},      {"屏蔽 x", "屏蔽 x"},
  };
  for (const char* path : {"/small.csv", "/large.csv"}) {
    const FilterDictionary dictionary = Filter::CreateDictionary(files, path);
    for (const auto& [text, banned] : found) {
      EXPECT_EQ(Filter::CheckDictionary(dictionary, text), banned) << path << " " << text;
    }
    for (const auto& [text, result] : masked) {
      EXPECT_EQ(Filter::MaskDictionary(services.codecs, dictionary, text), result) << path << " " << text;
    }
  }
}

// Of many patterns, each is tried on a text that holds a byte its matches start with, the first in the file's order
// holding, however far down the file it stands.
TEST(Filter, TriesEachPatternThatATextCanMatch) {
  standin::RuleServices services("");
  std::string entries = "expr\n";
  for (int n = 0; n < 70; ++n) entries += std::string(1, static_cast<char>(0x80 + n)) + ".\n";
  entries += "a%d\n";
  services.settings.Override("/words.csv", entries);
  const SettingsReader files(services.settings, services.codecs);
  const FilterDictionary patterns = Filter::CreateDictionary(files, "/words.csv");
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {"x\xC5y", "\xC5."},
      {"x\xC5", {}},
      {"\xC5y\x81y", "\x81."},
      {"\xBFz\xC4z", "\xBF."},
      {"\xC6z", {}},
      {"\xC4"
       "a1",
       "\xC4."},
      {"A1\xC6z", "[aA]%d"},
      {"xyz", {}},
  };
  for (const auto& [text, banned] : cases) EXPECT_EQ(Filter::CheckDictionary(patterns, text), banned) << text;
}

}  // namespace
}  // namespace perlan
