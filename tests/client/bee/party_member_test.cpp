// The party member window: the order of the members, the buttons that a viewer gets by her place and the hour, the
// limit on the members shown in the venue, and the boxes of removing, leaving and remarks.
#include "client/bee/bee.h"
#include "client/bee/windows.h"
#include "client/chat/windows.h"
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

// The cell tags of the member rows.
constexpr int SHOW = 8, REMARK = 9, QUIT = 10, CHAT = 11;
constexpr char ON[] = "btn_small_9sprite ";
constexpr char OFF[] = "btn_small_grey_9sprite ";

constexpr TimeStamp EVENING{party::WEDNESDAY.week, party::WEDNESDAY.msec + (party::TO_EVENING + 300) * 1000};

TimeStamp Shifted(TimeStamp from, Number seconds) { return Time::AddTime(from, {.seconds = seconds}); }

class PartyMemberInTheVenue : public Journey {
 protected:
  PartyMemberInTheVenue() : Journey({.now = EVENING}) {}

  std::vector<std::string> Rows() { return At(UI_BEE_MEMBER, "TbvMemberList").Cells(true); }
};

// The host first, then who entered by the hour of entering, then the others by the hour of joining; only members
// who entered may be shown or remarked on, not the viewer herself, and the venue shows at most as many guests as it
// has places besides the host's.
TEST_F(PartyMemberInTheVenue, MembersAreOrderedAndAtMostTheVenuesPlacesAreShown) {
  core::BeeRecord party =
      party::Held("M", party::STAYS, EVENING,
                  {ACCOUNT, "200001", "200002", "200004", "200006", "200701", "200702", "200703", "200704", "200705"});
  const TimeStamp morning = party::WEDNESDAY;
  party.member_list.at(ACCOUNT).enter_time = Shifted(EVENING, -240);
  party.member_list.at("200002").enter_time = Shifted(EVENING, -120);
  // Those who entered go by their entry, whoever joined first.
  party.member_list.at("200002").join_time = Shifted(morning, -7200);
  for (const char* account : {"200006", "200701", "200702", "200703", "200704", "200705"}) {
    party.member_list.at(account).enter_time = Shifted(EVENING, -60);
  }
  party.member_list.at("200001").enter_time.reset();
  party.member_list.at("200001").join_time = Shifted(morning, -3600);
  party.member_list.at("200004").enter_time.reset();
  party.member_list.at("200004").join_time = Shifted(morning, -5400);
  party::PutParties(host, {party});
  Login(party::HostSave());
  ui().CloseOtherWindow();
  Open(UI_BEE_MEMBER, {});
  Settle();

  std::vector<std::string> rows = Rows();
  ASSERT_EQ(rows.size(), 11u);
  EXPECT_THAT(rows[0], AllOf(HasSubstr("闪耀的前辈"), HasSubstr("holder_label"), HasSubstr(Text(ON, "评语")),
                             Not(HasSubstr("显示"))));
  EXPECT_THAT(rows[1], AllOf(HasSubstr("派对主人"), HasSubstr(Text(OFF, "显示")), HasSubstr(Text(OFF, "评语"))));
  EXPECT_THAT(rows[2], AllOf(HasSubstr("街角的阿杰"), HasSubstr(Text(ON, "显示")), HasSubstr(Text(ON, "评语"))));
  EXPECT_THAT(rows[9], AllOf(HasSubstr("糖果#r少女"), HasSubstr(Text(OFF, "显示")), HasSubstr(Text(OFF, "评语"))));
  EXPECT_THAT(rows[10], HasSubstr("林小鹿"));
  // Each portrait wears the ring of its member's rank, and the name the sign of her sex.
  for (const auto& [row, account, female] : {std::tuple{1, ACCOUNT, true}, std::tuple{2, "200002", false}}) {
    const BeePlayerInfo* brief = game().Get<Bee>().GetPlayerInfo(account);
    ASSERT_TRUE(brief) << account;
    EXPECT_THAT(rows[row], HasSubstr(Text("image/ui/player/round_rank_", brief->rank, "_size_3"))) << account;
    EXPECT_EQ(brief->sex == core::PLAYER_FEMALE, female) << account;
    EXPECT_EQ(At(UI_BEE_MEMBER, "TbvMemberList").Layer(row, 5).Picture(),
              female ? "image/ui/player/female_icon_size_2" : "image/ui/player/male_icon_size_2")
        << account;
  }

  // Neither the own row nor one who did not enter can be shown or remarked on.
  for (const int row : {1, 10}) {
    Tap(Text("TbvMemberList/", row, "/", SHOW));
    Tap(Text("TbvMemberList/", row, "/", REMARK));
  }
  EXPECT_EQ(BoxText(), "");
  EXPECT_FALSE(At(UI_BEE_MEMBER, "ImgChangeNoticeBg").IsVisible());

  // Six places besides the host's: the seventh guest waits until another is hidden.
  for (int row = 2; row < 8; ++row) Tap(Text("TbvMemberList/", row, "/", SHOW));
  EXPECT_EQ(BoxText(), "");
  Tap(Text("TbvMemberList/", 8, "/", SHOW));
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_THAT(CloseBox(), AllOf(testing::StartsWith("当前场景显示人数已经到达上限，想要显示"),
                                testing::EndsWith("需要先隐藏其他玩家！")));
  rows = Rows();
  for (int row = 2; row < 8; ++row) EXPECT_THAT(rows[row], HasSubstr(Text(ON, "隐藏"))) << row;
  EXPECT_THAT(rows[8], HasSubstr(Text(ON, "显示")));
  Tap(Text("TbvMemberList/", 2, "/", SHOW));
  Tap(Text("TbvMemberList/", 8, "/", SHOW));
  EXPECT_EQ(BoxText(), "");
  rows = Rows();
  EXPECT_THAT(rows[2], HasSubstr(Text(ON, "显示")));
  EXPECT_THAT(rows[8], HasSubstr(Text(ON, "隐藏")));
  EXPECT_EQ(Sent("bee_set_show").size(), 8u);

  // A remark needs words.
  Tap(Text("TbvMemberList/", 2, "/", REMARK));
  EXPECT_EQ(TextOf(UI_BEE_MEMBER, "TxtRemarkTitle"), "对街角的阿杰的评语");
  Tap("BtnNoticeSave");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(CloseBox(), "评语内容不能为空！");
  EXPECT_TRUE(At(UI_BEE_MEMBER, "ImgChangeNoticeBg").IsVisible());
  EXPECT_EQ(Sent("bee_remark").size(), 0u);

  // A remark put away unsaved is gone when the next one starts.
  Tap("BtnInputNotice");
  Type("好看");
  EXPECT_EQ(TextOf(UI_BEE_MEMBER, "TxtInputNotice"), "好看");
  Tap("BtnNoticeClose");
  EXPECT_FALSE(At(UI_BEE_MEMBER, "ImgChangeNoticeBg").IsVisible());
  Tap(Text("TbvMemberList/", 2, "/", REMARK));
  EXPECT_TRUE(At(UI_BEE_MEMBER, "ImgChangeNoticeBg").IsVisible());
  EXPECT_EQ(TextOf(UI_BEE_MEMBER, "TxtInputNotice"), "");
  Tap("BtnNoticeSave");
  EXPECT_EQ(CloseBox(), "评语内容不能为空！");
  EXPECT_EQ(Sent("bee_remark").size(), 0u);
}

class PartyMemberInTheMorning : public Journey {
 protected:
  PartyMemberInTheMorning() : Journey({.now = party::WEDNESDAY}) {}

  // A party of the morning, nobody entered yet.
  void Put(const std::string& holder, const std::vector<std::string>& guests) {
    core::BeeRecord party = party::Held("M", holder, party::WEDNESDAY, guests);
    for (auto& [account, member] : party.member_list) member.enter_time.reset();
    party::PutParties(host, {party});
  }

  std::vector<std::string> Rows() { return At(UI_BEE_MEMBER, "TbvMemberList").Cells(true); }
};

// Without a party the window does not open; the host may remove the others, a member may leave, and both may chat
// with the others; a viewer of another party sees no buttons.
TEST_F(PartyMemberInTheMorning, TheHostRemovesAMemberLeavesAndAStrangerOnlyLooks) {
  Login(party::HostSave());
  ui().CloseOtherWindow();
  Open(UI_BEE_MEMBER, {});
  EXPECT_FALSE(IsOpen(UI_BEE_MEMBER));
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(CloseBox(), "您当前没有参加派对！");

  Put(ACCOUNT, {"200001"});
  game().Get<Bee>().QueryBeeInfo();
  Settle();
  Open(UI_BEE_MEMBER, {});
  Settle();
  std::vector<std::string> rows = Rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_THAT(rows[0], AllOf(HasSubstr("派对主人"), Not(HasSubstr("踢出")),
                             HasSubstr("image/ui/party/btn_private_chat"), Not(HasSubstr("评语"))));
  EXPECT_THAT(rows[1], AllOf(HasSubstr("林小鹿"), HasSubstr("踢出"), HasSubstr("btn_private_chat")));
  Tap(Text("TbvMemberList/1/", QUIT));
  EXPECT_EQ(BoxText(), "您确定要将林小鹿踢出派对?");
  EXPECT_TRUE(CanTap("取消"));
  Tap("确定");
  Settle();
  EXPECT_THAT(Sent("bee_quit"), ElementsAre(Json(R"({"bee_id": "M", "account": "200001"})")));
  CloseBox();
  Tap("UI_BEE_MEMBER.BtnClose");

  Put(party::STAYS, {ACCOUNT});
  game().Get<Bee>().QueryBeeInfo();
  Settle();
  Open(UI_BEE_MEMBER, {});
  Settle();
  rows = Rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_THAT(rows[0], AllOf(HasSubstr("闪耀的前辈"), Not(HasSubstr("踢出")), Not(HasSubstr("退出"))));
  EXPECT_THAT(rows[1], AllOf(HasSubstr("派对主人"), HasSubstr("退出")));
  Tap(Text("TbvMemberList/1/", CHAT));
  EXPECT_FALSE(IsOpen(UI_MESSAGECHAT)) << "no chat with herself";
  Tap(Text("TbvMemberList/1/", QUIT));
  EXPECT_EQ(BoxText(), "您确定要退出派对？");
  Tap("确定");
  Settle();
  EXPECT_EQ(Sent("bee_quit").size(), 2u);
  EXPECT_EQ(Sent("bee_quit")[1], Json(R"({"bee_id": "M"})"));
  CloseBox();

  Put(party::STAYS, {"200001"});
  ui().CloseOtherWindow();
  Open(UI_BEE_MEMBER, {.sBeeId = "M"});
  Settle();
  rows = Rows();
  ASSERT_EQ(rows.size(), 2u);
  for (const std::string& row : rows) {
    EXPECT_THAT(row, AllOf(Not(HasSubstr("btn_small")), Not(HasSubstr("btn_private_chat")))) << row;
  }
}

// The podium shows the member selected, the host at first; a member's card hides it and the highlight while it is
// open and gives them back when it closes; after a removal the rebuilt list has the host selected again.
TEST_F(PartyMemberInTheMorning, ThePodiumFollowsTheSelectionThroughTheCardAndARemoval) {
  Put(ACCOUNT, {"200001", party::STAYS});
  Login(party::HostSave());
  ui().CloseOtherWindow();
  Open(UI_BEE_MEMBER, {});
  Settle();
  const auto highlighted = [this] {
    std::vector<bool> marks;
    for (const std::string& row : Rows()) marks.push_back(row.find("frame_size_21_sl_9sprite") != std::string::npos);
    return marks;
  };
  const std::string guest = game().Get<Bee>().GetPlayerInfo("200001")->name;
  ASSERT_THAT(Rows(), ElementsAre(HasSubstr("派对主人"), HasSubstr(guest), testing::_));
  EXPECT_EQ(TextOf(UI_BEE_MEMBER, "TxtName"), "派对主人");
  EXPECT_THAT(highlighted(), ElementsAre(true, false, false));

  Tap("TbvMemberList/1/1");
  ASSERT_TRUE(IsOpen(UI_LBSDETAILINFO));
  EXPECT_EQ(TextOf(UI_BEE_MEMBER, "TxtName"), "");
  EXPECT_FALSE(At(UI_BEE_MEMBER, "AvtStar").IsVisible());
  EXPECT_THAT(highlighted(), ElementsAre(false, false, false));
  Tap("UI_LBSDETAILINFO.BtnClose");
  EXPECT_EQ(TextOf(UI_BEE_MEMBER, "TxtName"), guest);
  EXPECT_THAT(highlighted(), ElementsAre(false, true, false));

  Tap(Text("TbvMemberList/1/", QUIT));
  Tap("确定");
  Settle();
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(CloseBox(), Text("您成功将", guest, "踢出派对！"));
  EXPECT_THAT(Rows(), ElementsAre(HasSubstr("派对主人"), Not(HasSubstr(guest))));
  EXPECT_EQ(TextOf(UI_BEE_MEMBER, "TxtName"), "派对主人");
  EXPECT_THAT(highlighted(), ElementsAre(true, false));
}

}  // namespace
}  // namespace perlan::client
