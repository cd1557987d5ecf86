// The make-up room: hair, features and skin, bought at the VIP price or with a sale ticket, in everyday mode or as
// one step of dressing for a magazine shoot.
#include "client/avatar/make_up.h"
#include "client/avatar/ui/screens.h"
#include "client/avatar/ui/shoot_screen.h"
#include "client/avatar/windows.h"
#include "client/baby/windows.h"
#include "client/estimate/estimate.h"
#include "client/guide/guide.h"
#include "client/npc/painters.h"
#include "client/runtime/client.h"
#include "client/scene/scene.h"
#include "client/share/windows.h"
#include "client/task_guide/task_guide.h"
#include "client/ui/screen.h"
#include "core/guide/constants.h"
#include "core/me/me.h"
#include "core/view.h"
#include "host/clock.h"

namespace perlan::client {
namespace {

constexpr int GUIDE_PARTY_STEP = 11;
constexpr int GUIDE_SCHOOL_STEP = 39;
constexpr int GUIDE_FEMALE_LIKE = 55;
constexpr Number NEW_MARK_CHECK_SECONDS = 0.5;
constexpr std::string_view TAB_MARKS[] = {"ImgBtnHairStyles", "ImgBtnFaces", "ImgBtnSkins",
                                          "ImgBtnFace",       "ImgBtnEyes",  "ImgBtnMouth"};

enum class Exit { Close, Share, Ready, Wardrobe, Child };

// Every way out goes through LeaveBy: the pay box of Leave comes first, then the window closes,
// then GoOn opens what follows. DoEstimate separates a shoot from everyday mode and decides, among
// other things, whether closing stores the outfit.
class AvatarDiy final : public ShootScreen<MakeUp> {
 public:
  using ShootScreen::ShootScreen;

  void OnOpen(const AvatarArgs& args) {
    DoEstimate = args.bEstimate;
    if (!game.Get<Avatar>().GetNewCostumeTipsStatus()) Hide("BtnNewCostume");
    Hide("ImgNewCostume", "BtnChangeBody");
    if (DoEstimate) {
      Hide("ImgShareRewardBg", "BtnUndress", "BtnCamera", "BtnNewCostume");
      Show("BtnReady", "BtnDressUp", "BtnRecover");
      BabyInfo = args.tbBaby;
      // Must come after the Hide of "BtnChangeBody" above, because it shows that button again when
      // the shoot has a child. It also fills in the child's outfit in BabyInfo if none was passed.
      SetUpShoot(*this, BabyInfo);
    }
    Start({.likeFromGuideStep = DoEstimate ? std::nullopt : std::optional(GUIDE_FEMALE_LIKE)},
          args.tbWearing.value_or(core.Get<core::Me>().GetWearing()));

    OnClick("BtnClose", [this] { PressClose(); });
    OnClick("BtnCamera", [this] { LeaveBy(Exit::Share); });
    OnClick("BtnReady", [this] { LeaveBy(Exit::Ready); });
    OnClick("BtnDressUp", [this] { LeaveBy(Exit::Wardrobe); });
    OnClick("BtnChangeBody", [this] { LeaveBy(Exit::Child); });
    OnClick("BtnUndress", [this] { ResetOutfit(core.Get<core::Me>().GetWearing()); });
    OnClick("BtnRecover", [this] { ResetOutfit(core.Get<core::Me>().GetWearing()); });
    OnClick("BtnLastBest", [this] { WearLastBest(); });
    OnClick("BtnNewCostume", [this] { ListShown() ? HideList() : ShowNewMakeUp(); });

    if (AtGuideStep(GUIDE_PARTY_STEP) || AtGuideStep(GUIDE_SCHOOL_STEP)) {
      // Pressing the cover touches the first hair cell. The guide then goes on in AfterTryOn for
      // the party step and in AfterTouch for the school step, each of which opens the next cover.
      OpenCover(game, GUIDECOVER_LEFT, "点击换上这个发型", {0.603027344, 0.627604167, 0.13671875, 0.260416667},
                {0.671386719, 0.627604167}, Keep([this] { TouchCell("GrdHairStyle", 0); }));
    }
    ShowShareReward(*this, !DoEstimate);
    UpdateVipSale(*this);
    if (game.Get<Client>().IsNixaAudit()) Hide("BtnCamera", "ImgShareRewardBg");
    lastCheck_ = game.host.clock.GetProcessTime();
    EachFrame([this] {
      // Limits the refresh to once per interval; the first one also waits for the interval to pass
      // after opening.
      if (game.host.clock.GetProcessTime() - lastCheck_ <= NEW_MARK_CHECK_SECONDS) return;
      lastCheck_ = game.host.clock.GetProcessTime();
      UpdateNewMarks();
    });
  }

 private:
  bool AtGuideStep(int step) const {
    return core.Get<core::Me>().GetPlayerSex() == core::PLAYER_FEMALE && core.Get<core::Me>().GetGuideInfo() == step;
  }

  void AfterTryOn(std::string_view grid, int cell) override {
    if (!AtGuideStep(GUIDE_PARTY_STEP) || grid != "GrdHairStyle" || cell != 0) return;
    OpenCover(game, GUIDECOVER_RIGHTTOP, "完美，可以去参加晚宴了", {0.934570313, 0.82421875, 0.076171875, 0.1015625},
              {0.896484375, 0.7734375}, Keep([this] {
                // The guide moves on straight after the call to PressClose, not from the callbacks
                // of Leave. At the school step it is GoOn that moves it, and only under
                // conditions.
                PressClose();
                game.Get<Guide>().GuideNext();
                game.Get<Ui>().CloseWindow(UI_GUIDECOVER);
              }));
  }

  void AfterTouch(std::string_view grid, int cell) override {
    if (!AtGuideStep(GUIDE_SCHOOL_STEP) || grid != "GrdHairStyle" || cell != 0) return;
    const TryOnEntry* hair = Find(TryOnList(), core::CLASS_HAIR);
    // Looks at what is tried on, not at the cell touched, so the cover opens only while the
    // guide's own hair is on the figure.
    if (!hair || hair->tbSetting->id != core::GUIDE_HAIR_ID) return;
    OpenCover(game, GUIDECOVER_LEFTBOTTOM, "准备就绪，有点小期待", {0.600765625, 0.076822917, 0.134765625, 0.080729167},
              {0.668148438, 0.1171875}, Keep([this] {
                LeaveBy(Exit::Ready);
                game.Get<Ui>().CloseWindow(UI_GUIDECOVER);
              }));
  }

  // New make-up.

  bool IsNew(int costumeId) const { return game.Get<Avatar>().IsNewCostume(costumeId, false); }

  void BeforeTouch(const DiyCell& shown) override {
    if (!IsNew(shown.tbSetting->id)) return;
    // Saved before the marks are refreshed, since the refresh drops from NewList the pieces that
    // IsNew no longer reports.
    game.Get<Ui>().SaveNewCostume({shown.tbSetting->id});
    UpdateNewMarks();
  }

  void DrawExtras(const Cell& cell, const DiyCell& shown) override {
    if (IsNew(shown.tbSetting->id) && !ListShown()) {
      cell.SetImageObj(21, "image/ui/common/remind_new_icon", {.x = 0.85, .y = 0.85});
    }
  }

  // FeatureCells is searched only when the list is unset, and later calls just remove pieces that
  // are no longer new. CurLevel starts at 0, so a player at level 12 gets the list built on the
  // first call, trimmed on the following ones, and rebuilt on reaching 13.
  void UpdateNewMarks() {
    if (!game.Get<Avatar>().GetNewCostumeTipsStatus()) return;
    for (const std::string_view mark : TAB_MARKS) Hide(mark);
    const int level = core.Get<core::Me>().GetBaseAttrib().nLevel;
    if (level > CurLevel) {
      CurLevel = level;
      NewList.reset();
    }
    if (!NewList) {
      NewList.emplace();
      for (const DiyCell& cell : FeatureCells(true)) {
        if (IsNew(cell.tbSetting->id)) NewList->push_back(cell);
      }
    } else {
      std::erase_if(*NewList, [this](const DiyCell& cell) { return !IsNew(cell.tbSetting->id); });
    }
    SetVisible("ImgNewCostume", !NewList->empty() && !ListShown());
  }

  void ShowNewMakeUp() {
    UpdateNewMarks();
    // The list is still unset here when new costume tips are off, because UpdateNewMarks then
    // returns before building it.
    if (!NewList || NewList->empty()) {
      return game.Get<Ui>().Notice("服饰信息", "暂时没有新服饰解锁，您可以提升等级解锁更多服饰。");
    }
    ShowList(*NewList);
  }

  void OnSearchStarted() override {
    for (const std::string_view mark : TAB_MARKS) Hide(mark);
  }

  void OnListHidden() override {
    // Stores the level up to which the new pieces were listed. The refresh after it can show
    // "ImgNewCostume" again, which stays hidden while a list is in view.
    game.Get<Ui>().SaveNewCostume({}, {.diy_level = CurLevel});
    UpdateNewMarks();
  }

  // Back from the mall the page is activated again, which lets go of the piece chosen.
  void AfterMall() override {
    ActivatePageAgain();
    UpdateVipSale(*this);
  }

  // The shoot's best outfit: the current page activated again, which marks what is tried on.
  void WearBest(const core::WornList& outfit) override {
    ResetOutfit(outfit);
    RefreshActivePage();
  }

  // Leaving.

  void PressClose() {
    game.Get<TaskGuide>().RemoveIntermit();
    LeaveBy(Exit::Close);
  }

  // The first callback runs when the make-up is kept, bought or not, and hands GoOn the outfit.
  // The second runs when it is given up and hands over none.
  void LeaveBy(Exit exit) {
    Leave(Keep([this, exit](bool bought) {
            // Taken before Close, so that GoOn works from its own copy and not from the try-on
            // list of a closed window.
            const core::WornList outfit = WornNow();
            if (!bought || exit == Exit::Ready) game.Get<Scene>().RefreshPlayer(outfit);
            Close();
            GoOn(exit, outfit, !bought);
          }),
          Keep([this, exit] {
            // Has to precede Close: OnMakeUpClose reads the flag and would otherwise store the
            // outfit that was just given up.
            DropOutfit();
            Close();
            GoOn(exit, std::nullopt);
          }));
  }

  // Without an outfit the make-up was given up: the shoot and the wardrobe take what is worn.
  void GoOn(Exit exit, const std::optional<core::WornList>& outfit, bool guiding = false) {
    switch (exit) {
      case Exit::Close:
        return;
      case Exit::Share:
        game.Get<Ui>().OpenWindow(UI_SHARE, {.sLastUI = UI_AVATARDIY});
        return;
      case Exit::Ready:
        // DoEstimate must stay first in the condition, as it has to run on every Ready exit while
        // the rest only decides about the guide. The guide moves on if it returned true, nothing
        // was bought on the way out and the school step is current.
        if (game.Get<Estimate>().DoEstimate(outfit, BabyInfo.tbWearing) && guiding && AtGuideStep(GUIDE_SCHOOL_STEP)) {
          game.Get<Guide>().GuideNext();
        }
        return;
      case Exit::Wardrobe:
        game.Get<Ui>().OpenWindow(UI_AVATAR, {.bEstimate = true, .tbWearing = outfit, .tbBaby = BabyInfo});
        return;
      case Exit::Child:
        return OpenBabyAvatar(outfit.value_or(core.Get<core::Me>().GetWearing()));
    }
  }

  void OpenBabyAvatar(const core::WornList& outfit) {
    // Does nothing in everyday mode, and OpenChildWardrobe does nothing for a shoot without a
    // child.
    if (DoEstimate) OpenChildWardrobe(game, BabyInfo, outfit, UI_AVATARDIY);
  }

  void OnMakeUpClose() override {
    // Covers a window closed with the list still up, saving the level as OnListHidden does.
    if (ListShown()) game.Get<Ui>().SaveNewCostume({}, {.diy_level = CurLevel});
    game.Get<Avatar>().CheckNewCostumeStatus(true);
    // A shoot's outfit is not stored as the player's own, nor is one that was given up. Otherwise
    // SetWearing comes before RefreshPlayer, which gets no outfit here.
    if (DoEstimate || IsDropped()) return;
    game.Get<Avatar>().SetWearing(WornNow());
    game.Get<Scene>().RefreshPlayer();
  }

  // Unset means it must be collected at the next update; empty means that nothing new is left at
  // CurLevel.
  std::optional<std::vector<DiyCell>> NewList;
  int CurLevel = 0;
  Number lastCheck_ = 0;
};

}  // namespace

void RegisterMakeUpRoom(Ui& ui) { ui.AddClass<AvatarDiy>(UI_AVATARDIY); }

}  // namespace perlan::client
