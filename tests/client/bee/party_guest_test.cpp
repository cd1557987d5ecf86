// A guest's party, tapped as she would: the list from the party button, her application agreed in the host's mailbox,
// the venue at seven, the chat, the quiz the host opens, and then her place in the rank and her reward in the record.
#include "client/bee/bee.h"
#include "client/bee/windows.h"
#include "client/main_screen/windows.h"
#include "client/msg/windows.h"
#include "client/reward/windows.h"
#include "client/scene/scene.h"
#include "core/bee/bee.h"
#include "core/me/me.h"
#include "party_phones.h"
#include "party_support.h"

namespace perlan::client {
namespace {

using testing::HasSubstr;

class PartyGuest : public party::PartyPhones {
 protected:
  PartyGuest() : PartyPhones(party::WEDNESDAY) {}

  // From the party button: during the party the player goes in, and otherwise the box offers the list.
  void EnterByTheButton(PlayerPhone& phone) {
    phone.Tap("BtnBee");
    EXPECT_THAT(Box(phone), HasSubstr("系统将获取当前服饰作为您的派对服饰"));
    phone.Tap("进入");
    phone.host.Wait(4);
    SettleBoth();
    ASSERT_EQ(phone.game().Get<Scene>().GetCurrentScene(), party::VENUE) << phone.Screen();
  }

  void Agree(const std::string& name) {
    a.Tap("BtnMsgNotify");
    // The social page, where the party's applications are.
    a.Tap("PageMsg/1");
    SettleBoth();
    const std::vector<std::string> mails = Cells(a, UI_MSG, "TbvGamMsgList");
    for (int i = 0; i < static_cast<int>(mails.size()); ++i) {
      if (!HasText(mails[i], name)) continue;
      a.Tap(Text("TbvGamMsgList/", i));
      a.Tap("同意");
      SettleBoth();
      EXPECT_EQ(CloseBox(a), Text("您同意", name, "加入了您的派对"));
      break;
    }
    a.Tap("BtnClose");
    SettleBoth();
  }
};

TEST_F(PartyGuest, AppliesEntersChatsPlaysTheQuizAndFindsHerPlaceInTheRank) {
  a.Login(party::HostSave("派对主人"));
  b.Login(party::HostSave("第二位客人"));
  ASSERT_TRUE(a.game().Get<Bee>().CreatBee({.scene = party::HOME, .type = 2, .theme = "星光夜", .notice = "来玩吧"}));
  SettleBoth();
  EXPECT_EQ(CloseBox(a), "派对创建成功！");
  for (int taps = 0; taps < 3 && IsOpen(a, UI_RECVREWARD); ++taps) a.Tap("BtnOk");
  a.Tap("UI_BEE.BtnClose");
  SettleBoth();

  // Before the party the button's box leads the guest to this period's parties.
  b.Tap("BtnBee");
  EXPECT_EQ(Box(b), "您可以查看、装扮派对场景或者参加、举办派对");
  b.Tap("参加派对");
  SettleBoth();
  ASSERT_TRUE(IsOpen(b, UI_BEE));
  ASSERT_THAT(Cells(b, UI_BEE, "TbvBeeList"), testing::ElementsAre(HasSubstr("星光夜")));
  b.Tap("TbvBeeList/0/11");
  SettleBoth();
  EXPECT_EQ(CloseBox(b), "申请成功！");
  b.Tap("UI_BEE.BtnClose");

  // The other player applies too; the host lets both in from the mailbox.
  Wait(5);
  Agree("第二位客人");
  Agree("闪耀的前辈");
  ASSERT_NE(b.game().Get<Bee>().GetBeeInfo(), nullptr);
  EXPECT_EQ(b.game().Get<Bee>().GetBeeInfo()->member_list.size(), 3u);

  // At seven both go in by the party button.
  Wait(party::TO_EVENING);
  EnterByTheButton(a);
  EnterByTheButton(b);
  EXPECT_THAT(b.Screen(), HasSubstr(Text("member/", a.account)));

  // The guest's line in the chat of the venue's menu reaches the host.
  b.Tap("BtnBeeChat");
  ASSERT_TRUE(IsOpen(b, UI_BEE_CHAT));
  b.Tap("BtnChatInput");
  Type(b, "晚上好");
  b.Tap("BtnChatSend");
  SettleBoth();
  b.Tap("UI_BEE_CHAT.BtnClose");
  ASSERT_NE(a.game().Get<Bee>().GetBeeInfo(), nullptr);
  EXPECT_EQ(a.game().Get<Bee>().GetBeeInfo()->msg_list.back().msg, "晚上好");
  // The side unit: the party's heat, the next goal, and the strip of lines newest first, the chat masked and the
  // party's own lines in their colour.
  b.host.Wait(2);
  const standin::Control& unit = b.host.windows.At(UI_LEFTUNIT.name, "TxtTips");
  EXPECT_EQ(b.host.windows.At(UI_LEFTUNIT.name, "TxtHot").Content(), Text(b.game().Get<Bee>().BeeTotalHot()));
  ASSERT_GE(b.game().Get<Bee>().BeeTotalHot(), 280);
  ASSERT_LT(b.game().Get<Bee>().BeeTotalHot(), 1800);
  EXPECT_EQ(unit.Runs(), (std::vector<host::TextRun>{{"热力值达到"}, {"1800", "#63F78D", true}, {"免费开启火眼金睛"}}));
  const std::vector<std::string> strip = b.host.windows.At(UI_LEFTUNIT.name, "TbvChat").Cells();
  ASSERT_FALSE(strip.empty());
  EXPECT_EQ(strip.front(), "第二位客人：晚上好");
  EXPECT_THAT(strip, testing::UnorderedElementsAre("第二位客人：晚上好", "第二位客人进入了派对", "派对主人进入了派对",
                                                   "闪耀的前辈进入了派对", "闪耀的前辈：大家好，今晚不醉不归！"));
  EXPECT_EQ(b.host.windows.At(UI_LEFTUNIT.name, "TbvChat").Layer(1, 2).Colour(), "#FFC946");
  EXPECT_EQ(b.host.windows.At(UI_LEFTUNIT.name, "TbvChat").Layer(0, 2).Colour(), "#FFFFFF");

  // The entries brought the party past the quiz's first free opening; the host opens it from the menu.
  a.Tap("BtnBeeGame");
  ASSERT_TRUE(IsOpen(a, UI_BEE_QUESTION));
  a.Tap("BtnStartGame");
  a.Tap("开始");
  SettleBoth();
  ASSERT_TRUE(IsOpen(a, UI_BEE_ANSWER)) << a.Screen();
  // The guest goes in by the side unit's game button.
  b.host.Wait(1);
  SettleBoth();
  b.Tap("UI_LEFTUNIT.BtnGameStart");
  SettleBoth();
  ASSERT_TRUE(IsOpen(b, UI_BEE_ANSWER)) << b.Screen();

  Wait(11);
  const std::optional<core::BeeRunGame> running = b.game().Get<Bee>().GetBeeRunGame(core::BEE_GAME_TYPE_ANSWER);
  ASSERT_TRUE(running && running->question && running->question->id);
  const core::BeeGameQuestionSetting* row = b.core().Get<core::Bee>().GetBeeGameQuestionSetting(*running->question->id);
  ASSERT_TRUE(row);
  const Number before = b.game().Get<Bee>().GetBeeInfo()->member_list.at(b.account).hot;
  a.Tap("BtnChatInput");
  Type(a, "不知道");
  a.Tap("BtnChatSend");
  b.Tap("BtnChatInput");
  Type(b, row->answers.front());
  b.Tap("BtnChatSend");
  SettleBoth();
  EXPECT_EQ(b.game().Get<Bee>().GetCurRoundRightCount(core::BEE_GAME_TYPE_ANSWER), 1);
  EXPECT_EQ(a.game().Get<Bee>().GetCurRoundRightCount(core::BEE_GAME_TYPE_ANSWER), 0);
  const Number earned = b.core().Get<core::Bee>().GetBeeGameSetting(core::BEE_GAME_TYPE_ANSWER)->reward_hot;
  EXPECT_EQ(b.game().Get<Bee>().GetBeeInfo()->member_list.at(b.account).hot, before + earned);
  EXPECT_EQ(a.game().Get<Bee>().GetBeeInfo()->member_list.at(b.account).hot, before + earned) << "both copies agree";

  Wait(160);
  EXPECT_EQ(TextOf(b, UI_BEE_ANSWER, "TxtQuestion"), "此轮已结束！您回答正确了1道题。");
  b.Tap("UI_BEE_ANSWER.BtnClose");
  a.Tap("UI_BEE_ANSWER.BtnClose");

  // Her place among the members, by the hot of her entry, her line and her answer.
  b.Tap("BtnBeeRank");
  SettleBoth();
  ASSERT_TRUE(IsOpen(b, UI_BEE_RANK));
  EXPECT_EQ(TextOf(b, UI_BEE_RANK, "TxtRankTips"), "您的派对的排名：第1名");
  b.Tap("PageRank/1");
  SettleBoth();
  const Number hot = b.game().Get<Bee>().GetBeeInfo()->member_list.at(b.account).hot;
  const std::vector<std::string> ranked = Cells(b, UI_BEE_RANK, "TbvMemberList");
  // The other player let in by the host is on her copy too.
  ASSERT_EQ(ranked.size(), 3u);
  int place = 0;
  for (int i = 0; i < 3; ++i) {
    if (HasText(ranked[i], Text("第二位客人 ", hot))) place = i + 1;
  }
  ASSERT_GT(place, 0) << testing::PrintToString(ranked);
  EXPECT_EQ(TextOf(b, UI_BEE_RANK, "TxtRankTips"), Text("您的排名：第", place, "名"));
  b.Tap("UI_BEE_RANK.BtnClose");

  // Her reward waits in the record, which opens on it.
  b.Tap("BtnBeeRecord");
  SettleBoth();
  ASSERT_TRUE(IsOpen(b, UI_BEE_RECORD));
  ASSERT_THAT(Cells(b, UI_BEE_RECORD, "TbvRecordList1"),
              testing::ElementsAre(AllOf(HasSubstr("参与了知识问答，答对了1道题。"), HasSubstr("领奖"))));
  const Number exp = b.core().Get<core::Me>().GetBaseAttrib().nExp;
  b.Tap("TbvRecordList1/0/2");
  SettleBoth();
  EXPECT_TRUE(IsOpen(b, UI_RECVREWARD));
  EXPECT_GT(b.core().Get<core::Me>().GetBaseAttrib().nExp, exp);
  a.Logout();
  b.Logout();
}

}  // namespace
}  // namespace perlan::client
