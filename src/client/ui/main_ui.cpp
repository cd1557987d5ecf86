// The part of Ui that knows the game: the main screen, the daily pop-ups, and the shape of the screen.
#include <limits>

#include "client/activity/activity.h"
#include "client/activity/windows.h"
#include "client/guide/windows.h"
#include "client/login/login.h"
#include "client/login/windows.h"
#include "client/main_screen/windows.h"
#include "client/msg/msg.h"
#include "client/reward/windows.h"
#include "client/scene/scene.h"
#include "client/task/windows.h"
#include "client/ui/screen.h"
#include "client/ui/window_list.h"
#include "client/update/update.h"
#include "common/time.h"
#include "core/daily_reward/daily_reward.h"
#include "core/guide/constants.h"
#include "core/me/me.h"
#include "core/view.h"
#include "host/config.h"
#include "host/windows.h"

namespace perlan::client {
namespace {

// During the guide's first shoot the menu stays away.
constexpr int STEPS_WITHOUT_MENU[] = {38, 39};

// Height over width: that of the design, and the least that still counts as the same shape.
constexpr Number DESIGN_ASPECT = 0.5625;
constexpr Number LEAST_PLAIN_ASPECT = 0.56;

bool SignedInToday(const core::View& core, TimeStamp now) {
  const auto& record = core.me.GetActivityInfo().tbSigninReward;
  return record && Time::CompareDay(now, record->tbTime) == 0 &&
         record->tbDayRecord.contains(Time::BuildTime(core.calendar, now).nDay);
}

}  // namespace

void Ui::OnEnterGame() {
  const host::DisplayConfig& display = game.host.config.display;
  const auto suffix = [rate = display.resource_design_width / display.original_design_width](Number size) {
    return Text("?imageMogr/v2/auto-orient/thumbnail/", size * rate, "x", size * rate, "/format/jpg&");
  };
  PHOTO_SIZE_RAW = suffix(1000);
  PHOTO_SIZE_LARGE = suffix(310);
  PHOTO_SIZE_MIDDLE = suffix(188);
  PHOTO_SIZE_SMALL = suffix(240);
  PHOTO_SIZE_TINY = suffix(136);
  LoadLocalRecords();
}

void Ui::OnLeaveGame() {
  DelayOpenWindowList.clear();
  ExclusiveWindowShowed = false;
  leavingGame_ = true;
  OpenWindow(UI_MAINMENU);
  leavingGame_ = false;
  DailySigninShow = false;
  DailyRewardShow = false;
  ReleaseNpc();
}

void Ui::ShowMainUi() {
  // A scene that finishes loading behind the offline notice must not bury it: the notice leads out of the game.
  if (game.login.IsOffline()) return;
  // A male role has no guide: he is past every step.
  const int step =
      core.me.GetPlayerSex() == core::PLAYER_FEMALE ? core.me.GetGuideInfo() : std::numeric_limits<int>::max();
  game.msg.OpenMsgNotifyUi();
  OpenWindow(UI_MAIN);
  if (step >= GUIDE_MENU_OPEN && !Contains(STEPS_WITHOUT_MENU, step)) {
    RightMenuArgs menu;
    if (IsKindOpen(WINDOW_CONF_RIGHT)) menu.nStatus = RIGHTMENU_STATUS_MENUBTN_HIDE;
    OpenWindow(UI_RIGHTMENU, menu);
  }
  OpenWindow(UI_LEFTBAR);
  if (!game.scene.IsBeeScene() && !game.scene.IsDressScene() && !game.scene.IsBestieScene())
    OpenWindow(UI_TASKNAVIGATE);
  if (step >= core::GUIDE_FEMALE_DAILYREWARD) ShowDailyWindows();
  if (step >= GUIDE_FEMALE_ACTIVITY) game.activity.AutoShowActivityUi();
}

void Ui::ShowDailyWindows() {
  const TimeStamp now = game.Now();
  if (!DailySigninShow && !SignedInToday(core, now) && !game.update.IsStarterEdition() &&
      !core.daily_reward.GetDailySigninSettingList(now).empty()) {
    OpenWindow(UI_DAILY_SIGNIN);
    DailySigninShow = true;
  }
  if (DailyRewardShow) return;
  if (const core::LoginRewardSetting* reward = core.daily_reward.CalcLoginReward(now)) {
    OpenWindow(UI_DAILYREWARD, {.nDay = reward->day});
    DailyRewardShow = true;
  }
}

void Ui::ShowUpgradeMsg(std::string_view feature) {
  if (game.update.Pending()) return Notice("提示", Text("当前尚未开放", feature, "功能，敬请期待。"));
  Confirm("提示", Text("当前新手包不能使用", feature, "功能，想体验完整功能请下载完整版游戏。"), {"立即下载", "取消"},
          [this] { game.update.UpgradeByHand(); });
}

bool Ui::CheckGuideArrowOpenable() {
  if (!FindIf(open_, [](const auto& window) { return GetWindowRow(window->UIGROUP.name).HidesGuideArrow(); }))
    return true;
  CloseWindow(UI_GUIDEARROW);
  return false;
}

void Ui::SelectNpc(std::string name, std::optional<int> rank, std::optional<int> npcId) {
  CurrentNpc = SelectedNpc{std::move(name), rank, npcId};
}

ScreenFit Ui::GetSize(bool compatible, std::optional<Number> height) const {
  const Size screen = GetResolution();
  const Number aspect = screen.height / screen.width;
  if (compatible && aspect < LEAST_PLAIN_ASPECT) return {.scale = DESIGN_ASPECT / aspect};
  return {.width = GetWidthFactor(), .height = height.value_or(1)};
}

Number Ui::GetWidthFactor() const {
  const Size screen = GetResolution();
  const host::DisplayConfig& display = game.host.config.display;
  return screen.width * display.resource_design_height / screen.height / display.resource_design_width;
}

bool Ui::IsWideScreen() const {
  const Size screen = GetResolution();
  return screen.width / screen.height >= 2;
}

Size Ui::GetResolution() const { return game.host.windows.GetResolution(); }

Size Ui::CalcTextSize(int font, std::string_view text, Number width) const {
  return game.host.windows.CalcTextSize(font, text, width);
}

std::string Ui::CalcTextInSizeWithLines(int lines, std::string_view text, Number width) const {
  return game.host.windows.CalcTextInSizeWithLines(lines, text, width);
}

}  // namespace perlan::client
