#include "base/text.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

namespace perlan {
namespace {

using testing::ElementsAre;

TEST(Text, NumbersHaveFourteenDigitsAndNoPointZero) {
  EXPECT_EQ(Text(3.0, " ", 0.1 + 0.2, " ", -0.0, " ", 1e15, " ", 2.0 / 3), "3 0.3 0 1e+15 0.66666666666667");
  EXPECT_EQ(Text(-120.0, " ", 99999999999999.0, " ", 1e14, " ", -1e14, " ", 123456789012345.0),
            "-120 99999999999999 1e+14 -1e+14 1.2345678901234e+14");
  EXPECT_EQ(Round(2.5), 3);
  EXPECT_EQ(Round(-2.5), -2);
}

// The longest forms a number takes, each written whole wherever it stands in a text, and a text sized from its
// pieces holds them all.
TEST(Text, EveryNumberIsWrittenWholeInAnyText) {
  const std::pair<Number, const char*> numbers[] = {
      {0, "0"},
      {-7, "-7"},
      {99999999999999.0, "99999999999999"},
      {-99999999999999.0, "-99999999999999"},
      {-1.2345678901234e-308, "-1.2345678901234e-308"},
      {-std::numeric_limits<Number>::max(), "-1.7976931348623e+308"},
      {-std::numeric_limits<Number>::denorm_min(), "-4.9406564584125e-324"},
      {-std::numeric_limits<Number>::infinity(), "-inf"},
  };
  for (const auto& [number, text] : numbers) {
    EXPECT_EQ(NumberText(number), text);
    EXPECT_LE(NumberText(number).size(), TextPiece(number).SizeBound()) << text;
    EXPECT_EQ(Text(number), text);
    EXPECT_EQ(Text("[", number, "]"), Text("[", text, "]"));
    EXPECT_EQ(Text(number, std::string(40, 'x'), number), Text(text, std::string(40, 'x'), text));
  }
  // A text and a whole number of up to fourteen digits are sized exactly, so that a short text is made in place.
  EXPECT_EQ(TextPiece(-99999999999999.0).SizeBound(), 15U);
  EXPECT_EQ(TextPiece(100).SizeBound(), 3U);
  EXPECT_EQ(TextPiece("Btn").SizeBound(), 3U);
}

TEST(Text, OnlyWholeFiniteTextsAreNumbers) {
  EXPECT_EQ(ToNumber(" +1.5e2 "), 150);
  for (const char* text : {"", "1/2", "12a", "inf", "nan", "1e999", "+-1"}) EXPECT_FALSE(ToNumber(text)) << text;
  for (const char* text : {"1.5", "2147483648"}) EXPECT_FALSE(ToInt(text)) << text;
}

// A whole number is read exactly, with its sign, however many digits it has; any other form as the general reader
// takes it.
TEST(Text, ANumberReadsAsItIsWritten) {
  const std::pair<const char*, Number> numbers[] = {
      {"0", 0},
      {"007", 7},
      {"100001", 100001},
      {"-42", -42},
      {"+42", 42},
      {"\t 5\r\n", 5},
      {"999999999999999", 999999999999999},
      {"-999999999999999", -999999999999999},
      {"9007199254740993", 9007199254740992},
      {"1234567890123456789", 1234567890123456789.0},
      {"1.5", 1.5},
      {"-.5", -0.5},
      {"1e3", 1000},
      {"5.", 5},
  };
  for (const auto& [text, number] : numbers) EXPECT_EQ(ToNumber(text), number) << text;
  EXPECT_TRUE(std::signbit(*ToNumber("-0")));
  EXPECT_FALSE(std::signbit(*ToNumber("+0")));
  for (const char* text : {"-", "+", "--1", "-+1", "1-", "1 2", "0x10", "١٢"}) EXPECT_FALSE(ToNumber(text)) << text;
  EXPECT_EQ(ToInt("-2147483648"), std::numeric_limits<int>::min());
  EXPECT_FALSE(ToInt("-2147483649"));
}

// Only the space and the controls from tab to carriage return are blanks, at either end; an all-blank text trims to
// nothing where it begins.
TEST(Text, TrimTakesTheBlanksOffBothEnds) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", ""},
      {"a", "a"},
      {" \t\n\v\f\ra b\r\f\v\n\t ", "a b"},
      {"\x08a\x0e", "\x08a\x0e"},
      {"\xc2\xa0名\xc2\xa0", "\xc2\xa0名\xc2\xa0"},
      {"  x", "x"},
      {"x  ", "x"},
  };
  for (const auto& [text, trimmed] : cases) EXPECT_EQ(Trim(text), trimmed) << Lex(text);
  const std::string_view blanks = " \t ";
  EXPECT_EQ(Trim(blanks).data(), blanks.data());
  EXPECT_TRUE(Trim(blanks).empty());
}

TEST(Text, FormatNeverReadsItsArguments) {
  EXPECT_EQ(Format("%s有%d个，%02d:%02d，%.1f%%", "%s%d", 7.9, 5, -3, 12.25), "%s%d有7个，05:-3，12.2%");
  EXPECT_EQ(ReplaceAll("a%sb%s", "%s", "%s%s"), "a%s%sb%s%s");
}

TEST(Text, LinesEndAtAnyBreak) {
  EXPECT_THAT(Lines("a\r\nb\n\rc\n"), ElementsAre("a", "b", "", "c", ""));
  EXPECT_EQ(Lex("'\"\\\n", "\""), R"('\"\\\n)");
}

}  // namespace
}  // namespace perlan
