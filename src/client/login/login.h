// From the channel login into the game, and out again: the device record, the zone, the login server's verdict, the
// game account, the game-server connection, and the maker account that some editions log in or pay with.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/codec.h"
#include "base/value.h"
#include "client/group.h"
#include "client/runtime/handles.h"
#include "client/runtime/local_records.h"
#include "client/runtime/rule_entries.h"
#include "client/ui/window_id.h"
#include "core/player/session.h"
#include "host/app.h"

namespace perlan::client {

struct HttpAnswer;
struct MergedRole;

// One zone of the zone list.
struct ZoneInfo {
  int zone = 0;
  bool unnumbered = false;  // the zone value is the text "--": it is never recorded as a last zone
  std::string name;
  int status = 0;  // see ZONE_STATUS_
  std::string open_time;
  std::string gs_host;
  int gs_port = 0;
  std::string ls_url;
  Value mix;  // absent, false, or a merged zone

  void Describe(Fields& io);
};

inline constexpr int ZONE_STATUS_UNOPENED = 0;
inline constexpr int ZONE_STATUS_RECOMMENDED = 1;
inline constexpr int ZONE_STATUS_CROWDED = 2;
inline constexpr int ZONE_STATUS_MAINTENANCE = 3;
inline constexpr int ZONE_STATUS_NEW = 5;

// Sorted by zone, with zone 0 alone when it leads a longer list.
std::vector<ZoneInfo> ReadZoneList(const Value& answer);
bool IsRecommended(const ZoneInfo& zone);

// The login server's and the maker services' patience, in milliseconds.
inline constexpr Number CONNECTION_TIMEOUT = 10000;

class Login final : public Group {
 public:
  static constexpr int SLOT = 33;
  Login(Game& game, PlayerEntry players, LinkEntry link) : Group(game), players_(players), link_(link) {}

  void Register() override;
  void Init() override;

  // Login state.
  const ZoneInfo* GetZoneInfo() const { return ZoneInfo_ ? &*ZoneInfo_ : nullptr; }
  void SetZoneInfo(const ZoneInfo& zone) { ZoneInfo_ = zone; }
  // The account has a role in the zone.
  bool IsBind() const { return !SessionId; }
  bool IsChannelLogeed() const;
  bool IsLoginAuthed() const { return LoginAuthed; }

  // The channel and the login server.
  void ChannelLogin();
  void OnChannelLogin(const std::optional<std::string>& auth);
  void OnChannelLogout();
  void Authentication();
  void BindAccount();
  // The channel's user id, as "login" and "register" send it.
  std::string GetUid() const;

  // The game server. "login" goes out for the account that the login server gave.
  void LoginToServer();
  void Register(const std::string& name, core::Sex sex, int appearance, int costume);
  void ChangeCaptcha();
  void RegisterWithCaptcha(const std::string& answer);
  void Logout();
  void OnDrop();
  // The link broke under the logged-in role, whose offline-recovery notice waits for its confirmation.
  bool IsOffline() const { return Offline; }
  // A box titled "错误" whose confirmation ends any game-server exchange before the follow-up.
  void ErrorMsgBox(std::string text, Callback followUp = {});
  void EnterGame();
  void LeaveGame();
  bool GetEnterGameStatus() const { return EnterGameStatus; }
  void SyncServerTime() {}
  // For tests and debug builds: the zone's game server, with an account that the login server would have given.
  void LoginWith(std::string_view address, int port, const core::GameAccount& role);
  // The title screen asks for the global notice once a run. Answers whether it has asked before.
  bool MarkGlobalNoticeAsked() { return std::exchange(OpenNotice, true); }

  // The maker account.
  // Sends "pkg_list"; the handler gets the answer. Gives the address, or nothing when the request didn't start.
  std::optional<std::string> QueryPackageList(std::function<void(const HttpAnswer&)> answered,
                                              std::optional<int> channelId = {}, std::optional<int> packageId = {});
  void LoginBrivane(const std::string& url, const std::optional<std::string>& oem, std::optional<int> zone);
  void UpdateUserInfo(const std::optional<std::string>& portrait = {});
  void CheckMakerInfo();
  bool IsNixaPackage() const;
  void LoginTips();
  bool GetLoginTipsStatus() const { return LoginTipsStatus; }
  void SetLoginTipsStatus(bool shown) { LoginTipsStatus = shown; }

 private:
  // Channel and login server.
  void RegisterChannelRefresh();
  void OnChannelRefresh();
  void OnAuthentication(const HttpAnswer& answer);
  void TakeMergedRoles(const std::vector<MergedRole>& roles);
  // Keeps an account whose password is readable.
  void TakeRole(const core::GameAccount& role);
  void OnBindAccount(const HttpAnswer& answer);
  std::string LoginServerUrl(const Record& query) const;
  void ShowEditionNotice();

  // Game server.
  bool RequestGameServer(std::string_view name, const Value& data);
  void OnGameRefresh();
  void OnTimeout();
  void OnLogin(const core::LoginAnswer& answer);
  void OnLoginRefused(core::SessionCode code);
  void FinishLogin(const core::LoginReply& reply);
  void RecordLogin();
  void OnRegister(const core::RegisterAnswer& answer);
  void OnRegistered(const core::GameAccount& role);
  void OnCaptcha(const std::string& picture);
  void OnRegisterRefused(core::SessionCode code);
  void OnLogout(const std::optional<core::SessionCode>& reason);
  void SendCaptchaMessage(std::string_view name, Value data);
  void Cleanup();
  void EndConnectTimer();
  core::ClientInfo MakeClientInfo() const;
  std::string ErrorText(int code) const;
  // The account without the zone of a merged zone, and that zone or the current one.
  std::pair<std::string, int> LogAccount() const;

  // Maker account.
  void OnNixa2BrivaneLogin(const HttpAnswer& answer);
  void OnLoginBrivane(const HttpAnswer& answer);
  void CheckMakerAccount();
  void ExtraLoginBrivane();
  void ExtraLoginMaker();
  void SetMakerBind(const HttpAnswer& answer);
  void SetExtraMakerInfo(const HttpAnswer& answer);
  std::string MakerLoginUrl(const std::string& account, const std::string& sign) const;
  std::optional<BindRecord> CurrentBindRecord();
  bool IsMakerRoute() const { return Nixa2BrivaneLogin.value_or(false); }

  RefreshId ChannelRefreshId;

  bool LoginAuthed = false;
  std::optional<ZoneInfo> ZoneInfo_;
  // Makes the player of a reply current in the rules, and lets her go.
  const PlayerEntry players_;
  // Sends the login's messages, and starts and ends the action queue.
  const LinkEntry link_;
  std::optional<std::string> SessionId;
  std::string CurrentAccount;
  std::string CurrentPassword;
  std::optional<std::string> Uid;

  bool Logged = false;
  bool EnterGameStatus = false;
  bool Offline = false;
  std::string ProtocolName;
  Value ProtocolData;
  TimerId ConnectTimer;
  RefreshId GameRefreshId;
  bool connectFailed_ = false;
  bool NeedCaptcha = false;
  std::string RegisterName;
  core::Sex RegisterSex = core::PLAYER_FEMALE;
  int RegisterCostume = 0;
  std::optional<Record> LoginData;

  std::optional<bool> Nixa2BrivaneLogin;
  std::optional<BindRecord> ExtraBrivaneInfo;
  bool AlreadyQueryProfile = false;
  bool LoginTipsStatus = false;
  bool OpenNotice = false;
};

}  // namespace perlan::client
