// The bar along the top of the main screen: level, energy, money and fame, each animated as it changes.
#include "client/ibshop/windows.h"
#include "client/main_screen/ui/screens.h"
#include "client/main_screen/windows.h"
#include "client/runtime/client.h"
#include "client/runtime/timer.h"
#include "client/scene/scene.h"
#include "client/task/task.h"
#include "client/ui/screen.h"
#include "core/ibshop/ibshop.h"
#include "core/me/me.h"
#include "core/recharge_bonus/recharge_bonus.h"
#include "core/task/record.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// Compares the player's record with the figures handled last and animates what differs. OnOpen
// sets the controls without animation and stores the first snapshot; later OnRefresh calls
// RefreshAll, which passes differences to the Refresh methods and stores a new snapshot at the
// end. Level, energy and both moneys share a counter per icon that decides when the icon returns
// to its still picture. Fame has its own flag and snapshot, so a change that arrives during its
// run is picked up when the run ends.
constexpr int SHOW_ENERGY_RECOVER_COUNT = 4;

// The values start at 1 and follow the rows of RESOURCE_ANIMATION; Row subtracts 1, so
// RESOURCE_MONEY1, which is 3, reads index 2.
enum Resource : int { RESOURCE_EXP = 1, RESOURCE_ENERGY, RESOURCE_MONEY1, RESOURCE_MONEY2 };

struct ResourceAnimation {
  Resource kind;
  const char* icon;
  const char* still;
  const char* animation;
};

// Looked up by position through Row, so a row that is moved or inserted must be matched in
// Resource.
constexpr ResourceAnimation RESOURCE_ANIMATION[] = {
    {RESOURCE_EXP, "ImgLevel", "image/ui/player/lv_size_1", "image/ui/player/lv_ani"},
    {RESOURCE_ENERGY, "ImgEnergy", "image/ui/player/energy_size_1", "image/ui/player/energy_ani"},
    {RESOURCE_MONEY1, "ImgMoney1", "image/ui/player/money1_size_1", "image/ui/player/money1_ani"},
    {RESOURCE_MONEY2, "ImgMoney2", "image/ui/player/money2_size_1", "image/ui/player/money2_ani"},
};

constexpr Number ROLL_TIME = 1;
constexpr Number BAR_TIME = 1.2;
constexpr Number RANK_TIP_TIME = 6;
constexpr char ABOVE_LIMIT_COLOR[] = "#ffff81";
// The fame bar keeps its design width and gains what the screen is wider.
constexpr Number FAME_BAR_WIDTH = 0.9130859375;
// A guide story task; until it is done the review build shows a beginner.
constexpr int REVIEW_GUIDE_TASK = 100057;
// Outside the audit build, CheckRechargeFree skips goods from this id upwards: 899 is looked at,
// 900 isn't.
constexpr Number LAST_PLAIN_GOODS = 900;

// What the bar showed last: the numbers only, so that a frame copies no record.
struct Shown {
  int nLevel = 0;
  Number nExp = 0;
  Number nEnergy = 0;
  Number nMaxEnergy = 0;  // the limit in force
  Number nMoney1 = 0;
  Number nDiamonds = 0;
};

// Kept apart from Shown because it is written at another time: RefreshFame stores it when a run
// starts, while RefreshAll stores Shown at each refresh.
struct ShownFame {
  int nRank = 0;
  Number nCurFame = 0;
};

std::string RankImage(int rank) { return Text("image/ui/player/rank_", rank); }
ButtonImages AllFour(const std::string& image) { return {image, image, image, image}; }
std::string FameBarImage(int rank) { return Text("image/ui/player/main_rank_", rank, "_prg_9sprite"); }

class TopBar final : public Window {
 public:
  using Window::Window;

  void OnOpen() {
    FameFlag = false;
    color_ = core.Get<core::Me>().GetPlayerSex() == core::PLAYER_FEMALE ? "#995617" : "green";
    for (const ResourceAnimation& row : RESOURCE_ANIMATION) {
      ResourceAnimationCounter[row.kind] = 0;
      Bind<Image>(row.icon).SetImage(row.still);
    }
    const Number factor = game.Get<Ui>().GetWidthFactor();
    const Control background = Bind("ImgMainBg");
    background.SetSize({factor, background.GetSize().height});
    SizeFameBar();

    const core::BaseAttrib& base = core.Get<core::Me>().GetBaseAttrib();
    const TimeStamp now = game.Now();
    // Without this first snapshot the next refresh would compare with zeros and animate figures
    // that are already on display.
    LastBaseAttrib = Take(base, core.Get<core::Me>().GetEnergyLimit(now));
    LastFameAttrib = {base.nRank, base.nCurFame};
    shownRank_ = ShownRank(base.nRank);

    rank_.SetImages(AllFour(RankImage(ShownRank(base.nRank))));
    fame_.SetImage(FameBarImage(base.nRank));
    fame_.SetProgress(Fraction(base.nCurFame, base.nMaxFame));

    if (ShowsBeginner()) {
      level_.SetTxt(1);
      exp_.SetProgress(0);
    } else {
      level_.SetTxt(base.nLevel);
      exp_.SetProgress(Fraction(base.nExp, base.nMaxExp));
    }
    level_.SetColor(color_);

    energyBar_.SetProgress(Fraction(LastBaseAttrib.nEnergy, LastBaseAttrib.nMaxEnergy));
    // Two labels show the same energy and one of them is visible at a time: at 4 or less energy_,
    // together with the recovery countdown, and from 5 energyOnly_.
    const bool low = LastBaseAttrib.nEnergy <= SHOW_ENERGY_RECOVER_COUNT;
    if (low) SetEnergyRecoverTimer();
    ShowPotionMark(LastBaseAttrib, now);
    energy_.SetTxt(LastBaseAttrib.nEnergy);
    energy_.SetColor(color_);
    energy_.SetVisible(low);
    energyOnly_.SetTxt(LastBaseAttrib.nEnergy);
    energyOnly_.SetColor(EnergyColor(LastBaseAttrib.nEnergy, LastBaseAttrib.nMaxEnergy));
    energyOnly_.SetVisible(!low);
    recover_.SetColor(color_);
    money1_.SetTxt(base.nMoney1);
    money1_.SetColor(color_);
    money2_.SetTxt(base.Diamonds());
    money2_.SetColor(color_);
    CheckRechargeFree();

    OnClick("BtnRank", [this] { game.Get<Ui>().OpenWindow(UI_ATTRIBUTE); });
    OnClick("BtnEnergy", [this] { game.Get<Ui>().OpenWindow(UI_IBSHOP, {.nPage = IBSHOP_ENERGY}); });
    for (const char* button : {"BtnMoney1", "BtnAddMoney1"})
      OnClick(button, [this] { game.Get<Ui>().OpenWindow(UI_IBSHOP, {.nPage = IBSHOP_MONEY1}); });
    for (const char* button : {"BtnMoney2", "BtnAddMoney2"})
      OnClick(button, [this] { game.Get<Ui>().OpenWindow(UI_IBSHOP, {.nPage = IBSHOP_MONEY2}); });
    OnClick("BtnRankTip", [this] {
      Hide("BtnRankTip");
      // Ends the pending timeout as well, since the tip is already hidden.
      EndTimer(RankTipsTimer);
    });
  }

 private:
  // The timer callbacks capture this window, so both timers must end with it.
  void OnClose() override {
    EndTimer(EnergyRecoverTimer);
    EndTimer(RankTipsTimer);
  }

  void OnRefresh() override {
    RefreshAll();
    // The guide needs guide step 44, the RespectPerlan property not yet set, the studio_laugh
    // scene and a female player. It is worked out at each refresh, so it disappears once one of
    // these no longer holds.
    const bool guide = core.Get<core::Me>().GetGuideInfo() == 44 &&
                       !core.Get<core::Me>().JudgeTaskProperty("RespectPerlan") &&
                       game.Get<Scene>().GetCurrentScene() == "studio_laugh" &&
                       core.Get<core::Me>().GetPlayerSex() == core::PLAYER_FEMALE;
    SetVisible("ImgGuideBg", guide);
    CheckRechargeFree();
  }

  static Shown Take(const core::BaseAttrib& base, Number limit) {
    return {base.nLevel, base.nExp, base.nEnergy, limit, base.nMoney1, base.Diamonds()};
  }

  // A maximum of zero gives an empty bar instead of a division by zero. The result isn't capped:
  // 30 of 20 gives 1.5.
  static Number Fraction(Number part, Number whole) { return whole > 0 ? part / whole : 0; }

  // An auditor is shown as rank 1 whatever the record says.
  int ShownRank(int rank) const { return core.Get<core::Me>().IsAuditor() ? 1 : rank; }

  std::string_view EnergyColor(Number energy, Number limit) const {
    return energy > limit ? std::string_view(ABOVE_LIMIT_COLOR) : color_;
  }

  // In the audit build this holds while the guide task has no record or is still active; elsewhere
  // it is false.
  bool ShowsBeginner() const {
    if (!game.Get<Client>().IsNixaAudit()) return false;
    const core::TaskRecord* task = core.Get<core::Me>().GetTaskInfo(REVIEW_GUIDE_TASK);
    return !task || task->bActive;
  }

  // A width factor of 1 leaves the design width, and 1.2 gives about 1.113. The bar and its
  // picture get the same width, and each keeps its height.
  void SizeFameBar() const {
    const Number width = FAME_BAR_WIDTH + (game.Get<Ui>().GetWidthFactor() - 1);
    for (const Control& bar : {Bind("PrgFame"), Bind("ImgPrgFame")}) bar.SetSize({width, bar.GetSize().height});
  }

  // Energy at or above its limit hides the mark even if the potion still has time left.
  void ShowPotionMark(const Shown& shown, TimeStamp now) const {
    const auto potion = core.Get<core::Me>().GetItemAccelerationInfo(core::PLAYER_ACCELERATION_RECOVER_ENERGY, now);
    SetVisible("ImgEnergyAcc", potion && potion->secondsLeft > 0 && shown.nEnergy < shown.nMaxEnergy);
  }

  // The Refresh methods for level, energy and money read the former values from LastBaseAttrib, so
  // the new snapshot must be stored after they have run.
  void RefreshAll() {
    const core::BaseAttrib& base = core.Get<core::Me>().GetBaseAttrib();
    const TimeStamp now = game.Now();
    if (base.nRank != LastFameAttrib.nRank || base.nCurFame != LastFameAttrib.nCurFame) {
      RefreshFame(base.nRank, base.nCurFame, base.nMaxFame);
      game.Get<Task>().TaskRefresh();
    }
    if (base.nLevel != LastBaseAttrib.nLevel || base.nExp != LastBaseAttrib.nExp) {
      RefreshExp(base.nLevel, base.nExp, base.nMaxExp);
      game.Get<Task>().TaskRefresh();
    }
    // The limit is asked for at the current time and may change while the energy doesn't, so a
    // change of either one refreshes the energy.
    const Number limit = core.Get<core::Me>().GetEnergyLimit(now);
    if (base.nEnergy != LastBaseAttrib.nEnergy || limit != LastBaseAttrib.nMaxEnergy)
      RefreshEnergy(base.nEnergy, limit);
    ShowPotionMark(LastBaseAttrib, now);
    if (base.nMoney1 != LastBaseAttrib.nMoney1) RefreshMoney1(base.nMoney1);
    if (base.Diamonds() != LastBaseAttrib.nDiamonds) RefreshMoney2(base.Diamonds());
    // The tip marks leaving rank 1: going from 1 to 2 shows it, going from 2 to 3 doesn't. The
    // test must come before shownRank_ is overwritten.
    if (shownRank_ == 1 && base.nRank > shownRank_ && !core.Get<core::Me>().IsAuditor()) ShowRankTip();
    shownRank_ = base.nRank;
    LastBaseAttrib = Take(base, limit);
  }

  void ShowRankTip() {
    Show("BtnRankTip");
    SetTxt("TxtRankTip", "恭喜你！已经成为一颗小星星。名利场里有你更精彩！");
    // A tip that is still showing gives up its old timer, so the new one gets its full time.
    EndTimer(RankTipsTimer);
    RankTipsTimer = SetTimer(RANK_TIP_TIME, [this] { OnRankTipsTimeout(); });
  }

  void OnRankTipsTimeout() {
    Hide("BtnRankTip");
    RankTipsTimer = {};
  }

  // A call during a run returns without touching LastFameAttrib, so the difference remains for
  // OnFameOver to find.
  void RefreshFame(int rank, Number fame, Number max) {
    if (FameFlag) return;
    const int shown = ShownRank(rank);
    rank_.SetImages(AllFour(RankImage(shown)));
    fame_.SetImage(FameBarImage(shown));
    SizeFameBar();
    // The third argument is the number of ranks gained since the last snapshot: 2 to 4 passes 2,
    // and a fall passes 0. It needs the former rank, so LastFameAttrib is updated further down.
    fame_.RunTo(Fraction(fame, max), BAR_TIME, std::max(0, shown - LastFameAttrib.nRank), [this] { OnFameOver(); });
    const Image twinkle = Bind<Image>("ImgRankAni");
    twinkle.SetImage("image/ui/player/rank_ani");
    twinkle.Show();
    twinkle.PlayOnce([twinkle] { twinkle.Hide(); });
    FameFlag = true;
    const core::BaseAttrib& base = core.Get<core::Me>().GetBaseAttrib();
    LastFameAttrib = {base.nRank, base.nCurFame};
  }

  // The flag is cleared first because RefreshFame returns at once while it is set. Several changes
  // during one run are caught up in a single further run to the latest values.
  void OnFameOver() {
    FameFlag = false;
    const core::BaseAttrib& base = core.Get<core::Me>().GetBaseAttrib();
    if (base.nRank != LastFameAttrib.nRank || base.nCurFame != LastFameAttrib.nCurFame)
      RefreshFame(base.nRank, base.nCurFame, base.nMaxFame);
  }

  void RefreshExp(int level, Number exp, Number max) {
    level_.SetTxt(level);
    // Passes the levels gained, never below 0: from level 5 to 7 it is 2.
    exp_.RunTo(Fraction(exp, max), BAR_TIME, std::max(0, level - LastBaseAttrib.nLevel),
               [this] { DecreaseResourceAnimationCounter(RESOURCE_EXP); });
    PlayResourceAnimation(RESOURCE_EXP, 0);
  }

  // Both labels roll to the new number, the hidden one too, so that it isn't out of date when
  // energy crosses the threshold and the labels change places.
  void RefreshEnergy(Number energy, Number max) {
    energyBar_.RunTo(Fraction(energy, max), BAR_TIME);
    const auto counted = [this] { DecreaseResourceAnimationCounter(RESOURCE_ENERGY); };
    if (energy <= SHOW_ENERGY_RECOVER_COUNT) {
      SetEnergyRecoverTimer();
      energyOnly_.RollTo(energy, ROLL_TIME, counted);
      energyOnly_.Hide();
      energy_.RollTo(energy, ROLL_TIME, counted);
      energy_.Show();
    } else {
      EndTimer(EnergyRecoverTimer);
      recover_.Hide();
      energy_.RollTo(energy, ROLL_TIME, counted);
      energy_.Hide();
      energyOnly_.RollTo(energy, ROLL_TIME, counted);
      energyOnly_.SetColor(EnergyColor(energy, max));
      energyOnly_.Show();
    }
    // A gain plays the icon. Spending, or a change of the limit alone, moves just the bar and the
    // numbers.
    if (energy > LastBaseAttrib.nEnergy) PlayResourceAnimation(RESOURCE_ENERGY, 1);
  }

  void RefreshMoney1(Number money) {
    money1_.RollTo(money, ROLL_TIME, [this] { DecreaseResourceAnimationCounter(RESOURCE_MONEY1); });
    if (money > LastBaseAttrib.nMoney1) PlayResourceAnimation(RESOURCE_MONEY1, 1);
  }

  void RefreshMoney2(Number diamonds) {
    money2_.RollTo(diamonds, ROLL_TIME, [this] { DecreaseResourceAnimationCounter(RESOURCE_MONEY2); });
    if (diamonds > LastBaseAttrib.nDiamonds) PlayResourceAnimation(RESOURCE_MONEY2, 1);
  }

  static const ResourceAnimation& Row(Resource kind) { return RESOURCE_ANIMATION[kind - 1]; }

  // Sets the counter to the icon's own play plus initCounter further endings to wait for. It
  // replaces the old count, so a new gain during an animation starts afresh. A money gain starts
  // at 2, one for the play and one for the number's roll.
  void PlayResourceAnimation(Resource kind, int initCounter) {
    const Image icon = Bind<Image>(Row(kind).icon);
    icon.SetImage(Row(kind).animation);
    icon.PlayOnce([this, kind] { OnAnimationOver(kind); });
    ResourceAnimationCounter[kind] = initCounter + 1;
  }

  // If the play ends while a roll is still pending, the icon loops until the roll brings the
  // counter to zero. For money the count then goes from 2 to 1, with looping, and to 0, with the
  // still picture.
  void OnAnimationOver(Resource kind) {
    if (DecreaseResourceAnimationCounter(kind)) Bind<Image>(Row(kind).icon).PlayLooped();
  }

  bool DecreaseResourceAnimationCounter(Resource kind) {
    int& counter = ResourceAnimationCounter[kind];
    // The count stops at zero because a roll reports its end even when no icon was started, as
    // when money is spent.
    if (counter > 0) --counter;
    if (counter > 0) return true;
    Bind<Image>(Row(kind).icon).SetImage(Row(kind).still);
    return false;
  }

  // ShowRecoverTime runs first, so the countdown appears at once and not after the first tick. A
  // timer that already runs is reset, which keeps a second one from being added.
  void SetEnergyRecoverTimer() {
    if (!ShowRecoverTime()) return;
    if (EnergyRecoverTimer) return game.Get<Timer>().ResetTimer(EnergyRecoverTimer, 1);
    EnergyRecoverTimer = SetTimer(1, [this] { return OnEnergyRecoverTimeout(); });
  }

  // The result tells the timer whether to go on. The id is cleared before stopping so that
  // SetEnergyRecoverTimer creates a new timer next time.
  bool OnEnergyRecoverTimeout() {
    if (ShowRecoverTime()) return true;
    EnergyRecoverTimer = {};
    return false;
  }

  // False while energy doesn't recover.
  bool ShowRecoverTime() const {
    const std::optional<Number> seconds = core.Get<core::Me>().CalcRecoverTime(game.Now()).nEnergyTime;
    if (!seconds) return false;
    // Whole minutes, then the remaining seconds in two digits: 125 seconds shows as 2:05.
    recover_.SetTxt(Format("%d:%02d", static_cast<int>(*seconds / 60), static_cast<int>(std::fmod(*seconds, 60))));
    recover_.Show();
    return true;
  }

  // The badge is hidden first and shown again at the first goods whose running event makes the
  // next recharge free; the search ends there.
  void CheckRechargeFree() const {
    const Image& badge = rechargeFree_;
    badge.Hide();
    const bool review = game.Get<Client>().IsNixaAudit();
    const TimeStamp now = game.Now();
    for (const auto& [goodsId, goods] : core.Get<core::IbShop>().GetRechargeSetting()) {
      if (!review && goodsId >= LAST_PLAIN_GOODS) continue;
      const auto free = core.Get<core::RechargeBonus>().GetRechargeFreeInfo(goodsId, now);
      if (free && free->event && free->IsNextFree()) return badge.Show();
    }
  }

  Shown LastBaseAttrib;
  ShownFame LastFameAttrib;
  int shownRank_ = 0;
  // True from the start of a fame run until OnFameOver.
  bool FameFlag = false;
  TimerId EnergyRecoverTimer;
  TimerId RankTipsTimer;
  // How many endings, of icon plays and number rolls, an icon still waits for before it returns to
  // its still picture.
  std::map<Resource, int> ResourceAnimationCounter;
  // A view of a string literal chosen in OnOpen, so it owns nothing and stays valid.
  std::string_view color_;

  Image rechargeFree_ = Bind<Image>("ImgBtnBestieShop");
  Label level_ = Bind<Label>("TxtLevel");
  Progress exp_ = Bind<Progress>("PrgExp");
  Progress energyBar_ = Bind<Progress>("PrgEnergy");
  Label energy_ = Bind<Label>("TxtEnergy");
  Label energyOnly_ = Bind<Label>("TxtEnergyOnly");
  Label recover_ = Bind<Label>("TxtEnergyRecover");
  Label money1_ = Bind<Label>("TxtMoney1");
  Label money2_ = Bind<Label>("TxtMoney2");
  Button rank_ = Bind<Button>("BtnRank");
  Progress fame_ = Bind<Progress>("PrgFame");
};

}  // namespace

void RegisterTopBar(Ui& ui) { ui.AddClass<TopBar>(UI_MAIN); }

}  // namespace perlan::client
