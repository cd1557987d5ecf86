// Two friends in the week's dress contest: one enters with her outfit, the other votes for her from the friend list,
// and the vote reaches the entrant's count and her record of the votes she received.
#include "client/dress/dress.h"
#include "client/dress/windows.h"
#include "client/relation/windows.h"
#include "client/scene/scene.h"
#include "client/ui/ui.h"
#include "core/dress/constants.h"
#include "support/client/two_players.h"

namespace perlan::client {
namespace {

using testing::HasSubstr;

constexpr char HOST[] = "npc/907001";

bool Has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

class TwoEntrants : public TwoPlayers {
 protected:
  // Past the guide, so that the contest's button is on the main screen.
  void Enter(PlayerPhone& phone, std::string_view name) {
    phone.Login(test::PastGuideSave(Text(R"({"name": ")", name, R"("})")));
    phone.game().Get<Ui>().ShowMainUi();
    phone.Settle();
    if (!Has(phone.Screen(), "(BtnDress)")) phone.Tap("BtnOpen");
    phone.Tap("BtnDress");
    phone.host.Wait(4);
    ASSERT_EQ(phone.game().Get<Scene>().GetCurrentScene(), core::DRESS_SCENE) << phone.Screen();
  }

  // The host speaks a page or more before his rows.
  void AskHost(PlayerPhone& phone, std::string_view row) {
    phone.Tap(HOST);
    for (int page = 0; page < 3 && !Has(phone.Screen(), Text(row, " (")); ++page) {
      phone.Tap("BtnChatBg");
    }
    phone.Tap(row);
  }

  Number VotesOf(const PlayerPhone& phone) const {
    const CachedDressInfo* info = phone.game().Get<Dress>().PeekDressInfo();
    return info ? info->score : -1;
  }
};

TEST_F(TwoEntrants, AFriendsVoteReachesTheEntrantsCountAndRecord) {
  Enter(a, "参赛的小星");
  Enter(b, "投票的阿月");
  firstHost.lobby().MakeFriends(a.account, b.account);
  SettleBoth();

  AskHost(a, "我要参赛");
  a.Tap("BtnSave");
  a.Tap("确定");
  a.Sync();
  const Number before = VotesOf(a);
  ASSERT_GE(before, 0) << a.Screen();

  b.Tap("BtnDressCare");
  ASSERT_TRUE(b.game().Get<Ui>().FindOpenWindow(UI_FRIEND)) << b.Screen();
  const std::vector<std::string> rows = b.host.windows.At(UI_FRIEND.name, "TbvFriendList").Cells(true);
  const auto entrant = std::ranges::find_if(rows, [](const std::string& row) { return Has(row, "参赛的小星"); });
  ASSERT_NE(entrant, rows.end()) << b.Screen();
  EXPECT_THAT(*entrant, HasSubstr("总票数："));
  b.Tap(Text("TbvFriendList/", entrant - rows.begin(), "/18"));
  EXPECT_THAT(b.Screen(), HasSubstr("投票成功！"));
  b.Tap("确定");
  b.Sync();
  SettleBoth();

  // The entrant's record of received votes names the voter; her count has gone up by one.
  a.game().Get<Ui>().OpenWindow(UI_DRESS_RECORD, 2);
  a.Settle();
  EXPECT_THAT(a.Screen(), HasSubstr("投票的阿月对我本次搭配的衣着投出了宝贵的一票"));
  a.Tap("BtnClose");
  a.host.Wait(61);
  EXPECT_EQ(VotesOf(a), before + 1);
  EXPECT_THAT(a.Screen(), HasSubstr(Text("我的票数：", before + 1)));
  a.Logout();
  b.Logout();
}

}  // namespace
}  // namespace perlan::client
