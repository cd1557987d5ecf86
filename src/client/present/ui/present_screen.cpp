// Every kind of present for one player: those that are sent, from stock or bought, and the draws, free a few times a
// day or paid. The selected cell carries the action and the detail.
#include "client/gift/gift.h"
#include "client/gift/windows.h"
#include "client/lbs/windows.h"
#include "client/lottery/windows.h"
#include "client/player/player.h"
#include "client/present/present.h"
#include "client/present/ui/screens.h"
#include "client/present/windows.h"
#include "client/relation/relation.h"
#include "client/relation/windows.h"
#include "client/ui/screen.h"
#include "core/me/me.h"
#include "core/present/present.h"
#include "core/view.h"

namespace perlan::client {
namespace {

constexpr int COLUMNS = 5;
// Ten cells in five columns make two rows a page.
constexpr int PAGE_CELLS = 10;

// These numbers tie the two sides of a cell together: DrawCell places its parts under them, and
// the cell button handler gets them back to tell the action from the detail.
enum CellTag {
  TAG_BG = 1,
  TAG_ICON,
  TAG_STRIP,
  TAG_CAPTION,
  TAG_CAPTION2,
  TAG_PRICE_ICON,
  TAG_PRICE,
  TAG_ACTION,
  TAG_DETAIL
};

struct Price {
  std::string_view icon;
  Number amount = 0;
};

// Cash when the row has it; else diamonds, the bound price before the paid one.
std::optional<Price> PriceOf(const core::PresentSetting& present) {
  // A zero price counts as no price, and so does an absent price1. With none above zero the result
  // is empty and the cell shows no price.
  if (present.price1 && *present.price1 > 0) return Price{"image/ui/player/money1_size_2", *present.price1};
  if (present.price2 > 0) return Price{"image/ui/player/money2_size_2", present.price2};
  if (present.price3 > 0) return Price{"image/ui/player/money2_size_2", present.price3};
  return {};
}

// A touch becomes a position over all pages, which is kept in the Present group and not here.
// DrawCell, Act and ShowDetail read it back from there, so the selection outlasts a page turn and
// the window itself.
class PresentScreen final : public Window, public PresentApi {
 public:
  using Window::Window;

  void OnOpen(const PresentArgs& args) {
    Hide("WndAni");
    player_ = args;
    Hide("BtnDrawing", "BtnStuff");
    for (const WindowKey other : {WindowKey(UI_GIFT), WindowKey(UI_LBSDETAILINFO), WindowKey(UI_FRIEND)}) {
      game.Get<Ui>().CloseWindow(other);
    }
    OnClick("BtnClose", [this] { Close(); });
    OnClick("BtnLeft", [this] { Turn(-1); });
    OnClick("BtnRight", [this] { Turn(1); });
    grid_.OnTouch([this](int index) { Select(index); });
    grid_.OnCellButton([this](int index, int tag) {
      // Selecting comes first, because Act and ShowDetail take the present from the stored
      // selection and not from the index touched.
      Select(index);
      if (tag == TAG_ACTION) Act();
      if (tag == TAG_DETAIL) ShowDetail();
    });
    // Activate is reached only through this handler, and it fills the list and the grid, so the
    // handler is set before the page index is.
    pages_.OnPageActive([this](int) { Activate(); });
    pages_.SetActivePageIdx(pages_.GetActivePageIdx());
  }

  void ReloadData() override { grid_.ReloadData(); }

 private:
  void Activate() {
    page_ = 1;
    // The list is rebuilt from the settings, so a second activation does not double it. The page
    // goes back to 1 while the stored selection stays, and may then lie on another page.
    presents_.clear();
    for (const auto& [id, present] : core.Get<core::Present>().GetPresentSetting()) presents_.push_back(id);
    // Presents with the same order_index keep the order of the settings table. The lookup needs no
    // null test, since the ids were just taken from that table.
    std::ranges::stable_sort(presents_, {},
                             [this](int id) { return core.Get<core::Present>().GetPresentSetting(id)->order_index; });
    ShowPage();
    grid_.Fill(PAGE_CELLS, COLUMNS, [this](const Cell& cell, int index) { DrawCell(cell, index); });
  }

  // Rounds up: 23 presents give (23 + 9) / 10 = 3 pages, and an empty list gives 0.
  int PageCount() const { return (Count(presents_) + PAGE_CELLS - 1) / PAGE_CELLS; }

  void ShowPage() const {
    SetTxt("TxtPage", Text(page_, "/", PageCount()));
    Show("BtnLeft", "BtnRight");
    if (page_ <= 1) Hide("BtnLeft");
    if (page_ >= PageCount()) Hide("BtnRight");
  }

  void Turn(int step) {
    // The upper bound is raised to 1 because an empty list has 0 pages, and std::clamp must not
    // get a high bound below the low one.
    page_ = std::clamp(page_ + step, 1, std::max(1, PageCount()));
    ShowPage();
    grid_.ReloadData();
  }

  // From 1 over all pages.
  int PositionOf(int index) const { return (page_ - 1) * PAGE_CELLS + index + 1; }

  // Null for a cell without a present. With 23 presents, page 3 has cells for positions 21 to 30,
  // and those from 24 on are empty.
  const core::PresentSetting* At(int position) const {
    const int* id = Nth(presents_, position);
    return id ? core.Get<core::Present>().GetPresentSetting(*id) : nullptr;
  }

  void DrawCell(const Cell& cell, int index) const {
    // The fourth cell of page 2 has index 3, which gives 10 + 3 + 1 = 14.
    const int position = PositionOf(index);
    const core::PresentSetting* present = At(position);
    if (!present || !core.Get<core::Me>().GetPlayer()) return;
    const TimeStamp now = game.Now();
    cell.SetImageObj(TAG_BG, "image/ui/common/frame_size_6_9sprite");
    cell.SetImageObj(TAG_ICON, present->icon);
    cell.SetImageObj(TAG_STRIP, "image/ui/common/shade_base_9sprite");
    const auto showPrice = [&] {
      if (const std::optional<Price> price = PriceOf(*present)) {
        cell.SetImageObj(TAG_PRICE_ICON, price->icon);
        cell.SetTextObj(TAG_PRICE, price->amount);
      }
    };
    // Stock hides the price. With 2 that expire today and 3 owned, both captions are used; with
    // only the 3 owned, they move up into the first caption; with neither, the price is shown.
    if (present->type == core::PRESENT_TYPE_NORMAL) {
      const int free = core.Get<core::Present>().GetFreePresent(now, present->id);
      const int owned = core.Get<core::Present>().GetPresentInfo(present->id);
      if (free > 0) cell.SetTextObj(TAG_CAPTION, Text("拥有×", free, "，今日过期"));
      if (owned > 0) cell.SetTextObj(free > 0 ? TAG_CAPTION2 : TAG_CAPTION, Text("拥有×", owned));
      if (free <= 0 && owned <= 0) showPrice();
    } else if (present->type == core::PRESENT_TYPE_FREE_REWARD) {
      cell.SetTextObj(TAG_CAPTION, Text("免费抽", core.Get<core::Present>().GetLeftFreeCount(now), "次"));
    } else {
      showPrice();
    }
    // Only the selected cell goes on to get the two buttons.
    if (position != game.Get<Present>().GetSelectedPosition()) return;
    cell.SetBtnObj(TAG_ACTION, WithHighlight("image/ui/common/btn_size_4_9sprite"),
                   present->type == core::PRESENT_TYPE_NORMAL ? "赠送" : "抽奖");
    cell.SetBtnObj(TAG_DETAIL, WithHighlight("image/ui/common/btn_size_4_9sprite"), "查看");
  }

  void Select(int index) {
    // A touch on an empty cell keeps the earlier selection.
    if (!At(PositionOf(index))) return;
    game.Get<Present>().SetSelectedPosition(PositionOf(index));
    // The whole grid is redrawn, so the buttons leave the cell selected before and appear on the
    // new one.
    grid_.ReloadData();
  }

  // The action of the selected cell. A normal present is sent, after a question that names what it
  // uses: those expiring today, then owned ones, then price2, then price3. Other types are draws.
  // The stock read here shapes the question and the money check; the request itself carries just
  // the account and the present's id.
  void Act() {
    const core::PresentSetting* present = At(game.Get<Present>().GetSelectedPosition());
    if (!present) return;
    const int id = present->id;
    const core::BaseAttrib& base = core.Get<core::Me>().GetBaseAttrib();
    // Ends with the closing bracket of a sentence that the price3 texts below open with "(当前拥有",
    // so it fits only at their end.
    const std::string wallet = Text(base.nMoney3, "付费钻石和", base.nMoney2, "免费钻石)");
    if (present->type == core::PRESENT_TYPE_NORMAL) {
      const std::string shown = game.Get<Relation>().GetFriendRemark(player_.account, player_.name);
      const int free = core.Get<core::Present>().GetFreePresent(game.Now(), id);
      const int owned = core.Get<core::Present>().GetPresentInfo(id);
      std::string text = Text("你确定要将", present->name, "赠送给", shown, "吗？");
      if (free > 0) {
        text += Text("（当前拥有限今日使用的", present->name, free, "个）");
      } else if (owned > 0) {
        text += Text("（当前拥有", present->name, owned, "个）");
      } else if (present->price2 > 0) {
        // CheckMoney comes before the question, so a player who fails it sees no confirmation.
        // This price is paid in diamonds, while price3 goes through CheckMoney3 for paid diamonds.
        if (!game.Get<Player>().CheckMoney(0, present->price2)) return;
        text = Text("你确定要花费", present->price2, "钻石将", present->name, "赠送给", shown, "吗？");
      } else {
        if (!game.Get<Player>().CheckMoney3(present->price3)) return;
        text = Text("你确定要花费", present->price3, "付费钻石将", present->name, "赠送给", shown, "吗？(当前拥有",
                    wallet);
      }
      // The account and the id are copied into the callback, so the present goes to the player
      // named in the question, whatever happens to the selection meanwhile.
      const std::string account = player_.account;
      return game.Get<Ui>().Confirm("提示", text, {"赠送", "取消"}, Keep([this, account, id] {
                                      game.Get<Gift>().SendPresent({.account = account, .present_id = id});
                                    }));
    }
    const core::PresentDrawOrder draw{.account = player_.account, .present_id = id};
    if (present->type == core::PRESENT_TYPE_FREE_REWARD) {
      // A free draw costs nothing and is made without a question, so the day's count is the one
      // thing tested first.
      if (core.Get<core::Present>().GetLeftFreeCount(game.Now()) <= 0)
        return game.Get<Ui>().Notice("提示", "今日抽奖次数已用完！");
      game.Get<Gift>().RandomPresent(draw);
      return;
    }
    std::string text;
    if (present->price2 > 0) {
      if (!game.Get<Player>().CheckMoney(0, present->price2)) return;
      text = Text("你确定要花费", present->price2, "钻石抽奖一次吗？");
    } else {
      if (!game.Get<Player>().CheckMoney3(present->price3)) return;
      text = Text("你确定要花费", present->price3, "付费钻石抽奖一次吗？(当前拥有", wallet);
    }
    game.Get<Ui>().Confirm("提示", text, {"抽奖", "取消"},
                           Keep([this, draw] { game.Get<Gift>().RandomPresent(draw); }));
  }

  // The detail pop-up shows the row's name, description, stars and icon.
  void ShowDetail() {
    if (const core::PresentSetting* present = At(game.Get<Present>().GetSelectedPosition())) {
      game.Get<Ui>().OpenWindow(UI_EXHIBITION_DETAIL, {.nPresentId = present->id});
    }
  }

  PresentArgs player_;
  // Ids sorted by order_index. Positions count through this list, so a change in its order changes
  // which present a stored position means.
  std::vector<int> presents_;
  // Counted from 1, as the page label shows it.
  int page_ = 1;
  Pages pages_ = Bind<Pages>("PageExchange");
  Grid grid_ = Bind<Grid>("GrdStuff");
};

}  // namespace

void RegisterPresentScreens(Ui& ui) { ui.AddClass<PresentScreen>(UI_PRESENT); }

}  // namespace perlan::client
