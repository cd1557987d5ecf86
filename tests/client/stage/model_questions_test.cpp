#include <gmock/gmock.h>

#include <set>

#include "client/casual_game/ui/model_questions.h"
#include "common/math.h"
#include "core/avatar/settings.h"
#include "standin/rules/services.h"

namespace perlan::client {
namespace {

using namespace core;
using testing::Contains;
using testing::IsSubsetOf;
using testing::Not;

constexpr int FACE[] = {1, 2, 3, 4};

// The model game's questions over a small wardrobe of its own.
class ModelQuestionsTest : public testing::Test {
 protected:
  void Add(int id, int classId, bool start = true, Sex sex = PLAYER_FEMALE) {
    costumes[id] = {.id = id, .classid = classId, .sex = sex, .start = start};
  }
  // An outfit: the face, then its garments.
  static WornList Outfit(std::initializer_list<int> garments) {
    WornList outfit(std::begin(FACE), std::end(FACE));
    outfit.insert(outfit.end(), garments);
    return outfit;
  }
  void Load(const std::vector<WornList>& rows, bool starter = false) { questions.Load(costumes, rows, starter); }

  const ModelQuestion& Make(int cards) {
    const ModelQuestion* question = questions.MakeQuestion(random, cards);
    EXPECT_NE(question, nullptr);
    // The answer is on the card that the question names, and no costume is on two cards.
    EXPECT_EQ(question->display_answer.at(question->right_answer_pos - 1), question->select_cloth_id);
    EXPECT_EQ(std::set(question->display_answer.begin(), question->display_answer.end()).size(),
              question->display_answer.size());
    EXPECT_LE(Count(question->display_answer), cards);
    return *question;
  }

  std::map<int, CostumeSetting> costumes;
  ModelQuestions questions;
  standin::SeededRandom generator{7};
  RandomBase random{generator, 11};
};

// One decoy for each garment that wasn't asked, of its kind; fillers only when those are too few.
TEST_F(ModelQuestionsTest, DecoysAreOfTheModelsOtherKindsAndNoneIsHers) {
  for (int face = 0; face < 4; ++face) Add(FACE[face], face + 1);  // classes that are never asked
  // Enough of each kind for the cards of five questions in a row.
  for (int id = 0; id < 15; ++id) {
    Add(100 + id, 29);
    Add(200 + id, 15);
    Add(300 + id, 13);
    Add(400 + id, 19);
  }
  Load({Outfit({100, 200, 300})});
  for (int round = 0; round < 20; ++round) {
    const ModelQuestion& three = Make(3);
    std::multiset<int> kinds;
    for (int id : three.display_answer) {
      kinds.insert(costumes[id].classid);
      if (id != three.select_cloth_id) EXPECT_THAT((WornList{100, 200, 300}), Not(Contains(id)));
    }
    EXPECT_EQ(kinds, (std::multiset<int>{29, 15, 13}));
    // A fourth card is a filler.
    EXPECT_EQ(Make(4).display_answer.size(), 4u);
  }
  // More garments than cards: the decoys stop at the cards.
  Load({Outfit({100, 200, 300, 400})});
  EXPECT_EQ(Make(2).display_answer.size(), 2u);
  // A single garment to ask: the other cards are all fillers.
  Load({Outfit({100})});
  EXPECT_EQ(Make(6).display_answer.size(), 6u);
}

// A costume that stood on the cards is no decoy or filler for the next five questions, and is one again after them:
// with garments just enough for the cards of six questions, each question deals again those of the sixth before it.
TEST_F(ModelQuestionsTest, TheLastFiveQuestionsCardsAreKeptOut) {
  Add(10, 19);
  for (int id = 100; id < 118; ++id) Add(id, 20);
  Load({Outfit({10})});
  std::vector<std::set<int>> shown;
  for (int round = 0; round < 12; ++round) {
    const ModelQuestion& question = Make(4);
    std::set<int> others(question.display_answer.begin(), question.display_answer.end());
    others.erase(10);
    ASSERT_EQ(others.size(), 3u) << round;
    for (int back = 1; back <= 5 && back <= Count(shown); ++back) {
      for (int id : others) EXPECT_FALSE(shown[shown.size() - back].contains(id)) << round << " " << id;
    }
    if (Count(shown) >= 6) EXPECT_EQ(others, shown[shown.size() - 6]) << round;
    shown.push_back(others);
  }
}

TEST_F(ModelQuestionsTest, EachOutfitComesOnceACycle) {
  for (int id = 10; id < 13; ++id) Add(id, 19);
  for (int id = 100; id < 130; ++id) Add(id, 20);
  Load({Outfit({10}), Outfit({11}), Outfit({12})});
  for (int cycle = 0; cycle < 5; ++cycle) {
    std::set<int> asked;
    for (int question = 0; question < 3; ++question) asked.insert(Make(4).select_cloth_id);
    EXPECT_EQ(asked, (std::set<int>{10, 11, 12}));
  }
}

// Settings too small for a full deal still give a question, with fewer cards, every time.
TEST_F(ModelQuestionsTest, SmallWardrobesStillEnd) {
  Add(10, 29);
  Add(11, 15);
  Load({Outfit({10, 11})});
  for (int round = 0; round < 10; ++round) EXPECT_THAT(Make(10).display_answer, IsSubsetOf({10, 11}));
  // Nothing to ask: an outfit of unknown or excluded costumes, a man's garment, a face alone.
  Add(238003, 23);
  Add(418053, 33);
  Add(20, 19, true, PLAYER_MALE);
  Load({Outfit({238003, 418053, 20, 99}), Outfit({})});
  EXPECT_EQ(questions.MakeQuestion(random, 4), nullptr);
}

TEST_F(ModelQuestionsTest, TheStarterEditionDropsOutfitsOfTheFullGame) {
  for (int face = 0; face < 4; ++face) Add(FACE[face], face + 1);
  Add(10, 19);
  Add(11, 19, false);
  for (int id = 100; id < 110; ++id) Add(id, 20, id % 2 == 0);
  Load({Outfit({10}), Outfit({11})}, true);
  for (int round = 0; round < 6; ++round) {
    const ModelQuestion& question = Make(4);
    EXPECT_EQ(question.select_cloth_id, 10);
    for (int id : question.display_answer) EXPECT_TRUE(costumes[id].start) << id;
  }
}

}  // namespace
}  // namespace perlan::client
