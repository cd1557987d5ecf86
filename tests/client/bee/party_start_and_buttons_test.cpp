// The holder's start of a game waits behind the overlay for its answer; every quick answer of the spotting game asks
// before it sends its own number.
#include "client/bee/bee.h"
#include "client/bee/windows.h"
#include "client/ui/windows.h"
#include "core/bee/bee.h"
#include "party_support.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

// 19:05, five minutes into the party hours: 439,200,000 ms plus 32,700 s gives 471,900,000 ms,
// still under the 604,800,000 of a week, so the week needs no carry.
constexpr TimeStamp EVENING{party::WEDNESDAY.week, party::WEDNESDAY.msec + (party::TO_EVENING + 300) * 1000};

class PartyStartAndButtons : public Journey {
 protected:
  PartyStartAndButtons() : Journey({.now = EVENING}) {}
};

TEST_F(PartyStartAndButtons, TheHoldersStartWaitsForItsAnswer) {
  core::BeeRecord held = party::Held("BEE9", ACCOUNT, EVENING, {party::STAYS});
  held.member_list.at(ACCOUNT).hot = 7000;
  party::PutParties(host, {held});
  Login(party::HostSave());
  ui().CloseOtherWindow();
  ASSERT_TRUE(game().Get<Bee>().BeeStartGame({.type = core::BEE_GAME_TYPE_QUICKSPOT}));
  // Looked at before Settle, which lets the answer arrive; after it the overlay is expected to be
  // gone, so the two checks can't trade places.
  EXPECT_TRUE(IsOpen(UI_WAITING));
  Settle();
  EXPECT_FALSE(IsOpen(UI_WAITING));
}

TEST_F(PartyStartAndButtons, EachQuickAnswerAsksForItsOwnNumber) {
  core::BeeRecord held = party::Held("BEE3", ACCOUNT, EVENING, {party::STAYS});
  core::BeeGameState& state = held.game[core::BEE_GAME_TYPE_QUICKSPOT];
  state.round = 2;
  state.begin_time = Time::AddTime(EVENING, {.seconds = -15});
  state.question_list = {{.index = 1, .count = 3, .costume = 500001}};
  party::PutParties(host, {held});
  Login(party::HostSave());
  ui().CloseOtherWindow();
  Settle();
  game().Get<Ui>().OpenWindow(UI_BEE_QUICKSPOT);
  Settle();
  ASSERT_TRUE(IsOpen(UI_BEE_QUICKSPOT)) << Screen();
  Tap("BtnOpen");
  // Each question is turned down, so these nine taps must send nothing: the count of one below
  // covers the whole test and would also catch an answer sent by a declined tap.
  for (int number = 1; number <= 9; ++number) {
    Tap(Text("BtnNum", number));
    EXPECT_EQ(BoxText(), Text("每3秒只有回答一次，您确定要选 ", number, " ？")) << number;
    Tap("不了");
  }
  // Number 1 was declined in the loop and is tapped again here, this time confirmed.
  Tap("BtnNum1");
  Tap("确定");
  Settle();
  ASSERT_EQ(Sent("bee_answer").size(), 1u);
  // The number travels as text, not as an integer.
  EXPECT_EQ(Sent("bee_answer")[0]["msg"], Value("1"));
}

}  // namespace
}  // namespace perlan::client
