// The quick-spot game: two figures side by side, the given outfit and one to compare, and the number of pieces that
// differ, typed or picked from the quick answers; everyone's answers below, newest first.
#include <set>

#include "client/avatar/avatar.h"
#include "client/bee/bee.h"
#include "client/bee/ui/screens.h"
#include "client/bee/ui/talk_rows.h"
#include "client/bee/windows.h"
#include "client/channel/channel.h"
#include "client/chat/chat.h"
#include "client/lbs/windows.h"
#include "client/npc/painters.h"
#include "client/scene/scene.h"
#include "client/shared/input_box.h"
#include "client/ui/screen.h"
#include "client/ui/windows.h"
#include "common/time.h"
#include "core/avatar/constants.h"
#include "core/bee/bee.h"
#include "core/me/me.h"
#include "core/player/chat_protocol.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// Shows the current question and the players' answers, each kept up by its own loop. A timer runs
// UpdateQuestion, which tells a finished round, the wait for a question and an open question apart
// and draws or hides the figures to match. The refresh hook rebuilds the answer list while it is
// unloaded or incomplete, and UpdateMsgList can also be called from outside when an answer comes
// in. Typed and quick answers pass the same frequency check and leave through BeeAnswer.
constexpr int SHOWN_ANSWERS = 15;
constexpr int QUICK_ANSWERS = 9;
constexpr char PURPLE[] = "#8C36AF";
constexpr char RED[] = "#FF0000";
constexpr core::BeeGameType QUICKSPOT = core::BEE_GAME_TYPE_QUICKSPOT;

using Pair = std::pair<std::set<int>, std::set<int>>;

class BeeQuickSpot final : public Window, public BeeMsgListApi {
 public:
  using Window::Window;

  bool OnOpen() {
    if (!EnteredParty(game)) return false;
    // The result is kept because it decides in OnClose whether the NPCs are shown again.
    hidNpc_ = game.Get<Scene>().HideAllNpc();
    CloseOn("BtnClose");
    OnClick("BtnOpen", [this] { Fold(false); });
    OnClick("BtnShut", [this] { Fold(true); });
    OnClick("BtnGuide", [this] { ShowRules(); });
    OnClick("BtnChatInput", [this] { input_.Ask(); });
    OnClick("BtnChatSend", [this] { Send(); });
    for (int number = 1; number <= QUICK_ANSWERS; ++number) {
      OnClick(Text("BtnNum", number), [this, number] { QuickAnswer(number); });
    }
    table_.OnCellButton([this](int index, int tag) { OpenTalkProfile(game, rows_, index, tag); });
    Fold(true);
    HideStages();
    // Fills the window at once instead of leaving it to the timer. UpdateQuestion returns true on
    // every path, and the timer callback passes that on.
    UpdateQuestion();
    SetTimer(1, [this] { return UpdateQuestion(); });
    return true;
  }

  // A rebuild for another's answer soon after the last one marks the list incomplete: one that gets to the answers
  // finds for itself whether any is still ahead of the clock, one that waits for the party leaves it to the frames.
  void UpdateMsgList(bool self) override {
    const TimeStamp now = game.Now();
    if (Time::CalcTimeStampDiff(now, lastBuild_) < 1.5 && !self) complete_ = false;
    // Stamped before the answers are fetched, so a try that gets none also counts for the spacing
    // in OnRefresh.
    lastBuild_ = now;
    const std::optional<const core::BeeGameState*> state = AnswersOf(*this, QUICKSPOT, asked_);
    // Two kinds of nothing are told apart here. No value leaves table and rows as they are for a
    // later try; a null pointer inside the value builds an empty list, which does set rows_.
    if (!state) return;
    AnswerRows built = *state ? BuildAnswerRows(game, **state, SHOWN_ANSWERS) : AnswerRows{};
    complete_ = built.complete;
    rows_ = std::move(built.rows);
    table_.Fill(Count(*rows_), [this](const Cell& cell, int index) {
      // The table counts cells from 0 and Nth counts from 1, hence index + 1. A cell whose row is
      // gone is left undrawn.
      if (const TalkRow* row = Nth(*rows_, index + 1)) DrawTalkRow(game, cell, *row, nullptr, true);
    });
  }

 protected:
  void OnRefresh() override {
    // Without rows every refresh tries again. Once there are rows, an incomplete list is rebuilt
    // only when the last build is more than 1 old, so the list isn't rebuilt on every refresh.
    if (!rows_) return UpdateMsgList(true);
    if (!complete_ && Time::CalcTimeStampDiff(game.Now(), lastBuild_) > 1) UpdateMsgList(true);
  }

  void OnClose() override {
    if (hidNpc_) game.Get<Scene>().ShowAllNpc();
    left_.Hide();
    right_.Hide();
  }

 private:
  bool UpdateQuestion() {
    const std::optional<core::BeeRunGame> running = game.Get<Bee>().GetBeeRunGame(QUICKSPOT);
    const core::BeeGameSetting* setting = core.Get<core::Bee>().GetBeeGameSetting(QUICKSPOT);
    SetTxt("TxtTitle", setting ? setting->name : "");
    SetTxt("TxtDesc", "");
    const Label line = Bind<Label>("TxtLeftTime");
    // The label keeps its colour between ticks, so the red of a question's last seconds has to be
    // taken back for the states that don't set one.
    line.SetColor(PURPLE);
    const int right = game.Get<Bee>().GetCurRoundRightCount(QUICKSPOT);
    if (!running) {
      SetTxt("TxtDesc", Text("本轮游戏已经结束，您答对了", right, "道题"));
      line.SetTxt("");
      HideStages();
      return true;
    }
    const std::string clock = FormatClock(running->secondsLeft);
    if (!running->question) {
      line.SetTxt(Text("距离游戏开始还有 ", clock));
      HideStages();
      return true;
    }
    SetTxt("TxtDesc", Text("当前您已经答对了", right, "道题"));
    line.SetTxt(Text("第", running->question->index, "题  剩余时间：", clock));
    // With 10 seconds left the line is still purple, with 9 it turns red.
    line.SetColor(running->secondsLeft < 10 ? RED : PURPLE);
    ShowPair(running->question->wearing, running->question->cmp_wearing);
    return true;
  }

  // The figures are drawn once a question, in the player's own sex.
  void ShowPair(const std::vector<int>& given, const std::vector<int>& compared) {
    // As sets the pieces compare without regard to order or repeats: 3, 5, 5 equals 5, 3. The
    // timer comes through here on every tick of a question, and the comparison keeps it from
    // drawing the same figures again.
    Pair pair{{given.begin(), given.end()}, {compared.begin(), compared.end()}};
    if (shown_ == pair) return;
    shown_ = std::move(pair);
    Show("PnlLeft", "PnlRight", "ImgLine");
    const core::Sex sex = core.Get<core::Me>().GetPlayerSex();
    left_.Show(sex, game.Get<Avatar>().WithUnderwear(given, sex), Shadow::None);
    right_.Show(sex, game.Get<Avatar>().WithUnderwear(compared, sex), Shadow::None);
  }

  void HideStages() {
    // Forgetting the pair makes the next ShowPair draw even if the same pieces come back;
    // otherwise it would return early and leave the panels hidden.
    shown_.reset();
    Hide("PnlLeft", "PnlRight", "ImgLine");
    left_.Hide();
    right_.Hide();
  }

  void Fold(bool folded) {
    SetVisible("ImgSelectBg", !folded);
    SetVisible("BtnShut", !folded);
    SetVisible("BtnOpen", folded);
  }

  void Send() {
    // Trimming serves only the test for emptiness, and the line itself is sent as typed. Both
    // refusals return before Clear, so the player's text stays in the box.
    if (Trim(input_.Line()).empty()) return game.Get<Ui>().Notice("提示", "消息内容不能为空！");
    if (!game.Get<Bee>().CanAnswerQuestion(QUICKSPOT)) return game.Get<Ui>().Notice("提示", "发送过于频繁！");
    game.Get<Bee>().BeeAnswer({.type = QUICKSPOT, .msg = input_.Line()});
    input_.Clear();
  }

  void QuickAnswer(int number) {
    if (!game.Get<Bee>().CanAnswerQuestion(QUICKSPOT)) return game.Get<Ui>().Notice("提示", "发送过于频繁！");
    game.Get<Ui>().Confirm(
        "提示", Text("每", core::ANSWER_QUESTION_TIME_INTERVAL, "秒只有回答一次，您确定要选 ", number, " ？"),
        {"确定", "不了"},
        Keep([this, number] { game.Get<Bee>().BeeAnswer({.type = QUICKSPOT, .msg = Text(number)}); }));
  }

  void ShowRules() {
    const core::BeeGameSetting* setting = core.Get<core::Bee>().GetBeeGameSetting(QUICKSPOT);
    game.Get<Ui>().OpenWindow(
        UI_LESSONRULE,
        {.sTitle = setting ? setting->name : "",
         .tbContent = {
             "派对达到指定热力值可以由举办者开启。\n需热力值达到1800开启。每轮游戏共有5题，每题回答时间20秒。"
             "\n游戏规则：根据给出的学员形象，找出与之对比形象的差异数量。回答数字即可，可以使用快捷回答。（答"
             "对可以获得经验和热力值的奖励。提示：如果自身等级与目前开放的最高等级相差20级之内，则会获得名望"
             "和热力值奖励）"}});
  }

  bool hidNpc_ = false;
  // Unset until the first build; an empty list means built with nothing to show.
  std::optional<std::vector<TalkRow>> rows_;
  TimeStamp lastBuild_;
  bool complete_ = false;
  bool asked_ = false;
  // The pieces now on the stage, unset while the figures are hidden.
  std::optional<Pair> shown_;
  Table table_ = Bind<Table>("TbvChatList");
  UiPaintNpc left_{game, Bind<AvatarView>("AvtLeft")};
  UiPaintNpc right_{game, Bind<AvatarView>("AvtRight")};
  TalkInput input_{*this, "TxtInput", core::CHANNEL_MSG_MAX_CHARS};
};

}  // namespace

void RegisterBeeQuickSpot(Ui& ui) { ui.AddClass<BeeQuickSpot>(UI_BEE_QUICKSPOT); }

}  // namespace perlan::client
