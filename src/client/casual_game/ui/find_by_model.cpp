// The model game: a model wears an outfit, and among the cards the player taps one of its garments. The other cards
// show garments of the same kinds, so the player must look closely. A right tap scores and turns the cards over to
// the next outfit; a wrong one costs time. A player's first game runs a short tutorial with the clock stopped.
#include <array>
#include <optional>

#include "base/text.h"
#include "client/avatar/avatar.h"
#include "client/casual_game/casual_game.h"
#include "client/casual_game/ui/game_parts.h"
#include "client/casual_game/ui/model_questions.h"
#include "client/casual_game/ui/screens.h"
#include "client/game.h"
#include "client/guide/windows.h"
#include "client/runtime/client.h"
#include "client/ui/screen.h"
#include "common/settings.h"
#include "core/avatar/avatar.h"
#include "core/view.h"
#include "host/config.h"

namespace perlan::client {
namespace {

// Deals one question at a time onto up to ten cards, each with two face images that take turns
// being visible. onShow loads the outfits, makes the first question and starts the deal; onStart
// then lets taps through. A right tap makes the next question at once, while the old faces are
// still showing, and FlipCard puts the new faces up at the narrowest point of the turn. Taps stay
// locked in between through is_clickable_. The tutorial is a chain of covers woven into the same
// path, steered by a flag kept in CasualGame.
constexpr char QUESTIONS[] = "/client/casualgame/game3.csv";
constexpr int CARDS = 10;
// Counted from 1, like right_answer_pos; the index into display_answer is one less.
constexpr int tutorial_default_pos = 3;
// When each card of the first deal turns, by card.
constexpr std::array<Number, CARDS> FIRST_DEAL_DELAY = {0, 0.6, 0.3, 0.3, 0.9, 0.9, 1.2, 1.2, 1.5, 1.5};

std::string Card(int card) { return Text("card", card); }

class GameFindByModel final : public Window, public GameWindow {
 public:
  using Window::Window;

  void OnOpen() {
    // Handlers go on all ten cards once, before the difficulty is known; Tap turns down those
    // beyond cards_.
    for (int card = 1; card <= CARDS; ++card) OnClick(Card(card), [this, card] { Tap(card); });
  }

  void onShow(CurGame& curGame) override {
    game_ = &curGame;
    is_clickable_ = false;
    ended_ = false;
    // Must be set before MakeQuestion, which asks for that many answers. It may not exceed CARDS,
    // because FirstShow uses it to index FIRST_DEAL_DELAY.
    cards_ = CardCount(curGame.difficulty);
    current_cloth_ = 1;
    preload_cloth_ = 2;
    LoadQuestions();
    for (int card = 1; card <= CARDS; ++card) {
      SetVisible(Card(card), card <= cards_);
      SetVisible(Text("default", card), card <= cards_);
      Hide(Text("cloth", card, "_1"), Text("cloth", card, "_2"));
    }
    // Comes before the TutorialDue check below, so that a first game already gets its question
    // arranged for the tutorial.
    if (curGame.firstTime) game.Get<CasualGame>().SetModelTutorialDue(true);
    ModelQuestion* first = MakeQuestion();
    // The tutorial points at card 3 and later answers with it, so the right garment is moved
    // there. With the answer on card 1, indexes 0 and 2 change places and right_answer_pos becomes
    // 3. With fewer than three answers nothing is moved. The change is made in the current
    // question itself and must precede FirstShow, which draws the faces from it.
    if (first && TutorialDue() && first->right_answer_pos > 0 && Count(first->display_answer) >= tutorial_default_pos) {
      std::swap(first->display_answer[first->right_answer_pos - 1], first->display_answer[tutorial_default_pos - 1]);
      first->right_answer_pos = tutorial_default_pos;
    }
    FirstShow();
  }

  // The cards may still be locked from onShow until this call, even though the deal has started
  // turning them.
  void onStart() override {
    is_clickable_ = true;
    if (TutorialDue()) Tutorial(1);
  }

  void onUseItem() override {
    const ModelQuestion* question = questions_.current();
    // Position 0 means that the question has no right card to point at.
    if (!question || question->right_answer_pos == 0) return;
    const std::string card = Card(question->right_answer_pos);
    const std::string mark = Text("answer_hint", question->right_answer_pos);
    Bind<Control>(mark).SpawnActions(HintFlash(mark, card, 1.1));
  }

  // The score has been reported: no tap counts any more, also when a flip ends later.
  void onEnd() override {
    is_clickable_ = false;
    // The end of a running flip reads this flag before it unlocks the cards, so a late callback
    // can't undo the lock.
    ended_ = true;
    Hide("imgGirl");
    for (int card = 1; card <= CARDS; ++card) Hide(Text("cloth", card, "_1"), Text("cloth", card, "_2"));
  }

 private:
  // A tutorial cover is the screen's own: it goes when the screen does.
  void OnClose() override {
    if (tutorialCover_) game.Get<Ui>().CloseWindow(*tutorialCover_);
  }

  bool TutorialDue() const { return game.Get<CasualGame>().IsModelTutorialDue(); }

  // Turns each row into one outfit. Empty cells are skipped, so outfits may differ in length: a
  // row of 7, 101, empty, 205 gives the outfit 101, 205. Each row has to be a list, as it is
  // dereferenced without a check.
  void LoadQuestions() {
    std::vector<core::WornList> rows;
    core.settings.ForEachPlainRow(QUESTIONS, [&](const Value& cells, const Place& place) {
      const List& row = *cells.AsList();
      core::WornList outfit;
      // The first cell numbers the question.
      for (int at = 1; at < Count(row); ++at) {
        if (!row[at].IsNull()) outfit.push_back(Decode<int>(row[at], place.Element(at)));
      }
      rows.push_back(std::move(outfit));
    });
    questions_.Load(core.Get<core::Avatar>().GetCostumeSetting(), rows, game.Get<Client>().IsStarterEdition());
  }

  // The result may be null, and the callers that read the question check for that.
  ModelQuestion* MakeQuestion() {
    questions_.MakeQuestion(game.random, cards_);
    return questions_.current();
  }

  // The next faces go on the images out of view.
  void FillCard() const {
    const ModelQuestion* question = questions_.current();
    // Writes to the hidden image of each card, so the visible face doesn't change under the
    // player's eyes. With preload_cloth_ at 2, card 3 is drawn into cloth3_2. Cards beyond the
    // number of answers are cleared, or they would keep a garment from an earlier question.
    for (int card = 1; card <= cards_; ++card) {
      const AvatarView image = Bind<AvatarView>("cloth", card, "_", preload_cloth_);
      if (question && card <= Count(question->display_answer)) {
        image.SetClipped(
            game.Get<Avatar>().GetCostumeIcon(question->display_answer[card - 1], IconBox(game.host.config.display)));
      } else {
        image.Clear();
      }
    }
  }

  // Must follow FillCard: it shows what was just drawn and then swaps the two numbers, so the next
  // FillCard writes to the image hidden here.
  void SwitchCard() {
    for (int card = 1; card <= cards_; ++card) {
      Hide(Text("cloth", card, "_", current_cloth_));
      Show(Text("cloth", card, "_", preload_cloth_));
    }
    std::swap(current_cloth_, preload_cloth_);
  }

  void showGirl() const {
    const ModelQuestion* question = questions_.current();
    const AvatarView girl = Bind<AvatarView>("imgGirl");
    girl.Show();
    if (question) return girl.SetParts(game.Get<Avatar>().GetStaticImageList(question->display));
    girl.Clear();
  }

  // The cards turn from their backs one after another while the countdown runs.
  void FirstShow() {
    FillCard();
    SwitchCard();
    showGirl();
    for (int card = 1; card <= cards_; ++card) {
      const std::string button = Card(card);
      Bind<Control>(button).SpawnActions({{.control = button,
                                           .action = Act::SCALE_TO,
                                           .delay = FIRST_DEAL_DELAY[card - 1],
                                           .time = 0.15,
                                           .param1 = 0.01,
                                           .param2 = 1}},
                                         Keep([this, card, button] {
                                           Hide(Text("default", card));
                                           Bind<Control>(button).ScaleTo(1, 1, 0.15);
                                         }));
    }
  }

  // All cards turn over to the question made last, and the model is dressed anew.
  void FlipCard() {
    // Both lists name all the cards but are spawned on card 1 alone, so there is one callback for
    // the whole turn instead of one for each card. Otherwise SwitchCard would run several times
    // and swap the images back and forth.
    ActionList narrow;
    ActionList widen;
    for (int card = 1; card <= CARDS; ++card) {
      narrow.push_back({.control = Card(card), .action = Act::SCALE_TO, .time = 0.1, .param1 = 0.1, .param2 = 1});
      widen.push_back({.control = Card(card), .action = Act::SCALE_TO, .time = 0.1, .param1 = 1, .param2 = 1});
    }
    // The widen list is captured by value, because this function has returned by the time the
    // callback runs.
    Bind<Control>(Card(1)).SpawnActions(narrow, Keep([this, widen] {
                                          FillCard();
                                          SwitchCard();
                                          showGirl();
                                          Bind<Control>(Card(1)).SpawnActions(widen, Keep([this] {
                                                                                // Not simply true: the game may have ended while the
                                                                                // cards were turning.
                                                                                is_clickable_ = !ended_;
                                                                                if (TutorialDue()) Tutorial(4);
                                                                              }));
                                        }));
  }

  void Tap(int card) {
    const ModelQuestion* question = questions_.current();
    // Tests the lock before comparing cards, since after a right tap the current question is
    // already the next one while the old faces are still on view.
    if (!is_clickable_ || !game_ || !question || card > cards_) return;
    if (card == question->right_answer_pos) return SelectRightAnswer(card);
    game_->decTime(game_->difficultySetting->wrongTime);
    const std::string error = Text("error_bg", card);
    // A wrong tap does not lock the cards, so the player can go on at once and pay again for
    // another miss.
    Bind<Control>(error).SpawnActions(WrongRock(error, Card(card)));
  }

  // The next question is made at once, so a hint from now on points into it.
  void SelectRightAnswer(int card) {
    MakeQuestion();
    // From here until the flip ends the faces and the current question don't match, so a tap would
    // be judged against garments not yet shown.
    is_clickable_ = false;
    const std::string mark = Text("answer_right", card);
    Bind<Control>(mark).SpawnActions({{.control = mark, .action = Act::SHOW},
                                      {.control = mark, .action = Act::OPACITY, .param1 = 1},
                                      {.control = mark, .action = Act::SCALE, .param1 = 0.77},
                                      {.control = mark, .action = Act::SCALE_TO, .time = 0.4, .param1 = 1.7},
                                      {.control = mark, .action = Act::FADE_TO, .time = 0.4, .param1 = 0.2},
                                      {.control = mark, .action = Act::HIDE, .delay = 0.4}},
                                     Keep([this] {
                                       // In the tutorial the flip waits until the cover of step 3
                                       // has been tapped.
                                       if (TutorialDue()) return Tutorial(3);
                                       FlipCard();
                                     }));
    game_->incScore(game_->difficultySetting->rightScore, Card(card));
  }

  struct TutorialStep {
    GuideCoverFrame frame;
    bool ringed;  // the cover takes a touch of its cut-out only
    const char* tip;
    Rect highlight;
    Point framePos;
  };

  // Steps 1 to 3 have their own cases and step 4 falls to the default. The cut-out of step 2 is
  // meant for card 3, so it must move together with tutorial_default_pos.
  TutorialStep StepOf(int step) const {
    constexpr Rect MODEL = {0.16, 0.5, 0.19, 0.68};
    switch (step) {
      case 1:
        return {GUIDECOVER_LEFT, false, "观察模特身上的衣服", MODEL, {0.26, 0.5}};
      case 2:
        return {GUIDECOVER_LEFT, true, "选择模特身上穿着的衣服", {0.48, 0.577, 0.15, 0.276}, {0.56, 0.577}};
      case 3:
        return {GUIDECOVER_LEFTTOP,
                false,
                "在游戏时间内，得到的星级越高奖励越好！",
                {0.5, 0.93, 0.68 * game.Get<Ui>().GetWidthFactor(), 0.14},
                {0.5, 0.87}};
      default:
        return {GUIDECOVER_LEFT, false, "看清模特身上的服装和配饰，选出正确的服饰和配饰", MODEL, {0.26, 0.5}};
    }
  }

  // The clock stands still from the first step to the end of the last.
  void Tutorial(int step) {
    if (step == 1) {
      game.Get<CasualGame>().SetModelTutorialDue(true);
      game.Get<CasualGame>().pauseGame(false);
    }
    const TutorialStep shown = StepOf(step);
    const GuideCoverWindow cover = shown.ringed ? UI_GUIDECOVER : UI_GUIDECOVER2;
    // Remembered so that OnClose can take the cover away if the screen goes first.
    tutorialCover_ = cover;
    game.Get<Ui>().OpenWindow(cover, {.nFrameType = shown.frame,
                                      .sTip = shown.tip,
                                      .tbCutOut = shown.highlight,
                                      .tbFramePos = shown.framePos,
                                      .fnCallback = Keep([this, step, cover] {
                                        // Cleared before TutorialTapped, which may open the next
                                        // cover and store its id here; clearing afterwards would
                                        // lose that id.
                                        tutorialCover_.reset();
                                        game.Get<Ui>().CloseWindow(cover);
                                        TutorialTapped(step);
                                      })});
  }

  void TutorialTapped(int step) {
    switch (step) {
      case 1:
        return Tutorial(2);
      // Skips Tap and its checks, which is why the right answer must really be on that card.
      case 2:
        // The answer of the tutorial's question is on card 3.
        return SelectRightAnswer(tutorial_default_pos);
      case 3:
        return FlipCard();
      default:
        // Must wait until this last step. Cleared earlier, the checks after the mark and after the
        // flip would fail, covers 3 and 4 would not open and the clock would stay paused.
        game.Get<CasualGame>().SetModelTutorialDue(false);
        game.Get<CasualGame>().resumeGame(false);
    }
  }

  using GuideCoverWindow = WindowId<GuideCoverArgs>;

  // Borrowed from the caller of onShow and null before it; Tap checks this.
  CurGame* game_ = nullptr;
  ModelQuestions questions_;
  int cards_ = 4;
  // One of this pair is 1 and the other 2; SwitchCard exchanges them.
  int current_cloth_ = 1;
  int preload_cloth_ = 2;
  bool is_clickable_ = false;
  bool ended_ = false;
  std::optional<GuideCoverWindow> tutorialCover_;
};

}  // namespace

// Makes the class, which is local to this file, available under its window id.
void RegisterGameFindByModel(Ui& ui) { ui.AddClass<GameFindByModel>(UI_GAME3_FIND_BY_MODEL); }

}  // namespace perlan::client
