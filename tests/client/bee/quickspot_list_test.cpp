// The quick-spot game's answer list, built for each answer that comes, is built again by the frames only while an
// answer is still ahead of the clock.
#include "client/bee/bee.h"
#include "client/bee/windows.h"
#include "client/scene/scene.h"
#include "client/ui/ui.h"
#include "core/bee/bee.h"
#include "host/widgets.h"
#include "party_phones.h"
#include "party_support.h"

namespace perlan::client {
namespace {

using testing::HasSubstr;

// 19:05 on the party day.
constexpr TimeStamp EVENING{party::WEDNESDAY.week, party::WEDNESDAY.msec + (party::TO_EVENING + 300) * 1000};

class QuickSpotList : public party::PartyPhones {
 protected:
  QuickSpotList() : PartyPhones(EVENING) {}

  // A hosts a party that both entered, hot enough for the game; both stand in the venue.
  void Seat() {
    core::BeeRecord held = party::Held("BEE7", a.account, EVENING, {b.account, party::STAYS});
    held.member_list.at(a.account).hot = 2000;
    party::PutParties(firstHost, {held});
    a.Login(party::HostSave("派对主人"));
    b.Login(party::HostSave("第二位客人"));
    for (PlayerPhone* phone : {&a, &b}) {
      ASSERT_TRUE(phone->game().Get<Bee>().IsJoinBee());
      phone->game().Get<Bee>().BeeEnter();
      SettleBoth();
      phone->Tap("进入");
      phone->host.Wait(4);
      SettleBoth();
      ASSERT_EQ(phone->game().Get<Scene>().GetCurrentScene(), party::VENUE);
    }
  }

  // A mark of the test's own in the list's first row, which a build of the list takes away.
  static void Mark(PlayerPhone& phone) {
    host::Widget* list = phone.host.windows.FindWidget(UI_BEE_QUICKSPOT.name, "TbvChatList");
    dynamic_cast<host::TableWidget&>(*list).SetObj(0, 999, host::CellText{"未重建"}, {});
  }
};

TEST_F(QuickSpotList, AListThatHoldsEveryAnswerIsNotBuiltAgain) {
  Seat();
  a.game().Get<Ui>().OpenWindow(UI_BEE_QUESTION, 2);
  SettleBoth();
  a.Tap("BtnStartGame");
  a.Tap("开始");
  SettleBoth();
  ASSERT_TRUE(IsOpen(a, UI_BEE_QUICKSPOT));
  b.game().Get<Ui>().OpenWindow(UI_BEE_QUICKSPOT);
  SettleBoth();
  Wait(10);
  const std::optional<core::BeeRunGame> running = a.game().Get<Bee>().GetBeeRunGame(core::BEE_GAME_TYPE_QUICKSPOT);
  ASSERT_TRUE(running && running->question);
  const int count = running->question->count.value_or(0);

  // B's own answer, and A's a moment later: B's list is built for each.
  b.Tap("BtnOpen");
  b.Tap(Text("BtnNum", count + 1));
  b.Tap("确定");
  a.Tap("BtnOpen");
  a.Tap(Text("BtnNum", count));
  a.Tap("确定");
  const auto listed = [&](std::string_view name) {
    return std::ranges::any_of(Cells(b, UI_BEE_QUICKSPOT, "TbvChatList"),
                               [name](const std::string& row) { return row.find(name) != std::string::npos; });
  };
  for (int frame = 0; frame < 100 && !listed("派对主人"); ++frame) {
    firstHost.Frame();
    secondHost.Frame();
  }
  ASSERT_TRUE(listed("第二位客人") && listed("派对主人"));
  Mark(b);
  Wait(3);
  EXPECT_THAT(Cells(b, UI_BEE_QUICKSPOT, "TbvChatList")[0], HasSubstr("未重建"));
  a.Logout();
  b.Logout();
}

}  // namespace
}  // namespace perlan::client
