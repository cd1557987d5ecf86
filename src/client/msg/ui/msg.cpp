// The mailbox: the private conversations, social messages, gifts, system notices and the NPCs' text messages, each on
// its page, with their unread marks and portraits. The pages are the controller's live lists.
#include <array>

#include "client/chat/chat.h"
#include "client/chat/windows.h"
#include "client/game.h"
#include "client/item/item.h"
#include "client/lbs/windows.h"
#include "client/msg/msg.h"
#include "client/msg/ui/replies.h"
#include "client/msg/ui/screens.h"
#include "client/msg/windows.h"
#include "client/player/player.h"
#include "client/relation/relation.h"
#include "client/scene/scene.h"
#include "client/shared/portrait_loader.h"
#include "client/shared/social_texts.h"
#include "client/ui/screen.h"
#include "core/avatar/avatar.h"
#include "core/baby/baby.h"
#include "core/gift/gift.h"
#include "core/item/item.h"
#include "core/player/constants.h"
#include "core/player/player.h"
#include "core/view.h"

namespace perlan::client {
namespace {

using Page = core::MsgPage;

// The touchable objects of a row, and the others in the order they are drawn.
enum CellTag {
  TAG_PORTRAIT = 1,
  TAG_LOADING = 2,
  TAG_BG = 3,
  TAG_FRAME = 4,
  TAG_RANK = 5,
  TAG_RING = 6,
  TAG_TIME = 7,
  TAG_TEXT = 8,
  TAG_TITLE = 9,
  TAG_MSG_BTN = 10,
  TAG_DELETE = 11,
  TAG_BADGE = 12,
  TAG_BADGE_COUNT,
  TAG_TIPS,
  TAG_REWARD_ICON,
  TAG_REWARD_NAME,
  // Must stay the last tag: the icons take 17, 19 and 21 and the numbers 18, 20 and 22, so a tag
  // added after it would collide with them.
  TAG_AMOUNT_ICON,  // three icons and three numbers follow, from right to left
};

struct PageControls {
  Page page;
  const char* table;
  const char* mark;
  const char* count;
};
// The order must follow the page numbers, which start at 1, because ControlsOf finds a page by its
// number less one.
constexpr std::array<PageControls, 5> PAGES{{
    {core::MSG_PAGE_TYPE_CHAT, "TbvChatMsgList", "ImgChatUnread", "TxtChatUnread"},
    {core::MSG_PAGE_TYPE_GAM, "TbvGamMsgList", "ImgGamUnread", "TxtGamUnread"},
    {core::MSG_PAGE_TYPE_GIFT, "TbvGiftMsgList", "ImgGiftUnread", "TxtGiftUnread"},
    {core::MSG_PAGE_TYPE_SYSTEM, "TbvSystemMsgList", "ImgSystemUnread", "TxtSystemUnread"},
    {core::MSG_PAGE_TYPE_MESSAGE, "TbvMessageMsgList", "ImgMessageUnread", "TxtMessageUnread"},
}};

const PageControls& ControlsOf(Page page) { return PAGES[page - 1]; }

constexpr char PLACEHOLDER[] = "image/ui/player/base_pic_size_1";
constexpr char LOADING_MARK[] = "image/ui/common/network_connect_size_2";
constexpr char UNREAD_BADGE[] = "image/ui/common/notify_icon_style_1";
constexpr char TIPS_FRAME[] = "image/ui/msg/msg_tips_9sprite";

// Draws straight from the controller's lists and keeps no copy of them. OnRefresh polls the
// controller's flags and refills the tables; activating a page marks it read; touches on a row go
// to the chat window, the player card or the reply helper, which reloads the page through a
// callback once it has changed.
class Mailbox final : public Window, public MsgApi {
 public:
  using Window::Window;

  void OnOpen() {
    CloseOn("BtnClose");
    OnClick("BtnAllDelete", [this] { replies_.BatchMsg(active_, core::MSG_QUICK_READ_DELETE); });
    OnClick("BtnAllRecv", [this] { replies_.BatchMsg(active_, core::MSG_QUICK_READ_RECV); });
    for (const PageControls& page : PAGES) {
      const Page number = page.page;
      const Table table = Bind<Table>(page.table);
      // The handlers receive only a row, so each table's page number is captured by value along
      // with the window.
      table.OnTouch([this, number](int row) { OnRowTouched(number, row); });
      table.OnCellButton([this, number](int row, int tag) { OnRowButton(number, row, tag); });
      Hide(page.mark);
    }
    // Zero makes the first UpdateStarMark show the mark if lines are due, even if their number is
    // the same as at the last opening.
    shownStarCount_ = 0;
    FillAll();
    // What changed while the mailbox was closed is in the counts that it opens with. Taking it now keeps the first
    // frame from moving on to another page once opening has read this one.
    if (game.Get<Msg>().GetPageUnreadFreshFlag()) ShowMarks(game.Get<Msg>().GetUnreadPageCount());
    if (game.Get<Msg>().GetFreshMsgDone()) Hide("ImgLoading");
    pages_.OnPageActive([this](int index) { OnPageActive(static_cast<Page>(index + 1)); });
    // Page numbers start at 1 and indices at 0, so the gift page, number 3, is index 2. The
    // handler is set before this, so that it already hears of the first page.
    pages_.SetActivePageIdx(game.Get<Msg>().GetOpenFirstPageNo() - 1);
  }

  void RefreshPage(Page page) override { ReloadPage(page); }

 protected:
  void OnRefresh() override {
    if (game.Get<Msg>().GetPageUnreadFreshFlag()) {
      // Fetching the counts also renews the chat and message numbers from which the first page is
      // chosen below, so it has to come first.
      ShowMarks(game.Get<Msg>().GetUnreadPageCount());
      FillAll();
      pages_.SetActivePageIdx(game.Get<Msg>().GetOpenFirstPageNo() - 1);
      if (game.Get<Msg>().GetFreshMsgDone()) Hide("ImgLoading");
    }
    // The page is tested before the flag because reading the flag clears it: while another page is
    // showing, the news is kept until the chat page is active.
    if (active_ == core::MSG_PAGE_TYPE_CHAT && game.Get<Msg>().GetFreshChatPage()) {
      Fill(core::MSG_PAGE_TYPE_CHAT);
      const int count = game.Get<Msg>().GetUnreadPageCount()[core::MSG_PAGE_TYPE_CHAT];
      if (count > 0) ShowMark(ControlsOf(core::MSG_PAGE_TYPE_CHAT), count);
    }
    // Runs at every refresh and behind no flag, since a text line falls due merely by time
    // passing.
    UpdateStarMark();
  }

 private:
  // The text messages' mark follows its own rule.
  void ShowMarks(const std::map<Page, int>& counts) const {
    for (const PageControls& page : PAGES) {
      if (page.page == core::MSG_PAGE_TYPE_MESSAGE) continue;
      const auto count = counts.find(page.page);
      // A page missing from the counts is treated as having nothing unread.
      ShowMark(page, count == counts.end() ? 0 : count->second);
    }
  }

  void ShowMark(const PageControls& page, int count) const {
    SetVisible(page.mark, count > 0);
    SetVisible(page.count, count > 0);
    if (count > 0) SetTxt(page.count, count);
  }

  // The mark of the text messages stays while lines are due, also after the page was read.
  void UpdateStarMark() {
    const int due = game.Get<Msg>().GetUnreadStarMessageCount();
    // Redraws only when the number changes: going from 0 to 2 or from 2 to 1 refills the page,
    // while a steady 2 costs nothing.
    if (due > 0 && due != shownStarCount_) {
      shownStarCount_ = due;
      Fill(core::MSG_PAGE_TYPE_MESSAGE);
      ShowMark(ControlsOf(core::MSG_PAGE_TYPE_MESSAGE), due);
    } else if (due == 0 && shownStarCount_ != 0) {
      // Only the mark is hidden here; the rows are left as they are.
      shownStarCount_ = 0;
      ShowMark(ControlsOf(core::MSG_PAGE_TYPE_MESSAGE), 0);
    }
  }

  int EntryCount(Page page) {
    const client::MsgPage& held = game.Get<Msg>().GetPageInfo()[page];
    return page == core::MSG_PAGE_TYPE_CHAT ? Count(held.chats) : Count(held.mails);
  }

  void Fill(Page page) {
    // The row is looked up again whenever it is drawn, so the callback holds no pointer into a
    // list that may be rebuilt.
    Bind<Table>(ControlsOf(page).table).Fill(EntryCount(page), [this, page](const Cell& cell, int row) {
      DrawRow(page, cell, row);
    });
  }

  void FillAll() {
    for (const PageControls& page : PAGES) Fill(page.page);
  }

  // Unlike Fill, this also switches the notice for an empty page.
  void ReloadPage(Page page) {
    Fill(page);
    SetVisible("ImgNoMsg", EntryCount(page) == 0);
    SetVisible("TxtNoMsg", EntryCount(page) == 0);
  }

  void OnPageActive(Page page) {
    active_ = page;
    ReloadPage(page);
    // Showing the chat page reads nothing: each conversation is marked read when its row is
    // touched.
    if (page == core::MSG_PAGE_TYPE_CHAT) return;
    if (game.Get<Msg>().GetFreshMsgDone()) Hide("ImgLoading");
    // Does nothing while the mail list is still awaited, since the entries then have no valid
    // positions to report.
    game.Get<Msg>().ReadMsg(page);
    if (page != core::MSG_PAGE_TYPE_MESSAGE) ShowMark(ControlsOf(page), 0);
    UpdateStarMark();
  }

  const ChatPageEntry* ChatAt(int row) {
    // Nth counts from 1, hence the shift. Callers check for null, as a touch or a redraw can name
    // a row that the list no longer has.
    return Nth(game.Get<Msg>().GetPageInfo()[core::MSG_PAGE_TYPE_CHAT].chats, row + 1);
  }
  const MailboxMessage* MailAt(Page page, int row) { return Nth(game.Get<Msg>().GetPageInfo()[page].mails, row + 1); }

  void DrawRow(Page page, const Cell& cell, int row) {
    // Many objects are drawn only under a condition, such as the unread badge; without clearing, a
    // redrawn row would keep those of its former content.
    cell.ClearObj();
    if (page == core::MSG_PAGE_TYPE_CHAT) {
      if (const ChatPageEntry* entry = ChatAt(row)) DrawChat(cell, *entry);
    } else if (const MailboxMessage* entry = MailAt(page, row)) {
      DrawMail(page, cell, *entry);
    }
  }

  // A portrait that came in shows at once in the rows of its player. The others stay as they are drawn: with
  // hundreds of rows, drawing them all again for each portrait would cost the square of their number.
  void PortraitLoaded(const std::string& account) {
    const Table table = Bind<Table>(ControlsOf(active_).table);
    const client::MsgPage& held = game.Get<Msg>().GetPageInfo()[active_];
    // One account can have several entries on a mail page, so the loop doesn't stop at the first
    // match. Tables of other pages are left out, as they are filled again when their page becomes
    // active.
    const auto redraw = [&](const auto& entries) {
      for (int row = 0; row < Count(entries); ++row) {
        if (entries[row].sAccount == account) DrawRow(active_, table.At(row), row);
      }
    };
    if (active_ == core::MSG_PAGE_TYPE_CHAT) return redraw(held.chats);
    redraw(held.mails);
  }

  void DrawPortrait(const Cell& cell, const std::optional<std::string>& picture, bool loading) const {
    cell.SetBtnObj(TAG_PORTRAIT, {picture.value_or(PLACEHOLDER)});
    // The loading mark goes over the placeholder only when a picture may still come.
    if (!picture && loading) cell.SetImageObj(TAG_LOADING, LOADING_MARK);
  }

  void DrawFrame(const Cell& cell, std::optional<int> frame, const std::string& account) const {
    // Chat rows pass no frame, and mail may lack one; both then fall back on the frame the chat
    // knows for that account.
    if (!frame) frame = game.Get<Chat>().GetPhotoFrame(account);
    if (const std::optional<std::string> picture = game.Get<Player>().GetPhotoFramePic(frame, 1)) {
      cell.SetImageObj(TAG_FRAME, *picture);
    }
  }

  // A partner without a portrait keeps the placeholder; one whose picture could not be fetched shows another.
  void DrawChat(const Cell& cell, const ChatPageEntry& entry) {
    const std::optional<std::string> picture = portraits_.GetByAccount(entry.sAccount);
    if (portraits_.State(entry.sAccount) == PORTRAIT_FAILED) {
      cell.SetBtnObj(TAG_PORTRAIT, {"image/ui/player/base_pic_size_3"});
    } else {
      // A settled partner without a picture gets the bare placeholder, without a loading mark that
      // would never go away.
      DrawPortrait(cell, picture, !portraits_.IsSettled(entry.sAccount));
    }
    cell.SetBtnObj(TAG_BG, {"image/ui/msg/msg_cell_bg_9sprite"});
    DrawFrame(cell, std::nullopt, entry.sAccount);
    cell.SetBtnObj(TAG_RING, {"image/ui/player/round_rank_1_size_1"});
    cell.SetTextObj(TAG_TIME, TimePeriod(game.Now(), entry.tbTime));
    cell.SetTextObj(TAG_TEXT, entry.sMsg);
    if (entry.nUnread > 0) {
      cell.SetImageObj(TAG_BADGE, UNREAD_BADGE);
      cell.SetTextObj(TAG_BADGE_COUNT, entry.nUnread);
    }
    cell.SetTextObj(TAG_TITLE, game.Get<Relation>().GetFriendRemark(entry.sAccount, entry.sName));
    cell.SetBtnObj(TAG_DELETE, WithHighlight("image/ui/common/btn_size_3"), "删除");
  }

  void DrawMail(Page page, const Cell& cell, const MailboxMessage& entry) {
    const bool withPortrait = MsgReplies::HasPortrait(entry.nType);
    if (entry.nType == core::MSG_TYPE_TASK_MESSAGE) {
      // Drawn as an image and not as a button, since an NPC has no player card to open.
      cell.SetImageObj(TAG_PORTRAIT, entry.sPortrait.value_or(PLACEHOLDER));
    } else if (withPortrait) {
      if (entry.sAccount.empty() || !entry.sPortrait) {
        // Without an account or an address for the picture nothing can be fetched, so no loading
        // mark is shown.
        DrawPortrait(cell, std::nullopt, false);
      } else {
        const std::optional<std::string> picture = portraits_.Get(entry.sAccount, *entry.sPortrait);
        DrawPortrait(cell, picture, true);
      }
    } else {
      cell.SetBtnObj(TAG_PORTRAIT, {"image/ui/msg/system_portrait"});
    }
    cell.SetBtnObj(TAG_BG, {"image/ui/msg/msg_cell_bg_9sprite"});
    DrawFrame(cell, entry.photo_frame, entry.sAccount);
    // Senders without a portrait have no fame to go by and get the ring of the highest rank.
    const int rank = withPortrait ? core.Get<core::Player>().FameToRank(entry.nFame).rank : core::PLAYER_RANK_MAX;
    cell.SetBtnObj(TAG_RING, {Text("image/ui/player/round_rank_", rank, "_size_1")});
    cell.SetImageObj(TAG_RANK, game.Get<Scene>().GetRankImg(rank));
    cell.SetTextObj(TAG_TIME, TimePeriod(game.Now(), entry.tbTime));
    cell.SetTextObj(TAG_TEXT, entry.sMsg);
    if (page == core::MSG_PAGE_TYPE_MESSAGE) {
      // Asked afresh for each row by whether the next line is due, and not from the entry's read
      // flag. A thread has at most one next line, so the badge shows 1.
      if (entry.nId && game.Get<Msg>().IsTaskMessageUnread(*entry.nId)) {
        cell.SetImageObj(TAG_BADGE, UNREAD_BADGE);
        cell.SetTextObj(TAG_BADGE_COUNT, 1);
      }
      return;
    }
    cell.SetTextObj(TAG_TITLE, entry.sTitle);
    DrawBrings(cell, entry);
  }

  // What the message brings, or the message button.
  void DrawBrings(const Cell& cell, const MailboxMessage& entry) const {
    const std::optional<RewardRecord>& reward = entry.tbReward;
    // The cases are tried in order and the first match decides: gift, costume, item, amounts, and
    // last the plain message button. A reward with both a costume and money shows only the
    // costume.
    if (entry.nType == core::MSG_TYPE_GIFT) {
      const core::GiftSetting* gift = entry.nGiftId ? core.Get<core::Gift>().GetGiftSetting(*entry.nGiftId) : nullptr;
      cell.SetImageObj(TAG_REWARD_ICON, gift ? gift->thumb : "");
      return;
    }
    if (reward && (reward->nCostumeId || reward->nBabyCostumeId)) {
      // One of the two ids is certain to be set here. With both, the avatar costume is shown and
      // the baby's is passed over.
      const core::CostumeSetting* costume = reward->nCostumeId
                                                ? core.Get<core::Avatar>().GetCostumeSetting(*reward->nCostumeId)
                                                : core.Get<core::Baby>().GetBabyCostumeSetting(*reward->nBabyCostumeId);
      cell.SetImageObj(TAG_TIPS, TIPS_FRAME);
      cell.SetImageObj(TAG_REWARD_ICON, "image/ui/common/reward_avatar_icon_size_2");
      cell.SetTextObj(TAG_REWARD_NAME, costume ? costume->name : "");
      return;
    }
    if (reward && reward->nItemId) {
      const core::ItemSetting* item = core.Get<core::Item>().GetItemSetting(*reward->nItemId);
      cell.SetImageObj(TAG_TIPS, TIPS_FRAME);
      cell.SetImageObj(TAG_REWARD_ICON, game.Get<Item>().GetItemShowPic(*reward->nItemId, SHOW_TYPE_SIZE2));
      // An item without a count is shown as one piece, with "×1" after its name.
      cell.SetTextObj(TAG_REWARD_NAME, Text(item ? item->name : "", "×", reward->nItemCount.value_or(1)));
      return;
    }
    if (reward) {
      cell.SetImageObj(TAG_REWARD_ICON, "image/ui/common/item_box_size_2");
      int shown = 0;
      const std::pair<Number, const char*> amounts[] = {{reward->nMoney1, "image/ui/player/money1_size_2"},
                                                        {reward->nMoney2, "image/ui/player/money2_size_2"},
                                                        {reward->nEnergy, "image/ui/player/energy_size_2"}};
      for (const auto& [amount, icon] : amounts) {
        // Skipped amounts leave no gap. With money1 0, money2 50 and energy 5, money2 takes tags
        // 17 and 18 at x 0.9, and energy takes 19 and 20 at x 0.8.
        if (amount <= 0) continue;
        cell.SetImageObj(TAG_AMOUNT_ICON + 2 * shown, icon, {.x = 0.9 - 0.1 * shown});
        cell.SetTextObj(TAG_AMOUNT_ICON + 2 * shown + 1, amount, {}, {.x = 0.9 - 0.1 * shown});
        ++shown;
      }
      // The frame is chosen by the number of amounts, 2 in that example. A reward without any
      // still uses frame 1.
      cell.SetImageObj(TAG_TIPS, Text("image/ui/msg/msg_tips_", std::max(shown, 1), "_9sprite"));
      return;
    }
    cell.SetBtnObj(TAG_MSG_BTN, {"image/ui/msg/msg_btn"});
  }

  void OnRowTouched(Page page, int row) {
    if (page == core::MSG_PAGE_TYPE_CHAT) {
      const ChatPageEntry* entry = ChatAt(row);
      if (!entry) return;
      // Copied because the entry lies in the live page, which may be rebuilt while the chat window
      // opens, and the account is still needed afterwards.
      const ChatPageEntry chat = *entry;
      // The reopening callback captures the game and not this window, which may be gone by the
      // time the chat is closed.
      Game& owner = game;
      game.Get<Ui>().OpenWindow(
          UI_MESSAGECHAT, {.sAccount = chat.sAccount, .sName = chat.sName, .sLastUI = UI_MSG, .fnReopen = [&owner] {
                             owner.Get<Ui>().OpenWindow(UI_MSG);
                           }});
      game.Get<Chat>().ReadChat(chat.sAccount);
      return;
    }
    const MailboxMessage* entry = MailAt(page, row);
    if (!entry) return;
    // A text thread continues its conversation instead of opening a box with replies.
    if (entry->nType == core::MSG_TYPE_TASK_MESSAGE) return replies_.DealTaskMessage(page, *entry);
    replies_.OpenReplyBox(page, *entry);
  }

  void OnRowButton(Page page, int row, int tag) {
    // The background and the message button act like a touch on the row itself.
    if (tag == TAG_BG || tag == TAG_MSG_BTN) return OnRowTouched(page, row);
    if (tag == TAG_PORTRAIT || tag == TAG_RING) return OpenCard(page, row);
    if (tag == TAG_DELETE && page == core::MSG_PAGE_TYPE_CHAT) AskToDelete(row);
  }

  void OpenCard(Page page, int row) {
    // System notices don't open a player card, whatever account they carry.
    if (page == core::MSG_PAGE_TYPE_SYSTEM) return;
    std::string account;
    if (page == core::MSG_PAGE_TYPE_CHAT) {
      if (const ChatPageEntry* entry = ChatAt(row)) account = entry->sAccount;
    } else if (const MailboxMessage* entry = MailAt(page, row); entry && entry->nType != core::MSG_TYPE_TASK_MESSAGE) {
      account = entry->sAccount;
    }
    // The account stays empty for a vanished row and for an NPC's thread, and then nothing opens.
    if (!account.empty()) game.Get<Ui>().OpenWindow(UI_LBSDETAILINFO, {.sAccount = account});
  }

  void AskToDelete(int row) {
    const ChatPageEntry* entry = ChatAt(row);
    if (!entry) return;
    // The account is kept and not the row or the entry: conversations may be reordered before the
    // player confirms, and the row could then mean another partner.
    const std::string account = entry->sAccount;
    game.Get<Ui>().Confirm(
        "删除聊天记录",
        Text("你确定要删除与", game.Get<Relation>().GetFriendRemark(account, entry->sName), "的聊天记录吗？"),
        Keep([this, account] {
          game.Get<Chat>().DeleteChat(account);
          // Refills the table at once, without waiting for the next refresh.
          Fill(core::MSG_PAGE_TYPE_CHAT);
        }));
  }

  Pages pages_ = Bind<Pages>("PageMsg");
  // Set by OnPageActive; portraits that arrive are drawn on this page alone.
  Page active_ = core::MSG_PAGE_TYPE_CHAT;
  int shownStarCount_ = 0;
  // The senders' pictures of the mail pages are fetched at each opening; the chat partners' are asked for once a run.
  PortraitLoader portraits_{*this, game.Get<Ui>().PHOTO_SIZE_MIDDLE,
                            [this](const std::string& account) { PortraitLoaded(account); },
                            &game.Get<Msg>().GetChatPortraits()};
  // The helper reloads the page through this callback, so that the rows match the live list again.
  MsgReplies replies_{*this, [this](Page page) { ReloadPage(page); }};
};

}  // namespace

// Called from Msg::Register, which makes the window known before anything opens it by this id.
void RegisterMailbox(Ui& ui) { ui.AddClass<Mailbox>(UI_MSG); }

}  // namespace perlan::client
