// The player's switches: seven kept on this device, two in her configuration on the server. The device's are saved,
// and the server's sent, when the screen closes.
#include "client/lottery/windows.h"
#include "client/main_screen/ui/screens.h"
#include "client/main_screen/windows.h"
#include "client/runtime/client.h"
#include "client/ui/screen.h"
#include "client/update/update.h"
#include "core/me/me.h"
#include "core/player/protocol.h"
#include "core/view.h"
#include "host/channel.h"
#include "host/phone.h"
#include "host/sound.h"

namespace perlan::client {
namespace {

// Turns a column of on/off rows into taps that take effect at once. OnOpen gathers the starting
// states, adds the rows without drawing and then fills the grid in one go. A tap runs from the
// grid to Toggle, which applies the new state and hands it to RefreshSwitch to update the row and
// redraw. The friend and location flags are held in members until OnClose compares them with their
// opening values.
constexpr char TYPE_MUSIC[] = "music";
constexpr char TYPE_SFX[] = "sfx";
constexpr char TYPE_LOCATION[] = "location";
constexpr char TYPE_PUSH[] = "push";
constexpr char TYPE_ADD_FRIEND[] = "add_friend";
constexpr char TYPE_CHAT_TIPS[] = "chat_tips";
constexpr char TYPE_ANIMATION[] = "animation";
constexpr char TYPE_PRESENT[] = "present";
constexpr char TYPE_TASK_GUIDE[] = "task_guide";

// Draw places the switch button under this number and the tap handler in OnOpen compares the tag
// with it, so the two must agree.
constexpr int CELL_BTN_TURN = 2;
constexpr int COLUMNS = 2;

// One row of the grid. RefreshSwitch finds rows by sWnd, which holds one of the TYPE_ keys; sTxt
// is set when the row is added and stays as it is.
struct Switch {
  std::string sWnd;
  bool bStatus = false;
  std::string sTxt;
};

class SystemSettingScreen final : public Window {
 public:
  using Window::Window;

  void OnOpen() {
    const core::PlayerConfig config = core.Get<core::Me>().GetPlayerConfig();
    // The configuration stores "disabled" flags while the members hold "allowed", so the value is
    // negated here and again in OnClose.
    friendsAllowedAtOpening_ = friendsAllowed_ = !config.bDisableAddFriend;
    locationAtOpening_ = location_ = !config.bDisableLocation;
    // The opening value is taken before this check. If the configuration allows location but the
    // phone has it off, the two members differ from the start, and closing sends location as
    // disabled even without a tap.
    if (location_ && !game.host.phone.IsLocationEnabled()) location_ = false;

    const SystemSetting& setting = game.Get<Client>().GetSystemSetting();
    // Music and effects are stored as volumes, so anything above zero counts as on. The order of
    // these calls is the order of the cells.
    RefreshSwitch(TYPE_MUSIC, setting.music > 0, true, "背景音乐");
    RefreshSwitch(TYPE_SFX, setting.sfx > 0, true, "音效开关");
    RefreshSwitch(TYPE_LOCATION, location_, true, "定位开关");
    RefreshSwitch(TYPE_PUSH, setting.push, true, "推送开关");
    RefreshSwitch(TYPE_ADD_FRIEND, friendsAllowed_, true, "好友申请");
    RefreshSwitch(TYPE_CHAT_TIPS, setting.chat_tips, true, "聊天提醒");
    RefreshSwitch(TYPE_ANIMATION, setting.animation, true, "礼物特效");
    RefreshSwitch(TYPE_PRESENT, setting.present, true, "礼物消息");
    RefreshSwitch(TYPE_TASK_GUIDE, setting.task_guide, true, "任务引导");
    // Without a key no row is added; this call just draws the rows gathered above.
    RefreshSwitch({}, false, false, {});

    SetTxt("TxtCurrentVersion", game.Get<Update>().GetVersionString());
    if (game.Get<Client>().IsNixaAudit()) {
      Hide("BtnPresentCode");
      const Control logout = Bind("BtnLogout");
      logout.SetPosition({0.5, logout.GetPosition().y});
    }
    grid_.OnCellButton([this](int index, int tag) {
      // Nine switches in two columns leave a tenth cell empty, so the index is checked before it
      // reaches switches_.
      if (tag == CELL_BTN_TURN && index < Count(switches_)) Toggle(switches_[index]);
    });
    CloseOn("BtnClose");
    OnClick("BtnLogout", [this] {
      game.Get<Ui>().Confirm("提示", "您确定要退出游戏吗？", Keep([this] { game.host.channel.ChannelLogout(); }));
    });
    OnClick("BtnDeleteAccount", [this] {
      game.Get<Ui>().Confirm("提示", "您确定要删除账号吗？此次操作不可恢复，请谨慎操作", Keep([this] {
                               game.Get<Client>().PostSync(core::action::DELETE_ACCOUNT);
                               game.host.channel.ChannelLogout();
                             }));
    });
    OnClick("BtnPresentCode", [this] { game.Get<Ui>().OpenWindow(UI_PRESENTCODE); });
  }

 private:
  void OnClose() override {
    game.Get<Client>().SaveSystemSetting();
    if (friendsAllowed_ == friendsAllowedAtOpening_ && location_ == locationAtOpening_) return;
    // Both flags go out together even if one changed, each turned back into its "disabled" form.
    game.Get<Client>().PostSync(core::action::SET_CONFIG,
                                {.disable_add_frd = !friendsAllowed_, .disable_location = !location_}, Send::Now);
  }

  // A known key gets a new status and its label argument is ignored; an unknown key is appended
  // with the label. With noRefresh the grid isn't touched.
  void RefreshSwitch(std::optional<std::string_view> key, bool status, bool noRefresh, std::string_view label) {
    const int before = Count(switches_);
    if (key) {
      if (Switch* found = FindBy(switches_, &Switch::sWnd, *key)) {
        found->bStatus = status;
      } else {
        switches_.push_back({std::string(*key), status, std::string(label)});
      }
    }
    if (noRefresh) return;
    // A new row or a call without a key needs Fill, which sets the cell count and the drawing
    // callback. A mere change of status leaves both valid, so reloading is enough.
    if (!key || Count(switches_) != before) {
      grid_.Fill(Count(switches_), COLUMNS, [this](const Cell& cell, int index) { Draw(cell, index); });
    } else {
      grid_.ReloadData();
    }
  }

  void Draw(const Cell& cell, int index) const {
    // Clearing comes before the bounds check, so a cell without a switch ends up blank.
    cell.ClearObj();
    if (index >= Count(switches_)) return;
    const Switch& entry = switches_[index];
    cell.SetTextObj(1, entry.sTxt, {.color = "#BE7D17"}, {.x = 0.3});
    const std::string frame =
        entry.bStatus ? "image/ui/player/set_frame_orange_9sprite" : "image/ui/player/set_frame_gray_9sprite";
    cell.SetBtnObj(CELL_BTN_TURN, {.normal = frame}, "", {}, {.x = 0.75});
    // The knob and the word swap sides around the button's centre at 0.75: on puts the knob at
    // 0.85 and the word at 0.7, off puts them at 0.65 and 0.8.
    cell.SetImageObj(3, "image/ui/player/set_round_icon", {.x = entry.bStatus ? 0.85 : 0.65});
    cell.SetTextObj(4, entry.bStatus ? "开" : "关", {.color = "#FFFFFF"}, {.x = entry.bStatus ? 0.7 : 0.8});
  }

  void Toggle(const Switch& entry) {
    const std::string key = entry.sWnd;
    const bool target = !entry.bStatus;
    SystemSetting& setting = game.Get<Client>().GetSystemSetting();
    // The setting keeps what MusicVolume returns, not the requested 1.0 or 0.0.
    if (key == TYPE_MUSIC) setting.music = game.host.sound.MusicVolume(target ? 1.0 : 0.0);
    if (key == TYPE_SFX) setting.sfx = game.host.sound.SfxVolume(target ? 1.0 : 0.0);
    if (key == TYPE_LOCATION) {
      // Returning here, before location_ and the row are changed, leaves the switch off while the
      // phone's own location setting is off.
      if (target && !game.host.phone.IsLocationEnabled())
        return game.Get<Ui>().Notice("无法获取位置信息", game.host.phone.GetOpenLocationHintMessage());
      target ? game.host.phone.StartLocation() : game.host.phone.StopLocation();
      location_ = target;
    }
    if (key == TYPE_PUSH) {
      if (!target) game.host.phone.CancelAllLocalNotification();
      setting.push = target;
    }
    if (key == TYPE_ADD_FRIEND) friendsAllowed_ = target;
    if (key == TYPE_CHAT_TIPS) setting.chat_tips = target;
    if (key == TYPE_ANIMATION) setting.animation = target;
    if (key == TYPE_PRESENT) setting.present = target;
    if (key == TYPE_TASK_GUIDE) setting.task_guide = target;
    // The key is already in the list, so the empty label is ignored and the grid is reloaded.
    RefreshSwitch(key, target, false, {});
  }

  std::vector<Switch> switches_;
  // Kept beside the current value so that flipping a switch twice sends nothing.
  bool friendsAllowedAtOpening_ = true;
  bool friendsAllowed_ = true;
  bool locationAtOpening_ = true;
  bool location_ = true;
  Grid grid_ = Bind<Grid>("GrdSetting");
};

}  // namespace

void RegisterSystemSetting(Ui& ui) { ui.AddClass<SystemSettingScreen>(UI_SYSTEMSETTING); }

}  // namespace perlan::client
