// The terminal names a picture by the end of its address; a new picture under the same name, as each captcha is, is
// said with its whole address, so that a new captcha does not read as the old one.
#include "client/login/windows.h"
#include "standin/server/addresses.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class TerminalPictures : public Journey {
 protected:
  // A new player's registration, up to its first captcha.
  void ToTheCaptcha() {
    Start();
    if (IsOpen(UI_NOTICE_CONFIRM)) Tap("BtnOk");
    Tap("BtnEnterGame");
    Tap("BtnSure");
    ASSERT_TRUE(IsOpen(UI_CAPTCHA)) << Screen();
  }

  std::vector<std::string> Run(std::string_view command) {
    driver.noted.clear();
    EXPECT_EQ(driver.Run(command), std::nullopt) << command;
    return driver.noted;
  }

  static std::string Captcha(int number) {
    return Text(standin::PICTURES_URL, "captcha-", number, "/", standin::GameServer::CAPTCHA, ".png");
  }
  static std::string NewCaptcha(int number) {
    return Text("UI_CAPTCHA.ImgCaptcha shows a new picture, ", Captcha(number));
  }
};

// 换一张 asks for a new captcha, which opens without blame and with the typed answer cleared; so does the answer to
// the box that a wrong answer brings.
TEST_F(TerminalPictures, ANewCaptchaIsSaidWithItsAddress) {
  ToTheCaptcha();
  ASSERT_EQ(TextOf(UI_CAPTCHA, "ImgCaptcha"), Captcha(1));
  Run("tap BtnCaptcha");
  Run("type 1357");
  ASSERT_EQ(TextOf(UI_CAPTCHA, "TxtCaptchaEdit"), "1357");
  EXPECT_THAT(Run("tap 换一张"), testing::ElementsAre(NewCaptcha(2)));
  EXPECT_EQ(TextOf(UI_CAPTCHA, "ImgCaptcha"), Captcha(2));
  EXPECT_EQ(TextOf(UI_CAPTCHA, "TxtCaptchaEdit"), "");
  EXPECT_FALSE(IsOpen(UI_MSGBOX)) << BoxText();

  Run("tap BtnCaptcha");
  Run("type 1357");
  EXPECT_THAT(Run("tap UI_CAPTCHA.BtnOk"), testing::IsEmpty()) << "the box says it";
  EXPECT_EQ(TitledBox(host), Titled("提示", "您输入的验证码不正确，请重新输入！"));
  EXPECT_THAT(Run("tap 确定"), testing::ElementsAre(NewCaptcha(3)));
  EXPECT_EQ(TextOf(UI_CAPTCHA, "TxtCaptchaEdit"), "");

  // A touch that draws no new picture says none.
  EXPECT_THAT(Run("tap BtnCaptcha"), testing::IsEmpty());
  Run("type 2468");
  EXPECT_THAT(Run("tap UI_CAPTCHA.BtnOk"), Not(testing::Contains(HasSubstr("new picture"))));
  EXPECT_FALSE(IsOpen(UI_CAPTCHA));
}

}  // namespace
}  // namespace perlan::client
