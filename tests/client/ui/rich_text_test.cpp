/*
 * Pins down how markup becomes styled runs. Runs flattens a parsed or assembled text into one
 * string, so a table can compare text, colour and line break together, while separate tests check
 * the types of the attribute values and that plain pieces are never parsed.
 */
#include "client/ui/rich_text.h"

#include <gmock/gmock.h>

namespace perlan::client {
namespace {

// Each run as its text, then its colour, then "/" for a line break.
std::string Runs(const RichText& text) {
  std::vector<std::string> runs;
  for (const RichRun& run : text) {
    const std::string* color = run.attributes["color"].AsText();
    // IsSet asks for more than presence: "enter=1" gives "/", "enter=FALSE" gives nothing.
    runs.push_back(Text(run.content, color ? *color : "", run.attributes["enter"].IsSet() ? "/" : ""));
  }
  return Join(runs, "|");
}

TEST(RichText, EachRunTakesTheTagDirectlyBeforeIt) {
  // A closing tag is also the tag directly before what follows, so the "c" after the inner
  // "[/div]" doesn't get back the outer "#F". Empty runs are dropped, and a bracket without a
  // partner stays text.
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"plain", "plain"},
      {"[div]", ""},
      {"[div color=#55AD31]奖励已领取[/div]", "奖励已领取#55AD31"},
      {"[div color=#FFF710](每日)[/div]星星冉冉", "(每日)#FFF710|星星冉冉"},
      {"[div color=#1]a[/div]b[div color=#2]c[/div]", "a#1|b|c#2"},
      {"[div color=#F]a[div enter=true]b[/div]c[/div]", "a#F|b/|c"},
      {"[DIV Enter=1]a[div enter=FALSE]b[/div]", "a/|b"},
      {"[div enter=true][/div]a", "a"},
      {"a [ b", "a [ b"},
      {"a]b", "a]b"},
      {"a[x[y]z]b", "a|b"},
  };
  for (const auto& [markup, runs] : cases) EXPECT_EQ(Runs(RichTextParse(markup)), runs) << markup;
}

TEST(RichText, AttributesAreTyped) {
  // Names are lower-cased and the later one wins, so "I=j=2" replaces "i=1" with all that follows
  // its first "=". A space ends a value even inside quotes, hence "'x".
  const RichText text = RichTextParse(
      "[Div a='#F00' b=True c=-1.5e1 d=0x1F e=inf f='x y' =g h= i=1 I=j=2 k=FALSE l=falsey m=1x1F]t[/div]");
  ASSERT_EQ(text.size(), 1);
  EXPECT_EQ(text[0].labelname, "div");
  EXPECT_EQ(text[0].attributes, (Record{{"a", "#F00"},
                                        {"b", true},
                                        {"c", -15},
                                        {"d", 31},
                                        {"e", "inf"},
                                        {"f", "'x"},
                                        {"i", "j=2"},
                                        {"k", false},
                                        {"l", "falsey"},
                                        {"m", "1x1F"}}));
}

// A name begins right after an "=" that had none before it, so the piece that follows keeps the whole of its name.
TEST(RichText, ANameRightAfterANamelessEqualsSignIsWhole) {
  const std::pair<const char*, Record> cases[] = {
      {"[div =color=#F00]t[/div]", {{"color", "#F00"}}},
      {"[div -=ab_1=2 =c=3]t[/div]", {{"ab_1", 2}, {"c", 3}}},
  };
  for (const auto& [markup, attributes] : cases) {
    const RichText text = RichTextParse(markup);
    ASSERT_EQ(text.size(), 1) << markup;
    EXPECT_EQ(text[0].attributes, attributes) << markup;
  }
}

TEST(RichText, PiecesAreLiteral) {
  const std::string name = "[div color=#0]me";
  // Only the piece passed through RichTextParse loses its tags; the empty piece leaves no run,
  // even with its line break set.
  const RichText text =
      MakeRichText({name, {5, "#F1FF57", true}, {"", "", true}, RichTextParse("[div color=#1]b[/div]")});
  EXPECT_EQ(Runs(text), "[div color=#0]me|5#F1FF57/|b#1");
}

}  // namespace
}  // namespace perlan::client
