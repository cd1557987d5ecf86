// The agreement and the policy stand in numbered sections, each a paragraph of whole sentences.
#include "client/login/ui/agreements.h"

#include <gmock/gmock.h>

#include "base/text.h"
#include "client/login/windows.h"

namespace perlan::client {
namespace {

// Keeps the order of the sections, so index i of the result is the title of section i; the tests
// below rely on that when they work out an index from an article or part number.
std::vector<std::string> Titles(const std::vector<NoticeEntry>& sections) {
  std::vector<std::string> titles;
  for (const NoticeEntry& section : sections) titles.push_back(section.title);
  return titles;
}

// The title up to its number's end: "第7条 " of "第7条 未成年人保护", "七、" of "七、未成年人的信息".
std::string Numbered(const std::string& title, std::string_view end) {
  // Positions count bytes, and each Chinese character here takes three in UTF-8. For "第7条 未成年人保护"
  // and "条 " the end is found at 4 and is 4 bytes long, so the first 8 bytes come back and no
  // character is cut.
  const size_t at = title.find(end);
  // A title without the mark comes back whole, so the failed comparison shows its full text.
  // Without this case npos + 4 would wrap round to 3 and leave just "第".
  return at == std::string::npos ? title : title.substr(0, at + end.size());
}

TEST(Agreements, TheUserAgreementHasItsThirtySixArticlesInTurn) {
  const std::vector<std::string> titles = Titles(UserAgreement());
  // Two unnumbered sections come before the 36 articles. A wrong count must end the test here, as
  // the loop indexes up to titles[37].
  ASSERT_EQ(titles.size(), 38u);
  EXPECT_EQ(titles[0], "");
  EXPECT_EQ(titles[1], "重要须知");
  // Article 1 stands at index 2 and article 36 at index 37, hence article + 1.
  for (int article = 1; article <= 36; ++article) {
    EXPECT_EQ(Numbered(titles[article + 1], "条 "), Text("第", article, "条 ")) << titles[article + 1];
    // A bare "第7条 " would pass the line above, so the title must also be longer than its number.
    EXPECT_GT(titles[article + 1].size(), Text("第", article, "条 ").size()) << "each article is named";
  }
}

// The agreement's sections stand word for word, each under its title.
TEST(Agreements, TheUserAgreementReadsWhole) {
  // Literals broken over two lines are joined with nothing between them, so the breaks are no part
  // of the expected text. Rows are compared by position: a new section belongs at the same place
  // here as in the agreement.
  const std::vector<NoticeEntry> sections{
      {"",
       "欢迎您使用《珀岚学院》！请您在使用本游戏服务前仔细阅读本协议。您点击同意或开始使用本服务，即视为您已阅读并同意"
       "本协议的全部内容。"},
      {"重要须知",
       "本协议中与您的权益有重大关系的条款，以粗体标示，请您重点阅读。未成年人请在监护人的陪同下阅读本协议。"},
      {"第1条 协议的范围", "本协议是您与本游戏运营方之间关于您使用本游戏服务所订立的协议。"},
      {"第2条 服务的内容", "运营方向您提供游戏软件的下载、安装、更新以及游戏内的各项服务。"},
      {"第3条 账号的注册", "您应使用真实、合法的信息注册账号，并对账号下的一切行为负责。"},
      {"第4条 账号的安全", "您应妥善保管账号与密码，因您保管不善造成的损失由您自行承担。"},
      {"第5条 账号的使用", "账号仅限您本人使用，未经运营方同意不得出借、转让或出售。"},
      {"第6条 实名认证", "您应按照国家规定完成实名认证，未成年人应在监护人的指导下使用本服务。"},
      {"第7条 未成年人保护", "运营方依法对未成年人的游戏时间与消费进行限制。"},
      {"第8条 虚拟物品", "游戏中的钻石、服装、道具等虚拟物品的所有权归运营方所有，您享有使用权。"},
      {"第9条 充值与消费", "您在游戏中的充值一经完成，不予退还，法律另有规定的除外。"},
      {"第10条 用户行为规范", "您不得利用本游戏发布违法、淫秽、暴力或侵犯他人权益的信息。"},
      {"第11条 禁止的行为", "您不得使用外挂、修改数据或利用漏洞获取不正当利益。"},
      {"第12条 角色名与聊天", "您设置的角色名及发送的聊天内容不得违反法律法规和公序良俗。"},
      {"第13条 违规处理", "对违反本协议的行为，运营方可采取警告、禁言、冻结账号等措施。"},
      {"第14条 服务的变更", "运营方可根据运营需要调整、更新游戏内容与规则。"},
      {"第15条 服务的中断", "因系统维护、升级或不可抗力导致服务中断的，运营方不承担责任。"},
      {"第16条 服务的终止", "运营方停止运营本游戏的，将提前在游戏内公告。"},
      {"第17条 知识产权", "本游戏的全部内容的知识产权归运营方或相关权利人所有。"},
      {"第18条 用户内容", "您在游戏中上传的图片与文字，您授权运营方在本服务范围内使用。"},
      {"第19条 隐私保护", "运营方按照《隐私政策》收集、使用和保护您的个人信息。"},
      {"第20条 第三方服务", "本游戏可能包含第三方提供的服务，其使用受第三方的条款约束。"},
      {"第21条 广告", "运营方可在游戏中展示广告，您应自行判断广告内容的真实性。"},
      {"第22条 免责声明", "因您自身原因或第三方原因造成的损失，运营方不承担责任。"},
      {"第23条 责任限制", "在法律允许的范围内，运营方的赔偿责任以您已支付的费用为限。"},
      {"第24条 通知与送达", "运营方可通过游戏内公告、邮件或短信向您发出通知。"},
      {"第25条 协议的修改", "运营方可修改本协议，修改后的协议在游戏内公布后生效。"},
      {"第26条 法律适用", "本协议的订立、履行与解释适用中华人民共和国法律。"},
      {"第27条 争议解决", "因本协议产生的争议，双方应协商解决；协商不成的，提交运营方所在地人民法院诉讼解决。"},
      {"第28条 账号的注销", "您可申请注销账号，注销后账号内的数据将无法恢复。"},
      {"第29条 数据的保存", "运营方不对您在游戏中的数据承担永久保存的义务。"},
      {"第30条 防沉迷提示", "请合理安排游戏时间，注意劳逸结合。"},
      {"第31条 健康游戏忠告", "抵制不良游戏，拒绝盗版游戏；注意自我保护，谨防受骗上当。"},
      {"第32条 客服", "如您对本协议有任何疑问，可通过游戏内的客服渠道联系我们。"},
      {"第33条 独立性", "本协议任一条款无效的，不影响其他条款的效力。"},
      {"第34条 标题", "本协议各条的标题仅为方便阅读，不影响条款的含义。"},
      {"第35条 生效", "本协议自您点击同意或开始使用本服务之日起生效。"},
      {"第36条 其他", "本协议未尽事宜，依照相关法律法规执行。"},
  };
  // Checked first because the loop indexes both lists by the same i; a shorter agreement would be
  // read past its end.
  ASSERT_EQ(UserAgreement().size(), sections.size());
  for (size_t i = 0; i < sections.size(); ++i) {
    EXPECT_EQ(UserAgreement()[i].title, sections[i].title) << i;
    EXPECT_EQ(UserAgreement()[i].content, sections[i].content) << i;
  }
}

TEST(Agreements, ThePrivacyPolicyHasItsTenPartsInTurn) {
  const std::vector<std::string> titles = Titles(PrivacyPolicy());
  // Up to ten, each Chinese numeral is a single character, so a plain table gives the numbers.
  const char* numbers[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
  ASSERT_EQ(titles.size(), 12u);
  EXPECT_EQ(titles[0], "");
  EXPECT_EQ(titles[1], "隐私政策");
  // numbers[0] belongs to titles[2] and numbers[9] to titles[11], the last of the twelve.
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
  // Pointers let one loop walk both lists without copying them; taking the address needs both
  // functions to return references to the same type.
  for (const auto* sections : {&UserAgreement(), &PrivacyPolicy()}) {
    for (const NoticeEntry& section : *sections) {
      // Empty content fails here too, since it has no final "。".
      EXPECT_TRUE(section.content.ends_with("。")) << section.title;
      EXPECT_FALSE(HasText(section.content, "\n")) << section.title;
    }
  }
}

}  // namespace
}  // namespace perlan::client
