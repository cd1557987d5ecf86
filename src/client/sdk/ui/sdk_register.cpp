// The register screen: a new account by phone, a new password by phone, or a phone for the logged-in account.
#include "client/sdk/sdk.h"
#include "client/sdk/ui/screens.h"
#include "client/sdk/windows.h"
#include "client/shared/input_box.h"
#include "client/ui/screen.h"
#include "host/clock.h"

namespace perlan::client {
namespace {

constexpr int PHONE_MAX_CHARS = 15;
constexpr size_t PHONE_MIN_CHARS = 10;
constexpr size_t PASSWORD_MIN_CHARS = 6;
constexpr int PASSWORD_MAX_CHARS = 18;
constexpr char NOTE[] = "温馨提示";

const char* TitleOf(int mode) {
  switch (mode) {
    case UI_FORGETPASSWORD:
      return "修改密码";
    case UI_BINDPHONE:
      return "账号绑定";
    default:
      return "帐号注册";
  }
}

// One window serves three modes that differ in title, in how the passed account is used and in
// what RegisterFunc and GetSmsCode do with the mode. The phone and password live in the Sdk's form
// and outlast the window's closing, while the code belongs to the window. The countdown is reached
// from outside through SdkRegisterApi.
class SdkRegister final : public Window, public SdkRegisterApi {
 public:
  using Window::Window;

  void OnOpen(const SdkRegisterArgs& args) {
    // A mode other than the two named here, such as 0 or 7, becomes plain registration.
    mode_ = args.nMode == UI_FORGETPASSWORD || args.nMode == UI_BINDPHONE ? args.nMode : UI_REGISTER;
    // The phone and password typed here stay for the next opening in this run.
    Sdk::RegisterForm& typed = game.Get<Sdk>().GetRegisterForm();
    // When binding, a passed account is not put into the phone field, which keeps what was typed
    // before.
    if (args.sAccount && mode_ != UI_BINDPHONE) typed.phone = *args.sAccount;
    if (args.sPassword) typed.password = *args.sPassword;
    code_.clear();
    SetTxt("TxtTitle", TitleOf(mode_));
    SetTxt("TxtAccountEdit", typed.phone);
    // The label gets one asterisk per byte; the text itself stays in the form.
    SetTxt("TxtPasswordEdit", std::string(typed.password.size(), '*'));
    SetTxt("TxtVerifyCodeEdit", code_);
    CheckTime();
    OnClick("BtnAccount", [this] {
      input_.Ask(game.Get<Sdk>().GetRegisterForm().phone, PHONE_MAX_CHARS, [this](const std::string& text) {
        game.Get<Sdk>().GetRegisterForm().phone = text;
        SetTxt("TxtAccountEdit", text);
      });
    });
    OnClick("BtnPassword", [this] {
      input_.AskPassword(game.Get<Sdk>().GetRegisterForm().password, PASSWORD_MAX_CHARS,
                         [this](const std::string& text) {
                           game.Get<Sdk>().GetRegisterForm().password = text;
                           SetTxt("TxtPasswordEdit", std::string(text.size(), '*'));
                         });
    });
    OnClick("BtnVerifyCode", [this] {
      input_.Ask(code_, PHONE_MAX_CHARS, [this](const std::string& text) {
        code_ = text;
        SetTxt("TxtVerifyCodeEdit", code_);
      });
    });
    OnClick("BtnCancel", [this] {
      Close();
      game.Get<Ui>().OpenWindow(UI_SDKLOGIN);
    });
    OnClick("BtnGetVerifyCode", [this] {
      // Asking for a code needs a valid phone only, so password and code are not checked yet.
      if (const auto refusal = Check(false)) return game.Get<Ui>().Notice(NOTE, *refusal);
      game.Get<Sdk>().GetSmsCode(game.Get<Sdk>().GetRegisterForm().phone, mode_);
    });
    OnClick("BtnSure", [this] {
      if (const auto refusal = Check(true)) return game.Get<Ui>().Notice(NOTE, *refusal);
      const Sdk::RegisterForm& typed = game.Get<Sdk>().GetRegisterForm();
      // The values come from the form and not from the labels, because the password label holds
      // asterisks.
      game.Get<Sdk>().RegisterFunc(mode_, typed.phone, typed.password, code_);
    });
  }

  // The running timer ends first, so that a second call does not leave two countdowns on the
  // button. A new one starts only if the first tick finds seconds left.
  void CheckTime() override {
    EndTimer(countdown_);
    if (!Tick()) return;
    countdown_ = SetTimer(1, [this] { return Tick(); });
  }

 private:
  // Draws the button for the present moment and returns whether the wait goes on, which is also
  // what the timer's callback hands back.
  bool Tick() {
    const auto button = Bind<Button>("BtnGetVerifyCode");
    const Number since = game.host.clock.GetDeviceTime() - game.Get<Sdk>().GetSmsCodeTime();
    // With a code that came at 1000 and a clock at 1012.5, 47.5 seconds remain and the button
    // shows 48. Rounding up keeps it disabled through the last fraction of a second. A time of 0
    // means that no code has come, so there is no wait.
    const int left = game.Get<Sdk>().GetSmsCodeTime() > 0 ? CeilToInt(SMSCODE_AGAIN_TIME - since) : 0;
    if (left > 0) {
      button.SetLabel(Text(left, "秒后重试"));
      button.SetEnabled(false);
      return true;
    }
    button.SetLabel("获取验证码");
    button.SetEnabled(true);
    return false;
  }

  // Returns the first refusal to show, or nothing when the input may be sent. `sure` adds the
  // password and code checks to those of the phone.
  std::optional<std::string> Check(bool sure) const {
    const Sdk::RegisterForm& typed = game.Get<Sdk>().GetRegisterForm();
    if (!sure && typed.phone.empty()) return "请输入手机号";
    if (sure && (typed.phone.empty() || typed.password.empty())) return "请输入手机号和密码";
    if (typed.phone.size() < PHONE_MIN_CHARS) return Text("手机号至少有", PHONE_MIN_CHARS, "个数字");
    if (!ReadsAsNumber(typed.phone)) return "手机号只能由数字组成";
    if (!sure) return std::nullopt;
    // The maximum is an int constant; the braces turn it into size_t, so both comparisons are
    // between unsigned values.
    if (typed.password.size() < PASSWORD_MIN_CHARS || typed.password.size() > size_t{PASSWORD_MAX_CHARS})
      return Text("密码不符合要求：请输入", PASSWORD_MIN_CHARS, "-", PASSWORD_MAX_CHARS, "位密码");
    if (const auto [valid, character] = game.Get<Sdk>().CheckPasswordValid(typed.password); !valid)
      return Text("密码中不能含有特殊字符“", character, "”！");
    if (!ReadsAsNumber(code_)) return "验证码只能由数字组成，请输入正确的验证码！";
    return std::nullopt;
  }

  int mode_ = UI_REGISTER;
  // Cleared at each opening, unlike the phone and password.
  std::string code_;
  // Kept so that CheckTime can end the countdown before it starts another.
  TimerId countdown_;
  InputBox input_{*this};
};

}  // namespace

void RegisterSdkRegister(Ui& ui) { ui.AddClass<SdkRegister>(UI_SDKREGISTER); }

}  // namespace perlan::client
