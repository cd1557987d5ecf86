// The party games between two phones in the evening: bought, started, entered, answered right and wrong, over, and
// their rewards claimed in the record.
#include "client/bee/bee.h"
#include "client/bee/windows.h"
#include "client/reward/windows.h"
#include "client/scene/scene.h"
#include "core/bee/bee.h"
#include "core/me/me.h"
#include "party_phones.h"
#include "party_support.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

using testing::HasSubstr;
using testing::Not;

// 19:05 on the party day.
constexpr TimeStamp EVENING{party::WEDNESDAY.week, party::WEDNESDAY.msec + (party::TO_EVENING + 300) * 1000};

class PartyGames : public party::PartyPhones {
 protected:
  PartyGames() : PartyPhones(EVENING) {}

  // A hosts a party of `hot` that both entered, with the other player who stays; both stand in the venue.
  void Seat(Number hot) {
    core::BeeRecord held = party::Held("BEE7", a.account, EVENING, {b.account, party::STAYS});
    held.member_list.at(a.account).hot = hot;
    held.member_list.at(b.account).wearing = std::vector<int>{500001, 501002, 502001};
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

  const core::BeeQuestion& Live(PlayerPhone& phone, core::BeeGameType type) {
    static const core::BeeQuestion none;
    const std::optional<core::BeeRunGame> running = phone.game().Get<Bee>().GetBeeRunGame(type);
    return running && running->question ? *running->question : none;
  }

  // Through the game menu's page; false when the push did not open the game.
  void StartFromMenu(int page) {
    a.game().Get<Ui>().OpenWindow(UI_BEE_QUESTION, page);
    SettleBoth();
    a.Tap("BtnStartGame");
    EXPECT_EQ(Box(a), "您确定要开始游戏吗？");
    a.Tap("开始");
    SettleBoth();
  }
};

TEST_F(PartyGames, QuickSpotIsBoughtStartedAndPlayedByBoth) {
  Seat(2000);
  const Number diamonds =
      a.core().Get<core::Me>().GetBaseAttrib().nMoney2 + a.core().Get<core::Me>().GetBaseAttrib().nMoney3;
  a.game().Get<Ui>().OpenWindow(UI_BEE_QUESTION, 2);
  SettleBoth();
  EXPECT_THAT(TextOf(a, UI_BEE_QUESTION, "TxtCount"), HasSubstr("当前剩余次数：1"));
  ASSERT_TRUE(a.host.windows.At(UI_BEE_QUESTION.name, "BtnBuyGame").IsVisible());
  a.Tap("BtnBuyGame");
  EXPECT_EQ(Box(a), "确定要花费20钻石购买一次派对游戏吗？");
  a.Tap("购买");
  SettleBoth();
  EXPECT_EQ(CloseBox(a), "购买成功！");
  EXPECT_EQ(
      diamonds - a.core().Get<core::Me>().GetBaseAttrib().nMoney2 - a.core().Get<core::Me>().GetBaseAttrib().nMoney3,
      20);
  EXPECT_THAT(TextOf(a, UI_BEE_QUESTION, "TxtCount"), HasSubstr("当前剩余次数：2"));
  a.Tap("BtnBuyRecord");
  SettleBoth();
  ASSERT_TRUE(IsOpen(a, UI_BEE_BUY_GAME_LOG));
  EXPECT_THAT(Cells(a, UI_BEE_BUY_GAME_LOG, "TbvLog"), testing::ElementsAre(HasSubstr("购买次数：1")));
  a.Tap("BtnClose");

  // The guest may not start it; the host's start opens her game.
  b.game().Get<Ui>().OpenWindow(UI_BEE_QUESTION, 2);
  SettleBoth();
  b.Tap("BtnStartGame");
  b.Tap("开始");
  EXPECT_EQ(CloseBox(b), "只有派对举办者才能开始游戏！");
  EXPECT_FALSE(b.game().Get<Bee>().BeeStartGame({.type = core::BEE_GAME_TYPE_QUICKSPOT}))
      << "the caller hears of it too";
  EXPECT_EQ(CloseBox(b), "只有派对举办者才能开始游戏！");
  StartFromMenu(2);
  EXPECT_FALSE(IsOpen(a, UI_BEE_QUESTION));
  ASSERT_TRUE(IsOpen(a, UI_BEE_QUICKSPOT));
  EXPECT_THAT(TextOf(a, UI_BEE_QUICKSPOT, "TxtLeftTime"), HasSubstr("距离游戏开始还有 00:"));
  // The guest goes in from the menu, where the button now reads so.
  b.host.Wait(1);
  SettleBoth();
  EXPECT_EQ(TextOf(b, UI_BEE_QUESTION, "BtnStartGame"), "进入游戏");
  b.Tap("BtnStartGame");
  SettleBoth();
  ASSERT_TRUE(IsOpen(b, UI_BEE_QUICKSPOT));

  Wait(10);
  const core::BeeQuestion question = Live(a, core::BEE_GAME_TYPE_QUICKSPOT);
  ASSERT_EQ(question.index, 1);
  EXPECT_THAT(TextOf(a, UI_BEE_QUICKSPOT, "TxtLeftTime"), HasSubstr("第1题  剩余时间："));
  EXPECT_TRUE(a.host.windows.At(UI_BEE_QUICKSPOT.name, "PnlLeft").IsVisible());
  // The two figures to compare differ only in what they wear: neither stands on a shadow.
  for (const char* figure : {"AvtLeft", "AvtRight"}) {
    const std::string parts = a.host.windows.At(UI_BEE_QUICKSPOT.name, figure).Content();
    EXPECT_THAT(parts, HasSubstr("image/")) << figure;
    EXPECT_THAT(parts, Not(HasSubstr("img_player_shadow"))) << figure;
  }
  const int count = question.count.value_or(0);
  // B picks a wrong number from the quick answers, A types the right one with blanks around it.
  b.Tap("BtnOpen");
  b.Tap(Text("BtnNum", count + 1));
  EXPECT_EQ(Box(b), Text("每3秒只有回答一次，您确定要选 ", count + 1, " ？"));
  b.Tap("确定");
  SettleBoth();
  b.Tap(Text("BtnNum", count + 2));
  EXPECT_EQ(TextOf(b, UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(CloseBox(b), "发送过于频繁！") << "within the interval";
  // Blanks are no answer.
  a.Tap("BtnChatInput");
  Type(a, "  ");
  a.Tap("BtnChatSend");
  EXPECT_EQ(TextOf(a, UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(CloseBox(a), "消息内容不能为空！");
  a.Tap("BtnChatInput");
  Type(a, Text(" ", count, " "));
  a.Tap("BtnChatSend");
  SettleBoth();
  EXPECT_EQ(a.game().Get<Bee>().GetCurRoundRightCount(core::BEE_GAME_TYPE_QUICKSPOT), 1);
  EXPECT_EQ(b.game().Get<Bee>().GetCurRoundRightCount(core::BEE_GAME_TYPE_QUICKSPOT), 0);
  // B's wrong number is held back for A, who has it on the list.
  Wait(3);
  a.Tap("BtnOpen");
  a.Tap(Text("BtnNum", count + 1));
  a.Tap("确定");
  EXPECT_THAT(CloseBox(a), HasSubstr("这个答案已经被答过了"));
  const std::vector<std::string> answers = b.host.windows.At(UI_BEE_QUICKSPOT.name, "TbvChatList").Cells(true);
  ASSERT_GE(answers.size(), 2u);
  EXPECT_THAT(answers[0], HasSubstr("complete_label")) << "the newest, A's right answer, carries the mark";
  // Each answer's bubble is the default style, whose pictures the settings give with their folder.
  for (const std::string& answer : answers) {
    EXPECT_THAT(answer, HasSubstr(" image/ui/chat/pop_plain_"));
    EXPECT_THAT(answer, Not(HasSubstr("chat/image/")));
  }
  // Opened again, the window lists the answers at once.
  b.Tap("BtnClose");
  b.game().Get<Ui>().OpenWindow(UI_BEE_QUICKSPOT);
  b.host.Wait(0.1);
  EXPECT_EQ(b.host.windows.At(UI_BEE_QUICKSPOT.name, "TbvChatList").Cells(true), answers);

  // After the last question the round is over and the rewards wait in the record.
  Wait(100);
  EXPECT_EQ(TextOf(a, UI_BEE_QUICKSPOT, "TxtDesc"), "本轮游戏已经结束，您答对了1道题");
  for (const char* stage : {"PnlLeft", "PnlRight", "ImgLine"}) {
    EXPECT_FALSE(a.host.windows.At(UI_BEE_QUICKSPOT.name, stage).IsVisible()) << stage;
  }
  for (const char* figure : {"AvtLeft", "AvtRight"}) {
    EXPECT_EQ(a.host.windows.At(UI_BEE_QUICKSPOT.name, figure).Content(), "") << figure;
  }
  a.Tap("BtnClose");
  EXPECT_EQ(a.game().Get<Bee>().CanGetReward(), 1);
  a.game().Get<Ui>().OpenWindow(UI_BEE_RECORD);
  SettleBoth();
  const std::vector<std::string> rewards = Cells(a, UI_BEE_RECORD, "TbvRecordList1");
  ASSERT_THAT(rewards, testing::ElementsAre(AllOf(HasSubstr("参与了大家来找茬，答对了1道题。"), HasSubstr("领奖"))));
  a.Tap("TbvRecordList1/0/2");
  SettleBoth();
  EXPECT_TRUE(IsOpen(a, UI_RECVREWARD));
  for (int taps = 0; taps < 3 && IsOpen(a, UI_RECVREWARD); ++taps) a.Tap("BtnOk");
  SettleBoth();
  EXPECT_THAT(Cells(a, UI_BEE_RECORD, "TbvRecordList1")[0], Not(HasSubstr("领奖")));
  EXPECT_EQ(a.game().Get<Bee>().CanGetReward(), 0);
  a.Tap("BtnGetReward");
  EXPECT_EQ(CloseBox(a), "您暂时没有派对游戏奖励可领取");
  a.Logout();
  b.Logout();
}

TEST_F(PartyGames, FashionPlaysTwoRoundsAndTheQuizOpensFree) {
  Seat(7000);
  // The quiz's free openings offer no purchase.
  a.game().Get<Ui>().OpenWindow(UI_BEE_QUESTION, 1);
  SettleBoth();
  EXPECT_FALSE(a.host.windows.At(UI_BEE_QUESTION.name, "BtnBuyGame").IsVisible());
  EXPECT_THAT(TextOf(a, UI_BEE_QUESTION, "TxtCount"), HasSubstr("当前剩余次数：2"));
  a.Tap("BtnClose");

  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    if (round == 2) {
      a.game().Get<Ui>().OpenWindow(UI_BEE_QUESTION, 3);
      SettleBoth();
      a.Tap("BtnStartGame");
      a.Tap("开始");
      SettleBoth();
      EXPECT_EQ(Box(a), "当前次数不足，需购买次数！");
      a.Tap("去购买");
      EXPECT_EQ(Box(a), "确定要花费30钻石购买一次派对游戏吗？");
      a.Tap("购买");
      SettleBoth();
      EXPECT_EQ(CloseBox(a), "购买成功！");
      a.Tap("BtnClose");
    }
    StartFromMenu(3);
    ASSERT_TRUE(IsOpen(a, UI_BEE_FASHION));
    // The guest comes in by the chat's game button.
    b.game().Get<Ui>().OpenWindow(UI_BEE_CHAT);
    SettleBoth();
    b.Tap("BtnGameStart");
    SettleBoth();
    ASSERT_TRUE(IsOpen(b, UI_BEE_FASHION));
    EXPECT_FALSE(IsOpen(b, UI_BEE_CHAT)) << "the chat gives way to the game";
    Wait(11);
    const core::BeeQuestion question = Live(a, core::BEE_GAME_TYPE_FASHION);
    ASSERT_TRUE(question.costume);
    // Blanks are no message.
    a.Tap("BtnChatInput");
    Type(a, "  ");
    a.Tap("BtnChatSend");
    EXPECT_EQ(TextOf(a, UI_MSGBOX, "TxtTitle"), "提示");
    EXPECT_EQ(CloseBox(a), "消息内容不能为空！");
    // A picks who wears it, B who doesn't.
    const std::vector<std::string> grid = Cells(a, UI_BEE_FASHION, "GrdSelectList");
    ASSERT_FALSE(grid.empty());
    // Each member's portrait under its shade and fame ring; the first, selected, offers to confirm.
    const standin::Control& members = a.host.windows.At(UI_BEE_FASHION.name, "GrdSelectList");
    for (int cell = 0; cell < Count(grid); ++cell) {
      EXPECT_THAT(members.Layer(cell, 0).Picture(),
                  testing::AnyOf("image/ui/player/base_pic_size_3", testing::StartsWith("https://")))
          << cell;
      EXPECT_EQ(members.Layer(cell, 2).Picture(), "image/ui/chat/pic_shade") << cell;
      EXPECT_THAT(members.Layer(cell, 3).Picture(), testing::MatchesRegex("image/ui/player/round_rank_[0-9]+_size_3"))
          << cell;
      EXPECT_EQ(members.Layer(cell, 4).Words(), cell == 0 ? "确定" : "") << cell;
    }
    const core::BeeRecord& party = *a.game().Get<Bee>().GetBeeInfo();
    const auto wears = [&](const std::string& account) {
      const core::BeeMember& member = party.member_list.at(account);
      return member.wearing && Contains(*member.wearing, *question.costume);
    };
    std::string wearer;
    std::string other;
    for (const auto& [account, member] : party.member_list) (wears(account) ? wearer : other) = account;
    ASSERT_FALSE(wearer.empty());
    EXPECT_TRUE(a.game().Get<Bee>().BeeAnswer({.type = core::BEE_GAME_TYPE_FASHION, .account = wearer}));
    SettleBoth();
    if (!other.empty()) {
      EXPECT_TRUE(b.game().Get<Bee>().BeeAnswer({.type = core::BEE_GAME_TYPE_FASHION, .account = other}));
      SettleBoth();
    }
    Wait(3);
    b.Tap("BtnHere");
    SettleBoth();
    EXPECT_EQ(a.game().Get<Bee>().GetCurRoundRightCount(core::BEE_GAME_TYPE_FASHION), 1);
    EXPECT_EQ(TextOf(a, UI_BEE_FASHION, "TxtRightCount"), "当前您已经答对了1道题");
    EXPECT_EQ(a.game().Get<Bee>().CanGetReward(), round - 1) << "a round's reward waits for its end";
    EXPECT_THAT(Cells(b, UI_BEE_FASHION, "TbvChatList"), testing::Contains(HasSubstr("我找到了，在")));
    // A message sent leaves the input empty.
    a.Tap("BtnChatInput");
    Type(a, "真好看");
    EXPECT_EQ(TextOf(a, UI_BEE_FASHION, "TxtInput"), "真好看");
    a.Tap("BtnChatSend");
    SettleBoth();
    EXPECT_EQ(TextOf(a, UI_BEE_FASHION, "TxtInput"), "");
    EXPECT_THAT(Cells(b, UI_BEE_FASHION, "TbvChatList"), testing::Contains(HasSubstr("真好看")));
    // The quiz's talk sits in plain frames, without a style's arrow.
    const standin::Control& talk = b.host.windows.At(UI_BEE_FASHION.name, "TbvChatList");
    for (int row = 0; row < Count(Cells(b, UI_BEE_FASHION, "TbvChatList")); ++row) {
      EXPECT_EQ(talk.Layer(row, 7).Picture(), "image/ui/common/frame_size_7_9sprite") << row;
      EXPECT_FALSE(talk.Layer(row, 8).object) << row;
    }
    // Another within the interval waits, and keeps its words.
    a.Tap("BtnChatInput");
    Type(a, "再看看");
    a.Tap("BtnChatSend");
    EXPECT_EQ(CloseBox(a), "发送过于频繁！");
    EXPECT_EQ(TextOf(a, UI_BEE_FASHION, "TxtInput"), "再看看");
    SettleBoth();
    EXPECT_THAT(Cells(b, UI_BEE_FASHION, "TbvChatList"), Not(testing::Contains(HasSubstr("再看看"))));
    Wait(100);
    EXPECT_EQ(TextOf(a, UI_BEE_FASHION, "TxtTitle"), "此轮已结束！您回答正确了1道题。");
    a.Tap("BtnClose");
    b.Tap("BtnClose");
    SettleBoth();
  }
  EXPECT_EQ(a.game().Get<Bee>().CanGetReward(), 2);
  a.game().Get<Ui>().OpenWindow(UI_BEE_RECORD, 3);
  SettleBoth();
  a.Tap("BtnGetReward");
  SettleBoth();
  for (int taps = 0; taps < 3 && IsOpen(a, UI_RECVREWARD); ++taps) a.Tap("BtnOk");
  SettleBoth();
  EXPECT_EQ(a.game().Get<Bee>().CanGetReward(), 0);
  a.Tap("BtnClose");

  // The quiz, from a free opening: the answer of its first question.
  StartFromMenu(1);
  ASSERT_TRUE(IsOpen(a, UI_BEE_ANSWER));
  EXPECT_THAT(TextOf(a, UI_BEE_ANSWER, "TxtQuestion"), testing::StartsWith("距离游戏开始还有 00:"));
  Wait(11);
  const core::BeeQuestion question = Live(a, core::BEE_GAME_TYPE_ANSWER);
  ASSERT_TRUE(question.id);
  const core::BeeGameQuestionSetting* row = a.core().Get<core::Bee>().GetBeeGameQuestionSetting(*question.id);
  ASSERT_TRUE(row);
  EXPECT_THAT(TextOf(a, UI_BEE_ANSWER, "TxtQuestion"), HasSubstr(row->desc));
  a.Tap("BtnChatInput");
  Type(a, "不知道");
  a.Tap("BtnChatSend");
  SettleBoth();
  a.Tap("BtnChatSend");
  EXPECT_EQ(CloseBox(a), "消息内容不能为空！");
  Wait(3);
  a.Tap("BtnChatInput");
  Type(a, row->answers.front());
  a.Tap("BtnChatSend");
  SettleBoth();
  EXPECT_EQ(a.game().Get<Bee>().GetCurRoundRightCount(core::BEE_GAME_TYPE_ANSWER), 1);
  Wait(1);
  EXPECT_EQ(TextOf(a, UI_BEE_ANSWER, "TxtRightCount"), "当前您已经答对了1道题");
  a.Logout();
  b.Logout();
}

}  // namespace
}  // namespace perlan::client
