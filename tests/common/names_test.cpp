#include "common/names.h"

#include <gmock/gmock.h>

#include "base/text.h"

namespace perlan {
namespace {

struct Case {
  std::string name;
  NameFault fault;
};

std::string Printed(std::string_view bytes) {
  std::string printed;
  for (const char c : bytes) printed += Format("%02d ", static_cast<unsigned char>(c));
  return printed;
}

TEST(Names, ANameIsUtf8WithoutControlsOrFormatCharactersAndNotBlank) {
  const Case cases[] = {
      // Names that stand: Chinese, Latin, mixed, with inner spaces, emoji, and marks that belong to a letter.
      {"小星", NameFault::None},
      {"Alice", NameFault::None},
      {"小星Star7", NameFault::None},
      {"小 星", NameFault::None},
      {" 小星 ", NameFault::None},
      {"\u3000星", NameFault::None},
      {"é", NameFault::None},
      {"e\u0301", NameFault::None},
      {"\U0001F338花", NameFault::None},
      {"\u2764\uFE0F心", NameFault::None},
      {"\uFFFD", NameFault::None},
      // Controls of C0, DEL and C1, and the line breaks.
      {"\x01\x02\x03", NameFault::Unshowable},
      {"小\n星", NameFault::Unshowable},
      {"\x1b[2J", NameFault::Unshowable},
      {"小\x7f星", NameFault::Unshowable},
      {"  \t ", NameFault::Unshowable},
      {std::string("小\0星", 5), NameFault::Unshowable},
      {"小\u0085星", NameFault::Unshowable},
      {"小\u009f星", NameFault::Unshowable},
      {"小\u2028星", NameFault::Unshowable},
      {"小\u2029星", NameFault::Unshowable},
      // Format characters: zero-width spaces and joiners, bidirectional marks and overrides, the byte order mark, the
      // soft hyphen, the tags.
      {"\u200b\u200b", NameFault::Unshowable},
      {"小\u200b星", NameFault::Unshowable},
      {"小\u200d星", NameFault::Unshowable},
      {"\u202e星小", NameFault::Unshowable},
      {"\u200f小星", NameFault::Unshowable},
      {"小星\u2066", NameFault::Unshowable},
      {"\ufeff小星", NameFault::Unshowable},
      {"小\u00ad星", NameFault::Unshowable},
      {"小\u2060星", NameFault::Unshowable},
      {"小星\U000E0041", NameFault::Unshowable},
      // Not UTF-8: stray and missing continuation bytes, overlong forms, surrogates, past U+10FFFF.
      {"\xff\xfe\xfd", NameFault::Unshowable},
      {"小\xe6\x98", NameFault::Unshowable},
      {"\x80小星", NameFault::Unshowable},
      {"\xc0\xaf", NameFault::Unshowable},
      {"\xe0\x80\xaf", NameFault::Unshowable},
      {"\xf0\x80\x80\xaf", NameFault::Unshowable},
      {"\xed\xa0\x80", NameFault::Unshowable},
      {"\xf4\x90\x80\x80", NameFault::Unshowable},
      {"小\xe6\x98\x9f\x9f", NameFault::Unshowable},
      // Blank: nothing, spaces of every width, and the characters that show nothing.
      {"", NameFault::Blank},
      {"   ", NameFault::Blank},
      {"\u3000\u3000", NameFault::Blank},
      {"\u00a0\u2003\u202f", NameFault::Blank},
      {"\u3164\u3164", NameFault::Blank},
      {"\u2800\u2800", NameFault::Blank},
      {"\ufe0f\u034f", NameFault::Blank},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Names::Judge(c.name), c.fault) << Printed(c.name);
    EXPECT_EQ(Names::IsShowable(c.name), c.fault == NameFault::None) << Printed(c.name);
  }
}

}  // namespace
}  // namespace perlan
