// The quiz: a question with two or four answers. A right answer scores and brings the next question on the other
// panel; a wrong one costs time and may be tried again.
#include <array>
#include <map>
#include <optional>

#include "base/text.h"
#include "client/casual_game/casual_game.h"
#include "client/casual_game/ui/game_parts.h"
#include "client/casual_game/ui/screens.h"
#include "client/game.h"
#include "client/ui/screen.h"
#include "common/settings.h"
#include "core/player/player.h"
#include "core/view.h"

namespace perlan::client {
namespace {

constexpr int PANELS = 2;
constexpr int SLOTS = 4;
constexpr Number PANEL_Y = 0.74;

// One row of the question table. The last two wrong answers are optional here, but BuildPools
// demands them above difficulty 1.
struct QuestionRow {
  int id = 0;
  std::string question;
  std::string answer1;
  std::string wrong1;
  std::string wrong2;
  std::string wrong3;
  int diffcult = 1;

  void Describe(Fields& io) {
    io.Required("id", id);
    io.Required("question", question);
    io.Required("answer1", answer1);
    io.Required("wrong1", wrong1);
    io.Optional("wrong2", wrong2);
    io.Optional("wrong3", wrong3);
    io.Required("diffcult", diffcult);
  }
};

struct Answer {
  std::string text;
  bool right = false;
};

struct Question {
  int id = 0;
  std::string text;
  std::vector<Answer> answers;
};

// A pool asks each of its questions once before any comes again; its first `left` places hold those not yet asked.
struct Pool {
  std::vector<Question> questions;
  int left = 0;
};

// Two panels take turns: current_ holds the question in play and spare_ waits off screen. onShow
// prepares the first question, onStart opens input, and a right answer closes it until
// ChangePanels has brought in the next panel.
class GameQuestion final : public Window, public GameWindow {
 public:
  using Window::Window;

  void OnOpen() {
    for (int panel = 1; panel <= PANELS; ++panel) {
      for (int slot = 1; slot <= SLOTS; ++slot) {
        // Both panels get handlers once; Press ignores the panel that isn't current.
        OnClick(Text("btn_answer", panel, "_", slot), [this, panel, slot] { Press(panel, slot); });
      }
    }
  }

  void onShow(CurGame& game) override {
    game_ = &game;
    input_ = false;
    BuildPools();
    current_ = 1;
    spare_ = 2;
    // The spare panel is parked far to the left, out of sight.
    Bind<Control>("question_text_bg_", spare_).SetPosition({-10, PANEL_Y});
    Bind<Control>("question_text_bg_", current_).SetPosition({0.5, PANEL_Y});
    // Both panels are laid out for this difficulty before ShowNext fills the current one.
    for (int panel = 1; panel <= PANELS; ++panel) LayOut(panel);
    ShowNext();
  }

  void onStart() override { input_ = true; }

  void onUseItem() override {
    // While the panels change, rightSlot_ already belongs to the coming question, so a hint waits
    // until input is open.
    if (!input_) return;
    const std::string mark = Text("answer_hint", current_, "_", rightSlot_);
    const std::string button = Text("btn_answer", current_, "_", rightSlot_);
    Bind<Control>(mark).SpawnActions(HintFlash(mark, button, 1.05));
  }

 private:
  // The questions are keyed by their id: a later row of an id replaces an earlier one.
  void BuildPools() {
    // The pools are emptied first, or showing the game again would add the same questions twice.
    for (Pool& pool : pools_) pool = {};
    // Holds the difficulty beside the question, and the pools are filled after the last row, so a
    // later row can also move an id to another difficulty.
    std::map<int, std::pair<int, Question>> byId;
    const SettingsReader& files = core.settings;
    files.ForEachRow<QuestionRow>("/client/casualgame/game1.csv", [&](QuestionRow row, const Place& place) {
      // The value picks one of the three pools, so anything outside 1 to 3 must be turned away
      // here.
      if (row.diffcult < 1 || row.diffcult > 3) return place.Member("diffcult").Fail("not 1, 2 or 3");
      const auto text = [this](const std::string& piece) { return core.Get<core::Player>().TransformString(piece); };
      Question question{.id = row.id, .text = text(row.question)};
      // The right answer goes in first and carries a flag; ShowNext mixes the order later.
      question.answers = {{text(row.answer1), true}, {text(row.wrong1), false}};
      // Difficulty 1 has two answers, and its other wrong answers are ignored.
      if (row.diffcult > 1) {
        if (row.wrong2.empty()) return place.Member("wrong2").Fail("four answers are needed");
        if (row.wrong3.empty()) return place.Member("wrong3").Fail("four answers are needed");
        question.answers.push_back({text(row.wrong2), false});
        question.answers.push_back({text(row.wrong3), false});
      }
      byId.insert_or_assign(row.id, std::pair{row.diffcult, std::move(question)});
    });
    for (auto& [id, entry] : byId) pools_[entry.first - 1].questions.push_back(std::move(entry.second));
    for (Pool& pool : pools_) pool.left = Count(pool.questions);
  }

  // Resets a panel before it is used: shows two or four buttons, puts them in place and hides the
  // marks left from the previous question.
  void LayOut(int panel) const {
    const bool four = game_->difficulty > 1;
    // The last two places are fillers for slots that stay hidden with two answers.
    constexpr std::array<Point, SLOTS> TWO = {{{0.25, -2}, {0.75, -2}, {0, 0}, {0, 0}}};
    constexpr std::array<Point, SLOTS> FOUR = {{{0.25, -1.5}, {0.75, -1.5}, {0.25, -2.5}, {0.75, -2.5}}};
    for (int slot = 1; slot <= SLOTS; ++slot) {
      const Button button = Bind<Button>("btn_answer", panel, "_", slot);
      button.SetVisible(four || slot <= 2);
      button.SetPosition((four ? FOUR : TWO)[slot - 1]);
      Hide(Text("error_red_bg", panel, "_", slot), Text("answer_hint", panel, "_", slot),
           Text("answer_right_ani", panel, "_", slot));
    }
  }

  // The question comes from those not yet asked in this cycle; a cycle ends when all were asked.
  std::optional<Question> Draw() {
    Pool& pool = pools_[game_->difficulty - 1];
    // An empty pool gives no question, and ShowNext then leaves the panel's texts alone.
    if (pool.questions.empty()) return std::nullopt;
    const int drawn = game.random.Random(pool.left) - 1;
    // With three questions, the draws are from 3, 2 and 1 places, then from 3 again. The count is
    // taken before the erase below, so it is the full number.
    pool.left = pool.left > 1 ? pool.left - 1 : Count(pool.questions);
    Question question = std::move(pool.questions[drawn]);
    pool.questions.erase(pool.questions.begin() + drawn);
    // The asked question goes to the end, behind the first `left` places from which the next draw
    // is made.
    pool.questions.push_back(question);
    return question;
  }

  void ShowNext() {
    std::optional<Question> question = Draw();
    if (!question) return;
    std::vector<Answer> remaining = question->answers;
    std::vector<Answer> shown;
    // Answers are picked at random and taken out until none remain, which gives a random order
    // without repeats.
    while (!remaining.empty()) {
      const int picked = game.random.Random(Count(remaining)) - 1;
      shown.push_back(remaining[picked]);
      remaining.erase(remaining.begin() + picked);
    }
    SetTxt(Text("question_text_", current_), question->text);
    for (int slot = 1; slot <= Count(shown); ++slot) {
      Bind<Button>("btn_answer", current_, "_", slot).SetLabel(shown[slot - 1].text);
      // The right slot is noted by the flag after mixing, from 1 like the button names.
      if (shown[slot - 1].right) rightSlot_ = slot;
    }
  }

  void Press(int panel, int slot) {
    // A press counts with input open and on the current panel, so a tap on the panel sliding away
    // does nothing.
    if (!input_ || !game_ || panel != current_) return;
    const std::string button = Text("btn_answer", panel, "_", slot);
    if (slot != rightSlot_) {
      // A wrong answer costs time but leaves input open, so the player can try again at once.
      game_->decTime(game_->difficultySetting->wrongTime);
      const std::string error = Text("error_red_bg", panel, "_", slot);
      Bind<Control>(error).SpawnActions(WrongRock(error, button));
      return;
    }
    // Closed before scoring, so a second tap on the right answer can't score twice.
    input_ = false;
    const std::string right = Text("answer_right_ani", panel, "_", slot);
    Bind<Control>(right).SpawnActions(
        {{.control = right, .action = Act::SHOW},
         {.control = right, .action = Act::OPACITY, .param1 = 1},
         {.control = right, .action = Act::SCALE_TO, .time = 0.5, .param1 = 2},
         {.control = right, .action = Act::FADE_TO, .time = 0.5, .param1 = 0},
         {.control = right, .action = Act::HIDE, .delay = 0.5},
         {.control = right, .action = Act::SCALE_TO, .delay = 0.5, .time = 0.1, .param1 = 1}});
    // The star flies from the pressed button, whose name was built from the old panel before the
    // swap.
    game_->incScore(game_->difficultySetting->rightScore, button);
    // The swap must come first: LayOut and ShowNext then work on the panel that is about to come
    // in, while the answered one keeps its content.
    std::swap(current_, spare_);
    LayOut(current_);
    ShowNext();
    ChangePanels();
  }

  // Slides the coming panel in from the left while the answered one leaves to the right. Both wait
  // 0.5 seconds for the right-answer animation and move for another 0.5, so input opens again
  // after one second.
  void ChangePanels() {
    const std::string coming = Text("question_text_bg_", current_);
    const std::string going = Text("question_text_bg_", spare_);
    // The coming panel may still stand on the right, where its last exit left it, so it is set
    // back to the left first.
    Bind<Control>(coming).SetPosition({-1.3, PANEL_Y});
    Bind<Control>(coming).SpawnActions(
        {{.control = coming, .action = Act::MOVE_TO, .delay = 0.5, .time = 0.5, .param1 = 0.5, .param2 = PANEL_Y},
         {.control = going, .action = Act::MOVE_TO, .delay = 0.5, .time = 0.5, .param1 = 2.3, .param2 = PANEL_Y}},
        [this] { input_ = true; });
  }

  CurGame* game_ = nullptr;
  std::array<Pool, 3> pools_;
  // This and spare_ hold 1 and 2 in some order, the panel numbers used in control names.
  int current_ = 1;
  int spare_ = 2;
  int rightSlot_ = 1;
  // Open from onStart, and closed from a right answer until the next panel has arrived.
  bool input_ = false;
};

}  // namespace

void RegisterGameQuestion(Ui& ui) { ui.AddClass<GameQuestion>(UI_GAME1_QUESTION); }

}  // namespace perlan::client
