// The director of every film studio: he sends the player to the agent, quizzes her on the script's lines, starts the
// shoot, lets her give the job up, and offers the quick job. He speaks of the held job in any studio.
#include "client/ibshop/windows.h"
#include "client/job/job.h"
#include "client/job/ui/screens.h"
#include "client/scene/script.h"
#include "client/task_guide/task_guide.h"
#include "common/math.h"
#include "core/activity/constants.h"
#include "core/item/item.h"
#include "core/item/settings.h"
#include "core/job/job.h"

namespace perlan::client {
namespace {

constexpr char QUICK_TITLE[] = "拍摄信息";
constexpr std::array<const char*, 3> SELECTION_TEXT{"很抱歉，我会继续努力", "下次我会做的更完美", "谢谢夸奖"};
// OnReadScript passes this number or the next to SetNpcEmoji after each reading, so the player
// learns the result of a line at once.
constexpr int EMOJI_RIGHT = 2;
constexpr int EMOJI_WRONG = 4;
constexpr int GUIDE_CAN_QUIT = 52;

// OnDialog picks the talk from how far the job record has come, and the order of its tests
// matters. A record with drawn lines leads to the quiz, one without lines or progress sends the
// player off to read, and one without a start time offers the beginning of work. The rows then
// pair a select, which acts, with an update, which builds the next page. A running quiz lives in
// tbScriptStatus between rows.
class Director final : public NpcClass {
 public:
  using NpcClass::NpcClass;

  std::vector<std::string> GetNpcChatList() const override {
    return {"邀请明星好友来参加拍摄能提高收视率，片酬更高，名气也涨得更快哦！", "各部门准备，三、二、一，开拍！",
            "演戏最重要的是投入感情，把自己当成角色本人。", "有空多读读《演员的自我修养》，对演技大有帮助。"};
  }

  Dialogue OnDialog() override {
    const core::JobRecord* job = core.Get<core::Me>().GetCurrentJob();
    if (!job) return {.message = "你还没有接到工作呢，先去经纪人那里预约一份工作吧！", .rows = {CancelRow("知道了")}};
    if (job->tbScript) return {.message = GetRandomChat(), .rows = WithQuit({QuizRow("开始台词")}, "退出")};
    if (!job->nStar)
      return {.message = "先去经纪人的办公桌上把剧本读熟，再来找我对台词吧。", .rows = {CancelRow("知道了")}};
    if (!job->tbStartTime) return UpdateWaitStar();
    // Progress holds a value here, since the test on nStar above returned otherwise. A job without
    // a time limit gives 0 from GetLeftTime, which is still a held value, so only a job whose time
    // is over fails that test. Quick shooting is offered while none of the three conditions is
    // met.
    if (core.Get<core::Job>().CanFinishJob() || !game.Get<Job>().GetLeftTime() || *job->nStar >= job->nMaxStar)
      return {.message = GetRandomChat(), .rows = {CancelRow("稍后再来")}};
    return {
        .message = GetRandomChat(),
        .rows = {{.label = "快速完成拍摄", .select = Keep([this] { return OnQuickJob(); })}, CancelRow("稍后再来")}};
  }

 private:
  // Both counters start at 1 and are lowered by one to index the arrays. In tbText the first
  // column is the correct line and the other two are false. tbOrder holds a shuffled 1 to 3 for
  // each line: with {3, 1, 2}, the first candidate shown is the third column, a false one, and the
  // second is the correct line.
  struct ScriptStatus {
    int nScript = 1;
    int nCurrent = 1;
    std::string sDialog;
    std::array<bool, 2> tbScore{};
    std::array<std::array<std::string, 3>, 2> tbText;
    std::array<std::array<int, 3>, 2> tbOrder;
  };

  // Only a female player below guide step 52 is kept from giving up; for other players the guide
  // step does not count.
  bool MayQuit() const {
    return core.Get<core::Me>().GetPlayerSex() != core::PLAYER_FEMALE ||
           core.Get<core::Me>().GetGuideInfo() >= GUIDE_CAN_QUIT;
  }

  // The row that gives up sits before the closing one, where the guide allows it.
  std::vector<DialogMenuRow> WithQuit(std::vector<DialogMenuRow> rows, std::string closing) {
    if (MayQuit()) {
      rows.push_back({.label = "放弃工作",
                      .select = Keep([this] { return OnQuitJob(); }),
                      .update = Keep([this] { return UpdateQuitJob(); }),
                      .style = CHAT_CANCEL});
    }
    rows.push_back(CancelRow(std::move(closing)));
    return rows;
  }

  DialogMenuRow QuizRow(std::string label) {
    return {.label = std::move(label), .select = Keep([this] { return OnShowScript(); }), .update = Keep([this] {
                                                                                            return UpdateShowScript();
                                                                                          })};
  }

  // Starts the quiz, or, when it was left halfway, goes on to the next candidate.
  AfterRow OnShowScript() {
    // The status outlives a closed dialogue, so coming back does not shuffle again or lose the
    // score of the first line.
    if (tbScriptStatus) return NextCandidate();
    const core::JobRecord* job = core.Get<core::Me>().GetCurrentJob();
    const core::JobSetting* setting = job && job->tbScript ? core.Get<core::Job>().GetJobSetting(job->nJobId) : nullptr;
    if (!setting) return AfterRow::Close;
    ScriptStatus status{.sDialog = setting->dialog.prologue};
    for (int line = 0; line < 2; ++line) {
      const core::JobScriptLine* row = Find(setting->script, (*job->tbScript)[line]);
      // A line id with no row in the setting leaves its three texts empty, and the quiz goes on
      // with them.
      if (row) status.tbText[line] = {row->correct, row->false1, row->false2};
      status.tbOrder[line] = {1, 2, 3};
      Math::Shuffle(game.random, status.tbOrder[line]);
    }
    tbScriptStatus = std::move(status);
    return AfterRow::Stay;
  }

  AfterRow NextCandidate() {
    // Goes round the three candidates without end: 1 to 2, 2 to 3, and 3 % 3 + 1 back to 1.
    if (tbScriptStatus) tbScriptStatus->nCurrent = tbScriptStatus->nCurrent % 3 + 1;
    return AfterRow::Stay;
  }

  // Gives the column of tbText, counted from 1, that is on show. It reads tbScriptStatus
  // unchecked, so callers test that first.
  int ShownCandidate() const {
    return tbScriptStatus->tbOrder[tbScriptStatus->nScript - 1][tbScriptStatus->nCurrent - 1];
  }

  Dialogue UpdateShowScript() {
    if (!tbScriptStatus) return UpdateWaitStar();
    const ScriptStatus& status = *tbScriptStatus;
    return {.message = status.sDialog,
            .rows = {{.label = "读出此台词",
                      .select = Keep([this] { return OnReadScript(); }),
                      .update = Keep([this] { return UpdateReadScript(); })},
                     {.label = "不是这句台词",
                      .select = Keep([this] { return NextCandidate(); }),
                      .update = Keep([this] { return UpdateShowScript(); })}},
            .playerLine = status.tbText[status.nScript - 1][ShownCandidate() - 1]};
  }

  // Only the emoji tells whether it was right; the score comes at the end.
  AfterRow OnReadScript() {
    if (!tbScriptStatus) return AfterRow::Close;
    ScriptStatus& status = *tbScriptStatus;
    // Whatever the shuffle, column 1 holds the correct text. This has to be read before nScript
    // goes up, because ShownCandidate would then look at the next line.
    const bool right = ShownCandidate() == 1;
    if (right) status.tbScore[status.nScript - 1] = true;
    game.Get<Scene>().SetNpcEmoji(nNpcId, right ? EMOJI_RIGHT : EMOJI_WRONG);
    ++status.nScript;
    status.nCurrent = 1;
    const core::JobRecord* job = core.Get<core::Me>().GetCurrentJob();
    const core::JobSetting* setting = job ? core.Get<core::Job>().GetJobSetting(job->nJobId) : nullptr;
    // The counter is 2 after the first reading, so the dialogue stays for the second line with the
    // director's reply to the first. After the second reading it is 3 and the scoring below runs.
    if (status.nScript == 2) {
      if (setting) status.sDialog = status.tbScore[0] ? setting->dialog.first_right : setting->dialog.first_wrong;
      return AfterRow::Stay;
    }
    // Adding the two flags gives 0, 1 or 2, which also indexes total_right here and SELECTION_TEXT
    // in UpdateReadScript.
    score_ = status.tbScore[0] + status.tbScore[1];
    closing_ = setting ? setting->dialog.total_right[score_] : "";
    // The score and the closing words are copied to members first, since `status` refers into what
    // is cleared here. The empty status is also what makes UpdateReadScript show the result
    // instead of another candidate.
    tbScriptStatus.reset();
    if (!game.Get<Job>().CheckScript(score_)) return AfterRow::Stay;
    // The record is fetched again after the check was accepted, so that nStar is the progress the
    // job has now. With no progress the notice is left out.
    const core::JobRecord* checked = core.Get<core::Me>().GetCurrentJob();
    const Number progress = checked ? checked->nStar.value_or(0) : 0;
    if (progress > 0) {
      game.Get<Ui>().Notice("拍摄进度", Text("您答对了", score_, "句台词，恭喜您获得了", progress, "点拍摄进度。"));
    }
    return AfterRow::Stay;
  }

  // Follows each reading: the next line while the quiz runs, otherwise the closing words. The
  // single row there has no select of its own and only leads on to the offer to begin.
  Dialogue UpdateReadScript() {
    if (tbScriptStatus) return UpdateShowScript();
    return {.message = closing_,
            .rows = {{.label = SELECTION_TEXT[score_], .update = Keep([this] { return UpdateWaitStar(); })}}};
  }

  Dialogue UpdateWaitStar() {
    return {.message = GetRandomChat(),
            .rows = WithQuit({{.label = "开始工作", .select = Keep([this] { return OnBeginJob(); })}}, "稍后再来")};
  }

  // Closes the dialogue whether or not the step was accepted. The studio scene notices the start
  // time in its own refresh and sets up the shoot.
  AfterRow OnBeginJob() {
    game.Get<Job>().BeginJob();
    return AfterRow::Close;
  }

  AfterRow OnQuitJob() {
    game.Get<Job>().QuitJob();
    game.Get<TaskGuide>().StopGuide();
    return AfterRow::Stay;
  }

  Dialogue UpdateQuitJob() { return {.message = "真可惜，下次有机会我们再合作吧。", .rows = {CancelRow("退出")}}; }

  // The checks run from the job through the stars and the ticket to the energy, and each failure
  // shows its message and closes the dialogue. The step itself is posted only from the last box,
  // on button 1.
  AfterRow OnQuickJob() {
    Ui& ui = game.Get<Ui>();
    const core::JobRecord* job = core.Get<core::Me>().GetCurrentJob();
    if (!job) {
      ui.Notice(QUICK_TITLE, "目前没有进行中的工作。");
      return AfterRow::Close;
    }
    const core::JobHistory* history = core.Get<core::Me>().GetJobHistory(job->nJobId);
    // A film with no history counts as 0 stars, both in the test and in the notice.
    if (!history || history->nTotalStar < core::GRADE_PERFECT) {
      ui.Notice(QUICK_TITLE, Text("快速拍摄这部影片需要该影片拍摄累计达到五星才能使用（目前累计",
                                  history ? history->nTotalStar : 0, "星）。"));
      return AfterRow::Close;
    }
    const core::ItemSetting* ticket = core.Get<core::Item>().GetItemSetting(core::QUICK_JOB_TICKET);
    const std::string name = ticket ? ticket->name : "";
    if (core.Get<core::Me>().GetItemCount(core::QUICK_JOB_TICKET) <= 0) {
      // At the highest level there is nothing left to raise, so the player gets a plain notice
      // instead of the box that leads to the shop.
      if (core.Get<core::Me>().GetBaseAttrib().nVipLevel >= core::PLAYER_VIP_MAX) {
        ui.Notice(QUICK_TITLE, Text("您没有“", name, "”不能快速拍摄啦。"));
      } else {
        ui.MsgBox(QUICK_TITLE,
                  Text("您没有“", name, "”无法使用快速拍摄，是否提升会员等级，每日获取更多的“", name, "”。"),
                  {.nType = MB_OKCANCEL, .tbLabel = {"去提升", "不了"}, .fnCallback = [&ui](int button) {
                     if (button == 1) ui.OpenWindow(UI_IBSHOP, {.nPage = IBSHOP_MONEY2});
                   }});
      }
      return AfterRow::Close;
    }
    const core::JobSetting* setting = core.Get<core::Job>().GetJobSetting(job->nJobId);
    const core::JobTap& tap = setting->stage.pop;
    // Asks for the energy of a single tap, not for the whole estimate shown below.
    if (core.Get<core::Me>().GetBaseAttrib().nEnergy < tap.cost_energy) {
      ui.Notice(QUICK_TITLE, "您的体力不足，无法使用快速拍摄。先努力积攒体力哦。");
      return AfterRow::Close;
    }
    // Job stars from the player's drop rewards are counted along with the recorded progress, so
    // the estimate covers only what neither supplies.
    const Number missing = job->nMaxStar - (job->nStar.value_or(0) +
                                            core.Get<core::Me>().GetPlayerDropReward(core::PLAYER_DROP_JOBSTAR).amount);
    // Part of a tap costs a whole one. With 50 missing, 8 a tap and 3 energy each, 6.25 rounds up
    // to 7 taps and 21 energy. A tap that gives no stars yields 0 and avoids the division.
    const Number estimate = tap.star > 0 ? CeilToInt(missing / tap.star) * tap.cost_energy : 0;
    ui.MsgBox(QUICK_TITLE,
              Text("您是否使用“", name, "”快速拍摄这部影片。（影片拍摄完成预计需要消耗", estimate, "点体力）"),
              {.nType = MB_OKCANCEL, .tbLabel = {"确定", "取消"}, .fnCallback = [&job = game.Get<Job>()](int button) {
                 if (button == 1) job.QuickJob();
               }});
    return AfterRow::Close;
  }

  std::optional<ScriptStatus> tbScriptStatus;  // while a quiz runs
  // The score and the closing words are kept apart from the status because UpdateReadScript needs
  // them after the quiz is cleared.
  int score_ = 0;
  std::string closing_;
};

}  // namespace

void RegisterDirector(Npc& npc) { npc.AddClass<Director>("director"); }

}  // namespace perlan::client
