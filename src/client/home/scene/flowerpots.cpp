// The flowerpots of the home garden: the pots with their flowers, ripe and water marks and countdowns, redrawn every
// second, and the lists of a pot and of the quick-garden bubble.
#include "base/text.h"
#include "client/game.h"
#include "client/garden/garden.h"
#include "client/home/scene/home_scene.h"
#include "client/ibshop/windows.h"
#include "client/item/windows.h"
#include "client/scene/scene.h"
#include "client/scene/selection_rows.h"
#include "client/ui/ui.h"
#include "core/item/item.h"
#include "core/me/me.h"
#include "core/task/record.h"
#include "core/view.h"
#include "core/vip/vip.h"

namespace perlan::client {
namespace {

constexpr char TUB_IMAGE[] = "image/ui/garden/garden_tubs";
const std::vector<std::string> TUB_POP{"image/ui/garden/garden_pop"};
const std::vector<std::string> QUICK_POP{"image/ui/garden/garden_easy_icon", "image/ui/garden/garden_easy_icon_hl"};
// Used for the quick-garden bubble and for the list it opens, so the list unfolds where the bubble
// stood.
constexpr Spot QUICK_SPOT{3, 0.9, 0.75};
constexpr char RIPE_MARK[] = "image/ui/garden/garden_hand_ani";
constexpr char WATER_MARK[] = "image/ui/garden/garden_water_ani";
constexpr char COUNTDOWN_BG[] = "image/ui/garden/garden_time_bg";
constexpr char COUNTDOWN_COLOR[] = "#FFFFFF";
// The countdown's text sits a little up and left of its background.
constexpr Number COUNTDOWN_SHIFT_X = -0.01;
constexpr Number COUNTDOWN_SHIFT_Y = 0.005;
constexpr Number POT_TICK = 1;
constexpr int GARDEN_TASK = 300395;
constexpr char GARDEN_TITLE[] = "花园信息";

// The kinds of list: what a pot offers in each state, and the quick-garden list.
enum TubListKind { LIST_PLANT = 1, LIST_HARVEST, LIST_FEED, LIST_WATER_FEED, LIST_QUICK };

// A row with the same grey image in both image slots. OpenTubList uses it for the seed's name,
// which isn't a choice.
host::SelectionRow GreyText(std::string text) {
  constexpr char GREY[] = "image/ui/common/dialog_btn_size_1_gray_9sprite";
  return {GREY, GREY, std::move(text)};
}

Spot TubSpot(const TubPosSetting& place) { return {place.tub_layer, place.tub_posx, place.tub_posy}; }

}  // namespace

// Two tables carry the state. PlantInfoTable_ holds, by pot number, what is drawn for each pot;
// TubSelectList_ holds the open lists, by pot number or, for the quick list, by
// PLANT_FLOWER_POP_INDEX_MAX. hidePops runs when a list opens and recover when it closes.
HomeFlowerpots::HomeFlowerpots(Game& owner, SceneClass& script, HomeVisit& visit, std::function<void()> hidePops,
                               std::function<void()> recover)
    : GamePart(owner),
      script_(script),
      stage_(owner.host.scenes),
      visit_(visit),
      hidePops_(std::move(hidePops)),
      recover_(std::move(recover)) {}

// Drops the records only; nothing is taken off the stage and the timer isn't ended. Leave needs
// the timer's handle, so it has to run before this. Were the pots still on the stage, the next
// ShowTubsPop would draw them a second time.
void HomeFlowerpots::Reset() {
  PlantInfoTable_.clear();
  TubSelectList_.clear();
  ShowQuickFlowerPop_ = false;
  GardenTimer_ = {};
  guideFrame_.reset();
  guideText_.reset();
}

// Draws once at once, so the pots don't wait for the first tick, then leaves the redrawing to the
// timer until Leave ends it.
void HomeFlowerpots::Enter() {
  game.Get<Garden>().SynchronizeFlower();
  ShowTubsPop();
  GardenTimer_ = script_.SetTimer(POT_TICK, script_.Keep([this] {
    ShowTubsPop();
    return true;
  }));
  const core::TaskRecord* task = core.Get<core::Me>().GetTaskInfo(GARDEN_TASK);
  // The planting hint is for a female player whose garden task is active with exactly one entry in
  // tbSubTask.
  if (core.Get<core::Me>().GetPlayerSex() == core::PLAYER_FEMALE && task && task->bActive &&
      Count(task->tbSubTask) == 1) {
    constexpr Spot frame{4, 0.3, 0.55};
    guideFrame_ = stage_.AddImage("image/ui/guide/guide_frame_bottom_left", frame);
    guideText_ = stage_.AddText("点击花盆可以种植花朵~还可以在商城购买更多的花盆哦。", frame, {0.229063, 0.184896});
  }
}

// Draws nothing: pots change on the timer's tick, not here.
void HomeFlowerpots::Refresh() { game.Get<Garden>().CheckGardenRecordTime(); }

void HomeFlowerpots::Leave() { script_.EndTimer(GardenTimer_); }

// Only what changed is drawn again: pots and bubbles once, the flower with its state, marks as they come and go.
void HomeFlowerpots::ShowTubsPop() {
  if (!ShowQuickFlowerPop_) {
    stage_.AddPop(PLANT_FLOWER_POP_INDEX_MAX, QUICK_SPOT, QUICK_POP);
    ShowQuickFlowerPop_ = true;
  }
  const int tubs = core.Get<core::Me>().GetTubsCount();
  // The quick-garden bubble has the id PLANT_FLOWER_POP_INDEX_MAX, so pot bubbles must stay below
  // it. Pots past that bound are neither drawn nor given a bubble.
  for (int tub = 1; tub <= tubs && PLANT_FLOWER_POP_INDEX + tub < PLANT_FLOWER_POP_INDEX_MAX; ++tub) {
    const TubPosSetting* place = game.Get<Garden>().GetTubPosSetting(tub);
    // Skipped before the table is touched, since operator[] would create an entry. An entry thus
    // means that the pot has a place, which the second loop relies on.
    if (!place) continue;
    DrawnPot& pot = PlantInfoTable_[tub];
    if (!pot.nTubImgIndex) pot.nTubImgIndex = stage_.AddImage(TUB_IMAGE, TubSpot(*place));
    // Only a flag, unlike the image ids beside it: the bubble's id follows from the pot number, so
    // there is nothing more to remember.
    if (!pot.nTubPopIndex) {
      stage_.AddPop(PLANT_FLOWER_POP_INDEX + tub, TubSpot(*place), TUB_POP);
      pot.nTubPopIndex = true;
    }
  }
  // Read once, so all pots of one pass are judged at the same moment.
  const TimeStamp now = game.Now();
  const std::map<int, core::PlantRecord>& plants = core.Get<core::Me>().GetPlantTable();
  for (int tub = 1; tub <= tubs; ++tub) {
    if (!PlantInfoTable_.contains(tub)) continue;
    // No record means an empty pot, and whatever is left of its last flower is cleared away.
    if (const core::PlantRecord* plant = Find(plants, tub)) {
      ShowFlower(tub, *plant, now);
    } else {
      HideFlower(tub);
    }
  }
}

// The exchange empties the field as the image is deleted, so a second call finds nothing to
// delete.
void HomeFlowerpots::RemoveMark(DrawnPot& pot) {
  if (pot.nStatusImgIndex) stage_.DelImage(*std::exchange(pot.nStatusImgIndex, std::nullopt));
  pot.ripeMark = false;
}

// A pot has one place for a mark, so the old one goes first. ripeMark tells which of the two is
// up.
void HomeFlowerpots::SetMark(DrawnPot& pot, const TubPosSetting& place, bool ripe) {
  RemoveMark(pot);
  pot.nStatusImgIndex =
      stage_.AddImage(ripe ? RIPE_MARK : WATER_MARK, {place.status_layer, place.status_posx, place.status_posy});
  pot.ripeMark = ripe;
}

// Runs on every tick for an empty pot and does nothing once the fields are empty. The status set
// here makes ShowFlower draw afresh when something is planted.
void HomeFlowerpots::HideFlower(int tub) {
  DrawnPot& pot = PlantInfoTable_[tub];
  pot.nFlowerStatus = core::GARDEN_FLOWER_WAIT_PLANT_STATUS;
  if (pot.nFlowerImgIndex) stage_.DelImage(*std::exchange(pot.nFlowerImgIndex, std::nullopt));
  if (pot.nCountDownImgIndex) stage_.DelImage(*std::exchange(pot.nCountDownImgIndex, std::nullopt));
  if (pot.nCountDownTxtIndex) stage_.DelText(*std::exchange(pot.nCountDownTxtIndex, std::nullopt));
  RemoveMark(pot);
}

// Compares the flower's present look with what the pot last showed. The flower and the mark are
// touched only on a difference, while the countdown's text is replaced on every call.
void HomeFlowerpots::ShowFlower(int tub, const core::PlantRecord& plant, TimeStamp now) {
  const TubPosSetting* place = game.Get<Garden>().GetTubPosSetting(tub);
  if (!place) return;
  DrawnPot& pot = PlantInfoTable_[tub];
  const FlowerLook look = game.Get<Garden>().GetFlowerStatus(&plant, now, false);
  // A copy of the old status, since the field is overwritten further down. It is empty for a pot
  // that has not been drawn yet.
  const std::optional<core::FlowerStatus> drawn = pot.nFlowerStatus;
  // The image is kept only when the same status was drawn before and the image is still there. A
  // first drawing, a fresh planting and a change of status all replace it.
  if (!drawn || *drawn == core::GARDEN_FLOWER_WAIT_PLANT_STATUS || *drawn != look.status || !pot.nFlowerImgIndex) {
    if (pot.nFlowerImgIndex) stage_.DelImage(*pot.nFlowerImgIndex);
    pot.nFlowerImgIndex = stage_.AddImage(look.image, TubSpot(*place));
  }
  if (look.status == core::GARDEN_FLOWER_IS_RIPE_STATUS) {
    // A pot that has just ripened trades its water mark for the ripe one.
    if (drawn != core::GARDEN_FLOWER_IS_RIPE_STATUS || !pot.nStatusImgIndex) SetMark(pot, *place, true);
  } else if (look.needCare.value_or(false)) {
    // A ripe mark can still be up here, when the pot was harvested and planted again between two
    // ticks. It is swapped for the water mark.
    if (!pot.nStatusImgIndex || pot.ripeMark) SetMark(pot, *place, false);
  } else if (pot.nStatusImgIndex) {
    // Neither ripe nor in need of water, for example just after watering: the old mark has to go.
    RemoveMark(pot);
  }
  pot.nFlowerStatus = look.status;
  // The text changes with the time, so it is deleted and added again; its background stays as long
  // as there is a countdown.
  if (pot.nCountDownTxtIndex) stage_.DelText(*std::exchange(pot.nCountDownTxtIndex, std::nullopt));
  if (!look.countdown) {
    if (pot.nCountDownImgIndex) stage_.DelImage(*std::exchange(pot.nCountDownImgIndex, std::nullopt));
    return;
  }
  const Spot countdown{place->countdown_layer, place->countdown_posx, place->countdown_posy};
  if (!pot.nCountDownImgIndex) pot.nCountDownImgIndex = stage_.AddImage(COUNTDOWN_BG, countdown);
  // With a background at x 0.50 and y 0.50, the text lands at x 0.49 and y 0.505.
  pot.nCountDownTxtIndex = stage_.AddText(
      *look.countdown, {countdown.layer, countdown.x + COUNTDOWN_SHIFT_X, countdown.y + COUNTDOWN_SHIFT_Y}, {},
      COUNTDOWN_COLOR);
}

// Shows a list and records what OnSceneListTouchedFlower needs to recognise it and read its rows.
// The last row must be the cancel row, because the stored count doubles as that row's number: 2
// for planting, 5 for the quick list.
void HomeFlowerpots::Open(int key, Spot spot, int type, std::vector<host::SelectionRow> rows) {
  const int count = Count(rows);
  TubSelectList_[key] = {spot.layer, stage_.AddSelectList(SELECT_LIST_BACKGROUND, spot, rows, host::Unfold::Downward),
                         count, type};
  visit_.disableAllPop = true;
  hidePops_();
}

void HomeFlowerpots::OpenTubList(int tub) {
  const TubPosSetting* place = game.Get<Garden>().GetTubPosSetting(tub);
  // A pot whose list is already open is refused. A second one would overwrite the entry and lose
  // the id needed to delete the first.
  if (!place || tub > core.Get<core::Me>().GetTubsCount() || TubSelectList_.contains(tub)) return;
  // Null for an empty pot. The code below relies on GetFlowerStatus answering with the
  // wait-to-plant status in that case, as plant is read without a check once the first two states
  // are ruled out.
  const core::PlantRecord* plant = Find(core.Get<core::Me>().GetPlantTable(), tub);
  const FlowerLook look = game.Get<Garden>().GetFlowerStatus(plant, game.Now(), false);
  if (look.status == core::GARDEN_FLOWER_WAIT_PLANT_STATUS) {
    return Open(tub, TubSpot(*place), LIST_PLANT, {BlueRow("种花"), RedRow("取消")});
  }
  if (look.status == core::GARDEN_FLOWER_IS_RIPE_STATUS) {
    return Open(tub, TubSpot(*place), LIST_HARVEST, {BlueRow("收获"), RedRow("取消")});
  }
  const core::ItemSetting* seed = core.Get<core::Item>().GetItemSetting(plant->nGardenSeed);
  std::vector<host::SelectionRow> rows{GreyText(seed ? seed->name : std::string())};
  const bool water = look.needCare.value_or(false);
  // This row shifts the ones below it. With water the rows are name, water, fertilise, cancel;
  // without it, fertilise moves from row 3 to row 2.
  if (water) rows.push_back(BlueRow("浇水"));
  rows.push_back(BlueRow("施肥"));
  rows.push_back(RedRow("取消"));
  // The kind records which of the two layouts was shown. OnTubRow goes by it, even if the flower's
  // need for water has changed since.
  Open(tub, TubSpot(*place), water ? LIST_WATER_FEED : LIST_FEED, std::move(rows));
}

// Opens for any player; the membership level is asked for only when a row is chosen.
void HomeFlowerpots::OpenQuickList() {
  if (TubSelectList_.contains(PLANT_FLOWER_POP_INDEX_MAX)) return;
  Open(PLANT_FLOWER_POP_INDEX_MAX, QUICK_SPOT, LIST_QUICK,
       {BlueRow("一键种花"), BlueRow("一键浇水"), BlueRow("一键收获"), BlueRow("一键施肥"), RedRow("取消")});
}

// Finds the open list by its layer and id. False means the list isn't one of these; every touch on
// a known list gives true, even one that does nothing.
bool HomeFlowerpots::OnSceneListTouchedFlower(SceneId list, int row) {
  const auto open = std::ranges::find_if(TubSelectList_, [&](const auto& entry) {
    return entry.second.nLayer == list.layer && entry.second.nSelectListId == list;
  });
  if (open == TubSelectList_.end()) return false;
  const int key = open->first;
  // Copied along with the key, because closing the list erases the entry they come from.
  const OpenList chosen = open->second;
  if (row == chosen.nSelectCount) {
    RecoverFlowerPop(key);
    return true;
  }
  // A quick row closes the list whatever comes of it. A pot's row may answer false, which keeps
  // the list open while the touch still counts as handled.
  if (chosen.nType == LIST_QUICK) {
    OnQuickRow(row);
  } else if (!OnTubRow(key, chosen.nType, row)) {
    return true;
  }
  RecoverFlowerPop(key);
  return true;
}

// The seed's name heads the list of a growing flower and answers nothing.
bool HomeFlowerpots::OnTubRow(int tub, int type, int row) {
  // Opens the backpack on its garden page. The pick carries the pot number, so the item chosen
  // there can be applied to this pot.
  const auto backpack = [this](PickMode pick) {
    game.Get<Ui>().OpenWindow(UI_ITEM, {.nPage = TAB_GARGEN_ITEM, .pick = std::move(pick)});
  };
  switch (type) {
    case LIST_PLANT:
      if (row == 1) backpack(PickSeed{tub});
      return true;
    case LIST_HARVEST:
      if (row == 1) game.Get<Garden>().HarvestFlower(tub);
      return true;
    case LIST_FEED:
      // The seed's name: false leaves the list as it is.
      if (row == 1) return false;
      if (row == 2) backpack(PickGardenItem{tub});
      return true;
    case LIST_WATER_FEED:
      if (row == 1) return false;
      // A failed watering is reported, and the list closes just as after a success.
      if (row == 2 && !game.Get<Garden>().TakeCareFlower(tub)) game.Get<Ui>().Notice("浇水信息", "浇水失败");
      if (row == 3) backpack(PickGardenItem{tub});
      return true;
    default:
      return true;
  }
}

// Checks the membership first, then acts on all pots. A level without settings counts as one that
// lacks the feature.
void HomeFlowerpots::OnQuickRow(int row) {
  const core::VipLevelSetting* vip =
      core.Get<core::Vip>().GetVipLevelSetting(core.Get<core::Me>().GetBaseAttrib().nVipLevel);
  if (!vip || !vip->quick_garden) {
    game.Get<Ui>().Confirm(
        GARDEN_TITLE,
        "你当前会员等级不足会员1级，无法使用花园的一键功能，是否提升会员等级，就可以使用更便捷的功能管理花园了"
        "。",
        {"去提升", "不了"}, script_.Keep([this] { game.Get<Ui>().OpenWindow(UI_IBSHOP, {.nPage = IBSHOP_MONEY2}); }));
    return;
  }
  switch (row) {
    case 1:
      // No pot is named here, unlike the pick from a pot's own list.
      game.Get<Ui>().OpenWindow(UI_ITEM, {.nPage = TAB_GARGEN_ITEM, .pick = PickSeed{}});
      break;
    case 2:
      game.Get<Garden>().TakeCareAllFlower();
      break;
    case 3:
      game.Get<Garden>().HarvestAllFlower();
      break;
    case 4:
      game.Get<Ui>().OpenWindow(UI_ITEM, {.nPage = TAB_GARGEN_ITEM, .pick = PickGardenItem{}});
      break;
    default:
      break;
  }
}

// The list is deleted before its entry, which holds the id, and recover_ runs last, when the table
// no longer contains it. An unknown key does nothing, so recover_ runs once for each list closed.
void HomeFlowerpots::RecoverFlowerPop(int key) {
  const auto open = TubSelectList_.find(key);
  if (open == TubSelectList_.end()) return;
  stage_.DelSelectList(open->second.nSelectListId);
  TubSelectList_.erase(open);
  recover_();
}

}  // namespace perlan::client
