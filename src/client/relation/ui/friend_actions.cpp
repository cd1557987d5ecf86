// What the rows' buttons, the batch mode and the remark do on the friend screen, and how a change made on the player
// card reaches its lists.
#include "client/chat/windows.h"
#include "client/guild/windows.h"
#include "client/lbs/windows.h"
#include "client/relation/relation.h"
#include "client/relation/ui/friend_screen.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {

// A press on a button also selects its row. The channel and black pages have their own tags and
// return early, so the switch below and batch_ deal with the friends and follows pages only.
void FriendScreen::PressRow(FriendPage page, int row, int tag) {
  Select(page, row);
  const FriendEntry* found = RowAt(page, row);
  if (!found) return;
  // Copied because the actions below can remove rows or fill the list anew, which would leave the
  // pointer dangling; the callbacks also run long after this call.
  const FriendEntry entry = *found;
  const std::string account = entry.sAccount;
  if (page == PAGE_CHANNEL) {
    if (tag == TAG_ADD_FRIEND) game.Get<Relation>().AddFriend(account);
    if (tag == TAG_BUTTON) Invite(entry);
    return;
  }
  if (page == PAGE_BLACK) {
    if (tag == TAG_VIEW_PROFILE) OpenCard(page, account);
    if (tag != TAG_UNBLACK) return;
    return game.Get<Ui>().MsgBox(
        "黑名单", "是否将该玩家移出黑名单？",
        {.nType = MB_OKCANCEL, .bNoSfx = true, .fnCallback = Keep([this, account](int button) {
                                                 // DelBlack is called only after the confirming
                                                 // button, and its false result leaves the row where
                                                 // it is.
                                                 if (button != 1 || !game.Get<Relation>().DelBlack(account)) return;
                                                 RemoveRow(PAGE_BLACK, account);
                                               })});
  }
  switch (tag) {
    case TAG_PORTRAIT:
      return OpenCard(page, account);
    // The box and the tick drawn over it are separate buttons: pressing the bare box ticks the
    // player, pressing the tick takes it away. The account is kept rather than the row number, so
    // ticks hold when rows move.
    case TAG_TICK_BOX:
      batch_[page].ticked.insert(account);
      return ListOf(page).ReloadData();
    case TAG_TICK:
      batch_[page].ticked.erase(account);
      return ListOf(page).ReloadData();
    case TAG_BUTTON:
      break;
    default:
      return;
  }
  // A picker with a callback takes over the row's main button on both pages, before chat or
  // unfollowing is considered. A picker without one leaves the usual actions in place.
  if (picker_ && picker_->fnBtnCallback) return PressPicker(entry);
  if (page == PAGE_FRIENDS) {
    game.Get<Ui>().OpenWindow(UI_MESSAGECHAT, {.sAccount = account, .sName = entry.sName});
    return;
  }
  // The list may be older than the player's follow data, so somebody no longer followed brings up
  // no question.
  if (!core.Get<core::Me>().GetFollowList(account)) return;
  game.Get<Ui>().MsgBox("取消关注", "你是否要取消对此玩家的关注？",
                        {.nType = MB_OKCANCEL, .bNoSfx = true, .fnCallback = Keep([this, account](int button) {
                                                                 if (button != 1) return;
                                                                 game.Get<Relation>().Unfollow(account);
                                                                 RemoveRow(PAGE_FOLLOWS, account);
                                                               })});
}

// A true result keeps the screen open for the next friend.
void FriendScreen::PressPicker(const FriendEntry& entry) {
  // Called through a copy, because the callback may lead to the screen being opened anew, where
  // OnOpen replaces picker_ and with it the function that is still running.
  const std::function<bool(const FriendEntry&)> callback = picker_->fnBtnCallback;
  if (!callback(entry)) Close();
}

// On the friends page the list is also redrawn when the card closes, since DrawRow asks for the
// remark at each drawing and so shows one changed on the card. Elsewhere the close callback stays
// empty.
void FriendScreen::OpenCard(FriendPage page, const std::string& account) {
  Callback closed;
  if (page == PAGE_FRIENDS) closed = Keep([this] { ListOf(PAGE_FRIENDS).ReloadData(); });
  game.Get<Ui>().OpenWindow(UI_LBSDETAILINFO,
                            {.sAccount = account, .fnClose = closed, .fnChange = Keep([this, page, account] {
                                                                       OnCardChanged(page, account);
                                                                     })});
}

// The card changed a relation: a row whose player no longer has this page's relation goes.
void FriendScreen::OnCardChanged(FriendPage page, const std::string& account) {
  // The card can outlive the screen or the row, so both are checked before the relation is looked
  // up.
  if (!IsOpen() || !rows_[page] || !FindBy(*rows_[page], &FriendEntry::sAccount, account)) return;
  if (StillRelated(page, account)) return;
  RemoveRow(page, account);
}

// The channel page has no relation to lose here, so the default keeps its row.
bool FriendScreen::StillRelated(FriendPage page, const std::string& account) const {
  switch (page) {
    case PAGE_FRIENDS:
      return game.Get<Relation>().IsFriend(account);
    case PAGE_FOLLOWS:
      return core.Get<core::Me>().GetFollowList(account);
    case PAGE_BLACK:
      return core.Get<core::Me>().GetBlackList(account);
    default:
      return true;
  }
}

// The row goes by its account, so ticks and portraits of the others stay with their players.
void FriendScreen::RemoveRow(FriendPage page, const std::string& account) {
  // The account must not be a reference into the row itself, because it is still used after the
  // row is erased.
  Rows* rows = RowsOf(page);
  if (!rows) return;
  const auto found = std::ranges::find(*rows, account, &FriendEntry::sAccount);
  if (found == rows->end()) return;
  const int row = static_cast<int>(found - rows->begin());
  // The selection holds a row number and has to follow the shift. With row 3 selected, removing
  // row 1 makes it 2 and removing row 3 clears it. In that second case selected_ is empty by the
  // next line, which then does nothing.
  if (selected_ && selected_->page == page && selected_->row == row) ClearSelection(page);
  if (selected_ && selected_->page == page && selected_->row > row) --selected_->row;
  rows->erase(found);
  // The numbers kept for the later rows are off by one now. An empty map makes RowsOfKey build
  // them anew when next asked.
  rowKeys_[page].clear();
  if (page <= PAGE_FOLLOWS) batch_[page].ticked.erase(account);
  ResetList(page);
}

// All three buttons are hidden first and the fitting ones shown after, so the result doesn't
// depend on the state before. With a picker, batch mode isn't offered. ChangePage passes false
// because it draws or clears the list itself.
void FriendScreen::UpdateBatchButtons(bool reload) {
  Hide("BtnBatch", "BtnDelfd", "BtnCancel");
  if (picker_ || page_ > PAGE_FOLLOWS) return;
  const bool friends = page_ == PAGE_FRIENDS;
  if (batch_[page_].on) {
    Bind<Button>("BtnDelfd").SetLabel(friends ? "批量删除" : "批量取关");
    Show("BtnDelfd", "BtnCancel");
  } else {
    SetTxt("TxtBatchTips", friends ? "点击编辑可以批量删除您的好友" : "点击编辑可以批量取消对玩家的关注");
    Show("BtnBatch");
  }
  if (reload) ListOf(page_).ReloadData();
}

// Batch mode stays on afterwards, with nothing ticked.
void FriendScreen::DeleteTicked() {
  if (page_ > PAGE_FOLLOWS) return;
  // The page is fixed now, since page_ may be another by the time the question is answered.
  const FriendPage page = page_;
  const int ticked = Count(batch_[page].ticked);
  if (ticked == 0) return game.Get<Ui>().Notice("提示", "当前没有选中任何一个玩家，无法操作！");
  const bool friends = page == PAGE_FRIENDS;
  const std::string text = friends ? Text("你确定解除选择的", ticked, "位好友关系吗？")
                                   : Text("你确定取消对选择的", ticked, "位玩家的关注吗？");
  game.Get<Ui>().Confirm("提示", text, Keep([this, page, friends] {
                           // Taking the set out leaves batch_ without ticks before the rows are
                           // redrawn. It also lets the loop walk its own copy: RemoveRow erases
                           // from the set in batch_, which would invalidate an iterator standing
                           // on that account.
                           const TextSet accounts = std::exchange(batch_[page].ticked, {});
                           for (const std::string& account : accounts) {
                             if (friends) {
                               game.Get<Relation>().DirectDelFriend(account);
                             } else {
                               game.Get<Relation>().Unfollow(account);
                             }
                             RemoveRow(page, account);
                           }
                         }));
}

void FriendScreen::EditRemark() {
  if (!selected_ || selected_->page != PAGE_FRIENDS) return;
  const FriendEntry* entry = RowAt(PAGE_FRIENDS, selected_->row);
  if (!entry) return;
  // Kept by account, as the row number may stand for another player when the new remark comes
  // back.
  const std::string account = entry->sAccount;
  game.Get<Ui>().OpenWindow(UI_GUILD_CHANGENAME, {.nType = TYPE_REMARK,
                                                  .fnCallback = Keep([this, account](const std::string& remark, int) {
                                                    game.Get<Relation>().SetFriendRemark(account, remark);
                                                    if (!IsOpen()) return;
                                                    // The row shows the new name, and is selected anew.
                                                    const std::optional<Selection> was = selected_;
                                                    // Select returns at once for a row that is already
                                                    // selected, so the selection is cleared first to
                                                    // make it redraw. The old one is copied beforehand
                                                    // because ClearSelection resets it.
                                                    ClearSelection(PAGE_FRIENDS);
                                                    if (was) Select(was->page, was->row);
                                                  }),
                                                  .sLastName = game.Get<Relation>().GetFriendRemark(account, "")});
}

}  // namespace perlan::client
