// The lessons' settings rows: a quiz row with a difficulty other than 1, 2 or 3, or a harder question without its four
// answers, stops the quiz with the file's place and the column's fault; a lesson listed twice, or a difficulty its
// stage doesn't have, stops the start.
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
      {"9863,问题,对,错,错,,3", "wrong3: four answers are needed"},
  };
  const std::string questions(*files.GetSetting("/client/casualgame/game1.csv"));
  for (const auto& [row, fault] : cases) {
    SCOPED_TRACE(row);
    files.Override("/client/casualgame/game1.csv", Text(questions, questions.ends_with("\n") ? "" : "\n", row, "\n"));
    Login();
    EXPECT_THAT([this] { game().Get<CasualGame>().enterGame(1); },
                testing::ThrowsMessage<std::exception>(Text("/client/casualgame/game1.csv:9: ", fault)));
  }
  Logout();
}

using LessonFiles = Journey;

TEST_F(LessonFiles, ALessonTwiceOrADifficultyOfNoStageStopsTheStart) {
  const struct {
    const char* file;
    const char* row;
    const char* fault;
  } cases[] = {
      {"/client/casualgame/casualgames.csv", "1,game1_question,表演常识课,UI_GAME1_QUESTION,,stage_icon_1,,",
       "id: a second row"},
      {"/client/casualgame/gamedifficulty.csv", "1,4,60,10,3", "difficulty: not one of the stage's"},
  };
  for (const auto& [file, row, fault] : cases) {
    SCOPED_TRACE(fault);
    if (host.IsRunning()) host.Kill();
    const std::string rows(*files.GetSetting(file));
    files.Override(file, Text(rows, rows.ends_with("\n") ? "" : "\n", row, "\n"));
    Tolerate(fault);
    Start();
    EXPECT_THAT(FindFaults(host), testing::Contains(testing::AllOf(HasSubstr(file), HasSubstr(fault))));
    files.Override(file, rows);
  }
  host.Kill();
  EndsUncompared("nobody logs in");
}

}  // namespace
}  // namespace perlan::client
