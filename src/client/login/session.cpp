// The game server: connecting, "login" and "register" with its captcha, entering and leaving the game, logging out.
#include "base/text.h"
#include "client/game.h"
#include "client/login/login.h"
#include "client/login/windows.h"
#include "client/runtime/client.h"
#include "client/runtime/timer.h"
#include "client/ui/ui.h"
#include "client/update/update.h"
#include "common/time.h"
#include "core/me/me.h"
#include "core/view.h"
#include "host/channel.h"
#include "host/clock.h"
#include "host/config.h"
#include "host/link.h"

namespace perlan::client {
namespace {

// Takes a login or registration to the game server and runs the game's start and end.
// LoginToServer and Register go through RequestGameServer, which keeps the request in ProtocolName
// and ProtocolData and connects; OnGameRefresh polls the link and posts the request once
// connected. OnLogin and OnRegister accept a reply only if ProtocolName matches, while
// ConnectTimer limits the waiting. A usable save leads through FinishLogin to EnterGame, and
// Logout takes the same state down. ErrorMsgBox clears a failed attempt when the user confirms it.
constexpr char NETWORK_ERROR[] = "网络错误，请稍后重试。错误码：";
constexpr char MAINTENANCE[] = "服务器正在维护中！";
constexpr char REQUEST_FAILED[] = "请求服务器失败！";
constexpr size_t MERGED_ACCOUNT_LENGTH = 10;

}  // namespace

std::string Login::ErrorText(int code) const {
  switch (code) {
    case core::REGISTER_SERVER_BUSY:
    case core::LOGIN_SERVER_BUSY:
      return "服务器繁忙，请稍后重试。";
    case core::REGISTER_VERSION_ERROR:
    case core::LOGIN_VERSION_ERROR:
      return "您的客户端版本过旧，请重启游戏进行自动更新。";
    case core::REGISTER_ILLEGAL_NAME:
      return "您请求的角色名中含有非法字词！";
    case core::REGISTER_CAPTCHA_EXPIRE:
      return "您输入的验证码已过期，请刷新后重试。";
    case core::LOGIN_DATA_ERROR:
      return "您的帐号数据存在异常，请联系客服。";
    case core::LOGIN_AUTH_ERROR:
      return "您请求的帐号不存在或者密码不匹配！";
    case core::LOGOUT_SUPPLANTED:
      return "您的账号已在其它地方登录。";
    case core::LOGOUT_FROZEN:
      return Text("您的帐号出现异常，已被系统冻结。如果存在任何疑问请联系客服QQ：",
                  game.host.config.edition.support_contact, "。");
    case core::LOGOUT_MAINTENANCE:
      return "服务器进入维护状态，请稍后重试。";
    default:
      // A code without a text of its own is shown by number behind the general network message.
      return Text(NETWORK_ERROR, code);
  }
}

// The cleaning up happens on confirmation, not when the box opens. Logout returns at once if
// nobody is logged in, so the refresh, timer and request are cleared here as well for attempts
// that failed earlier. The follow-up comes last and may start a new attempt from a cleared state.
void Login::ErrorMsgBox(std::string text, Callback followUp) {
  game.Get<Ui>().Notice("错误", std::move(text), [this, followUp = std::move(followUp)] {
    game.host.link.Disconnect();
    Logout();
    game.Get<Client>().UnregisterRefresh(GameRefreshId);
    EndConnectTimer();
    ProtocolName.clear();
    ProtocolData = {};
    if (followUp) followUp();
  });
}

void Login::EndConnectTimer() { game.Get<Timer>().EndTimer(ConnectTimer); }

// Resets what belongs to one session or attempt. CurrentAccount and the chosen zone are left
// alone.
void Login::Cleanup() {
  Logged = false;
  Offline = false;
  RegisterName.clear();
  RegisterSex = core::PLAYER_FEMALE;
  RegisterCostume = 0;
  NeedCaptcha = false;
  EndConnectTimer();
  game.Get<Client>().UnregisterRefresh(GameRefreshId);
  ProtocolName.clear();
  ProtocolData = {};
}

// Takes the device data from the session, not from the host, so that an oem set by LoginBrivane
// reaches the server. Without system info the device fields keep their defaults.
core::ClientInfo Login::MakeClientInfo() const {
  const host::SystemInfo device = game.Get<Client>().GetSession().SystemInfo.value_or(host::SystemInfo());
  const host::DataVersion data = game.host.app.GetDataVersion();
  return {.arch = device.sArchitecture,
          .platform = device.sPlatform,
          .model = device.sModel,
          .lang = device.sLanguage,
          .device = device.sDeviceId,
          .package_version = data.nPackageVersion,
          .starter_edition = data.bStarterEdition,
          .oem = device.sOemString,
          .uid = GetUid()};
}

// Only one request may be connecting at a time, hence the check on GameRefreshId. True means that
// the connection has been started, not that the request was sent; false means that the error box
// is already up.
bool Login::RequestGameServer(std::string_view name, const Value& data) {
  Ensure(!GameRefreshId, "a game-server request is under way already");
  // Kept because posting has to wait for the connection, and because a LOGIN_CONTINUE reply makes
  // OnGameRefresh post the same request again.
  ProtocolName = name;
  ProtocolData = data;
  const host::ServerConfig& timeouts = game.host.config.server;
  // A timer left from an earlier step is restarted instead of a second one being set, so one
  // attempt cannot time out twice.
  if (ConnectTimer) {
    game.Get<Timer>().ResetTimer(ConnectTimer, timeouts.game_server_timeout);
  } else {
    ConnectTimer = game.Get<Timer>().SetTimer(timeouts.zone_server_timeout, [this] { OnTimeout(); });
  }
  const ZoneInfo& zone = Require(GetZoneInfo(), "no zone is chosen");
  const auto toTitle = [this] { game.Get<Ui>().OpenWindow(UI_MAINMENU); };
  if (!game.host.link.Connect(zone.gs_host, zone.gs_port)) {
    ErrorMsgBox(MAINTENANCE, toTitle);
    return false;
  }
  GameRefreshId = game.Get<Client>().RegisterRefresh([this] { OnGameRefresh(); });
  game.Get<Timer>().ResetTimer(ConnectTimer, timeouts.game_server_timeout);
  return true;
}

void Login::OnGameRefresh() {
  const auto toTitle = [this] { game.Get<Ui>().OpenWindow(UI_MAINMENU); };
  switch (game.host.link.GetConnectStatus()) {
    case host::LinkStatus::Connecting:
      return;
    case host::LinkStatus::Connected:
      // The poll must end before the post: OnLogin turns away a reply while GameRefreshId is set,
      // and another refresh would send the request again.
      game.Get<Client>().UnregisterRefresh(GameRefreshId);
      if (!link_.PostToServer(ProtocolName, ProtocolData)) return ErrorMsgBox(REQUEST_FAILED, toTitle);
      // Gives the reply the full time-out, however long connecting took.
      game.Get<Timer>().ResetTimer(ConnectTimer, game.host.config.server.game_server_timeout);
      return;
    default:
      // The box is shown once; the poll ends when it is confirmed.
      if (!std::exchange(connectFailed_, true)) ErrorMsgBox("连接服务器失败！", toTitle);
      return;
  }
}

void Login::OnTimeout() {
  // The timer has fired, so its handle is dropped; RequestGameServer then sets a new one instead
  // of resetting this one.
  ConnectTimer = {};
  game.Get<Client>().UnregisterRefresh(GameRefreshId);
  // A reply that still comes belongs to an attempt that has been given up.
  ProtocolName.clear();
  ErrorMsgBox("连接服务器超时！", [this] { game.Get<Ui>().OpenWindow(UI_MAINMENU); });
}

void Login::LoginToServer() {
  Ensure(!Logged && GetZoneInfo() && !CurrentAccount.empty(),
         "the login needs a zone and an account, and nobody logged in");
  const core::LoginRequest request{{CurrentAccount, core.codecs.Base64Encode(CurrentPassword)}, MakeClientInfo()};
  // Lets this attempt show its own connection error, since OnGameRefresh shows the box only while
  // the flag is false.
  connectFailed_ = false;
  RequestGameServer("login", Encode(request));
  // Parts of a save from a broken-off login must not be merged into the coming one.
  LoginData.reset();
}

// Logs in at a given address without a zone list, through a zone record made up with number 0.
// Zone and role must be in place before LoginToServer, which insists on both a zone and an
// account.
void Login::LoginWith(std::string_view address, int port, const core::GameAccount& role) {
  ZoneInfo_ = ZoneInfo{
      .zone = 0, .name = "单服", .status = ZONE_STATUS_RECOMMENDED, .gs_host = std::string(address), .gs_port = port};
  TakeRole(role);
  LoginAuthed = true;
  SessionId.reset();
  game.Get<Ui>().OpenWindow(UI_LOADING, {.bLogin = true});
  LoginToServer();
}

void Login::OnLogin(const core::LoginAnswer& answer) {
  // Only an answer to our own request counts; a stray one would replace the role that plays.
  if (Logged || GameRefreshId || ProtocolName != "login")
    return game.host.log.Warning("a \"login\" reply came while none was awaited");
  // The server wants the login repeated on a new connection. Name and data are still stored, so
  // polling anew is enough to send the request again.
  if (const core::SessionCode* code = std::get_if<core::SessionCode>(&answer); code && *code == core::LOGIN_CONTINUE) {
    const ZoneInfo& zone = Require(GetZoneInfo(), "no zone is chosen");
    game.host.link.Disconnect();
    if (!game.host.link.Connect(zone.gs_host, zone.gs_port))
      return ErrorMsgBox(MAINTENANCE, [this] { game.Get<Ui>().OpenWindow(UI_MAINMENU); });
    GameRefreshId = game.Get<Client>().RegisterRefresh([this] { OnGameRefresh(); });
    if (ConnectTimer) game.Get<Timer>().ResetTimer(ConnectTimer, game.host.config.server.game_server_timeout);
    return;
  }
  if (const core::SessionCode* code = std::get_if<core::SessionCode>(&answer)) {
    EndConnectTimer();
    return OnLoginRefused(*code);
  }
  const core::LoginReply& reply = std::get<core::LoginReply>(answer);
  // Without a part mark the reply holds the whole save, and anything collected so far is dropped.
  if (!reply.part) {
    EndConnectTimer();
    LoginData.reset();
    return FinishLogin(reply);
  }
  if (!LoginData) LoginData.emplace();
  // With three parts, the first two carry nofinish: each is merged, restarts the timer and
  // returns. The third is merged too and then falls through to FinishLogin with the complete save.
  if (const Record* part = reply.save.get().AsRecord()) LoginData->Merge(*part);
  // The time-out guards the gap before each part, up to the last.
  if (reply.nofinish) {
    if (ConnectTimer) game.Get<Timer>().ResetTimer(ConnectTimer, game.host.config.server.game_server_timeout);
    return;
  }
  EndConnectTimer();
  // The whole save is the parts merged; the reply of one part is copied without it.
  core::LoginReply merged{.login_time = reply.login_time, .back_reward = reply.back_reward};
  merged.save = std::move(*LoginData);
  LoginData.reset();
  FinishLogin(merged);
}

// The code decides what follows the box: data and authorisation errors also log out of the
// channel, a version error quits the app because it must update on restart, and the others return
// to the title.
void Login::OnLoginRefused(core::SessionCode code) {
  const auto toTitle = [this] { game.Get<Ui>().OpenWindow(UI_MAINMENU); };
  switch (code) {
    case core::LOGIN_DATA_ERROR:
    case core::LOGIN_AUTH_ERROR:
      // The login's loading screen has closed the title; the channel's new login starts over from it.
      return ErrorMsgBox(ErrorText(code), [this, toTitle] {
        toTitle();
        game.host.channel.ChannelLogout();
      });
    case core::LOGIN_VERSION_ERROR:
      return ErrorMsgBox(ErrorText(code), [this] { game.host.app.ForceQuit(); });
    case core::LOGIN_NO_CHARACTER:
      return ErrorMsgBox("角色不存在！", toTitle);
    default:
      return ErrorMsgBox(ErrorText(code), toTitle);
  }
}

void Login::FinishLogin(const core::LoginReply& reply) {
  const Value& save = reply.save.get();
  // The order of the tests matters: login_time is dereferenced only after it is known to be there,
  // and LoginPlayer, which loads the role, runs only for a save that is a record.
  const bool usable = reply.login_time && save.AsRecord() &&
                      players_.LoginPlayer(CurrentAccount, *reply.login_time, save, reply.back_reward);
  if (!usable)
    return ErrorMsgBox(ErrorText(core::LOGIN_DATA_ERROR), [this] { game.Get<Ui>().OpenWindow(UI_MAINMENU); });
  // Whatever the player does from here on is stamped by this clock, also under the upgrade question below.
  game.host.clock.StartServerTime(*reply.login_time);
  // Set before the upgrade check, so that Logout does its full work even if the method returns
  // there without sync or EnterGame.
  Logged = true;
  RecordLogin();
  if (game.Get<Update>().CheckUpgrade()) return;
  if (game.Get<Client>().IsNixaOem()) {
    const core::BaseAttrib& base = core.Get<core::Me>().GetBaseAttrib();
    const ZoneInfo& zone = *GetZoneInfo();
    game.host.channel.SubmitData(
        "enterServer", {core.Get<core::Me>().GetAccount(), core.Get<core::Me>().GetPlayerName(), Text(base.nLevel),
                        Text(zone.zone), zone.name, Text(base.Diamonds()), Text(base.nVipLevel), "无帮派"});
    game.host.channel.RegisterRole(zone.zone, CurrentAccount);
  }
  link_.StartSync();
  // The groups are not entered a second time while EnterGameStatus is still set; LeaveGame clears
  // it.
  if (!EnterGameStatus) EnterGame();
}

// Splits the account of a merged zone for the logs: ten characters that start with a two-digit
// zone, so "12abcdefgh" gives account "abcdefgh" and zone 12. If the length differs or the first
// two are no number, the account stays whole and the current zone is used, or 0 without one.
std::pair<std::string, int> Login::LogAccount() const {
  const std::string& account = CurrentAccount;
  if (account.size() == MERGED_ACCOUNT_LENGTH) {
    if (const auto zone = ToInt(account.substr(0, 2))) return {account.substr(2), *zone};
  }
  return {account, GetZoneInfo() ? GetZoneInfo()->zone : 0};
}

// Needs the loaded player and a chosen zone, so it runs after LoginPlayer.
void Login::RecordLogin() {
  const auto [account, zoneId] = LogAccount();
  const core::BaseAttrib& base = core.Get<core::Me>().GetBaseAttrib();
  const host::Calendar& calendar = core.calendar;
  const std::optional<TimeStamp> created = core.Get<core::Me>().GetCreateTime();
  Number seconds = 0;
  if (created) {
    CalendarTime utc = Time::BuildTime(calendar, *created);
    // Milliseconds are cut off before the difference to the start of 1970 is taken. A role without
    // a creation time is logged with 0.
    utc.nMsec = 0;
    seconds = Time::CalcTimeStampDiff(Time::MakeTime(calendar, utc), Time::MakeTime(calendar, {.nYear = 1970}));
  }
  core.RecordLog("login", Record{{"account", account},
                                 {"name", core.Get<core::Me>().GetPlayerName()},
                                 {"level", base.nLevel},
                                 {"money2", base.nMoney2},
                                 {"money3", base.nMoney3},
                                 {"zoneId", zoneId},
                                 {"zoneName", GetZoneInfo()->name},
                                 {"cTime", seconds}});
}

void Login::Register(const std::string& name, core::Sex sex, int appearance, int costume) {
  const ZoneInfo& zone = Require(GetZoneInfo(), "registering needs a zone");
  // Name, sex and costume are kept so that OnRegisterRefused can fill the creation form again
  // after an illegal name.
  RegisterName = name;
  RegisterSex = sex;
  RegisterCostume = costume;
  NeedCaptcha = false;
  Value mix;
  // A null mix is not passed on, false stays false, and another value becomes the zone's number:
  // in zone 7, a mix of true sends 7.
  if (!zone.mix.IsNull()) mix = zone.mix == Value(false) ? Value(false) : Value(zone.zone);
  const core::RegisterRequest request{.name = name,
                                      .sex = sex,
                                      .appearance = appearance,
                                      .costume = costume,
                                      .zone = mix,
                                      .nixa_audit = game.Get<Client>().IsNixaAudit(),
                                      .client = MakeClientInfo()};
  connectFailed_ = false;
  RequestGameServer("register", Encode(request));
}

// Captcha messages use the connection that the registration opened, so there is no new connect,
// poll or stored request.
void Login::SendCaptchaMessage(std::string_view name, Value data) {
  if (!link_.PostToServer(name, std::move(data)))
    ErrorMsgBox(REQUEST_FAILED, [this] { game.Get<Ui>().OpenWindow(UI_MAINMENU); });
}

void Login::ChangeCaptcha() {
  if (!NeedCaptcha) return;
  // Cleared so that OnCaptcha takes the next picture as a fresh one, not as the sign of a wrong
  // answer. Until it comes, further changes and answers are ignored.
  NeedCaptcha = false;
  SendCaptchaMessage("change_captcha", {});
}

void Login::RegisterWithCaptcha(const std::string& answer) {
  // NeedCaptcha stays set here, so another picture in reply means that the answer was wrong.
  if (NeedCaptcha) SendCaptchaMessage("answer_captcha", answer);
}

// The answer is the new role, a captcha picture or a refusal code. ProtocolName is not cleared, so
// the replies of later captcha rounds pass the same test.
void Login::OnRegister(const core::RegisterAnswer& answer) {
  if (ProtocolName != "register") return game.host.log.Warning("a \"register\" reply came while none was awaited");
  EndConnectTimer();
  if (const auto* role = std::get_if<core::GameAccount>(&answer)) return OnRegistered(*role);
  if (const auto* picture = std::get_if<std::string>(&answer)) return OnCaptcha(*picture);
  OnRegisterRefused(std::get<core::SessionCode>(answer));
}

void Login::OnRegistered(const core::GameAccount& role) {
  NeedCaptcha = false;
  game.Get<Ui>().CloseWindow(UI_CAPTCHA);
  game.host.link.Disconnect();
  // Emptied first, so that an account still empty after TakeRole shows that the role was unusable.
  CurrentAccount.clear();
  TakeRole(role);
  if (CurrentAccount.empty())
    return ErrorMsgBox(ErrorText(core::LOGIN_DATA_ERROR), [this] { game.Get<Ui>().OpenWindow(UI_MAINMENU); });
  const auto [account, zoneId] = LogAccount();
  // No role is current yet, so the record has only its own fields.
  core.log.RecordLog("register", Record{{"account", account}, {"zoneId", zoneId}});
  BindAccount();
}

void Login::OnCaptcha(const std::string& picture) {
  if (NeedCaptcha) {
    return game.Get<Ui>().Notice("提示", "您输入的验证码不正确，请重新输入！",
                                 [this, picture] { game.Get<Ui>().OpenWindow(UI_CAPTCHA, {picture}); });
  }
  NeedCaptcha = true;
  game.Get<Ui>().OpenWindow(UI_CAPTCHA, {picture});
}

void Login::OnRegisterRefused(core::SessionCode code) {
  // An expired captcha is no end: connection and NeedCaptcha stay, so the user can ask for a new
  // picture.
  if (code == core::REGISTER_CAPTCHA_EXPIRE) return game.Get<Ui>().Notice("错误", ErrorText(code));
  NeedCaptcha = false;
  game.host.link.Disconnect();
  if (code == core::REGISTER_VERSION_ERROR) return ErrorMsgBox(ErrorText(code), [this] { game.host.app.ForceQuit(); });
  if (code == core::REGISTER_ILLEGAL_NAME) {
    // The values are copied now because the form opens only after confirmation, when the fields
    // may have changed.
    return ErrorMsgBox(ErrorText(code), [this, sex = RegisterSex, name = RegisterName, costume = RegisterCostume] {
      game.Get<Ui>().OpenWindow(UI_CREATEROLE, {sex, name, costume});
    });
  }
  ErrorMsgBox(ErrorText(code), [this] { game.Get<Ui>().OpenWindow(UI_MAINMENU); });
}

// The order matters: the groups leave while the player is still loaded, "logout" is posted before
// the link is cut, and Cleanup clears Logged last. A second call does nothing.
void Login::Logout() {
  if (!Logged) return;
  LeaveGame();
  link_.EndSync();
  link_.PostToServer("logout");
  players_.LogoutPlayer();
  game.host.clock.StopServerTime();
  game.host.link.Disconnect();
  Cleanup();
}

// Without a reason the logout is silent. Being supplanted, frozen or shut out by maintenance also
// logs out of the channel after the box; another code only shows its number.
void Login::OnLogout(const std::optional<core::SessionCode>& reason) {
  Logout();
  if (!reason) return;
  if (*reason == core::LOGOUT_SUPPLANTED || *reason == core::LOGOUT_FROZEN || *reason == core::LOGOUT_MAINTENANCE)
    return ErrorMsgBox(ErrorText(*reason), [this] { game.host.channel.ChannelLogout(); });
  ErrorMsgBox(Text(NETWORK_ERROR, static_cast<int>(*reason)));
}

void Login::OnDrop() {
  if (!Logged) return;
  // The role stays logged in and Offline until the user confirms; Logout then resets both through
  // Cleanup.
  Offline = true;
  game.Get<Ui>().Notice("离线恢复", "您的角色进入了离线恢复状态，点击确定后重新进入。", [this] { Logout(); });
}

void Login::EnterGame() {
  EnterGameStatus = true;
  for (Group* group : game.EnterOrder()) group->OnEnterGame();
  // Comes after the groups have entered, and needs the player and zone that the login has set.
  CheckMakerAccount();
}

void Login::LeaveGame() {
  for (Group* group : game.LeaveOrder()) group->OnLeaveGame();
  EnterGameStatus = false;
  Session& session = game.Get<Client>().GetSession();
  // While a token is present no silent login starts, so it is cleared for the next role to get its
  // own.
  session.BrivaneToken.reset();
  session.Nixa2BrivaneZone.reset();
  // Reads the device data afresh from the host, which drops an oem that LoginBrivane wrote into
  // the session.
  session.SystemInfo = game.host.app.GetSystemInfo();
}

}  // namespace perlan::client
