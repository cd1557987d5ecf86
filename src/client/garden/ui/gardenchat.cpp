// A garden's message board: messages and whispers newest first as chat bubbles, the owner's on the right. Anyone
// writes; the owner deletes any message, clears the board and replies on a writer's own board; a writer deletes her
// own messages; a visitor may whisper.
#include <algorithm>

#include "client/channel/channel.h"
#include "client/channel/windows.h"
#include "client/chat/chat.h"
#include "client/garden/garden.h"
#include "client/garden/ui/screens.h"
#include "client/garden/windows.h"
#include "client/lbs/windows.h"
#include "client/player/player.h"
#include "client/relation/relation.h"
#include "client/scene/scene.h"
#include "client/shared/input_box.h"
#include "client/shared/portrait_loader.h"
#include "client/ui/screen.h"
#include "common/time.h"
#include "core/me/me.h"
#include "core/player/chat_protocol.h"
#include "core/player/player.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// Opening asks for the board of account_, and OnRefresh calls UpdateMsgList until the answer has
// been built into rows_. UpdateMsgList joins messages with their writers, sorts them and refills
// the table, whose cells get their height from RowHeight and their content from DrawRow. Cell
// buttons come back to Press with their tag, which deletes, replies or opens the writer's details.
// Whether account_ is the player's own decides which buttons appear, and lastAccount_ remembers
// the board to return to after a reply.
constexpr int TAG_PORTRAIT = 1;
constexpr int TAG_DELETE = 2;
constexpr int TAG_REPLY = 3;
enum Tag : int {
  TAG_SHADE = 10,
  TAG_CONNECTING,
  TAG_RING,
  TAG_PHOTO_FRAME,
  TAG_RANK,
  TAG_BUBBLE,
  TAG_ARROW,
  TAG_ADORN,
  TAG_NAME,
  TAG_TEXT,
  TAG_WHISPER
};

// Sizes are fractions of the design screen.
constexpr Number WRAP_WIDTH = 0.515625;
constexpr Number BUBBLE_MARGIN = 0.03624;
constexpr Number WHISPER_NAME_HEIGHT = 0.062890625;

// A message joined with its writer's looks, with rank and bubble style already resolved, so
// drawing needs no search in the board's answer.
struct BoardRow {
  int sId = 0;
  std::string sAccount;
  std::optional<std::string> sPortrait;
  int nRank = 1;
  std::optional<int> nPhotoFrame;
  core::ChatPopSetting tbChatPop;
  std::string sName;
  std::string sMsg;
  bool bWhisper = false;
  TimeStamp tbTime;
  std::string sGardenAccount;
};

class GardenChat final : public Window, public GardenChatApi {
 public:
  using Window::Window;

  void OnOpen(const GardenChatArgs& args) {
    account_ = args.sAccount;
    lastAccount_ = args.sLastAccount;
    // account_ must be set before this, because IsOwnBoard compares it with the player's account.
    const bool own = IsOwnBoard();
    SetVisible("BtnWhisper", !own);
    SetVisible("BtnClear", own);
    Show("ImgLoading");
    const int whispers = core.Get<core::Me>().GetItemCount(core::ITEM_ID_GARDEN_WHISPER);
    SetVisible("ImgWhisperCountBg", !own && whispers > 0);
    SetVisible("TxtWhisperCount", !own && whispers > 0);
    if (!own && whispers > 0) SetTxt("TxtWhisperCount", whispers);
    OnClick("BtnClose", [this] {
      Close();
      // After a reply, closing leads back to the board it came from. That board is opened without
      // a sLastAccount, so the way back is one step and closing it again ends there.
      if (lastAccount_) game.Get<Ui>().OpenWindow(UI_GARDENCHAT, {.sAccount = *lastAccount_});
    });
    OnClick("BtnChatInput", [this] {
      input_.Ask(text_, core::CHANNEL_MSG_MAX_CHARS, [this](const std::string& typed) {
        // text_ keeps what was typed, changed by FilterReturn alone. FilterText and the fitting to
        // the control's width apply to the preview, so the shortened form is never what gets sent.
        text_ = FilterReturn(typed);
        const Number width = Bind<Control>("TxtMsg").GetSize().width;
        SetTxt("TxtMsg", game.Get<Ui>().CalcTextInSizeWithLines(3, game.Get<Chat>().FilterText(text_), width));
      });
    });
    OnClick("BtnChatSend", [this] {
      game.Get<Garden>().SendGardenChat(text_, account_);
      // Cleared after sending, so a second press doesn't send the same words again.
      text_.clear();
      SetTxt("TxtMsg", "");
    });
    OnClick("BtnClear", [this] { AskToClear(); });
    OnClick("BtnWhisper", [this] { Whisper(); });
    OnClick("BtnChatPop", [this] { game.Get<Ui>().OpenWindow(UI_CHAT_POP); });
    list_.OnCellButton([this](int row, int tag) { Press(row, tag); });
    game.Get<Garden>().QueryGardenChat(account_);
  }

  void UpdateMsgList() override {
    const std::optional<core::GardenChatBoard> board = game.Get<Garden>().GetGardenChat(account_);
    // Until the answer is there built_ stays false, and OnRefresh comes back here. After the first
    // build, a change reaches the list through a call of this method from outside or through the
    // deletions below.
    if (!board) return;
    built_ = true;
    hostName_ = board->host_name;
    SetTxt("TxtTitle", IsOwnBoard() ? std::string("我的留言板") : Text(hostName_, "的留言板"));
    rows_.clear();
    for (const core::GardenChatMessage& message : board->chat) {
      const core::GardenChatSender* writer = Find(board->info, message.account);
      // A message whose writer is missing from the board's info is left out, as there is no name,
      // portrait or rank to draw.
      if (!writer) continue;
      rows_.push_back({.sId = message.id,
                       .sAccount = message.account,
                       .sPortrait = writer->portrait,
                       .nRank = core.Get<core::Player>().FameToRank(writer->fame).rank,
                       .nPhotoFrame = writer->photo_frame,
                       .tbChatPop = game.Get<Channel>().GetChatPopSetting(writer->chat_pop),
                       .sName = writer->name,
                       .sMsg = message.msg,
                       .bWhisper = message.whisper,
                       .tbTime = message.time,
                       .sGardenAccount = account_});
    }
    // The positive comparison puts later times first. Being stable, the sort keeps messages of the
    // same time in the order of the answer.
    std::stable_sort(rows_.begin(), rows_.end(), [](const BoardRow& a, const BoardRow& b) {
      return Time::CompareTimeStamp(a.tbTime, b.tbTime) > 0;
    });
    ReloadTableView();
    Hide("ImgLoading");
  }

 private:
  bool IsOwnBoard() const { return account_ == core.Get<core::Me>().GetAccount(); }

  void OnClose() override { text_.clear(); }

  void OnRefresh() override {
    if (!built_) UpdateMsgList();
  }

  void ReloadTableView() {
    list_.Fill(
        Count(rows_), [this](const Cell& cell, int row) { DrawRow(cell, row); },
        [this](int row) { return RowHeight(row); });
  }

  Number RowHeight(int index) const {
    if (index < 0 || index >= Count(rows_)) return 0;
    const BoardRow& row = rows_[index];
    const Number name = game.Get<Ui>().CalcTextSize(1, row.sName, WRAP_WIDTH).height;
    const Number text = game.Get<Ui>().CalcTextSize(1, game.Get<Chat>().FilterText(row.sMsg), WRAP_WIDTH).height;
    // A whisper's name line gets at least the height of WHISPER_NAME_HEIGHT. With a name of 0.02
    // and a text of 0.1, a whisper takes 0.062890625 + 0.1 + 0.03624 + 0.03 = 0.229130625, and a
    // plain message 0.02 + 0.1 + 0.07 = 0.19.
    if (row.bWhisper) return std::max(name, WHISPER_NAME_HEIGHT) + text + BUBBLE_MARGIN + 0.03;
    return name + text + 0.04 + 0.03;
  }

  void DrawRow(const Cell& cell, int index) {
    if (index < 0 || index >= Count(rows_)) return;
    const BoardRow& row = rows_[index];
    cell.ClearObj();
    // The side depends on the board's owner, not on the player: on someone else's board the
    // player's own messages stand on the left.
    const bool right = row.sAccount == account_;
    const Number side = right ? 0.9 : 0.1;
    const std::optional<std::string> picture =
        row.sPortrait ? portraits_.Get(row.sAccount, *row.sPortrait) : std::nullopt;
    const std::string portrait = picture.value_or("image/ui/player/base_pic_size_3");
    // The board owner's portrait is a plain image and can't be pressed. The others are buttons
    // whose tag Press uses to open the writer's details.
    if (right) {
      cell.SetImageObj(TAG_PORTRAIT, portrait, {.x = side});
    } else {
      cell.SetBtnObj(TAG_PORTRAIT, {.normal = portrait}, "", {}, {.x = side});
    }
    // A download that failed or could not start stays pending: that portrait is not asked for again.
    if (const PortraitState state = portraits_.State(row.sAccount);
        state == PORTRAIT_DOWNLOADING || state == PORTRAIT_FAILED) {
      cell.SetImageObj(TAG_CONNECTING, "image/ui/common/network_connect_size_3", {.x = side});
    }
    cell.SetImageObj(TAG_SHADE, "image/ui/chat/pic_shade", {.x = side});
    cell.SetImageObj(TAG_RING, Text("image/ui/player/round_rank_", row.nRank, "_size_3"), {.x = side});
    if (const auto frame = game.Get<Player>().GetPhotoFramePic(row.nPhotoFrame, 3)) {
      cell.SetImageObj(TAG_PHOTO_FRAME, *frame, {.x = side});
    }
    cell.SetImageObj(TAG_RANK, game.Get<Scene>().GetRankImg(row.nRank, 2), {.x = side});
    const core::ChatPopSetting& pop = row.tbChatPop;
    const Number bubble = right ? 0.55 : 0.45;
    // The style's pictures come with their folder. On the owner's side the arrow, the adornment and the whisper's
    // mark face the other way.
    const Number mirror = right ? -1 : 1;
    cell.SetImageObj(TAG_BUBBLE, right ? pop.img_frame_right : pop.img_frame_left, {.x = bubble});
    if (pop.img_arrow) cell.SetImageObj(TAG_ARROW, *pop.img_arrow, {.x = bubble, .scale = mirror});
    if (pop.img_adorn) cell.SetImageObj(TAG_ADORN, *pop.img_adorn, {.x = bubble, .scale = mirror});
    // A remark the player gave a friend replaces the writer's name on the left. The board owner's
    // name is shown as it came.
    const std::string name =
        right ? row.sName : game.Get<Chat>().FilterText(game.Get<Relation>().GetFriendRemark(row.sAccount, row.sName));
    cell.SetTextObj(TAG_NAME, name, {}, {.x = bubble, .y = 0.3});
    cell.SetTextObj(TAG_TEXT, game.Get<Chat>().FilterText(row.sMsg), {}, {.x = bubble, .y = 0.7});
    if (row.bWhisper) {
      // The size and the mirroring share one factor: 0.7 on the left, -0.7 on the owner's side.
      cell.SetImageObj(TAG_WHISPER, "image/ui/item/collect_stuff_icon_59_size_1", {.x = bubble, .scale = 0.7 * mirror});
    }
    const bool own = IsOwnBoard();
    // On her own board the player can delete any row; elsewhere just the rows she wrote.
    if (own || (!right && row.sAccount == core.Get<core::Me>().GetAccount())) {
      cell.SetBtnObj(TAG_DELETE, {.normal = "image/ui/garden/btn_delete"}, "删除", {}, {.x = right ? 0.2 : 0.8});
    }
    if (own && !right) cell.SetBtnObj(TAG_REPLY, {.normal = "image/ui/garden/btn_reply"}, "回复", {}, {.x = 0.9});
  }

  void Press(int index, int tag) {
    if (index < 0 || index >= Count(rows_)) return;
    // A copy, because the reply branch still reads the row after Close().
    const BoardRow row = rows_[index];
    if (tag == TAG_DELETE) return AskToDelete(row.sId);
    if (tag == TAG_REPLY && row.sAccount != core.Get<core::Me>().GetAccount()) {
      Close();
      game.Get<Ui>().OpenWindow(UI_GARDENCHAT, {.sAccount = row.sAccount, .sLastAccount = account_});
      return;
    }
    if (tag == TAG_PORTRAIT && row.sAccount != account_ && row.sAccount != core.Get<core::Me>().GetAccount()) {
      game.Get<Ui>().OpenWindow(UI_LBSDETAILINFO, {.sAccount = row.sAccount});
    }
  }

  void AskToDelete(int id) {
    game.Get<Ui>().Confirm("删除留言", "你确定删除这条留言么，删除后你和好友均无法再看到", Keep([this, id] {
                             // If the request isn't accepted the rows stay. Otherwise the message
                             // is taken out of rows_ here, and the table is refilled because both
                             // the count and the heights change.
                             if (!game.Get<Garden>().ClearGardenChat(account_, id)) return;
                             std::erase_if(rows_, [id](const BoardRow& row) { return row.sId == id; });
                             ReloadTableView();
                           }));
  }

  void AskToClear() {
    if (!IsOwnBoard()) return;
    game.Get<Ui>().Confirm("清空留言板", "清空留言板后将无法恢复，是否确定清空？", {"清空", "取消"}, Keep([this] {
                             // No message id is given and the last argument is true, which sets
                             // this call apart from the deletion of a single message.
                             if (!game.Get<Garden>().ClearGardenChat(account_, std::nullopt, true)) return;
                             game.Get<Ui>().Notice("清空留言板", "留言板已清空!");
                             rows_.clear();
                             ReloadTableView();
                           }));
  }

  void Whisper() {
    if (IsOwnBoard()) return;
    // lastAccount_ is handed on, so the whisper window still knows the board from which the player
    // first came.
    Close();
    game.Get<Ui>().OpenWindow(UI_GARDENWHISPER, {.sAccount = account_,
                                                 .sHostName = game.Get<Relation>().GetFriendRemark(account_, hostName_),
                                                 .sLastAccount = lastAccount_});
  }

  Table list_ = Bind<Table>("TbvChatList");
  InputBox input_{*this};
  // Declared after list_, which its callback redraws, so it is built later and destroyed earlier
  // than the table.
  PortraitLoader portraits_{*this, game.Get<Ui>().PHOTO_SIZE_TINY, [this](const std::string&) { list_.ReloadData(); }};
  std::string account_;
  std::optional<std::string> lastAccount_;
  std::string hostName_;
  std::string text_;
  std::vector<BoardRow> rows_;
  // Stops the polling in OnRefresh once a board has been shown. Clearing the board leaves it set,
  // so an empty list isn't taken for one still loading.
  bool built_ = false;
};

}  // namespace

void RegisterGardenChat(Ui& ui) { ui.AddClass<GardenChat>(UI_GARDENCHAT); }

}  // namespace perlan::client
