// The own-account login screen.
#include "client/login/ui/account_form.h"
#include "client/sdk/sdk.h"
#include "client/sdk/ui/screens.h"
#include "client/sdk/windows.h"
#include "client/ui/screen.h"

namespace perlan::client {
namespace {

constexpr size_t PASSWORD_MIN_CHARS = 6;
constexpr size_t PASSWORD_MAX_CHARS = 18;

class SdkLogin final : public AccountForm {
 public:
  using AccountForm::AccountForm;

  // An account passed in wins over the saved users, and its password is then the passed one or
  // empty, not a saved one. Without it the form starts from the user that GetUserInfo picks as the
  // last.
  void OnOpen(const SdkLoginArgs& args) {
    std::string account, password;
    if (args.sAccount) {
      account = *args.sAccount;
      password = args.sPassword.value_or("");
    } else if (const auto user = game.Get<Sdk>().GetUserInfo(std::nullopt, true)) {
      // The phone is preferred, but one of a single character or none does not count: with phone
      // "0" and account "abc" the form shows "abc".
      account = user->phone && user->phone->size() > 1 ? *user->phone : user->account.value_or("");
      password = user->password;
    }
    InitForm(account, password);
    OnClick("BtnRegister", [this] { game.Get<Ui>().OpenWindow(UI_SDKREGISTER, {UI_REGISTER}); });
    OnClick("BtnForgetPassword", [this] { game.Get<Ui>().OpenWindow(UI_SDKREGISTER, {UI_FORGETPASSWORD}); });
    OnClick("BtnVisitorLogin", [this] { game.Get<Sdk>().VistorLogin(); });
  }

 private:
  const char* BoxTitle() const override { return "温馨提示"; }

  std::optional<std::string> Check() const override {
    // The base form's own refusal comes first; the rules below see only input that passed it.
    if (auto refusal = AccountForm::Check()) return refusal;
    // Both ends are allowed, 6 and 18, and the size counts bytes.
    if (LoginPassword.size() < PASSWORD_MIN_CHARS || LoginPassword.size() > PASSWORD_MAX_CHARS)
      return Text("密码不符合要求：请输入", PASSWORD_MIN_CHARS, "-", PASSWORD_MAX_CHARS, "位密码");
    if (const auto [valid, character] = game.Get<Sdk>().CheckPasswordValid(LoginPassword); !valid)
      return Text("密码中不能含有特殊字符“", character, "”！");
    return std::nullopt;
  }

  void Submit() override { game.Get<Sdk>().Login(LoginAccount, LoginPassword, LOGIN_TYPE_NORMAL); }
};

}  // namespace

void RegisterSdkLogin(Ui& ui) { ui.AddClass<SdkLogin>(UI_SDKLOGIN); }

// A screen registered here can be opened by its window id; a new own-account screen needs its call
// added to this list.
void RegisterSdkScreens(Ui& ui) {
  RegisterSdkLogin(ui);
  RegisterSdkRegister(ui);
  RegisterSdkRoleSelect(ui);
  RegisterBindPage(ui);
}

}  // namespace perlan::client
