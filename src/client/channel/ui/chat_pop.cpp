// The chat bubbles: each style with its lock by garden level, its price in garden coins and the mark of the one in
// use. Taking a free style or buying one puts it in use.
#include <algorithm>

#include "client/channel/ui/screens.h"
#include "client/channel/windows.h"
#include "client/runtime/client.h"
#include "client/ui/screen.h"
#include "core/chat_pop/chat_pop.h"
#include "core/chat_pop/protocol.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {
namespace {

constexpr int COLUMNS = 4;
// Shared by DrawCell, which places the button under this tag, and the grid's button handler, which
// reacts to no other tag.
constexpr int TAG_BUY = 5;

enum Tag : int {
  TAG_BG = 1,
  TAG_FRAME,
  TAG_ARROW,
  TAG_ADORN,
  // 5 is the buy button
  TAG_SHADE = 6,
  TAG_LOCK,
  TAG_LEVEL,
  TAG_PLATE,
  TAG_COIN,
  TAG_PRICE,
  TAG_IN_USE,
  TAG_OUTLINE,
};

constexpr char LOCKED[] = "您的花园等级不足，赶快提升花园等级吧！";

// Cells and styles share one index: the sorted list is built on opening, and drawing, touching and
// buying all look styles up in it through StyleAt. Changes show only once the grid is reloaded,
// since DrawCell reads ownership, level and selection afresh.
class ChatPop final : public Window {
 public:
  using Window::Window;

  void OnOpen(const ChatPopArgs& args) {
    reopen_ = args.fnReopen;
    for (const core::ChatPopSetting& row : core.Get<core::ChatPop>().GetChatPopSetting()) {
      // An event style is listed only for a player who already owns it.
      if (!row.event || core.Get<core::Me>().GetChatPop(row.id)) styles_.push_back(row);
    }
    // Styles of the same garden level keep the order of the settings, which an unstable sort
    // wouldn't promise.
    std::stable_sort(styles_.begin(), styles_.end(), [](const core::ChatPopSetting& a, const core::ChatPopSetting& b) {
      return a.garden_level < b.garden_level;
    });
    // Rounds up to whole rows: 9 styles give (9 + 3) / 4 = 3 rows, so 12 cells, of which the last
    // 3 have no style and stay blank.
    const int rows = (Count(styles_) + COLUMNS - 1) / COLUMNS;
    grid_.Fill(rows * COLUMNS, COLUMNS, [this](const Cell& cell, int index) { DrawCell(cell, index); });
    grid_.OnTouch([this](int index) { Touch(index); });
    grid_.OnCellButton([this](int index, int tag) {
      if (tag == TAG_BUY) Buy(index);
    });
    SetTxt("TxtCount", core.Get<core::Me>().GetGardenCoin());
    OnClick("BtnClose", [this] {
      // Copied first, so that the call after Close doesn't depend on the window's own field.
      const Callback reopen = reopen_;
      Close();
      if (reopen) reopen();
    });
  }

 private:
  // Null for the filler cells of the last row, so every caller checks before using the style.
  const core::ChatPopSetting* StyleAt(int index) const {
    return index >= 0 && index < Count(styles_) ? &styles_[index] : nullptr;
  }

  bool Locked(const core::ChatPopSetting& style) const {
    return core.Get<core::Me>().GetGardenLevel().level < style.garden_level;
  }

  void DrawCell(const Cell& cell, int index) const {
    // Cleared before the style is looked up, so a cell without one keeps nothing from an earlier
    // drawing.
    cell.ClearObj();
    const core::ChatPopSetting* style = StyleAt(index);
    if (!style) return;
    cell.SetImageObj(TAG_BG, "image/ui/avatar/costume_bg_9sprite");
    cell.SetImageObj(TAG_FRAME, style->img_frame_left);
    if (style->img_arrow) cell.SetImageObj(TAG_ARROW, *style->img_arrow);
    if (style->img_adorn) cell.SetImageObj(TAG_ADORN, *style->img_adorn);
    // The lock comes before ownership and price: a style above the garden level shows neither
    // price, buy button nor in-use mark, even if it is owned.
    if (Locked(*style)) {
      cell.SetImageObj(TAG_SHADE, "image/ui/avatar/costume_shade_9sprite");
      cell.SetImageObj(TAG_LOCK, "image/ui/avatar/avatar_lock");
      cell.SetTextObj(TAG_LEVEL, Text(style->garden_level, "级"));
      cell.SetImageObj(TAG_OUTLINE, "image/ui/common/frame_size_6_9sprite");
      return;
    }
    if (!core.Get<core::Me>().GetChatPop(style->id) && style->price_garden_money > 0) {
      // Only the selected cell gets the button, so buying takes a touch on the style first.
      if (selected_ == index) {
        cell.SetBtnObj(TAG_BUY, {"image/ui/avatar/buy_costume_btn", "image/ui/avatar/buy_costume_btn_hl"}, "购买");
      }
      cell.SetImageObj(TAG_PLATE, "image/ui/common/shade_base_9sprite");
      cell.SetImageObj(TAG_COIN, "image/ui/garden/garden_money_icon_1_size_3", {.scale = 0.75});
      cell.SetTextObj(TAG_PRICE, style->price_garden_money);
    }
    if (core.Get<core::Me>().GetCurChatPop() == style->id)
      cell.SetImageObj(TAG_IN_USE, "image/ui/item/exchange_acquired_icon");
    cell.SetImageObj(TAG_OUTLINE, selected_ == index ? "image/ui/share/share_click_outline_9sprit"
                                                     : "image/ui/common/frame_size_6_9sprite");
  }

  // A free style is taken at a touch; a priced one is only selected, to show its buy button.
  void Touch(int index) {
    const core::ChatPopSetting* style = StyleAt(index);
    if (!style) return;
    // A locked style leaves the earlier selection as it was.
    if (Locked(*style)) return game.Get<Ui>().Notice("提示", LOCKED);
    // An owned style is put in use and a free one is acquired. An unowned style with a price sends
    // nothing, and the reload below brings up its button.
    if (core.Get<core::Me>().GetChatPop(style->id)) {
      game.Get<Client>().PostSync(core::action::USE_CHAT_POP, style->id);
    } else if (style->price_garden_money <= 0) {
      game.Get<Client>().PostSync(core::action::BUY_CHAT_POP, style->id);
    }
    selected_ = index;
    grid_.ReloadData();
  }

  void Buy(int index) {
    const core::ChatPopSetting* style = StyleAt(index);
    if (!style) return;
    if (Locked(*style)) return game.Get<Ui>().Notice("提示", LOCKED);
    // A price equal to the balance passes: 200 coins are enough for a price of 200.
    if (style->price_garden_money > core.Get<core::Me>().GetGardenCoin())
      return game.Get<Ui>().Notice("提示", "花园币不足!");
    game.Get<Ui>().Confirm("提示", Text("确定要花费", style->price_garden_money, "花园币购买吗？"),
                           Keep([this, id = style->id] {
                             if (!game.Get<Client>().PostSync(core::action::BUY_CHAT_POP, id)) {
                               return game.Get<Ui>().Notice("提示", "购买失败！");
                             }
                             game.Get<Ui>().Notice("提示", "购买成功！");
                             // The balance is read after the request has succeeded, so the label
                             // rolls to what is left; the reload then drops the price and button
                             // from a style now owned.
                             Bind<Label>("TxtCount").RollTo(core.Get<core::Me>().GetGardenCoin(), 1);
                             grid_.ReloadData();
                           }));
    selected_ = index;
    grid_.ReloadData();
  }

  Grid grid_ = Bind<Grid>("GridList");
  Callback reopen_;
  std::vector<core::ChatPopSetting> styles_;
  // Index into the sorted styles, empty until a style that isn't locked is touched; an empty value
  // equals no index, so no cell is outlined as selected at first.
  std::optional<int> selected_;
};

}  // namespace

void RegisterChatPop(Ui& ui) { ui.AddClass<ChatPop>(UI_CHAT_POP); }

}  // namespace perlan::client
