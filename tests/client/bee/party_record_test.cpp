// The party record window: which deed lands on which page in whose words, newest first, and the rounds to claim.
#include "client/bee/bee.h"
#include "client/bee/windows.h"
#include "common/time.h"
#include "party_support.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

constexpr TimeStamp EVENING{party::WEDNESDAY.week, party::WEDNESDAY.msec + (party::TO_EVENING + 1800) * 1000};
constexpr char GUEST[] = "200002";  // 街角的阿杰

TimeStamp Ago(Number seconds) { return Time::AddTime(EVENING, {.seconds = -seconds}); }

class PartyRecord : public Journey {
 protected:
  PartyRecord() : Journey({.now = EVENING}) {}

  // The descriptions of a table's rows, without their times.
  std::vector<std::string> Texts(std::string_view table) {
    std::vector<std::string> texts;
    for (const std::string& cell : At(UI_BEE_RECORD, table).Cells()) texts.push_back(cell.substr(20));
    return texts;
  }
};

// Without a party there is no record to open, and the player is told so.
TEST_F(PartyRecord, WithoutAPartyTheRecordDoesNotOpen) {
  Login(party::HostSave());
  ui().CloseOtherWindow();
  Settle();
  ASSERT_FALSE(game().Get<Bee>().GetBeeInfo());
  ui().OpenWindow(UI_BEE_RECORD, {});
  Settle();
  EXPECT_FALSE(IsOpen(UI_BEE_RECORD));
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(CloseBox(), "您当前没有参加派对！");
}

TEST_F(PartyRecord, EachDeedIsOnItsPagesInItsWordsAndFinishedRoundsWaitToBeClaimed) {
  // 闪耀的前辈 hosts; everybody entered twenty minutes ago, and each deed below came a minute after the one before.
  core::BeeRecord party = party::Held("R", party::STAYS, Ago(1200), {ACCOUNT, GUEST});
  party.praise_list[ACCOUNT][party::STAYS] = {.time = Ago(900), .hot = 10};
  party.praise_list[party::STAYS][ACCOUNT] = {.time = Ago(840)};
  party.praise_list[party::STAYS][GUEST] = {.time = Ago(780), .hot = 10};
  party.praise_list[GUEST][party::STAYS] = {.time = Ago(770)};
  party.gift_list[ACCOUNT] = {{.account = GUEST, .time = Ago(720)}};
  party.gift_list[party::STAYS] = {{.account = ACCOUNT, .time = Ago(660)}};
  party.gift_list[GUEST] = {{.account = party::STAYS, .time = Ago(650)}};
  party.remark_list[ACCOUNT] = {{.account = GUEST, .msg = "好看", .time = Ago(600), .hot = 20}};
  party.remark_list[GUEST] = {{.account = ACCOUNT, .msg = "真美", .time = Ago(540)}};
  party.remark_list[party::STAYS] = {{.account = GUEST, .msg = "不错", .time = Ago(530)}};
  party.game[core::BEE_GAME_TYPE_ANSWER].buy_list = {{.account = ACCOUNT, .time = Ago(480)}};
  party.game[core::BEE_GAME_TYPE_QUICKSPOT].buy_list = {{.account = GUEST, .time = Ago(470)}};
  // The quiz and the quick-spot game are over; the fashion game's round is running.
  party.game[core::BEE_GAME_TYPE_ANSWER].round = 1;
  party.game[core::BEE_GAME_TYPE_ANSWER].begin_time = Ago(450);
  party.game[core::BEE_GAME_TYPE_QUICKSPOT].round = 1;
  party.game[core::BEE_GAME_TYPE_QUICKSPOT].begin_time = Ago(400);
  party.game[core::BEE_GAME_TYPE_FASHION].round = 1;
  party.game[core::BEE_GAME_TYPE_FASHION].begin_time = Ago(15);
  party.game[core::BEE_GAME_TYPE_FASHION].question_list = {{.index = 1, .count = 1, .costume = 150001}};
  party.member_list.at(ACCOUNT).right_list = {
      {.type = core::BEE_GAME_TYPE_ANSWER, .round = 1, .right_count = 2, .time = Ago(420)},
      {.type = core::BEE_GAME_TYPE_QUICKSPOT, .round = 1, .right_count = 1, .time = Ago(360), .reward_time = Ago(300)},
      {.type = core::BEE_GAME_TYPE_FASHION, .round = 1, .right_count = 1, .time = Ago(5)},
  };
  party.member_list.at(GUEST).right_list = {
      {.type = core::BEE_GAME_TYPE_QUICKSPOT, .round = 1, .max_index = 1, .time = Ago(350)},
      {.type = core::BEE_GAME_TYPE_QUICKSPOT, .round = 1, .right_count = 3, .time = Ago(340)},
  };
  party::PutParties(host, {party});
  Login(party::HostSave());
  ui().CloseOtherWindow();

  // With a round to claim it opens on the rounds.
  Open(UI_BEE_RECORD, {});
  Settle();
  EXPECT_FALSE(At(UI_BEE_RECORD, "ImgGuildLoading").IsVisible()) << "the list is in";
  const std::vector<std::string> rounds = At(UI_BEE_RECORD, "TbvRecordList1").Cells();
  EXPECT_THAT(rounds, ElementsAre(testing::EndsWith("派对主人参与了大家来找茬，答对了1道题。"),
                                  testing::EndsWith("派对主人参与了知识问答，答对了2道题。 领奖")));
  EXPECT_FALSE(At(UI_BEE_RECORD, "BtnThree").IsEnabled());

  Tap("BtnOne");
  EXPECT_THAT(Texts("TbvRecordList"),
              ElementsAre("派对主人购买了一次知识问答的游戏机会。", "街角的阿杰：真美（评语消息）",
                          "你对街角的阿杰：好看（评语消息）", "你给闪耀的前辈赠送了派对心意盒。",
                          "街角的阿杰赠送了派对心意盒给我。", "闪耀的前辈赞了我一下。", "你赞了闪耀的前辈一下。"));

  Tap("BtnTwo");
  const std::vector<std::string> all = Texts("TbvRecordList");
  ASSERT_EQ(all.size(), 14u);
  EXPECT_THAT(
      std::vector(all.begin(), all.begin() + 11),
      ElementsAre("街角的阿杰参与了大家来找茬，贡献了120点热力。", "派对主人参与了大家来找茬，贡献了40点热力。",
                  "派对主人参与了知识问答，贡献了60点热力。", "街角的阿杰购买了一次大家来找茬的游戏机会。",
                  "派对主人购买了一次知识问答的游戏机会。",
                  "派对主人对街角的阿杰的装扮精美的点评了一番，贡献了20点热力。",
                  "闪耀的前辈赠送了派对心意盒给街角的阿杰，贡献了50点热力。",
                  "派对主人赠送了派对心意盒给闪耀的前辈，贡献了50点热力。",
                  "街角的阿杰赠送了派对心意盒给派对主人，贡献了50点热力。",
                  "闪耀的前辈赞了街角的阿杰一下，贡献了10点热力。", "派对主人赞了闪耀的前辈一下，贡献了10点热力。"));
  EXPECT_THAT(std::vector(all.begin() + 11, all.end()),
              UnorderedElementsAre("闪耀的前辈进入了派对贡献了100点热力。", "派对主人进入了派对贡献了100点热力。",
                                   "街角的阿杰进入了派对贡献了100点热力。"));
}

// A deed that names somebody without a brief in the party, the doer or the one it was done to, is on no page.
TEST_F(PartyRecord, ADeedNamingSomebodyNotInThePartyIsLeftOut) {
  constexpr char GONE[] = "200099";
  core::BeeRecord party = party::Held("R", party::STAYS, Ago(1200), {ACCOUNT});
  party.praise_list[GONE][ACCOUNT] = {.time = Ago(900), .hot = 10};
  party.praise_list[ACCOUNT][GONE] = {.time = Ago(890), .hot = 10};
  party.gift_list[ACCOUNT] = {{.account = GONE, .time = Ago(720)}};
  party.gift_list[GONE] = {{.account = ACCOUNT, .time = Ago(710)}};
  party.remark_list[GONE] = {{.account = ACCOUNT, .msg = "好看", .time = Ago(600), .hot = 20}};
  party.remark_list[ACCOUNT] = {{.account = GONE, .msg = "真美", .time = Ago(590), .hot = 20}};
  party.game[core::BEE_GAME_TYPE_ANSWER].buy_list = {{.account = GONE, .time = Ago(480)}};
  party::PutParties(host, {party});
  Login(party::HostSave());
  ui().CloseOtherWindow();
  Open(UI_BEE_RECORD, {});
  Settle();
  ASSERT_FALSE(At(UI_BEE_RECORD, "BtnOne").IsEnabled()) << "it opens on the own deeds";
  EXPECT_THAT(Texts("TbvRecordList"), testing::IsEmpty());
  Tap("BtnTwo");
  EXPECT_THAT(Texts("TbvRecordList"),
              UnorderedElementsAre("闪耀的前辈进入了派对贡献了100点热力。", "派对主人进入了派对贡献了100点热力。"));
}

// Her own deeds on her page name only the other player, so they are listed though the party's answer named her
// without a brief; every row that would name her is left out.
TEST_F(PartyRecord, HerOwnDeedsNeedOnlyTheOtherPlayersBrief) {
  Login(party::HostSave());
  ui().CloseOtherWindow();
  Settle();
  ASSERT_FALSE(game().Get<Bee>().GetPlayerInfo(ACCOUNT));
  core::BeeRecord party = party::Held("R", party::STAYS, Ago(1200), {ACCOUNT, GUEST});
  party.praise_list[ACCOUNT][GUEST] = {.time = Ago(900), .hot = 10};
  party.praise_list[GUEST][ACCOUNT] = {.time = Ago(840), .hot = 10};
  party.gift_list[ACCOUNT] = {{.account = GUEST, .time = Ago(720)}};
  party.gift_list[GUEST] = {{.account = ACCOUNT, .time = Ago(660)}};
  party.remark_list[ACCOUNT] = {{.account = GUEST, .msg = "好看", .time = Ago(600), .hot = 20}};
  party.remark_list[GUEST] = {{.account = ACCOUNT, .msg = "真美", .time = Ago(540), .hot = 20}};
  party.game[core::BEE_GAME_TYPE_ANSWER].buy_list = {{.account = ACCOUNT, .time = Ago(480)}};
  core::BeeInfoAnswer answer;
  answer.success = true;
  answer.time = game().Now();
  answer.bee = party;
  answer.player_info[party::STAYS] = {.account = party::STAYS, .name = "闪耀的前辈"};
  answer.player_info[GUEST] = {.account = GUEST, .name = "街角的阿杰"};
  Receive(core::message::BEE_INFO, answer);
  Open(UI_BEE_RECORD, {});
  EXPECT_THAT(Texts("TbvRecordList"),
              ElementsAre("街角的阿杰：真美（评语消息）", "你对街角的阿杰：好看（评语消息）",
                          "你给街角的阿杰赠送了派对心意盒。", "街角的阿杰赠送了派对心意盒给我。",
                          "街角的阿杰赞了我一下。", "你赞了街角的阿杰一下。"));
  Tap("BtnTwo");
  EXPECT_THAT(Texts("TbvRecordList"),
              UnorderedElementsAre("闪耀的前辈进入了派对贡献了100点热力。", "街角的阿杰进入了派对贡献了100点热力。"));
}

// A praise pushed while the record is open changes neither page until the record is opened again.
TEST_F(PartyRecord, APushWhileOpenWaitsForTheNextOpening) {
  party::PutParties(host, {party::Held("R", party::STAYS, Ago(1200), {ACCOUNT, GUEST})});
  Login(party::HostSave());
  ui().CloseOtherWindow();
  Open(UI_BEE_RECORD, {});
  ASSERT_THAT(Texts("TbvRecordList"), testing::IsEmpty());
  core::BeeNotify praise;
  praise.notify_type = "bee_praise";
  praise.attach = GUEST;
  praise.account = ACCOUNT;
  praise.time = Ago(60);
  Receive(core::message::NOTIFY_BEE_INFO, praise);
  EXPECT_THAT(Texts("TbvRecordList"), testing::IsEmpty());
  Tap("BtnTwo");
  EXPECT_EQ(Texts("TbvRecordList").size(), 3u) << "the entries alone";
  ui().CloseWindow(UI_BEE_RECORD);
  Open(UI_BEE_RECORD, {});
  EXPECT_THAT(Texts("TbvRecordList"), ElementsAre("街角的阿杰赞了我一下。"));
}

// The page of everything keeps the newest 300 deeds: with one more, the oldest entry into the party goes.
TEST_F(PartyRecord, ThePageOfEverythingKeepsTheNewestThreeHundredDeeds) {
  struct Case {
    int purchases;  // each newer than the three entries into the party
    size_t shown;
    size_t entries;
  };
  for (const Case& c : {Case{297, 300, 3}, Case{298, 300, 2}}) {
    SCOPED_TRACE(c.purchases);
    core::BeeRecord party = party::Held("R", party::STAYS, Ago(1200), {ACCOUNT, GUEST});
    for (int purchase = 0; purchase < c.purchases; ++purchase) {
      party.game[core::BEE_GAME_TYPE_ANSWER].buy_list.push_back({.account = GUEST, .time = Ago(1000 - purchase)});
    }
    party::PutParties(host, {party});
    Login(party::HostSave());
    ui().CloseOtherWindow();
    Open(UI_BEE_RECORD, {});
    Settle();
    Tap("BtnTwo");
    const std::vector<std::string> all = Texts("TbvRecordList");
    ASSERT_EQ(all.size(), c.shown);
    EXPECT_EQ(all.front(), "街角的阿杰购买了一次知识问答的游戏机会。");
    EXPECT_EQ(std::ranges::count_if(all, [](const std::string& row) { return HasText(row, "进入了派对"); }),
              static_cast<std::ptrdiff_t>(c.entries));
  }
}

}  // namespace
}  // namespace perlan::client
