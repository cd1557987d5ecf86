/*
 * Turns a draw's result into a light that runs round the ring of prize cells, and into the bonus
 * pop-up that follows. The result is held as pending, the stops it names are worked out into one
 * timed list of show and hide actions, and the end of that list opens the pop-up and hands control
 * back to the screen. A direct draw skips the light and goes straight to that end. The cell that
 * carries the light is remembered, so the next run starts from it. Cells count from 1, while the
 * prizes behind them are stored from 0.
 */
#include "client/lottery/ui/draw_board.h"

#include "client/activity/windows.h"
#include "client/avatar/avatar.h"
#include "client/item/item.h"
#include "core/avatar/avatar.h"
#include "core/item/item.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// The light runs at least this far to each stop.
constexpr int LEAST_STEPS = 18;
constexpr Number FIRST_STEP = 0.03;
constexpr Number STEP_GROWTH = 1.01;
constexpr Number STEP_ADDED = 0.01;
// The light rests on each stop, and the stop's glitter flashes meanwhile.
constexpr Number HOLD = 1.5;
constexpr int FLASHES = 4;
constexpr Size CELL_ICON{0.08, 0.12};

std::string ShowOf(int cell) { return Text("ImgShow", cell); }

// The first prize that shows that costume, or that item in that count.
std::optional<int> StopOf(const std::vector<core::DrawPrizeSetting>& prizes, const core::DrawPrize& prize) {
  for (int cell = 1; cell <= Count(prizes); ++cell) {
    const core::DrawPrizeSetting& row = prizes[cell - 1];
    if (prize.costume_id ? row.costume_id == prize.costume_id
                         : prize.item_id && row.item_id == prize.item_id && row.item_count == prize.item_count) {
      return cell;
    }
  }
  return {};
}

}  // namespace

// The number of cells must be above zero, or the loop never ends. Whole rounds are added, so the
// stop stays the same: on 12 cells from 10 to 2 the way is 4 steps, then 16, then 28.
int SpinSteps(int cells, int start, int stop) {
  int steps = stop >= start ? stop - start : stop + cells - start;
  while (steps < LEAST_STEPS) steps += cells;
  return steps;
}

SpinPlan PlanSpins(int cells, int start, const std::vector<int>& stops) {
  SpinPlan plan{.endCell = start};
  Number at = 0;
  // Each spin starts at the cell where the one before it stopped and at full speed again, while
  // the clock runs on through all of them.
  for (size_t spin = 0; spin < stops.size(); ++spin) {
    const int steps = SpinSteps(cells, plan.endCell, stops[spin]);
    Number step = FIRST_STEP;
    int cell = plan.endCell;
    for (int taken = 1; taken <= steps; ++taken) {
      // The first step keeps its length and the later ones grow, 0.03, 0.0403, 0.0507 and so on,
      // so the light slows down towards its stop.
      if (taken > 1) step = step * STEP_GROWTH + STEP_ADDED;
      cell = cell % cells + 1;
      const bool last = taken == steps;
      const Number lasts = last ? step + HOLD : step;
      plan.steps.push_back({.control = ShowOf(cell), .action = Act::SHOW, .delay = at});
      if (last) {
        // Four flashes have three gaps between them, so the hold is cut into seven parts of about
        // 0.214. The last hide falls at the end of the hold, one step length before the light
        // moves on.
        const Number flash = HOLD / (2 * FLASHES - 1);
        for (int f = 0; f < FLASHES; ++f) {
          plan.steps.push_back({.control = Text("ImgReward", cell), .action = Act::SHOW, .delay = at + 2 * f * flash});
          plan.steps.push_back(
              {.control = Text("ImgReward", cell), .action = Act::HIDE, .delay = at + (2 * f + 1) * flash});
        }
      }
      at += lasts;
      // Only the very last cell stays lit. Its closing action shows what is already shown, but it
      // puts the end of the list after the hold.
      const bool end = last && spin + 1 == stops.size();
      plan.steps.push_back({.control = ShowOf(cell), .action = end ? Act::SHOW : Act::HIDE, .delay = at});
    }
    plan.endCell = cell;
  }
  // A result that names no prize of the ring moves no light: the cell where it stood is lit again.
  if (stops.empty()) plan.steps.push_back({.control = ShowOf(start), .action = Act::SHOW, .delay = 0});
  return plan;
}

std::vector<BonusEntry> DrawBonus(const std::vector<core::DrawPrize>& prizes) {
  std::vector<BonusEntry> list;
  for (const core::DrawPrize& prize : prizes) {
    // The replacement goes first, since the prize can still carry the id it was drawn with. A
    // prize with none of the three adds no entry.
    if (prize.exist_item) {
      list.push_back(ItemBonus(prize.exist_item->item, prize.exist_item->count));
    } else if (prize.item_id) {
      list.push_back(ItemBonus(*prize.item_id, prize.item_count.value_or(1)));
    } else if (prize.costume_id) {
      list.push_back(CostumeBonus(*prize.costume_id));
    }
  }
  return list;
}

void DrawBoard::TakePrizes(const std::vector<core::DrawPrizeSetting>& prizes) { prizes_ = prizes; }

// Among items only design maps can be marked, and one also counts as owned when the player already
// has the costume it names.
bool DrawBoard::Owned(int cell) const {
  const core::DrawPrizeSetting& prize = prizes_[cell - 1];
  if (prize.costume_id) return core.Get<core::Me>().GetCostumeStatus(*prize.costume_id).has_value();
  const core::ItemSetting* item = prize.item_id ? core.Get<core::Item>().GetItemSetting(*prize.item_id) : nullptr;
  if (!item || item->type != core::ITEM_TYPE_DESIGN_MAP) return false;
  return core.Get<core::Item>().GetItemInfo(item->id) ||
         (item->costume && core.Get<core::Me>().GetCostumeStatus(*item->costume));
}

void DrawBoard::DrawCells() {
  for (int cell = 1; cell <= Count(prizes_); ++cell) {
    const core::DrawPrizeSetting& prize = prizes_[cell - 1];
    // Whatever a former call showed is hidden first, so the board can be drawn again with other
    // prizes or marks.
    Hide(ShowOf(cell), Text("ImgReward", cell), Text("avtCostume", cell), Text("ImgItem", cell), Text("ImgGet", cell));
    SetTxt(Text("TxtCount", cell), " ");
    if (prize.costume_id) {
      const AvatarView icon = Bind<AvatarView>("avtCostume", cell);
      icon.SetClipped(game.Get<Avatar>().GetCostumeIcon(*prize.costume_id, CELL_ICON));
      icon.Show();
    } else if (prize.item_id) {
      SetImage(Text("ImgItem", cell), game.Get<Item>().GetItemIcon(*prize.item_id));
      Show(Text("ImgItem", cell));
      if (prize.item_count > 1) SetTxt(Text("TxtCount", cell), Text("×", prize.item_count));
    }
    SetVisible(Text("ImgGet", cell), Owned(cell));
    OnClick(Text("BtnCell", cell), [this, cell] {
      // During a run current_ already holds the cell where the light will end, so a tap must not
      // move it.
      if (!spinning_) OpenPrize(cell);
    });
  }
  Show(ShowOf(current_.value_or(1)));
}

void DrawBoard::OpenPrize(int cell) {
  // The old highlight goes out before current_ changes, as nothing else remembers which cell it is
  // on.
  Hide(ShowOf(current_.value_or(1)));
  current_ = cell;
  Show(ShowOf(cell));
  const core::DrawPrizeSetting& prize = prizes_[cell - 1];
  const core::Goods goods = prize.costume_id ? core::Goods{core::GoodsKind::Costume, *prize.costume_id}
                                             : core::Goods{core::GoodsKind::Item, prize.item_id.value_or(0)};
  game.Get<Ui>().OpenWindow(UI_EXHIBITION_DETAIL, {.goods = goods});
}

void DrawBoard::AskMany(const std::string& text, const Callback& draw) {
  game.Get<Ui>().MsgBox("提示", text,
                        {.nType = MB_YESNOCANCEL,
                         .tbLabel = {"确定", "直接开奖", "取消"},
                         .nBtnColor = BTN_COLOR_OCO,
                         .fnCallback = Keep([this, draw](int button) {
                           if (button == 3) return;
                           // The choice is stored before the draw is asked for. ShowReward reads
                           // it when the result comes and clears it again.
                           direct_ = button == 2;
                           draw();
                         })});
}

// These are the same two kinds of goods that Owned can mark, so other prizes leave the cells as
// they are.
bool DrawBoard::NeedsRebuild(const std::vector<core::DrawPrize>& reward) const {
  for (const core::DrawPrize& prize : reward) {
    if (prize.costume_id) return true;
    const core::ItemSetting* item = prize.item_id ? core.Get<core::Item>().GetItemSetting(*prize.item_id) : nullptr;
    if (item && item->type == core::ITEM_TYPE_DESIGN_MAP) return true;
  }
  return false;
}

void DrawBoard::ShowReward(const std::vector<core::DrawPrize>& reward) {
  OnResult();
  // Finish reads both fields, so they are set before either way that leads to it.
  pending_ = reward;
  rebuild_ = NeedsRebuild(reward);
  if (direct_) {
    direct_ = false;
    return Finish();
  }
  std::vector<int> stops;
  for (const core::DrawPrize& prize : reward) {
    // Extra prizes, and prizes that match no cell, get no stop but still appear in the pop-up.
    if (prize.extra) continue;
    if (const std::optional<int> stop = StopOf(prizes_, prize)) stops.push_back(*stop);
  }
  const int start = current_.value_or(1);
  // The plan begins by lighting the next cell and does not put out the starting one, so that is
  // done here.
  Hide(ShowOf(start));
  const SpinPlan plan = PlanSpins(Count(prizes_), start, stops);
  current_ = plan.endCell;
  spinning_ = true;
  Bind<Button>("BtnBuyOne").SetEnabled(false);
  Bind<Button>("BtnBuyMult").SetEnabled(false);
  Bind("PnlDraw").SpawnActions(plan.steps, [this] { Finish(); });
}

void DrawBoard::Finish() {
  // The pending result is the guard: once it has been taken, a second call does nothing.
  if (!pending_) return;
  const std::vector<BonusEntry> bonus = DrawBonus(*pending_);
  pending_.reset();
  spinning_ = false;
  if (!bonus.empty()) {
    game.Get<Ui>().OpenWindow(UI_BONUS, {.tbList = bonus});
    if (rebuild_) Rebuild();
  }
  // The run disabled both buy buttons, and the screen decides here what state they get now.
  SetButtons();
}

void DrawBoard::BindClose() {
  OnClick("BtnClose", [this] {
    if (Spinning()) return game.Get<Ui>().Notice("提示", "奖品正在打包，暂时无法关闭");
    Close();
  });
}

void DrawBoard::OnClose() {
  // If the hub isn't open there is nothing to reload.
  if (const auto hub = game.Get<Ui>().FindOpenWindow(UI_ACTIVITY)) hub->ReloadEvent();
}

}  // namespace perlan::client
