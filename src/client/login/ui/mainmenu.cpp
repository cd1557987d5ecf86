// The title screen: the zone to enter, and the way in.
#include "client/login/login.h"
#include "client/login/ui/agreements.h"
#include "client/login/ui/screens.h"
#include "client/login/windows.h"
#include "client/runtime/client.h"
#include "client/ui/screen.h"
#include "client/update/update.h"
#include "common/misc.h"
#include "common/time.h"
#include "core/view.h"
#include "host/app.h"
#include "host/channel.h"
#include "host/config.h"
#include "host/files.h"
#include "host/scenes.h"

namespace perlan::client {
namespace {

constexpr Number ZONE_REFRESH_SECONDS = 10;
constexpr std::string_view SECRET = "secret";
constexpr std::string_view HIDDEN_ORDER_FILE = "/client/login/maintenance.json";
constexpr std::array<std::string_view, 4> HIDDEN_BUTTONS{"BtnHidden1", "BtnHidden2", "BtnHidden3", "BtnHidden4"};

// What OnRefresh is waiting for: nothing, the channel's login before the zones are asked for, or
// the server's authentication before the zone is entered.
enum WaitStatus { STATUS_NONE, STATUS_CHANNEL_LOGIN, STATUS_SERVER_AUTH };

// The order of the hidden buttons that lets the staff into a zone under maintenance.
struct MaintenancePass {
  std::vector<int> hidden_order;

  void Describe(auto& io) { io.Required("hidden_order", hidden_order); }
};

struct Backdrop {
  const char* background;
  const char* border;
};

// Runs in two waits, both watched by OnRefresh. Once the channel has logged in, the zone list is
// requested, a zone is chosen and the enter buttons appear. A press then starts authentication,
// and when that is done EnterZone goes on to loading or role creation. CurrentLoginZone carries
// the choice through all of this, and the periodic refresh renews it.
class MainMenu final : public Window {
 public:
  using Window::Window;

  void OnOpen() {
    // Each opening starts with no wait pending, no hidden presses recorded and the next zone
    // request counted as the first one.
    WaitStatus_ = STATUS_NONE;
    BtnClickList.clear();
    RefreshFlag = false;
    Hide("BtnLogout");
    const Backdrop backdrop = ChooseBackdrop();
    SetImage("ImgMainMenuBg", Text("image/ui/login/", backdrop.background));
    SetImage("ImgMainMenuBorder", Text("image/ui/login/", backdrop.border));
    // The zone set at an earlier entry stays the choice, and ChooseZone then looks for it in the
    // new list.
    if (const ZoneInfo* zone = game.Get<Login>().GetZoneInfo()) CurrentLoginZone = *zone;
    game.host.scenes.OverlayFadeOut();
    game.Get<Ui>().CloseOtherWindow({UI_MAINMENU});
    SetTxt("TxtVersion", game.Get<Update>().GetVersionString());
    FitToScreen();
    Show("BtnUserRule", "BtnSelfSaveRule");
    OnClick("BtnEnterGame", [this] { OnEnter("BtnEnterGame"); });
    // The hidden buttons share the handler of the enter button. Outside maintenance they simply
    // enter; during it their names matter to PassMaintenance.
    for (const std::string_view hidden : HIDDEN_BUTTONS) OnClick(hidden, [this, hidden] { OnEnter(hidden); });
    OnClick("BtnChangeZone", [this] { ChangeZone(); });
    OnClick("BtnLogout", [this] { LogoutChannel(); });
    OnClick("BtnUserRule", [this] { game.Get<Ui>().OpenWindow(UI_NOTICE, {UserAgreement(), "用户协议"}); });
    OnClick("BtnSelfSaveRule", [this] { game.Get<Ui>().OpenWindow(UI_NOTICE, {PrivacyPolicy(), "隐私政策"}); });
    if (!game.Get<Login>().IsLoginAuthed()) {
      WaitStatus_ = STATUS_CHANNEL_LOGIN;
    } else {
      // The zone isn't asked for again, but its line names the zone entered rather than a connection being made.
      if (CurrentLoginZone) ShowZoneLine();
      ShowEnter();
    }
  }

 private:
  // The status is cleared before the step it was waiting for is taken, so that later refreshes
  // don't take the same step again.
  void OnRefresh() override {
    if (WaitStatus_ == STATUS_CHANNEL_LOGIN && game.Get<Login>().IsChannelLogeed()) {
      WaitStatus_ = STATUS_NONE;
      RequestZoneList();
    } else if (WaitStatus_ == STATUS_SERVER_AUTH && game.Get<Login>().IsLoginAuthed()) {
      WaitStatus_ = STATUS_NONE;
      EnterZone();
    }
  }

  Backdrop ChooseBackdrop() const {
    const Client& client = game.Get<Client>();
    const bool audit = client.IsNixaAudit();
    const bool nixa = core.CURRENT_PLATFORM == core::PLATFORM_NIXA;
    const std::string oem = client.GetOem();
    if (audit && client.IsNixaOem()) return {"img_first_login_bg_4", "img_login_new_border_4"};
    if (oem == OEM_BRIVANE && nixa && game.host.app.GetAppVersion() == "1.2.9" && audit)
      return {"img_first_login_bg_2", "img_login_new_border_2"};
    if (oem == "brivane.starter" && nixa && audit) return {"img_first_login_bg_1", "img_login_new_border_1"};
    if (client.IsIOSPerlanOem() && audit) return {"img_first_login_bg_3", "img_login_new_border_3"};
    return {"img_first_login_bg", "img_login_new_border"};
  }

  // The border and the enter button cover the whole screen, so a touch that no other button takes enters.
  void FitToScreen() {
    const Number w = game.Get<Ui>().GetWidthFactor();
    Bind("ImgMainMenuBorder").SetSize({w, 1});
    Bind("BtnEnterGame").SetSize({w, 1});
    // The button column follows the right edge up to a limit. A width of 0.9 gives 0.9 - 0.06 =
    // 0.84, 1.5 gives 1 + 0.25 - 0.06 = 1.19, and 2.5 gives the fixed 1.4.
    const Number x = w > 2 ? 1.4 : w > 1 ? 1 + (w - 1) / 2 - 0.06 : w - 0.06;
    Bind("BtnLogout").SetPosition({x, 0.9});
    Bind("BtnUserRule").SetPosition({x, 0.8});
    Bind("BtnSelfSaveRule").SetPosition({x, 0.7});
  }

  void ShowEnter() { Show("ImgEnterGameBg", "BtnEnterGame", "BtnHidden1", "BtnHidden2", "BtnHidden3", "BtnHidden4"); }

  void RequestZoneList() {
    // A request can come from the timer or from the retry button; ending the timer first keeps a
    // second chain of refreshes from starting.
    EndTimer(RefreshStatusTimer);
    const host::Config& config = game.host.config;
    // A debug build with a host set makes up its own zone and asks no zone server, so no refresh
    // timer is armed either.
    if (config.debugBuild && config.debug.game_server_host) {
      CurrentLoginZone = ZoneInfo{.zone = 0,
                                  .name = "单服",
                                  .status = ZONE_STATUS_RECOMMENDED,
                                  .gs_host = *config.debug.game_server_host,
                                  .gs_port = config.debug.game_server_port.value_or(0),
                                  .ls_url = config.debug.login_server_url.value_or("")};
      return ShowZoneList();
    }
    // Only requests before the first usable list show the waiting window; after that RefreshFlag
    // is set and the refreshes run quietly behind the screen.
    if (!game.Get<Ui>().WindowVisible(UI_WAITING) && !RefreshFlag) game.Get<Ui>().ShowWaiting();
    const auto answered = [this](const HttpAnswer& answer) { OnZoneList(answer); };
    // A false result means no answer will come to close the waiting window, so it's closed here.
    if (!game.Get<Client>().RequestGet(config.server.zone_server_url, answered, {.owner = UI_MAINMENU.name}))
      game.Get<Ui>().CloseWaiting();
  }

  void OnZoneList(const HttpAnswer& answer) {
    game.Get<Ui>().CloseWaiting();
    if (!answer.ok()) {
      return game.Get<Ui>().Ask("获取服务器列表", Text("网络错误，请稍后重试。错误码：", answer.status),
                                {"重试", "退出"}, Keep([this](int button) {
                                  // Buttons are numbered from 1 in the order of the labels above,
                                  // so 1 retries and 2 quits.
                                  if (button == 1) RequestZoneList();
                                  if (button == 2) game.host.app.ForceQuit();
                                }));
    }
    const std::vector<ZoneInfo> zones = ReadZoneList(game.Get<Client>().ParseJson(answer.body));
    ChooseZone(zones);
    if (!CurrentLoginZone) return;
    ShowZoneList();
    RefreshFlag = true;
    // Armed anew after each good answer, so the ten seconds count from the answer and not from the
    // request.
    RefreshStatusTimer = SetTimer(ZONE_REFRESH_SECONDS, [this] { RequestZoneList(); });
  }

  // Looks first for the zone already chosen, or else the first of the remembered ones. A match
  // replaces the stored zone, which is how a refresh brings in a changed status. A chosen zone
  // that is no longer listed is kept as it was.
  void ChooseZone(const std::vector<ZoneInfo>& zones) {
    std::optional<int> wanted;
    if (CurrentLoginZone) {
      wanted = CurrentLoginZone->zone;
    } else if (const std::vector<int> last = game.Get<Client>().GetLastLoginZoneList(); !last.empty()) {
      wanted = last.front();
    }
    if (wanted) {
      // Searches from the back, so if a number occurs twice the later entry is taken.
      const auto match = std::find_if(zones.rbegin(), zones.rend(), [&](const ZoneInfo& zone) {
        // A remembered number with no zone chosen yet matches only numbered zones, since the right
        // side is then false.
        return zone.zone == *wanted && zone.unnumbered == (CurrentLoginZone && CurrentLoginZone->unnumbered);
      });
      if (match != zones.rend()) CurrentLoginZone = *match;
    }
    if (CurrentLoginZone || zones.empty()) return;
    // A higher zone of any open status is taken over a lower one, but only a recommended zone replaces one that is
    // not open yet.
    const ZoneInfo* candidate = &zones.back();
    // Starts from the last entry and walks towards the first, stopping as soon as the candidate is
    // a recommended zone. The early return above means the list isn't empty here.
    for (auto next = zones.rbegin() + 1; next != zones.rend() && !IsRecommended(*candidate); ++next) {
      if (IsRecommended(*next) || (next->status != ZONE_STATUS_UNOPENED && next->status < candidate->status))
        candidate = &*next;
    }
    CurrentLoginZone = *candidate;
  }

  // Needs a chosen zone: it reads CurrentLoginZone without testing it.
  void ShowZoneLine() {
    const ZoneInfo& zone = *CurrentLoginZone;
    const auto line = Bind<Label>("TxtZone");
    line.SetTxt(Text(ZoneTitle(zone), "   ", ZoneStatusText(zone.status)));
    line.SetColor(ZoneStatusColor(zone.status));
  }

  // Runs after each zone answer and after the player picks another zone, so everything in it must
  // bear repeating. The two notices are guarded for that reason.
  void ShowZoneList() {
    ShowZoneLine();
    Show("BtnChangeZone");
    SetVisible("BtnLogout", game.Get<Client>().GetOem() == OEM_MARLO);
    ShowEnter();
    // The saved entry marks that the policy has been shown. The first time, the policy opens and
    // the global notice is left for a later call, such as the next refresh, so the two don't open
    // together.
    if (!game.host.files.GetSave(SECRET)) {
      game.Get<Ui>().OpenWindow(UI_NOTICE_CONFIRM, {PrivacyPolicy(), "隐私政策"});
      game.host.files.PutSave(SECRET, SECRET);
      return;
    }
    // True means the global notice was asked for before; without this test each refresh would
    // request it again.
    if (game.Get<Login>().MarkGlobalNoticeAsked()) return;
    RequestGlobalNotice(game);
  }

  // The notice may open over a later screen, so its answer belongs to no window.
  static void RequestGlobalNotice(Game& game) {
    game.Get<Ui>().ShowWaiting();
    const std::optional<std::string> url =
        Misc::MakeUrl(game.core.codecs, game.host.config.server.global_server_url, Record{{"api", "global_notice"}});
    const auto answered = [&game](const HttpAnswer& answer) {
      game.Get<Ui>().CloseWaiting();
      if (!answer.ok()) return;
      auto sections = TryDecode<std::vector<NoticeEntry>>(game.Get<Client>().ParseJson(answer.body));
      // An answer that can't be decoded or has no sections opens nothing and gives no error.
      if (!sections || sections->empty()) return;
      // The section that came last is shown first.
      std::ranges::reverse(*sections);
      // With no title passed, the notice window leaves its title label as it is.
      game.Get<Ui>().OpenWindow(UI_NOTICE, {std::move(*sections), std::nullopt});
    };
    if (!game.Get<Client>().RequestGet(*url, answered, {.timeout = CONNECTION_TIMEOUT})) game.Get<Ui>().CloseWaiting();
  }

  // Does nothing until a zone has been chosen. An unopened zone is turned away whichever button
  // was pressed, while one under maintenance can still be entered through PassMaintenance.
  void OnEnter(std::string_view button) {
    if (!CurrentLoginZone) return;
    const ZoneInfo& zone = *CurrentLoginZone;
    if (zone.status == ZONE_STATUS_UNOPENED) {
      game.Get<Ui>().OpenWindow(UI_NOOPEN_MSG, {zone.zone, zone.name, zone.open_time});
      return;
    }
    if (zone.status == ZONE_STATUS_MAINTENANCE && !PassMaintenance(button)) {
      const std::optional<TimeStamp> open = Time::MakeTime(core.calendar, zone.open_time);
      const CalendarTime end = Time::BuildTime(core.calendar, open.value_or(TimeStamp()));
      game.Get<Ui>().Notice(
          "维护中", Text("游戏正在维护中\n\n预计",
                         Format("%02d月%02d日 %02d:%02d", end.nMon, end.nDay, end.nHour, end.nMin), "完成维护"));
      return;
    }
    // The zone is stored first because EnterZone reads it back from Login once OnRefresh sees the
    // authentication done.
    game.Get<Login>().SetZoneInfo(zone);
    game.Get<Login>().Authentication();
    WaitStatus_ = STATUS_SERVER_AUTH;
  }

  // Each press of a hidden button moves along the order, or starts it again.
  bool PassMaintenance(std::string_view button) {
    const std::vector<std::string> order = HiddenOrder();
    // The plain enter button never passes and also drops the presses so far. With no order set, no
    // button passes.
    if (order.empty() || button == "BtnEnterGame") {
      BtnClickList.clear();
      return false;
    }
    // The record only ever holds the start of the order.
    if (button == order.front()) {
      BtnClickList = {std::string(button)};
    } else if (!BtnClickList.empty() && BtnClickList.size() < order.size() && button == order[BtnClickList.size()]) {
      BtnClickList.emplace_back(button);
    } else {
      BtnClickList.clear();
    }
    if (BtnClickList.size() < order.size()) return false;
    // Emptied on success too, so the next entry under maintenance takes the full order again.
    BtnClickList.clear();
    return true;
  }

  std::vector<std::string> HiddenOrder() const {
    if (!core.settings.Exists(HIDDEN_ORDER_FILE)) return {};
    std::vector<std::string> order;
    // Turns the numbers of the setting into button names, so 3 becomes BtnHidden3 and can be
    // compared with the name OnEnter was given.
    for (const int number : core.settings.Json<MaintenancePass>(HIDDEN_ORDER_FILE).hidden_order)
      order.push_back(Text("BtnHidden", number));
    return order;
  }

  void EnterZone() {
    // A copy, so the number recorded at the end doesn't depend on what the windows and the login
    // do to the stored zone in between.
    const ZoneInfo zone = *game.Get<Login>().GetZoneInfo();
    if (game.Get<Login>().IsBind()) {
      game.Get<Ui>().OpenWindow(UI_LOADING, {.bLogin = true});
      game.Get<Login>().LoginToServer();
    } else {
      game.Get<Ui>().OpenWindow(UI_CREATEROLE, {core::PLAYER_FEMALE});
      Close();
    }
    // Unnumbered zones aren't remembered, because ChooseZone looks up a remembered number among
    // the numbered zones only.
    if (!zone.unnumbered) game.Get<Client>().RecordLastLoginZone(zone.zone);
  }

  void ChangeZone() {
    BtnClickList.clear();
    // A player on an unnumbered zone can't switch, though the hidden presses are dropped even
    // then.
    if (CurrentLoginZone && CurrentLoginZone->unnumbered) return;
    game.Get<Ui>().OpenWindow(UI_ZONELIST, {Keep([this](const ZoneInfo& zone) {
                                CurrentLoginZone = zone;
                                ShowZoneList();
                              })});
  }

  void LogoutChannel() {
    // The same condition under which ShowZoneList makes the button visible.
    if (game.Get<Client>().GetOem() != OEM_MARLO) return;
    game.host.channel.ChannelLogout();
    Hide("BtnLogout");
  }

  WaitStatus WaitStatus_ = STATUS_NONE;
  // Empty until a zone has been chosen, and OnEnter ignores presses while it is.
  std::optional<ZoneInfo> CurrentLoginZone;
  std::vector<std::string> BtnClickList;
  TimerId RefreshStatusTimer;
  bool RefreshFlag = false;
};

}  // namespace

void RegisterMainMenu(Ui& ui) { ui.AddClass<MainMenu>(UI_MAINMENU); }

}  // namespace perlan::client
