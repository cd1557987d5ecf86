// The prayer window: the wish over its maximum, the free prayer with its cooldown, the diamond prayer with its price,
// the day's counts, and once the wish is full the button that fulfils the prayer.
#include "client/pray/ui/pray_window.h"

#include "client/ibshop/windows.h"
#include "client/player/player.h"
#include "client/pray/pray.h"
#include "client/pray/windows.h"
#include "client/ui/screen.h"
#include "client/ui/windows.h"
#include "common/time.h"
#include "core/me/me.h"
#include "core/me/stars.h"
#include "core/pray/pray.h"
#include "core/star/constants.h"
#include "core/view.h"

namespace perlan::client {
namespace {

constexpr char TITLE[] = "祈愿信息";
constexpr Number UPDATE_INTERVAL = 1;
constexpr char STAR_IMAGE[] = "image/ui/stage/stage_prg_star";

// The same picture fills the three places, so the button does not change its look when pressed.
// Grey is only a look: the button still takes clicks, and OnButtonClick then tells the player why
// the prayer cannot be made.
const ButtonImages FREE_GREY{"image/ui/common/btn_size_6_uu_9sprite", "image/ui/common/btn_size_6_uu_9sprite",
                             "image/ui/common/btn_size_6_uu_9sprite"};
const ButtonImages FREE_READY{"image/ui/common/btn_size_6_9sprite", "image/ui/common/btn_size_6_hl_9sprite",
                              "image/ui/common/btn_size_6_hl_9sprite"};
const ButtonImages DIAMOND_GREY{"image/ui/common/btn_size_4_uu_9sprite", "image/ui/common/btn_size_4_uu_9sprite",
                                "image/ui/common/btn_size_4_uu_9sprite"};

// Counts, cooldown and wish are read from core::Pray whenever they are needed and are not stored
// here. RefreshPrayStatus redraws the buttons and counts; the bar and its number are set on
// opening and later moved by OnStarOver.
class PrayWindow final : public Window {
 public:
  using Window::Window;

  void OnOpen() {
    // Must be set before RefreshPrayStatus, which reaches the table through Row and dereferences
    // this pointer.
    setting_ = &core.Get<core::Pray>().GetPraySetting();
    RefreshPrayStatus();
    const Number wish = Wish();
    bar_.SetProgress(wish / core::MAX_ASPIRATION_VALUE);
    SetTxt("TxtPrg", wish);
    SetTxt("TxtTotal", Text("/", core::MAX_ASPIRATION_VALUE));
    CloseOn("BtnClose");
    for (const char* button : {"BtnAdopt", "BtnPray1", "BtnPray2"}) {
      // The lambda copies a pointer to a string literal, which outlives the loop, so the name is
      // still valid when the click comes.
      OnClick(button, [this, button] { OnButtonClick(button); });
    }
  }

 private:
  Number Wish() const { return core.Get<core::Pray>().GetPrayStatus().nAspiration; }
  int FreeCount() const { return core.Get<core::Pray>().GetDayCount(core::PRAY_TYPE_FREE, game.Now()); }
  int DiamondCount() const { return core.Get<core::Pray>().GetDayCount(core::PRAY_TYPE_MONEY2, game.Now()); }
  int DiamondCap() const { return core.Get<core::Pray>().GetDayLimit(core::PRAY_TYPE_MONEY2); }

  // The row of that diamond prayer, or of the last allowed one past the cap.
  const core::PraySetting* Row(int number) const { return Find(*setting_, std::min(number, DiamondCap())); }

  void RefreshPrayStatus() {
    const core::PrayStatus& prayer = core.Get<core::Pray>().GetPrayStatus();
    const bool full = prayer.nAspiration >= core::MAX_ASPIRATION_VALUE;
    SetVisible("ImgPrgBg", !full);
    SetVisible("BtnAdopt", full);
    // A full wish shuts off both prayers and leaves the fulfil button, which is itself disabled
    // once bFinished is set, so a prayer cannot be fulfilled twice from here.
    if (full) {
      Bind<Button>("BtnAdopt").SetEnabled(!prayer.bFinished);
      free_.SetEnabled(false);
      diamond_.SetEnabled(false);
    }
    const int freeCount = FreeCount();
    if (freeCount >= core::PRAY_TYPE_FREE_TIMES) free_.SetImages(FREE_GREY);
    SetTxt("TxtLeft1", Text(core::PRAY_TYPE_FREE_TIMES - freeCount, "/", core::PRAY_TYPE_FREE_TIMES));
    // The countdown runs between the first free prayer of the day and the last. The order of the
    // tests matters: RefreshFreeTime also draws, so the time appears at once instead of after the
    // first tick, and it is not called here while a timer already does that work.
    if (freeCount > 0 && freeCount < core::PRAY_TYPE_FREE_TIMES && !countdown_ && RefreshFreeTime()) {
      countdown_ = SetTimer(UPDATE_INTERVAL, [this] {
        if (RefreshFreeTime()) return true;
        // Emptied when the cooldown ends; otherwise the !countdown_ test above would keep the next
        // free prayer from starting a countdown.
        countdown_ = {};
        return false;
      });
    }
    const int count = DiamondCount();
    const int cap = DiamondCap();
    if (count >= cap) diamond_.SetImages(DIAMOND_GREY);
    // The price is that of the next prayer. With a cap of 5 and 5 made, Row(6) falls back to row
    // 5, so the last price stays on show.
    if (const core::PraySetting* row = Row(count + 1)) SetTxt("TxtMoney2", row->cost_money2);
    SetTxt("TxtLeft2", Text(cap - count, "/", cap));
  }

  // True while the free prayer cools down.
  bool RefreshFreeTime() {
    const Number left = core.Get<core::Pray>().GetFreeCooldown(game.Now());
    if (left <= 0) {
      Show("TxtLeftTitle1");
      Hide("TxtRefreshTimeTitle", "TxtRefreshTime");
      free_.SetImages(FREE_READY);
      return false;
    }
    Hide("TxtLeftTitle1");
    Show("TxtRefreshTimeTitle", "TxtRefreshTime");
    // Whole seconds, rounded down: 125.7 left shows as 02:05, and the last part of a second shows
    // as 00:00 while the prayer is still cooling down.
    const int whole = FloorToInt(left);
    SetTxt("TxtRefreshTime", Format("%02d:%02d", whole / 60, whole % 60));
    free_.SetImages(FREE_GREY);
    return true;
  }

  void OnButtonClick(std::string_view button) {
    if (!core.Get<core::Pray>().IsUnlocked()) {
      game.Get<Ui>().Notice(TITLE, "您需要和您的配偶达成6心，才能解锁此功能。");
      return;
    }
    if (button == "BtnAdopt") {
      if (!game.Get<Pray>().PrayFinish()) return;
      game.Get<Ui>().Notice(TITLE, "您的心愿已经达成，小天使已经出现在你的身边。");
      Close();
      return;
    }
    // The numbers the next prayers would have. They go past the limit when they exceed it: with 5
    // allowed and 5 made, the next is 6.
    const int nextFree = FreeCount() + 1;
    const int nextDiamond = DiamondCount() + 1;
    const int cap = DiamondCap();
    if (button == "BtnPray1") {
      if (nextFree > core::PRAY_TYPE_FREE_TIMES) {
        // The text depends on the other kind of prayer too, so that the player is not sent to
        // diamond prayers that are also used up.
        game.Get<Ui>().Notice(TITLE, nextDiamond > cap ? "您今日祈愿次数已经用完，请明日再来祈愿。"
                                                       : "您今日免费祈愿次数已经用完，可以梦之祈愿");
        return;
      }
      if (const Number left = core.Get<core::Pray>().GetFreeCooldown(game.Now()); left > 0) {
        const int whole = FloorToInt(left);
        game.Get<Ui>().Notice(TITLE,
                              Format("免费祈愿还未准备好，还需要等待%d分%d秒才能再次免费祈愿", whole / 60, whole % 60));
        return;
      }
      if (!game.Get<Pray>().DoPray(core::PRAY_TYPE_FREE)) return;
      AfterPrayer(core::PRAY_FREE_ASPIRATION_VALUE, button);
      return;
    }
    if (nextDiamond > cap) {
      // A player at VIP level 0 is offered the shop; at other levels the notice says whether a
      // free prayer is left.
      if (core.Get<core::Me>().GetBaseAttrib().nVipLevel == 0) {
        game.Get<Ui>().Confirm(TITLE, "您今日梦之祈愿次数已经用完，是否提升会员等级增加梦之祈愿次数？",
                               {"去提升", "不了"},
                               [this] { game.Get<Ui>().OpenWindow(UI_IBSHOP, {.nPage = IBSHOP_MONEY2}); });
      } else {
        game.Get<Ui>().Notice(TITLE, nextFree > core::PRAY_TYPE_FREE_TIMES
                                         ? "您今日祈愿次数已经用完，请明日再来祈愿。"
                                         : "您今日梦之祈愿次数已经用完，可以免费祈愿。");
      }
      return;
    }
    const core::PraySetting* row = Row(nextDiamond);
    if (!row || !game.Get<Player>().CheckMoney(0, row->cost_money2)) return;
    // Taken before the post, from the row of the prayer about to be made.
    const Number aspiration = row->aspiration;
    if (!game.Get<Pray>().DoPray(core::PRAY_TYPE_MONEY2)) return;
    AfterPrayer(aspiration, button);
  }

  // A prayer that filled the wish flies no stars: the fulfil button has replaced the bar's background.
  void AfterPrayer(Number score, std::string_view button) {
    RefreshPrayStatus();
    if (Wish() < core::MAX_ASPIRATION_VALUE) onScore(score, button);
  }

  void onScore(Number /*score*/, std::string_view button) {
    bar_.FlyStar(UI_PRAY, button, STAR_IMAGE, Keep([this] { OnStarOver(); }));
  }

  void OnStarOver() {
    // Read when the star lands, not when it leaves, so a second prayer made during the flight is
    // already counted. The bar and the number run for the same time and arrive together.
    const Number wish = Wish();
    bar_.RunTo(wish / core::MAX_ASPIRATION_VALUE, 1);
    Bind<Label>("TxtPrg").RollTo(wish, 1);
  }

  const std::map<int, core::PraySetting>* setting_ = nullptr;
  // Empty while no countdown runs.
  TimerId countdown_;
  Progress bar_ = Bind<Progress>("PrgAspiration");
  Button free_ = Bind<Button>("BtnPray1");
  Button diamond_ = Bind<Button>("BtnPray2");
};

}  // namespace

void RegisterPrayWindow(Ui& ui) { ui.AddClass<PrayWindow>(UI_PRAY); }

}  // namespace perlan::client
