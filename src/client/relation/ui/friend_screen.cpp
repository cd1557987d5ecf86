/*
 * Opens the friend screen, asks for its lists and turns the answers into rows. ChangePage shows a
 * page that is already built, or asks for its list and notes the page in waiting_. OnRefresh then
 * runs that page's builder, which gives up without a trace while an answer it needs is missing and
 * is tried again at the next refresh. A finished build ends in Finish, which stores the rows,
 * fills the table, selects the first row and clears waiting_. The rows, the selection and the
 * batch state are shared with the drawing and the button actions, which change them between
 * builds.
 */
#include "client/relation/ui/friend_screen.h"

#include "client/dress/dress.h"
#include "client/lbs/lbs.h"
#include "client/lbs/windows.h"
#include "client/relation/relation.h"
#include "client/relation/ui/screens.h"
#include "client/runtime/client.h"
#include "client/scene/scene.h"
#include "core/me/me.h"
#include "core/player/player.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// What tells the pages apart: the names of their controls and the text for an empty list.
struct PageLook {
  const char* list;
  const char* loading;
  const char* empty;
  const char* tab;  // none for the friends page, which always shows
};

// Indexed by FriendPage, so the lines must stand in the order of that enum, or a page would work
// on another page's table and tab.
constexpr std::array<PageLook, PAGE_COUNT> PAGES{{
    {"TbvFriendList", "ImgLoading1", "寂寞如雪，您现在还没有好友哦", nullptr},
    {"TbvFollowList", "ImgLoading2", "在意的人还没出现", "BtnFollow"},
    {"TbvBlackList", "ImgLoading3", "讨厌的人还没出现", "BtnBlack"},
    {"TbvChannelList", "ImgLoading4", "每日邀请霓夏小伙伴一同玩游戏，能获得额外奖励", "BtnChannel"},
}};

}  // namespace

void FriendScreen::OnOpen(const std::optional<FriendPickerOption>& option) {
  // The screen gives back what its opening hid, in a scene without a player figure too (the contest's friend vote),
  // and leaves hidden what a window beneath it hid.
  npcHidden_ = !game.Get<Scene>().AreAllNpcHidden();
  // The state has to be read before this call: afterwards everything counts as hidden, and OnClose
  // would not bring the figures back.
  game.Get<Scene>().HideAllNpc();
  picker_ = option;
  // A picker starts on the friends page. Hiding the tabs also closes their pages, because
  // ChangePage turns away a page whose tab isn't visible. Only the vote leaves the follows open to
  // choose from.
  if (picker_) {
    pages_.SetActivePageIdx(PAGE_FRIENDS);
    Hide("BtnChannel", "BtnBlack");
    if (!IsVote()) Hide("BtnFollow");
  }
  Hide("BtnRemark");
  for (int page = PAGE_FRIENDS; page < PAGE_COUNT; ++page) {
    const FriendPage shown = static_cast<FriendPage>(page);
    const Table list = ListOf(shown);
    // The page is captured with the handlers, as a row number means something only together with
    // its list.
    list.OnTouch([this, shown](int row) { Select(shown, row); });
    list.OnCellButton([this, shown](int row, int tag) { PressRow(shown, row, tag); });
    if (PAGES[page].tab) OnClick(PAGES[page].tab, [this, page] { pages_.SetActivePageIdx(page); });
  }
  OnClick("BtnFriend", [this] { pages_.SetActivePageIdx(PAGE_FRIENDS); });
  OnClick("BtnClose", [this] { Close(); });
  OnClick("BtnRemark", [this] { EditRemark(); });
  OnClick("BtnBatch", [this] {
    batch_[page_].on = true;
    UpdateBatchButtons(true);
  });
  OnClick("BtnCancel", [this] {
    // Resets the whole batch state, so the ticks go together with the mode.
    batch_[page_] = {};
    UpdateBatchButtons(true);
  });
  OnClick("BtnDelfd", [this] { DeleteTicked(); });

  // Sets up the opening page directly, before the handler is in place; the handler then serves
  // later changes only.
  ChangePage(pages_.GetActivePageIdx());
  pages_.OnPageActive([this](int page) { ChangePage(page); });
  // Stays hidden until Finish shows it with its rows.
  Hide("TbvFriendList");
  game.Get<Relation>().QueryFriendList();
  // Asked for at opening whichever page shows, since BuildFriends waits for this list too in order
  // to mark the app's friends. Elsewhere the hidden tab makes ChangePage refuse the page.
  if (game.Get<Client>().IsNixaOem()) {
    game.Get<Relation>().QueryChannelFriendList();
  } else {
    Hide("BtnChannel");
  }
}

void FriendScreen::OnClose() {
  if (npcHidden_) game.Get<Scene>().ShowAllNpc();
  podium_.Hide();
}

Table FriendScreen::ListOf(FriendPage page) const { return Bind<Table>(PAGES[page].list); }

// Rows are numbered from 0 here, while Nth counts from 1: row 0 is asked for as 1. The result is
// null while the page has no list, so callers check it.
const FriendEntry* FriendScreen::RowAt(FriendPage page, int row) const {
  return rows_[page] ? Nth(*rows_[page], row + 1) : nullptr;
}

// Leaving a page drops its selection and its wait, while its rows stay in rows_ and are shown
// again without asking. A refused page sets the page control back to the one that is still shown.
void FriendScreen::ChangePage(int number) {
  if (number < PAGE_FRIENDS || number >= PAGE_COUNT) return;
  const FriendPage page = static_cast<FriendPage>(number);
  // A page whose tab is hidden isn't offered, whatever the page control lets through.
  if (PAGES[page].tab && !Bind(PAGES[page].tab).IsVisible()) return pages_.SetActivePageIdx(page_);
  // An answer for the page being left must not be built now; OnRefresh does nothing without
  // waiting_.
  waiting_.reset();
  // No redraw is needed, as the new page's list is reloaded or cleared below.
  ClearSelection({});
  Hide("TxtNoMsg", "BtnRemark", "ImgPageFdBg", "ImgPageBg");
  page_ = page;
  if (page == PAGE_FRIENDS || page == PAGE_FOLLOWS) {
    Show("ImgPageFdBg");
    UpdateBatchButtons(false);
  } else {
    Show("ImgPageBg");
    Hide("BtnBatch", "BtnDelfd", "BtnCancel");
  }
  if (rows_[page]) return ShowBuilt(page);
  ResetList(page);
  AskForList(page);
}

// Selecting the first row also reloads the table. This works because ChangePage has just cleared
// the selection; otherwise Select might find row 0 selected and return.
void FriendScreen::ShowBuilt(FriendPage page) {
  Hide(PAGES[page].loading);
  if (rows_[page]->empty()) {
    Show("TxtNoMsg");
    SetTxt("TxtNoMsg", PAGES[page].empty);
    return;
  }
  Select(page, 0);
}

// The friends list was asked for at opening, and the channel list is the host's: neither is asked again here.
void FriendScreen::AskForList(FriendPage page) {
  const bool asked = page == PAGE_FOLLOWS ? game.Get<Relation>().QueryFollowList()
                     : page == PAGE_BLACK ? game.Get<Relation>().QueryBlackList()
                                          : true;
  // Nothing was asked, so no answer will come: the page shows its empty text and waiting_ stays
  // unset.
  if (!asked) {
    Hide(PAGES[page].loading);
    Show("TxtNoMsg");
    SetTxt("TxtNoMsg", PAGES[page].empty);
    return;
  }
  Show(PAGES[page].loading);
  Hide(PAGES[page].list);
  waiting_ = page;
}

void FriendScreen::OnRefresh() {
  // The page control is compared as well, so a list is built only while its own page is the active
  // one.
  if (!waiting_ || *waiting_ != pages_.GetActivePageIdx()) return;
  switch (*waiting_) {
    case PAGE_FRIENDS:
      return BuildFriends();
    case PAGE_FOLLOWS:
      return BuildFollows();
    case PAGE_BLACK:
      return BuildBlackList();
    case PAGE_CHANNEL:
      return BuildChannelList();
    case PAGE_COUNT:
      return;
  }
}

FriendEntry FriendScreen::EntryOf(const std::string& account, const core::RelatedPlayer& player) const {
  FriendEntry entry{.sAccount = account,
                    .sName = player.name,
                    .nSex = player.sex,
                    .nLevel = player.level,
                    .nVip = player.vip,
                    .nFame = player.fame,
                    .nRank = core.Get<core::Player>().FameToRank(player.fame).rank,
                    .nDistance = player.distance,
                    .tbActiveTime = player.active_time,
                    .sPortrait = player.portrait,
                    .tbWearing = player.wearing,
                    .nPhotoFrame = player.photo_frame};
  // In this edition the outfit comes from Lbs instead of the player's record.
  if (game.Get<Client>().IsStarterEdition()) entry.tbWearing = game.Get<Lbs>().GetLbsWearingTable(account);
  return entry;
}

// Fame, highest first. A caller's order comes before it, and in the contest vote the scores: a scored player before
// one who hasn't entered, the higher score first. The friends of the vote go by the scores only where the caller's
// order leaves two of them alike.
void FriendScreen::Sort(Rows& rows, bool friends) const {
  // Only the friends page follows a caller's order; an empty function means there is none.
  const std::function<bool(const FriendEntry&, const FriendEntry&)> compare =
      friends && picker_ ? picker_->fnCompare : nullptr;
  // In the vote the follows always go by score, the friends only behind a caller's order. Friends
  // in a vote without such an order go by fame alone.
  const bool byScore = IsVote() && (!friends || compare);
  const auto scoreOf = [this, byScore](const FriendEntry& entry) {
    // When scores don't count, everyone gets -1 and the comparison falls through to fame. Negative
    // scores all become -1, so players who haven't entered tie with one another: scores 12, 0 and
    // -1 stay in that order.
    const Number score = byScore ? game.Get<Dress>().GetFriendVote(entry.sAccount).nScore : -1;
    return score < 0 ? -1 : score;
  };
  std::ranges::stable_sort(rows, [&](const FriendEntry& a, const FriendEntry& b) {
    if (compare) {
      // Asked both ways round, because false alone may mean either "after" or "alike". Only when
      // both are false do score and fame decide, and players alike in those too keep the order of
      // the answer.
      if (compare(a, b)) return true;
      if (compare(b, a)) return false;
    }
    if (const Number left = scoreOf(a), right = scoreOf(b); left != right) return left > right;
    return a.nFame > b.nFame;
  });
}

void FriendScreen::BuildFriends() {
  const std::vector<host::ChannelFriend>* channel = game.Get<Relation>().FetchChannelFriendListInfo();
  // With the social app the marks need its list, so the build waits for it. Without the app there
  // is none to wait for, and the rows go unmarked.
  if (game.Get<Client>().IsNixaOem() && !channel) return;
  const core::FriendListRecord* answer = game.Get<Relation>().FetchFriendListInfo();
  if (!answer) return;
  if (answer->empty()) {
    game.Get<Ui>().MsgBox(
        "提示", "您暂时没有好友，可以尝试打开周围玩家列表，浏览照片，交一些新的朋友。",
        {.nType = MB_OKCANCEL, .tbLabel = {"打开列表", "确定"}, .fnCallback = Keep([this](int button) {
                                                                  // Only the first button leads on to the nearby
                                                                  // players, and this screen closes behind it.
                                                                  if (button != 1) return;
                                                                  game.Get<Ui>().OpenWindow(UI_LBS);
                                                                  Close();
                                                                })});
    Show("TxtNoMsg");
    SetTxt("TxtNoMsg", PAGES[PAGE_FRIENDS].empty);
  } else {
    Hide("TxtNoMsg");
  }
  Rows rows;
  for (const auto& [account, player] : *answer) {
    FriendEntry entry = EntryOf(account, player);
    if (channel) {
      // One role with this account is enough, in whichever zone it is.
      entry.bChannelFriend = std::ranges::any_of(*channel, [&entry](const host::ChannelFriend& other) {
        return FindBy(other.tbZone, &host::ChannelFriendRole::account, entry.sAccount) != nullptr;
      });
    }
    // The filter runs after the mark is set, so it can go by bChannelFriend too.
    if (picker_ && picker_->fnFilter && !picker_->fnFilter(entry)) continue;
    rows.push_back(std::move(entry));
  }
  Sort(rows, true);
  Finish(PAGE_FRIENDS, std::move(rows));
}

void FriendScreen::BuildFollows() {
  const std::optional<core::FollowListRecord> answer = game.Get<Relation>().FetchFollowListInfo();
  if (!answer) return;
  Rows rows;
  // A followed player's record carries its own account, whereas the friends and black lists are
  // keyed by it.
  for (const core::RelatedPlayer& player : *answer) rows.push_back(EntryOf(player.account, player));
  Sort(rows, false);
  Finish(PAGE_FOLLOWS, std::move(rows));
}

void FriendScreen::BuildBlackList() {
  const std::optional<core::BlackListRecord> answer = game.Get<Relation>().FetchBlackListInfo();
  if (!answer) return;
  Rows rows;
  for (const auto& [account, player] : *answer) {
    FriendEntry entry = EntryOf(account, player);
    // Keeps the named fields only; the others, such as portrait, level and distance, fall back to
    // their defaults. The new entry is complete before it is assigned, so reading from the old one
    // here is fine.
    entry = {.sAccount = entry.sAccount,
             .sName = entry.sName,
             .nSex = entry.nSex,
             .nVip = entry.nVip,
             .nFame = entry.nFame,
             .nRank = entry.nRank,
             .tbWearing = entry.tbWearing};
    rows.push_back(std::move(entry));
  }
  Sort(rows, false);
  Finish(PAGE_BLACK, std::move(rows));
}

// The friends page tells of an empty list with its box, the others with their text.
void FriendScreen::Finish(FriendPage page, Rows rows) {
  Hide(PAGES[page].loading);
  Show(PAGES[page].list);
  // Counted before the rows are moved away, as the vector's content can't be relied on afterwards.
  const int count = Count(rows);
  rows_[page] = std::move(rows);
  // The kept row numbers belong to the old rows and must go before RowsOfKey is asked again.
  rowKeys_[page].clear();
  ListOf(page).Fill(count, [this, page](const Cell& cell, int row) { DrawRow(page, cell, row); });
  if (count > 0) Select(page, 0);
  if (page != PAGE_FRIENDS) {
    SetVisible("TxtNoMsg", count == 0);
    if (count == 0) SetTxt("TxtNoMsg", PAGES[page].empty);
  }
  waiting_.reset();
}

// Redraws from the rows already held and asks for nothing new. An empty name means the list with
// the selection, if there is one; a name that is none of the tables' does nothing.
void FriendScreen::RefeshTableView(std::string_view control) {
  if (control.empty()) {
    if (selected_) ListOf(selected_->page).ReloadData();
    return;
  }
  for (int page = PAGE_FRIENDS; page < PAGE_COUNT; ++page) {
    if (control == PAGES[page].list) ListOf(static_cast<FriendPage>(page)).ReloadData();
  }
}

void RegisterFriendScreens(Ui& ui) { ui.AddClass<FriendScreen>(UI_FRIEND); }

}  // namespace perlan::client
