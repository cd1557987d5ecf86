// The wardrobe: the player's costumes and those on sale, in everyday mode or dressing for a magazine shoot.
#include "client/avatar/dress_up.h"
#include "client/avatar/ui/screens.h"
#include "client/avatar/ui/shoot_screen.h"
#include "client/avatar/windows.h"
#include "client/baby/baby.h"
#include "client/baby/windows.h"
#include "client/estimate/estimate.h"
#include "client/guide/guide.h"
#include "client/guide/windows.h"
#include "client/runtime/client.h"
#include "client/scene/scene.h"
#include "client/share/windows.h"
#include "client/task_guide/task_guide.h"
#include "client/ui/screen.h"
#include "core/activity/activity.h"
#include "core/avatar/avatar.h"
#include "core/guide/constants.h"
#include "core/me/me.h"
#include "core/share/share.h"
#include "core/view.h"
#include "host/clock.h"

namespace perlan::client {
namespace {

constexpr int GUIDE_PAGE_IDX = 4;  // the shoes
constexpr int GUIDE_DRESS_STEP = 4;
constexpr int GUIDE_SCHOOL_STEP = 39;
constexpr int GUIDE_FLICKER_STEP = 13;
constexpr int GUIDE_LAST_STEP = 40;
// Compared with the process time, so the pause between checks does not depend on the frame rate.
constexpr Number NEW_COSTUME_CHECK_SECONDS = 0.5;

// The ways out of the wardrobe. Each one selects its check texts in CheckOf, its next step in GoOn
// when the outfit is kept, and its next step in Restore when it is not. A new value needs a case
// in all three.
enum class Exit { Close, ChangeBody, Ready, Camera, Makeup };

const DressUpCheck SHOOT_CHECK{"换装信息", "你不能光着脚丫去拍照，这会毁了你的名声",
                               "你不能穿着睡衣去拍照，这会毁了你的名声"};

// Close and ChangeBody give an empty check, so those exits set no texts about shoes or nightwear.
// Camera keeps the texts of the shoot and changes the title.
DressUpCheck CheckOf(Exit exit) {
  switch (exit) {
    case Exit::Close:
    case Exit::ChangeBody:
      return {};
    case Exit::Ready:
      return SHOOT_CHECK;
    case Exit::Camera:
      return {"分享信息", SHOOT_CHECK.noShoes, SHOOT_CHECK.naked};
    case Exit::Makeup:
      return {"换装信息", "开始化妆前，必须穿好鞋子", "开始化妆前，不能穿着睡衣"};
  }
  // Reached only by a value outside the enum, as every named one returns inside the switch.
  return {};
}

}  // namespace

Rect CoverRect(const Control& control) {
  const Point place = control.GetPosition();
  const Size size = control.GetSize();
  return {place.x, place.y, size.width, size.height};
}

void OpenCover(Game& game, GuideCoverFrame frame, std::string tip, Rect cutOut, Point framePos, Callback touched) {
  game.Get<Ui>().OpenWindow(UI_GUIDECOVER, {.nFrameType = frame,
                                            .sTip = std::move(tip),
                                            .tbCutOut = cutOut,
                                            .tbFramePos = framePos,
                                            .fnCallback = std::move(touched)});
}

void OpenCover(Game& game, GuideCoverFrame frame, std::string tip, const Control& over, Callback touched) {
  const Rect cutOut = CoverRect(over);
  // The frame is placed at the far end of the control's width: a control at x 0.6, y 0.3 with
  // width 0.1 puts it at x 0.7, y 0.3.
  OpenCover(game, frame, std::move(tip), cutOut, {cutOut.x + cutOut.width, cutOut.y}, std::move(touched));
}

namespace {

class Wardrobe final : public ShootScreen<DressUp> {
 public:
  using ShootScreen::ShootScreen;

  void OnOpen(const AvatarArgs& args) {
    // Set first, because the buttons, the like button, the guide covers and the share reward below
    // all depend on it.
    DoEstimate = args.bEstimate;
    if (!game.Get<Avatar>().GetNewCostumeTipsStatus()) Hide("BtnNewCostume");
    Hide("ImgNewCostume", "BtnChangeBody");
    std::optional<core::WornList> outfit = args.tbWearing;
    if (DoEstimate) {
      Hide("ImgShareRewardBg", "BtnUndress", "BtnCamera", "BtnNewCostume");
      Show("BtnReady", "BtnMakeup", "BtnRecover");
      // The baby's data must be stored before SetUpShoot, which receives it, and is later passed
      // on by the exits to the shoot, the make-up room and the child's wardrobe.
      BabyInfo = args.tbBaby;
      SetUpShoot(*this, BabyInfo);
    }
    // Without an outfit in the arguments, the wardrobe starts from what the player wears.
    Start({.likeFromGuideStep = GUIDE_FEMALE_LIKE, .likeButton = !DoEstimate},
          outfit.value_or(core.Get<core::Me>().GetWearing()));

    OnClick("BtnClose", [this] { PressClose(); });
    OnClick("BtnChangeBody", [this] { LeaveBy(Exit::ChangeBody); });
    OnClick("BtnReady", [this] { LeaveBy(Exit::Ready); });
    OnClick("BtnCamera", [this] { LeaveBy(Exit::Camera); });
    OnClick("BtnMakeup", [this] { LeaveBy(Exit::Makeup); });
    // Undress and Recover do the same thing; the shoot hides the first and shows the second.
    OnClick("BtnUndress", [this] { ResetOutfit(core.Get<core::Me>().GetWearing()); });
    OnClick("BtnRecover", [this] { ResetOutfit(core.Get<core::Me>().GetWearing()); });
    OnClick("BtnLastBest", [this] { WearLastBest(); });
    // One button switches the list of new costumes on and off.
    OnClick("BtnNewCostume", [this] { ListShown() ? HideList() : ShowNewCostume(); });

    OpenGuideCovers();
    ShowShareReward(*this, !DoEstimate);
    UpdateVipSale(*this);
    // Runs after ShowShareReward, so that this hide has the last word on the reward picture.
    if (game.Get<Client>().IsNixaAudit()) Hide("BtnCamera", "ImgShareRewardBg");
    lastCheck_ = game.host.clock.GetProcessTime();
    EachFrame([this] {
      // The clock starts at opening, so the first check comes after a full pause. With lastCheck_
      // at 10.0, a frame at 10.5 still returns and one at 10.52 updates the badge and restarts the
      // pause.
      if (game.host.clock.GetProcessTime() - lastCheck_ <= NEW_COSTUME_CHECK_SECONDS) return;
      lastCheck_ = game.host.clock.GetProcessTime();
      UpdateNewCostume();
    });
  }

 private:
  static constexpr int GUIDE_FEMALE_LIKE = 55;

  // Serves equal_range in ListGoods, which needs the goods on sale already ordered by req_lv.
  static bool ByLevel(const DressUpGoods& a, const DressUpGoods& b) {
    return a.tbSetting->req_lv < b.tbSetting->req_lv;
  }

  // The player's costumes, the last acquired first, then those on sale by level.
  std::vector<DressUpGoods> ListGoods() const override {
    struct Owned {
      DressUpGoods goods;
      bool liked = false;
      bool guide = false;
    };
    std::vector<Owned> owned;
    // True up to and including step 39. From step 40 on, the two guide pieces get no special
    // place.
    const bool guiding = core.Get<core::Me>().GetGuideInfo() < GUIDE_LAST_STEP;
    const std::vector<int>& list = core.Get<core::Me>().GetCostumeList();
    for (auto id = list.rbegin(); id != list.rend(); ++id) {
      // Costumes used for dyeing and those of special suits are left out, as they cannot be put on
      // as single pieces here.
      if (core.Get<core::Me>().IsDyeUsedCostume(*id) || core.Get<core::Avatar>().GetSpecialAvatar2Suit(*id)) continue;
      const core::CostumeSetting* costume = core.Get<core::Avatar>().GetCostumeSetting(*id);
      if (!costume) continue;
      const bool guide = guiding && (*id == core::GUIDE_ESTIMATE_COSTUME_ID || *id == core::GUIDE_ESTIMATE_SHOES_ID);
      owned.push_back({{costume}, core.Get<core::Me>().GetLikeCostume(*id), guide});
    }
    // The liked ones first, and in either part the guide's first; otherwise as they were.
    std::stable_partition(owned.begin(), owned.end(), [](const Owned& piece) { return piece.guide; });
    // This pass must come second, since the last partition decides the main order. Take A liked, B
    // guide, C both and D neither: the guide pass gives B, C, A, D, and this one gives C, A, B, D.
    std::stable_partition(owned.begin(), owned.end(), [](const Owned& piece) { return piece.liked; });

    // The guide asks for its dress in the first cell, so it leads the dresses of its level.
    std::vector<DressUpGoods> onSale = WardrobeOnSale(core);
    const auto isGuide = [](const DressUpGoods& piece) { return piece.tbSetting->id == core::GUIDE_COSTUME_ID; };
    if (const DressUpGoods* guideDress = FindIf(onSale, isGuide)) {
      // The range is found before anything moves, because guideDress points into onSale. The
      // partition stays within that one level, so the list as a whole remains ordered by level.
      const auto level = std::equal_range(onSale.begin(), onSale.end(), *guideDress, ByLevel);
      std::stable_partition(level.first, level.second, isGuide);
    }
    std::vector<DressUpGoods> goods;
    goods.reserve(owned.size() + onSale.size());
    for (const Owned& piece : owned) goods.push_back(piece.goods);
    // Owned pieces always precede those on sale, whatever their level.
    Append(goods, onSale);
    return goods;
  }

  // Cells and touches.

  bool IsFemale() const { return core.Get<core::Me>().GetPlayerSex() == core::PLAYER_FEMALE; }
  // False at every step for a player who is not female.
  bool AtGuideStep(int step) const { return IsFemale() && core.Get<core::Me>().GetGuideInfo() == step; }

  void DrawExtras(const Cell& cell, const DressUpGoods& goods, int index) override {
    if (AtGuideStep(GUIDE_FLICKER_STEP) && index == 0 && ActiveTab(0) == GUIDE_PAGE_IDX) {
      cell.SetImageObj(7, "image/ui/guide/icon_flicker", {.x = 0.2, .y = 0.1});
    }
    // The mark is left off while the list of new costumes is open, where it would sit on piece
    // after piece.
    if (game.Get<Avatar>().IsNewCostume(*goods.tbSetting, true) && !ListShown()) {
      cell.SetImageObj(21, "image/ui/common/remind_new_icon", {.x = 0.85, .y = 0.85});
    }
  }

  bool BeforeTouch(const DressUpGoods& goods) override {
    const int id = goods.tbSetting->id;
    // Touching a new piece records its id as seen, and the update that follows takes it out of the
    // list and may hide the badge. The result is true on both paths.
    if (!game.Get<Avatar>().IsNewCostume(id, true)) return true;
    game.Get<Ui>().SaveNewCostume({id});
    UpdateNewCostume();
    return true;
  }

  std::optional<int> BuyGuideIndex(int cell) const override {
    // The first cell of whichever grid is open.
    if (AtGuideStep(GUIDE_DRESS_STEP) && cell == 0) return 1;
    return std::nullopt;
  }

  void AfterBuyOne(const DressUpGoods&, int) override {
    // Once the guide's dress is bought, the guide leads on to the shoes.
    if (AtGuideStep(GUIDE_DRESS_STEP)) CoverShoesTab("换上我的高跟鞋");
  }

  void AfterTryOn(std::string_view grid, int cell) override {
    // Only the first cell of the shoes grid completes this step; trying on anything else leaves
    // the guide where it is.
    if (!AtGuideStep(GUIDE_DRESS_STEP) || grid != "GrdShoes" || cell != 0) return;
    game.Get<Guide>().GuideNext();
    OpenCover(game, GUIDECOVER_RIGHTTOP, "打扮好啦，去采访杰吧", Bind("BtnClose"), Keep([this] {
                PressClose();
                game.Get<Ui>().CloseWindow(UI_GUIDECOVER);
              }));
  }

  void AfterTouch(std::string_view grid, int) override {
    // At the school step the player is led from suit to shoes and from shoes to make-up; a touch
    // in any other grid opens no cover.
    if (!AtGuideStep(GUIDE_SCHOOL_STEP)) return;
    if (grid == "GrdSuit") return CoverShoesTab("再换双鞋子");
    if (grid == "GrdShoes") {
      OpenCover(game, GUIDECOVER_RIGHTBOTTOM, "换个发型就更完美了", Bind("BtnMakeup"), Keep([this] {
                  // The cover is closed before the exit starts, so that it does not lie over a box
                  // or window which the exit may open.
                  game.Get<Ui>().CloseWindow(UI_GUIDECOVER);
                  LeaveBy(Exit::Makeup);
                }));
    }
  }

  void AfterTabActivated(int) override {
    const DressUpTab* tab = CurrentTab();
    // CurrentTab may be null. The page number alone is not enough to know the shoes, as another
    // pager can have a page with the same index.
    if (!tab || tab->pager != 0 || tab->page != GUIDE_PAGE_IDX) return;
    if (AtGuideStep(GUIDE_DRESS_STEP)) CoverFirstCell("GrdShoes", "点击换上这双鞋子");
    if (AtGuideStep(GUIDE_SCHOOL_STEP)) CoverFirstCell("GrdShoes", "换上“复古学生鞋”");
  }

  void CoverShoesTab(std::string tip) {
    OpenCover(game, GUIDECOVER_LEFT, std::move(tip), Bind("ImgBtnShoes"), Keep([this] {
                game.Get<Ui>().CloseWindow(UI_GUIDECOVER);
                ActivatePage(0, GUIDE_PAGE_IDX);
              }));
  }

  void CoverFirstCell(std::string grid, std::string tip, Callback then = {}) {
    // The cover closes before then runs, since then may open the next cover under the same window
    // id, and a later close would take that one away. The grid name is copied into the callback,
    // which outlives this call.
    OpenCover(game, GUIDECOVER_LEFT, std::move(tip), Bind(grid), Keep([this, grid, then] {
                game.Get<Ui>().CloseWindow(UI_GUIDECOVER);
                TouchCell(grid, 0);
                if (then) then();
              }));
  }

  void OpenGuideCovers() {
    if (AtGuideStep(GUIDE_DRESS_STEP)) {
      // With the guide's dress already obtained, the steps of trying it on and buying it are
      // skipped and the shoes come next.
      if (core.Get<core::Me>().GetCostumeStatus(core::GUIDE_COSTUME_ID)) {
        CoverShoesTab("换上我的高跟鞋");
      } else {
        // Two covers in a row over the same grid: the first touch tries the dress on, the second
        // presses the buy button in its cell.
        CoverFirstCell("GrdSuit", "点击换上这件衣服", [this] {
          OpenCover(game, GUIDECOVER_LEFT, "就是这件了，点击购买", Bind("GrdSuit"), Keep([this] {
                      game.Get<Ui>().CloseWindow(UI_GUIDECOVER);
                      PressCellButton("GrdSuit", 0, BTN_BUY_TAG_IN_CELL);
                    }));
        });
      }
    }
    if (AtGuideStep(GUIDE_SCHOOL_STEP)) CoverFirstCell("GrdSuit", "换上“复古的校服”");
    // Shown when the shoot has a baby and the record is not yet set. The record is written on
    // touch, so a wardrobe closed before that shows the cover again at the next opening.
    if (DoEstimate && BabyInfo.nSex && !game.Get<Ui>().CheckGuideRecord("baby_estimate")) {
      OpenCover(game, GUIDECOVER_LEFT, "点击这里给宝宝换衣服", Bind("BtnChangeBody"), Keep([this] {
                  game.Get<Ui>().CloseWindow(UI_GUIDECOVER);
                  LeaveBy(Exit::ChangeBody);
                  game.Get<Ui>().SaveGuideRecord("baby_estimate");
                }));
    }
  }

  // Badges.

  void AfterMall() override {
    // The base does its own work first; the override adds the refresh of the VIP sale mark.
    DressUp::AfterMall();
    UpdateVipSale(*this);
  }

  // New costumes.

  void UpdateNewCostume() {
    if (!game.Get<Avatar>().GetNewCostumeTipsStatus()) return;
    const int level = core.Get<core::Me>().GetBaseAttrib().nLevel;
    // A higher level can unlock more costumes, so the list is thrown away and built anew. CurLevel
    // starts at 0, so the first call for a player of level 1 or above passes through here as well.
    if (level > CurLevel) {
      CurLevel = level;
      NewCostumeList.reset();
    }
    const auto isNew = [this](const DressUpGoods& goods) {
      return game.Get<Avatar>().IsNewCostume(*goods.tbSetting, true);
    };
    // The full walk over AllListed happens once per level. Until the next level the list can only
    // shrink, which keeps the regular check cheap.
    if (!NewCostumeList) {
      NewCostumeList.emplace();
      for (const DressUpGoods& goods : AllListed()) {
        if (isNew(goods)) NewCostumeList->push_back(goods);
      }
    } else {
      std::erase_if(*NewCostumeList, [&](const DressUpGoods& goods) { return !isNew(goods); });
    }
    SetVisible("ImgNewCostume", !NewCostumeList->empty() && !ListShown());
  }

  void ShowNewCostume() {
    UpdateNewCostume();
    // The list can still be unset here, because UpdateNewCostume returns early when the tips are
    // switched off.
    if (!NewCostumeList || NewCostumeList->empty()) {
      return game.Get<Ui>().Notice("服饰信息", "暂时没有新服饰解锁，您可以提升等级解锁更多服饰。");
    }
    ShowList(*NewCostumeList);
  }

  void OnListHidden() override {
    // Closing the list records the level instead of single ids. The update after it drops the
    // pieces that no longer count as new, and with them the badge.
    game.Get<Ui>().SaveNewCostume({}, {.avatar_level = CurLevel});
    UpdateNewCostume();
  }

  // The shoot's best outfit: the tab refreshed, then the search list reloaded when one is held.
  void WearBest(const core::WornList& outfit) override { WearOutfit(outfit); }

  // Leaving.

  void LeaveBy(Exit exit) { Leave(LeaveFor(exit)); }

  // Leave picks one of three outcomes: the outfit is kept and GoOn continues, the pieces are taken
  // off and the original is restored, or everything is put back and Restore continues. The exit is
  // captured by value, so each callback still knows where the player was heading.
  DressUpLeave LeaveFor(Exit exit) {
    return {.check = CheckOf(exit),
            .dressed = Keep([this, exit] { GoOn(exit, WornNow()); }),
            .undressed = Keep([this, exit] {
              RestoreOriginal();
              Close();
              // The child's wardrobe opens at once with the restored outfit. Close is finished by
              // now, while the other exits send the restored outfit through the check again.
              if (exit == Exit::ChangeBody) return OpenBabyAvatar(WornNow());
              if (exit != Exit::Close) Check(LeaveFor(exit));
            }),
            .restored = Keep([this, exit] { Restore(exit); })};
  }

  void PressClose() {
    // Shared by the close button and the guide's last cover, so both clear the intermit before
    // leaving.
    game.Get<TaskGuide>().RemoveIntermit();
    LeaveBy(Exit::Close);
  }

  // The outfit is paid for and decent.
  void GoOn(Exit exit, const core::WornList& outfit) {
    // Each case closes the wardrobe before the next window opens or the shoot begins.
    switch (exit) {
      case Exit::Close:
        return Close();
      case Exit::ChangeBody:
        Close();
        return OpenBabyAvatar(outfit);
      case Exit::Ready:
        // The scene gets this outfit directly, because OnDressUpClose returns early in a shoot and
        // does not set it as the player's wearing.
        game.Get<Scene>().RefreshPlayer(outfit);
        Close();
        game.Get<Estimate>().DoEstimate(outfit, BabyInfo.tbWearing);
        return;
      case Exit::Camera:
        Close();
        game.Get<Ui>().OpenWindow(UI_SHARE, {.sLastUI = UI_AVATAR});
        return;
      case Exit::Makeup:
        Close();
        game.Get<Ui>().OpenWindow(UI_AVATARDIY, {.bEstimate = true, .tbWearing = outfit, .tbBaby = BabyInfo});
        return;
    }
  }

  void Restore(Exit exit) {
    // Close and ChangeBody put the original outfit back on. The other three drop the outfit and go
    // on without one: the shoot gets nullopt and the make-up room gets no tbWearing.
    switch (exit) {
      case Exit::Close:
      case Exit::ChangeBody:
        RestoreOriginal();
        Close();
        if (exit == Exit::ChangeBody) OpenBabyAvatar(WornNow());
        return;
      case Exit::Ready:
        // The drop has to precede Close, since OnDressUpClose asks IsDropped to decide whether the
        // outfit is still to be applied.
        DropOutfit();
        Close();
        game.Get<Estimate>().DoEstimate(std::nullopt, BabyInfo.tbWearing);
        return;
      case Exit::Camera:
        DropOutfit();
        Close();
        game.Get<Ui>().OpenWindow(UI_SHARE, {.sLastUI = UI_AVATAR});
        return;
      case Exit::Makeup:
        DropOutfit();
        Close();
        game.Get<Ui>().OpenWindow(UI_AVATARDIY, {.bEstimate = true, .tbBaby = BabyInfo});
        return;
    }
  }

  void OpenBabyAvatar(const core::WornList& outfit) {
    // Outside a shoot there is no child to dress, so this does nothing.
    if (DoEstimate) OpenChildWardrobe(game, BabyInfo, outfit, UI_AVATAR);
  }

  void OnDressUpClose() override {
    // Closing the wardrobe with the list still open records the level just as hiding the list
    // does.
    if (ListShown()) game.Get<Ui>().SaveNewCostume({}, {.avatar_level = CurLevel});
    game.Get<Avatar>().CheckNewCostumeStatus(true);
    // A shoot's outfit stays with the shoot, and a dropped one must not reach the player.
    if (DoEstimate || IsDropped()) return;
    const core::WornList outfit = WornNow();
    // When CheckWearing accepts the outfit, nothing is set and the scene is not redrawn.
    if (game.Get<Avatar>().CheckWearing(outfit)) return;
    // This is where everyday mode applies its result: the outfit tried on becomes the player's
    // wearing at closing. RefreshPlayer follows because it is given no outfit and so depends on
    // what was just set.
    game.Get<Avatar>().SetWearing(outfit);
    game.Get<Scene>().RefreshPlayer();
  }

  // Unset means the list has still to be built for this level; empty means it was built and
  // nothing new is left. ShowNewCostume gives the same notice for both.
  std::optional<std::vector<DressUpGoods>> NewCostumeList;
  // The level for which NewCostumeList was built, and the one recorded as seen when the list is
  // closed.
  int CurLevel = 0;
  Number lastCheck_ = 0;
};

}  // namespace

void RegisterWardrobe(Ui& ui) { ui.AddClass<Wardrobe>(UI_AVATAR); }

}  // namespace perlan::client
