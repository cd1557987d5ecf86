// Drawing and selecting the rows of the friend screen.
#include "client/bee/bee.h"
#include "client/channel/channel.h"
#include "client/dress/dress.h"
#include "client/item/item.h"
#include "client/player/player.h"
#include "client/relation/relation.h"
#include "client/relation/ui/friend_screen.h"
#include "client/scene/scene.h"
#include "client/shared/social_texts.h"
#include "core/item/settings.h"
#include "core/me/me.h"
#include "core/relation/relation.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// Numbers of the objects in a cell of the friends and follows lists. The black and channel rows
// number theirs differently, so these don't apply there. LAYER_POINT_PIC holds a picture normally
// and the vote's text in the contest.
enum RowLayer : int {
  LAYER_WAITING = 2,
  LAYER_BG = 3,
  LAYER_RANK_RING = 4,
  LAYER_FRAME = 5,
  LAYER_RANK = 6,
  LAYER_NAME_FRAME = 7,
  LAYER_SEX = 8,
  LAYER_NAME = 9,
  LAYER_LEVEL_FRAME = 10,
  LAYER_LEVEL_ICON = 11,
  LAYER_LEVEL = 12,
  LAYER_POINT_FRAME = 13,
  LAYER_POINT_PIC = 14,
  LAYER_POINTS = 15,
  LAYER_TIME_ICON = 16,
  LAYER_TIME = 17,
  LAYER_POINT_NAME = 19,
};

constexpr char PLACEHOLDER[] = "image/ui/player/base_pic_size_1";
constexpr char WAITING[] = "image/ui/common/network_connect_size_2";
constexpr char BUTTON[] = "image/ui/common/btn_size_4_9sprite";
constexpr char BUTTON_DISABLED[] = "image/ui/common/btn_size_4_disable_9sprite";

std::string RowBg(bool selected) {
  return selected ? "image/ui/lbs/friend_row_bg_hl_9sprite" : "image/ui/lbs/friend_row_bg_9sprite";
}

// The mark of the social app takes the place of the sex, so it is checked first.
std::string SexIcon(const FriendEntry& entry) {
  if (entry.bChannelFriend) return "image/ui/player/nixa_player_icon";
  return entry.nSex == core::PLAYER_FEMALE ? "image/ui/player/female_icon_size_2" : "image/ui/player/male_icon_size_2";
}

}  // namespace

// Runs both as the tables' fill callback and from PortraitLoaded for a single cell. It only adds
// objects and never removes one, so a cell drawn before has to be cleared first. A row that no
// longer exists, or a missing player, leaves the cell blank.
void FriendScreen::DrawRow(FriendPage page, const Cell& cell, int row) {
  if (page == PAGE_BLACK) return DrawBlackRow(cell, row);
  if (page == PAGE_CHANNEL) return DrawChannelRow(cell, row);
  const FriendEntry* found = RowAt(page, row);
  if (!found || !core.Get<core::Me>().GetPlayer()) return;
  const FriendEntry& entry = *found;
  const std::optional<std::string> portrait =
      entry.sPortrait ? portraits_.Get(entry.sAccount, *entry.sPortrait) : std::nullopt;
  // The portrait is a button, so the placeholder opens the player's card too.
  cell.SetBtnObj(TAG_PORTRAIT, {portrait.value_or(PLACEHOLDER)});
  // Waiting is shown only while a portrait exists but hasn't come in; a player without one keeps
  // the plain placeholder.
  if (entry.sPortrait && !portrait) cell.SetImageObj(LAYER_WAITING, WAITING);
  cell.SetImageObj(LAYER_BG, RowBg(selected_ && selected_->page == page && selected_->row == row));
  cell.SetImageObj(LAYER_RANK_RING, Text("image/ui/player/round_rank_", entry.nRank, "_size_1"));
  if (const std::optional<std::string> frame = game.Get<Player>().GetPhotoFramePic(entry.nPhotoFrame, 1)) {
    cell.SetImageObj(LAYER_FRAME, *frame);
  }
  cell.SetImageObj(LAYER_RANK, game.Get<Scene>().GetRankImg(entry.nRank));
  cell.SetImageObj(LAYER_NAME_FRAME, "image/ui/lbs/name_frame_9sprite");
  cell.SetImageObj(LAYER_SEX, SexIcon(entry));
  cell.SetTextObj(LAYER_NAME, game.Get<Relation>().GetFriendRemark(entry.sAccount, entry.sName));
  cell.SetImageObj(LAYER_LEVEL_FRAME, "image/ui/lbs/level_frame_9sprite");
  cell.SetImageObj(LAYER_LEVEL_ICON, "image/ui/player/lv_size_2");
  cell.SetTextObj(LAYER_LEVEL, entry.nLevel);
  cell.SetImageObj(LAYER_POINT_FRAME, "image/ui/lbs/friendship_frame_9sprite");
  // In the contest vote the row shows votes in place of friendship and last activity. A negative
  // score means the player hasn't entered, while 0 is an entry without votes and is shown as a
  // number.
  if (IsVote()) {
    const Number score = game.Get<Dress>().GetFriendVote(entry.sAccount).nScore;
    cell.SetTextObj(LAYER_POINT_PIC, score < 0 ? std::string("尚未参与比赛") : Text("总票数：", score));
  } else {
    const Number points = core.Get<core::Me>().GetFriendshipPoint(entry.sAccount);
    const core::FriendshipStanding standing = core.Get<core::Relation>().GetFriendshipByPoint(points);
    // No standing may be reached yet, and a reached one may lack its picture or its name, so each
    // is checked by itself. The points are shown against the threshold in any case: 120 points
    // with a threshold of 200 read "120/200".
    if (standing.reached && standing.reached->pic) cell.SetImageObj(LAYER_POINT_PIC, *standing.reached->pic);
    cell.SetTextObj(LAYER_POINTS, Text(points, "/", standing.threshold));
    if (standing.reached && standing.reached->name) cell.SetTextObj(LAYER_POINT_NAME, *standing.reached->name);
    cell.SetImageObj(LAYER_TIME_ICON, "image/ui/lbs/time_icon");
    cell.SetTextObj(LAYER_TIME, entry.tbActiveTime ? TimePeriod(game.Now(), *entry.tbActiveTime) : "--");
  }
  DrawRowButton(page, cell, entry);
}

// The disabled look doesn't disable the button: the picker's callback decides.
void FriendScreen::DrawRowButton(FriendPage page, const Cell& cell, const FriendEntry& entry) {
  // Batch mode comes first, then a picker's label, then the page's own button, and the first that
  // applies is the only one drawn. Only the friends and follows pages get here, as DrawRow sends
  // the other two elsewhere.
  if (batch_[page].on) {
    cell.SetBtnObj(TAG_TICK_BOX, {"image/ui/task/task_complete_base"});
    // The tick is a second button over the box, with its own tag, so PressRow can tell ticking
    // from unticking.
    if (batch_[page].ticked.contains(entry.sAccount)) cell.SetBtnObj(TAG_TICK, {"image/ui/task/task_complete_label"});
    return;
  }
  if (picker_ && !picker_->sLabel.empty()) {
    std::string label = picker_->sLabel;
    bool disabled = false;
    if (picker_->sType == "send_wedding_candy" && picker_->send_id) {
      const core::ItemSetting* item = game.Get<Item>().GetItemSetting(*picker_->send_id);
      const int given = FindOr(core.Get<core::Me>().GetSendCandyInfo(*picker_->send_id), entry.sAccount);
      // Asks whether one more would pass the limit. With a limit of 3, two given leave the button
      // enabled (3 > 3 is false) and three given disable it (4 > 3). An unknown item doesn't
      // disable it.
      disabled = item && given + 1 > item->send_limit_count;
    } else if (picker_->sType == "invite_bee") {
      disabled = !game.Get<Bee>().CanInvite(entry.sAccount);
    } else if (IsVote()) {
      const DressVoteCheck check = game.Get<Dress>().CanDressVote(entry.sAccount);
      // A friend who hasn't entered can't be voted for, whatever the check says. The label changes
      // for the three reasons below only; otherwise the picker's own stays.
      disabled = game.Get<Dress>().GetFriendVote(entry.sAccount).nScore < 0 || !check.bCanVote;
      if (!check.bCanVote && check.nReason == DRESS_VOTE_CLOSED) label = "投票结束";
      if (!check.bCanVote && check.nReason == DRESS_VOTE_NONE_LEFT) label = "投票";
      if (!check.bCanVote && check.nReason == DRESS_VOTE_VOTED) label = "已投票";
    }
    cell.SetBtnObj(TAG_BUTTON, disabled ? host::ButtonImages{BUTTON_DISABLED} : WithHighlight(BUTTON), label);
    return;
  }
  if (page == PAGE_FOLLOWS) return cell.SetBtnObj(TAG_BUTTON, WithHighlight(BUTTON), "取消关注");
  cell.SetBtnObj(TAG_BUTTON, {"image/ui/chat/chat_btn", "image/ui/chat/chat_btn_hl"});
}

// Black-listed players show their name as received.
void FriendScreen::DrawBlackRow(const Cell& cell, int row) const {
  const FriendEntry* entry = RowAt(PAGE_BLACK, row);
  if (!entry) return;
  cell.SetImageObj(1, RowBg(selected_ && selected_->page == PAGE_BLACK && selected_->row == row));
  cell.SetImageObj(2, "image/ui/lbs/name_frame_9sprite");
  cell.SetTextObj(3, entry->sName);
  cell.SetImageObj(4, SexIcon({.nSex = entry->nSex}));
  cell.SetBtnObj(TAG_VIEW_PROFILE, WithHighlight(BUTTON), "查看资料");
  cell.SetBtnObj(TAG_UNBLACK, WithHighlight(BUTTON), "解除拉黑");
}

// Does nothing for a row already selected, so a repeated tap doesn't reload the list. A caller
// that needs a redraw must use ClearSelection first, as EditRemark does.
void FriendScreen::Select(FriendPage page, int row) {
  const FriendEntry* entry = RowAt(page, row);
  if (!entry || (selected_ && selected_->page == page && selected_->row == row)) return;
  SetVisible("BtnRemark", page == PAGE_FRIENDS);
  // Set before the reload, because the rows compare themselves with selected_ to choose their
  // background.
  selected_ = Selection{page, row};
  ListOf(page).ReloadData();
  // The stand shows the role's own name, never the remark.
  const std::string name = game.Get<Channel>().MaskNameFilter(entry->sName);
  // Friends of the social app come without an outfit, so a silhouette by their sex stands in for
  // the dressed figure. The two branches hide each other's picture, since the last selection may
  // have shown it.
  if (page == PAGE_CHANNEL) {
    stand_.Show(name, entry->nVip, {});
    Show("ImgCucoloris");
    SetImage("ImgCucoloris", entry->nSex == core::PLAYER_FEMALE ? "image/ui/player/nixa_player_cucoloris_female"
                                                                : "image/ui/player/nixa_player_cucoloris_male");
    Hide("AvtFriend");
    return;
  }
  Hide("ImgCucoloris");
  core::WornList outfit = entry->tbWearing;
  if (IsVote()) {
    // The contest outfit replaces the worn one if there is one; otherwise the player's usual
    // outfit stays.
    if (std::optional<core::WornList> contest = game.Get<Dress>().GetFriendVote(entry->sAccount).tbWearing)
      outfit = *contest;
  }
  podium_.Show(name, entry->nVip, {.sex = core.Get<core::Me>().GetPlayerSex(), .wearing = outfit});
}

// Without a page to redraw, the caller has to draw the list itself, as ChangePage does. With
// nothing selected it returns at once and redraws nothing either.
void FriendScreen::ClearSelection(std::optional<FriendPage> redraw) {
  if (!selected_) return;
  Hide("BtnRemark");
  // Reset before the reload, or the row would be drawn highlighted again.
  selected_.reset();
  if (redraw) ListOf(*redraw).ReloadData();
  podium_.Hide();
  stand_.Hide();
  Hide("ImgCucoloris", "AvtFriend");
}

// Removes all rows and sets them anew, as after a row went.
void FriendScreen::ResetList(FriendPage page) {
  const Table list = ListOf(page);
  list.Clear();
  // A page without rows keeps its cleared table. ChangePage relies on this to empty a list before
  // its answer is in.
  if (!rows_[page]) return;
  list.Fill(Count(*rows_[page]), [this, page](const Cell& cell, int row) { DrawRow(page, cell, row); });
}

// A portrait that came in shows at once in the rows of its player, found by its key; the player's choice of row stays.
// The other rows stay as they are drawn: with hundreds of friends, drawing them all again for each portrait would cost
// the square of their number.
void FriendScreen::PortraitLoaded(const std::string& key) {
  // Black-listed rows draw no portrait, so that page has nothing to update. Lists of other pages
  // aren't touched; they ask for the portrait when they are next drawn.
  if (rows_[page_] && page_ != PAGE_BLACK) {
    const Table list = ListOf(page_);
    for (const int row : RowsOfKey(page_, key)) {
      const Cell cell = list.At(row);
      // Removes the waiting mark, which DrawRow leaves out once the portrait is there but wouldn't
      // take away.
      cell.ClearObj();
      DrawRow(page_, cell, row);
    }
  }
  // Only fills in a missing selection, with the first row.
  if (!selected_ && rows_[page_] && !rows_[page_]->empty()) Select(page_, 0);
}

// The portraits of the social app's friends are kept by their user ids, the others' by their accounts. The rows are
// found by their keys once a portrait first asks after the list changed, which a list whose portraits are all in never
// pays.
std::vector<int> FriendScreen::RowsOfKey(FriendPage page, std::string_view key) {
  RowKeys& keys = rowKeys_[page];
  // Finish and RemoveRow empty the map whenever the rows change, so a filled one matches the
  // current rows. An empty map means not built yet, or no rows, where building costs nothing.
  if (keys.empty() && rows_[page]) {
    const Rows& rows = *rows_[page];
    keys.reserve(rows.size());
    for (int row = 0; row < Count(rows); ++row) {
      keys.emplace(page == PAGE_CHANNEL ? rows[row].sChannelUserId : rows[row].sAccount, row);
    }
  }
  std::vector<int> found;
  // Several rows may share a key, so the whole range is taken: with "u1" in rows 0 and 4 the
  // result is 0, 4. A key not on this page gives an empty result.
  const auto [first, last] = keys.equal_range(key);
  for (auto each = first; each != last; ++each) found.push_back(each->second);
  // The map promises no order by row, so the numbers are sorted to give the rows from top to
  // bottom.
  std::ranges::sort(found);
  return found;
}

}  // namespace perlan::client
