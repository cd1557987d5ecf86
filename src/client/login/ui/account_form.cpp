/*
 * Keeps an account name and a password in step with their two text fields and submits them once
 * they pass a check. InitForm fills the fields and wires the buttons; each input answer stores the
 * new text and then redraws it, the password as asterisks. The login button runs the virtual Check
 * first, so the derived class's Submit runs only when there is no refusal to show.
 */
#include "client/login/ui/account_form.h"

#include "client/login/ui/screens.h"
#include "client/ui/screen.h"

namespace perlan::client {
namespace {

constexpr int ACCOUNT_MAX_CHARS = 32;

}  // namespace

void AccountForm::InitForm(std::string account, std::string password) {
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
    if (const std::optional<std::string> refusal = Check()) return game.Get<Ui>().Notice(BoxTitle(), *refusal);
    Submit();
  });
}

std::optional<std::string> AccountForm::Check() const { return CheckAccountForm(LoginAccount, LoginPassword); }

std::string Masked(std::string_view password) { return std::string(password.size(), '*'); }

std::optional<std::string> CheckAccountForm(std::string_view account, std::string_view password) {
  if (account.empty() || password.empty()) return "请输入帐号和密码";
  // This counts bytes, which equal characters for a name that also passes the letter test below;
  // other names are refused either way.
  if (account.size() < ACCOUNT_MIN_CHARS) return Text("帐号名至少有", ACCOUNT_MIN_CHARS, "个字符");
  const bool plain = std::ranges::all_of(account, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
  if (!plain) return "帐号名只能由数字、字母和下划线组成";
  return std::nullopt;
}

}  // namespace perlan::client
