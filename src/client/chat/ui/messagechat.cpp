// One conversation with another player: the history kept on the phone, newest first, each side with its portrait,
// rank, photo frame and bubble style, and the box to type the next line.
#include "client/channel/channel.h"
#include "client/channel/send_checks.h"
#include "client/chat/chat.h"
#include "client/chat/ui/screens.h"
#include "client/chat/windows.h"
#include "client/game.h"
#include "client/lbs/lbs.h"
#include "client/lbs/windows.h"
#include "client/player/player.h"
#include "client/relation/relation.h"
#include "client/scene/scene.h"
#include "client/shared/input_box.h"
#include "client/shared/portrait_loader.h"
#include "client/shared/social_texts.h"
#include "client/ui/screen.h"
#include "core/me/me.h"
#include "core/player/chat_protocol.h"
#include "core/player/player.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// In fractions of the design width.
constexpr Number TEXT_WIDTH = 0.33203125;
// Counts twice in a bubble's width, once for each side, but once in its height.
constexpr Number SIDE_SPACING = 0.03624;
constexpr Number ROW_SPACING = 0.03;
constexpr Number INPUT_WIDTH = 0.494140625;
constexpr int FONT = 1;
// Limits what the input box shows, not what is sent: the whole text stays in typed_.
constexpr int INPUT_LINES = 3;

// The objects of one row. TAG_PORTRAIT is the one tag the button handler answers to, and it is a
// button just on the peer's rows.
enum CellTag {
  TAG_PORTRAIT = 1,
  TAG_LOADING,
  TAG_SHADE,
  TAG_RING,
  TAG_FRAME,
  TAG_RANK,
  TAG_BUBBLE,
  TAG_ARROW,
  TAG_ADORN,
  TAG_TIME,
  TAG_TEXT,
};

// Stands in while a portrait loads, and stays when loading settles without a picture.
constexpr char PLACEHOLDER[] = "image/ui/player/base_pic_size_3";
constexpr char LOADING_MARK[] = "image/ui/common/network_connect_size_3";

// The window keeps no copy of the conversation: each count, height and drawn row asks Chat again.
// What it does keep is the peer's profile, once there is one, and the text typed but not yet sent.
class MessageChat final : public Window {
 public:
  using Window::Window;

  // The arguments are stored first, because the button handlers, History and the drawing read
  // args_ long after this call. The peer's profile is not waited for: OnRefresh looks for it, and
  // the rows are drawn with defaults until then.
  void OnOpen(const MessageChatArgs& args) {
    args_ = args;
    name_ = game.Get<Relation>().GetFriendRemark(args.sAccount, args.sName);
    game.Get<Lbs>().AccountProfile(args.sAccount);
    if (args.sLastUI) game.Get<Ui>().CloseWindow(*args.sLastUI);
    SetTxt("TxtName", name_);
    SetTxt("TxtInput", "");
    CloseOn("BtnClose");
    OnClick("BtnInput", [this] { AskText(); });
    OnClick("BtnSend", [this] { Send(); });
    // The row is ignored, since each portrait button in the list belongs to the same peer.
    lines_.OnCellButton([this](int, int tag) {
      if (tag == TAG_PORTRAIT) game.Get<Ui>().OpenWindow(UI_LBSDETAILINFO, {.sAccount = args_.sAccount});
    });
    // The portraits are asked for one at a time: the player's own first, then the peer's.
    portraits_.GetByAccount(core.Get<core::Me>().GetAccount());
    portraits_.GetByAccount(args_.sAccount);
    Fill();
  }

 protected:
  // Looks for the profile until it is found, then keeps that copy for as long as the window is
  // open. ReloadData is enough for it, as neither the number of rows nor their heights depend on
  // the profile.
  void OnRefresh() override {
    if (!profile_) {
      if (const core::PlayerProfile* profile = game.Get<Lbs>().GetAccountProfile(args_.sAccount)) {
        profile_ = *profile;
        game.Get<Chat>().SetPhotoFrame(args_.sAccount, profile->photo_frame, game.Now());
        lines_.ReloadData();
      }
    }
    // New lines change the row count, so the table is filled anew rather than redrawn. Row 0 is
    // the newest line, and scrolling there brings it into view.
    if (game.Get<Chat>().GetChatFreshFlag(args_.sAccount)) {
      Fill();
      lines_.ScrollTo(0);
    }
  }

  // Lines that come while the window is open count as unread again.
  void OnClose() override {
    game.Get<Chat>().SetCurrentChatUser(std::nullopt);
    if (args_.fnReopen) args_.fnReopen();
  }

 private:
  const std::vector<ChatLine>& History() { return game.Get<Chat>().GetChatInfoByAccount(args_.sAccount); }

  // Newest first.
  const ChatLine* LineAt(int row) {
    // Turns a row into an index from the end: with 3 lines, row 0 is index 2 and row 2 is index 0,
    // while rows -1 and 3 give null. The range is checked before the unsigned subtraction, which
    // could otherwise wrap. The pointer points into the history and must not be kept past a change
    // to it.
    const std::vector<ChatLine>& history = History();
    return row >= 0 && row < Count(history) ? &history[history.size() - 1 - row] : nullptr;
  }

  // The row count is fixed at this call, while the two callbacks look up the line again when they
  // run. A row without a line therefore gets height zero here and draws nothing in Draw.
  void Fill() {
    lines_.Fill(
        Count(History()), [this](const Cell& cell, int row) { Draw(cell, row); },
        [this](int row) {
          const ChatLine* line = LineAt(row);
          if (!line) return Number(0);
          const Size time = game.Get<Ui>().CalcTextSize(FONT, GetDiffTimeDesc(game.Now(), line->time), TEXT_WIDTH);
          const Size text = game.Get<Ui>().CalcTextSize(FONT, game.Get<Chat>().FilterText(line->msg), TEXT_WIDTH);
          // The first three terms mirror the bubble height in Draw, and ROW_SPACING adds the gap
          // between rows. A change to the one sum needs the same change in the other, or bubbles
          // would overlap or drift apart.
          return time.height + text.height + SIDE_SPACING + ROW_SPACING;
        });
  }

  // typed_ keeps the text unmasked after FilterReturn, and the box shows a masked copy cut to
  // INPUT_LINES lines. The two differ on purpose: Send works from typed_, never from what the box
  // shows.
  void AskText() {
    input_.Ask(typed_, core::CHANNEL_MSG_MAX_CHARS, [this](const std::string& text) {
      typed_ = FilterReturn(text);
      SetTxt("TxtInput",
             game.Get<Ui>().CalcTextInSizeWithLines(INPUT_LINES, game.Get<Chat>().FilterText(typed_), INPUT_WIDTH));
    });
  }

  // There is no interval between lines and no count limit; the typed text goes either way.
  void Send() {
    const std::string text = std::exchange(typed_, {});
    SetTxt("TxtInput", "");
    if (!CheckSendText(game, text, core::CHANNEL_MSG_MAX_CHARS)) return;
    // A false means nothing was stored, so the rows can stay as they are. The name passed on is
    // the one GetFriendRemark gave, not the sName of the arguments.
    if (game.Get<Chat>().SendChat(args_.sAccount, name_, text)) Fill();
  }

  // The loading mark shows just while the picture is missing and the loader has not settled the
  // account, so a player without a portrait doesn't seem to load forever. With `button` false the
  // portrait is a plain image and takes no tap.
  void DrawPortrait(const Cell& cell, const std::string& account, bool button) {
    const std::optional<std::string> picture = portraits_.GetByAccount(account);
    if (button) {
      cell.SetBtnObj(TAG_PORTRAIT, {picture.value_or(PLACEHOLDER)});
    } else {
      cell.SetImageObj(TAG_PORTRAIT, picture.value_or(PLACEHOLDER));
    }
    if (!picture && !portraits_.IsSettled(account)) cell.SetImageObj(TAG_LOADING, LOADING_MARK);
    cell.SetImageObj(TAG_SHADE, "image/ui/chat/pic_shade");
  }

  void Draw(const Cell& cell, int row) {
    const ChatLine* line = LineAt(row);
    if (!line) return;
    const std::string time = GetDiffTimeDesc(game.Now(), line->time);
    // A peer's saved line goes through the filter again when drawn, as the dictionary can have
    // gained words since it was saved.
    const std::string text = line->post ? line->msg : game.Get<Chat>().FilterText(line->msg);
    const Size timeSize = game.Get<Ui>().CalcTextSize(FONT, time, TEXT_WIDTH);
    const Size textSize = game.Get<Ui>().CalcTextSize(FONT, text, TEXT_WIDTH);
    // The bubble fits the wider of its two texts: a time 0.1 wide over a text 0.25 wide gives 0.25
    // + 2 * 0.03624 = 0.32248.
    const Number width = std::max(timeSize.width, textSize.width) + 2 * SIDE_SPACING;
    const Number height = timeSize.height + textSize.height + SIDE_SPACING;
    const bool own = line->post;
    const Align align = own ? Align::RIGHT : Align::LEFT;
    // These defaults show on the peer's rows until the profile is there: rank 1, no frame of the
    // peer's own and the bubble style for no choice.
    int rank = 1;
    std::optional<int> frame;
    core::ChatPopSetting pop;
    if (own) {
      DrawPortrait(cell, core.Get<core::Me>().GetAccount(), false);
      rank = core.Get<core::Me>().GetBaseAttrib().nRank;
      frame = core.Get<core::Me>().GetPhotoFrame().nWear;
      pop = game.Get<Channel>().GetChatPopSetting(core.Get<core::Me>().GetCurChatPop());
    } else {
      DrawPortrait(cell, args_.sAccount, true);
      if (profile_) {
        rank = core.Get<core::Player>().FameToRank(profile_->fame).rank;
        frame = profile_->photo_frame;
      }
      pop = game.Get<Channel>().GetChatPopSetting(profile_ ? profile_->chat_pop : std::nullopt);
    }
    cell.SetImageObj(TAG_RING, Text("image/ui/player/round_rank_", rank, "_size_3"));
    if (const std::optional<std::string> picture = game.Get<Player>().GetPhotoFramePic(frame, 3)) {
      cell.SetImageObj(TAG_FRAME, *picture);
    }
    cell.SetImageObj(TAG_RANK, game.Get<Scene>().GetRankImg(rank, 2));
    // The arrow and adornment pictures are flipped for the player's own side, so one picture
    // serves both.
    const Number mirror = own ? -1 : 1;
    // Each bubble is anchored at its portrait's side and grows towards the other: at width 0.3 an
    // own bubble spans 0.8 back to 0.5, and a peer's 0.2 to 0.5. The arrow sits at the anchored
    // edge and the adornment at the far one, here 0.5 for both sides.
    cell.SetImageObj(TAG_BUBBLE, own ? pop.img_frame_right : pop.img_frame_left,
                     {.x = own ? 0.8 : 0.2, .anchorX = own ? 1.0 : 0.0, .width = width, .height = height});
    if (pop.img_arrow) cell.SetImageObj(TAG_ARROW, *pop.img_arrow, {.x = own ? 0.8 : 0.2, .scale = mirror});
    if (pop.img_adorn) {
      cell.SetImageObj(TAG_ADORN, *pop.img_adorn, {.x = own ? 0.8 - width : 0.2 + width, .scale = mirror});
    }
    cell.SetTextObj(TAG_TIME, time, {.align = align});
    cell.SetTextObj(TAG_TEXT, text, {.color = "#87442B", .align = align});
  }

  MessageChatArgs args_;
  std::string name_;
  std::string typed_;
  // Empty until OnRefresh first finds the profile.
  std::optional<core::PlayerProfile> profile_;
  Table lines_ = Bind<Table>("TbvChatList");
  InputBox input_{*this};
  // The callback redraws lines_, so this member is declared after it: it is built later and
  // destroyed earlier than the table it uses.
  PortraitLoader portraits_{*this, game.Get<Ui>().PHOTO_SIZE_TINY, [this](const std::string&) { lines_.ReloadData(); }};
};

}  // namespace

void RegisterMessageChat(Ui& ui) { ui.AddClass<MessageChat>(UI_MESSAGECHAT); }

}  // namespace perlan::client
