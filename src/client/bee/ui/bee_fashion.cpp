// The fashion game: each question shows a costume piece, and the members look for the one who wears it among those in
// the grid, which holds every question's first wearer and others up to six; the answers of all below.
#include <algorithm>

#include "client/avatar/avatar.h"
#include "client/bee/bee.h"
#include "client/bee/ui/screens.h"
#include "client/bee/ui/talk_rows.h"
#include "client/bee/windows.h"
#include "client/channel/channel.h"
#include "client/chat/chat.h"
#include "client/lbs/windows.h"
#include "client/scene/scene.h"
#include "client/shared/input_box.h"
#include "client/shared/podium.h"
#include "client/shared/portrait_loader.h"
#include "client/ui/screen.h"
#include "common/math.h"
#include "common/time.h"
#include "core/bee/bee.h"
#include "core/me/me.h"
#include "core/player/chat_protocol.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// Runs a guessing round through two updates: a timer redraws the question with its clock, and
// UpdateMsgList rebuilds the rows of answers. Both also call UpdateMemberList, which leaves the
// grid alone while the round's begin time lies before the last build. Answers go out through
// BeeAnswer, either as a grid member's account or as text, and Throttled is asked before each of
// them. Selecting a member in the grid puts that member's pieces on the podium.
constexpr int SHOWN_ANSWERS = 15;
constexpr int GRID_MEMBERS = 6;
constexpr char PURPLE[] = "#8C36AF";
constexpr char RED[] = "#FF0000";
constexpr core::BeeGameType FASHION = core::BEE_GAME_TYPE_FASHION;
enum GridTag { TAG_PORTRAIT = 0, TAG_LOADING, TAG_SHADE, TAG_RING, TAG_CONFIRM };

// Holds copies, so the grid goes on showing what was worn when it was built, even if the party
// record changes later.
struct GridMember {
  std::string account;
  core::BeePlayerBrief brief;
  std::vector<int> wearing;
  TimeStamp enter_time;
};

class BeeFashion final : public Window, public BeeMsgListApi {
 public:
  using Window::Window;

  bool OnOpen() {
    // Refusing comes before the NPCs are hidden, so an opening that fails leaves the scene as it
    // was.
    if (!EnteredParty(game)) return false;
    hidNpc_ = game.Get<Scene>().HideAllNpc();
    CloseOn("BtnClose");
    OnClick("BtnHere", [this] {
      if (Throttled()) return;
      game.Get<Bee>().BeeAnswer({.type = FASHION, .msg = "在我这"});
    });
    OnClick("BtnBad", [this] {
      // The text names a random member of the grid, so an empty grid has nobody to draw.
      if (Throttled() || grid_.empty()) return;
      game.Get<Bee>().BeeAnswer({.type = FASHION, .msg = Text("在", Math::Pick(game.random, grid_).brief.name, "这")});
    });
    OnClick("BtnChatInput", [this] { input_.Ask(); });
    OnClick("BtnChatSend", [this] { Send(); });
    table_.OnCellButton([this](int index, int tag) { OpenTalkProfile(game, rows_, index, tag); });
    members_.OnTouch([this](int index) { SelectPlayer(index); });
    members_.OnCellButton([this](int index, int tag) {
      // Any button in a cell selects the cell first, so the member being confirmed is also the one
      // on the podium.
      SelectPlayer(index);
      if (tag == TAG_CONFIRM) Pick(index);
    });
    // Fills the window at once instead of leaving that to the timer.
    UpdateQuestion();
    SetTimer(1, [this] { return UpdateQuestion(); });
    return true;
  }

  void UpdateMsgList(bool) override {
    lastBuild_ = game.Now();
    const std::optional<const core::BeeGameState*> state = AnswersOf(*this, FASHION, asked_);
    // An empty optional ends the build with pending_ untouched, so OnRefresh tries again. A null
    // state inside the optional is different: it gives an empty list that counts as built.
    if (!state) return;
    AnswerRows built = *state ? BuildAnswerRows(game, **state, SHOWN_ANSWERS) : AnswerRows{};
    complete_ = built.complete;
    // Must be set before Fill, because the drawing callback dereferences rows_.
    rows_ = std::move(built.rows);
    pending_ = false;
    table_.Fill(Count(*rows_), [this](const Cell& cell, int index) {
      if (const TalkRow* row = Nth(*rows_, index + 1)) DrawTalkRow(game, cell, *row, nullptr, false);
    });
    UpdateMemberList();
  }

 protected:
  void OnRefresh() override {
    // Rebuilds while nothing was built, and repeats an incomplete build once it is more than a
    // second old: after half a second it waits, after two it runs again. A complete list is left
    // to UpdateMsgList.
    if (!rows_ || pending_ || (!complete_ && Time::CalcTimeStampDiff(game.Now(), lastBuild_) > 1)) {
      UpdateMsgList(false);
    }
  }

  void OnClose() override {
    if (hidNpc_) game.Get<Scene>().ShowAllNpc();
    podium_.Hide();
  }

 private:
  bool UpdateQuestion() {
    const std::optional<core::BeeRunGame> running = game.Get<Bee>().GetBeeRunGame(FASHION);
    const core::BeeGameSetting* setting = core.Get<core::Bee>().GetBeeGameSetting(FASHION);
    const Label title = Bind<Label>("TxtTitle");
    title.SetTxt(setting ? setting->name : "");
    title.SetColor(PURPLE);
    // The costume and the counters are cleared on each tick, so a state that doesn't fill them
    // can't show what the last question left behind.
    Hide("AvtCostume");
    SetTxt("TxtTerm", "");
    SetTxt("TxtRightCount", "");
    SetTxt("TxtLeftTime", "");
    const int right = game.Get<Bee>().GetCurRoundRightCount(FASHION);
    if (!running) {
      title.SetTxt(Text("此轮已结束！您回答正确了", right, "道题。"));
      return true;
    }
    // Runs during the countdown too, so the grid can stand before the first question is shown.
    UpdateMemberList();
    const std::string clock = FormatClock(running->secondsLeft);
    if (!running->question) {
      title.SetTxt(Text("距离游戏开始还有 ", clock));
      return true;
    }
    title.SetTxt(Text("第", running->question->index, "题  剩余时间：", clock));
    // At 10 seconds the title is still purple, at 9 it is red; the reset above turns it purple
    // again for the next question.
    if (running->secondsLeft < 10) title.SetColor(RED);
    SetTxt("TxtRightCount", Text("当前您已经答对了", right, "道题"));
    if (running->question->costume) {
      const AvatarView icon = Bind<AvatarView>("AvtCostume");
      icon.SetClipped(game.Get<Avatar>().GetCostumeIcon(*running->question->costume, icon.GetSize()));
      icon.Show();
    }
    return true;
  }

  // Once a round, from its beginning: every question's first wearer, in the order of accounts, then others at random.
  void UpdateMemberList() {
    const core::BeeRecord* party = game.Get<Bee>().GetBeeInfo();
    const core::BeeGameState* state = party ? Find(party->game, FASHION) : nullptr;
    // With a begin time of 100 and a grid built at 101 this returns; a round that begins at 400 is
    // later than 101 and gets a new grid.
    if (!state || !state->begin_time || (gridTime_ && *state->begin_time < *gridTime_)) return;
    gridTime_ = game.Now();
    std::vector<GridMember> candidates;
    for (const auto& [account, member] : party->member_list) {
      const BeePlayerInfo* brief = game.Get<Bee>().GetPlayerInfo(account);
      // Wearing and entering time are dereferenced below, so a member lacking either, or one
      // without player info, can't be a candidate.
      if (!member.wearing || !member.enter_time || !brief) continue;
      candidates.push_back({account, *brief, *member.wearing, *member.enter_time});
    }
    // Fixes who counts as the first wearer, whatever order member_list has.
    std::ranges::sort(candidates, {}, &GridMember::account);
    std::vector<GridMember> grid;
    const auto inGrid = [&](const std::string& account) {
      return std::ranges::find(grid, account, &GridMember::account) != grid.end();
    };
    for (const core::BeeQuestion& question : state->question_list) {
      const auto wearer = std::ranges::find_if(candidates, [&](const GridMember& candidate) {
        return question.costume && Contains(candidate.wearing, *question.costume);
      });
      // One member may be first wearer for several questions but enters once. This loop has no
      // limit of its own: seven different wearers make a grid of seven, and the filling below then
      // adds nobody.
      if (wearer != candidates.end() && !inGrid(wearer->account)) grid.push_back(*wearer);
    }
    std::vector<GridMember> pool;
    for (const GridMember& candidate : candidates) {
      if (!inGrid(candidate.account)) pool.push_back(candidate);
    }
    while (Count(grid) < GRID_MEMBERS && !pool.empty()) {
      // The draw counts from 1: with four left in the pool, a 4 becomes index 3. Erasing the drawn
      // one prevents a second entry, and an empty pool ends the filling below six.
      const int drawn = game.random.Random(Count(pool)) - 1;
      grid.push_back(pool[drawn]);
      pool.erase(pool.begin() + drawn);
    }
    // Without this the wearers would stand first, in the order of the questions, and their places
    // would give the answers away.
    std::ranges::stable_sort(grid, {}, &GridMember::enter_time);
    grid_ = std::move(grid);
    members_.Fill(Count(grid_), 2, [this](const Cell& cell, int index) { DrawMember(cell, index); });
    if (!selected_) SelectPlayer(0);
  }

  void DrawMember(const Cell& cell, int index) {
    cell.ClearObj();
    const GridMember* member = Nth(grid_, index + 1);
    if (!member) return;
    const std::optional<std::string> portrait =
        member->brief.portrait ? portraits_.Get(member->account, *member->brief.portrait) : std::nullopt;
    cell.SetImageObj(TAG_PORTRAIT, portrait.value_or("image/ui/player/base_pic_size_3"));
    // A download that failed is not tried again in this opening, and its mark stays.
    if (const PortraitState state = portraits_.State(member->account);
        member->brief.portrait && (state == PORTRAIT_DOWNLOADING || state == PORTRAIT_FAILED)) {
      cell.SetImageObj(TAG_LOADING, "image/ui/common/network_connect_size_3");
    }
    cell.SetImageObj(TAG_SHADE, "image/ui/chat/pic_shade");
    cell.SetImageObj(TAG_RING, Text("image/ui/player/round_rank_", member->brief.rank, "_size_3"));
    // Only the selected cell has the button, so choosing an answer takes a selection first and a
    // confirmation after it.
    if (selected_ == index) {
      cell.SetBtnObj(TAG_CONFIRM, {"image/ui/common/btn_small_9sprite"}, "确定", {}, {.y = 0.1});
    }
  }

  void SelectPlayer(int index) {
    const GridMember* member = Nth(grid_, index + 1);
    if (!member || selected_ == index) return;
    // Set before the reload, because DrawMember compares against it to place the confirm button.
    selected_ = index;
    members_.ReloadData();
    podium_.Show(member->brief.name, member->brief.vip,
                 {.sex = core.Get<core::Me>().GetPlayerSex(), .wearing = member->wearing});
  }

  // True tells the caller to stop, and the player has already been told why.
  bool Throttled() {
    if (game.Get<Bee>().CanAnswerQuestion(FASHION)) return false;
    game.Get<Ui>().Notice("提示", "发送过于频繁！");
    return true;
  }

  void Pick(int index) {
    const GridMember* member = Nth(grid_, index + 1);
    if (!member || Throttled()) return;
    game.Get<Bee>().BeeAnswer({.type = FASHION, .account = member->account});
  }

  void Send() {
    if (Throttled()) return;
    // Trimming serves only this test; the line is sent as typed. It is cleared after sending, so a
    // refused message stays in the input.
    if (Trim(input_.Line()).empty()) return game.Get<Ui>().Notice("提示", "消息内容不能为空！");
    game.Get<Bee>().BeeAnswer({.type = FASHION, .msg = input_.Line()});
    input_.Clear();
  }

  bool hidNpc_ = false;
  // Empty means never built, which OnRefresh tells apart from a built list without rows.
  std::optional<std::vector<TalkRow>> rows_;
  TimeStamp lastBuild_;
  bool complete_ = true;
  bool pending_ = true;
  bool asked_ = false;
  std::vector<GridMember> grid_;
  std::optional<TimeStamp> gridTime_;
  // An index into grid_, not an account.
  std::optional<int> selected_;
  Table table_ = Bind<Table>("TbvChatList");
  Grid members_ = Bind<Grid>("GrdSelectList");
  Podium podium_{*this, {.middle = "AvtStar"}};
  // A finished portrait reloads the whole grid, since the loader's callback makes no use of which
  // account it was for.
  PortraitLoader portraits_{*this, game.Get<Ui>().PHOTO_SIZE_TINY,
                            [this](const std::string&) { members_.ReloadData(); }};
  TalkInput input_{*this, "TxtInput", core::CHANNEL_MSG_MAX_CHARS};
};

}  // namespace

void RegisterBeeFashion(Ui& ui) { ui.AddClass<BeeFashion>(UI_BEE_FASHION); }

}  // namespace perlan::client
