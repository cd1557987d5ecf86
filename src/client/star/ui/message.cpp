// One whisper: the lines exchanged with a star or an NPC so far, the other side's next line posted by itself once its
// wait is over, the prepared replies that the player picks and sends, and the way to the star's whisper list. Opened
// with a spouse's greeting it plays the two lines of the sweet talk and gives its reward; opened while an activity
// whisper waits, it shows that one line.
#include "client/channel/channel.h"
#include "client/game.h"
#include "client/player/player.h"
#include "client/reward/windows.h"
#include "client/runtime/client.h"
#include "client/scene/scene.h"
#include "client/shared/portrait_loader.h"
#include "client/star/star.h"
#include "client/star/ui/screens.h"
#include "client/star/windows.h"
#include "client/ui/screen.h"
#include "common/time.h"
#include "core/me/me.h"
#include "core/npc/npc.h"
#include "core/view.h"
#include "core/whisper/whisper.h"
#include "host/clock.h"

namespace perlan::client {
namespace {

constexpr Number STAR_MSG_DELAY_TIME = 2;
constexpr Number REWARD_DELAY_TIME = 3;
// In fractions of the design screen.
constexpr Number TXT_MSG_WIDTH = 0.33203125;
constexpr Number MIN_TEXT_HEIGHT = 0.07;
constexpr Number SIDE_SPACING = 0.03624;
constexpr Number CELL_SPACING = 0.03;
constexpr Number MIN_CELL_HEIGHT = 0.15;
constexpr int FONT = 1;
constexpr int CHOICES = 5;

constexpr char TITLE[] = "提示";
constexpr char ACTIVE_INPUT[] = "image/ui/common/input_frame_size_3_9sprite";
constexpr char GREY_INPUT[] = "image/ui/msg/grey_base";
constexpr char PLACEHOLDER[] = "image/ui/player/base_pic_size_3";
constexpr char LOADING_MARK[] = "image/ui/common/network_connect_size_3";
constexpr char RED_DOT[] = "image/ui/common/notify_icon_style_2";
constexpr char NEW_MARK[] = "image/ui/common/remind_new_icon";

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
  TAG_TEXT
};

// A line as the table shows it: a whisper line, a line of the greeting, or the activity whisper.
struct ShownLine {
  std::string content;
  bool own = false;
  std::optional<int> chat_pop;
  std::optional<int> frame_pic;
  const core::WhisperLine* line = nullptr;  // for a whisper's line
};

class Message final : public Window {
 public:
  using Window::Window;

  void OnOpen(const StarMessageArgs& args) {
    CbFn = args.fnCallback;
    CurMsgId = args.nMsgId;
    OpenClock = game.host.clock.GetProcessTime();
    if (args.tbStar) {
      partner_ = *args.tbStar;
    } else {
      partner_ = NpcPartner(args.nMsgId.value_or(0));
      Hide("BtnList", "BtnGuide");
    }
    greet_ = partner_.tbGreetReward.has_value();
    if (!greet_ && !CurMsgId) {
      if (const std::optional<WaitingActivityWhispers> waiting = game.Get<Star>().CheckActivityStarMsg()) {
        ActivityMsg = waiting->first;
        if (!game.Get<Client>().PostSync(core::action::START_STAR_MSG, {.msg_id = ActivityMsg->msg_id}))
          ActivityMsg.reset();
      }
    }
    UpdateStarMsg();
    UpdateChatList();
    UpdateSelectStatus();
    SetTxt("TxtName", partner_.sName);
    if (greet_) {
      Hide("BtnList");
    } else {
      Hide("ImgBtnListNotify");
    }
    marksList_ = args.tbStar && !greet_ && !ActivityMsg && partner_.nStarId;
    RefreshListMark();
    OnClick("BtnClose", [this] { PressClose(); });
    OnClick("BtnInput", [this] { PressInput(); });
    OnClick("BtnSend", [this] { Send(); });
    OnClick("BtnList", [this] { OpenList(); });
    OnClick("BtnGuide", [this] { ShowHelp(); });
    for (int choice = 1; choice <= CHOICES; ++choice) OnClick(Text("BtnSlt", choice), [this, choice] { Pick(choice); });
  }

 protected:
  void OnRefresh() override {
    const Number since = game.host.clock.GetProcessTime() - OpenClock;
    if (greet_ && !RewardStatus && since > REWARD_DELAY_TIME) GiveGreetReward();
    if (since > STAR_MSG_DELAY_TIME && !replyShown_) UpdateChatList();
    UpdateStarMsg();
    RefreshListMark();
  }

  void OnClose() override {
    game.Get<Star>().CheckStarMsg(true);
    game.Get<Star>().CheckCanStartMsg(true);
  }

 private:
  // The NPC whose whisper a task delivered, or, for a whisper of a star, that star.
  StarContact NpcPartner(int msgId) {
    StarContact partner;
    const core::WhisperSetting* row = core.Get<core::Whisper>().GetStarMsgSetting(msgId);
    if (!row) return partner;
    if (row->star_id) {
      if (std::optional<StarContact> star = game.Get<Star>().GetNpcContact(*row->star_id)) return *star;
      partner.nStarId = *row->star_id;
    }
    const int npcId = row->npc_id ? *row->npc_id : 0;
    partner.nNpcId = npcId;
    if (const core::NpcSetting* npc = core.Get<core::Npc>().GetNpcSetting(npcId)) {
      partner.sName = npc->name;
      partner.nRank = npc->rank.value_or(1);
      partner.sPicture = npc->pic.value_or("");
    }
    npcPartner_ = row->npc_id.has_value();
    return partner;
  }

  std::optional<int> PartnerStar() const { return partner_.nStarId ? std::optional(partner_.nStarId) : std::nullopt; }

  // The labels of the whisper shown, and its id once it is found.
  std::span<const std::string> Labels() {
    if (CurMsgId) {
      const core::MessageThread* thread = core.Get<core::Me>().GetStarMsg(*CurMsgId);
      return thread ? std::span<const std::string>(thread->tbLabel) : std::span<const std::string>();
    }
    const std::optional<core::CurrentWhisper> current = core.Get<core::Whisper>().GetCurMsg(PartnerStar());
    if (!current) return {};
    CurMsgId = current->msgId;
    return current->labels;
  }

  // Outside the greeting, the lines follow the whisper thread; they are made anew only when it has moved on.
  // It runs every frame: an unchanged thread returns before anything is copied.
  void UpdateChatList() {
    std::optional<std::string> newest;
    if (greet_) {
      if (!ChatList.empty()) newest = ChatList.front().content;
      BuildGreeting();
    } else if (ActivityMsg) {
      if (!ChatList.empty()) return;
      ChatList = {
          {.content = ActivityMsg->content, .chat_pop = ActivityMsg->chat_pop, .frame_pic = ActivityMsg->frame_pic}};
    } else {
      const std::span<const std::string> labels = Labels();
      const std::string_view last = labels.empty() ? std::string_view() : std::string_view(labels.back());
      if (built_ && labels.size() == seen_.first && last == seen_.second && builtFor_ == CurMsgId) return;
      if (!ChatList.empty()) newest = ChatList.front().content;
      built_ = true;
      seen_ = {labels.size(), std::string(last)};
      builtFor_ = CurMsgId;
      ChatList.clear();
      for (auto label = labels.rbegin(); label != labels.rend(); ++label) {
        const core::WhisperLine* line = core.Get<core::Whisper>().GetStarMsgSetting(*CurMsgId, *label);
        if (!line) continue;
        ChatList.push_back({.content = line->content,
                            .own = line->IsPlayers(),
                            .chat_pop = line->chat_pop,
                            .frame_pic = line->frame_pic,
                            .line = line});
      }
    }
    if (!newest && ChatList.empty()) return;
    if (newest && !ChatList.empty() && *newest == ChatList.front().content) return;
    lines_.Fill(
        Count(ChatList), [this](const Cell& cell, int index) { Draw(cell, index); },
        [this](int index) { return CellHeight(index); });
    UpdateSelectStatus();
  }

  // The player's line at once, the star's reply once it has had its time.
  void BuildGreeting() {
    if (!greeting_) greeting_ = game.Get<Star>().GetStarGreetSetting();
    ChatList = {{.content = greeting_->player_msg, .own = true}};
    if (game.host.clock.GetProcessTime() - OpenClock > STAR_MSG_DELAY_TIME) {
      ChatList.insert(ChatList.begin(), {.content = greeting_->star_msg});
      replyShown_ = true;
    }
  }

  // The other side's due line, which only this screen posts.
  void UpdateStarMsg() {
    if (greet_ || ActivityMsg) return;
    const std::optional<core::CurrentWhisper> current = core.Get<core::Whisper>().GetCurMsg(PartnerStar(), CurMsgId);
    if (!current || current->progress.finished) return;
    CurMsgId = current->msgId;
    if (current->progress.followUps.empty()) return;
    const std::string& label = current->progress.followUps.front();
    const core::WhisperLine* line = core.Get<core::Whisper>().GetStarMsgSetting(current->msgId, label);
    if (!line || line->IsPlayers()) return;
    const core::MessageThread* thread = core.Get<core::Me>().GetStarMsg(current->msgId);
    if (thread && thread->tbLastTime && Time::CalcTimeStampDiff(game.Now(), *thread->tbLastTime) < line->wait_time)
      return;
    const int msgId = current->msgId;
    if (!game.Get<Client>().PostSync(core::action::SEND_STAR_MSG, {.msg_id = msgId, .label = label})) return;
    UpdateChatList();
    const std::optional<int> star = line->star_id;
    if (star && (game.Get<Star>().CheckStarMsg() == star || game.Get<Star>().CheckCanStartMsg() == star)) {
      game.Get<Star>().CheckStarMsg(true);
      game.Get<Star>().CheckCanStartMsg(true);
    }
    const core::WhisperSetting* row = core.Get<core::Whisper>().GetStarMsgSetting(msgId);
    if (row && row->reward_item && row->reward_count > 0 && core.Get<core::Whisper>().StarMsgIsFinish(msgId).finished) {
      game.Get<Ui>().OpenWindow(UI_RECVREWARD,
                                {.tbReward = {.nItemId = *row->reward_item, .nItemCount = row->reward_count}});
    }
  }

  // The lines that may come next: the whisper's first ones while none is shown.
  std::vector<const core::WhisperLine*> NextLines() const {
    std::vector<const core::WhisperLine*> next;
    if (greet_ || ActivityMsg || !CurMsgId) return next;
    std::span<const std::string> labels;
    if (!ChatList.empty()) {
      if (ChatList.front().line) labels = ChatList.front().line->select_list;
    } else if (const core::WhisperSetting* row = core.Get<core::Whisper>().GetStarMsgSetting(*CurMsgId)) {
      labels = row->first_chat;
    }
    for (const std::string& label : labels) {
      if (const core::WhisperLine* line = core.Get<core::Whisper>().GetStarMsgSetting(*CurMsgId, label))
        next.push_back(line);
    }
    return next;
  }

  // The replies work from the newest line shown: its first follow-up must be the player's.
  std::vector<const core::WhisperLine*> Replies() const {
    if (ChatList.empty()) return {};
    std::vector<const core::WhisperLine*> next = NextLines();
    if (next.empty() || !next.front()->IsPlayers()) return {};
    return next;
  }

  void UpdateSelectStatus() {
    const std::vector<const core::WhisperLine*> next = NextLines();
    const Button input = Bind<Button>("BtnInput");
    const std::string picked = CurChatMsg ? CurChatMsg->content : "";
    if (!next.empty() && next.front()->IsPlayers()) {
      input.SetImages({ACTIVE_INPUT});
      SetVisible("PnlSelect", SelectStatus);
      if (!SelectStatus) return SetTxt("TxtInput", picked);
      SetTxt("TxtInput", CurChatMsg ? picked : " ");
      for (int choice = 1; choice <= CHOICES; ++choice) {
        const std::string button = Text("BtnSlt", choice);
        if (choice <= Count(next)) {
          Show(button);
          Bind<Button>(button).SetLabel(next[choice - 1]->brief);
        } else {
          Hide(button);
        }
      }
      return;
    }
    input.SetImages({GREY_INPUT});
    Hide("PnlSelect");
    if (greet_) return SetTxt("TxtInput", " ");
    if (next.empty()) return SetTxt("TxtInput", "对话结束");
    SetTxt("TxtInput", "等待他的信息...");
  }

  void PressClose() {
    if (greet_ && !replyShown_) return game.Get<Ui>().Notice(TITLE, Text("请您耐心等待", partner_.sName, "的回话！"));
    Close();
    if (greet_ && !RewardStatus) GiveGreetReward();
    if (CbFn && (!game.Get<Ui>().WindowVisible(UI_MESSAGE_LIST) || npcPartner_)) CbFn();
  }

  // In a star's conversation the list button tells of a whisper of the star that can be started, or of a new one not
  // yet seen, as the contact book's whisper button does. Looked at again only when the record changes and when the
  // list, which marks the new whispers it shows as seen, closes.
  void RefreshListMark() {
    if (!marksList_) return;
    const int revision = game.GetRecordRevision();
    const bool listOpen = game.Get<Ui>().WindowVisible(UI_MESSAGE_LIST);
    if (revision == markRevision_ && listOpen == listWasOpen_) return;
    markRevision_ = revision;
    listWasOpen_ = listOpen;
    const int star = partner_.nStarId;
    const char* mark = game.Get<Star>().CheckCanStartMsg(true, star) == star ? RED_DOT
                       : game.Get<Star>().CheckNewMsg(star)                  ? NEW_MARK
                                                                             : nullptr;
    if (!mark) return Hide("ImgBtnListNotify");
    SetImage("ImgBtnListNotify", mark);
    Show("ImgBtnListNotify");
  }

  void GiveGreetReward() {
    RewardStatus = true;
    game.Get<Ui>().OpenWindow(UI_RECVREWARD, {.tbReward = {.nItemId = partner_.tbGreetReward->nItemId,
                                                           .nItemCount = partner_.tbGreetReward->nItemCount}});
  }

  void PressInput() {
    if (greet_ || Replies().empty()) return;
    SelectStatus = !SelectStatus;
    UpdateSelectStatus();
  }

  void Pick(int choice) {
    const std::vector<const core::WhisperLine*> replies = Replies();
    if (choice > Count(replies)) return;
    CurChatMsg = *replies[choice - 1];
    SetTxt("TxtInput", CurChatMsg->content);
  }

  void Send() {
    if (greet_ || !CurChatMsg || !CurMsgId) return;
    if (!game.Get<Client>().PostSync(core::action::SEND_STAR_MSG, {.msg_id = *CurMsgId, .label = CurChatMsg->label}))
      return;
    SelectStatus = false;
    CurChatMsg.reset();
    UpdateChatList();
    UpdateSelectStatus();
  }

  void OpenList() {
    const int star = partner_.nStarId;
    const auto& rows = core.Get<core::Whisper>().GetStarMsgSetting();
    const bool any = std::ranges::any_of(rows, [star](const auto& row) { return row.second.star_id == star; });
    if (!any) return game.Get<Ui>().Notice(TITLE, Text(partner_.sName, "没有悄悄话跟您说！"));
    game.Get<Ui>().OpenWindow(UI_MESSAGE_LIST, {.tbStar = partner_, .fnCallback = CbFn});
  }

  void ShowHelp() {
    game.Get<Ui>().OpenWindow(
        UI_LESSONRULE,
        {.sTitle = "悄悄话",
         .tbContent = {"1. 每天在家中与老公“亲吻”，可获得道具“浓情之恋”（每天一次）。",
                       "2. 在家中与老公“甜言蜜语”，也可获得道具“浓情之恋”（每天最多八次，次日8点刷新）。",
                       "3. “浓情之恋”可以在历史记录中兑换专属悄悄话。", "4. 已经完成的悄悄话可以在历史记录中再次查看。",
                       "5. 开始的悄悄话需要完成后才能开始下一个悄悄话。"}});
  }

  Number CellHeight(int index) const {
    if (index < 0 || index >= Count(ChatList)) return 0;
    const Size text = game.Get<Ui>().CalcTextSize(FONT, ChatList[index].content, TXT_MSG_WIDTH);
    const Number bubble = std::max(text.height, MIN_TEXT_HEIGHT) + SIDE_SPACING + CELL_SPACING;
    return std::max(bubble, MIN_CELL_HEIGHT);
  }

  void Draw(const Cell& cell, int index) {
    if (index < 0 || index >= Count(ChatList)) return;
    const ShownLine& line = ChatList[index];
    const Size text = game.Get<Ui>().CalcTextSize(FONT, line.content, TXT_MSG_WIDTH);
    const Number width = text.width + 2 * SIDE_SPACING;
    const Number height = std::max(text.height, MIN_TEXT_HEIGHT) + SIDE_SPACING + CELL_SPACING;
    const bool own = line.own;
    int rank = partner_.nRank;
    std::optional<int> frame = line.frame_pic;
    if (own) {
      const std::string& account = core.Get<core::Me>().GetAccount();
      const std::optional<std::string> picture = portraits_.GetByAccount(account);
      cell.SetImageObj(TAG_PORTRAIT, picture.value_or(PLACEHOLDER));
      // A download that the host refused to start is as good as one still running.
      if (!picture && (!portraits_.IsSettled(account) || portraits_.StartRefused(account)))
        cell.SetImageObj(TAG_LOADING, LOADING_MARK);
      rank = core.Get<core::Me>().GetBaseAttrib().nRank;
      frame = core.Get<core::Me>().GetPhotoFrame().nWear;
    } else {
      cell.SetImageObj(TAG_PORTRAIT, partner_.sPicture, {.scale = 0.7});
    }
    cell.SetImageObj(TAG_SHADE, "image/ui/chat/pic_shade");
    cell.SetImageObj(TAG_RING, Text("image/ui/player/round_rank_", rank, "_size_3"));
    if (const std::optional<std::string> picture = game.Get<Player>().GetPhotoFramePic(frame, 3))
      cell.SetImageObj(TAG_FRAME, *picture);
    cell.SetImageObj(TAG_RANK, game.Get<Scene>().GetRankImg(rank, 2));
    const core::ChatPopSetting pop = game.Get<Channel>().GetChatPopSetting(line.chat_pop.value_or(1));
    const Number mirror = own ? -1 : 1;
    cell.SetImageObj(TAG_BUBBLE, own ? pop.img_frame_right : pop.img_frame_left,
                     {.x = own ? 0.8 : 0.2, .anchorX = own ? 1.0 : 0.0, .width = width, .height = height});
    if (pop.img_arrow) cell.SetImageObj(TAG_ARROW, *pop.img_arrow, {.x = own ? 0.8 : 0.2, .scale = mirror});
    if (pop.img_adorn)
      cell.SetImageObj(TAG_ADORN, *pop.img_adorn, {.x = own ? 0.8 - width : 0.2 + width, .scale = mirror});
    cell.SetTextObj(TAG_TEXT, line.content, {.align = own ? Align::RIGHT : Align::LEFT});
  }

  StarContact partner_;
  bool npcPartner_ = false;
  bool greet_ = false;
  std::optional<int> CurMsgId;
  std::vector<ShownLine> ChatList;  // newest first
  std::optional<core::WhisperLine> CurChatMsg;
  bool SelectStatus = false;
  Number OpenClock = 0;
  bool RewardStatus = false;
  std::optional<StarGreetRow> greeting_;
  bool replyShown_ = false;  // the greeting's reply is on the table
  std::optional<core::ActivityWhisper> ActivityMsg;
  Callback CbFn;
  // The list button's mark, and what it was last worked out from.
  bool marksList_ = false;
  int markRevision_ = -1;
  bool listWasOpen_ = false;
  // What the lines were last made from: the thread's length and newest label.
  bool built_ = false;
  std::pair<size_t, std::string> seen_;
  std::optional<int> builtFor_;
  Table lines_ = Bind<Table>("TbvChatList");
  PortraitLoader portraits_{*this, game.Get<Ui>().PHOTO_SIZE_TINY, [this](const std::string&) { lines_.ReloadData(); }};
};

}  // namespace

void RegisterMessage(Ui& ui) { ui.AddClass<Message>(UI_MESSAGE); }

}  // namespace perlan::client
