// The bottom-right corner of the main screen: a menu button that slides out the game's features, or in the four
// special scenes their own strip of buttons.
#include "client/achievement/achievement.h"
#include "client/achievement/windows.h"
#include "client/avatar/avatar.h"
#include "client/avatar/windows.h"
#include "client/bee/bee.h"
#include "client/bee/windows.h"
#include "client/bestie/bestie.h"
#include "client/bestie/windows.h"
#include "client/dress/dress.h"
#include "client/dress/windows.h"
#include "client/garden/garden.h"
#include "client/garden/windows.h"
#include "client/guild/guild.h"
#include "client/guild/windows.h"
#include "client/item/windows.h"
#include "client/ladder/windows.h"
#include "client/lbs/windows.h"
#include "client/main_screen/ui/screens.h"
#include "client/main_screen/windows.h"
#include "client/relation/windows.h"
#include "client/runtime/client.h"
#include "client/scene/scene.h"
#include "client/star/star.h"
#include "client/star/windows.h"
#include "client/task/windows.h"
#include "client/task_guide/task_guide.h"
#include "client/ui/screen.h"
#include "client/update/update.h"
#include "common/time.h"
#include "core/bee/bee.h"
#include "core/bestie/constants.h"
#include "core/dress/dress.h"
#include "core/garden/constants.h"
#include "core/garden/record.h"
#include "core/guild/record.h"
#include "core/me/me.h"
#include "core/task/record.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// One feature of the slide-out list. It has no button of its own: FillSlots gives it the next free
// slot.
struct FeatureEntry {
  std::string_view sBtnName;
  // The base name of the picture; FeatureImages derives the pressed one from it.
  std::string_view sImageNormal;
  // Both thresholds are inclusive, and zero sets no condition for an ordinary step or level.
  int nGuideUnlock = 0;
  int nLevelUnlock = 0;
  // Hides the entry from auditors, but only in the column; Unlocked ignores it for the row.
  bool bAudit = false;
  // Hides the entry while IsNixaAudit holds, in the row and the column alike, and keeps its mark
  // from lighting the menu.
  bool bNixaAudit = false;
};

// The order here is the order of the slots, and locked entries leave no gap. At guide step 47,
// outside the audit, the wardrobe, make-up, property and bag buttons take slots 1 to 4, although
// the bag stands sixth.
constexpr FeatureEntry BTN_HORIZONTAL[] = {
    {"BtnAvatar", "image/ui/player/icon_avatar_btn", 4},
    {"BtnAvatarDiy", "image/ui/player/icon_cosmetic_btn", 11},
    {"BtnProperty", "image/ui/player/icon_property_btn", 47},
    {"BtnBestie", "image/ui/close_friend/icon_closefriend_btn", 55, core::BESTIE_OPEN_LEVEL},
    {"BtnStar", "image/ui/player/icon_star_contact_btn", 55, 0, false, true},
    {"BtnItem", "image/ui/player/icon_bag_btn", 47, 0, false, true},
};

constexpr FeatureEntry BTN_VERTICAL[] = {
    {"BtnRelation", "image/ui/player/icon_relation_btn", 4, 0, true},
    {"BtnAchievement", "image/ui/player/icon_achievement_btn", 4},
    {"BtnLbs", "image/ui/player/icon_lbs_btn", 50, 0, true},
    {"BtnLadder", "image/ui/player/icon_ladder_btn", 50, 0, true, true},
    {"BtnGuild", "image/ui/player/icon_gonghui_btn", 55},
};

// Unlike a feature, a scene button is a fixed control of its own, found by this name; its mark has
// the same name after "Img".
struct SceneEntry {
  std::string_view sBtnName;
  // When false, the button is hidden and takes no place in the strip.
  bool bShow = true;
};

// The values index SCENE_MENU_WINDOW, so both must keep the same order.
enum class SceneMenu { Garden, Bee, Dress, Bestie };

constexpr SceneEntry GARDEN_BTN[] = {{"BtnGardenOrder"},      {"BtnGardenShop"}, {"BtnGardenBag"}, {"BtnGardenCare"},
                                     {"BtnGardenLog", false}, {"BtnGardenRank"}, {"BtnGardenChat"}};
constexpr SceneEntry BEE_BTN[] = {{"BtnBeeChat"}, {"BtnBeeRecord"},         {"BtnBeeGame"},          {"BtnBeeList"},
                                  {"BtnBeeRank"}, {"BtnBeeExtend1", false}, {"BtnBeeExtend2", false}};
constexpr SceneEntry DRESS_BTN[] = {{"BtnDressShop"}, {"BtnDressRecord"}, {"BtnDressCare"}, {"BtnDressRank"}};
constexpr SceneEntry BESTIE_BTN[] = {{"BtnBestieLog"}, {"BtnBestiePhoto"}, {"BtnBestieShop"}, {"BtnBestieRank", false}};

// The marks of the slots, named as FillSlots names them, so that a frame makes no names.
constexpr std::string_view V_NOTIFY[] = {"ImgVNotify1", "ImgVNotify2", "ImgVNotify3", "ImgVNotify4", "ImgVNotify5"};
// UpdateMenuStatus walks this list with the count of V_NOTIFY, so the two must stay equally long.
// The row has no guide marks.
constexpr std::string_view V_GUIDE[] = {"ImgVGuide1", "ImgVGuide2", "ImgVGuide3", "ImgVGuide4", "ImgVGuide5"};
constexpr std::string_view H_NOTIFY[] = {"ImgHNotify1", "ImgHNotify2", "ImgHNotify3",
                                         "ImgHNotify4", "ImgHNotify5", "ImgHNotify6"};
// An entry added to a table without its mark stops the build here, instead of leaving a mark that
// is never cleared.
static_assert(std::size(V_NOTIFY) == std::size(BTN_VERTICAL) && std::size(H_NOTIFY) == std::size(BTN_HORIZONTAL));

constexpr std::string_view SCENE_MENU_WINDOW[] = {"WndGardenBtn", "WndBeeBtn", "WndDressBtn", "WndBestieBtn"};

constexpr Number WAITINGTIME_TO_SHOW_MAIN_BUTTON = 5;
constexpr Number LEFT_PART_USE_TIME = 0.3;
constexpr Number MAIN_MENU_TIME = 0.3;
constexpr Point MAIN_MENU_NORMAL_POSITION{1, 0};
constexpr Point MAIN_MENU_HIDE_POSITION{1.5, 0};
constexpr Point LEFT_PART_NORMAL_POSITION{1, 0};
constexpr Point LEFT_PART_HIDE_POSITION{2, 0};
// The strip is laid from right to left and serves all four scenes, not just the garden. The first
// buttons stand at about 0.910, 0.769 and 0.628.
constexpr Number GARDEN_BTN_X_START = 0.9098360655737705;
constexpr Number GARDEN_BTN_X_SPACE = 0.14084507042253525;
// Stands in for an unlock step that no guide step is meant to reach.
constexpr int NEVER_MARKS = 10000000;

// For example, "image/ui/player/icon_bag_btn" is shown with "_hl" added while it is pressed or
// selected, and plain when it is disabled.
ButtonImages FeatureImages(std::string_view normal) {
  const std::string image(normal);
  return {.normal = image, .down = image + "_hl", .selected = image + "_hl", .disabled = image};
}

// Works in two modes, chosen by CurrentSceneMenu. In a special scene it lays out one fixed strip.
// Elsewhere the button slides away, the list slides out, and a tap or the timer sends the list
// back; only then do the button and any chosen window appear. The tap handlers check the mode
// again, since the scene can change after they are bound.
class FeatureMenu final : public Window, public RightMenuApi {
 public:
  using Window::Window;

  // Returns false for a girl whose guide has not yet reached the menu, before any slot is filled;
  // the other paths return true.
  bool OnOpen(const RightMenuArgs& args) {
    BindTaps();
    // All strips go first, so that at most the one for this scene is shown by LayOut.
    for (std::string_view menu : SCENE_MENU_WINDOW) Hide(menu);
    if (const auto menu = CurrentSceneMenu()) {
      Hide("WndBackground", "WndGuideFrame", "WndAvatarGuide", "WndPhotoGuide", "ImgRightMenuBg");
      LayOut(*menu);
      return true;
    }
    // From here on, what an earlier opening left behind is reset: the timer's id, the list's
    // position, the waiting window and the slot maps.
    TimerId_ = {};
    background_.SetPosition(LEFT_PART_HIDE_POSITION);
    guideFrame_.SetPosition(LEFT_PART_HIDE_POSITION);
    if (AtWardrobeGuide()) {
      guideFrame_.Show();
      Hide("WndPhotoGuide");
    }
    if (PhotoGuideActive())
      Hide("ImgGuideBackground", "ImgGuideBackgroundLeft", "ImgGuideBackgroundTop", "BtnAvatarGuide",
           "BtnAvatarDiyGuide");
    DeleyOpen.reset();
    // FillSlots only adds or overwrites, so without clearing, a slot could keep a feature that has
    // since been locked.
    BtnArray.clear();
    ImgNotifyArray.clear();
    ImgGuideArray.clear();
    if (Female() && Step() < GUIDE_MENU_OPEN) return false;

    // The count of filled slots is needed next, because the background is only as wide as the row.
    const int rows = FillSlots(BTN_HORIZONTAL, "BtnHorizontal", "ImgHNotify", {});
    // One slot needs about 0.098 of width and each further one 0.093, so four slots give about
    // 0.376. The guide's background gets the same size, as it lies in the frame that moves with
    // the list.
    for (const char* name : {"ImgBackgroundLeft", "ImgGuideBackgroundLeft"})
      Bind(name).SetSize({0.09765625 + 0.0927734375 * (rows - 1), 0.14583333333333334});
    const int columns = FillSlots(BTN_VERTICAL, "BtnVertical", "ImgVNotify", "ImgVGuide");
    // The column grows in height instead: two slots give about 0.254.
    for (const char* name : {"ImgBackgroundTop", "ImgGuideBackgroundTop"})
      Bind(name).SetSize({0.109375, 0.13020833333333334 + 0.1236979166666667 * (columns - 1)});
    if (AtWardrobeGuide()) {
      // Only step 11 replaces the text; step 4 uses what the label already holds.
      if (Step() == 11) SetTxt("TxtAvatarTip1", "参加晚宴前先换个发型");
      Show("WndAvatarGuide");
    }
    // Set without a slide, because the window is only just opening. The baby room hides the button
    // whatever the opener asked for.
    if (args.nStatus == RIGHTMENU_STATUS_MENUBTN_HIDE || game.Get<Scene>().GetCurrentScene() == "la_home_babyroom")
      menuButton_.SetPosition(MAIN_MENU_HIDE_POSITION);
    return true;
  }

  // Changes only positions and the guide's frame; the slots stay as OnOpen filled them. A status
  // other than these two does nothing.
  void Reopen(RightMenuStatus status) override {
    if (status == RIGHTMENU_STATUS_MENUBTN_HIDE) {
      // The list is put away at once, while the button slides.
      background_.SetPosition(LEFT_PART_HIDE_POSITION);
      if (AtWardrobeGuide() || PhotoGuideActive()) {
        guideFrame_.SetPosition(LEFT_PART_HIDE_POSITION);
        guideFrame_.Hide();
      }
      menuButton_.MoveTo(MAIN_MENU_HIDE_POSITION, MAIN_MENU_TIME);
      // The tip points at the menu button, so it travels the same way for the same time.
      if (AtWardrobeGuide()) Bind("WndAvatarGuide").MoveTo({1.508203, 0.065104}, MAIN_MENU_TIME);
      // A timer left running would end in OnListBack, which brings the button back into view.
      EndTimer(TimerId_);
    } else if (status == RIGHTMENU_STATUS_MENUBTN_SHOW) {
      menuButton_.MoveTo(MAIN_MENU_NORMAL_POSITION, MAIN_MENU_TIME);
      if (AtWardrobeGuide()) Bind("WndAvatarGuide").MoveTo({0.908203, 0.065104}, MAIN_MENU_TIME);
    }
  }

  // A request to show the strip outside a bee scene ends in hiding it.
  void SetBeeMenuStatus(bool shown) override {
    if (shown && game.Get<Scene>().IsBeeScene()) return LayOut(SceneMenu::Bee);
    Hide("WndBeeBtn");
  }

 private:
  void OnClose() override { EndTimer(TimerId_); }

  // Keeps the marks current and puts away the strip of a scene that has been left. It never shows
  // a strip; that is left to OnOpen and SetBeeMenuStatus, so a bee strip hidden on request stays
  // hidden.
  void OnRefresh() override {
    const auto menu = CurrentSceneMenu();
    if (menu == SceneMenu::Garden) {
      // Only buttons for which CheckGardenNotify has a rule are listed.
      for (const char* button : {"BtnGardenCare", "BtnGardenRank", "BtnGardenChat"}) CheckGardenNotify(button);
    } else if (menu == SceneMenu::Bee) {
      for (const char* button : {"BtnBeeGame", "BtnBeeRecord"}) CheckBeeNotify(button);
    } else if (!menu) {
      UpdateMenuStatus();
    }
    for (int i = 0; i < Count(SCENE_MENU_WINDOW); ++i)
      if (menu != static_cast<SceneMenu>(i)) Hide(SCENE_MENU_WINDOW[i]);
  }

  int Step() const { return core.Get<core::Me>().GetGuideInfo(); }
  bool Female() const { return core.Get<core::Me>().GetPlayerSex() == core::PLAYER_FEMALE; }
  // Steps 4 and 11 are those at which the wardrobe and the make-up unlock in BTN_HORIZONTAL; a
  // change there must be made here too.
  bool AtWardrobeGuide() const { return Female() && (Step() == 4 || Step() == 11); }
  bool PhotoGuideActive() const {
    const core::TaskRecord* task = core.Get<core::Me>().GetTaskInfo(GUIDE_UPLOADPHOTOTASK);
    return task && task->bActive;
  }

  bool IsGardenScene() const {
    const std::string& scene = game.Get<Scene>().GetCurrentScene();
    return scene == "sh_home_garden" || scene == "sh_others_garden";
  }

  // Empty means an ordinary scene, where the slide-out menu applies.
  std::optional<SceneMenu> CurrentSceneMenu() const {
    if (IsGardenScene()) return SceneMenu::Garden;
    if (game.Get<Scene>().IsBeeScene()) return SceneMenu::Bee;
    if (game.Get<Scene>().IsDressScene()) return SceneMenu::Dress;
    if (game.Get<Scene>().IsBestieScene()) return SceneMenu::Bestie;
    return {};
  }

  // At step 55 with a level below BESTIE_OPEN_LEVEL the bestie entry is still locked: step and
  // level must both be reached.
  bool Unlocked(const FeatureEntry& entry, bool column) const {
    if (Step() < entry.nGuideUnlock || core.Get<core::Me>().GetBaseAttrib().nLevel < entry.nLevelUnlock) return false;
    if (entry.bNixaAudit && game.Get<Client>().IsNixaAudit()) return false;
    return !(column && entry.bAudit && core.Get<core::Me>().IsAuditor());
  }

  // Packs the unlocked entries into numbered slots from 1 and returns how many were filled. An
  // empty guide prefix marks the call for the row: no guide marks are made, and bAudit does not
  // count.
  int FillSlots(std::span<const FeatureEntry> entries, std::string_view button, std::string_view mark,
                std::string_view guide) {
    int filled = 0;
    for (const FeatureEntry& entry : entries) {
      if (!Unlocked(entry, !guide.empty())) continue;
      // Raised only for unlocked entries, so the numbers have no gaps.
      ++filled;
      const std::string slot = Text(button, filled);
      const Button shown = Bind<Button>(slot);
      shown.SetImages(FeatureImages(entry.sImageNormal));
      shown.Show();
      Hide(Text(mark, filled));
      // The maps run in opposite directions: a tap knows its slot and needs the feature, while a
      // mark knows its feature and needs the slot's picture.
      BtnArray[slot] = entry.sBtnName;
      ImgNotifyArray[entry.sBtnName] = Text(mark, filled);
      if (guide.empty()) continue;
      Hide(Text(guide, filled));
      ImgGuideArray[entry.sBtnName] = Text(guide, filled);
    }
    // Handlers are tied to slots, not features, and the feature is looked up at the tap. That is
    // why the unfilled slots can have one too.
    for (int slot = 1; slot <= Count(entries); ++slot) {
      const std::string name = Text(button, slot);
      OnClick(name, [this, name] { OnFeatureTap(name); });
    }
    return filled;
  }

  // The slide-out sequence of an ordinary scene.
  void OnMenuTap() {
    if (CurrentSceneMenu()) return;
    Hide("WndGuideFrame", "WndAvatarGuide");
    // The list comes out only when the button is gone, so the two moves are chained by the
    // callback.
    menuButton_.MoveTo(MAIN_MENU_HIDE_POSITION, MAIN_MENU_TIME, [this] { OnMenuAway(); });
    // The notification bar leaves and returns together with the button; OnListBack makes the
    // opposite move.
    game.Get<Ui>().MoveTo(UI_MSGNOTIFY, MAIN_MENU_HIDE_POSITION, MAIN_MENU_TIME);
  }

  void OnMenuAway() {
    background_.MoveTo(LEFT_PART_NORMAL_POSITION, LEFT_PART_USE_TIME, [this] { OnListOut(); });
    if (AtWardrobeGuide()) {
      guideFrame_.Show();
      guideFrame_.MoveTo(LEFT_PART_NORMAL_POSITION, LEFT_PART_USE_TIME);
      Hide("WndPhotoGuide");
      // Leaves only the button this step teaches: the wardrobe at step 4, the make-up at step 11.
      Hide(Step() == 4 ? "BtnAvatarDiyGuide" : "BtnAvatarGuide");
    }
    // An active task is not enough here; its photo sub-task must be open as well.
    if (PhotoGuideActive() && PhotoSubTaskOpen()) {
      guideFrame_.Show();
      guideFrame_.MoveTo(LEFT_PART_NORMAL_POSITION, LEFT_PART_USE_TIME);
      Hide("ImgGuideBackground", "ImgGuideBackgroundLeft", "ImgGuideBackgroundTop", "BtnAvatarGuide",
           "BtnAvatarDiyGuide");
    }
    PlaySfx("audio/sound/sound_menu_pop");
  }

  bool PhotoSubTaskOpen() const {
    const core::TaskRecord* task = core.Get<core::Me>().GetTaskInfo(GUIDE_UPLOADPHOTOTASK);
    return task &&
           FindIf(task->tbSubTask, [](const core::SubTaskRecord& sub) { return sub.id == GUIDE_UPLOADPHOTOSUBTASK; });
  }

  void OnListOut() {
    // During the wardrobe steps no timer starts, so the list stays out until the player taps.
    if (AtWardrobeGuide()) return;
    EndTimer(TimerId_);
    TimerId_ = SetTimer(WAITINGTIME_TO_SHOW_MAIN_BUTTON, [this] { OnTimerReback(); });
  }

  // The way back, taken by the timer and, through SlideBack, by a tap.
  void OnTimerReback() {
    background_.MoveTo(LEFT_PART_HIDE_POSITION, LEFT_PART_USE_TIME, [this] { OnListBack(); });
    if (AtWardrobeGuide() || PhotoGuideActive()) {
      guideFrame_.MoveTo(LEFT_PART_HIDE_POSITION, LEFT_PART_USE_TIME);
      guideFrame_.Hide();
    }
    TimerId_ = {};
  }

  // Last link of the chain: the button returns, and the window chosen by the tap, if there is one,
  // opens now.
  void OnListBack() {
    menuButton_.MoveTo(MAIN_MENU_NORMAL_POSITION, MAIN_MENU_TIME);
    game.Get<Ui>().MoveTo(UI_MSGNOTIFY, MAIN_MENU_NORMAL_POSITION, MAIN_MENU_TIME);
    OpenDelayUi();
  }

  // The window opens once the list is back.
  template <class Args, class Api>
  void DelayOpenUi(WindowId<Args, Api> id, Args args = {}) {
    // The id and arguments are stored by value, because the tap handler has ended by the time the
    // window opens. A later choice replaces an earlier one.
    DeleyOpen = [this, id, args] { game.Get<Ui>().OpenWindow(id, args); };
  }

  void OpenDelayUi() {
    if (!DeleyOpen) return;
    // Taken out before the call, so the same request cannot run twice and one stored during the
    // call is not wiped.
    const Callback open = std::move(*DeleyOpen);
    DeleyOpen.reset();
    open();
  }

  // A tap in an ordinary scene on anything but the menu button.
  void SlideBack() {
    // Ended first, or the timer would send back a list that is already on its way.
    EndTimer(TimerId_);
    OnTimerReback();
  }

  void OnFeatureTap(const std::string& slot) {
    if (CurrentSceneMenu()) return;
    // The list starts back before the feature is known. The choice below is still in time, as the
    // move takes LEFT_PART_USE_TIME before OnListBack looks for it.
    SlideBack();
    const auto found = BtnArray.find(slot);
    // A slot without a feature just sends the list back.
    if (found == BtnArray.end()) return;
    const std::string_view feature = found->second;
    if (feature == "BtnAvatar" || feature == "BtnAvatarDiy") return OpenDressing(feature == "BtnAvatar");
    if (feature == "BtnLbs") return DelayOpenUi(UI_LBS);
    if (feature == "BtnRelation") return DelayOpenUi(UI_FRIEND);
    if (feature == "BtnAchievement") return DelayOpenUi(UI_ACHIEVEMENT);
    if (feature == "BtnStar") return DelayOpenUi(UI_STARCONTACT);
    if (feature == "BtnBestie") return DelayOpenUi(UI_BESTIE);
    if (feature == "BtnProperty") return DelayOpenUi(UI_ATTRIBUTE);
    if (feature == "BtnItem") return DelayOpenUi(UI_ITEM);
    if (feature == "BtnLadder") {
      // The starter edition gets the upgrade message at once instead of a window after the slide.
      if (game.Get<Client>().IsStarterEdition()) return game.Get<Ui>().ShowUpgradeMsg("排行榜");
      return DelayOpenUi(UI_LEADERBOARD);
    }
    if (feature == "BtnGuild") return OpenGuild();
  }

  void OpenDressing(bool wardrobe) {
    // At step 46 dressing is closed to a girl, and the number of sub-tasks in task 3 picks the
    // hint. With three or two there is a message; with any other number the tap only sends the
    // list back.
    if (Female() && Step() == 46) {
      const core::TaskRecord* task = core.Get<core::Me>().GetTaskInfo(3);
      const int open = task ? Count(task->tbSubTask) : 0;
      if (open == 3) game.Get<Ui>().Notice("提示", "vud在工作室等你呢，先去找他吧");
      if (open == 2) game.Get<Ui>().Notice("提示", "先要提升“气质”才行哦");
      return;
    }
    DelayOpenUi(wardrobe ? UI_AVATAR : UI_AVATARDIY);
  }

  void OpenGuild() {
    const core::GuildMembership* guild = core.Get<core::Me>().GetPlayerGuildInfo();
    // Until the membership is synced it cannot be told whether she has a guild, so neither window
    // is offered.
    if (!guild || !guild->bSynced)
      return game.Get<Ui>().Notice("学院信息", "学院信息正在同步中，暂时不能使用学院功能，请稍后再试");
    // A guild id leads to the guild's home; without one the general guild window opens.
    if (guild->sGuildId) return DelayOpenUi(UI_GUILD_HOME);
    DelayOpenUi(UI_GUILD);
  }

  void BindTaps() {
    OnClick("BtnRightMenu", [this] { OnMenuTap(); });
    OnClick("BtnConfiguration", [this] {
      if (CurrentSceneMenu()) return;
      SlideBack();
      DelayOpenUi(UI_PERSONALINFO);
    });
    OnClick("BtnAvatarGuide", [this] {
      if (CurrentSceneMenu()) return;
      SlideBack();
      // The guide's button opens its window only at its own step; at another step the list just
      // slides back.
      if (Female() && Step() == 4) DelayOpenUi(UI_AVATAR);
    });
    OnClick("BtnAvatarDiyGuide", [this] {
      if (CurrentSceneMenu()) return;
      SlideBack();
      if (Female() && Step() == 11) DelayOpenUi(UI_AVATARDIY);
    });
    BindSceneTaps();
  }

  void OnSceneTap(SceneMenu menu, const Callback& tap) {
    // A tap counts only while its own scene is still the current one; an empty result equals no
    // menu.
    if (CurrentSceneMenu() == menu) tap();
  }

  void BindSceneTaps() {
    const auto garden = [this](std::string_view button, Callback tap) {
      // The handler copies tap, because this helper and its parameters are gone when the button is
      // pressed.
      OnClick(button, [this, tap] { OnSceneTap(SceneMenu::Garden, tap); });
    };
    garden("BtnGardenRank", [this] { game.Get<Ui>().OpenWindow(UI_GARDEN_RANK); });
    garden("BtnGardenCare", [this] { game.Get<Ui>().OpenWindow(UI_GARDEN_CARE); });
    garden("BtnGardenOrder", [this] { game.Get<Ui>().OpenWindow(UI_GARDEN_ORDER); });
    garden("BtnGardenShop", [this] { game.Get<Ui>().OpenWindow(UI_GARDEN_SHOP); });
    garden("BtnGardenBag", [this] { game.Get<Ui>().OpenWindow(UI_ITEM, {.nPage = TAB_GARGEN_ITEM}); });
    garden("BtnGardenChat", [this] {
      // Stays empty when the garden's owner is not known, and the chat then does not open. At home
      // the owner is the player; in another's garden it comes from the visit record.
      std::optional<std::string> owner;
      if (game.Get<Scene>().GetCurrentScene() == "sh_home_garden") owner = core.Get<core::Me>().GetAccount();
      if (const core::GardenVisitRecord* visit = game.Get<Garden>().GetVisitGardenInfo();
          visit && game.Get<Scene>().GetCurrentScene() == "sh_others_garden")
        owner = visit->account;
      if (owner) game.Get<Ui>().OpenWindow(UI_GARDENCHAT, {.sAccount = *owner});
    });

    const auto bee = [this](std::string_view button, Callback tap) {
      OnClick(button, [this, tap] { OnSceneTap(SceneMenu::Bee, tap); });
    };
    bee("BtnBeeRank", [this] { game.Get<Ui>().OpenWindow(UI_BEE_RANK); });
    bee("BtnBeeList", [this] { game.Get<Ui>().OpenWindow(UI_BEE_MEMBER); });
    bee("BtnBeeGame", [this] { game.Get<Ui>().OpenWindow(UI_BEE_QUESTION); });
    bee("BtnBeeRecord", [this] { game.Get<Ui>().OpenWindow(UI_BEE_RECORD); });
    bee("BtnBeeChat", [this] { game.Get<Ui>().OpenWindow(UI_BEE_CHAT); });
    // The two spare buttons are hidden by BEE_BTN and have nothing to do.
    bee("BtnBeeExtend1", [] {});
    bee("BtnBeeExtend2", [] {});

    const auto dress = [this](std::string_view button, Callback tap) {
      OnClick(button, [this, tap] { OnSceneTap(SceneMenu::Dress, tap); });
    };
    dress("BtnDressRank", [this] { game.Get<Ui>().OpenWindow(UI_DRESS_RANK); });
    dress("BtnDressRecord", [this] { game.Get<Ui>().OpenWindow(UI_DRESS_RECORD); });
    dress("BtnDressShop", [this] { game.Get<Ui>().OpenWindow(UI_DRESS_EXCHANGE); });
    dress("BtnDressCare", [this] {
      // Outside the contest's time the player gets a notice and no query is sent.
      if (!core::Dress::InDressRange(game.Now())) return game.Get<Ui>().Notice("提示", "操作失败，当前不在比赛时间！");
      game.Get<Dress>().QueryDressFriend(true);
    });

    // Each first makes sure that the relation still holds; if not, that check has told the player.
    const auto bestie = [this](std::string_view button, Callback tap) {
      OnClick(button, [this, tap] {
        // The scene is tested before the relation, so a stray tap elsewhere cannot bring up the
        // message of CheckBestie.
        OnSceneTap(SceneMenu::Bestie, [this, tap] {
          if (game.Get<Bestie>().CheckBestie(true)) tap();
        });
      });
    };
    bestie("BtnBestieLog", [this] { game.Get<Ui>().OpenWindow(UI_BESTIE_LOG); });
    bestie("BtnBestieShop", [this] { game.Get<Ui>().OpenWindow(UI_BESTIE_SHOP); });
    bestie("BtnBestiePhoto", [this] {
      if (game.Get<Bestie>().GetBestieTreeLevel().level < core::BESTIE_PHOTO_OPEN_LEVEL)
        return game.Get<Ui>().Notice(
            "提示", Text("该功能需要庄园等级达到", core::BESTIE_PHOTO_OPEN_LEVEL, "级，快去养育小树解锁吧！"));
      game.Get<Ui>().OpenWindow(UI_BESTIE_PHOTO);
    });
    bestie("BtnBestieRank", [this] { game.Get<Ui>().Notice("提示", "排行功能尚未开启，敬请期待！"); });
  }

  std::span<const SceneEntry> Entries(SceneMenu menu) const {
    switch (menu) {
      case SceneMenu::Garden:
        return GARDEN_BTN;
      case SceneMenu::Bee:
        return BEE_BTN;
      case SceneMenu::Dress:
        return DRESS_BTN;
      case SceneMenu::Bestie:
        return BESTIE_BTN;
    }
    return {};
  }

  // Shows the strip and spaces its visible buttons from the right. In the garden the log is
  // hidden, so the rank button, sixth in the table, takes the fifth place at about 0.346.
  void LayOut(SceneMenu menu) {
    Show(SCENE_MENU_WINDOW[static_cast<int>(menu)]);
    Number x = GARDEN_BTN_X_START;
    for (const SceneEntry& entry : Entries(menu)) {
      // Marks start dark, including those of hidden buttons; the checks below may light them
      // again.
      Hide(Text("Img", entry.sBtnName));
      const Button button = Bind<Button>(entry.sBtnName);
      if (!entry.bShow) {
        button.Hide();
        // Skips the step in x, so the next visible button takes this place.
        continue;
      }
      button.SetPosition({x, 0.5});
      button.Show();
      if (menu == SceneMenu::Garden) CheckGardenNotify(entry.sBtnName);
      if (menu == SceneMenu::Bee) CheckBeeNotify(entry.sBtnName);
      x -= GARDEN_BTN_X_SPACE;
    }
  }

  // Clears all the marks and sets them anew, so a mark goes out by itself once its reason is gone.
  void UpdateMenuStatus() {
    Hide("ImgMenuNotify", "ImgMenuGuide");
    for (int i = 0; i < Count(V_NOTIFY); ++i) Hide(V_NOTIFY[i], V_GUIDE[i]);
    for (const std::string_view mark : H_NOTIFY) Hide(mark);
    if (CurrentSceneMenu()) return;
    const int step = Step();
    const auto reached = [&](std::string_view feature) {
      const FeatureEntry* entry = FindIf(BTN_HORIZONTAL, [&](const auto& row) { return row.sBtnName == feature; });
      if (!entry) entry = FindIf(BTN_VERTICAL, [&](const auto& row) { return row.sBtnName == feature; });
      // The entry is used without a null check, so a name passed to reached must stand in one of
      // the two tables. The make-up is not reached at step 10 and is at step 11.
      const int threshold = entry->bNixaAudit && game.Get<Client>().IsNixaAudit() ? NEVER_MARKS : entry->nGuideUnlock;
      return step >= threshold;
    };
    const NewCostumeStatus costumes = game.Get<Avatar>().CheckNewCostumeStatus();
    if (reached("BtnAvatar") && costumes.bAvatar) Mark("BtnAvatar");
    if (reached("BtnAvatarDiy") && costumes.bAvatardiy) Mark("BtnAvatarDiy");
    if (reached("BtnAchievement") && game.Get<Achievement>().CanGetAchieveReward()) Mark("BtnAchievement");
    if (reached("BtnGuild") && game.Get<Guild>().CheckGuildTips()) Mark("BtnGuild");
    // Any one of the four star checks is enough, but never in the starter edition.
    if (reached("BtnStar") && !game.Get<Client>().IsStarterEdition() &&
        (game.Get<Star>().CheckStarMsg() || game.Get<Star>().CheckCanStartMsg() || game.Get<Star>().CheckNewMsg() ||
         game.Get<Star>().CheckActivityStarMsg()))
      Mark("BtnStar");
    // The interview hint is not needed while a guild window that it leads to is visible.
    if (game.Get<TaskGuide>().GetGuideInterviewStatus() && !game.Get<Ui>().WindowVisible(UI_GUILD_HOME) &&
        !game.Get<Ui>().WindowVisible(UI_GUILD_VIEW)) {
      Show("ImgMenuGuide");
      // While the guild is locked it has no slot, and only the menu button carries the hint.
      if (const auto guide = ImgGuideArray.find("BtnGuild"); guide != ImgGuideArray.end()) Show(guide->second);
    }
  }

  // Lights the menu button as well as the feature's slot, so that news is noticed while the list
  // is away.
  void Mark(std::string_view feature) {
    Show("ImgMenuNotify");
    if (const auto mark = ImgNotifyArray.find(feature); mark != ImgNotifyArray.end()) Show(mark->second);
  }

  void CheckGardenNotify(std::string_view button) {
    const std::string mark = Text("Img", button);
    // Dark by default: each return below that sets nothing leaves it so.
    Hide(mark);
    const TimeStamp now = game.Now();
    const std::string& scene = game.Get<Scene>().GetCurrentScene();
    if (button == "BtnGardenCare") return SetVisible(mark, game.Get<Garden>().GetGardenRecordTimeStatus());
    if (button == "BtnGardenRank") {
      const auto& taken = core.Get<core::Me>().GetGardenInfo().tbGetSweatRewardTime;
      // A reward taken on the current day leaves nothing to announce.
      if (taken && Time::CompareDay(now, *taken) < 1) return;
      const GardenRankCheck* check = game.Get<Garden>().GetGardenRankReward(core::GARDEN_RANK_SWEAT);
      // With no rank check, or one from an earlier day, a new one is asked for and the mark stays
      // dark for now.
      if (!check || Time::CompareDay(now, check->tbTime) > 0)
        return game.Get<Garden>().CheckGardenRank(core::GARDEN_RANK_SWEAT);
      // A check without a rank means there is no place to reward.
      return SetVisible(mark, check->nRank.has_value());
    }
    if (button != "BtnGardenChat") return;
    const std::optional<std::string> pushed = game.Get<Garden>().GetGardenNewChatAccount();
    if (scene == "sh_home_garden") {
      const std::optional<TimeStamp> last = game.Get<Garden>().GetLastGardenChatTime();
      const auto& viewed = core.Get<core::Me>().GetGardenInfo().tbViewChatTime;
      // At home either sign is enough: a push for her own account, or a last message newer than
      // her last look. Never having looked counts as unread.
      SetVisible(mark, pushed == core.Get<core::Me>().GetAccount() ||
                           (last && (!viewed || Time::CompareTimeStamp(*last, *viewed) > 0)));
    } else if (scene == "sh_others_garden") {
      // A push must exist first, because two empty optionals would compare as equal.
      SetVisible(mark, pushed && pushed == game.Get<Garden>().GetVisitAccount());
    }
  }

  void CheckBeeNotify(std::string_view button) {
    const std::string mark = Text("Img", button);
    Hide(mark);
    if (button == "BtnBeeGame") {
      // Worked out once, as it is the same for all games in the list.
      const bool gameTime = core::Bee::IsBeeGameTime(game.Now()) != nullptr;
      SetVisible(mark, std::ranges::any_of(core::BEE_GAME_LIST, [&](core::BeeGameType type) {
                   // A game already running lights the mark at any hour; one that could be started
                   // does so only in game time.
                   return game.Get<Bee>().GetBeeRunGame(type).has_value() ||
                          (game.Get<Bee>().CanStartGame(type) && gameTime);
                 }));
    } else if (button == "BtnBeeRecord") {
      SetVisible(mark, game.Get<Bee>().CanGetReward() > 0);
    }
  }

  TimerId TimerId_;
  // The window to open once the list is back; empty when the list returns without a choice.
  std::optional<Callback> DeleyOpen;
  // From the slot's name to the feature's. The names are views of the literals in the tables
  // above, so they stay valid.
  std::map<std::string, std::string_view> BtnArray;
  // From the feature's name to the mark of its slot; only features that hold a slot are in it.
  std::map<std::string_view, std::string> ImgNotifyArray;
  std::map<std::string_view, std::string> ImgGuideArray;

  // This is the picture that slides; the tap itself is bound to BtnRightMenu.
  Control menuButton_ = Bind("ImgRightMenuBg");
  Control background_ = Bind("WndBackground");
  Control guideFrame_ = Bind("WndGuideFrame");
};

}  // namespace

void RegisterFeatureMenu(Ui& ui) { ui.AddClass<FeatureMenu>(UI_RIGHTMENU); }

}  // namespace perlan::client
