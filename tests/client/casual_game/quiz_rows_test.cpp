// The quiz's rows: a difficulty other than 1, 2 or 3, or a harder question without its four answers, stops the quiz
// with the file's place and the column's fault.
#include "client/casual_game/casual_game.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

using QuizRows = Journey;

TEST_F(QuizRows, ABrokenRowIsReportedByItsColumn) {
  const struct {
    const char* row;
    const char* fault;
  } cases[] = {
      {"9860,问题,对,错,错,错,0", "diffcult: not 1, 2 or 3"},
      {"9861,问题,对,错,错,错,4", "diffcult: not 1, 2 or 3"},
      {"9862,问题,对,错,,错,2", "wrong2: four answers are needed"},
      {"9863,问题,对,错,错,,3", "wrong2: four answers are needed"},
  };
  const std::string questions(*files.GetSetting("/client/casualgame/game1.csv"));
  for (const auto& [row, fault] : cases) {
    SCOPED_TRACE(row);
    files.Override("/client/casualgame/game1.csv", Text(questions, questions.ends_with("\n") ? "" : "\n", row, "\n"));
    Login();
    EXPECT_THAT([this] { game().casual_game.enterGame(1); },
                testing::ThrowsMessage<std::exception>(Text("/client/casualgame/game1.csv:9: ", fault)));
  }
  Logout();
}

}  // namespace
}  // namespace perlan::client
