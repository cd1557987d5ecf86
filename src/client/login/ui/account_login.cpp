// The two account forms: the development edition's login, and the social edition's login through the maker account.
#include "client/login/login.h"
#include "client/login/ui/account_form.h"
#include "client/login/ui/screens.h"
#include "client/login/windows.h"
#include "client/runtime/web.h"
#include "client/ui/screen.h"
#include "core/view.h"
#include "host/channel.h"
#include "host/config.h"
#include "host/files.h"

namespace perlan::client {
namespace {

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

// Checks what was typed against a list in the settings and remembers the account name for the next
// opening. The password isn't stored, which is why its field starts empty.
class DeveloperLogin final : public AccountForm {
 public:
  using AccountForm::AccountForm;

  void OnOpen() {
    const std::optional<std::string> saved = game.host.files.GetSave(ACCOUNT_SAVE);
    InitForm(saved.value_or(""), "");
  }

 private:
  void Submit() override {
    if (!Verify()) return game.Get<Ui>().Notice("提示", "帐号名或密码错误");
    // Saved only after Verify has passed, so a mistyped name doesn't replace the last one that
    // worked.
    game.host.files.PutSave(ACCOUNT_SAVE, LoginAccount);
    game.host.channel.FinishDeveloperLogin(LoginAccount);
    Close();
  }

  // The development accounts are a setting of the development edition.
  bool Verify() const {
    // Without the settings entry no account matches and the login is refused, before the read
    // below is tried.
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
    // The whole preset is kept because Submit needs its oem and zone, while user and pw only
    // prefill the form and can be edited before sending.
    UserInfo = preset;
    InitForm(preset.user.value_or(""), preset.pw.value_or(""));
  }

 private:
  void Submit() override {
    const std::string url = MakeOrderedUrl(core.codecs, game.host.config.edition.MAKER_LOGIN_URL,
                                           {{"api", "login"},
                                            {"account", LoginAccount},
                                            {"password", core.codecs.Base64Encode(LoginPassword)},
                                            {"gameId", 1}});
    // Submit doesn't close this window, unlike DeveloperLogin's, which closes once its check has
    // passed.
    game.Get<Login>().LoginBrivane(url, UserInfo.oem, UserInfo.zone);
  }

  LoginNixaArgs UserInfo;
};

}  // namespace

void RegisterAccountLogin(Ui& ui) {
  ui.AddClass<DeveloperLogin>(UI_LOGIN);
  ui.AddClass<NixaLogin>(UI_LOGIN_NIXA);
}

}  // namespace perlan::client
