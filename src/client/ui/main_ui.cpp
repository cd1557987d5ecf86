// The part of Ui that knows the game: the main screen, the daily pop-ups, and the shape of the screen.
#include <limits>

#include "client/ui/screen.h"
#include "client/ui/window_list.h"
#include "common/time.h"
#include "core/me/me.h"
#include "core/view.h"
#include "host/config.h"
#include "host/windows.h"

namespace perlan::client {
namespace {

// Height over width: that of the design, and the least that still counts as the same shape.
constexpr Number DESIGN_ASPECT = 0.5625;
// Slightly below 0.5625 to leave room for rounded resolutions: 1366 by 768 has 0.5622 and still
// counts as plain.
constexpr Number LEAST_PLAIN_ASPECT = 0.56;

}  // namespace

void Ui::OnEnterGame() {
  inGame_ = true;
  const host::DisplayConfig& display = game.host.config.display;
  // Scales a size given for the original design width to the width of the resources. If the latter
  // is twice the former, 188 becomes "376x376".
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
  inGame_ = false;
  // What was queued in the session is dropped before the title screen opens, so it can't carry
  // over.
  DelayOpenWindowList.clear();
  ExclusiveWindowShowed = false;
  // Raised just around this call, so that code reached from OpenTitleScreen can tell that the game
  // is being left.
  leavingGame_ = true;
  OpenTitleScreen();
  leavingGame_ = false;
  ReleaseNpc();
}

void Ui::ShowMainUi() {
  // One hold that returns true is enough to open nothing, and this method does not try again
  // later.
  if (FindIf(mainUiHolds_, [](const auto& holds) { return holds(); })) return;
  // A male role has no guide: he is past every step.
  const int step = core.Get<core::Me>().GetPlayerSex() == core::PLAYER_FEMALE ? core.Get<core::Me>().GetGuideInfo()
                                                                              : std::numeric_limits<int>::max();
  for (const auto& step_opens : mainUiSteps_) {
    for (const auto& open : step_opens.second) open(step);
  }
}

// Openers of the same step run in the order they were added, and one added twice runs twice. Each
// gets the guide step and decides by itself whether to open.
void Ui::AddMainUiStep(MainUiStep step, std::function<void(int guideStep)> open) {
  mainUiSteps_[step].push_back(std::move(open));
}

// While the configuration is pending there is only a notice. Otherwise `upgrade_` is tested when
// the player answers, not when the question opens, so confirming without one set does nothing.
void Ui::ShowUpgradeMsg(std::string_view feature) {
  if (game.host.config.pending) return Notice("提示", Text("当前尚未开放", feature, "功能，敬请期待。"));
  Confirm("提示", Text("当前新手包不能使用", feature, "功能，想体验完整功能请下载完整版游戏。"), {"立即下载", "取消"},
          [this] {
            if (upgrade_) upgrade_();
          });
}

// More than a query: if any open window hides the guide arrow, an arrow that is showing is closed
// before the answer is false.
bool Ui::CheckGuideArrowOpenable() {
  if (!FindIf(open_, [](const auto& window) { return GetWindowRow(window->UIGROUP.name).HidesGuideArrow(); }))
    return true;
  CloseWindow(guideArrow_);
  return false;
}

void Ui::SelectNpc(std::string name, std::optional<int> rank, std::optional<int> npcId) {
  CurrentNpc = SelectedNpc{std::move(name), rank, npcId};
}

// A compatible screen that is too wide gets only a scale, and `height` is ignored: 2000 by 1000
// has aspect 0.5 and scale 0.5625 / 0.5 = 1.125. Otherwise the width factor is used, with height 1
// unless given.
ScreenFit Ui::GetSize(bool compatible, std::optional<Number> height) const {
  const Size screen = GetResolution();
  const Number aspect = screen.height / screen.width;
  if (compatible && aspect < LEAST_PLAIN_ASPECT) return {.scale = DESIGN_ASPECT / aspect};
  return {.width = GetWidthFactor(), .height = height.value_or(1)};
}

// The screen's width over height, divided by that of the design; 1 means the same shape. For a
// design of 1920 by 1080, a screen of 2160 by 1080 gives 1.125.
Number Ui::GetWidthFactor() const {
  const Size screen = GetResolution();
  const host::DisplayConfig& display = game.host.config.display;
  return screen.width * display.resource_design_height / screen.height / display.resource_design_width;
}

// Exactly 2 counts as wide, so 2160 by 1080 does and 1920 by 1080 does not.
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
