// The party rank window: the order of the parties by hot and by the time they got there, the own party's place and
// looks, the profile visit from a portrait, the periods and the rules of the rewards.
#include "client/bee/bee.h"
#include "client/bee/windows.h"
#include "client/lbs/windows.h"
#include "client/ui/windows.h"
#include "common/time.h"
#include "party_support.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr int RING = 3;
constexpr TimeStamp EVENING{party::WEDNESDAY.week, party::WEDNESDAY.msec + (party::TO_EVENING + 600) * 1000};

TimeStamp Ago(Number seconds) { return Time::AddTime(EVENING, {.seconds = -seconds}); }

// A party of tonight whose host alone gained `hot`, last at `when`.
core::BeeRecord Hot(std::string id, const std::string& host, Number hot, TimeStamp when,
                    const std::vector<std::string>& guests = {}) {
  core::BeeRecord party = party::Held(std::move(id), host, Ago(900), guests);
  party.holder.theme = party.id;
  party.member_list.at(host).hot = hot;
  party.member_list.at(host).hot_time = when;
  return party;
}

class PartyRank : public Journey {
 protected:
  PartyRank() : Journey({.now = EVENING}) {}
};

// Equal hot goes to who got there first; the guest's own party, fourth, is marked as hers, and its host's portrait
// opens the host's profile like any other.
TEST_F(PartyRank, PartiesStandByHotThenByTimeAndTheOwnPartyShowsItsPlace) {
  party::PutParties(host, {Hot("A", "200001", 300, Ago(60)), Hot("B", "200002", 300, Ago(120)),
                           Hot("C", "200004", 900, Ago(30)), Hot("MINE", party::STAYS, 100, Ago(300), {ACCOUNT})});
  Login(party::HostSave());
  ui().CloseOtherWindow();
  Open(UI_BEE_RANK, {});
  Settle();
  const std::vector<std::string> rows = At(UI_BEE_RANK, "TbvBeeList").Cells(true);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_THAT(rows[0], AllOf(HasSubstr(" C "), HasSubstr("crown_1"), HasSubstr("总热力 900")));
  EXPECT_THAT(rows[1], AllOf(HasSubstr(" B "), HasSubstr("crown_2")));
  EXPECT_THAT(rows[2], AllOf(HasSubstr(" A "), HasSubstr("crown_3")));
  EXPECT_THAT(rows[3], AllOf(HasSubstr("MINE"), HasSubstr("crown_4 4 "), HasSubstr("frame_blue_9sprite")));
  EXPECT_THAT(rows[2], Not(HasSubstr("frame_blue_9sprite")));
  for (const std::string& row : rows) {
    EXPECT_THAT(row, AllOf(HasSubstr("image/ui/party/type_2 "), HasSubstr("image/ui/party/hot_icon")))
        << "the party type's icon and the hot's";
  }
  EXPECT_EQ(TextOf(UI_BEE_RANK, "TxtRankTips"), "您的派对的排名：第4名");

  Tap(Text("TbvBeeList/3/", RING));
  ASSERT_TRUE(IsOpen(UI_LBSDETAILINFO)) << "the host's profile, not the guest's own";
  EXPECT_EQ(TextOf(UI_BEE_RANK, "TxtName"), "");
  Tap("UI_LBSDETAILINFO.BtnClose");
  Settle();
  EXPECT_FALSE(IsOpen(UI_LBSDETAILINFO));
  EXPECT_EQ(TextOf(UI_BEE_RANK, "TxtName"), "闪耀的前辈");
  EXPECT_THAT(At(UI_BEE_RANK, "TbvBeeList").Cells(true)[3], HasSubstr("frame_size_21_sl_9sprite"));

  // On the member page her own ring opens nothing.
  Tap("PageRank/1");
  Settle();
  const std::vector<std::string> members = At(UI_BEE_RANK, "TbvMemberList").Cells();
  ASSERT_EQ(members.size(), 2u);
  EXPECT_THAT(members[1], HasSubstr("派对主人"));
  EXPECT_EQ(TextOf(UI_BEE_RANK, "TxtRankTips"), "您的排名：第2名");
  Tap(Text("TbvMemberList/1/", RING));
  EXPECT_FALSE(IsOpen(UI_LBSDETAILINFO));
  EXPECT_EQ(TextOf(UI_BEE_RANK, "TxtName"), "派对主人");
}

// The last period, in which she held no party, and the rules of both pages with their brackets.
TEST_F(PartyRank, TheLastPeriodAndTheRulesOfTheRewards) {
  party::PutParties(host, {Hot("MINE", party::STAYS, 100, Ago(300), {ACCOUNT})});
  Login(party::HostSave());
  ui().CloseOtherWindow();
  Open(UI_BEE_RANK, {.nPage = 1});
  Settle();
  EXPECT_EQ(TextOf(UI_BEE_RANK, "BtnLastPhase"), "上期排行榜");
  EXPECT_TRUE(At(UI_BEE_RANK, "BeeTotal").IsVisible());
  EXPECT_EQ(TextOf(UI_BEE_RANK, "TxtSweat"), "100");
  Tap("BtnDesc");
  EXPECT_EQ(TextOf(UI_LESSONRULE, "TxtTitle"), "我的派对热力排行");
  EXPECT_THAT(At(UI_LESSONRULE, "TbvContent").Cells(),
              ElementsAre(AllOf(HasSubstr("奖励说明：\n第1名：3个派对惊喜包\n第2、3名：2个派对惊喜包\n第4-10名：1个"
                                          "派对惊喜包\n（提示：需派对热力达到1000以上"),
                                HasSubstr("个人热力需达到200以上"))));
  Tap("UI_LESSONRULE.BtnClose");

  Tap("BtnLastPhase");
  Settle();
  EXPECT_EQ(TextOf(UI_BEE_RANK, "BtnLastPhase"), "本期排行榜");
  EXPECT_EQ(TextOf(UI_BEE_RANK, "TxtNoMsg"), "您没有参加上期派对");
  EXPECT_EQ(TextOf(UI_BEE_RANK, "TxtRankTips"), "您还没进入排行榜");
  EXPECT_FALSE(At(UI_BEE_RANK, "BeeTotal").IsVisible());
  EXPECT_FALSE(At(UI_BEE_RANK, "AvtStar").IsVisible());

  Tap("PageRank/0");
  Settle();
  EXPECT_EQ(TextOf(UI_BEE_RANK, "TxtNoMsg"), "没有派对进入排行榜");
  Tap("BtnDesc");
  EXPECT_EQ(TextOf(UI_LESSONRULE, "TxtTitle"), "派对热力值排行");
  EXPECT_THAT(
      At(UI_LESSONRULE, "TbvContent").Cells(),
      ElementsAre(AllOf(HasSubstr("第1名：\n举办者：10个派对惊喜包、6个星愿宝珠\n参与者：5个派对惊喜包、3个星愿宝珠\n"
                                  "第2、3名：\n举办者：6个派对惊喜包、4个星愿宝珠\n"),
                        HasSubstr("第4-10名：\n举办者：4个派对惊喜包、2个星愿宝珠\n参与者：2个派对惊喜包、1个"
                                  "星愿宝珠\n（提示：个人热力需达到以上，才能得到哦）（ps：需派对热力达到3000"))));
}

}  // namespace
}  // namespace perlan::client
