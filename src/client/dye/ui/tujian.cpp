// The collection catalogue: a card for each set of dyed costumes with its progress, and the set's reward screen, on
// which the player wears the whole set and claims its reward once she owns all of it.
#include "client/dye/ui/screens.h"
#include "client/dye/windows.h"
#include "client/item/item.h"
#include "client/npc/painters.h"
#include "client/reward/windows.h"
#include "client/runtime/client.h"
#include "client/scene/scene.h"
#include "client/shared/goods_view.h"
#include "client/ui/screen.h"
#include "core/avatar/avatar.h"
#include "core/me/me.h"
#include "core/shop/shop.h"
#include "core/view.h"

namespace perlan::client {
namespace {

constexpr char FAILED[] = "领奖失败";
constexpr int GRID_COLUMNS = 3;
constexpr int TAG_FRAME = 1;
constexpr int TAG_TITLE = 2;
constexpr int TAG_NAME = 3;
constexpr int TAG_PROGRESS_FRAME = 4;
constexpr int TAG_PROGRESS = 5;
constexpr int TAG_PICTURE = 6;
// The costume cells of the reward screen reuse numbers of the catalogue cards above, such as 1 for
// both TAG_FRAME and TAG_BG. Nothing clashes, because DrawCard and DrawCell fill cells of
// different grids.
constexpr int TAG_BG = 1;
constexpr int TAG_ICON = 2;
constexpr int TAG_COVER = 3;
constexpr int TAG_OUTLINE = 4;
constexpr int TAG_SELECTED = 5;

class RanseTujian final : public Window {
 public:
  using Window::Window;

  void OnOpen() {
    sets_.clear();
    for (const auto& [id, set] : core.Get<core::Shop>().GetIllutrateList()) sets_.push_back(set);
    const Grid cards = Bind<Grid>("TBv");
    // As many columns as sets puts the cards in one row; the lower bound of 1 keeps the column
    // count valid when there is no set.
    cards.Fill(Count(sets_), std::max(1, Count(sets_)), [this](const Cell& cell, int index) { DrawCard(cell, index); });
    cards.OnTouch([this](int index) {
      // Looks the set up by id, as DrawCard does, so a touch opens the set that was drawn: index 0
      // opens id 1. An id without a set opens nothing.
      if (const core::IllutrateSet* set = core.Get<core::Shop>().GetIllutrateList(index + 1))
        game.Get<Ui>().OpenWindow(UI_DYE_REWARD, *set);
    });
    CloseOn("BtnClose");
  }

 private:
  // The card in column x is the set whose id is x + 1.
  void DrawCard(const Cell& cell, int index) const {
    const core::IllutrateSet* set = core.Get<core::Shop>().GetIllutrateList(index + 1);
    if (!set) return;
    cell.SetImageObj(TAG_FRAME, "image/ui/dye/illustrate_frame");
    cell.SetImageObj(TAG_TITLE, "image/ui/dye/illustrate_title");
    cell.SetTextObj(TAG_NAME, set->name);
    cell.SetImageObj(TAG_PROGRESS_FRAME, "image/ui/common/frame_size_12_9sprite");
    cell.SetTextObj(TAG_PROGRESS,
                    Text("收集进度", core.Get<core::Shop>().CountOwned(*set), "/", Count(set->costume_list)));
    cell.SetImageObj(TAG_PICTURE, Text("image/ui/dye/", set->image));
  }

  std::vector<core::IllutrateSet> sets_;
};

// Shows one set and hands out its reward. The selection lives in selected_, which DrawCell reads
// as it draws; whether the reward was claimed is asked of the shop at opening and again in Claim.
class DyeReward final : public Window {
 public:
  using Window::Window;

  void OnOpen(const core::IllutrateSet& set) {
    // Kept as a copy, since the button and grid handlers set below read it after this call has
    // returned.
    set_ = set;
    selected_.reset();
    SetTxt("TxtCount", Text("收集度：", core.Get<core::Shop>().CountOwned(set_), "/", Count(set_.costume_list)));
    // A set without a picture of its own shows the icon of its reward item.
    SetImage("ImgReward",
             set_.reward_pic.empty() ? game.Get<Item>().GetItemIcon(set_.reward_item.value_or(0), 2) : set_.reward_pic);
    SetTxt("TxtItemCount", Amount());
    SetTxt("TxtName", "");
    // Gives back at closing what this opening hid, also in a scene without a player figure (the contest stage).
    npcHidden_ = !game.Get<Scene>().AreAllNpcHidden();
    // Has to come after the question above: asked later, it would find the figures already hidden,
    // and OnClose would not bring them back.
    game.Get<Scene>().HideAllNpc();
    // The figure wears the whole list, whether or not the player owns the pieces.
    figure_.Show(core.Get<core::Me>().GetPlayerSex(), core.Get<core::Avatar>().SupplyAvatar(set_.costume_list));
    grid_.Fill(Count(set_.costume_list), GRID_COLUMNS, [this](const Cell& cell, int index) { DrawCell(cell, index); });
    grid_.OnTouch([this](int index) { Select(index); });
    grid_.OnCellButton([this](int index, int) { Select(index); });
    ShowClaimed(core.Get<core::Shop>().GetRanSeTujianGetInfo(set_.id));
    OnClick("BtnInfo", [this] {
      game.Get<Ui>().OpenWindow(UI_SIGNIN_DETAIL, {.tbReward = {.money1 = set_.reward_money1.value_or(0),
                                                                .money2 = set_.reward_money2.value_or(0),
                                                                .fame = set_.reward_fame.value_or(0),
                                                                .item_id = set_.reward_item,
                                                                .item_count = set_.reward_count,
                                                                .status = STATUS_VIP_WELFARE}});
    });
    OnClick("BtnFunc", [this] { Claim(); });
    CloseOn("BtnClose");
  }

 protected:
  void OnClose() override {
    if (npcHidden_) game.Get<Scene>().ShowAllNpc();
    figure_.Hide();
  }

 private:
  // The first case that holds gives the text: an item with count 3 gives ×3. A single item without
  // money or fame gives an empty string, so no ×1 appears.
  std::string Amount() const {
    if (set_.reward_item.value_or(0) > 0 && set_.reward_count > 1) return Text("×", set_.reward_count);
    if (set_.reward_money1) return Text("×", *set_.reward_money1);
    if (set_.reward_money2) return Text("×", *set_.reward_money2);
    if (set_.reward_fame) return Text("×", *set_.reward_fame);
    return "";
  }

  void DrawCell(const Cell& cell, int index) const {
    // Nth counts from 1 and the grid from 0, hence the added 1.
    const int* costume = Nth(set_.costume_list, index + 1);
    if (!costume) return;
    cell.SetImageObj(TAG_BG, CELL_BACKGROUND);
    cell.SetImageObj(TAG_ICON, FitCostumeIcon(game, *costume, SQUARE_CELL));
    cell.SetImageObj(TAG_COVER, "image/ui/avatar/costume_outline_9sprite");
    cell.SetImageObj(TAG_OUTLINE, "image/ui/avatar/costume_base_outline_9sprite");
    // An empty selected_ equals no index, so nothing is marked before the first touch.
    if (selected_ == index) cell.SetImageObj(TAG_SELECTED, CELL_SELECTED);
  }

  void Select(int index) {
    const int* costume = Nth(set_.costume_list, index + 1);
    if (!costume) return;
    // Set before the reload, because DrawCell compares it with the index of the cell it draws; the
    // redraw also takes the mark off the former cell.
    selected_ = index;
    SetTxt("TxtName", CostumeName(game, *costume));
    grid_.ReloadData();
  }

  void ShowClaimed(bool claimed) const {
    const Button button = Bind<Button>("BtnFunc");
    button.SetLabel(claimed ? "已领取" : "领奖");
    button.SetEnabled(!claimed);
  }

  // The rule pays the first reward that the set has, and the pop-up shows that one.
  RewardRecord Paid() const {
    // Presence decides, not the amount. A set with money2 20 and fame 5 but no money1 yields
    // nMoney2 20 alone.
    if (set_.reward_money1) return {.nMoney1 = *set_.reward_money1};
    if (set_.reward_money2) return {.nMoney2 = *set_.reward_money2};
    if (set_.reward_fame) return {.nFame = *set_.reward_fame};
    if (set_.reward_item) return {.nItemId = set_.reward_item, .nItemCount = set_.reward_count};
    return {};
  }

  // The two checks on local data come first, so the player learns the exact reason before a
  // request is sent; a refusal by the rule gets a general notice and leaves the button enabled for
  // another try.
  void Claim() {
    if (core.Get<core::Shop>().GetRanSeTujianGetInfo(set_.id)) {
      return game.Get<Ui>().Notice(FAILED, "你已经领取过该奖励，请勿重复领取！");
    }
    if (core.Get<core::Shop>().CountOwned(set_) < Count(set_.costume_list)) {
      return game.Get<Ui>().Notice(FAILED, "该服装还未收集全，继续努力吧！");
    }
    if (!game.Get<Client>().PostSync(core::action::RANSE_TUJIAN, {.id = set_.id})) {
      return game.Get<Ui>().Notice("提示", "操作失败，请重试！");
    }
    game.Get<Ui>().OpenWindow(UI_RECVREWARD, {.tbReward = Paid()});
    ShowClaimed(true);
  }

  Grid grid_ = Bind<Grid>("GrdWearing");
  UiPaintNpc figure_{game, Bind<AvatarView>("AvtMiddle")};
  core::IllutrateSet set_;
  std::optional<int> selected_;
  // True when this window hid the figures and so has to show them again.
  bool npcHidden_ = false;
};

}  // namespace

void RegisterRanseTujian(Ui& ui) { ui.AddClass<RanseTujian>(UI_RANSE_TUJIAN); }
void RegisterDyeReward(Ui& ui) { ui.AddClass<DyeReward>(UI_DYE_REWARD); }

}  // namespace perlan::client
