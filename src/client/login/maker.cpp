// The maker's own account: the social edition's route through it, the bind records that make that route possible, the
// silent login that gives the token for payments, and the edition tests.
#include "base/text.h"
#include "client/game.h"
#include "client/lbs/lbs.h"
#include "client/login/login.h"
#include "client/login/replies.h"
#include "client/login/windows.h"
#include "client/runtime/client.h"
#include "client/runtime/edition.h"
#include "client/runtime/web.h"
#include "client/ui/ui.h"
#include "core/me/me.h"
#include "core/view.h"
#include "host/app.h"
#include "host/channel.h"
#include "host/config.h"

namespace perlan::client {
namespace {

// Finds out whether a role is bound to a maker account and gets the session its BrivaneToken. On
// entering the game, CheckMakerAccount uses a known bind record or asks the tool server;
// SetMakerBind and SetExtraMakerInfo turn the answers into records, one saved through Ui, the
// other held in ExtraBrivaneInfo. ExtraLoginBrivane and ExtraLoginMaker build a login URL from
// such a record and hand it to LoginBrivane, whose answer OnLoginBrivane handles for silent logins
// and the maker route alike. Answers come later, so the bind handlers test player and zone again.
constexpr int GAME_ID = 1;
constexpr std::string_view TOOL_PATH = "api/game_api.php";
constexpr int DEFAULT_CHANNEL_ID = 2;
constexpr int DEFAULT_PACKAGE_ID = 2;

// The tool server's answer to a bind check.
struct MakerBind {
  std::string account;
  std::optional<int> zone;
  std::optional<std::string> uid;
  std::optional<std::string> oem;
  std::optional<std::string> pw;
  std::optional<std::string> makeraccount;
  std::optional<std::string> phone;

  // Only the account is required. A missing pw stays empty and is encoded as an empty text when a
  // record is built from the answer.
  void Describe(auto& io) {
    io.Required("account", account);
    io.Optional("zone", zone);
    io.Optional("uid", uid);
    io.Optional("oem", oem);
    io.Optional("pw", pw);
    io.Optional("makeraccount", makeraccount);
    io.Optional("phone", phone);
  }
};

}  // namespace

// Returns the URL once the request has started, else nullopt with no waiting window shown. The
// callback has to close that window, as OnNixa2BrivaneLogin does first of all. Without ids the
// query asks for channel 2 and package 2.
std::optional<std::string> Login::QueryPackageList(std::function<void(const HttpAnswer&)> answered,
                                                   std::optional<int> channelId, std::optional<int> packageId) {
  const std::string url = MakeOrderedUrl(core.codecs, game.host.config.edition.MAKER_PAY_URL,
                                         {{"api", "pkg_list"},
                                          {"channel_id", channelId.value_or(DEFAULT_CHANNEL_ID)},
                                          {"package_id", packageId.value_or(DEFAULT_PACKAGE_ID)},
                                          {"gameId", GAME_ID},
                                          {"oem", game.Get<Client>().GetOem()}});
  if (!game.Get<Client>().RequestGet(url, std::move(answered), {.timeout = CONNECTION_TIMEOUT})) return std::nullopt;
  if (!game.Get<Ui>().WindowVisible(UI_WAITING)) game.Get<Ui>().ShowWaiting();
  return url;
}

// Chooses between the maker's login and the channel's own. With ret 0, a login_way of 1 or "1"
// opens the role selection; another value, or none, goes to the channel login.
void Login::OnNixa2BrivaneLogin(const HttpAnswer& answer) {
  game.Get<Ui>().CloseWaiting();
  if (!answer.ok()) return ErrorMsgBox(Text("网络错误，请稍后重试。错误码：", answer.status));
  const auto list = TryDecode<PackageList>(game.Get<Client>().ParseJson(answer.body));
  // A missing ret also differs from 0, so such an answer ends here without a message.
  if (!list || list->ret != 0) return;
  if (list->LogsInWithMaker()) {
    Nixa2BrivaneLogin = true;
    game.Get<Ui>().OpenWindow(UI_ROLE_SELECT);
    return;
  }
  game.host.channel.ChannelLogin();
}

// The sign goes out unchanged as the password, so it must already be in the form that a bind
// record holds: the Base64 text of pw.
std::string Login::MakerLoginUrl(const std::string& account, const std::string& sign) const {
  return MakeOrderedUrl(core.codecs, game.host.config.edition.MAKER_LOGIN_URL,
                        {{"api", "login"}, {"account", account}, {"password", sign}, {"gameId", GAME_ID}});
}

void Login::LoginBrivane(const std::string& url, const std::optional<std::string>& oem, std::optional<int> zone) {
  Session& session = game.Get<Client>().GetSession();
  // Written for silent logins too: they pass nullopt, which clears a zone left by an earlier
  // login.
  session.Nixa2BrivaneZone = zone;
  const bool started = game.Get<Client>().RequestGet(url, [this](const HttpAnswer& answer) { OnLoginBrivane(answer); },
                                                     {.timeout = CONNECTION_TIMEOUT});
  // Off the maker route the login stays silent: the request is under way, but no oem is written
  // and no waiting window appears.
  if (!IsMakerRoute()) return;
  // MakeClientInfo reads this field later, so the oem set here is the one that the game server is
  // told.
  if (game.Get<Client>().GetSystemInfo()) session.SystemInfo->sOemString = oem.value_or("brivane.starter");
  if (started) game.Get<Ui>().ShowWaiting();
}

// On the maker route a failure is shown to the user. A silent login just ends, and with
// BrivaneToken still unset a later one may try again.
void Login::OnLoginBrivane(const HttpAnswer& answer) {
  game.Get<Ui>().CloseWaiting();
  if (!answer.ok()) {
    if (IsMakerRoute()) ErrorMsgBox(Text("网络错误，请稍后重试。错误码：", answer.status));
    return;
  }
  const auto reply = TryDecode<AccountReply>(game.Get<Client>().ParseJson(answer.body));
  if (!reply || !reply->ret) return;
  if (!reply->ok()) {
    if (IsMakerRoute()) game.Get<Ui>().Notice("登录", reply->msg.value_or(""));
    return;
  }
  if (!reply->token) return;
  // Stored before the route is tested, because a silent login needs nothing but the token and
  // stops at the next line.
  game.Get<Client>().GetSession().BrivaneToken = reply->token;
  if (!IsMakerRoute()) return;
  OnChannelLogin(*reply->token);
  game.Get<Ui>().CloseWindow(UI_LOGIN_NIXA);
}

// Zone and account together are the key of a stored record, so there is none to find before a zone
// is chosen and a player is loaded.
std::optional<BindRecord> Login::CurrentBindRecord() {
  if (!core.Get<core::Me>().GetPlayer() || !GetZoneInfo()) return std::nullopt;
  return game.Get<Ui>().GetBrivaneBindInfo(GetZoneInfo()->zone, core.Get<core::Me>().GetAccount());
}

void Login::CheckMakerAccount() {
  if (!GetZoneInfo() || !core.Get<core::Me>().GetPlayer()) return;
  const int zone = GetZoneInfo()->zone;
  const std::string account = core.Get<core::Me>().GetAccount();
  const host::EditionConfig& edition = game.host.config.edition;
  // The two checks are apart: an edition of the social family may pay through the maker account as well.
  const std::optional<BindRecord> record = IsNixaPackage() ? CurrentBindRecord() : std::nullopt;
  // A stored record is used at once, even if the query below is still to refresh it.
  if (record) ExtraLoginBrivane();
  // The query is repeated at each entry until SetMakerBind has saved a record with check_all_zone.
  // A record without that mark logs in and is asked for again; one with it only logs in.
  if (IsNixaPackage() && !(record && record->check_all_zone)) {
    const std::string* tools = Find(edition.GMTOOL_URL, core::PLATFORM_NIXA);
    const std::string url = MakeOrderedUrl(core.codecs, Text(tools ? *tools : "", TOOL_PATH),
                                           {{"api", "check_brivane_bind"}, {"zone", Text(zone)}, {"account", account}});
    game.Get<Client>().RequestGet(url, [this](const HttpAnswer& answer) { SetMakerBind(answer); },
                                  {.timeout = CONNECTION_TIMEOUT});
  }
  if (game.Get<Client>().IsRavuOldPkg()) {
    // The record in memory may belong to a role played before, so it counts only if both zone and
    // account match; otherwise the tool server is asked.
    if (ExtraBrivaneInfo && ExtraBrivaneInfo->zone == zone && ExtraBrivaneInfo->account == account)
      return ExtraLoginMaker();
    const std::string* tools = Find(edition.GMTOOL_URL, core.CURRENT_PLATFORM);
    const std::string url = MakeOrderedUrl(
        core.codecs, Text(tools ? *tools : "", TOOL_PATH),
        {{"api", "check_brivane_bind"}, {"zone", zone}, {"account", account}, {"oem", game.Get<Client>().GetOem()}});
    game.Get<Client>().RequestGet(url, [this](const HttpAnswer& answer) { SetExtraMakerInfo(answer); },
                                  {.timeout = CONNECTION_TIMEOUT});
  }
}

// Saves the answer under the current zone and account. The order matters: UpdateUserInfo and
// ExtraLoginBrivane both read the record back through CurrentBindRecord, so it must be saved
// before either runs.
void Login::SetMakerBind(const HttpAnswer& answer) {
  const auto bind = answer.ok() ? TryDecode<MakerBind>(game.Get<Client>().ParseJson(answer.body)) : std::nullopt;
  if (!bind || !core.Get<core::Me>().GetPlayer() || !GetZoneInfo()) return;
  game.Get<Ui>().SaveBrivaneBindInfo(BindRecord{.zone = GetZoneInfo()->zone,
                                                .account = core.Get<core::Me>().GetAccount(),
                                                .zone_name = GetZoneInfo()->name,
                                                .uid = bind->uid,
                                                .oem = bind->oem,
                                                .sign = core.codecs.Base64Encode(bind->pw.value_or("")),
                                                .makeraccount = bind->makeraccount,
                                                .phone = bind->phone,
                                                .check_all_zone = true});
  UpdateUserInfo();
  ExtraLoginBrivane();
}

void Login::SetExtraMakerInfo(const HttpAnswer& answer) {
  const auto bind = answer.ok() ? TryDecode<MakerBind>(game.Get<Client>().ParseJson(answer.body)) : std::nullopt;
  if (!bind || !core.Get<core::Me>().GetPlayer() || !GetZoneInfo()) return;
  // Drops an answer for another role: with the player in zone 3, one for zone 5 is ignored. A
  // missing zone differs as well, which is why the zone can be dereferenced below.
  if (bind->zone != GetZoneInfo()->zone || bind->account != core.Get<core::Me>().GetAccount()) return;
  ExtraBrivaneInfo = BindRecord{.zone = *bind->zone,
                                .account = bind->account,
                                .uid = bind->uid,
                                .oem = bind->oem,
                                .sign = core.codecs.Base64Encode(bind->pw.value_or("")),
                                .makeraccount = bind->makeraccount,
                                .phone = bind->phone};
  ExtraLoginMaker();
}

// May be called twice for one entry, from CheckMakerAccount and from SetMakerBind; once a token
// has come, further calls do nothing. The maker route is left out because its own login brings the
// token.
void Login::ExtraLoginBrivane() {
  if (IsMakerRoute() || game.Get<Client>().GetSession().BrivaneToken) return;
  const std::optional<BindRecord> record = CurrentBindRecord();
  if (!record) return;
  // The phone goes before the maker account, and an empty phone counts as none: phone "" with
  // makeraccount "m1" logs in as "m1".
  const std::string name =
      record->phone && !record->phone->empty() ? *record->phone : record->makeraccount.value_or("");
  LoginBrivane(MakerLoginUrl(name, record->sign.value_or("")), std::nullopt, std::nullopt);
}

// The counterpart of ExtraLoginBrivane for editions that IsRavuOldPkg accepts. It works from
// ExtraBrivaneInfo instead of the stored record, and compares zone and account again because that
// record outlives a change of role.
void Login::ExtraLoginMaker() {
  if (!game.Get<Client>().IsRavuOldPkg() || game.Get<Client>().GetSession().BrivaneToken || !ExtraBrivaneInfo ||
      !core.Get<core::Me>().GetPlayer() || !GetZoneInfo())
    return;
  const BindRecord& info = *ExtraBrivaneInfo;
  if (info.zone != GetZoneInfo()->zone || info.account != core.Get<core::Me>().GetAccount()) return;
  const std::string name = info.phone && !info.phone->empty() ? *info.phone : info.makeraccount.value_or("");
  LoginBrivane(MakerLoginUrl(name, info.sign.value_or("")), std::string(OEM_BRIVANE), std::nullopt);
}

// Reads the stored record, refreshes the player's details and saves it again; without a record
// nothing is created. A call without a portrait keeps the one already there.
void Login::UpdateUserInfo(const std::optional<std::string>& portrait) {
  std::optional<BindRecord> record = CurrentBindRecord();
  if (!record) return;
  const core::BaseAttrib& base = core.Get<core::Me>().GetBaseAttrib();
  record->rank = base.nRank;
  record->level = base.nLevel;
  record->frame = core.Get<core::Me>().GetPhotoFrame().nWear;
  record->name = core.Get<core::Me>().GetPlayerName();
  record->sex = core.Get<core::Me>().GetPlayerSex();
  if (portrait) record->portrait = portrait;
  record->last_login = game.Now();
  game.Get<Ui>().SaveBrivaneBindInfo(record);
  // The exchange sets the flag and yields its old value, so later calls skip the profile query
  // while the flag stays set.
  if (!std::exchange(AlreadyQueryProfile, true)) game.Get<Lbs>().QueryProfile();
}

// Saves only on a difference in rank, level or name: going from level 41 to 42 updates the record,
// while a new photo frame alone waits for the next update.
void Login::CheckMakerInfo() {
  const std::optional<BindRecord> record = CurrentBindRecord();
  if (!record) return;
  const core::BaseAttrib& base = core.Get<core::Me>().GetBaseAttrib();
  if (record->rank != base.nRank || record->level != base.nLevel ||
      record->name != core.Get<core::Me>().GetPlayerName())
    UpdateUserInfo();
}

// On the maker route this lets CheckMakerAccount refresh the bind record, although
// ExtraLoginBrivane then starts no login.
bool Login::IsNixaPackage() const { return game.Get<Client>().IsNixaOem() || IsMakerRoute(); }

void Login::LoginTips() {
  // Set before the edition is tested, so the tips count as done also where no notice is shown.
  LoginTipsStatus = true;
  if (game.Get<Client>().GetOem() != "ravu") return;
  const std::string version = game.host.app.GetAppVersion();
  const std::string contact = game.host.config.edition.support_contact;
  if (version < TIPS_VERSION) {
    game.Get<Ui>().Notice(
        "重要提示",
        Text("拉芙平台优化升级，您的游戏包版本过低会出现登录异常，建议添加我们官方人员qq为您解决处理。官方qq：",
             contact, "。"));
  } else if (version == TIPS_VERSION) {
    game.Get<Ui>().Notice(
        "重要提示",
        Text("拉芙平台优化升级，您的游戏包版本较低可能出现异常情况，建议您下载最新版本，遇到问题可添加官方人员qq"
             "为您解决处理。官方qq：",
             contact));
  }
}

}  // namespace perlan::client
