// Who of the party bought more openings of one game, and how many, most first.
#include <algorithm>

#include "client/bee/bee.h"
#include "client/bee/ui/screens.h"
#include "client/bee/windows.h"
#include "client/lbs/windows.h"
#include "client/player/player.h"
#include "client/shared/portrait_loader.h"
#include "client/ui/screen.h"
#include "core/bee/bee.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// The tags skip 3: TAG_RING restarts at 4, so the photo frame is 5, sex 6, name 7 and count 8.
// Inserting a tag in the middle shifts those after it.
enum CellTag { TAG_FRAME = 0, TAG_PORTRAIT, TAG_LOADING, TAG_RING = 4, TAG_PHOTO_FRAME, TAG_SEX, TAG_NAME, TAG_COUNT };

// One row per account. The count starts at 0 and is raised after the row is found or created, so a
// first purchase gives 1.
struct BuyerRow {
  core::BeePlayerBrief brief;
  int buy_count = 0;
  bool is_self = false;
};

// The rows are gathered once, while the window opens, so later purchases don't appear in an open
// window.
class BeeBuyGameLog final : public Window {
 public:
  using Window::Window;

  bool OnOpen(core::BeeGameType type) {
    type_ = type;
    const core::BeeGameSetting* row = core.Get<core::Bee>().GetBeeGameSetting(type);
    SetTxt("TxtTitle", Text(row ? row->name : "", "的购买记录"));
    // type_ has to be set before this call, which reads it. No party, no state for the game and no
    // buyer with a known brief all end in the same notice, and the window is refused.
    if (!GetLogList()) {
      game.Get<Ui>().Notice("提示", "还没有成员购买此游戏！");
      return false;
    }
    CloseOn("BtnClose");
    log_.OnTouch([this](int index) { Select(index); });
    log_.OnCellButton([this](int index, int tag) { OnCellButton(index, tag); });
    return true;
  }

 private:
  // A buyer whose brief is not known is left out: the party's answers bring the briefs of all its members.
  bool GetLogList() {
    // Folds the purchases into one row per buyer: A, B, A becomes A with 2 and B with 1. It adds
    // to rows_ without clearing it, so a second call would count the same purchases twice.
    const core::BeeRecord* party = game.Get<Bee>().GetBeeInfo();
    const core::BeeGameState* state = party ? Find(party->game, type_) : nullptr;
    if (!state) return false;
    for (const core::BeeGamePurchase& purchase : state->buy_list) {
      BuyerRow* row = FindIf(rows_, [&](const BuyerRow& held) { return held.brief.account == purchase.account; });
      if (!row) {
        const BeePlayerInfo* brief = game.Get<Bee>().GetPlayerInfo(purchase.account);
        if (!brief) continue;
        // Growing the vector can move its rows, so this pointer is used only within the current
        // pass and looked up anew for the next purchase.
        row = &rows_.emplace_back(
            BuyerRow{.brief = *brief, .is_self = purchase.account == core.Get<core::Me>().GetAccount()});
        // The search above compares this field, so it must hold the purchase's account; otherwise
        // a buyer's next purchase could open a second row.
        row->brief.account = purchase.account;
      }
      ++row->buy_count;
    }
    if (rows_.empty()) return false;
    // The stable sort keeps equal counts in order of first purchase: B 1, A 3, C 1 becomes A, B,
    // C.
    std::ranges::stable_sort(rows_, std::ranges::greater{}, &BuyerRow::buy_count);
    log_.Fill(Count(rows_), [this](const Cell& cell, int index) { Draw(cell, index); });
    return true;
  }

  void Draw(const Cell& cell, int index) {
    // The loading mark and photo frame are set only in some cases, so what a former drawing left
    // in the cell has to go first.
    cell.ClearObj();
    const BuyerRow* row = Nth(rows_, index + 1);
    if (!row) return;
    // A buyer without a portrait requests no download, and shares the default picture with those
    // whose portrait isn't available yet.
    const std::optional<std::string> portrait =
        row->brief.portrait ? portraits_.Get(row->brief.account, *row->brief.portrait) : std::nullopt;
    cell.SetImageObj(TAG_PORTRAIT, portrait.value_or("image/ui/player/base_pic_size_3"));
    // A download that failed is not tried again in this opening, and its mark stays.
    if (const PortraitState state = portraits_.State(row->brief.account);
        row->brief.portrait && (state == PORTRAIT_DOWNLOADING || state == PORTRAIT_FAILED)) {
      cell.SetImageObj(TAG_LOADING, "image/ui/common/network_connect_size_3");
    }
    // Selection outranks the player's own blue frame. While selected_ is unset it equals no index,
    // so no row is highlighted at first.
    cell.SetImageObj(TAG_FRAME, index == selected_ ? "image/ui/common/frame_size_21_sl_9sprite"
                                : row->is_self     ? "image/ui/common/frame_blue_9sprite"
                                                   : "image/ui/common/frame_size_21_9sprite");
    cell.SetBtnObj(TAG_RING, {Text("image/ui/player/round_rank_", row->brief.rank, "_size_3")});
    if (const auto frame = game.Get<Player>().GetPhotoFramePic(row->brief.photo_frame, 3)) {
      cell.SetImageObj(TAG_PHOTO_FRAME, *frame);
    }
    cell.SetImageObj(TAG_SEX, row->brief.sex == core::PLAYER_FEMALE ? "image/ui/player/female_icon_size_2"
                                                                    : "image/ui/player/male_icon_size_2");
    cell.SetTextObj(TAG_NAME, row->brief.name);
    cell.SetTextObj(TAG_COUNT, Text("购买次数：", row->buy_count));
  }

  void Select(int index) {
    if (!Nth(rows_, index + 1)) return;
    selected_ = index;
    log_.ReloadData();
  }

  void OnCellButton(int index, int tag) {
    const BuyerRow* row = Nth(rows_, index + 1);
    if (!row) return;
    selected_ = index;
    // Only the ring of another buyer opens a profile; the player's own ring, like other buttons,
    // just moves the highlight.
    if (tag == TAG_RING && !row->is_self) {
      game.Get<Ui>().OpenWindow(UI_LBSDETAILINFO, {.sAccount = row->brief.account});
      return;
    }
    log_.ReloadData();
  }

  core::BeeGameType type_ = core::BEE_GAME_TYPE_ANSWER;
  std::vector<BuyerRow> rows_;
  std::optional<int> selected_;
  Table log_ = Bind<Table>("TbvLog");
  // Each portrait that arrives repaints the list, which replaces the default picture without
  // regathering the rows.
  PortraitLoader portraits_{*this, game.Get<Ui>().PHOTO_SIZE_TINY, [this](const std::string&) { log_.ReloadData(); }};
};

}  // namespace

void RegisterBeeBuyGameLog(Ui& ui) { ui.AddClass<BeeBuyGameLog>(UI_BEE_BUY_GAME_LOG); }

}  // namespace perlan::client
