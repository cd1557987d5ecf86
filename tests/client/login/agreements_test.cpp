// The agreement and the policy stand in numbered sections, each a paragraph of whole sentences.
#include "client/login/ui/agreements.h"

#include <gmock/gmock.h>

#include "base/text.h"
#include "client/login/windows.h"

namespace perlan::client {
namespace {

std::vector<std::string> Titles(const std::vector<NoticeEntry>& sections) {
  std::vector<std::string> titles;
  for (const NoticeEntry& section : sections) titles.push_back(section.title);
  return titles;
}

// The title up to its number's end: "第7条 " of "第7条 未成年人保护", "七、" of "七、未成年人的信息".
std::string Numbered(const std::string& title, std::string_view end) {
  const size_t at = title.find(end);
  return at == std::string::npos ? title : title.substr(0, at + end.size());
}

TEST(Agreements, TheUserAgreementHasItsThirtySixArticlesInTurn) {
  const std::vector<std::string> titles = Titles(UserAgreement());
  ASSERT_EQ(titles.size(), 38u);
  EXPECT_EQ(titles[0], "");
  EXPECT_EQ(titles[1], "重要须知");
  for (int article = 1; article <= 36; ++article) {
    EXPECT_EQ(Numbered(titles[article + 1], "条 "), Text("第", article, "条 ")) << titles[article + 1];
    EXPECT_GT(titles[article + 1].size(), Text("第", article, "条 ").size()) << "each article is named";
  }
}

TEST(Agreements, ThePrivacyPolicyHasItsTenPartsInTurn) {
  const std::vector<std::string> titles = Titles(PrivacyPolicy());
  const char* numbers[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
  ASSERT_EQ(titles.size(), 12u);
  EXPECT_EQ(titles[0], "");
  EXPECT_EQ(titles[1], "隐私政策");
  for (int part = 0; part < 10; ++part) {
    EXPECT_EQ(Numbered(titles[part + 2], "、"), Text(numbers[part], "、")) << titles[part + 2];
  }
}

TEST(Agreements, EverySectionIsWholeSentences) {
  for (const auto* sections : {&UserAgreement(), &PrivacyPolicy()}) {
    for (const NoticeEntry& section : *sections) {
      EXPECT_TRUE(section.content.ends_with("。")) << section.title;
      EXPECT_FALSE(HasText(section.content, "\n")) << section.title;
    }
  }
}

}  // namespace
}  // namespace perlan::client
