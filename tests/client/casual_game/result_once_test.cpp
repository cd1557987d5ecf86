// A lesson's result opens once, for the game that was played: a leave answer that comes after it, with no game of its
// own, opens nothing, even one that the rules accept, as the answer to a quick finish from the list.
#include "client/casual_game/casual_game.h"
#include "client/casual_game/windows.h"
#include "client/reward/windows.h"
#include "core/stage/protocol.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class ResultOnce : public Journey {};

TEST_F(ResultOnce, ALaterLeaveAnswerOpensNoResultOfTheGameBefore) {
  Login();
  Open(UI_CASUALGAME_LIST, {.tbStageIds = {4}});
  Tap("开始");
  ASSERT_TRUE(game().Get<CasualGame>().curGame().running);
  Tap("BtnPass");
  Tap("确定");
  ASSERT_TRUE(IsOpen(UI_CASUALGAME_RESULT));
  Tap("BtnBonus");
  while (IsOpen(UI_BONUS)) Tap("UI_BONUS.BtnContinue");
  Tap("BtnReturn");
  ASSERT_FALSE(IsOpen(UI_CASUALGAME_RESULT));

  Open(UI_CASUALGAME_LIST, {.tbStageIds = {4}});
  // The server answers the quick finish as it answers a game's end.
  server.On(core::action::QUICK_STAGE, [this] {
    server.Send(core::message::LEAVE_STAGE, core::StageDrop{.id = 2001, .count = 1, .time = server.Now()});
  });
  const int drops = core().Get<core::Me>().GetItemCount(2001);
  Tap("TbvGameList/0/24");
  Tap("确定");
  ASSERT_EQ(Sent("quick_stage").size(), 1u);
  Settle();
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(2001), drops + 1) << "the rules took the answer";
  EXPECT_FALSE(IsOpen(UI_CASUALGAME_RESULT)) << Screen();
}

}  // namespace
}  // namespace perlan::client
