// The own-account login screen.
#include "client/login/ui/screens.h"
#include "client/sdk/sdk.h"
#include "client/sdk/ui/screens.h"
#include "client/sdk/windows.h"
#include "client/shared/input_box.h"
#include "client/ui/screen.h"

namespace perlan::client {
namespace {

constexpr int ACCOUNT_MAX_CHARS = 32;
constexpr size_t PASSWORD_MIN_CHARS = 6;
constexpr size_t PASSWORD_MAX_CHARS = 18;

class SdkLogin final : public Window {
 public:
  using Window::Window;

  void OnOpen(const SdkLoginArgs& args) {
    if (args.sAccount) {
      account_ = *args.sAccount;
      password_ = args.sPassword.value_or("");
    } else if (const auto user = game.sdk.GetUserInfo(std::nullopt, true)) {
      account_ = user->phone && user->phone->size() > 1 ? *user->phone : user->account.value_or("");
      password_ = user->password;
    }
    SetTxt("TxtAccountEdit", account_);
    SetTxt("TxtPasswordEdit", Masked(password_));
    OnClick("BtnAccount", [this] {
      input_.Ask(account_, ACCOUNT_MAX_CHARS, [this](const std::string& text) {
        account_ = text;
        SetTxt("TxtAccountEdit", account_);
      });
    });
    OnClick("BtnPassword", [this] {
      input_.AskPassword(password_, ACCOUNT_MAX_CHARS, [this](const std::string& text) {
        password_ = text;
        SetTxt("TxtPasswordEdit", Masked(password_));
      });
    });
    OnClick("BtnRegister", [this] { game.ui.OpenWindow(UI_SDKREGISTER, {UI_REGISTER}); });
    OnClick("BtnForgetPassword", [this] { game.ui.OpenWindow(UI_SDKREGISTER, {UI_FORGETPASSWORD}); });
    OnClick("BtnVisitorLogin", [this] { game.sdk.VistorLogin(); });
    OnClick("BtnLogin", [this] {
      if (const std::optional<std::string> refusal = Check()) return game.ui.Notice("温馨提示", *refusal);
      game.sdk.Login(account_, password_, LOGIN_TYPE_NORMAL);
    });
  }

 private:
  std::optional<std::string> Check() const {
    if (auto refusal = CheckAccountForm(account_, password_)) return refusal;
    if (password_.size() < PASSWORD_MIN_CHARS || password_.size() > PASSWORD_MAX_CHARS)
      return Text("密码不符合要求：请输入", PASSWORD_MIN_CHARS, "-", PASSWORD_MAX_CHARS, "位密码");
    if (const auto [valid, character] = game.sdk.CheckPasswordValid(password_); !valid)
      return Text("密码中不能含有特殊字符“", character, "”！");
    return std::nullopt;
  }

  std::string account_;
  std::string password_;
  InputBox input_{*this};
};

}  // namespace

void RegisterSdkLogin(Ui& ui) { ui.AddClass<SdkLogin>(UI_SDKLOGIN); }

void RegisterSdkScreens(Ui& ui) {
  RegisterSdkLogin(ui);
  RegisterSdkRegister(ui);
  RegisterSdkRoleSelect(ui);
  RegisterBindPage(ui);
}

}  // namespace perlan::client
