// The magazine manager's list of cover shoots, the player's own and those with a child, and their booking; in quick
// mode a shoot already rated five stars is shot at once.
#include "client/estimate/estimate.h"
#include "client/estimate/ui/screens.h"
#include "client/estimate/windows.h"
#include "client/guide/guide.h"
#include "client/ibshop/windows.h"
#include "client/scene/scene.h"
#include "client/shared/booking_row.h"
#include "client/task_guide/task_guide.h"
#include "client/ui/screen.h"
#include "core/baby/record.h"
#include "core/estimate/record.h"
#include "core/item/constants.h"
#include "core/item/item.h"
#include "core/item/settings.h"
#include "core/me/me.h"
#include "core/view.h"
#include "core/vip/vip.h"

namespace perlan::client {
namespace {

// Lists the shoots in two tables, one per page, and books or at once shoots the one whose button
// is pressed. Opening the window splits the estimate group's entries into two lists, and showing a
// page fills its table from one of them. A press goes from the table through the row's index back
// to that list, then through the lock, the quick mode's conditions and a confirmation to the
// estimate group. The current page and the quick flag steer both the drawing and the press. Both
// lists must be filled before a page is shown.
constexpr char TITLE[] = "杂志拍摄";
constexpr char QUICK_TITLE[] = "闪拍";
constexpr int CHILD_PAGE_LEVEL = 40;
constexpr int GUIDE_BOOK_SHOOT = 35;
constexpr char RED[] = "#F8405F";
constexpr char GREEN[] = "#00EC00";

// Tags tell apart the objects within one cell. They count on from BOOKING_ROW_TAGS, and TAG_STAR
// takes five in a row because DrawRow adds 0 to 4 to it, so a new tag must not be put inside that
// run.
enum Tag : int {
  TAG_STAR = BOOKING_ROW_TAGS,  // five of them
  TAG_PLACE_CAPTION = TAG_STAR + 5,
  TAG_PLACE,
  TAG_CONDITION_CAPTION,
  TAG_CONDITION,
  TAG_SHADE,
  TAG_LOCK_FRAME,
  TAG_LOCK_ICON,
  TAG_LOCK_LEVEL,
  TAG_LOCK_SEX,
  TAG_LOCK_CLOSE,
  TAG_ORDER,
  TAG_FLICKER,
};

class OrderEstimate final : public Window {
 public:
  using Window::Window;

  void OnOpen(const OrderEstimateArgs& args) {
    game.Get<TaskGuide>().ClearGuide(true);
    quick_ = args.bQuick;
    // The test is whether the entry names a child's sex at all, not which one: a shoot for a boy
    // and one for a girl both go to list 1.
    for (const EstimateListEntry& entry : game.Get<Estimate>().GetEstimateList())
      lists_[entry.nBabySex ? 1 : 0].push_back(entry);
    const bool childPage = core.Get<core::Me>().GetBaseAttrib().nLevel >= CHILD_PAGE_LEVEL;
    if (!childPage) Hide("BtnBaby");
    CloseOn("BtnClose");
    for (const Table& table : {roles_, babies_})
      table.OnCellButton([this](int index, int tag) { OnCellButton(index, tag); });
    pages_.OnPageActive([this](int page) { ShowPage(page); });
    // Selected last, once the lists and the page handler are in place. A request for page 1 gives
    // way to page 0 below the child page's level: at level 39 the window opens on the player's own
    // shoots, at level 40 on those with a child.
    pages_.SetActivePageIdx(args.nPage == 1 && childPage ? 1 : 0);
  }

 private:
  void OnClose() override { game.Get<TaskGuide>().RemoveIntermit(); }

  // Read in three places: the row's flicker, the guide index of the confirmation, and the step
  // forward once a booking succeeds.
  bool IsGuided() const {
    return core.Get<core::Me>().GetPlayerSex() == core::PLAYER_FEMALE &&
           core.Get<core::Me>().GetGuideInfo() == GUIDE_BOOK_SHOOT;
  }

  void ShowPage(int page) {
    // Whatever isn't 1 becomes 0, so page_ can index lists_ without a further check.
    page_ = page == 1 ? 1 : 0;
    const std::vector<EstimateListEntry>& list = lists_[page_];
    SetVisible(page_ == 0 ? "TxtNoRoleMsg" : "TxtNoBabyMsg", list.empty());
    // The two pages' tables are each drawn from their own list, also when the host draws one again behind the other.
    (page_ == 0 ? roles_ : babies_).Fill(Count(list), [this, page = page_](const Cell& cell, int index) {
      if (index == 0) cell.ClearObj();
      if (index < Count(lists_[page])) DrawRow(cell, lists_[page][index]);
    });
  }

  // A row ends in one of four ways: locked, booked already, without a button because another shoot
  // is booked, or with a button to press. The lock is looked at first, so a booking doesn't change
  // how a locked row ends.
  void DrawRow(const Cell& cell, const EstimateListEntry& entry) const {
    const core::EstimateShoot* booked = core.Get<core::Me>().GetCurrentEstimate();
    const bool isBooked = booked && booked->nId == entry.nEstimateId;
    const EstimateDesc* desc = game.Get<Estimate>().GetEstimateDesc(entry.nEstimateId);
    const core::EstimateHistory* history = core.Get<core::Me>().GetEstimateHistory(entry.nEstimateId);
    DrawBookingRow(cell, isBooked, desc, "image/ui/estimate/estimate_pic_base");
    const int best = history ? history->nMaxStar : 0;
    // A best result of 3 lights the tags TAG_STAR to TAG_STAR + 2 and leaves the last two dull; a
    // shoot without history counts as 0 and has five dull stars.
    for (int star = 1; star <= 5; ++star) {
      cell.SetImageObj(TAG_STAR + star - 1, best >= star ? "image/ui/estimate/order_estimate_star"
                                                         : "image/ui/estimate/order_estimate_star_dull");
    }
    cell.SetTextObj(TAG_PLACE_CAPTION, "地点：");
    if (const SceneSetting* scene = desc ? game.Get<Scene>().GetSceneSetting(desc->scene) : nullptr) {
      cell.SetTextObj(TAG_PLACE, Text(scene->citydesc, "·", scene->scenedesc));
    }
    cell.SetTextObj(TAG_CONDITION_CAPTION, "条件：");
    const std::string label = quick_ ? "闪拍" : "预约";
    if (entry.bLocked) {
      cell.SetTextObj(TAG_CONDITION, "您尚未解锁这个主题");
      return DrawLock(cell, entry, label);
    }
    cell.SetTextObj(TAG_CONDITION, "您已经解锁了这个主题");
    if (isBooked) return cell.SetImageObj(TAG_ORDER, "image/ui/common/order_complete_text");
    if (booked) return;
    cell.SetBtnObj(TAG_ORDER, WithHighlight("image/ui/common/btn_size_2_uu_9sprite"), label);
    if (IsGuided() || game.Get<TaskGuide>().GetGuideEstimateId() == entry.nEstimateId) {
      cell.SetImageObj(TAG_FLICKER, "image/ui/guide/icon_flicker");
    }
  }

  // Shows the first requirement that isn't met, the player's level before the child's. If neither
  // explains the lock, the row gets a button after all, and Press answers it with a refusal.
  void DrawLock(const Cell& cell, const EstimateListEntry& entry, const std::string& label) const {
    if (core.Get<core::Me>().GetBaseAttrib().nLevel < entry.nReqLevel) {
      cell.SetImageObj(TAG_SHADE, "image/ui/common/shade_9sprite");
      cell.SetImageObj(TAG_LOCK_FRAME, "image/ui/common/frame_lock_base_9sprite");
      cell.SetImageObj(TAG_LOCK_ICON, "image/ui/common/lock_icon");
      cell.SetTextObj(TAG_LOCK_LEVEL, Text(entry.nReqLevel, "级"));
      return;
    }
    if (entry.nBabySex) {
      const core::BabyAttrib* child = core.Get<core::Me>().GetBabyBaseAttrib(*entry.nBabySex);
      // Without such a child both conditions fail, while a requirement left unset counts as 0. A
      // child of level 12 and closeness 80 against 10 and 100 gives a green level and a red
      // closeness, and the row stays locked.
      const bool levelMet = child && child->nLevel >= entry.nBabyLevel.value_or(0);
      const bool closeMet = child && child->nClose >= entry.nBabyClose.value_or(0);
      if (!levelMet || !closeMet) {
        cell.SetImageObj(TAG_SHADE, "image/ui/common/shade_9sprite");
        cell.SetImageObj(TAG_LOCK_FRAME, "image/ui/common/frame_lock_base_9sprite", {.width = 0.9});
        cell.SetImageObj(TAG_LOCK_ICON, "image/ui/common/lock_icon");
        cell.SetTextObj(TAG_LOCK_SEX, *entry.nBabySex == core::PLAYER_MALE ? "男孩" : "女孩");
        cell.SetTextObj(TAG_LOCK_LEVEL, Text(entry.nBabyLevel.value_or(0), "级"), {.color = levelMet ? GREEN : RED});
        cell.SetTextObj(TAG_LOCK_CLOSE, Text("亲密度：", entry.nBabyClose.value_or(0)),
                        {.color = closeMet ? GREEN : RED});
        return;
      }
    }
    cell.SetBtnObj(TAG_ORDER, {"image/ui/common/btn_size_2_uu_9sprite"}, label);
  }

  // The row's index is looked up in the list of the current page, since both tables share this
  // handler.
  void OnCellButton(int index, int tag) {
    const std::vector<EstimateListEntry>& list = lists_[page_];
    if (tag != TAG_ORDER || index < 0 || index >= Count(list)) return;
    Press(list[index]);
  }

  void Press(const EstimateListEntry& entry) {
    Ui& ui = game.Get<Ui>();
    if (entry.bLocked) return ui.MsgBox(TITLE, "您未满足拍摄条件，无法参加此次拍摄！", {.bNoSfx = true});
    const bool vipRight = core.Get<core::Vip>().GetOwnVipSetting().unlock_quick_estimate;
    const core::ItemSetting* card = core.Get<core::Item>().GetQuickCardItemSetting(core::QUICK_CARD_TYPE_COMMON);
    const int cards = card ? core.Get<core::Me>().GetItemCount(card->id) : 0;
    // Comes before the star check: in quick mode, a player with neither the right nor a card can't
    // book an unfinished shoot here either.
    if (quick_ && !vipRight && cards <= 0) return AskToRaiseVip();
    const core::EstimateHistory* history = core.Get<core::Me>().GetEstimateHistory(entry.nEstimateId);
    if (quick_ && history && history->nMaxStar == core::ESTIMATE_STAR_MAX) {
      if (vipRight) return game.Get<Estimate>().QuickEstimate(entry.nEstimateId);
      // The card's setting can't be null here: without the VIP right, only a count above 0 gets
      // this far, and a null setting gives 0.
      ui.MsgBox(QUICK_TITLE, Text("发现有未使用的", card->name, ",请选择是否使用？(拥有", cards, "张)"),
                {.nType = MB_OKCANCEL,
                 .tbLabel = {"使用", "不使用"},
                 .fnCallback = Keep([this, id = entry.nEstimateId](int button) {
                   button == 1 ? game.Get<Estimate>().QuickEstimate(id) : AskToRaiseVip();
                 })});
      return;
    }
    // Reached in normal mode, and in quick mode for a shoot short of the full stars, which is then
    // booked the ordinary way.
    const bool guided = !quick_ && IsGuided();
    ui.MsgBox(quick_ ? QUICK_TITLE : TITLE,
              quick_ ? "您需要五星完成此杂志拍摄后，才能进行闪拍，是否预约此杂志拍摄？" : "确认要预定这期拍摄吗？",
              {.nType = MB_OKCANCEL,
               .bNoSfx = true,
               .nGuideIndex = guided ? std::optional<int>(1) : std::nullopt,
               .fnCallback = Keep([this, id = entry.nEstimateId](int button) {
                 if (button == 1) Book(id);
               })});
  }

  // A refused order leaves the window open and the guide where it was.
  void Book(int themeId) {
    if (!game.Get<Estimate>().OrderEstimate(themeId)) return;
    if (IsGuided()) game.Get<Guide>().GuideNext();
    const core::EstimateCount* count = core.Get<core::Me>().GetEstimateCountInfo();
    // With 3 shoots allowed and 1 counted for today, 2 are left; no record counts as 0. A negative
    // result skips the notice, but the window still closes.
    const int left = core.Get<core::Vip>().GetOwnVipSetting().max_estimate - (count ? count->On(game.Now()) : 0);
    const EstimateDesc* desc = game.Get<Estimate>().GetEstimateDesc(themeId);
    if (left >= 0) {
      game.Get<Ui>().Notice(TITLE,
                            Text("您已经成功预约", desc ? desc->desc : "", "，您今日还剩", left, "次免费拍摄机会。"));
    }
    Close();
  }

  void AskToRaiseVip() {
    game.Get<Ui>().MsgBox(
        QUICK_TITLE, "您的会员等级不足无法进行闪拍，是否提升会员等级开通此功能？",
        {.nType = MB_OKCANCEL, .tbLabel = {"去提升", "不了"}, .fnCallback = [&ui = game.Get<Ui>()](int button) {
           if (button == 1) ui.OpenWindow(UI_IBSHOP, {.nPage = IBSHOP_MONEY2});
         }});
  }

  Pages pages_ = Bind<Pages>("PageEstimate");
  Table roles_ = Bind<Table>("TbvRoleList");
  Table babies_ = Bind<Table>("TbvBabyList");
  bool quick_ = false;
  int page_ = 0;
  // Index 0 holds the player's own shoots, 1 those with a child. Filled in OnOpen and not changed
  // afterwards, so the index a row was drawn with still finds its entry when pressed.
  std::array<std::vector<EstimateListEntry>, 2> lists_;
};

}  // namespace

void RegisterOrderEstimate(Ui& ui) { ui.AddClass<OrderEstimate>(UI_ORDERESTIMATE); }

}  // namespace perlan::client
