// The party list window: the order and looks of all parties, the buttons of the own card through the day, and the
// boxes of its row buttons and of the target edit.
#include "client/bee/bee.h"
#include "client/bee/windows.h"
#include "client/ui/constants.h"
#include "client/ui/windows.h"
#include "common/time.h"
#include "party_support.h"
#include "support/client/cell_parts.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// The cell tags of the list's rows.
constexpr int VIEW = 10, APPLY = 11, EDIT = 12, CANCEL = 14, ENTER = 15, QUIT = 16;

TimeStamp Today(Number seconds) { return Time::AddTime(party::WEDNESDAY, {.seconds = seconds}); }

core::BeeRecord Listed(std::string id, const std::string& host, int type, int guests, TimeStamp created) {
  std::vector<std::string> accounts;
  for (int guest = 0; guest < guests; ++guest) accounts.push_back(Text(300001 + guest));
  core::BeeRecord party = party::Held(id, host, created, accounts);
  party.holder.type = type;
  party.holder.theme = id;
  return party;
}

class PartyList : public Journey {
 protected:
  PartyList() : Journey({.now = party::WEDNESDAY}) {}

  void SetUp() override {
    Login(party::HostSave());
    ui().CloseOtherWindow();
  }

  // The own tab's only card, opened anew.
  std::string MyCard() {
    ui().CloseOtherWindow();
    Open(UI_BEE, 1);
    Settle();
    const std::vector<std::string> cards = At(UI_BEE, "TbvMyBeeList").Cells();
    return cards.size() == 1 ? cards[0] : Text(cards.size(), " cards");
  }

  // The labels of the buttons that a card shows, in their order on the card.
  static std::vector<std::string> Buttons(const std::string& card) {
    std::vector<std::string> shown;
    for (const char* label : {"修改目标", "邀请好友", "取消申请", "进入派对", "退出派对", "查看名单"}) {
      if (HasText(card, label)) shown.emplace_back(label);
    }
    return shown;
  }
};

// Open parties before full ones, the larger first, then the older; the apply button of a full party and of one
// applied to looks disabled but still reaches the controller.
TEST_F(PartyList, AllPartiesAreOrderedByRoomSizeAndAgeAndTheApplyButtonLooksOffWhereItCannotHelp) {
  core::BeeRecord a = Listed("A", "200001", 2, 2, Today(-3600));
  a.apply_list[ACCOUNT] = Today(-60);
  party::PutParties(host, {a, Listed("B", "200002", 2, 9, Today(-7200)), Listed("C", "200003", 3, 1, Today(-1800)),
                           Listed("D", "200004", 2, 0, Today(-5400))});
  Open(UI_BEE, 0);
  Settle();
  const std::vector<std::string> rows = At(UI_BEE, "TbvBeeList").Cells(true);
  ASSERT_EQ(rows.size(), 4u);
  const std::string on = "btn_small_9sprite 申请加入";
  const std::string off = "btn_small_grey_9sprite 申请加入";
  EXPECT_THAT(rows[0], AllOf(HasSubstr(" C "), HasSubstr("当前人数：2/15"), HasSubstr(on)));
  EXPECT_THAT(rows[1], AllOf(HasSubstr(" D "), HasSubstr("当前人数：1/10"), HasSubstr(on)));
  EXPECT_THAT(rows[2], AllOf(HasSubstr(" A "), HasSubstr("当前人数：3/10"), HasSubstr(off)));
  EXPECT_THAT(rows[3], AllOf(HasSubstr(" B "), HasSubstr("当前人数：10/10"), HasSubstr(off)));
  EXPECT_THAT(rows[0], AllOf(HasSubstr("19:00-21:00"), HasSubstr("type_3"), HasSubstr("查看")));
  // A card whole: its scene, its kind, the hours, its decoration, the host, theme and notice, and the count.
  EXPECT_EQ(CellParts(At(UI_BEE, "TbvBeeList"), 0), (std::map<int, std::string>{
                                                        {0, "image/ui/common/frame_size_21_9sprite"},
                                                        {1, "image/ui/party/scene_1_icon"},
                                                        {2, "image/ui/party/type_3"},
                                                        {3, " 19:00-21:00"},
                                                        {4, "image/ui/party/decorate_bubble"},
                                                        {5, " 朴素"},
                                                        {6, " 闪耀的前辈"},
                                                        {7, " C"},
                                                        {8, " 来玩吧"},
                                                        {9, " 当前人数：2/15"},
                                                        {10, "image/ui/common/btn_small_9sprite 查看"},
                                                        {11, "image/ui/common/btn_small_9sprite 申请加入"},
                                                    }));
  EXPECT_FALSE(At(UI_BEE, "TxtNoBee").IsVisible());
  // She has applied to A only: her own tab lists it, and says nothing of an empty list.
  Tap("PageBee/1");
  Settle();
  EXPECT_THAT(At(UI_BEE, "TbvMyBeeList").Cells(), ElementsAre(HasSubstr(" A ")));
  EXPECT_FALSE(At(UI_BEE, "TxtNoBee").IsVisible());
  Tap("PageBee/0");
  Settle();

  Tap(Text("TbvBeeList/3/", APPLY));
  Settle();
  EXPECT_NE(CloseBox(), "");
  EXPECT_EQ(Sent("bee_apply").size(), 1u);
  EXPECT_FALSE(IsOpen(UI_BEE_MEMBER));
  Tap(Text("TbvBeeList/0/", VIEW));
  EXPECT_TRUE(IsOpen(UI_BEE_MEMBER));
}

// An application marks its own party alone: its button looks off, the other party's stays on, and the own tab lists
// only it.
TEST_F(PartyList, AnApplicationMarksItsOwnPartyAlone) {
  party::PutParties(host, {Listed("C", "200003", 3, 1, Today(-1800)), Listed("D", "200004", 2, 0, Today(-5400))});
  Open(UI_BEE, 0);
  Settle();
  Tap(Text("TbvBeeList/0/", APPLY));
  Settle();
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(CloseBox(), "申请成功！");
  const std::vector<std::string> rows = At(UI_BEE, "TbvBeeList").Cells(true);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_THAT(rows[0], AllOf(HasSubstr(" C "), HasSubstr("btn_small_grey_9sprite 申请加入")));
  EXPECT_THAT(rows[1], AllOf(HasSubstr(" D "), HasSubstr("btn_small_9sprite 申请加入")));
  Tap("PageBee/1");
  Settle();
  EXPECT_THAT(At(UI_BEE, "TbvMyBeeList").Cells(), ElementsAre(HasSubstr(" C ")));
}

// A list grown stale is asked for again when the tab comes back, and the new one shows once it comes.
TEST_F(PartyList, AStaleListGivesWayToTheNewOne) {
  party::PutParties(host, {Listed("C", "200003", 3, 1, Today(-1800))});
  Open(UI_BEE, 0);
  Settle();
  ASSERT_EQ(At(UI_BEE, "TbvBeeList").Cells().size(), 1u);
  party::PutParties(host, {Listed("C", "200003", 3, 1, Today(-1800)), Listed("D", "200004", 2, 0, Today(-5400))});
  Wait({.seconds = 61});
  Tap("PageBee/1");
  Tap("PageBee/0");
  Settle();
  EXPECT_THAT(At(UI_BEE, "TbvBeeList").Cells(), ElementsAre(HasSubstr(" C "), HasSubstr(" D ")));
}

// A list stays good for sixty seconds from its reply: coming back to the tab within them lists it again without
// asking, and after them asks anew.
TEST_F(PartyList, AListIsGoodForSixtySecondsFromItsReply) {
  party::PutParties(host, {Listed("C", "200003", 3, 1, Today(-1800))});
  Open(UI_BEE, 0);
  Settle();
  const size_t asked = Sent("bee_list").size();
  const std::optional<TimeStamp> replied = game().Get<Bee>().GetBeeList().tbQueryTime;
  ASSERT_TRUE(replied);
  const auto comeBackAt = [&](Number seconds) {
    host.Wait(seconds - Time::CalcTimeStampDiff(game().Now(), *replied));
    Tap("PageBee/1");
    Tap("PageBee/0");
  };
  comeBackAt(59.5);
  EXPECT_EQ(Sent("bee_list").size(), asked);
  EXPECT_THAT(At(UI_BEE, "TbvBeeList").Cells(), ElementsAre(HasSubstr(" C ")));
  comeBackAt(60.5);
  EXPECT_EQ(Sent("bee_list").size(), asked + 1);
}

// Coming back to the tab while the list asked for is still on its way waits for it: the tab neither says there are
// no parties nor lists anything until the list comes, and nothing more is asked.
TEST_F(PartyList, TheAllTabWaitsForTheListOnItsWay) {
  party::PutParties(host, {Listed("C", "200003", 3, 1, Today(-1800))});
  const size_t asked = Sent("bee_list").size();
  server.DelayOnce("bee_list", 3);
  Open(UI_BEE, 0);
  Tap("PageBee/1");
  Tap("PageBee/0");
  EXPECT_EQ(Sent("bee_list").size() - asked, 1u);
  EXPECT_FALSE(At(UI_BEE, "TxtNoBee").IsVisible());
  EXPECT_THAT(At(UI_BEE, "TbvBeeList").Cells(), ElementsAre());
  Wait({.seconds = 4});
  EXPECT_FALSE(At(UI_BEE, "TxtNoBee").IsVisible());
  EXPECT_THAT(At(UI_BEE, "TbvBeeList").Cells(), ElementsAre(HasSubstr(" C ")));
}

// Which buttons the own card shows, for the host, a member and an applicant, in the apply window, between the two
// windows and in the run window.
TEST_F(PartyList, TheOwnCardShowsTheButtonsOfTheHourAndOfTheRole) {
  struct Case {
    Number at;
    std::vector<std::string> host, member, applicant;
  };
  const std::vector<Case> cases{
      {0, {"修改目标", "邀请好友", "查看名单"}, {"退出派对", "查看名单"}, {"取消申请", "查看名单"}},
      {8 * 3600 + 40 * 60, {"修改目标", "查看名单"}, {"查看名单"}, {"取消申请", "查看名单"}},
      {party::TO_EVENING + 300,
       {"修改目标", "进入派对", "查看名单"},
       {"进入派对", "查看名单"},
       {"取消申请", "查看名单"}},
  };
  for (const Case& hour : cases) {
    if (hour.at > 0) Wait({.seconds = hour.at - Time::CalcTimeStampDiff(game().Now(), party::WEDNESDAY)});
    const TimeStamp made = party::WEDNESDAY;
    party::PutParties(host, {Listed("MINE", ACCOUNT, 2, 1, made)});
    EXPECT_EQ(Buttons(MyCard()), hour.host) << "the host at " << hour.at;
    party::PutParties(host, {party::Held("THEIRS", party::STAYS, made, {ACCOUNT})});
    EXPECT_EQ(Buttons(MyCard()), hour.member) << "a member at " << hour.at;
    core::BeeRecord applied = party::Held("APPLIED", party::STAYS, made);
    applied.apply_list[ACCOUNT] = made;
    party::PutParties(host, {applied});
    EXPECT_EQ(Buttons(MyCard()), hour.applicant) << "an applicant at " << hour.at;
  }
}

// The own tab lists her applications oldest first, whatever the order of the parties.
TEST_F(PartyList, TheOwnTabListsTheApplicationsOldestFirst) {
  std::vector<core::BeeRecord> parties;
  for (const auto& [id, ago] : std::vector<std::pair<std::string, Number>>{{"E", 60}, {"F", 600}, {"G", 300}}) {
    core::BeeRecord party = Listed(id, Text(200000 + ago), 2, 0, Today(-3600));
    party.apply_list[ACCOUNT] = Today(-ago);
    parties.push_back(party);
  }
  party::PutParties(host, parties);
  Open(UI_BEE, 1);
  Settle();
  EXPECT_THAT(At(UI_BEE, "TbvMyBeeList").Cells(), ElementsAre(HasSubstr(" F "), HasSubstr(" G "), HasSubstr(" E ")));
}

// In the run window the member's enter button asks whether to enter; the names list, left, brings the own tab back.
TEST_F(PartyList, TheOwnCardEntersAndItsNamesLeadBack) {
  Wait({.seconds = party::TO_EVENING + 300});
  party::PutParties(host, {party::Held("THEIRS", party::STAYS, party::WEDNESDAY, {ACCOUNT})});
  MyCard();
  Tap(Text("TbvMyBeeList/0/", ENTER));
  EXPECT_EQ(BoxText(), "您确认要进入派对吗？") << "she has entered it before";
  ui().CloseWindow(UI_MSGBOX);
  Tap(Text("TbvMyBeeList/0/", VIEW));
  ASSERT_TRUE(IsOpen(UI_BEE_MEMBER));
  EXPECT_FALSE(IsOpen(UI_BEE));
  Tap("BtnClose");
  Settle();
  ASSERT_TRUE(IsOpen(UI_BEE)) << Screen();
  EXPECT_THAT(Screen(), HasSubstr("*我的派对 (PageBee/1)"));
}

// Cancelling an application and quitting a party ask first, each in its own words, the quitting with both buttons
// alike.
TEST_F(PartyList, CancellingAndQuittingAskFirst) {
  core::BeeRecord applied = party::Held("APPLIED", party::STAYS, party::WEDNESDAY);
  applied.apply_list[ACCOUNT] = party::WEDNESDAY;
  party::PutParties(host, {applied});
  MyCard();
  Tap(Text("TbvMyBeeList/0/", CANCEL));
  EXPECT_EQ(BoxText(), "您确定要取消申请星光夜派对吗？");
  EXPECT_TRUE(CanTap("不了"));
  Tap("确定");
  Settle();
  ASSERT_EQ(Sent("bee_apply").size(), 1u);
  EXPECT_EQ(Sent("bee_apply")[0], Json(R"({"bee_id": "APPLIED", "cancel": true})"));

  party::PutParties(host, {party::Held("THEIRS", party::STAYS, party::WEDNESDAY, {ACCOUNT})});
  MyCard();
  Tap(Text("TbvMyBeeList/0/", QUIT));
  EXPECT_EQ(BoxText(), "您确定要退出派对吗？");
  // Both of its buttons stand out alike.
  EXPECT_EQ(At(UI_MSGBOX, "BtnButton2").Images().normal, BTN_SIZE_4);
  EXPECT_EQ(At(UI_MSGBOX, "BtnButton3").Images().normal, BTN_SIZE_4);
  Tap("不了");
  EXPECT_EQ(Sent("bee_quit").size(), 0u);
  Tap(Text("TbvMyBeeList/0/", QUIT));
  Tap("退出");
  Settle();
  EXPECT_THAT(Sent("bee_quit"), ElementsAre(Json(R"({"bee_id": "THEIRS"})")));
}

// A target of blanks is refused with the panel left open; an empty or unchanged input keeps what was there.
TEST_F(PartyList, AnEmptyTargetIsNotSent) {
  core::BeeRecord mine = Listed("MINE", ACCOUNT, 2, 0, party::WEDNESDAY);
  mine.holder.notice = "  ";
  party::PutParties(host, {mine});
  MyCard();
  Tap(Text("TbvMyBeeList/0/", EDIT));
  EXPECT_TRUE(At(UI_BEE, "ImgChangeNoticeBg").IsVisible());
  Tap("BtnInputNotice");
  Type("   ");
  Tap("BtnNoticeSave");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(CloseBox(), "目标内容不能为空！");
  EXPECT_TRUE(At(UI_BEE, "ImgChangeNoticeBg").IsVisible());
  EXPECT_EQ(Sent("bee_change_info").size(), 0u);

  Tap("BtnInputNotice");
  Type("  新的目标 ");
  EXPECT_EQ(TextOf(UI_BEE, "TxtInputNotice"), "新的目标");
  Tap("BtnNoticeSave");
  EXPECT_FALSE(At(UI_BEE, "ImgChangeNoticeBg").IsVisible());
  Settle();
  EXPECT_THAT(Sent("bee_change_info"), ElementsAre(Json(R"({"bee_id": "MINE", "notice": "新的目标"})")));
}

// Without parties both tabs say that their list is empty, each in its own words.
TEST_F(PartyList, EachEmptyTabSaysSoInItsOwnWords) {
  Open(UI_BEE, 0);
  Settle();
  EXPECT_TRUE(At(UI_BEE, "TxtNoBee").IsVisible());
  EXPECT_EQ(TextOf(UI_BEE, "TxtNoBee"), "当前没有人举办派对！");
  Tap("PageBee/1");
  Settle();
  EXPECT_TRUE(At(UI_BEE, "TxtNoBee").IsVisible());
  EXPECT_EQ(TextOf(UI_BEE, "TxtNoBee"), "您还没有加入或申请派对！");
}

}  // namespace
}  // namespace perlan::client
