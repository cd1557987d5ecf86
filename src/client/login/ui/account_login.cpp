// The two account forms: the development edition's login, and the social edition's login through the maker account.
#include "client/login/login.h"
#include "client/login/ui/screens.h"
#include "client/login/windows.h"
#include "client/runtime/web.h"
#include "client/shared/input_box.h"
#include "client/ui/screen.h"
#include "core/core.h"
#include "host/channel.h"
#include "host/config.h"
#include "host/files.h"

namespace perlan::client {
namespace {

constexpr int ACCOUNT_MAX_CHARS = 32;
constexpr std::string_view ACCOUNT_SAVE = "account";
constexpr std::string_view DEVELOPERS = "/client/login/developers.json";

struct Developer {
  std::string account;
  std::string password;

  void Describe(auto& io) {
    io.Required("account", account);
    io.Required("password", password);
  }
};

// The account and password fields, and the checks before they are sent.
class AccountForm : public Window {
 public:
  using Window::Window;

 protected:
  void Init(std::string account, std::string password) {
    LoginAccount = std::move(account);
    LoginPassword = std::move(password);
    SetTxt("TxtAccountEdit", LoginAccount);
    SetTxt("TxtPasswordEdit", Masked(LoginPassword));
    OnClick("BtnAccount", [this] {
      input_.Ask(LoginAccount, ACCOUNT_MAX_CHARS, [this](const std::string& text) {
        LoginAccount = text;
        SetTxt("TxtAccountEdit", LoginAccount);
      });
    });
    OnClick("BtnPassword", [this] {
      input_.AskPassword(LoginPassword, ACCOUNT_MAX_CHARS, [this](const std::string& text) {
        LoginPassword = text;
        SetTxt("TxtPasswordEdit", Masked(LoginPassword));
      });
    });
    OnClick("BtnLogin", [this] {
      if (const std::optional<std::string> refusal = CheckAccountForm(LoginAccount, LoginPassword))
        return game.ui.Notice("提示", *refusal);
      Submit();
    });
  }

  virtual void Submit() = 0;

  std::string LoginAccount;
  std::string LoginPassword;

 private:
  InputBox input_{*this};
};

class DeveloperLogin final : public AccountForm {
 public:
  using AccountForm::AccountForm;

  void OnOpen() {
    const std::optional<std::string> saved = game.host.files.GetSave(ACCOUNT_SAVE);
    Init(saved.value_or(""), "");
  }

 private:
  void Submit() override {
    if (!Verify()) return game.ui.Notice("提示", "帐号名或密码错误");
    game.host.files.PutSave(ACCOUNT_SAVE, LoginAccount);
    game.host.channel.FinishDeveloperLogin(LoginAccount);
    Close();
  }

  // The development accounts are a setting of the development edition.
  bool Verify() const {
    if (!core.settings.Exists(DEVELOPERS)) return false;
    const auto developers = core.settings.Json<std::vector<Developer>>(DEVELOPERS);
    return FindIf(developers, [&](const Developer& developer) {
             return developer.account == LoginAccount && developer.password == LoginPassword;
           }) != nullptr;
  }
};

class NixaLogin final : public AccountForm {
 public:
  using AccountForm::AccountForm;

  void OnOpen(const LoginNixaArgs& preset) {
    UserInfo = preset;
    Init(preset.user.value_or(""), preset.pw.value_or(""));
  }

 private:
  void Submit() override {
    const std::string url = MakeOrderedUrl(core.codecs, game.host.config.edition.MAKER_LOGIN_URL,
                                           {{"api", "login"},
                                            {"account", LoginAccount},
                                            {"password", core.codecs.Base64Encode(LoginPassword)},
                                            {"gameId", 1}});
    game.login.LoginBrivane(url, UserInfo.oem, UserInfo.zone);
  }

  LoginNixaArgs UserInfo;
};

}  // namespace

std::string Masked(std::string_view password) { return std::string(password.size(), '*'); }

std::optional<std::string> CheckAccountForm(std::string_view account, std::string_view password) {
  if (account.empty() || password.empty()) return "请输入帐号和密码";
  if (account.size() < ACCOUNT_MIN_CHARS) return Text("帐号名至少有", ACCOUNT_MIN_CHARS, "个字符");
  const bool plain = std::ranges::all_of(account, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
  if (!plain) return "帐号名只能由数字、字母和下划线组成";
  return std::nullopt;
}

void RegisterAccountLogin(Ui& ui) {
  ui.AddClass<DeveloperLogin>(UI_LOGIN);
  ui.AddClass<NixaLogin>(UI_LOGIN_NIXA);
}

}  // namespace perlan::client
