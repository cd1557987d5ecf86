// The login state, the channel login of each edition family, and the login server's "auth" and "bind".
#include "client/login/login.h"

#include <algorithm>

#include "base/text.h"
#include "client/game.h"
#include "client/login/replies.h"
#include "client/login/ui/screens.h"
#include "client/login/windows.h"
#include "client/runtime/client.h"
#include "client/runtime/edition.h"
#include "client/runtime/protocol.h"
#include "client/scene/scene.h"
#include "client/sdk/sdk.h"
#include "client/ui/ui.h"
#include "common/misc.h"
#include "core/view.h"
#include "host/channel.h"
#include "host/config.h"

namespace perlan::client {
namespace {

// Leads from the channel's sign-in to an account the game server accepts. Init waits for the
// channel to be ready, ChannelLogin starts the sign-in, and OnChannelLogin stores the resulting
// text in the session. Authentication then sends that text to the login server of the chosen zone,
// which answers with a session id, one account or a list of merged accounts. BindAccount ties an
// account to such a session id and goes on to the game server. The steps share ZoneInfo_,
// SessionId, CurrentAccount and LoginAuthed, which Init and a channel logout clear.
constexpr char NO_CONNECTION[] = "无法连接到服务器，可能是服务器正在维护中，或是您的网络连接存在异常。";
constexpr char SESSION_TIMEOUT[] = "会话超时，请重新登录。";
constexpr char NETWORK_ERROR[] = "网络错误，请稍后重试。错误码：";
constexpr size_t MERGED_ACCOUNT_LENGTH = 10;
constexpr std::string_view UNNUMBERED = "--";

// The rows are tried in order and the first whose applies returns true is shown. ShowEditionNotice
// appends the support contact and a full stop, so a text has to end where the contact number goes.
struct EditionNotice {
  std::function<bool(std::string_view oem, std::string_view version)> applies;
  const char* title;
  const char* text;
};

const std::vector<EditionNotice>& EditionNotices() {
  static const std::vector<EditionNotice> notices{
      {[](std::string_view oem, std::string_view version) { return oem == OEM_BRIVANE && version < "1.2.3"; },
       "重要通知", "官网平台优化升级，您的版本会出现异常，请您添加我们官方人员QQ升级最新版本。官方qq："},
      {[](std::string_view oem, std::string_view) { return oem == "zanvo"; }, "重要通知",
       "赞沃平台将于3月15日停止运营。为了保障您账号的权利，请您添加我们官方人员QQ为您的账号进行处理。以免届时无法继续游"
       "戏"
       "。官方qq："},
      {[](std::string_view oem, std::string_view) { return oem == "tamsa"; }, "重要通知",
       "塔姆平台将优化升级。为了保障您账号的权利，请您添加我们官方人员QQ为您的账号进行处理。以免届时无法继续游戏。官方q"
       "q"
       "："},
      {[](std::string_view oem, std::string_view) { return oem.starts_with("pelio"); }, "友情提示",
       "近期出现网络波动，如果您在游戏中出现异常情况，可添加我们官方人员qq为您解决处理。官方qq："},
  };
  return notices;
}

// The field of a JSON authentication text that holds the channel's user id.
std::optional<std::string_view> UidField(const Client& client, std::string_view oem) {
  // Decided before the table is looked at. Nothing is returned for an edition in neither place,
  // and GetUid then answers "{}".
  if (client.IsNixaOem()) return "userid";
  static const std::vector<std::pair<std::string_view, std::string_view>> fields{
      {"7162", "uid"},    {"lumaro", "suid"},    {"rendu", "userid"},
      {"flenmo", "umid"}, {OEM_MARLO, "openid"}, {"pimola", "uid"},
  };
  const auto* row = FindIf(fields, [&](const auto& field) { return field.first == oem; });
  return row ? std::optional(row->second) : std::nullopt;
}

}  // namespace

// The zone is a number, or the text "--".
void ZoneInfo::Describe(Fields& io) {
  // One variant serves both directions: when writing, it carries the number or "--" out; when
  // reading, Required overwrites it and the block below unpacks it.
  std::variant<int, std::string> number = unnumbered ? std::variant<int, std::string>(std::string(UNNUMBERED)) : zone;
  io.Required("zone", number);
  if (io.reading()) {
    const std::string* text = std::get_if<std::string>(&number);
    io.Check(!text || *text == UNNUMBERED, "zone", "neither a number nor \"--\"");
    unnumbered = text != nullptr;
    // "--" is stored as zone 0 with unnumbered set. That flag is what tells it from a real zone 0.
    zone = text ? 0 : std::get<int>(number);
  }
  io.Optional("name", name);
  io.Optional("status", status);
  io.Optional("open_time", open_time);
  io.Optional("gs_host", gs_host);
  io.Optional("gs_port", gs_port);
  io.Optional("ls_url", ls_url);
  io.Optional("mix", mix);
}

// An answer that isn't a list gives no zones, and an element that can't be decoded is skipped
// without losing the others.
std::vector<ZoneInfo> ReadZoneList(const Value& answer) {
  std::vector<ZoneInfo> zones;
  if (!answer.AsList()) return zones;
  for (const Value& element : *answer.AsList()) {
    if (std::optional<ZoneInfo> zone = TryDecode<ZoneInfo>(element)) zones.push_back(std::move(*zone));
  }
  // Zones with equal numbers keep the order of the answer, and "--" sorts as 0.
  std::ranges::stable_sort(zones, {}, &ZoneInfo::zone);
  // Zones 3, 0 and 1 are sorted to 0, 1, 3 and cut down to zone 0 alone. With "--" in place of the
  // 0, the three stay.
  if (zones.size() > 1 && zones.front().zone == 0 && !zones.front().unnumbered) zones.resize(1);
  return zones;
}

bool IsRecommended(const ZoneInfo& zone) {
  return zone.status == ZONE_STATUS_RECOMMENDED || zone.status == ZONE_STATUS_NEW;
}

void Login::Register() {
  game.Get<Ui>().SetTitleScreen(UI_MAINMENU);
  // A scene that finishes loading behind the offline notice must not bury it: the notice leads out of the game.
  game.Get<Ui>().AddMainUiHold([this] { return IsOffline(); });
  EntryHandlers& entries = game.Get<Client>().entries;
  entries.SetOnDrop([this] { OnDrop(); });
  entries.SetOnChannelLogin([this](const std::optional<std::string>& auth) { OnChannelLogin(auth); });
  entries.SetOnChannelLogout([this] { OnChannelLogout(); });
  entries.SetOnDeveloperLogin([this] { game.Get<Ui>().OpenWindow(UI_LOGIN); });
  game.Get<Scene>().AddIdleCheck(IdleCheck::MAKER_INFO, [this] { CheckMakerInfo(); });
  game.Get<Protocol>().Add(core::message::LOGIN, this, &Login::OnLogin);
  game.Get<Protocol>().Add(core::message::REGISTER, this, &Login::OnRegister);
  game.Get<Protocol>().Add(core::message::LOGOUT, this, &Login::OnLogout);
  game.Get<Protocol>().AddRuleOnly(core::message::SYNC_SERVER_TIME);
  RegisterScreens(game.Get<Ui>());
}

// Clears what an earlier login left behind and ends by starting the wait for the channel.
// OpenNotice isn't reset here, since the global notice is asked for once a run.
void Login::Init() {
  LoginAuthed = false;
  ZoneInfo_.reset();
  game.Get<Client>().GetSession().AuthInfo.reset();
  SessionId.reset();
  CurrentAccount.clear();
  CurrentPassword.clear();
  Uid.reset();
  LoginData.reset();
  Cleanup();
  EnterGameStatus = false;
  Nixa2BrivaneLogin.reset();
  AlreadyQueryProfile = false;
  LoginTipsStatus = false;
  game.Get<Client>().GetSession().SystemInfo = game.host.app.GetSystemInfo();
  // RegisterChannelRefresh does nothing while an id is held, so an old registration has to go
  // first.
  game.Get<Client>().UnregisterRefresh(ChannelRefreshId);
  ShowEditionNotice();
}

// Both ways out lead to RegisterChannelRefresh, directly or once the notice is answered. A further
// exit must do the same, or the channel login wouldn't start.
void Login::ShowEditionNotice() {
  if (core.CURRENT_PLATFORM == core::PLATFORM_PELIO) {
    const std::string oem = game.Get<Client>().GetOem();
    const std::string version = game.host.app.GetAppVersion();
    const auto* notice = FindIf(EditionNotices(), [&](const EditionNotice& row) { return row.applies(oem, version); });
    if (notice) {
      const std::string contact = game.host.config.edition.support_contact;
      return game.Get<Ui>().Notice(notice->title, Text(notice->text, contact, "。"),
                                   [this] { RegisterChannelRefresh(); });
    }
  }
  RegisterChannelRefresh();
}

void Login::RegisterChannelRefresh() {
  if (!ChannelRefreshId) ChannelRefreshId = game.Get<Client>().RegisterRefresh([this] { OnChannelRefresh(); });
}

void Login::OnChannelRefresh() {
  // Asked again at each refresh until the channel is ready. The registration is dropped before the
  // login starts, so that one wait leads to one login.
  if (!game.host.channel.IsChannelReady()) return;
  game.Get<Client>().UnregisterRefresh(ChannelRefreshId);
  ChannelLogin();
}

// Picks one of several routes, and their order matters: the package query comes first for editions
// that need it, then the role selection of the maker route, then an SDK with a login of its own,
// and last the plain channel login.
void Login::ChannelLogin() {
  if (!game.Get<Ui>().WindowVisible(UI_WAITING)) game.Get<Ui>().ShowWaiting();
  // An unset value means that the package list hasn't been evaluated yet. Once it holds true or
  // false, this branch is passed over and IsMakerRoute decides.
  if (game.Get<Client>().IsNixaOem() && !Nixa2BrivaneLogin) {
    QueryPackageList([this](const HttpAnswer& answer) { OnNixa2BrivaneLogin(answer); });
    return;
  }
  if (IsMakerRoute()) {
    game.Get<Ui>().OpenWindow(UI_ROLE_SELECT);
    return;
  }
  if (game.Get<Sdk>().OwnSdkLogin()) return;
  game.host.channel.ChannelLogin();
}

void Login::OnChannelLogin(const std::optional<std::string>& auth) {
  game.Get<Ui>().CloseWaiting();
  // Without an authentication text the session stays as it was, and confirming the box starts the
  // channel login again.
  if (!auth) return ErrorMsgBox(NO_CONNECTION, [this] { ChannelLogin(); });
  game.Get<Client>().GetSession().AuthInfo = auth;
  game.host.log.Print("Account logged in.");
}

// Returns an open title or role creation screen to the title, forgets the zone and the
// credentials, and signs in again at once. Nixa2BrivaneLogin isn't reset here, as it describes the
// package and not the player.
void Login::OnChannelLogout() {
  if (game.Get<Ui>().WindowVisible(UI_MAINMENU)) game.Get<Ui>().OpenWindow(UI_MAINMENU);
  if (game.Get<Ui>().WindowVisible(UI_CREATEROLE)) {
    game.Get<Ui>().CloseWindow(UI_CREATEROLE);
    game.Get<Ui>().OpenWindow(UI_MAINMENU);
  }
  Logout();
  ZoneInfo_.reset();
  game.Get<Client>().GetSession().AuthInfo.reset();
  SessionId.reset();
  CurrentAccount.clear();
  CurrentPassword.clear();
  Uid.reset();
  LoginAuthed = false;
  ChannelLogin();
}

// A zone must have been chosen, otherwise Require fails. An address that can't be built comes back
// as an empty text.
std::string Login::LoginServerUrl(const Record& query) const {
  return Misc::MakeUrl(core.codecs, Require(GetZoneInfo(), "no zone is chosen").ls_url, query).value_or("");
}

void Login::Authentication() {
  Ensure(GetZoneInfo() != nullptr, "authentication needs a zone");
  // A verdict already taken is kept; another request needs Init or a channel logout first.
  if (LoginAuthed) return;
  game.Get<Ui>().ShowWaiting();
  const std::string url = LoginServerUrl(Record{{"api", "auth"},
                                                {"oem", game.Get<Client>().GetOem()},
                                                {"auth", game.Get<Client>().GetSession().AuthInfo.value_or("")}});
  const auto answered = [this](const HttpAnswer& answer) { OnAuthentication(answer); };
  // When the request doesn't start, OnAuthentication won't run, so the waiting window is closed
  // here and the box offers another try.
  if (game.Get<Client>().RequestGet(url, answered, {.timeout = CONNECTION_TIMEOUT})) return;
  game.Get<Ui>().CloseWaiting();
  ErrorMsgBox(NO_CONNECTION, [this] { Authentication(); });
}

// A missing session, a frozen account and other failed statuses each show their own text and log
// out of the channel. A successful answer still has to yield a session or an account before
// LoginAuthed is set.
void Login::OnAuthentication(const HttpAnswer& answer) {
  game.Get<Ui>().CloseWaiting();
  const auto logOut = [this] { game.host.channel.ChannelLogout(); };
  if (answer.status == host::KV_HTTP_NOT_FOUND) return ErrorMsgBox(SESSION_TIMEOUT, logOut);
  if (answer.status == host::KV_HTTP_FORBIDDEN) {
    return ErrorMsgBox(
        Text("您的帐号已被系统冻结。如果存在任何疑问请联系客服QQ：", game.host.config.edition.support_contact, "。"),
        logOut);
  }
  if (!answer.ok()) return ErrorMsgBox(Text(NETWORK_ERROR, answer.status), logOut);

  // The verdict takes one of three forms, told apart by type. A body that fits none leaves it
  // empty, and the check further down catches that.
  const std::optional<AuthVerdict> verdict = TryDecode<AuthVerdict>(game.Get<Client>().ParseJson(answer.body));
  if (const std::string* session = verdict ? std::get_if<std::string>(&*verdict) : nullptr) {
    SessionId = *session;
  } else if (const core::GameAccount* role = verdict ? std::get_if<core::GameAccount>(&*verdict) : nullptr) {
    TakeRole(*role);
  } else if (verdict) {
    TakeMergedRoles(std::get<std::vector<MergedRole>>(*verdict));
  }
  // An answer that names neither a session nor a role would leave the title screen with nothing to log in with.
  if (!SessionId && CurrentAccount.empty()) {
    return ErrorMsgBox(Text(NETWORK_ERROR, answer.status), [this] { game.Get<Ui>().OpenWindow(UI_MAINMENU); });
  }
  LoginAuthed = true;
}

void Login::TakeMergedRoles(const std::vector<MergedRole>& readable) {
  if (readable.empty()) return;
  // This id takes precedence in GetUid over the one in the authentication text.
  if (const std::string* uid = readable.front().uid.AsText()) Uid = *uid;
  const MergedRole* chosen = &readable.front();
  // With several roles, the one whose account has 10 characters and starts with the two-digit zone
  // is wanted. In zone 7 the prefix is "07", so "0712345678" is chosen over "0312345678". If none
  // fits, the first role stays; if several do, the last one wins. A single role is taken without
  // this test.
  if (readable.size() > 1) {
    const std::string prefix = Format("%02d", GetZoneInfo()->zone);
    for (const MergedRole& role : readable) {
      if (role.account.size() == MERGED_ACCOUNT_LENGTH && role.account.starts_with(prefix)) chosen = &role;
    }
  }
  TakeRole({chosen->account, chosen->password});
}

// The password arrives in Base64. If it can't be decoded or the account is empty, neither field
// changes, so OnAuthentication can tell from an empty CurrentAccount that no role was taken.
void Login::TakeRole(const core::GameAccount& role) {
  const std::optional<std::string> password = core.codecs.Base64Decode(role.password);
  if (role.account.empty() || !password) return;
  CurrentAccount = role.account;
  CurrentPassword = *password;
}

// Here a request that doesn't start leads to a box that calls this method again with the same
// account and session.
void Login::BindAccount() {
  Ensure(!CurrentAccount.empty() && SessionId && GetZoneInfo(), "binding needs an account, a session and a zone");
  const std::string url = LoginServerUrl(Record{
      {"api", "bind"}, {"oem", game.Get<Client>().GetOem()}, {"account", CurrentAccount}, {"session", *SessionId}});
  const auto answered = [this](const HttpAnswer& answer) { OnBindAccount(answer); };
  if (!game.Get<Client>().RequestGet(url, answered, {.timeout = CONNECTION_TIMEOUT}))
    ErrorMsgBox(NO_CONNECTION, [this] { BindAccount(); });
}

void Login::OnBindAccount(const HttpAnswer& answer) {
  // Failures here reset the whole app, unlike those of OnAuthentication, which log out of the
  // channel.
  const auto restart = [this] { game.host.app.ResetAll(); };
  if (answer.status == host::KV_HTTP_NOT_FOUND) return ErrorMsgBox(SESSION_TIMEOUT, restart);
  if (!answer.ok()) return ErrorMsgBox(Text(NETWORK_ERROR, answer.status), restart);
  // IsBind reads a missing session id as a bound account, so the id is dropped before the login
  // goes out.
  SessionId.reset();
  LoginToServer();
}

bool Login::IsChannelLogeed() const { return game.Get<Client>().GetSession().AuthInfo.has_value(); }

// Looks first at the id from the merged roles, then at the authentication text, which may be a
// JSON record, a JSON string or plain text. Without either source the result is empty.
std::string Login::GetUid() const {
  if (Uid) return *Uid;
  const std::optional<std::string>& auth = game.Get<Client>().GetSession().AuthInfo;
  if (!auth) return "";
  const std::string oem = game.Get<Client>().GetOem();
  const Value parsed = game.Get<Client>().ParseJson(*auth);
  if (parsed.AsRecord()) {
    const std::optional<std::string_view> field = UidField(game.Get<Client>(), oem);
    if (!field) return "{}";
    const Value& uid = parsed[*field];
    // A text value is returned without quotes, and other values are written as JSON, so the number
    // 12345 becomes "12345". A missing or null field gives an empty text.
    if (const std::string* text = uid.AsText()) return *text;
    return uid.IsNull() ? "" : core.codecs.WriteJson(uid);
  }
  // A JSON string is unwrapped; text that isn't JSON is used as it came.
  const std::string text = parsed.AsText() ? *parsed.AsText() : *auth;
  if (oem == "idra") return core.codecs.SubString(text, 7, 10);
  // The length is what remains after 32 characters: 40 characters leave 8, and for 20 the max
  // gives 0 instead of -12.
  if (oem == "tamsa") return core.codecs.SubString(text, 32, std::max(0, core.codecs.CharNum(text) - 32));
  return text;
}

}  // namespace perlan::client
