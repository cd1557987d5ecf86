/*
 * Shows a ranking as table rows and puts the selected gardener on a podium. SetTable names the
 * table and has to come before Fill, which sorts the rows, drops the selection and hands Draw to
 * the table. Rows are known by their index in the sorted list, which Select, Unselect and
 * PressFrame share through selected_. A change of selection or a portrait that arrives redraws
 * through Reload.
 */
#include "client/garden/ui/rank_rows.h"

#include <algorithm>

#include "client/game.h"
#include "client/lbs/windows.h"
#include "client/player/player.h"
#include "client/relation/relation.h"
#include "client/ui/screen.h"
#include "common/time.h"
#include "core/item/item.h"
#include "core/me/me.h"
#include "core/player/player.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// Counting from 10 gives 10 to 19, which keeps these tags apart from GARDEN_RANK_FRAME_TAG, the
// ring's tag 4 in the header.
enum Tag : int {
  TAG_FRAME = 10,
  TAG_PORTRAIT,
  TAG_CONNECTING,
  TAG_PHOTO_FRAME,
  TAG_CROWN,
  TAG_PLACE,
  TAG_SEX,
  TAG_NAME,
  TAG_VALUE_ICON,
  TAG_VALUE
};

}  // namespace

// The portrait callback captures this, so the object must stay at its address for as long as
// portraits_ may call back.
GardenRankRows::GardenRankRows(Window& window, GardenRankLook look)
    : window_(window),
      look_(look),
      podium_(window, {.middle = "AvtLeader"}),
      portraits_(window, window.owner().Get<Ui>().PHOTO_SIZE_TINY, [this](const std::string&) { Reload(); }) {}

void GardenRankRows::SetTable(std::string list) { list_ = std::move(list); }

void GardenRankRows::Reload() const {
  // A portrait can arrive before SetTable has named a table; there is nothing to reload then.
  if (!list_.empty()) window_.Bind<Table>(list_).ReloadData();
}

void GardenRankRows::Fill(std::vector<GardenRankRow> rows) {
  std::stable_sort(rows.begin(), rows.end(), [](const GardenRankRow& a, const GardenRankRow& b) {
    if (a.value != b.value) return a.value > b.value;
    if (a.time && b.time) return Time::CompareTimeStamp(*a.time, *b.time) < 0;
    return false;
  });
  rows_ = std::move(rows);
  // The selection is an index, and after sorting the same index may stand for another player.
  selected_.reset();
  window_.Bind<Table>(list_).Fill(Count(rows_), [this](const Cell& cell, int row) { Draw(cell, row); });
}

// The place is the position in the sorted rows, so index 0 gives 1 and players with equal values
// still get different places. An account that is not listed gives nullopt.
std::optional<int> GardenRankRows::PlaceOf(std::string_view account) const {
  for (int index = 0; index < Count(rows_); ++index) {
    if (rows_[index].who.account == account) return index + 1;
  }
  return std::nullopt;
}

void GardenRankRows::Draw(const Cell& cell, int index) {
  // The table asks by row number, which is checked here before rows_ is indexed.
  if (index < 0 || index >= Count(rows_)) return;
  const Game& game = window_.owner();
  const core::View& core = game.core;
  const GardenRankRow& row = rows_[index];
  const core::Gardener& who = row.who;
  cell.ClearObj();
  const std::optional<std::string> picture = who.portrait ? portraits_.Get(who.account, *who.portrait) : std::nullopt;
  cell.SetImageObj(TAG_PORTRAIT, picture.value_or("image/ui/player/base_pic_size_3"), {.x = 0.15});
  // A download that failed keeps its mark: that portrait is not asked for again.
  if (const PortraitState state = portraits_.State(who.account);
      state == PORTRAIT_DOWNLOADING || state == PORTRAIT_FAILED) {
    cell.SetImageObj(TAG_CONNECTING, "image/ui/common/network_connect_size_3", {.x = 0.15});
  }
  // The selected frame wins over the blue one of the own account, so the own row loses its blue
  // while it is selected.
  cell.SetImageObj(TAG_FRAME, selected_ == index ? "image/ui/common/frame_size_21_sl_9sprite"
                              : who.account == core.Get<core::Me>().GetAccount()
                                  ? "image/ui/common/frame_blue_9sprite"
                                  : "image/ui/common/frame_size_21_9sprite");
  const int rank = core.Get<core::Player>().FameToRank(who.fame).rank;
  cell.SetBtnObj(GARDEN_RANK_FRAME_TAG, {Text("image/ui/player/round_rank_", rank, "_size_3")}, "", {}, {.x = 0.15});
  if (const auto frame = game.Get<Player>().GetPhotoFramePic(who.photo_frame, 3)) {
    cell.SetImageObj(TAG_PHOTO_FRAME, *frame, {.x = 0.15});
  }
  // Indexes 0 to 2 get their own pictures, crown_1 to crown_3. From index 3 on the row shares
  // crown_4 and its place is written as text, beginning with 4.
  if (index < 3) {
    cell.SetImageObj(TAG_CROWN, Text("image/ui/player/crown_", index + 1), {.x = 0.05});
  } else {
    cell.SetImageObj(TAG_CROWN, "image/ui/player/crown_4", {.x = 0.05});
    cell.SetTextObj(TAG_PLACE, index + 1, {}, {.x = 0.05});
  }
  cell.SetImageObj(TAG_SEX, who.sex == core::PLAYER_FEMALE ? "image/ui/player/female_icon_size_2"
                                                           : "image/ui/player/male_icon_size_2");
  cell.SetTextObj(TAG_NAME, game.Get<Relation>().GetFriendRemark(who.account, who.name));
  cell.SetImageObj(TAG_VALUE_ICON, look_.valueIcon, {.x = 0.8});
  cell.SetTextObj(TAG_VALUE, row.value, {}, {.x = 0.9});
}

void GardenRankRows::Select(int index) {
  // Selecting the selected row again does nothing. To show it anew, as after another player's
  // card, it has to be unselected first.
  if (selected_ == index || index < 0 || index >= Count(rows_)) return;
  selected_ = index;
  Reload();
  const Game& game = window_.owner();
  const core::Gardener& who = rows_[index].who;
  const std::string name = look_.remarkOnStage ? game.Get<Relation>().GetFriendRemark(who.account, who.name) : who.name;
  podium_.Show(name, who.vip, {game.core.Get<core::Me>().GetPlayerSex(), who.wearing});
}

void GardenRankRows::Unselect(bool redraw) {
  // Without a selection the podium is left as it is; with one it is hidden even when no redraw is
  // asked for.
  if (!selected_) return;
  selected_.reset();
  if (redraw) Reload();
  podium_.Hide();
}

void GardenRankRows::PressFrame(int index) {
  Select(index);
  // Select ignores a bad index but does not report it, so the range is checked again before the
  // row is read.
  if (index < 0 || index >= Count(rows_)) return;
  const std::string account = rows_[index].who.account;
  Game& game = window_.owner();
  if (account == game.core.Get<core::Me>().GetAccount()) return;
  // Unselect below clears selected_, so the index is saved first for the card's close callback.
  // Because the selection is empty by then, Select does not return early and the podium is shown
  // again.
  remembered_ = selected_;
  game.Get<Ui>().OpenWindow(UI_LBSDETAILINFO, {.sAccount = account, .fnClose = window_.Keep([this] {
                                                 if (remembered_) Select(*remembered_);
                                               })});
  Unselect(look_.unselectRedraws);
}

std::map<core::GardenRankType, std::string> GardenRankRewardTexts(const core::View& core) {
  std::map<core::GardenRankType, std::string> texts;
  std::map<core::GardenRankType, int> first;
  for (const core::GardenRankReward& row : core::GARDEN_RANK_REWARD) {
    // The next place not yet covered, kept per type and starting at 1. Ladders 1, 3 and 10 give
    // "第1名", then from is 2 and 3 is from + 1, so "第2、3名", then from is 4, so "第4-10名". The rows
    // of one type must therefore stand in rising order, while types may be mixed.
    int& from = first.try_emplace(row.type, 1).first->second;
    const core::ItemSetting* item = core.Get<core::Item>().GetItemSetting(row.reward_item_id);
    const std::string prize = Text(row.reward_item_count, "个", item ? item->name : std::string());
    std::string& text = texts[row.type];
    if (row.ladder == from) {
      text += Text("第", row.ladder, "名：", prize, "\n");
    } else if (row.ladder == from + 1) {
      text += Text("第", from, "、", row.ladder, "名：", prize, "\n");
    } else {
      text += Text("第", from, "-", row.ladder, "名：", prize, "\n");
    }
    from = row.ladder + 1;
  }
  return texts;
}

}  // namespace perlan::client
