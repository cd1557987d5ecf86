/*
 * Runs the account requests of the game's own login and remembers the accounts used on this
 * device. A request fills LoginParam and goes out through Request; its On method then reads the
 * sent values back from LoginParam, so no other request may replace them before the answer is
 * handled. Registering, binding a phone and creating a visitor all lead into Login, and OnLogin
 * passes the token on through HandOver. UserList holds the known accounts with their roles; Init
 * loads it, and changes go through SaveUserList, which also writes it out.
 */
#include "client/sdk/sdk.h"
#include "client/scene/scene.h"

#include <cctype>
#include <charconv>

#include "base/text.h"
#include "client/game.h"
#include "client/lbs/lbs.h"
#include "client/login/login.h"
#include "client/login/replies.h"
#include "client/runtime/client.h"
#include "client/sdk/ui/screens.h"
#include "client/sdk/windows.h"
#include "client/ui/ui.h"
#include "core/me/me.h"
#include "core/view.h"
#include "host/channel.h"
#include "host/clock.h"
#include "host/config.h"
#include "host/files.h"
#include "host/phone.h"

namespace perlan::client {
namespace {

constexpr std::string_view SAVE = "sdkuser.json";
constexpr std::string_view COUNTRY_CODE = "86";
constexpr char NOTE[] = "温馨提示";

// Letters, digits, ".", "-" and the space stay; the space then becomes "+".
std::string EncodeUri(std::string_view text) {
  std::string encoded;
  // Unsigned, because std::isalnum is undefined for negative values and the shift must give an
  // index from 0 to 15. The character & is 0x26 and becomes %26.
  for (const unsigned char c : text) {
    if (std::isalnum(c) || c == '.' || c == '-') {
      encoded += static_cast<char>(c);
    } else if (c == ' ') {
      encoded += '+';
    } else {
      constexpr char HEX[] = "0123456789ABCDEF";
      encoded += {'%', HEX[c >> 4], HEX[c & 0xF]};
    }
  }
  return encoded;
}

// Numbers and flags go out bare, text in quotes: the number 5 gives 5, and the text a b gives
// "a+b". Any other value is written as JSON first and then treated as text.
std::string QueryValue(const host::Codecs& codecs, const Value& value) {
  if (const Number* number = value.AsNumber()) return NumberText(*number);
  if (const bool* flag = value.AsBool()) return *flag ? "true" : "false";
  const std::string* text = value.AsText();
  return Text("\"", EncodeUri(text ? *text : codecs.WriteJson(value)), "\"");
}

// Every mode but the two named counts as binding.
const char* SmsKind(int mode) {
  switch (mode) {
    case UI_REGISTER:
      return "register";
    case UI_FORGETPASSWORD:
      return "forget";
    default:
      return "bind";
  }
}

}  // namespace

// OnLogin uses this to tell a phone number from an account name. Beyond what ToNumber takes, it
// accepts signed hexadecimal such as -0x1F, though not a bare 0x.
bool ReadsAsNumber(std::string_view text) {
  if (ToNumber(text)) return true;
  text = Trim(text);
  // std::from_chars does not take a leading plus, so the sign comes off before the checks below.
  if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
  if (text.starts_with("0x") || text.starts_with("0X")) {
    text.remove_prefix(2);
    return !text.empty() && std::ranges::all_of(text, [](unsigned char c) { return std::isxdigit(c) != 0; });
  }
  // A decimal form is a number whatever its size: one beyond a double's range, as 1e400 or 1e-400, as well.
  if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '.')) return false;
  Number n = 0;
  const char* end = text.data() + text.size();
  const auto read = std::from_chars(text.data(), end, n);
  // The whole text must have been read: 1e400 passes, 1e400x does not.
  return read.ec == std::errc::result_out_of_range && read.ptr == end;
}

// Forgets the login but not SmsCodeInfo, so the wait between two codes runs on.
void Sdk::Init() {
  ownSdk_.reset();
  LoginParam = {};
  AccountInfo.reset();
  LoginType_.reset();
  LoadUserList();
}

// Hooks this object into the client, the windows and the idle checks; the overload with a phone
// registers an account. The callbacks hold this, so the Sdk must outlive them.
void Sdk::Register() {
  game.Get<Client>().entries.SetOnGetSmsCode(
      [this](int result, std::string_view message) { OnGetSmsCode(result, message); });
  RegisterSdkScreens(game.Get<Ui>());
  game.Get<Scene>().AddIdleCheck(IdleCheck::USER_INFO, [this] { UpdateUserInfo(); });
}

// Asked once and then remembered until Init resets it.
bool Sdk::GetOwnSdk() {
  if (!ownSdk_) ownSdk_ = game.Get<Client>().IsIOSPerlanOem();
  return *ownSdk_;
}

// False means that the own login is not in use and no window was opened. With known roles the
// player picks one of them, otherwise she gets the login form.
bool Sdk::OwnSdkLogin() {
  if (!GetOwnSdk()) return false;
  if (!GetRoleList().empty()) {
    game.Get<Ui>().OpenWindow(UI_SDKROLESELECT);
  } else {
    game.Get<Ui>().OpenWindow(UI_SDKLOGIN);
  }
  return true;
}

std::string Sdk::Base64(std::string_view text) const { return core.codecs.Base64Encode(text); }

// Gives back the plain text of a password that LoginParam holds in Base64. A missing or
// undecodable value gives an empty one, and SaveUserList does not store a record with an empty
// password.
std::string Sdk::Decoded(std::string_view key) const {
  const std::string* sent = LoginParam[key].AsText();
  return sent ? core.codecs.Base64Decode(*sent).value_or("") : "";
}

// The address is built from LoginParam at the moment of the call, so fill it first. Its pairs look
// like api="login", joined by &. The result tells whether the request was started; the answer goes
// to the given method.
bool Sdk::Request(void (Sdk::*answered)(const HttpAnswer&)) {
  std::vector<std::string> pairs;
  for (const auto& [key, value] : LoginParam) pairs.push_back(Text(key, "=", QueryValue(core.codecs, value)));
  const std::string url = Text(game.host.config.edition.VADE_LOGIN_URL, "?", Join(pairs, "&"));
  return game.Get<Client>().RequestGet(url, [this, answered](const HttpAnswer& answer) { (this->*answered)(answer); });
}

// Ends the waiting display whatever the outcome. On failure it has already shown the message, so a
// caller that gets nothing simply returns. A refusal shows the server's own words if there are
// any, else the general text with the HTTP status.
std::optional<AccountReply> Sdk::Read(const HttpAnswer& answer, bool quickLoginHint) {
  game.Get<Ui>().CloseWaiting();
  if (!answer.ok()) {
    game.Get<client::Login>().ErrorMsgBox(Text("网络错误，请稍后重试。错误码：", answer.status));
    return std::nullopt;
  }
  const std::optional<AccountReply> reply = TryDecode<AccountReply>(game.Get<Client>().ParseJson(answer.body));
  if (reply && reply->ok()) return reply;
  std::string text = reply && reply->msg ? *reply->msg : Text("网络错误，请稍后重试。错误码：", answer.status);
  if (quickLoginHint) text += "，可以点击“切换帐号”通过帐号密码登录";
  game.Get<client::Login>().ErrorMsgBox(text);
  return std::nullopt;
}

bool Sdk::Login(const std::string& name, const std::string& password, LoginType type, std::optional<int> zone) {
  LoginParam = {{"api", "login"}, {"gameId", GAME_ID}, {"account", name}, {"password", Base64(password)}};
  if (!Request(&Sdk::OnLogin)) return false;
  LoginType_ = type;
  // Calling without a zone clears the one left by an earlier login.
  game.Get<Client>().GetSession().DefaultZone = zone;
  game.Get<Ui>().ShowWaiting();
  return true;
}

void Sdk::OnLogin(const HttpAnswer& answer) {
  const std::optional<AccountReply> reply = Read(answer, LoginType_ == LOGIN_TYPE_ROLE_SELECT);
  if (!reply) return;
  const std::string token = reply->token.value_or("");
  const std::string name = TryDecode<std::string>(LoginParam["account"]).value_or("");
  const std::string password = Decoded("password");
  AccountInfo = AccountLogin{token, name, game.Now()};
  std::optional<SdkUserRecord> user = GetUserInfo(name);
  if (!user) {
    // The kind of name matters further down: a numeric one is stored as the phone, so the question
    // about binding is skipped, while any other is stored as the account and leads to it.
    user.emplace();
    (ReadsAsNumber(name) ? user->phone : user->account) = name;
    user->password = password;
    user->vistor = LoginType_ == LOGIN_TYPE_VISTOR;
  }
  SaveUserList(*user);
  // BindPhone takes the token from here, so it has to be in place before the question is asked.
  LoginParam.Set("token", token);
  if (user->phone && !user->phone->empty()) return HandOver(token);
  game.Get<Ui>().Ask(NOTE, "建议您尽快绑定手机号，提高游戏安全性，以防游戏记录丢失！", {"稍后再说", "绑定手机"},
                     [this, token, account = user->Key()](int button) {
                       CloseScreens();
                       if (button == 1) HandOver(token);
                       // The token is not handed over on this path. After the binding, OnBindPhone
                       // logs in again by phone, and that login is the one handed over.
                       if (button == 2) game.Get<Ui>().OpenWindow(UI_SDKREGISTER, {UI_BINDPHONE, account});
                     });
}

void Sdk::HandOver(const std::string& token) {
  game.Get<client::Login>().OnChannelLogin(token);
  game.host.channel.NotifyLogin(token);
  CloseScreens();
}

void Sdk::CloseScreens() {
  for (const WindowKey screen : {WindowKey(UI_SDKROLESELECT), WindowKey(UI_SDKLOGIN), WindowKey(UI_SDKREGISTER)})
    game.Get<Ui>().CloseWindow(screen);
}

// Goes by what is saved: a visitor who has bound a phone is told to log in with it, one without a
// phone logs in with the stored password, and with no visitor at all a new account is requested.
// If several are saved, the last in the list counts.
void Sdk::VistorLogin() {
  const SdkUserRecord* visitor = nullptr;
  for (const SdkUserRecord& user : UserList) {
    if (user.vistor) visitor = &user;
  }
  if (visitor && visitor->phone && !visitor->phone->empty())
    return game.Get<Ui>().Notice(NOTE, "游客账号已转正，请使用手机号登陆！");
  if (visitor) {
    Login(visitor->Key(), visitor->password, LOGIN_TYPE_VISTOR);
    return;
  }
  LoginParam = {{"api", "vistor_register"}, {"gameId", GAME_ID}};
  if (Request(&Sdk::OnVistorRegister)) game.Get<Ui>().ShowWaiting();
}

void Sdk::OnVistorRegister(const HttpAnswer& answer) {
  const std::optional<AccountReply> reply = Read(answer);
  if (reply && reply->account && reply->password) Login(*reply->account, *reply->password, LOGIN_TYPE_VISTOR);
}

// The mode is the purpose the register window was opened for; any other value does nothing.
void Sdk::RegisterFunc(int mode, const std::string& phone, const std::string& password, const std::string& code) {
  if (mode == UI_REGISTER) Register(phone, password, code);
  if (mode == UI_BINDPHONE) BindPhone(phone, password, code);
  if (mode == UI_FORGETPASSWORD) ForgetPwd(phone, password, code);
}

void Sdk::Register(const std::string& phone, const std::string& password, const std::string& code) {
  LoginParam = {
      {"api", "register"},   {"gameId", GAME_ID}, {"smscode", code}, {"account", phone}, {"password", Base64(password)},
      {"zone", COUNTRY_CODE}};
  if (Request(&Sdk::OnRegister)) game.Get<Ui>().ShowWaiting();
}

void Sdk::OnRegister(const HttpAnswer& answer) {
  if (!Read(answer)) return;
  const std::string phone = TryDecode<std::string>(LoginParam["account"]).value_or("");
  const std::string password = Decoded("password");
  // Phone and password are captured by value, because Login refills LoginParam from them.
  game.Get<Ui>().Notice(NOTE, "注册成功！", [this, phone, password] {
    game.Get<Ui>().CloseWindow(UI_SDKREGISTER);
    Login(phone, password, LOGIN_TYPE_REGISTER);
  });
}

void Sdk::BindPhone(const std::string& phone, const std::string& password, const std::string& code) {
  // Both must be read before LoginParam is refilled below. They come from the last login, and the
  // password is already in Base64, so it is passed on as it is, while the new one is encoded here.
  const Value token = LoginParam["token"];
  const Value current = LoginParam["password"];
  LoginParam = {
      {"api", "bind_phone"}, {"gameId", GAME_ID},          {"smscode", code},     {"phone", phone}, {"token", token},
      {"password", current}, {"newpwd", Base64(password)}, {"zone", COUNTRY_CODE}};
  if (Request(&Sdk::OnBindPhone)) game.Get<Ui>().ShowWaiting();
}

void Sdk::OnBindPhone(const HttpAnswer& answer) {
  if (!Read(answer)) return;
  const std::string phone = TryDecode<std::string>(LoginParam["phone"]).value_or("");
  const std::string password = Decoded("newpwd");
  const std::string name = AccountInfo ? AccountInfo->sAccount : "";
  // Looked up by the name of the last login, so the phone joins the existing record and its
  // account and roles are kept. The login that follows then finds the same record by phone.
  std::optional<SdkUserRecord> user = GetUserInfo(name);
  if (!user) user = SdkUserRecord{.account = name, .vistor = true};
  user->phone = phone;
  user->password = password;
  SaveUserList(*user);
  game.Get<Ui>().Notice(NOTE, "绑定成功！", [this, phone, password] {
    game.Get<Ui>().CloseWindow(UI_SDKREGISTER);
    Login(phone, password, LOGIN_TYPE_BIND_PHONE);
  });
}

void Sdk::ForgetPwd(const std::string& phone, const std::string& password, const std::string& code) {
  LoginParam = {{"api", "forget_pwd"},          {"gameId", GAME_ID},   {"smscode", code}, {"phone", phone},
                {"password", Base64(password)}, {"zone", COUNTRY_CODE}};
  if (Request(&Sdk::OnForgetPwd)) game.Get<Ui>().ShowWaiting();
}

void Sdk::OnForgetPwd(const HttpAnswer& answer) {
  if (!Read(answer)) return;
  const std::string phone = TryDecode<std::string>(LoginParam["phone"]).value_or("");
  std::optional<SdkUserRecord> user = GetUserInfo(phone);
  // A phone that is not yet known on this device gets a record of its own.
  if (!user) user.emplace();
  user->phone = phone;
  user->password = Decoded("password");
  SaveUserList(*user);
  game.Get<Ui>().Notice(NOTE, "密码修改成功！", [this, phone] {
    game.Get<Ui>().CloseWindow(UI_SDKREGISTER);
    // Unlike registering and binding, this does not log in by itself; the login window opens with
    // the phone passed along.
    game.Get<Ui>().OpenWindow(UI_SDKLOGIN, {phone});
  });
}

void Sdk::GetSmsCode(const std::string& phone, int mode) {
  const Number now = game.host.clock.GetDeviceTime();
  // Counted from the last code that was granted, so a failed request starts no wait. If the wait
  // were 60 seconds and the code came at 100, a try at 159 would be refused and one at 160 let
  // through.
  if (SmsCodeInfo && now - SmsCodeInfo->time < SMSCODE_AGAIN_TIME)
    return game.Get<Ui>().Notice(NOTE, Text("每", SMSCODE_AGAIN_TIME, "秒只能获取一次验证码，请稍后再试！"));
  // The answer does not carry the number, so OnGetSmsCode takes it from here.
  SmsCodePhone = phone;
  if (game.host.phone.GetSmsCode(phone, COUNTRY_CODE, SmsKind(mode))) game.Get<Ui>().ShowWaiting();
}

bool Sdk::OnGetSmsCode(int result, std::string_view message) {
  game.Get<Ui>().CloseWaiting();
  if (result != 0) {
    game.Get<client::Login>().ErrorMsgBox(std::string(message));
    return false;
  }
  SmsCodeInfo = SmsCode{SmsCodePhone, game.host.clock.GetDeviceTime()};
  if (const auto screen = game.Get<Ui>().FindOpenWindow(UI_SDKREGISTER)) {
    game.Get<Ui>().Notice(NOTE, Text("验证码获取成功，本次验证码有效时间", SMSCODE_LIMIT_TIME / 60, "分钟。如果",
                                     SMSCODE_AGAIN_TIME, "秒后没有收到短信，请重试！"));
    screen->CheckTime();
  }
  return true;
}

// Printable ASCII without the space, the two quotes, the percent sign and the backslash. Bytes
// beyond ASCII fail whether char is signed or not.
bool Sdk::ValidChar(char character) {
  return character >= '!' && character <= '~' && character != '"' && character != '%' && character != '\'' &&
         character != '\\';
}

// Reports the first character that is refused. An empty password passes, since only characters are
// checked.
std::pair<bool, std::string> Sdk::CheckPasswordValid(std::string_view password) const {
  for (const char character : password) {
    if (!ValidChar(character)) return {false, std::string(1, character)};
  }
  return {true, ""};
}

// Returns a copy, so a change lasts only if it goes back through SaveUserList. Without a match,
// last asks for the most recent login instead: of records at 50, 70 and none, the one at 70, as a
// missing time counts as 0.
std::optional<SdkUserRecord> Sdk::GetUserInfo(const std::optional<std::string>& key, bool last) const {
  if (key) {
    const SdkUserRecord* user =
        FindIf(UserList, [&](const SdkUserRecord& user) { return user.phone == key || user.account == key; });
    if (user) return *user;
  }
  if (!last || UserList.empty()) return std::nullopt;
  return *std::ranges::max_element(UserList, [](const SdkUserRecord& a, const SdkUserRecord& b) {
    return a.last_login.value_or(0) < b.last_login.value_or(0);
  });
}

// Replaces the record that shares the phone or the account, or else adds a new one, and stamps it
// as the latest login. A record without a name or password is left out, but the list is still
// written.
void Sdk::SaveUserList(SdkUserRecord user) {
  if ((user.account || user.phone) && !user.password.empty()) {
    user.last_login = std::floor(game.host.clock.GetDeviceTime());
    // The user's own field is tested first, because two missing phones compare equal and would
    // match unrelated records.
    SdkUserRecord* stored = FindIf(UserList, [&](const SdkUserRecord& other) {
      return (user.phone && other.phone == user.phone) || (user.account && other.account == user.account);
    });
    if (stored) {
      *stored = std::move(user);
    } else {
      UserList.push_back(std::move(user));
    }
  }
  WriteUserList();
}

std::vector<SdkRoleRecord> Sdk::GetRoleList() const {
  std::vector<SdkRoleRecord> roles;
  for (const SdkUserRecord& user : UserList) {
    // A copy, so that login_account is filled in for the caller and the stored role stays
    // unchanged.
    for (SdkRoleRecord role : user.list) {
      role.login_account = user.Key();
      roles.push_back(std::move(role));
    }
  }
  return roles;
}

// The passwords live with the credentials, under the user's account or phone. Older saves held them in Base64.
void Sdk::LoadUserList() {
  UserList.clear();
  const Value saved = game.Get<Client>().ReadSave(SAVE);
  if (!saved.AsList()) return;
  for (const Value& element : *saved.AsList()) {
    std::optional<SdkUserRecord> user = TryDecode<SdkUserRecord>(element);
    // An entry that cannot be decoded is skipped, and the rest still load.
    if (!user) continue;
    // Such a password moves to the credentials with the next WriteUserList.
    if (const std::string* old = element["password"].AsText()) {
      user->password = core.codecs.Base64Decode(*old).value_or("");
    } else {
      // This name must match the one in WriteUserList. For the key a b it is sdkuser.json#a+b.
      user->password = game.host.files.GetCredential(Text(SAVE, "#", EncodeUri(user->Key()))).value_or("");
    }
    UserList.push_back(std::move(*user));
  }
}

void Sdk::WriteUserList() {
  for (const SdkUserRecord& user : UserList)
    game.host.files.PutCredential(Text(SAVE, "#", EncodeUri(user.Key())), user.password);
  game.Get<Client>().WriteSave(SAVE, Encode(UserList));
}

// Needs an own login, a loaded player and a known zone, and does nothing otherwise. It works on a
// copy of the user's record, which SaveUserList then puts back.
void Sdk::UpdateUserInfo(const std::optional<std::string>& portrait) {
  if (!GetOwnSdk() || !AccountInfo || !core.Get<core::Me>().GetPlayer()) return;
  const ZoneInfo* zone = game.Get<client::Login>().GetZoneInfo();
  std::optional<SdkUserRecord> user = GetUserInfo(AccountInfo->sAccount);
  if (!zone || !user) return;
  const std::string account = core.Get<core::Me>().GetAccount();
  // A role is known by zone and game account together, so one login can hold several; a new pair
  // is added below.
  SdkRoleRecord* role =
      FindIf(user->list, [&](const SdkRoleRecord& role) { return role.zone == zone->zone && role.account == account; });
  if (!role)
    role = &user->list.emplace_back(SdkRoleRecord{.zone = zone->zone, .account = account, .zone_name = zone->name});
  const core::BaseAttrib& base = core.Get<core::Me>().GetBaseAttrib();
  role->rank = base.nRank;
  role->level = base.nLevel;
  role->frame = core.Get<core::Me>().GetPhotoFrame().nWear;
  role->name = core.Get<core::Me>().GetPlayerName();
  role->sex = core.Get<core::Me>().GetPlayerSex();
  // A call without a portrait keeps the stored one.
  if (portrait) role->portrait = portrait;
  role->last_login = game.Now();
  SaveUserList(*user);
  // The exchange sets the flag as it reads it, so later updates do not query again while it stays
  // set.
  if (!std::exchange(AlreadyQueryProfile, true)) game.Get<Lbs>().QueryProfile();
}

}  // namespace perlan::client
