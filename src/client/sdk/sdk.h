// The client of the maker's own account service, which the own-account edition logs in with instead of a channel:
// its users and their recent roles on this device, logins, visitors, registration, phone binding, password reset and
// SMS codes.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/time_stamp.h"
#include "base/value.h"
#include "client/group.h"

namespace perlan::client {

struct AccountReply;
struct HttpAnswer;

inline constexpr int GAME_ID = 1;
enum LoginType {
  LOGIN_TYPE_NORMAL = 1,
  LOGIN_TYPE_VISTOR = 2,
  LOGIN_TYPE_REGISTER = 3,
  LOGIN_TYPE_ROLE_SELECT = 4,
  LOGIN_TYPE_BIND_PHONE = 5,
};
// The modes of the register screen.
enum SdkRegisterMode { UI_REGISTER = 1, UI_FORGETPASSWORD = 2, UI_BINDPHONE = 3 };
inline constexpr Number SMSCODE_LIMIT_TIME = 300;
inline constexpr Number SMSCODE_AGAIN_TIME = 60;

// One role played with an own account.
struct SdkRoleRecord {
  int zone = 0;
  std::string account;
  std::string zone_name;
  int rank = 1;
  int level = 1;
  std::optional<int> frame;
  std::string name;
  int sex = 0;
  std::optional<std::string> portrait;
  std::optional<TimeStamp> last_login;
  std::string login_account;  // only in the lists handed out: the user's account, or else its phone

  void Describe(auto& io) {
    io.Required("zone", zone);
    io.Required("account", account);
    io.Optional("zone_name", zone_name);
    io.Optional("rank", rank);
    io.Optional("level", level);
    io.Optional("frame", frame);
    io.Optional("name", name);
    io.Optional("sex", sex);
    io.Optional("portrait", portrait);
    io.Optional("last_login", last_login);
  }
};

// One own-account user of the device. The password is kept with the credentials, never in the save.
struct SdkUserRecord {
  std::optional<std::string> account;
  std::optional<std::string> phone;
  std::string password;
  bool vistor = false;
  std::optional<Number> last_login;  // device seconds
  std::vector<SdkRoleRecord> list;

  void Describe(auto& io) {
    io.Optional("account", account);
    io.Optional("phone", phone);
    io.Optional("vistor", vistor);
    io.Optional("last_login", last_login);
    io.Sparse("list", list);
  }
  // The account, or else the phone.
  std::string Key() const { return account ? *account : phone.value_or(""); }
};

// Whether a text reads whole as a number: a decimal, with or without an exponent, or a hexadecimal number after "0x".
// A login name that does is a phone.
bool ReadsAsNumber(std::string_view text);

class Sdk final : public Group {
 public:
  static constexpr int SLOT = 44;
  using Group::Group;

  void Register() override;
  void Init() override;

  bool GetOwnSdk();
  // True when the own-account screens opened in place of the channel's login.
  bool OwnSdkLogin();
  // Whether the request started.
  bool Login(const std::string& name, const std::string& password, LoginType type = LOGIN_TYPE_NORMAL,
             std::optional<int> zone = {});
  void VistorLogin();
  void RegisterFunc(int mode, const std::string& phone, const std::string& password, const std::string& code);
  void GetSmsCode(const std::string& phone, int mode);
  bool OnGetSmsCode(int result, std::string_view message);
  // Device seconds of the last code that came, or 0.
  Number GetSmsCodeTime() const { return SmsCodeInfo ? SmsCodeInfo->time : 0; }
  // True; or false and the first byte that is not allowed.
  std::pair<bool, std::string> CheckPasswordValid(std::string_view password) const;
  static bool ValidChar(char character);

  std::optional<SdkUserRecord> GetUserInfo(const std::optional<std::string>& key, bool last = false) const;
  void SaveUserList(SdkUserRecord user);
  std::vector<SdkRoleRecord> GetRoleList() const;
  void UpdateUserInfo(const std::optional<std::string>& portrait = {});

  // What the register screen was last given, which it offers again at its next opening in this run.
  struct RegisterForm {
    std::string phone;
    std::string password;
  };
  RegisterForm& GetRegisterForm() { return registerForm_; }

  // While set, the title screen offers this zone alone.

 private:
  struct AccountLogin {
    std::string sToken;
    std::string sAccount;
    TimeStamp tbLoginTime;
  };
  struct SmsCode {
    std::string phone;
    Number time = 0;
  };

  void Register(const std::string& phone, const std::string& password, const std::string& code);
  void BindPhone(const std::string& phone, const std::string& password, const std::string& code);
  void ForgetPwd(const std::string& phone, const std::string& password, const std::string& code);
  // Whether the request started.
  bool Request(void (Sdk::*answered)(const HttpAnswer&));
  // The answer's record, or nothing after the error box.
  std::optional<AccountReply> Read(const HttpAnswer& answer, bool quickLoginHint = false);
  void OnLogin(const HttpAnswer& answer);
  void OnVistorRegister(const HttpAnswer& answer);
  void OnRegister(const HttpAnswer& answer);
  void OnBindPhone(const HttpAnswer& answer);
  void OnForgetPwd(const HttpAnswer& answer);
  void HandOver(const std::string& token);
  void CloseScreens();
  void LoadUserList();
  void WriteUserList();
  std::string Base64(std::string_view text) const;
  // A password of the latest request, as it was typed.
  std::string Decoded(std::string_view key) const;

  std::vector<SdkUserRecord> UserList;
  std::optional<AccountLogin> AccountInfo;
  Record LoginParam;
  std::optional<LoginType> LoginType_;
  std::optional<SmsCode> SmsCodeInfo;
  std::string SmsCodePhone;
  std::optional<bool> ownSdk_;
  bool AlreadyQueryProfile = false;
  RegisterForm registerForm_;
};

}  // namespace perlan::client
