// The answers of the web services that a login goes through, each read once into its record: the login server's
// verdict, the maker's package list and login, and the own-account service's answers.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/player/session.h"

namespace perlan::client {

// One role of a merged zone's verdict. The uid, when it is text, is the channel's user id.
struct MergedRole {
  std::string account;
  std::string password;  // in Base64
  Value uid;

  void Describe(auto& io) {
    io.Required("account", account);
    io.Required("password", password);
    io.Optional("uid", uid);
  }
};

// The login server's "auth": a session for a user without a role, who binds one next; the user's role; or the roles
// that a merged zone holds for the user.
using AuthVerdict = std::variant<std::string, core::GameAccount, std::vector<MergedRole>>;

// What the maker's account services and the own-account service answer: "ret" 0 for success, else a reason in
// "msg". A login gives a token; a visitor's registration the account and password that it made.
struct AccountReply {
  std::optional<int> ret;
  std::optional<std::string> msg;
  std::optional<std::string> token;
  std::optional<std::string> account;
  std::optional<std::string> password;

  void Describe(auto& io) {
    io.Optional("ret", ret);
    io.Optional("msg", msg);
    io.Optional("token", token);
    io.Optional("account", account);
    io.Optional("password", password);
  }
  bool ok() const { return ret == 0; }
};

// The maker's "pkg_list": whether the edition logs in and pays through the maker's account (1, or the text "1").
struct PackageList {
  std::optional<int> ret;
  std::optional<std::variant<int, std::string>> login_way;
  std::optional<std::variant<int, std::string>> pay_way;

  void Describe(auto& io) {
    io.Optional("ret", ret);
    io.Optional("login_way", login_way);
    io.Optional("pay_way", pay_way);
  }
  bool LogsInWithMaker() const { return login_way == Way(1) || login_way == Way("1"); }

 private:
  using Way = std::variant<int, std::string>;
};

}  // namespace perlan::client
