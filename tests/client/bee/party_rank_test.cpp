// The party rank window: the order of the parties by hot and by the time they got there, the own party's place and
// looks, the profile visit from a portrait, the periods and the rules of the rewards.
#include "client/bee/bee.h"
#include "client/bee/windows.h"
#include "client/lbs/windows.h"
#include "client/scene/scene.h"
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

// Tag of the portrait's ring within a row, on both pages. A tap path reads table, row, tag, so
// TbvBeeList/3/3 is the ring of the fourth party.
constexpr int RING = 3;
// The sum in brackets is in seconds and the time stamp in milliseconds, hence the factor of 1000.
// The tests thus run 600 seconds after the evening's start.
constexpr TimeStamp EVENING{party::WEDNESDAY.week, party::WEDNESDAY.msec + (party::TO_EVENING + 600) * 1000};

// Counts back from the fixed EVENING and not from a running clock, so a larger number is an
// earlier moment: Ago(120) lies before Ago(60).
TimeStamp Ago(Number seconds) { return Time::AddTime(EVENING, {.seconds = -seconds}); }

// A party of tonight whose host alone gained `hot`, last at `when`.
core::BeeRecord Hot(std::string id, const std::string& host, Number hot, TimeStamp when,
                    const std::vector<std::string>& guests = {}) {
  // The party itself is dated 900 seconds back, before the earliest gain these tests use, which is
  // 300 seconds back.
  core::BeeRecord party = party::Held(std::move(id), host, Ago(900), guests);
  // The id is read back from the record because the parameter was moved from above. With the theme
  // equal to the id, a row can be recognised by the short name a test gives its party.
  party.holder.theme = party.id;
  // The host has to be in the member list that Held builds, since at() adds no entry. Guests are
  // left as Held made them and bring no hot to the total.
  party.member_list.at(host).hot = hot;
  party.member_list.at(host).hot_time = when;
  return party;
}

// Starts the journey's clock at EVENING, so that the moments made by Ago lie in the player's past.
// Tests put their parties on the host before Login, or hand the client an answer themselves.
class PartyRank : public Journey {
 protected:
  PartyRank() : Journey({.now = EVENING}) {}
};

// Equal hot goes to who got there first; the guest's own party, fourth, is marked as hers, and its host's portrait
// opens the host's profile like any other.
TEST_F(PartyRank, PartiesStandByHotThenByTimeAndTheOwnPartyShowsItsPlace) {
  // C leads with 900. A and B tie at 300, and B comes second because it got there 120 seconds ago
  // against A's 60. MINE has the earliest time of the four but only 100 hot, which shows that time
  // counts between equals alone. She is a guest in MINE; its host is party::STAYS.
  party::PutParties(host, {Hot("A", "200001", 300, Ago(60)), Hot("B", "200002", 300, Ago(120)),
                           Hot("C", "200004", 900, Ago(30)), Hot("MINE", party::STAYS, 100, Ago(300), {ACCOUNT})});
  Login(party::HostSave());
  ui().CloseOtherWindow();
  Open(UI_BEE_RANK, {});
  Settle();
  // The checks below look for picture names such as crown_1 as well as words, so the cells are
  // read with the flag set.
  const std::vector<std::string> rows = At(UI_BEE_RANK, "TbvBeeList").Cells(true);
  ASSERT_EQ(rows.size(), 4u);
  // The spaces around the letter keep a theme of one character from matching inside some other
  // word of the row.
  EXPECT_THAT(rows[0], AllOf(HasSubstr(" C "), HasSubstr("crown_1"), HasSubstr("总热力 900")));
  EXPECT_THAT(rows[1], AllOf(HasSubstr(" B "), HasSubstr("crown_2")));
  EXPECT_THAT(rows[2], AllOf(HasSubstr(" A "), HasSubstr("crown_3")));
  // Fourth place carries the number 4 beside its crown picture, and the blue frame marks the party
  // she belongs to.
  EXPECT_THAT(rows[3], AllOf(HasSubstr("MINE"), HasSubstr("crown_4 4 "), HasSubstr("frame_blue_9sprite")));
  EXPECT_THAT(rows[2], Not(HasSubstr("frame_blue_9sprite")));
  for (const std::string& row : rows) {
    EXPECT_THAT(row, AllOf(HasSubstr("image/ui/party/type_2 "), HasSubstr("image/ui/party/hot_icon")))
        << "the party type's icon and the hot's";
  }
  EXPECT_EQ(TextOf(UI_BEE_RANK, "TxtRankTips"), "您的派对的排名：第4名");

  Tap(Text("TbvBeeList/3/", RING));
  ASSERT_TRUE(IsOpen(UI_LBSDETAILINFO)) << "the host's profile, not the guest's own";
  // The rank's name line is still empty while the profile covers it. It gets the host's name once
  // the profile is closed and the journey has settled.
  EXPECT_EQ(TextOf(UI_BEE_RANK, "TxtName"), "");
  // The rank window has a BtnClose as well, so the tap names the window it means.
  Tap("UI_LBSDETAILINFO.BtnClose");
  Settle();
  EXPECT_FALSE(IsOpen(UI_LBSDETAILINFO));
  EXPECT_EQ(TextOf(UI_BEE_RANK, "TxtName"), "闪耀的前辈");
  // Her party's row now wears the frame of the picked row, which takes the place of the blue one.
  EXPECT_THAT(At(UI_BEE_RANK, "TbvBeeList").Cells(true)[3], HasSubstr("frame_size_21_sl_9sprite"));

  // On the member page her own ring opens nothing.
  Tap("PageRank/1");
  Settle();
  const std::vector<std::string> members = At(UI_BEE_RANK, "TbvMemberList").Cells();
  ASSERT_EQ(members.size(), 2u);
  // 派对主人 is the name in her own save and does not make her the host here: the host leads with 100
  // hot and she stands second.
  EXPECT_THAT(members[1], HasSubstr("派对主人"));
  EXPECT_EQ(TextOf(UI_BEE_RANK, "TxtRankTips"), "您的排名：第2名");
  Tap(Text("TbvMemberList/1/", RING));
  EXPECT_FALSE(IsOpen(UI_LBSDETAILINFO));
  // The tap still picks her row: the name line changes from the host's name to hers, though no
  // profile opens.
  EXPECT_EQ(TextOf(UI_BEE_RANK, "TxtName"), "派对主人");
}

// The scene's figures give way to the rank while it is open and come back when it closes.
TEST_F(PartyRank, TheScenesFiguresGiveWayWhileTheRankIsOpen) {
  party::PutParties(host, {Hot("A", "200001", 300, Ago(60))});
  Login(party::HostSave());
  ui().CloseOtherWindow();
  // Checked first, because figures that were hidden already would let the next check pass without
  // the rank doing anything.
  ASSERT_FALSE(game().Get<Scene>().AreAllNpcHidden());
  Open(UI_BEE_RANK, {});
  // Read without a Settle in between, so the figures must be gone as soon as the window is open.
  EXPECT_TRUE(game().Get<Scene>().AreAllNpcHidden());
  Tap("UI_BEE_RANK.BtnClose");
  EXPECT_FALSE(IsOpen(UI_BEE_RANK));
  EXPECT_FALSE(game().Get<Scene>().AreAllNpcHidden());
}

// Parties of equal hot gained at the same moment keep the order of the list, and one that never gained comes after
// them.
TEST_F(PartyRank, TiedPartiesKeepTheirOrderAndOneThatNeverGainedIsLast) {
  core::BeeRecord never = Hot("D", "200001", 300, Ago(60));
  // The hot stays at 300 and only the time is taken away, so the missing time alone decides the
  // place. An empty optional compares less than one with a value, so a plain comparison with the
  // earliest first would put this party at the top.
  never.member_list.at("200001").hot_time.reset();
  // D is handed over first and must still end last. E, F and G agree in hot and in time, so their
  // order can come from nothing but the list.
  party::PutParties(host, {never, Hot("E", "200002", 300, Ago(60)), Hot("F", "200004", 300, Ago(60)),
                           Hot("G", party::STAYS, 300, Ago(60))});
  Login(party::HostSave());
  ui().CloseOtherWindow();
  Open(UI_BEE_RANK, {});
  Settle();
  const std::vector<std::string> rows = At(UI_BEE_RANK, "TbvBeeList").Cells(true);
  ASSERT_EQ(rows.size(), 4u);
  const char* order[] = {" E ", " F ", " G ", " D "};
  for (int i = 0; i < 4; ++i) {
    EXPECT_THAT(rows[i], AllOf(HasSubstr(order[i]), HasSubstr(Text("crown_", i + 1)))) << i;
  }
}

// The last period, in which she held no party, and the rules of both pages with their brackets.
TEST_F(PartyRank, TheLastPeriodAndTheRulesOfTheRewards) {
  party::PutParties(host, {Hot("MINE", party::STAYS, 100, Ago(300), {ACCOUNT})});
  Login(party::HostSave());
  ui().CloseOtherWindow();
  Open(UI_BEE_RANK, {.nPage = 1});
  Settle();
  // The button names the period it leads to, not the one shown: 上期 while this period is open, 本期
  // after the tap.
  EXPECT_EQ(TextOf(UI_BEE_RANK, "BtnLastPhase"), "上期排行榜");
  EXPECT_TRUE(At(UI_BEE_RANK, "BeeTotal").IsVisible());
  // The host's 100 is the whole total, as she gained nothing in this party.
  EXPECT_EQ(TextOf(UI_BEE_RANK, "TxtSweat"), "100");
  Tap("BtnDesc");
  EXPECT_EQ(TextOf(UI_LESSONRULE, "TxtTitle"), "我的派对热力排行");
  EXPECT_THAT(At(UI_LESSONRULE, "TbvContent").Cells(),
              ElementsAre(AllOf(HasSubstr("奖励说明：\n第1名：3个派对惊喜包\n第2、3名：2个派对惊喜包\n第4-10名：1个"
                                          "派对惊喜包\n（提示：需派对热力达到1000以上"),
                                HasSubstr("个人热力需达到200以上"))));
  Tap("UI_LESSONRULE.BtnClose");

  // Changing the period keeps the page: the texts below are still those of the member page, now
  // for a period without a party of hers.
  Tap("BtnLastPhase");
  Settle();
  EXPECT_EQ(TextOf(UI_BEE_RANK, "BtnLastPhase"), "本期排行榜");
  EXPECT_EQ(TextOf(UI_BEE_RANK, "TxtNoMsg"), "您没有参加上期派对");
  EXPECT_EQ(TextOf(UI_BEE_RANK, "TxtRankTips"), "您还没进入排行榜");
  EXPECT_FALSE(At(UI_BEE_RANK, "BeeTotal").IsVisible());
  EXPECT_FALSE(At(UI_BEE_RANK, "AvtStar").IsVisible());

  // Changing the page keeps the period in turn. MINE would be listed in the current one, yet the
  // list is empty.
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

// Without a party of her own she has no place on either page; each row shows its parts by tag, and the rules of each
// page are whole.
TEST_F(PartyRank, WithoutAPartyOfHerOwnTheRowsShowTheirPartsAndTheRulesAreWhole) {
  // Tags of a row's layers, counted from 0: the crown is 5, the name 8 and the hot 11. RING_TAG
  // comes to 3, the same tag as RING.
  enum { FRAME = 0, PORTRAIT, LOADING, RING_TAG, PHOTO_FRAME, CROWN, PLACE, ICON, NAME, HOT_ICON, HOT_CAPTION, HOT };
  // Neither party has her as a member. B is handed over second but leads with 500 against 300.
  party::PutParties(host, {Hot("A", "200001", 300, Ago(60)), Hot("B", "200002", 500, Ago(120))});
  Login(party::HostSave());
  ui().CloseOtherWindow();
  Open(UI_BEE_RANK, {});
  Settle();
  EXPECT_EQ(TextOf(UI_BEE_RANK, "TxtRankTips"), "您的派对还没进入排行榜");
  EXPECT_EQ(TextOf(UI_BEE_RANK, "TxtNoMsg"), "");
  EXPECT_TRUE(At(UI_BEE_RANK, "TxtDescTips").IsVisible());
  EXPECT_FALSE(At(UI_BEE_RANK, "ImgLoading").IsVisible());
  const standin::Control& parties = At(UI_BEE_RANK, "TbvBeeList");
  ASSERT_EQ(parties.Cells().size(), 2u);
  // What one row must show; account is the party's host, whose portrait the row carries.
  struct Row {
    int cell;
    std::string frame, crown, theme, hot, account;
  };
  // The first row has the picked frame though nothing was tapped, so the list opens with its
  // leader picked.
  const Row rows[] = {{0, "image/ui/common/frame_size_21_sl_9sprite", "image/ui/player/crown_1", "B", "500", "200002"},
                      {1, "image/ui/common/frame_size_21_9sprite", "image/ui/player/crown_2", "A", "300", "200001"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.cell);
    EXPECT_EQ(parties.Layer(row.cell, FRAME).Picture(), row.frame);
    EXPECT_THAT(parties.Layer(row.cell, PORTRAIT).Picture(),
                testing::StartsWith(Text("https://pictures.perlan.test/album/", row.account, "-1-")));
    // An empty loading layer means the portrait has arrived; the test of the failed portrait shows
    // the other state.
    EXPECT_EQ(parties.Layer(row.cell, LOADING).Picture(), "");
    EXPECT_EQ(parties.Layer(row.cell, CROWN).Picture(), row.crown);
    // The first two places show a crown and no number.
    EXPECT_EQ(parties.Layer(row.cell, PLACE).Words(), "");
    EXPECT_EQ(parties.Layer(row.cell, ICON).Picture(), "image/ui/party/type_2");
    EXPECT_EQ(parties.Layer(row.cell, NAME).Words(), row.theme);
    EXPECT_EQ(parties.Layer(row.cell, HOT_ICON).Picture(), "image/ui/party/hot_icon");
    EXPECT_EQ(parties.Layer(row.cell, HOT_CAPTION).Words(), "总热力");
    EXPECT_EQ(parties.Layer(row.cell, HOT).Words(), row.hot);
  }
  Tap("BtnDesc");
  EXPECT_EQ(TextOf(UI_LESSONRULE, "TxtTitle"), "派对热力值排行");
  // A bare string in ElementsAre has to equal the whole cell, so a change to a single character of
  // the rules fails here, unlike the substring checks of the test before.
  EXPECT_THAT(At(UI_LESSONRULE, "TbvContent").Cells(),
              ElementsAre("奖励热力值排行榜前10派对人员，可以获得派对惊喜包和星愿宝珠。派对惊喜包打开可以获得派对币，"
                          "可以用来装扮派对场景~\n"
                          "奖励以次为单位，在每次派对结束后2小时内结算，通过“系统消息”发放给每位获奖的学员！\n"
                          "奖励说明：\n"
                          "第1名：\n举办者：10个派对惊喜包、6个星愿宝珠\n参与者：5个派对惊喜包、3个星愿宝珠\n"
                          "第2、3名：\n举办者：6个派对惊喜包、4个星愿宝珠\n参与者：3个派对惊喜包、2个星愿宝珠\n"
                          "第4-10名：\n举办者：4个派对惊喜包、2个星愿宝珠\n参与者：2个派对惊喜包、1个星愿宝珠\n"
                          "（提示：个人热力需达到以上，才能得到哦）（ps：需派对热力达到3000"
                          "以上才能获得奖励、个人热度需达到"
                          "200以上，才能得到哦，奖励会在派对结束后2个小时内，通过“消息”发放给每位学员。）"));
  Tap("UI_LESSONRULE.BtnClose");

  Tap("PageRank/1");
  Settle();
  EXPECT_EQ(TextOf(UI_BEE_RANK, "TxtRankTips"), "您还没进入排行榜");
  EXPECT_EQ(TextOf(UI_BEE_RANK, "TxtNoMsg"), "您没有参加本期派对");
  // The hint beside the rules button belongs to the party page and is hidden here, and without a
  // party there is no host's panel to show.
  EXPECT_FALSE(At(UI_BEE_RANK, "TxtDescTips").IsVisible());
  EXPECT_FALSE(At(UI_BEE_RANK, "BeeTotal").IsVisible());
  Tap("BtnDesc");
  EXPECT_EQ(TextOf(UI_LESSONRULE, "TxtTitle"), "我的派对热力排行");
  EXPECT_THAT(
      At(UI_LESSONRULE, "TbvContent").Cells(),
      ElementsAre("奖励派对贡献热力上榜学员，可以获得派对惊喜包。派对惊喜包打开可以获得派对币，可以用来装扮派"
                  "对场景~\n"
                  "奖励以次为单位，在每次派对结束后2小时内结算，通过“系统消息”发放给每位获奖的学员！\n"
                  "奖励说明：\n第1名：3个派对惊喜包\n第2、3名：2个派对惊喜包\n第4-10名：1个派对惊喜包\n"
                  "（提示：需派对热力达到1000以上才能获得奖励、个人热力需达到200以上，才能得到哦，奖励会在派对结"
                  "束后2个小时内，通过“消息”发放给每位学员。）"));
}

// A host's portrait whose download failed keeps the loading mark over the placeholder for the rest of the opening,
// and is not asked for again when the page comes back.
TEST_F(PartyRank, AFailedPortraitKeepsItsLoadingMarkAndIsNotAskedAgain) {
  enum { PORTRAIT = 1, LOADING };
  party::PutParties(host, {Hot("A", "200001", 300, Ago(60)), Hot("B", "200002", 500, Ago(120))});
  Login(party::HostSave());
  ui().CloseOtherWindow();
  // Set before the window opens, because opening it is what asks for the portraits.
  host.web.ScriptOnce("album/200001-1", {.status = 404});
  Open(UI_BEE_RANK, {});
  Settle();
  // Counts over the whole request log at the time of the call, so a repeated request in a later
  // round would raise it above 1.
  const auto asked = [this] {
    return std::ranges::count_if(host.web.requested,
                                 [](const std::string& url) { return url.find("album/200001-1") != url.npos; });
  };
  // The rounds look at the list as it opened, while the member page is in front, and after coming
  // back. The party list keeps its rows on the member page, so the same checks hold in all three.
  for (const char* page : {"", "PageRank/1", "PageRank/0"}) {
    SCOPED_TRACE(page);
    if (*page) Tap(page);
    Settle();
    const standin::Control& parties = At(UI_BEE_RANK, "TbvBeeList");
    ASSERT_EQ(parties.Cells().size(), 2u);
    // Row 1 is A, 300 against B's 500, whose portrait failed. B in row 0 is the counterpart: its
    // portrait arrived and its loading mark is gone.
    EXPECT_EQ(parties.Layer(1, PORTRAIT).Picture(), "image/ui/player/base_pic_size_3");
    EXPECT_EQ(parties.Layer(1, LOADING).Picture(), "image/ui/common/network_connect_size_3");
    EXPECT_THAT(parties.Layer(0, PORTRAIT).Picture(), HasSubstr("album/200002-1-"));
    EXPECT_EQ(parties.Layer(0, LOADING).Picture(), "");
    EXPECT_EQ(asked(), 1);
  }
}

// The party's total on the host's panel counts every member, one the server named without a brief too, though only
// members with a brief are listed; a host without a brief leaves the others listed and no panel.
TEST_F(PartyRank, TheTotalCountsMembersWithoutABriefAndAHostWithoutOneHasNoPanel) {
  constexpr int NAME = 8;
  Login(party::HostSave());
  ui().CloseOtherWindow();
  // One party of the last period: its host, a second guest beside her, the accounts expected as
  // rows, and whether the host's panel shows.
  struct Case {
    std::string host, guest;
    std::vector<std::string> listed;  // with a brief, in their order
    bool panel;
  };
  // The hot is 100 for the host, 70 for the guest and 40 for her. In the first case the guest has
  // no brief, in the second the host has none, so two of the three members are listed each time.
  const Case cases[] = {{"200002", "200006", {"200002", ACCOUNT}, true},
                        {"200007", "200001", {"200001", ACCOUNT}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.host);
    core::BeeRecord last = Hot("LAST", c.host, 100, Ago(300), {ACCOUNT, c.guest});
    last.member_list.at(ACCOUNT).hot = 40;
    last.member_list.at(ACCOUNT).hot_time = Ago(200);
    last.member_list.at(c.guest).hot = 70;
    last.member_list.at(c.guest).hot_time = Ago(250);
    core::BeeInfoAnswer answer{.last = true, .last_bee = last};
    answer.success = true;
    answer.time = game().Now();
    // The account doubles as the name, so the name layer can be compared with the list directly.
    // Members left out here stay in the party's record with their hot.
    for (const std::string& account : c.listed) answer.player_info[account] = {.account = account, .name = account};
    // The record arrives before the window opens, and the rows are then read without a Settle.
    Receive(core::message::BEE_INFO, answer);
    Open(UI_BEE_RANK, {.bLast = true, .nPage = 1});
    const standin::Control& members = At(UI_BEE_RANK, "TbvMemberList");
    ASSERT_EQ(members.Cells().size(), c.listed.size());
    for (int i = 0; i < Count(c.listed); ++i) EXPECT_EQ(members.Layer(i, NAME).Words(), c.listed[i]) << i;
    EXPECT_EQ(At(UI_BEE_RANK, "BeeTotal").IsVisible(), c.panel);
    if (c.panel) {
      // 100 + 70 + 40: the guest's 70 counts although no row shows it.
      EXPECT_EQ(TextOf(UI_BEE_RANK, "TxtSweat"), "210");
      // By hot alone she would be third of three. The place is counted among the listed members,
      // where she follows the host.
      EXPECT_EQ(TextOf(UI_BEE_RANK, "TxtRankTips"), "您的排名：第2名");
    }
    // Closed so that the next case opens the window anew on its own record.
    ui().CloseWindow(UI_BEE_RANK);
  }
}

// On the member page the host's panel shows her ring, the theme, the total and the type; each member's row carries
// the sex's icon and the name, and no hot caption.
TEST_F(PartyRank, TheMemberPageShowsTheHostsPanelAndEachMembersSexAndName) {
  // CROWN restarts at 5 so that the names after it keep the tags 6 to 11 of the party page's rows.
  enum { FRAME = 0, CROWN = 5, PLACE, ICON, NAME, HOT_ICON, HOT_CAPTION, HOT };
  // The host leads with 100, she follows with 40, and the three others gained nothing, which
  // leaves them rows 2 to 4.
  core::BeeRecord mine = Hot("MINE", party::STAYS, 100, Ago(300), {ACCOUNT, "200001", "200002", "200004"});
  mine.member_list.at(ACCOUNT).hot = 40;
  mine.member_list.at(ACCOUNT).hot_time = Ago(200);
  party::PutParties(host, {mine});
  Login(party::HostSave());
  ui().CloseOtherWindow();
  Open(UI_BEE_RANK, {.nPage = 1});
  Settle();
  EXPECT_TRUE(At(UI_BEE_RANK, "BeeTotal").IsVisible());
  // 100 + 40, with nothing from the other three.
  EXPECT_EQ(TextOf(UI_BEE_RANK, "TxtSweat"), "140");
  EXPECT_EQ(TextOf(UI_BEE_RANK, "TxtBeeName"), "MINE");
  EXPECT_EQ(TextOf(UI_BEE_RANK, "ImgBeeType"), "image/ui/party/type_2");
  EXPECT_THAT(TextOf(UI_BEE_RANK, "ImgPhoto"),
              testing::StartsWith(Text("https://pictures.perlan.test/album/", party::STAYS, "-1-")));
  // The number in the ring's name is left open; the pattern must still match the entire name.
  EXPECT_THAT(TextOf(UI_BEE_RANK, "ImgPhotoRound"), testing::MatchesRegex("image/ui/player/round_rank_[0-9]+_size_3"));
  EXPECT_EQ(TextOf(UI_BEE_RANK, "TxtRankTips"), "您的排名：第2名");
  const standin::Control& members = At(UI_BEE_RANK, "TbvMemberList");
  const std::vector<std::string> cells = members.Cells();
  ASSERT_EQ(cells.size(), 5u);
  EXPECT_EQ(members.Layer(1, NAME).Words(), "派对主人");
  EXPECT_EQ(members.Layer(1, ICON).Picture(), "image/ui/player/female_icon_size_2");
  // The blue frame follows her account, not a place: row 0 has the picked frame and row 4 the
  // plain one.
  EXPECT_EQ(members.Layer(1, FRAME).Picture(), "image/ui/common/frame_blue_9sprite") << "her own row";
  EXPECT_EQ(members.Layer(0, FRAME).Picture(), "image/ui/common/frame_size_21_sl_9sprite");
  EXPECT_EQ(members.Layer(4, FRAME).Picture(), "image/ui/common/frame_size_21_9sprite");
  // Row indices start at 0, so row 3 is the fourth place. The number appears beside the crown from
  // there on.
  EXPECT_EQ(members.Layer(3, CROWN).Picture(), "image/ui/player/crown_4");
  EXPECT_EQ(members.Layer(3, PLACE).Words(), "4");
  EXPECT_EQ(members.Layer(4, PLACE).Words(), "5");
  EXPECT_EQ(members.Layer(2, CROWN).Picture(), "image/ui/player/crown_3");
  // The hot's icon and caption belong to the party page's rows. Here both layers stay empty while
  // the figure itself is still shown.
  for (int cell = 0; cell < 5; ++cell) {
    SCOPED_TRACE(cell);
    EXPECT_EQ(members.Layer(cell, HOT_ICON).Picture(), "");
    EXPECT_EQ(members.Layer(cell, HOT_CAPTION).Words(), "");
  }
  EXPECT_EQ(members.Layer(0, HOT).Words(), "100");
  EXPECT_EQ(members.Layer(1, HOT).Words(), "40");
  EXPECT_EQ(members.Layer(3, NAME).Words(), "街角的阿杰");
  EXPECT_EQ(members.Layer(3, ICON).Picture(), "image/ui/player/male_icon_size_2");
  EXPECT_EQ(members.Layer(4, NAME).Words(), "糖果#r少女") << "a name is shown as it is";
}

}  // namespace
}  // namespace perlan::client
