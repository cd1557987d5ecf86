#include <map>
#include <set>

#include "client/casual_game/casual_game.h"
#include "client/casual_game/windows.h"
#include "client/guide/windows.h"
#include "core/avatar/avatar.h"
#include "core/avatar/settings.h"
#include "core/me/me.h"

#include "client/stage/right_answers.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

constexpr int MODEL_STAGE = 9300;
constexpr char PLAYED_BEFORE[] = R"({"stage": {"history": [{"id": 9300, "difficulty": 1, "finish": 1}]}})";

// Lesson 9300 dresses a model, and the player taps a garment that she wears.
class Model : public Journey {
 protected:
  void Play(const Value& save = RichSave(PLAYED_BEFORE)) {
    Login(save);
    game().Get<CasualGame>().enterGame(MODEL_STAGE);
    Settle();
  }

  const CurGame& current() const { return game().Get<CasualGame>().curGame(); }
  const standin::Control& View(std::string_view control) const { return At(UI_GAME3_FIND_BY_MODEL, control); }

  std::vector<int> Shown() const { return lesson::ModelCards(host); }
  std::string Garment(int card) const { return lesson::ModelCardGarment(host, card); }
  std::set<std::string> Worn() const { return lesson::ModelWears(host); }
  std::vector<int> RightCards() const { return lesson::RightModelCards(host); }
  int WrongCard() const {
    const std::vector<int> right = RightCards();
    for (int card : Shown()) {
      if (std::ranges::find(right, card) == right.end()) return card;
    }
    return 0;
  }
  // A second of the clock may tick away during a tap.
  static bool Lost(Number before, Number after, Number cost) {
    return before - after >= cost && before - after <= cost + 1;
  }
};

TEST_F(Model, RightCardsScoreAndTheCardsTurnToTheNextOutfit) {
  Play();
  ASSERT_TRUE(current().running);
  EXPECT_FALSE(IsOpen(UI_GUIDECOVER2));
  EXPECT_EQ(Shown(), (std::vector<int>{1, 2, 3, 4}));
  std::vector<std::set<std::string>> outfits;
  for (int round = 0; round < 12; ++round) {
    outfits.push_back(Worn());
    // One card shows a garment of the model, and no garment shows twice.
    std::set<std::string> faces;
    for (int card : Shown()) faces.insert(Garment(card));
    EXPECT_EQ(faces.size(), Shown().size());
    EXPECT_FALSE(faces.contains(""));
    ASSERT_EQ(RightCards().size(), 1u);
    Tap(Text("card", RightCards()[0]));
    EXPECT_EQ(current().curScore, 10 * (round + 1));
  }
  // The first seven questions dressed the model in each of the seven outfits of the settings.
  EXPECT_EQ(std::set(outfits.begin(), outfits.begin() + 7).size(), 7u);
  host.Wait(current().curTime);
  Settle();
  EXPECT_EQ(Sent("leave_stage")[0], Json(R"({"score": 120, "tip": 0})"));
  EXPECT_TRUE(IsOpen(UI_CASUALGAME_RESULT));
  EXPECT_EQ(TextOf(UI_CASUALGAME_RESULT, "TxtScore"), "得分: 120");
}

TEST_F(Model, WrongCardsCostTimeAndTheHintMarksTheRightCard) {
  Play();
  const int right = RightCards()[0];
  Tap("BtnUseItem");
  EXPECT_EQ(current().remainingHints, 1);
  // The hint's mark flashed on the right card alone.
  for (int card : Shown()) EXPECT_EQ(View(Text("answer_hint", card)).opacity() < 1, card == right) << card;
  EXPECT_FALSE(View(Text("answer_hint", right)).IsVisible());
  // A card that the difficulty leaves out takes no taps.
  const Number before = current().curTime;
  ui().OnMessage({.window = std::string(UI_GAME3_FIND_BY_MODEL.name), .control = "card5"});
  EXPECT_EQ(current().curTime, before);
  const int wrong = WrongCard();
  const Number time = current().curTime;
  Tap(Text("card", wrong));
  EXPECT_TRUE(Lost(time, current().curTime, 3));
  const Number later = current().curTime;
  Tap(Text("card", wrong));
  EXPECT_TRUE(Lost(later, current().curTime, 3));
  while (current().running) Tap(Text("card", wrong));
  Settle();
  EXPECT_EQ(current().curScore, 0);
  EXPECT_EQ(Sent("leave_stage")[0], Json(R"({"score": 0, "tip": 1})"));
  EXPECT_FALSE(IsOpen(UI_GAME3_FIND_BY_MODEL));
  EXPECT_TRUE(IsOpen(UI_CASUALGAME_RESULT));
}

// A higher difficulty is never a first game, also before its first finish: it has no tutorial.
TEST_F(Model, HigherDifficultiesDealMoreCards) {
  const struct {
    int difficulty;
    int finishes;
    size_t cards;
  } cases[] = {{1, 1, 4}, {2, 0, 6}, {3, 0, 10}};
  for (const auto& [difficulty, finishes, cards] : cases) {
    Play(RichSave(Text(R"({"stage": {"history": [{"id": 9300, "difficulty": )", difficulty, R"(, "finish": )", finishes,
                       "}]}}")));
    EXPECT_FALSE(current().firstTime) << difficulty;
    EXPECT_FALSE(IsOpen(UI_GUIDECOVER2)) << difficulty;
    EXPECT_EQ(Shown().size(), cards) << difficulty;
    EXPECT_EQ(Shown().back(), static_cast<int>(cards)) << difficulty;
    // The backs' default picture went as each dealt card turned, and never shows on a card left out.
    for (int card = 1; card <= 10; ++card) EXPECT_FALSE(View(Text("default", card)).IsVisible()) << card;
    std::set<std::string> faces;
    for (int card : Shown()) faces.insert(Garment(card));
    EXPECT_EQ(faces.size(), cards) << difficulty;
    EXPECT_EQ(RightCards().size(), 1u) << difficulty;
    Logout();
  }
}

// Each card is dealt by narrowing to an edge and widening again with its face, and turns over so to the next question
// after a right one: it keeps its height throughout.
TEST_F(Model, TheCardsTurnOnTheirUprightEdge) {
  using Scales = std::vector<std::pair<Number, Number>>;
  const auto watch = [this] {
    std::map<int, Scales> scales;
    for (int frame = 0; frame < 200; ++frame, host.Frame()) {
      if (!IsOpen(UI_GAME3_FIND_BY_MODEL)) continue;
      for (int card = 1; card <= 4; ++card) {
        const host::Point scale = View(Text("card", card)).scale();
        Scales& seen = scales[card];
        if (seen.empty() || seen.back() != std::pair{scale.x, scale.y}) seen.emplace_back(scale.x, scale.y);
      }
    }
    return scales;
  };
  Login(RichSave(PLAYED_BEFORE));
  game().Get<CasualGame>().enterGame(MODEL_STAGE);
  std::map<int, Scales> dealt = watch();
  for (int card = 1; card <= 4; ++card) EXPECT_EQ(dealt[card], (Scales{{1, 1}, {0.01, 1}, {1, 1}})) << card;
  ASSERT_EQ(RightCards().size(), 1u);
  // Told of the touch directly, so that the turn is watched frame by frame.
  ui().OnMessage({.window = std::string(UI_GAME3_FIND_BY_MODEL.name), .control = Text("card", RightCards()[0])});
  std::map<int, Scales> turned = watch();
  for (int card = 1; card <= 4; ++card) EXPECT_EQ(turned[card], (Scales{{1, 1}, {0.1, 1}, {1, 1}})) << card;
}

// Without a single question the cards and the model stay bare, and the game still runs.
TEST_F(Model, WithoutQuestionsTheCardsAndTheModelStayBare) {
  files.Override("/client/casualgame/game3.csv", "");
  Play();
  ASSERT_TRUE(IsOpen(UI_GAME3_FIND_BY_MODEL)) << Screen();
  for (int card = 1; card <= 3; ++card) {
    for (const char* side : {"_1", "_2"}) EXPECT_EQ(View(Text("cloth", card, side)).Content(), "") << card << side;
  }
  EXPECT_EQ(View("imgGirl").Content(), "");
}

TEST_F(Model, TheStarterEditionAsksOnlyItsOwnCostumes) {
  host.app.data.bStarterEdition = true;
  Play();
  std::set<std::string> fullGameOnly;
  for (const auto& [id, costume] : core().Get<core::Avatar>().GetCostumeSetting()) {
    const std::vector<std::string> folders = lesson::CostumeFolders(costume.picture);
    if (!costume.start && !folders.empty()) fullGameOnly.insert(folders.back());
  }
  ASSERT_FALSE(fullGameOnly.empty());
  std::vector<std::set<std::string>> outfits;
  for (int round = 0; round < 12; ++round) {
    outfits.push_back(Worn());
    for (const std::string& worn : Worn()) EXPECT_FALSE(fullGameOnly.contains(worn)) << worn;
    for (int card : Shown()) EXPECT_FALSE(fullGameOnly.contains(Garment(card))) << Garment(card);
    ASSERT_EQ(RightCards().size(), 1u);
    Tap(Text("card", RightCards()[0]));
  }
  // The outfit with costumes of the full game is left out: six outfits make a cycle.
  EXPECT_EQ(std::set(outfits.begin(), outfits.begin() + 6).size(), 6u);
}

// A first game stops the clock and walks the player through one question.
TEST_F(Model, TheFirstGameTeachesWithTheClockStopped) {
  Play(RichSave());
  ASSERT_TRUE(current().firstTime);
  ASSERT_TRUE(IsOpen(UI_GUIDECOVER2));
  EXPECT_THAT(Screen(), HasSubstr("观察模特身上的衣服"));
  // The tutorial's answer waits on card 3.
  EXPECT_EQ(RightCards(), std::vector<int>{3});
  const Number left = current().curTime;
  host.Wait(10);
  EXPECT_EQ(current().curTime, left);
  EXPECT_FALSE(current().running);
  Tap("UI_GUIDECOVER2.BtnCover");
  ASSERT_TRUE(IsOpen(UI_GUIDECOVER));
  EXPECT_THAT(Screen(), HasSubstr("选择模特身上穿着的衣服"));
  Tap("UI_GUIDECOVER.ImgCover");
  EXPECT_FALSE(IsOpen(UI_GUIDECOVER));
  EXPECT_EQ(current().curScore, 10);
  ASSERT_TRUE(IsOpen(UI_GUIDECOVER2));
  EXPECT_THAT(Screen(), HasSubstr("在游戏时间内，得到的星级越高奖励越好！"));
  // The cover rings the overlay's top bar, as wide as the screen stretches it over the design's 1136 by 640.
  const std::optional<host::Rect> bar = At(UI_GUIDECOVER2, "ImgCover").CutOut();
  ASSERT_TRUE(bar);
  EXPECT_NEAR(bar->width, 0.68 * 1280 * 640 / (720 * 1136), 1e-9);
  EXPECT_EQ(bar->y, 0.93);
  Tap("UI_GUIDECOVER2.BtnCover");
  ASSERT_TRUE(IsOpen(UI_GUIDECOVER2));
  EXPECT_THAT(Screen(), HasSubstr("看清模特身上的服装和配饰，选出正确的服饰和配饰"));
  EXPECT_EQ(current().curTime, left);
  Tap("UI_GUIDECOVER2.BtnCover");
  EXPECT_FALSE(IsOpen(UI_GUIDECOVER2));
  EXPECT_TRUE(current().running);
  host.Wait(2);
  EXPECT_LT(current().curTime, left);
  // Play goes on as usual, and the next game has no tutorial.
  ASSERT_EQ(RightCards().size(), 1u);
  Tap(Text("card", RightCards()[0]));
  EXPECT_EQ(current().curScore, 20);
  EXPECT_FALSE(IsOpen(UI_GUIDECOVER2));
  host.Wait(current().curTime);
  Settle();
  Tap("BtnReturn");
  game().Get<CasualGame>().enterGame(MODEL_STAGE);
  Settle();
  EXPECT_FALSE(current().firstTime);
  EXPECT_FALSE(IsOpen(UI_GUIDECOVER2));
  EXPECT_TRUE(current().running);
}

// Logging out in the middle of the tutorial takes its cover along. The unfinished tutorial is that player's: the next
// role on this device who has played before gets none, and the one who broke it off gets it again.
TEST_F(Model, ALogoutDuringTheTutorialLeavesNoCoverAndNoTutorialForTheNextRole) {
  Play(RichSave());
  Tap("UI_GUIDECOVER2.BtnCover");
  ASSERT_TRUE(IsOpen(UI_GUIDECOVER));
  Logout();
  EXPECT_FALSE(IsOpen(UI_GUIDECOVER));
  EXPECT_FALSE(IsOpen(UI_GAME3_FIND_BY_MODEL));
  EXPECT_FALSE(game().Get<CasualGame>().IsModelTutorialDue());

  Play();
  EXPECT_FALSE(current().firstTime);
  EXPECT_FALSE(IsOpen(UI_GUIDECOVER2));
  EXPECT_TRUE(current().running);
  Logout();

  Play(RichSave());
  EXPECT_TRUE(IsOpen(UI_GUIDECOVER2));
  EXPECT_EQ(RightCards(), std::vector<int>{3});
}

}  // namespace
}  // namespace perlan::client
