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

// The policy's sections stand word for word, each under its title.
TEST(Agreements, ThePrivacyPolicyReadsWhole) {
  const std::vector<NoticeEntry> sections{
      {"",
       "请您在使用本游戏前仔细阅读并同意《隐私政策》。我们将严格按照本政策收集、使用和保护您的个人信息。本政策更新于202"
       "1年8月1日，自2021年8月1日起生效。"},
      {"隐私政策", "《珀岚学院》由本游戏运营方运营。运营方深知个人信息对您的重要性，并会尽全力保护您的个人信息安全。"},
      {"一、我们收集的信息", "我们收集您的设备信息、账号信息以及您在游戏中的操作记录，用于提供和改进游戏服务。"},
      {"二、信息的使用", "我们使用这些信息为您提供登录、存档、客服与安全保障等服务。"},
      {"三、信息的共享", "除法律规定或经您同意外，我们不会向第三方共享您的个人信息。"},
      {"四、信息的存储", "您的个人信息存储于中华人民共和国境内，存储期限为提供服务所必需的期限。"},
      {"五、信息的安全", "我们采取加密等安全措施保护您的个人信息，密码不以明文保存。"},
      {"六、您的权利", "您可以查询、更正、删除您的个人信息，也可以注销您的账号。"},
      {"七、未成年人的信息", "我们非常重视对未成年人个人信息的保护，未成年人应在监护人同意下使用本服务。"},
      {"八、定位与相册", "只有在您使用附近的人或上传照片时，我们才会请求定位和相册的权限。"},
      {"九、政策的更新", "本政策更新后，我们会在游戏内提示您。"},
      {"十、联系我们", "如您对本政策有任何疑问，可通过游戏内的客服渠道联系我们。"},
  };
  ASSERT_EQ(PrivacyPolicy().size(), sections.size());
  for (size_t i = 0; i < sections.size(); ++i) {
    EXPECT_EQ(PrivacyPolicy()[i].title, sections[i].title) << i;
    EXPECT_EQ(PrivacyPolicy()[i].content, sections[i].content) << i;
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
