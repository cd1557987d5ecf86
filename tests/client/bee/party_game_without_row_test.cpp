// A party game whose row the settings lack has no openings: its page of the game menu says its rounds are used up,
// with no name on its tab or its title.
#include <sstream>

#include "client/bee/bee.h"
#include "client/bee/windows.h"
#include "party_support.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class PartyGameWithoutRow : public Journey {
 protected:
  PartyGameWithoutRow() : Journey({.now = party::WEDNESDAY}) {}
};

TEST_F(PartyGameWithoutRow, ItsPageSaysItsRoundsAreUsedUp) {
  std::string games = files.GetSetting("/common/bee/bee_game_type.csv").value_or("");
  const size_t fashion = games.find("\n3,");
  ASSERT_NE(fashion, std::string::npos);
  files.Override("/common/bee/bee_game_type.csv", games.substr(0, fashion + 1));
  // Nor has it openings to buy.
  std::string openings;
  std::istringstream rows(files.GetSetting("/common/bee/bee_game_buy.csv").value_or(""));
  for (std::string row; std::getline(rows, row);) {
    if (!row.starts_with("3,")) openings += row + "\n";
  }
  files.Override("/common/bee/bee_game_buy.csv", openings);
  party::PutParties(host, {party::Held("BEE3", ACCOUNT, party::WEDNESDAY, {party::STAYS})});
  Login(party::HostSave());
  ui().CloseOtherWindow();
  Settle();
  Wait({.seconds = party::TO_EVENING});
  game().Get<Bee>().BeeEnter();
  Settle();
  Tap("进入");
  Wait({.seconds = 4});
  ASSERT_TRUE(game().Get<Bee>().IsJoinBee());
  ui().OpenWindow(UI_BEE_QUESTION, 3);
  Settle();
  ASSERT_TRUE(IsOpen(UI_BEE_QUESTION));
  EXPECT_EQ(TextOf(UI_BEE_QUESTION, "TxtCount"), "游戏次数已用完！");
  EXPECT_EQ(TextOf(UI_BEE_QUESTION, "TxtTitle"), "");
  EXPECT_EQ(TextOf(UI_BEE_QUESTION, "BtnGameFashion"), "");
  EXPECT_FALSE(At(UI_BEE_QUESTION, "BtnBuyGame").IsVisible());
  // The games that have their rows keep their names and openings.
  EXPECT_EQ(TextOf(UI_BEE_QUESTION, "BtnGameAnswer"), "知识问答");
  Tap("BtnGameAnswer");
  EXPECT_EQ(TextOf(UI_BEE_QUESTION, "TxtTitle"), "知识问答");
  EXPECT_EQ(TextOf(UI_BEE_QUESTION, "TxtCount"), "热力到达280可开启");
}

}  // namespace
}  // namespace perlan::client
