#include "common/texts.h"

#include <gmock/gmock.h>

#include "base/text.h"
#include "common/filter.h"
#include "standin/rules/services.h"

namespace perlan {
namespace {

std::string Printed(std::string_view bytes) {
  std::string printed;
  for (const char c : bytes) printed += Format("%d ", static_cast<unsigned char>(c));
  return printed;
}

struct Case {
  std::string text;
  bool oneLine;
  bool severalLines;
};

TEST(Texts, ATextIsUtf8WithoutControlsOrFormatCharactersButThoseOfAnEmoji) {
  const Case cases[] = {
      // What phones type: Chinese, Latin, spaces, punctuation, emoji and the sequences that make one emoji of several.
      {"", true, true},
      {"今天也要开心哦~ Have fun!", true, true},
      {"\U0001F338花 \u2764\uFE0F", true, true},
      {"\U0001F469\u200D\U0001F4BB程序员", true, true},                                        // woman, joiner, laptop
      {"\U0001F468\u200D\U0001F469\u200D\U0001F467", true, true},                              // a family of three
      {"\U0001F3F3\uFE0F\u200D\U0001F308", true, true},                                        // white flag, rainbow
      {"\U0001F469\U0001F3FD\u200D\U0001F4BB", true, true},                                    // with a skin tone
      {"\u2764\uFE0F\u200D\U0001F525", true, true},                                            // heart on fire
      {"\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F", true, true},  // England's flag
      {"1\uFE0F\u20E3", true, true},
      {"e\u0301", true, true},
      // A line feed only where the field takes several lines.
      {"第一行\n第二行", false, true},
      {"第一行\r\n第二行", false, false},
      // Controls: the terminal's escape, BEL and BS, NUL, DEL and C1, tabs, the separators of lines and paragraphs.
      {"\x1b[2J", false, false},
      {"小\a\b星", false, false},
      {std::string("小\0星", 5), false, false},
      {"小\x7f星", false, false},
      {"小\u0085星", false, false},
      {"小\t星", false, false},
      {"小\u2028星", false, false},
      {"小\u2029星", false, false},
      // Bidirectional controls, and invisible format characters outside an emoji.
      {"\u202e星小", false, false},
      {"小\u2066星\u2069", false, false},
      {"\u200f小星", false, false},
      {"小\u200b星", false, false},
      {"小\u200d星", false, false},
      {"\U0001F469\u200D", false, false},
      {"\u200D\U0001F4BB", false, false},
      {"\U0001F469\u200D\u200D\U0001F4BB", false, false},
      {"\ufeff小星", false, false},
      {"小\u00ad星", false, false},
      {"小星\U000E0041", false, false},
      {"\U0001F3F4\U000E0067\U000E0062", false, false},  // a flag's tags without their end
      {"\U0001F3F4\U000E007F", false, false},
      // Not UTF-8.
      {"\xff\xfe\xfd", false, false},
      {"小\xe6\x98", false, false},
      {"\xc0\xaf", false, false},
      {"\xed\xa0\x80", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Texts::IsShowable(c.text), c.oneLine) << Printed(c.text);
    EXPECT_EQ(Texts::IsShowable(c.text, TextLines::Several), c.severalLines) << Printed(c.text);
  }
}

TEST(Texts, WhatPassesHasItsBannedWordsMaskedAndWhatCantBeShownDoesNot) {
  const standin::RuleServices services("");
  FilterDictionary words;
  words.InsertDictionary("外挂", false);
  words.InsertDictionary("scam", false);
  words.CreateAutomaton();
  const host::Codecs& codecs = services.codecs;
  EXPECT_EQ(Texts::Pass(codecs, words, "卖外挂 加我"), "卖**加我");
  EXPECT_EQ(Texts::Pass(codecs, words, "a SCAM & more"), "a****more");
  EXPECT_EQ(Texts::Pass(codecs, words, "今天 天气好"), "今天 天气好") << "a clean text keeps its spaces";
  EXPECT_EQ(Texts::Pass(codecs, words, "外挂\n公告", TextLines::Several), "**\n公告");
  EXPECT_EQ(Texts::Pass(codecs, words, "外挂\n公告"), std::nullopt);
  EXPECT_EQ(Texts::Pass(codecs, words, "\x1b[2J外挂"), std::nullopt);
}

}  // namespace
}  // namespace perlan
