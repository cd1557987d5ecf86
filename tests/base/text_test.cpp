#include "base/text.h"

#include <gmock/gmock.h>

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

TEST(Text, OnlyWholeFiniteTextsAreNumbers) {
  EXPECT_EQ(ToNumber(" +1.5e2 "), 150);
  for (const char* text : {"", "1/2", "12a", "inf", "nan", "1e999", "+-1"}) EXPECT_FALSE(ToNumber(text)) << text;
  for (const char* text : {"1.5", "2147483648"}) EXPECT_FALSE(ToInt(text)) << text;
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
