// The party quiz: the countdown, each question with its time, the player's typed answers and everyone's, newest first,
// with a mark on the right ones; at the end, how many the player answered right.
#include "client/bee/bee.h"
#include "client/bee/ui/screens.h"
#include "client/bee/ui/talk_rows.h"
#include "client/bee/windows.h"
#include "client/channel/channel.h"
#include "client/chat/chat.h"
#include "client/lbs/windows.h"
#include "client/shared/input_box.h"
#include "client/shared/portrait_loader.h"
#include "client/ui/screen.h"
#include "common/time.h"
#include "core/bee/bee.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {
namespace {

constexpr int SHOWN_ANSWERS = 15;
constexpr int TYPED_MAX_CHARS = 22;
constexpr char PURPLE[] = "#8C36AF";
constexpr char RED[] = "#FF0000";
constexpr core::BeeGameType QUIZ = core::BEE_GAME_TYPE_ANSWER;

// Two parts update separately: a timer redraws the question and clock, while the answer list is
// rebuilt only through UpdateMsgList, called from outside or by OnRefresh.
class BeeAnswer final : public Window, public BeeMsgListApi {
 public:
  using Window::Window;

  bool OnOpen() {
    if (!EnteredParty(game)) return false;
    CloseOn("BtnClose");
    OnClick("BtnChatInput", [this] { input_.Ask(); });
    OnClick("BtnChatSend", [this] { Send(); });
    table_.OnCellButton([this](int index, int tag) { OpenTalkProfile(game, rows_, index, tag); });
    // Drawn once by hand so that the fields are filled before the timer first fires.
    UpdateQuestion();
    UpdateMsgList(false);
    SetTimer(1, [this] { return UpdateQuestion(); });
    return true;
  }

  void UpdateMsgList(bool) override {
    // Stamped before the lookups, so it marks the last attempt. If no state is found, rows_ stays
    // unset and OnRefresh tries again without waiting for the interval.
    lastBuild_ = game.Now();
    const core::BeeRecord* party = game.Get<Bee>().GetBeeInfo();
    const core::BeeGameState* state = party ? Find(party->game, QUIZ) : nullptr;
    if (!state) return;
    AnswerRows built = BuildAnswerRows(game, *state, SHOWN_ANSWERS);
    complete_ = built.complete;
    rows_ = std::move(built.rows);
    table_.Fill(Count(*rows_), [this](const Cell& cell, int index) {
      // Table indexes start at 0 and Nth counts from 1, so cell 0 draws the first row.
      if (const TalkRow* row = Nth(*rows_, index + 1)) DrawTalkRow(game, cell, *row, &portraits_, true);
    });
    Hide("ImgLoading");
  }

 protected:
  void OnRefresh() override {
    // An incomplete list is rebuilt once more than one unit of time has passed since the last
    // build, not on every refresh. A complete one waits for a call from outside.
    if (!rows_ || (!complete_ && Time::CalcTimeStampDiff(game.Now(), lastBuild_) > 1)) UpdateMsgList(false);
  }

 private:
  // The fields are blanked first, so each outcome sets only what it shows: the final score when
  // nothing runs, a countdown while there is no question yet, or the live question with its clock
  // and score.
  bool UpdateQuestion() {
    const std::optional<core::BeeRunGame> running = game.Get<Bee>().GetBeeRunGame(QUIZ);
    const core::BeeGameSetting* setting = core.Get<core::Bee>().GetBeeGameSetting(QUIZ);
    SetTxt("TxtTitle", setting ? setting->name : "");
    const Label question = Bind<Label>("TxtQuestion");
    const Label left = Bind<Label>("TxtLeftTime");
    SetTxt("TxtLeftTime", "");
    SetTxt("TxtRightCount", "");
    question.SetTxt("");
    question.SetColor(PURPLE);
    if (!running) {
      question.SetTxt(Text("此轮已结束！您回答正确了", game.Get<Bee>().GetCurRoundRightCount(QUIZ), "道题。"));
      return true;
    }
    const std::string clock = FormatClock(running->secondsLeft);
    if (!running->question) {
      question.SetTxt(Text("距离游戏开始还有 ", clock));
      return true;
    }
    left.SetTxt(Text("剩余时间：", clock));
    // Red starts below ten: 10 seconds left is still purple, 9 is red.
    left.SetColor(running->secondsLeft < 10 ? RED : PURPLE);
    SetTxt("TxtRightCount", Text("当前您已经答对了", game.Get<Bee>().GetCurRoundRightCount(QUIZ), "道题"));
    const core::BeeQuestion& live = *running->question;
    // The id is optional and must be tested before it is read. Without a setting row the question
    // stays blank, while clock and score still show.
    const core::BeeGameQuestionSetting* row =
        live.id ? core.Get<core::Bee>().GetBeeGameQuestionSetting(*live.id) : nullptr;
    if (row) question.SetTxt(Text(live.index, ".", row->desc));
    return true;
  }

  // Sent or held back by the busy flag, the typed answer is gone.
  void Send() {
    // Trimming serves the emptiness test only; the line is sent as typed. Both notices return
    // before Clear, so a refused text stays in the field.
    if (Trim(input_.Line()).empty()) return game.Get<Ui>().Notice("提示", "消息内容不能为空！");
    if (!game.Get<Bee>().CanAnswerQuestion(QUIZ)) return game.Get<Ui>().Notice("提示", "发送过于频繁！");
    game.Get<Bee>().BeeAnswer({.type = QUIZ, .msg = input_.Line()});
    input_.Clear();
  }

  // Unset means never built, which is different from a built list with no answers.
  std::optional<std::vector<TalkRow>> rows_;
  TimeStamp lastBuild_;
  bool complete_ = true;
  Table table_ = Bind<Table>("TbvChatList");
  // An arriving portrait only reloads the table; the rows themselves are not rebuilt.
  PortraitLoader portraits_{*this, game.Get<Ui>().PHOTO_SIZE_TINY, [this](const std::string&) { table_.ReloadData(); }};
  TalkInput input_{*this, "TxtMsg", TYPED_MAX_CHARS};
};

}  // namespace

void RegisterBeeAnswer(Ui& ui) { ui.AddClass<BeeAnswer>(UI_BEE_ANSWER); }

}  // namespace perlan::client
