#include <functional>

#include "client/channel/channel.h"
#include "client/channel/windows.h"
#include "client/chat/windows.h"
#include "client/guild/guild.h"
#include "client/guild/windows.h"
#include "client/lbs/windows.h"
#include "client/red_envelope/windows.h"
#include "client/ui/windows.h"
#include "common/time.h"
#include "core/guild/adviser_protocol.h"
#include "core/guild/protocol.h"
#include "core/guild/record.h"
#include "core/me/me.h"
#include "host/http.h"
#include "support/client/cell_parts.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

using testing::AllOf;
using testing::ElementsAre;

// A player who may found an academy: level 35, with the paid diamonds.
constexpr char FOUNDER[] = R"({"base": {"level": 35, "money3": 500}})";

class Academy : public Journey {
 protected:
  void Enter(const char* patch = FOUNDER) {
    Login(PastGuideSave(patch));
    ui().CloseOtherWindow();
    Settle();
  }
  const core::GuildMembership* Membership() const { return core().Get<core::Me>().GetPlayerGuildInfo(); }
  std::vector<std::string> Rows(WindowKey window, std::string_view table) const { return At(window, table).Cells(); }
};

// A founding covers the screen under the waiting mark until its answer comes.
TEST_F(Academy, AFoundingWaitsForItsAnswerUnderTheWaitingMark) {
  Enter();
  host.link.lag = 5;
  ASSERT_TRUE(game().Get<Guild>().CreateGuild("梦想学院", 1, {}));
  EXPECT_TRUE(IsOpen(UI_WAITING));
  host.link.lag = 0;
  Wait({.seconds = 12});
  EXPECT_FALSE(IsOpen(UI_WAITING));
  EXPECT_TRUE(Membership()->sGuildId);
}

// An opening of the ladder asks for it anew and waits under the loading mark for the answer: the ladder of the
// opening before is not shown meanwhile. One that may not ask again so soon shows the ladder held at once.
TEST_F(Academy, EachOpeningOfTheLadderWaitsForItsOwnAnswer) {
  Enter();
  Open(UI_GUILD);
  ASSERT_EQ(Rows(UI_GUILD, "TbvGuildList").size(), 4u);
  ui().CloseOtherWindow();
  const size_t first = Sent("query_guild_ladder").size();
  Open(UI_GUILD);
  EXPECT_EQ(Sent("query_guild_ladder").size(), first);
  EXPECT_FALSE(At(UI_GUILD, "ImgGuildLoading").IsVisible());
  EXPECT_EQ(Rows(UI_GUILD, "TbvGuildList").size(), 4u);
  ui().CloseOtherWindow();
  Wait({.seconds = 11});
  const size_t asked = Sent("query_guild_ladder").size();
  server.DelayOnce("query_guild_ladder", 3);
  Open(UI_GUILD);
  EXPECT_EQ(Sent("query_guild_ladder").size(), asked + 1);
  EXPECT_TRUE(At(UI_GUILD, "ImgGuildLoading").IsVisible());
  EXPECT_THAT(Rows(UI_GUILD, "TbvGuildList"), testing::IsEmpty());
  Wait({.seconds = 4});
  EXPECT_FALSE(At(UI_GUILD, "ImgGuildLoading").IsVisible());
  EXPECT_EQ(Rows(UI_GUILD, "TbvGuildList").size(), 4u);
}

TEST_F(Academy, APlayerWithoutOneSeesTheLadderAndFoundsAnAcademyWithNameAndIcon) {
  Enter();
  ASSERT_TRUE(Membership() && Membership()->bSynced);
  EXPECT_FALSE(Membership()->sGuildId);
  Open(UI_GUILD);
  const std::vector<std::string> ladder = Rows(UI_GUILD, "TbvGuildList");
  ASSERT_EQ(ladder.size(), 4u);
  EXPECT_THAT(ladder[0], HasSubstr("星光学院"));
  EXPECT_THAT(ladder[0], HasSubstr("闪耀的前辈"));
  EXPECT_THAT(ladder[0], HasSubstr("4 闪耀的前辈 3/35 860"));
  EXPECT_THAT(ladder[2], HasSubstr("申请加入"));

  Tap("BtnGuildCreate");
  EXPECT_EQ(TextOf(UI_GUILD, "TxtCondContent"), "等级需达到35级");
  EXPECT_EQ(TextOf(UI_GUILD, "TxtMoneyDesc"), Text(base().nMoney2 + base().nMoney3, "个。（其中付费钻石",
                                                   base().nMoney3, "个，免费钻石", base().nMoney2, "个）"));
  Tap("BtnCreate");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "创建学院");
  EXPECT_EQ(CloseBox(), "请填写学院名称");
  Tap("BtnGuildNameBox");
  Type("  梦想学院 ");
  Tap("BtnCreate");
  EXPECT_EQ(CloseBox(), "请选择学院图标");
  Tap("BtnIconSelect");
  Tap("GrdIconList/5");
  // Each of the eight icons in its frame, four to a row; the one picked framed as chosen and ticked.
  const standin::Control& icons = At(UI_GUILD, "GrdIconList");
  EXPECT_EQ(icons.GridSize(), std::pair(2, 4));
  EXPECT_EQ(CellParts(icons, 5), (std::map<int, std::string>{{1, "image/ui/common/frame_size_2_9sprite"},
                                                             {4, "image/ui/common/gonghui_icon_6"},
                                                             {5, "image/ui/common/frame_select_9sprite"},
                                                             {12, "image/ui/common/check_mark"}}));
  EXPECT_EQ(CellParts(icons, 0), (std::map<int, std::string>{{1, "image/ui/common/frame_size_2_9sprite"},
                                                             {4, "image/ui/common/gonghui_icon_1"}}));
  Tap("BtnIconSured");
  EXPECT_FALSE(At(UI_GUILD, "TxtSelectIcon").IsVisible());
  EXPECT_EQ(At(UI_GUILD, "BtnIconSelect").Images().normal, "image/ui/common/gonghui_icon_6");
  const Number paid = base().nMoney3;
  Tap("BtnCreate");
  EXPECT_EQ(CloseBox(), "创建学院成功");
  EXPECT_EQ(paid - base().nMoney3, core::CREATE_GUILD_COST_MONEY3);
  EXPECT_FALSE(IsOpen(UI_GUILD));
  ASSERT_TRUE(IsOpen(UI_GUILD_HOME));
  EXPECT_EQ(TextOf(UI_GUILD_HOME, "TxtGuildName"), "梦想学院");
  EXPECT_EQ(TextOf(UI_GUILD_HOME, "TxtCount"), "1/20");
  EXPECT_EQ(TextOf(UI_GUILD_HOME, "TxtRank"), "5") << "the last of the five academies on the ladder";
  EXPECT_EQ(Membership()->sGuildName, "梦想学院");
  EXPECT_TRUE(At(UI_GUILD_HOME, "BtnChangeName").IsVisible());
  // A new academy has no announcement yet.
  Tap("BtnAnnouncement");
  EXPECT_EQ(TextOf(UI_GUILD_HOME, "TxtInputAnnouncement"), "暂无学院公告");
  Tap("BtnAnnouncementClose");

  // The first rename is free; the second costs diamonds, taken with the server's answer.
  const Number diamonds = base().nMoney2 + base().nMoney3;
  for (const char* name : {"新梦想", "老梦想"}) {
    Tap("BtnChangeName");
    ASSERT_TRUE(IsOpen(UI_GUILD_CHANGENAME));
    Tap("BtnInputName");
    Type(name);
    Tap("BtnSure");
    Tap("确定");
    EXPECT_EQ(CloseBox(), "修改学院名成功");
    ASSERT_TRUE(IsOpen(UI_GUILD_HOME));
    EXPECT_EQ(TextOf(UI_GUILD_HOME, "TxtGuildName"), name);
  }
  EXPECT_EQ(diamonds - base().nMoney2 - base().nMoney3, core::GUILD_RENAME_COST_MONEY2);
  EXPECT_EQ(Membership()->sGuildName, "老梦想");

  // A new academy has not the level for the advisers (3) nor for the welfare (2): their tiles are locked with the
  // level and the name.
  EXPECT_THAT(At(UI_GUILD_HOME, "GrdActList").Cells()[3], HasSubstr("3 星顾问"));
  const std::vector<std::map<int, std::string>> tiles = {
      {{1, "image/ui/guild/act_hall"}},
      {{1, "image/ui/guild/act_view"}},
      {{1, "image/ui/guild/act_shop"}},
      {{1, "image/ui/guild/act_locked"}, {2, " 3"}, {3, " 星顾问"}},
      {{1, "image/ui/guild/act_locked"}, {2, " 2"}, {3, " 星福利"}},
      {{1, "image/ui/guild/act_more"}},
  };
  EXPECT_EQ(At(UI_GUILD_HOME, "GrdActList").GridSize(), std::pair(2, 3)) << "three to a row";
  for (int tile = 0; tile < Count(tiles); ++tile) {
    EXPECT_EQ(CellParts(At(UI_GUILD_HOME, "GrdActList"), tile), tiles[tile]) << tile;
  }
  Tap("GrdActList/3");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "学院信息");
  EXPECT_EQ(CloseBox(), "您的学院等级不足3级，尚未开启星顾问功能");
  Tap("GrdActList/4");
  EXPECT_EQ(CloseBox(), "您的学院等级不足2级，尚未开启星福利功能");
  EXPECT_TRUE(IsOpen(UI_GUILD_HOME));
}

TEST_F(Academy, AJoinRequestIsMarkedAndAnotherPlayersAcademyTakesThePlayerIn) {
  Enter(R"({"base": {"level": 20}})");
  Open(UI_GUILD, 1);
  std::vector<std::string> shown = Rows(UI_GUILD, "TbvSearchList");
  ASSERT_EQ(shown.size(), 4u);
  Tap("BtnSearchBox");
  Type("903002");
  Tap("BtnSearch");
  shown = Rows(UI_GUILD, "TbvSearchList");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_THAT(shown[0], HasSubstr("低调做人，高调演戏"));
  Tap("TbvSearchList/0/10");
  EXPECT_EQ(CloseBox(), "申请成功");
  EXPECT_EQ(Membership()->sGuildId, "903002");
  EXPECT_THAT(Rows(UI_GUILD, "TbvSearchList")[0], HasSubstr("已申请"));
  Tap("BtnClose");
  Open(UI_GUILD_HOME);
  EXPECT_EQ(TextOf(UI_GUILD_HOME, "TxtGuildName"), "月影学院");
  EXPECT_EQ(TextOf(UI_GUILD_HOME, "TxtRank"), "2") << "its place on the ladder, second by experience";
  EXPECT_FALSE(At(UI_GUILD_HOME, "BtnChangeName").IsVisible());
}

// An academy of as many members as its level holds is full, with no button to apply; one short of it may be applied to.
TEST_F(Academy, AFullAcademyOffersNoApplication) {
  files.Override("/common/guild/level.csv",
                 "level,exp,member_max\n1,1000,3\n2,3000,3\n3,8000,3\n4,20000,3\n5,50000,3\n");
  Enter(R"({"base": {"level": 20}})");
  Open(UI_GUILD);
  const std::vector<std::string> ladder = Rows(UI_GUILD, "TbvGuildList");
  ASSERT_EQ(ladder.size(), 4u);
  const auto row = [&ladder](std::string_view name) {
    return *std::ranges::find_if(ladder, [name](const std::string& text) { return HasText(text, name); });
  };
  EXPECT_THAT(row("星光学院"), AllOf(HasSubstr(" 3/3 "), HasSubstr("人数已满"), Not(HasSubstr("申请加入"))));
  EXPECT_THAT(row("晚风剧社"), AllOf(HasSubstr(" 4/3 "), HasSubstr("人数已满"), Not(HasSubstr("申请加入"))));
  EXPECT_THAT(row("月影学院"), AllOf(HasSubstr(" 2/3 "), HasSubstr("申请加入"), Not(HasSubstr("人数已满"))));
  EXPECT_THAT(row("初心社"), AllOf(HasSubstr(" 1/3 "), HasSubstr("申请加入"), Not(HasSubstr("人数已满"))));
}

// An application made from the recommendations marks that academy there, as it stays marked when the batch turns.
TEST_F(Academy, AnApplicationFromTheRecommendationsIsMarkedAmongThem) {
  Enter(R"({"base": {"level": 20}})");
  server.On(core::action::REQUEST_JOIN_GUILD, [this](const std::string& id) {
    server.Send(core::message::REQUEST_JOIN_GUILD, {.status = core::GUILD_COMMON_SUCESS, .id = id});
  });
  Open(UI_GUILD, 1);
  ASSERT_THAT(Rows(UI_GUILD, "TbvSearchList")[1], HasSubstr("月影学院"));
  Tap("TbvSearchList/1/10");
  EXPECT_EQ(CloseBox(), "申请成功");
  for (const char* turn : {"first", "turned"}) {
    const std::vector<std::string> shown = Rows(UI_GUILD, "TbvSearchList");
    ASSERT_EQ(shown.size(), 4u) << turn;
    EXPECT_THAT(shown[1], HasSubstr("已申请")) << turn;
    EXPECT_THAT(shown[0], HasSubstr("申请加入")) << turn;
    Tap("BtnChange");
  }
}

// A request made with the finder closed and the ladder never asked for marks the academy among the recommendations
// held, and there alone.
TEST_F(Academy, AJoinRequestMarksTheHeldRecommendationsWithoutTheLadder) {
  Enter(R"({"base": {"level": 20}})");
  server.On(core::action::REQUEST_JOIN_GUILD, [this](const std::string& id) {
    server.Send(core::message::REQUEST_JOIN_GUILD, {.status = core::GUILD_COMMON_SUCESS, .id = id});
  });
  ASSERT_TRUE(game().Get<Guild>().QueryRandomRecommend());
  Settle();
  ASSERT_TRUE(game().Get<Guild>().GetRandomRecommendList());
  const std::string id = game().Get<Guild>().GetRandomRecommendList()->at(1).guild_id;
  ASSERT_TRUE(game().Get<Guild>().RequestJoinGuild(id));
  Settle();
  EXPECT_EQ(CloseBox(), "申请成功");
  EXPECT_FALSE(game().Get<Guild>().GetLadderInfo());
  const std::vector<core::GuildEntry>& held = *game().Get<Guild>().GetRandomRecommendList();
  for (const core::GuildEntry& entry : held) EXPECT_EQ(entry.request_flag, entry.guild_id == id) << entry.guild_id;
}

// The recommendations show four at a time, going on round the list at each change.
// A list of four or fewer is shown whole at every change.
TEST_F(Academy, TheRecommendationsShowFourAtATimeRoundTheList) {
  const std::pair<int, std::vector<std::vector<int>>> cases[] = {
      {6, {{1, 2, 3, 4}, {5, 6, 1, 2}, {3, 4, 5, 6}}},
      {3, {{1, 2, 3}, {1, 2, 3}, {1, 2, 3}}},
  };
  for (const auto& [count, batches] : cases) {
    SCOPED_TRACE(count);
    if (host.IsRunning()) host.Quit();
    Enter(R"({"base": {"level": 20}})");
    std::vector<core::GuildEntry> held;
    for (int i = 1; i <= count; ++i) held.push_back({.guild_id = Text(904000 + i), .name = Text("推荐", i, "号")});
    server.On(core::action::RANDOM_RECOMMEND, [this, held] { server.Send(core::message::RANDOM_RECOMMEND, held); });
    Open(UI_GUILD, 1);
    for (const std::vector<int>& batch : batches) {
      const std::vector<std::string> rows = Rows(UI_GUILD, "TbvSearchList");
      ASSERT_EQ(rows.size(), batch.size());
      for (int i = 0; i < Count(rows); ++i) EXPECT_THAT(rows[i], HasSubstr(Text("推荐", batch[i], "号"))) << i;
      Tap("BtnChange");
    }
  }
}

// A search gives its answer alone: the recommendations shown before it go, also when no academy has that number, so
// that no row of them stays with a join button that has nothing behind it.
TEST_F(Academy, ASearchThatFindsNothingLeavesNoRowsOfTheRecommendationsBefore) {
  Enter(R"({"base": {"level": 20}})");
  Open(UI_GUILD, 1);
  ASSERT_EQ(Rows(UI_GUILD, "TbvSearchList").size(), 4u);
  Tap("BtnSearchBox");
  Type("999999");
  Tap("BtnSearch");
  EXPECT_EQ(CloseBox(), "未找到您输入的学院编号，请重新输入");
  EXPECT_THAT(Rows(UI_GUILD, "TbvSearchList"), testing::IsEmpty());
  Tap("BtnChange");
  EXPECT_EQ(Rows(UI_GUILD, "TbvSearchList").size(), 4u);
}

// With no academy to recommend the page says it has none, until a search finds one.
TEST_F(Academy, ASearchThatFindsAnAcademyTakesAwayTheNoDataText) {
  server.On(core::action::RANDOM_RECOMMEND, [this] {
    server.Send(core::message::RANDOM_RECOMMEND,
                core::GuildAnswer<std::vector<core::GuildEntry>>{std::vector<core::GuildEntry>{}});
  });
  Enter(R"({"base": {"level": 20}})");
  Open(UI_GUILD, 1);
  EXPECT_THAT(Rows(UI_GUILD, "TbvSearchList"), testing::IsEmpty());
  EXPECT_TRUE(At(UI_GUILD, "TxtNoSearchData").IsVisible());
  Tap("BtnSearchBox");
  Type("903001");
  Tap("BtnSearch");
  EXPECT_EQ(Rows(UI_GUILD, "TbvSearchList").size(), 1u);
  EXPECT_FALSE(At(UI_GUILD, "TxtNoSearchData").IsVisible());
}

// An empty number is asked for and not sent; a search sent shows the loading mark until its answer comes.
TEST_F(Academy, ASearchWantsANumberAndShowsItIsLoadingUntilTheAnswer) {
  Enter(R"({"base": {"level": 20}})");
  Open(UI_GUILD, 1);
  Tap("BtnSearch");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "学院信息");
  EXPECT_EQ(CloseBox(), "请输入您要查找的学院编号");
  EXPECT_TRUE(Sent("search_guild").empty());

  server.On(core::action::SEARCH_GUILD, [] {});
  EXPECT_FALSE(At(UI_GUILD, "ImgSearchLoading").IsVisible());
  Tap("BtnSearchBox");
  Type("999999");
  Tap("BtnSearch");
  EXPECT_EQ(Count(Sent("search_guild")), 1);
  EXPECT_TRUE(At(UI_GUILD, "ImgSearchLoading").IsVisible());
  EXPECT_THAT(Rows(UI_GUILD, "TbvSearchList"), testing::IsEmpty()) << "the recommendations go at once";
  Wait({.seconds = 1});
  EXPECT_TRUE(At(UI_GUILD, "ImgSearchLoading").IsVisible());
  Receive(core::message::SEARCH_GUILD, core::GuildAnswer<core::GuildSearchResult>{core::GUILD_COMMON_ERROR});
  Wait({.seconds = 1});
  EXPECT_FALSE(At(UI_GUILD, "ImgSearchLoading").IsVisible());
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "学院信息");
  EXPECT_EQ(CloseBox(), "未找到您输入的学院编号，请重新输入");
  // Another search so soon after is held back.
  Tap("BtnSearch");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "学院搜索");
  EXPECT_EQ(CloseBox(), "您的操作过于频繁,请稍后再试。");
  EXPECT_EQ(Count(Sent("search_guild")), 1);
  // Cancelling the number empties its box and brings the recommendations back; a search then asks for a number.
  EXPECT_EQ(TextOf(UI_GUILD, "TxtSearchContent"), "999999");
  Tap("BtnCancelInpput");
  EXPECT_EQ(TextOf(UI_GUILD, "TxtSearchContent"), "");
  EXPECT_EQ(Rows(UI_GUILD, "TbvSearchList").size(), 4u);
  Tap("BtnSearch");
  EXPECT_EQ(CloseBox(), "请输入您要查找的学院编号");
  EXPECT_EQ(Count(Sent("search_guild")), 1);
}

}  // namespace
}  // namespace perlan::client

namespace perlan::client {
namespace {

class AcademyMember : public Academy {
 protected:
  // A student of another player's academy since yesterday.
  void Join(const char* academy = "903001") {
    Enter(R"({"base": {"level": 20}})");
    ASSERT_TRUE(game().Get<Guild>().RequestJoinGuild(academy));
    Settle();
    CloseBox();
    ASSERT_TRUE(Membership()->sGuildId);
  }
  int Asked() { return Count(Sent("query_myguild")); }
};

// The chat asks for the member's academy on the way in, without covering the screen while the record comes.
TEST_F(AcademyMember, TheChatAsksForTheAcademyWithoutTheWaitingScreen) {
  Join();
  const int before = Asked();
  ui().OpenWindow(UI_CHANNELCHAT);
  EXPECT_FALSE(IsOpen(UI_WAITING));
  Settle();
  EXPECT_EQ(Asked() - before, 1);
}

// The menu tip asks once a minute; a record query that was answered with a number is not asked every frame.
TEST_F(AcademyMember, TheMenuTipAsksForTheRecordOnceAMinuteAlsoAfterAnError) {
  Join();
  server.On(core::action::QUERY_MYGUILD,
            [this] { server.Send(core::message::QUERY_MYGUILD, core::GUILD_COMMON_ERROR); });
  const int before = Asked();
  const Number askedAt = game().host.clock.GetProcessTime();
  EXPECT_FALSE(game().Get<Guild>().CheckGuildTips());
  Settle();
  for (int frame = 0; frame < 5; ++frame) EXPECT_FALSE(game().Get<Guild>().CheckGuildTips());
  EXPECT_EQ(Asked() - before, 1);
  host.Wait(askedAt + 59.9 - game().host.clock.GetProcessTime());
  game().Get<Guild>().CheckGuildTips();
  host.Wait(0.1);
  EXPECT_EQ(Asked() - before, 1) << "not before a whole minute";
  Wait({.seconds = 61});
  game().Get<Guild>().CheckGuildTips();
  game().Get<Guild>().CheckGuildTips();
  EXPECT_EQ(Asked() - before, 2);
}

// While a window that shows the academy's record is open, the menu tip leaves the query to it: one that falls due
// then waits until the window has closed.
TEST_F(AcademyMember, TheMenuTipWaitsWhileAWindowOfTheAcademyIsOpen) {
  Join();
  const std::pair<WindowKey, std::function<void()>> windows[] = {
      {UI_CHANNELCHAT, [this] { Open(UI_CHANNELCHAT); }},
      {UI_GUILD_HOME, [this] { Open(UI_GUILD_HOME); }},
      {UI_GUILD_WELFARE, [this] { Open(UI_GUILD_WELFARE); }},
      {UI_RED_PACKET, [this] { Open(UI_RED_PACKET); }},
  };
  for (const auto& [window, open] : windows) {
    SCOPED_TRACE(window.name);
    open();
    ASSERT_TRUE(IsOpen(window));
    Wait({.seconds = 61});
    const int before = Asked();
    for (int frame = 0; frame < 3; ++frame) EXPECT_FALSE(game().Get<Guild>().CheckGuildTips());
    Settle();
    EXPECT_EQ(Asked(), before);
    ui().CloseOtherWindow();
    Settle();
    game().Get<Guild>().CheckGuildTips();
    Settle();
    EXPECT_EQ(Asked(), before + 1);
  }
}

// The tip for yesterday's interview reward is the academy's: once she has left it, the record still held from it
// shows none.
TEST_F(AcademyMember, TheMenuTipForTheInterviewRewardGoesWithTheAcademy) {
  Join();
  Relogin({.days = 1});
  ui().CloseOtherWindow();
  Guild& guild = game().Get<Guild>();
  guild.CheckGuildTips();
  Settle();
  ASSERT_TRUE(guild.CheckGuildTips()) << "a member since yesterday, of an academy with 26 interviews yesterday";
  ASSERT_TRUE(guild.QuitGuild());
  Settle();
  EXPECT_EQ(CloseBox(), "成功退出学院");
  ASSERT_FALSE(Membership()->sGuildId);
  for (int frame = 0; frame < 3; ++frame) {
    host.Frame();
    EXPECT_FALSE(guild.CheckGuildTips());
  }
  Wait({.seconds = 61});
  for (int frame = 0; frame < 3; ++frame) EXPECT_FALSE(guild.CheckGuildTips());
}

// A player in no academy asks for no academy record. The menu tip, asked in every frame, asks for none then, once it
// is due or not, and asks as soon as she has joined an academy.
TEST_F(AcademyMember, WithoutAnAcademyTheMenuTipAsksNothingUntilSheJoins) {
  Enter(R"({"base": {"level": 20}})");
  const auto frames = [this](int count) {
    for (int frame = 0; frame < count; ++frame) {
      host.Frame();
      EXPECT_FALSE(game().Get<Guild>().CheckGuildTips());
    }
  };
  const int asked = Asked();
  frames(50);
  Wait({.seconds = 61});
  frames(2);
  EXPECT_EQ(Asked(), asked);
  ASSERT_TRUE(game().Get<Guild>().RequestJoinGuild("903001"));
  Settle();
  CloseBox();
  ASSERT_TRUE(Membership()->sGuildId);
  frames(1);
  EXPECT_EQ(Asked(), asked + 1);
  EXPECT_EQ(std::ranges::count(log.lines, "refused: the action query_myguild"), 0);
}

// Her membership and post reach the server before her phone, so the academy's rules leave them to the server's answer;
// her phone asks only what its own record allows: a student none of an officer's or the master's requests, and a
// player in no academy none of a member's.
TEST_F(AcademyMember, HerPhoneAsksOnlyWhatHerOwnRecordAllows) {
  const auto sent = [this](std::initializer_list<std::string_view> names) {
    size_t count = 0;
    for (const std::string_view name : names) count += Sent(name).size();
    return count;
  };
  Join();
  Guild& guild = game().Get<Guild>();
  EXPECT_FALSE(guild.ApproveJoinGuild("200002", true));
  EXPECT_FALSE(guild.KickOutGuild("200002"));
  EXPECT_FALSE(guild.SetPost("200002", core::GUILD_MEMBER_TYPE_ELDERS));
  EXPECT_FALSE(guild.ChangeGuildInfo({.announcement = "加油"}));
  EXPECT_EQ(BoxText(), "修改学院资料失败");
  CloseBox();
  EXPECT_FALSE(guild.ChangeGuildName("月光学院"));
  EXPECT_FALSE(guild.QueryMemberRequest());
  EXPECT_EQ(sent({"approve_join_guild", "kick_out_guild", "set_post_guild", "change_guild_info", "change_guild_name",
                  "query_member_request"}),
            0u);

  ASSERT_TRUE(guild.QuitGuild());
  Settle();
  CloseBox();
  ASSERT_FALSE(Membership()->sGuildId);
  const std::initializer_list<std::string_view> members{
      "quit_guild",          "query_myguild",       "query_member_detail",  "query_guild_msg",
      "send_guild_msg",      "begin_interview",     "cancel_interview_cd",  "interview_reward",
      "query_adviser_favor", "query_adviser_event", "query_adviser_ladder", "query_adviser_ladder_his"};
  const size_t before = sent(members);
  EXPECT_FALSE(guild.QuitGuild());
  EXPECT_FALSE(guild.QueryMyGuild(true));
  EXPECT_FALSE(guild.QueryMemberDetail());
  EXPECT_FALSE(guild.QueryGuildChatList());
  EXPECT_FALSE(guild.SendGuildMsg("大家好"));
  EXPECT_FALSE(guild.StartInterview(1));
  EXPECT_FALSE(guild.CancelInterviewCd());
  EXPECT_FALSE(guild.GetInterviewReward());
  EXPECT_FALSE(guild.QueryAdviserFavor());
  EXPECT_FALSE(guild.QueryAdviserEvent());
  EXPECT_FALSE(guild.QueryAdviserLadder(core::ADVISER_REWARD_STUDIO));
  EXPECT_FALSE(guild.QueryAdviserLadderHis(core::ADVISER_REWARD_STUDIO));
  EXPECT_EQ(sent(members), before);
}

// The home that got no record waits with its buttons and asks again.
TEST_F(AcademyMember, AHomeWithoutItsRecordWaitsAndAsksAgain) {
  Join();
  server.On(core::action::QUERY_MYGUILD,
            [this] { server.Send(core::message::QUERY_MYGUILD, core::GUILD_COMMON_ERROR); });
  const int before = Asked();
  Open(UI_GUILD_HOME);
  Tap("BtnQuit");
  EXPECT_FALSE(IsOpen(UI_MSGBOX));
  EXPECT_FALSE(CanTap("GrdActList/0"));
  Tap("BtnAnnouncement");
  EXPECT_FALSE(At(UI_GUILD_HOME, "ImgChangeAnnouncementBg").IsVisible()) << "no announcement to show yet";
  server.On(core::action::QUERY_MYGUILD, [this] {
    server.Send(core::message::QUERY_MYGUILD,
                core::GuildRecord{.guild_id = "903001", .name = "星光学院", .exp = 20000});
  });
  Wait({.seconds = 6});
  EXPECT_EQ(TextOf(UI_GUILD_HOME, "TxtGuildName"), "星光学院");
  EXPECT_EQ(TextOf(UI_GUILD_HOME, "TxtRank"), "未进入前10") << "a record without its place on the ladder";
  EXPECT_GE(Asked() - before, 2);
  Tap("BtnQuit");
  EXPECT_EQ(BoxText(), "您确定要退出学院么？退出后需要间隔24小时，才可重新申请加入学院哦~");
  Tap("确定");
  EXPECT_EQ(CloseBox(), "成功退出学院");
  EXPECT_FALSE(IsOpen(UI_GUILD_HOME));
  EXPECT_FALSE(Membership()->sGuildId);
}

// The home asks again once five seconds have passed since its last ask, not a frame later.
TEST_F(AcademyMember, TheHomeAsksAgainFiveSecondsAfterItsLastAsk) {
  Join();
  server.On(core::action::QUERY_MYGUILD,
            [this] { server.Send(core::message::QUERY_MYGUILD, core::GUILD_COMMON_ERROR); });
  const Guild& guild = game().Get<Guild>();
  ui().OpenWindow(UI_GUILD_HOME);
  ASSERT_TRUE(guild.IsQueryingMyGuild());
  const Number askedAt = game().host.clock.GetProcessTime();
  host.Frame(1000);
  ASSERT_FALSE(guild.IsQueryingMyGuild()) << "the answer held no record";
  host.Frame(3980);
  EXPECT_FALSE(guild.IsQueryingMyGuild()) << "not yet five seconds";
  host.Frame();
  ASSERT_EQ(game().host.clock.GetProcessTime() - askedAt, 5);
  EXPECT_TRUE(guild.IsQueryingMyGuild()) << "five seconds since the ask";
}

// The home shows the academy's record as it is now: a push while it is open changes what it shows and what its
// buttons use.
TEST_F(AcademyMember, TheHomeFollowsTheAcademysRecordWhileItIsOpen) {
  Join();
  Open(UI_GUILD_HOME);
  const std::string count = TextOf(UI_GUILD_HOME, "TxtCount");
  ASSERT_THAT(count, HasSubstr("/"));
  server.Send(
      core::message::NOTIFY_GUILD_INFO,
      core::GuildRecordPatch{.fields = Record{{"member_count", 7}, {"notice", "今晚八点见"}, {"interview_count", 3}}});
  Settle();
  EXPECT_EQ(TextOf(UI_GUILD_HOME, "TxtCount"), Text("7", count.substr(count.find('/'))));
  EXPECT_EQ(TextOf(UI_GUILD_HOME, "TxtNotice"), "今晚八点见");
  Tap("GrdActList/1");
  ASSERT_TRUE(IsOpen(UI_GUILD_VIEW)) << Screen();
  EXPECT_THAT(TextOf(UI_GUILD_VIEW, "TxtFinishProgress"), HasSubstr("学院目前完成:3次"));
}

// Ten requests an hour, counted on the device also across logins.
TEST_F(Academy, TenJoinRequestsAnHourAreAllowedAlsoAfterLoggingInAgain) {
  Enter(R"({"base": {"level": 20}})");
  server.On(core::action::REQUEST_JOIN_GUILD, [this](const std::string& id) {
    server.Send(core::message::REQUEST_JOIN_GUILD, {.status = core::GUILD_COMMON_SUCESS, .id = id});
  });
  for (int request = 0; request < 10; ++request) {
    ASSERT_TRUE(game().Get<Guild>().RequestJoinGuild("903002"));
    Settle();
    EXPECT_EQ(CloseBox(), "申请成功");
  }
  EXPECT_FALSE(game().Get<Guild>().RequestJoinGuild("903002"));
  EXPECT_EQ(TitledBox(host), Titled("申请失败", "短时间内学院申请次数太多！"));
  CloseBox();
  const Value kept = game().Get<Client>().ReadSave(Text(ACCOUNT, "/requsetjoin"));
  ASSERT_TRUE(kept.AsList()) << "the device's own file, under its name as it stands";
  EXPECT_EQ(Count(*kept.AsList()), 10);
  Relogin({.minutes = 30});
  ui().CloseOtherWindow();
  EXPECT_FALSE(game().Get<Guild>().RequestJoinGuild("903002"));
  EXPECT_EQ(CloseBox(), "短时间内学院申请次数太多！");
  Wait({.minutes = 31});
  EXPECT_TRUE(game().Get<Guild>().RequestJoinGuild("903002"));
}

// A paid rename that the player can't pay is no success, whatever the server said.
TEST_F(Academy, ARenameThatCouldNotBePaidIsReportedAsFailed) {
  Enter(R"({"base": {"level": 35, "money2": 0, "money3": 200}})");
  Open(UI_GUILD, 2);
  Tap("BtnGuildNameBox");
  Type("晨光学院");
  Tap("BtnIconSelect");
  Tap("GrdIconList/0");
  Tap("BtnIconSured");
  Tap("BtnCreate");
  CloseBox();
  server.On(core::action::CHANGE_GUILD_NAME, [this](const std::string& name) {
    server.Send(core::message::CHANGE_GUILD_NAME,
                core::GuildRenaming{
                    .status = core::GUILD_COMMON_SUCESS, .renamed = true, .old_name = "晨光学院", .new_name = name});
  });
  ASSERT_TRUE(game().Get<Guild>().ChangeGuildName("暮光学院"));
  Settle();
  EXPECT_EQ(CloseBox(), "修改学院名失败");
  EXPECT_FALSE(IsOpen(UI_GUILD_HOME) && BoxText() == "修改学院名成功");
}

}  // namespace
}  // namespace perlan::client

namespace perlan::client {
namespace {

// A member's portrait in the hall is fetched once, however often the list is drawn while it comes.
TEST_F(AcademyMember, TheHallFetchesEachPortraitOnce) {
  int fetched = 0;
  host.web.Route("https://faces.perlan.test/", "", [&fetched](const auto&) {
    ++fetched;
    return standin::WebAnswer{.body = "picture"};
  });
  host.lobby().ChangeSocial("200002", [](standin::SocialRecord& record) {
    record.album = {{.url = "https://faces.perlan.test/200002-?.jpg", .portrait = true, .audit = true}};
  });
  Join();
  Open(UI_GUILD_HALL);
  Tap("TbvMemberList/1");
  Tap("TbvMemberList/2");
  Settle();
  EXPECT_EQ(fetched, 1);
  const std::vector<std::string> rows = At(UI_GUILD_HALL, "TbvMemberList").Cells(true);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_THAT(rows, Contains(HasSubstr("https://faces.perlan.test/200002-")));
  for (const std::string& row : rows) EXPECT_THAT(row, Not(HasSubstr("network_connect")));
}

// A portrait that fails leaves the member chosen meanwhile on the stage, and is asked for again when its row is next
// drawn.
TEST_F(AcademyMember, AFailedPortraitKeepsTheChoiceAndIsAskedForAgain) {
  int fetched = 0;
  bool fails = true;
  host.web.Route("https://faces.perlan.test/", "", [&](const auto&) {
    ++fetched;
    return fails ? standin::WebAnswer{.status = host::KV_HTTP_NOT_FOUND, .delay = 3}
                 : standin::WebAnswer{.body = "picture"};
  });
  host.lobby().ChangeSocial("200002", [](standin::SocialRecord& record) {
    record.album = {{.url = "https://faces.perlan.test/200002-?.jpg", .portrait = true, .audit = true}};
  });
  Join();
  Open(UI_GUILD_HALL);
  Tap("TbvMemberList/2");
  const std::string chosen = TextOf(UI_GUILD_HALL, "TxtName");
  Wait({.seconds = 4});
  ASSERT_EQ(fetched, 1);
  EXPECT_EQ(TextOf(UI_GUILD_HALL, "TxtName"), chosen);
  fails = false;
  Tap("TbvMemberList/1");
  Settle();
  EXPECT_EQ(fetched, 2);
  EXPECT_THAT(At(UI_GUILD_HALL, "TbvMemberList").Cells(true), Contains(HasSubstr("https://faces.perlan.test/200002-")));
}

// On a slow link the hall shows its loading mark alone until the members come.
TEST_F(AcademyMember, TheHallWaitsForItsMembersUnderTheLoadingMark) {
  Join();
  host.link.lag = 5;
  Open(UI_GUILD_HALL);
  EXPECT_TRUE(At(UI_GUILD_HALL, "ImgLoading").IsVisible());
  EXPECT_FALSE(At(UI_GUILD_HALL, "TbvMemberList").IsVisible());
  Wait({.seconds = 11});
  EXPECT_FALSE(At(UI_GUILD_HALL, "ImgLoading").IsVisible());
  EXPECT_TRUE(At(UI_GUILD_HALL, "TbvMemberList").IsVisible());
  EXPECT_THAT(At(UI_GUILD_HALL, "TbvMemberList").Cells(), testing::SizeIs(4));
}

// The member selected in the hall stands in her outfit, with the underwear that it leaves room for.
TEST_F(AcademyMember, TheHallShowsTheSelectedMemberDressed) {
  Join();
  Open(UI_GUILD_HALL);
  const int members = static_cast<int>(At(UI_GUILD_HALL, "TbvMemberList").Cells().size());
  ASSERT_GE(members, 2);
  for (int row = 0; row < members; ++row) {
    Tap(Text("TbvMemberList/", row));
    EXPECT_THAT(At(UI_GUILD_HALL, "AvtMember").Content(),
                testing::AllOf(HasSubstr("image/avatar/body/"), HasSubstr("image/avatar/top/")))
        << row;
  }
}

// A member with one child stands on the left with the child on the right; with two she stands in the middle, the
// daughter on her left.
TEST_F(AcademyMember, TheHallPlacesTheSelectedMembersChildren) {
  struct Case {
    const char* babies;
    std::string middle, left, right;
  };
  const std::vector<Case> cases{
      {R"([{"sex": 2}])", "", "parent", "son"},
      {R"([{"sex": 2}, {"sex": 1}])", "parent", "daughter", "son"},
      {R"([{"sex": 1}, {"sex": 2}])", "parent", "daughter", "son"},
  };
  // Who a figure shows: a grown body, a girl's top or a boy's trousers alone.
  const auto who = [this](const char* figure) -> std::string {
    const standin::Control& shown = At(UI_GUILD_HALL, figure);
    const std::string parts = shown.Content();
    if (!shown.IsVisible() || parts.empty()) return "";
    if (parts.find("avatar/body/") != std::string::npos) return "parent";
    return parts.find("child_top") != std::string::npos ? "daughter" : "son";
  };
  Join();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.babies);
    host.link.tamper = [babies = Json(c.babies)](ProtocolMessage& message) {
      if (message.name != "query_member_detail" || !message.data.AsList()) return;
      for (Value& member : *message.data.AsList()) member.AsRecord()->Set("baby", babies);
    };
    Open(UI_GUILD_HALL);
    Tap("TbvMemberList/0");
    EXPECT_EQ(who("AvtMember"), c.middle);
    EXPECT_EQ(who("AvtMother"), c.left);
    EXPECT_EQ(who("AvtBaby"), c.right);
    ui().CloseWindow(UI_GUILD_HALL);
    Settle();
  }
  host.link.tamper = nullptr;
}

}  // namespace
}  // namespace perlan::client

namespace perlan::client {
namespace {

// Changes the first sample academy, which the player joins, on the server.
void ChangeAcademy(standin::Host& host, const std::function<void(Record&)>& change) {
  Value table = host.lobby().store.ReadJson("server/academies.json");
  change(*table.AsRecord()->Find("academies")->AsList()->front().AsRecord());
  host.lobby().store.WriteJson("server/academies.json", table);
}

// The sample academy's members as the hall receives them, in this order: a student, the player, a student too, the
// counsellor and the master, with their activity, welfare and contributions to the advisers.
void SetHallMembers(standin::Host& host) {
  const auto shares = [](std::initializer_list<std::pair<int, int>> counts) {
    List list;
    for (const auto& [type, count] : counts) list.push_back(Record{{"type", type}, {"count", count}});
    return Value(list);
  };
  const std::map<std::string, Record> members = {
      {"200001", Record{{"days_active", 90},
                        {"total_active", 800},
                        {"welfare_point", 30},
                        {"today_adviser", shares({{1, 5}})},
                        {"week_adviser", shares({{1, 70}})}}},
      {"001001", Record{{"days_active", 150},
                        {"total_active", 160},
                        {"welfare_point", 80},
                        {"today_adviser", shares({{2, 7}})},
                        {"week_adviser", shares({{2, 11}, {3, 4}})}}},
      {"200002", Record{{"days_active", 180}, {"total_active", 2100}, {"welfare_point", 30}}},
      {"200003", Record{{"days_active", 300},
                        {"total_active", 5200},
                        {"welfare_point", 60},
                        {"today_adviser", shares({{1, 400}, {2, 50}})},
                        {"week_adviser", shares({{1, 9000}, {3, 1000}})}}},
  };
  ChangeAcademy(host, [&members](Record& academy) {
    List ordered;
    for (const char* account : {"200001", "001001", "200002", "200003"}) {
      for (const Value& member : *academy.Find("members")->AsList()) {
        if (member["account"] != Value(account)) continue;
        Value changed = member;
        for (const auto& [key, value] : members.at(account)) changed.AsRecord()->Set(key, value);
        ordered.push_back(changed);
      }
    }
    academy.Set("members", ordered);
  });
}

// Each view of the hall has its title, its score and order within a post, its detail and the screen it returns to.
TEST_F(AcademyMember, TheHallsViewsScoreSortAndReturnEachInTheirOwnWay) {
  struct Case {
    GuildHallArgs args;
    std::string title;
    std::vector<std::string> scores;  // master, counsellor, then the students
    std::string detailLabel, detail;  // of the master, selected at opening
    WindowKey back;
  };
  const std::vector<Case> cases = {
      {{},
       "学院大厅",
       {"校长 7日活跃度：300", "辅导员 7日活跃度：180", "学员 7日活跃度：150", "学员 7日活跃度：90"},
       "总活跃度：",
       "5200",
       UI_GUILD_HOME},
      {{.nShowType = 7},
       "学院大厅",
       {"校长 7日活跃度：300", "辅导员 7日活跃度：180", "学员 7日活跃度：150", "学员 7日活跃度：90"},
       "总活跃度：",
       "5200",
       UI_GUILD_HOME},
      {{.nShowType = SHOW_TYPE_WELFARE},
       "星福利",
       {"校长 今日福利值：60", "辅导员 今日福利值：30", "学员 今日福利值：80", "学员 今日福利值：30"},
       "今日福利值：",
       "60",
       UI_GUILD_WELFARE},
      {{.nShowType = SHOW_TYPE_ADVISER, .nType = core::ADVISER_REWARD_ESTIMATE, .sName = "viz"},
       "星顾问-viz",
       {"校长 今日贡献：400\n本周贡献：9000", "辅导员 今日贡献：0\n本周贡献：0", "学员 今日贡献：5\n本周贡献：70",
        "学员 今日贡献：0\n本周贡献：0"},
       "本周贡献：",
       "9000",
       UI_GUILD_ADVISER},
      {{.nShowType = SHOW_TYPE_ADVISER, .sName = "总贡献", .bTotal = true},
       "星顾问-总贡献",
       {"校长 今日贡献：450\n本周贡献：10000", "辅导员 今日贡献：0\n本周贡献：0", "学员 今日贡献：7\n本周贡献：15",
        "学员 今日贡献：5\n本周贡献：70"},
       "本周贡献：",
       "10000",
       UI_GUILD_ADVISER},
  };
  Join();
  SetHallMembers(host);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    ui().CloseOtherWindow();
    Open(UI_GUILD_HALL, c.args);
    EXPECT_EQ(TextOf(UI_GUILD_HALL, "TxtTitle"), c.title);
    const std::vector<std::string> rows = Rows(UI_GUILD_HALL, "TbvMemberList");
    ASSERT_EQ(rows.size(), c.scores.size());
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_THAT(rows[i], HasSubstr(c.scores[i])) << i;
    EXPECT_EQ(TextOf(UI_GUILD_HALL, "TxtActiveTitle"), c.detailLabel);
    EXPECT_EQ(TextOf(UI_GUILD_HALL, "TxtActive"), c.detail);
    Tap("BtnClose");
    EXPECT_FALSE(IsOpen(UI_GUILD_HALL));
    EXPECT_TRUE(IsOpen(c.back));
  }

  // The selected frame, the player's own frame with its idle button, and the others' chat buttons.
  ui().CloseOtherWindow();
  Open(UI_GUILD_HALL);
  std::vector<std::string> rows = At(UI_GUILD_HALL, "TbvMemberList").Cells(true);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_THAT(rows[0],
              AllOf(HasSubstr("image/ui/common/frame_size_4_sl_9sprite"), HasSubstr("image/ui/chat/chat_btn")));
  EXPECT_THAT(rows[1], AllOf(HasSubstr("image/ui/common/frame_size_4_9sprite"), HasSubstr("image/ui/chat/chat_btn")));
  EXPECT_THAT(rows[2], AllOf(HasSubstr("image/ui/common/frame_blue_size_4_9sprite"),
                             HasSubstr("image/ui/common/btn_grey 加为好友"), Not(HasSubstr("chat_btn"))));
  {
    const standin::CellLayer chat = At(UI_GUILD_HALL, "TbvMemberList").Layer(1, 17);
    const auto* button = chat.object ? std::get_if<host::CellButton>(chat.object.get()) : nullptr;
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->images.down, "image/ui/chat/chat_btn_hl");
  }
  Tap("TbvMemberList/2/1");
  EXPECT_EQ(TextOf(UI_GUILD_HALL, "TxtActive"), "160") << "the player's own row is selected";
  EXPECT_FALSE(IsOpen(UI_LBSDETAILINFO));
  rows = At(UI_GUILD_HALL, "TbvMemberList").Cells(true);
  EXPECT_THAT(rows[0], HasSubstr("frame_size_4_9sprite"));
  EXPECT_THAT(rows[2], HasSubstr("frame_size_4_sl_9sprite"));
  // Another's chat button opens the chat with her, her portrait her profile.
  Tap("TbvMemberList/1/17");
  ASSERT_TRUE(IsOpen(UI_MESSAGECHAT));
  EXPECT_EQ(TextOf(UI_MESSAGECHAT, "TxtName"), "街角的阿杰");
  ui().CloseWindow(UI_MESSAGECHAT);
  Tap("TbvMemberList/0/1");
  ASSERT_TRUE(IsOpen(UI_LBSDETAILINFO));
  EXPECT_THAT(Screen(), HasSubstr("portrait of 闪耀的前辈 <200003-"));
}

}  // namespace
}  // namespace perlan::client

namespace perlan::client {
namespace {

// Gives the player that post in the sample academy, and the master's to the founder or the counsellor's to the
// counsellor as the player's post leaves room.
void SetPlayersPost(standin::Host& host, core::GuildPost post) {
  ChangeAcademy(host, [post](Record& academy) {
    for (Value& member : *academy.Find("members")->AsList()) {
      if (member["account"] == Value("001001")) member.AsRecord()->Set("type", post);
      if (post == core::GUILD_MEMBER_TYPE_MASTER && member["account"] == Value("200003")) {
        member.AsRecord()->Set("type", core::GUILD_MEMBER_TYPE_ELDERS);
      }
    }
  });
}

// The management screen lists the others by post and activity, offers the posts to the master alone, and lets a post
// act only on the posts below it.
TEST_F(AcademyMember, TheManagementScreenActsOnlyOnThePostsBelowTheViewers) {
  struct Case {
    core::GuildPost viewer;
    std::vector<std::string> rows;
    std::string name;  // of the member whose button is touched
    int tag;
    std::string box;                   // empty: the rights refusal
    std::string press = "取消", then;  // a button of that box, and the confirmation it leads to
    std::string boxTitle = "", thenTitle = "";
  };
  // The sample's activity: today, yesterday and the last 7 days.
  const std::vector<std::string> underCounsellor = {"闪耀的前辈 校长 20/0/300", "街角的阿杰 辅导员 10/0/180",
                                                    "林小鹿 学员 0/0/90"};
  const std::vector<std::string> underMaster = {"闪耀的前辈 辅导员 20/0/300", "街角的阿杰 辅导员 10/0/180",
                                                "林小鹿 学员 0/0/90"};
  const std::vector<Case> cases = {
      {core::GUILD_MEMBER_TYPE_ELDERS, underCounsellor, "闪耀的前辈", 8, ""},
      {core::GUILD_MEMBER_TYPE_ELDERS, underCounsellor, "街角的阿杰", 8, ""},
      {core::GUILD_MEMBER_TYPE_ELDERS, underCounsellor, "林小鹿", 8, "是否确定开除林小鹿？", "取消", "", "开除学籍"},
      {core::GUILD_MEMBER_TYPE_MASTER, underMaster, "街角的阿杰", 8, "是否确定开除街角的阿杰？", "取消", "",
       "开除学籍"},
      {core::GUILD_MEMBER_TYPE_MASTER, underMaster, "街角的阿杰", 7, "您需要将街角的阿杰提升或降为什么职务？", "学员",
       "是否确定要免除街角的阿杰的职务？", "管理职务", "免除职务"},
      {core::GUILD_MEMBER_TYPE_MASTER, underMaster, "林小鹿", 7, "您需要将林小鹿提升或降为什么职务？", "辅导员",
       "是否确定要提升林小鹿为辅导员？", "管理职务", "提升职务"},
      {core::GUILD_MEMBER_TYPE_MASTER, underMaster, "林小鹿", 7, "您需要将林小鹿提升或降为什么职务？", "校长",
       "您确定要将校长转让给林小鹿吗？", "管理职务", "转让职务"},
  };
  Join();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.viewer << " on " << c.name << " " << c.tag);
    SetPlayersPost(host, c.viewer);
    Relogin();
    ui().CloseOtherWindow();
    Open(UI_GUILD_MANAGE);
    const std::vector<std::string> rows = Rows(UI_GUILD_MANAGE, "TbvMemberList");
    ASSERT_EQ(rows.size(), c.rows.size()) << "the player's own row is left out";
    int index = -1;
    for (int i = 0; i < Count(rows); ++i) {
      EXPECT_THAT(rows[i], HasSubstr(c.rows[i]));
      EXPECT_EQ(rows[i].find("管理职务") != std::string::npos, c.viewer == core::GUILD_MEMBER_TYPE_MASTER) << rows[i];
      if (rows[i].starts_with(c.name)) index = i;
    }
    ASSERT_GE(index, 0);
    // The posts in yellow, the expulsion in red.
    const standin::Control& list = At(UI_GUILD_MANAGE, "TbvMemberList");
    EXPECT_EQ(list.Layer(index, 8).Picture(), "image/ui/common/btn_red");
    EXPECT_EQ(list.Layer(index, 8).Words(), "开除学籍");
    if (c.viewer == core::GUILD_MEMBER_TYPE_MASTER)
      EXPECT_EQ(list.Layer(index, 7).Picture(), "image/ui/common/btn_yellow");
    Tap(Text("TbvMemberList/", index, "/", c.tag));
    if (c.box.empty()) {
      EXPECT_EQ(CloseBox(), "您的职务管理权限还不够，暂时无法对该学员进行操作哦~");
    } else {
      EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), c.boxTitle);
      EXPECT_EQ(BoxText(), c.box);
      Tap(c.press);
      if (!c.then.empty()) {
        EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), c.thenTitle);
        EXPECT_EQ(BoxText(), c.then);
        Tap("取消");
      }
    }
    EXPECT_TRUE(Sent("kick_out_guild").empty());
    EXPECT_TRUE(Sent("set_post_guild").empty());
  }
}

// Each request that changes the academy, and the record asked for in the open, covers the screen under the waiting
// mark until its answer comes; the record asked for quietly doesn't.
TEST_F(AcademyMember, EachRequestWaitsForItsAnswerUnderTheWaitingMark) {
  const auto waits = [this](const char* what, const std::function<bool()>& ask, bool waiting) {
    SCOPED_TRACE(what);
    host.link.lag = 5;
    ASSERT_TRUE(ask());
    EXPECT_EQ(IsOpen(UI_WAITING), waiting);
    host.link.lag = 0;
    Wait({.seconds = 12});
    EXPECT_FALSE(IsOpen(UI_WAITING));
    while (IsOpen(UI_MSGBOX)) CloseBox();
  };
  Enter(R"({"base": {"level": 20}})");
  waits(
      "join", [this] { return game().Get<Guild>().RequestJoinGuild("903001"); }, true);
  SetPlayersPost(host, core::GUILD_MEMBER_TYPE_MASTER);
  Relogin();
  ui().CloseOtherWindow();
  Settle();
  waits(
      "record", [this] { return game().Get<Guild>().QueryMyGuild(false); }, true);
  waits(
      "quiet record", [this] { return game().Get<Guild>().QueryMyGuild(true); }, false);
  waits(
      "post", [this] { return game().Get<Guild>().SetPost("200002", core::GUILD_MEMBER_TYPE_ELDERS); }, true);
  waits(
      "rename", [this] { return game().Get<Guild>().ChangeGuildName("晨星学院"); }, true);
  waits(
      "expulsion", [this] { return game().Get<Guild>().KickOutGuild("200001"); }, true);
  waits(
      "leaving", [this] { return game().Get<Guild>().QuitGuild(); }, true);
}

// The requests page lists the oldest request first with each one's level, opens her card at a touch and answers each
// request with its own button; a page without requests says so.
TEST_F(AcademyMember, TheRequestsPageListsTheOldestFirstAndAnswersEach) {
  Join();
  SetPlayersPost(host, core::GUILD_MEMBER_TYPE_ELDERS);
  Relogin();
  ui().CloseOtherWindow();
  const TimeStamp now = game().Now();
  const auto before = [now](Number hours) { return Time::AddTime(now, {.hours = -hours}); };
  std::vector<core::GuildApplicant> requests{
      {.account = "200004", .name = "糖果少女", .level = 12, .request_time = before(1)},
      {.account = "200005", .name = "夜空旅人", .level = 30, .request_time = before(3)},
      {.account = "200002", .name = "陈安娜", .level = 21, .request_time = before(2)}};
  server.On(core::action::QUERY_MEMBER_REQUEST,
            [this, &requests] { server.Send(core::message::QUERY_MEMBER_REQUEST, requests); });
  server.On(core::action::APPROVE_JOIN_GUILD, [this](const core::GuildApproval& approval) {
    server.Send(
        core::message::APPROVE_JOIN_GUILD,
        core::GuildApprovalAnswer{.status = approval.accept ? core::GUILD_COMMON_SUCESS : core::APPROVE_REFUSE_SUCCESS,
                                  .info = core::GuildMember{.account = approval.account}});
  });
  Open(UI_GUILD_MANAGE, {.nPage = PAGE_MANAGE_APPPLY});
  const std::vector<std::string> rows = Rows(UI_GUILD_MANAGE, "TbvApplyList");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_THAT(rows[0], AllOf(HasSubstr("夜空旅人"), HasSubstr("30")));
  EXPECT_THAT(rows[1], AllOf(HasSubstr("陈安娜"), HasSubstr("21")));
  EXPECT_THAT(rows[2], AllOf(HasSubstr("糖果少女"), HasSubstr("12")));
  EXPECT_FALSE(At(UI_GUILD_MANAGE, "TxtNoApplyData").IsVisible());

  Tap("TbvApplyList/1");
  ASSERT_TRUE(IsOpen(UI_LBSDETAILINFO));
  ui().CloseWindow(UI_LBSDETAILINFO);
  // Each answer takes its row off the list that stays open; the screen waits for it under the waiting mark.
  host.link.lag = 5;
  Tap("TbvApplyList/0/7");
  EXPECT_TRUE(IsOpen(UI_WAITING));
  host.link.lag = 0;
  Wait({.seconds = 12});
  EXPECT_FALSE(IsOpen(UI_WAITING));
  EXPECT_EQ(CloseBox(), "学员正式加入学院");
  ASSERT_EQ(Rows(UI_GUILD_MANAGE, "TbvApplyList").size(), 2u);
  Tap("TbvApplyList/1/8");
  EXPECT_EQ(CloseBox(), "操作成功");
  const std::vector<std::string> left = Rows(UI_GUILD_MANAGE, "TbvApplyList");
  ASSERT_EQ(left.size(), 1u);
  EXPECT_THAT(left[0], HasSubstr("陈安娜"));
  const List sent = Sent("approve_join_guild");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0]["account"], Value("200005"));
  EXPECT_EQ(sent[0]["accept"], Value(true));
  EXPECT_EQ(sent[1]["account"], Value("200004"));
  EXPECT_NE(sent[1]["accept"], Value(true));

  requests.clear();
  ui().CloseOtherWindow();
  Open(UI_GUILD_MANAGE, {.nPage = PAGE_MANAGE_APPPLY});
  EXPECT_THAT(Rows(UI_GUILD_MANAGE, "TbvApplyList"), testing::IsEmpty());
  EXPECT_TRUE(At(UI_GUILD_MANAGE, "TxtNoApplyData").IsVisible());
}

// Each refusal in the server's answers, in its own words.
// An approved applicant joins the member list held from the member page as a student, whatever post the answer
// names; a refused one or one handled already joins nothing.
TEST_F(AcademyMember, AnApprovedApplicantJoinsTheHeldMembersAsAStudent) {
  Join();
  SetPlayersPost(host, core::GUILD_MEMBER_TYPE_ELDERS);
  ui().CloseOtherWindow();
  Open(UI_GUILD_MANAGE);
  ASSERT_TRUE(game().Get<Guild>().GetMemberDetail());
  const std::vector<core::GuildMember> held = *game().Get<Guild>().GetMemberDetail();
  const core::GuildMember applicant{.account = "200005", .name = "夜空旅人", .type = core::GUILD_MEMBER_TYPE_ELDERS};
  for (const core::GuildStatus status : {core::APPROVE_REFUSE_SUCCESS, core::APPROVE_ALREADY_HANDLED})
    Receive(core::message::APPROVE_JOIN_GUILD, {.status = status, .info = applicant});
  EXPECT_EQ(game().Get<Guild>().GetMemberDetail()->size(), held.size());
  Receive(core::message::APPROVE_JOIN_GUILD, {.status = core::GUILD_COMMON_SUCESS, .info = applicant});
  const std::vector<core::GuildMember>& members = *game().Get<Guild>().GetMemberDetail();
  ASSERT_EQ(members.size(), held.size() + 1);
  EXPECT_EQ(members.back().account, "200005");
  EXPECT_EQ(members.back().name, "夜空旅人");
  EXPECT_EQ(members.back().type, core::GUILD_MEMBER_TYPE_NORMAL);
}

TEST_F(AcademyMember, EachAnswerThatRefusesSaysWhy) {
  Join();
  const auto banned = static_cast<core::GuildStatus>(host::KV_HTTP_NOT_ACCEPTABLE);
  struct Case {
    std::function<void()> receive;
    std::string title, says;
  };
  const Case cases[] = {
      {[&] { Receive(core::message::CREATE_GUILD, banned); }, "创建学院", "您请求的学院名中含有非法字词！"},
      {[&] { Receive(core::message::CREATE_GUILD, core::CREATE_GUILD_NAME_EXIST); }, "创建学院",
       "您输入的学院名字已存在，请重新输入"},
      {[&] { Receive(core::message::CREATE_GUILD, core::GUILD_COMMON_ERROR); }, "创建学院", "创建学院失败"},
      {[&] { Receive(core::message::REQUEST_JOIN_GUILD, {.status = core::GUILD_NOT_EXIST}); }, "申请失败",
       "您申请的学院已被解散，您可以尝试申请其他学院哦~"},
      {[&] { Receive(core::message::REQUEST_JOIN_GUILD, {.status = core::GUILD_COMMON_ERROR}); }, "申请失败",
       "申请失败"},
      {[&] { Receive(core::message::REQUEST_JOIN_GUILD, {.status = core::REQUEST_JOIN_GUILD_LIMIT}); }, "申请失败",
       "您请求的学院申请加入人数太多！"},
      {[&] { Receive(core::message::APPROVE_JOIN_GUILD, {.status = core::GUILD_COMMON_ERROR}); }, "学院信息",
       "操作失败"},
      {[&] { Receive(core::message::APPROVE_JOIN_GUILD, {.status = core::APPROVE_JOIN_GUILD_LIMIT}); }, "学院信息",
       "学院人数已满，无法接纳其他成员"},
      {[&] { Receive(core::message::APPROVE_JOIN_GUILD, {.status = core::APPROVE_ALREADY_HANDLED}); }, "学院信息",
       "操作失败，该学员已经被处理完毕啦~"},
      {[&] { Receive(core::message::APPROVE_JOIN_GUILD, {.status = core::APPROVE_REFUSE_SUCCESS}); }, "学院信息",
       "操作成功"},
      {[&] { Receive(core::message::APPROVE_JOIN_GUILD, {.status = core::APPROVE_JOIN_GUILD_LATE}); }, "学院信息",
       "来晚一步，该学员已加入其他学院"},
      {[&] { Receive(core::message::QUIT_GUILD, core::GUILD_COMMON_ERROR); }, "学院信息", "操作失败"},
      {[&] { Receive(core::message::QUIT_GUILD, core::QUIT_GUILD_MASTER_ONLY); }, "学院信息",
       "校长必须将职位移交给他人，才能退出学院"},
      {[&] { Receive(core::message::KICK_OUT_GUILD, {.status = core::GUILD_COMMON_ERROR}); }, "学院信息", "操作失败"},
      {[&] { Receive(core::message::KICK_OUT_GUILD, {.status = core::KICK_OUT_GUILD_MASTER_NO_AUTH}); }, "学院信息",
       "权限不足，只有校长才能开除辅导员学籍哦~"},
      {[&] { Receive(core::message::SET_POST_GUILD, {.status = core::GUILD_COMMON_ERROR}); }, "学院信息", "操作失败"},
      {[&] { Receive(core::message::SET_POST_GUILD, {.status = core::GUILD_ELDERS_MAX_LIMIT}); }, "学院信息",
       "暂时无法再提升学员为辅导员咯，因为已经超过上限啦~每个学院最多只能提升4位辅导员哦！"},
      {[&] { Receive(core::message::CHANGE_GUILD_NAME, core::GuildAnswer<core::GuildRenaming>{banned}); }, "修改学院名",
       "您请求的学院名中含有非法字词！"},
      {[&] {
         Receive(core::message::CHANGE_GUILD_NAME,
                 core::GuildAnswer<core::GuildRenaming>{core::CREATE_GUILD_NAME_EXIST});
       },
       "修改学院名", "您输入的学院名字已存在，请重新输入"},
      {[&] {
         Receive(core::message::CHANGE_GUILD_NAME, core::GuildAnswer<core::GuildRenaming>{core::GUILD_COMMON_ERROR});
       },
       "修改学院名", "修改学院名失败"},
      // A status that none of these knows says nothing.
      {[&] { Receive(core::message::CREATE_GUILD, core::GUILD_NOT_EXIST); }, "", ""},
      {[&] { Receive(core::message::KICK_OUT_GUILD, {.status = core::GUILD_NOT_EXIST}); }, "", ""},
      {[&] { Receive(core::message::SET_POST_GUILD, {.status = core::GUILD_NOT_EXIST}); }, "", ""},
  };
  for (const std::string_view message : {"create_guild", "request_join_guild", "approve_join_guild", "quit_guild",
                                         "kick_out_guild", "set_post_guild", "change_guild_name"})
    Tolerate(std::string(message));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    game().Get<Ui>().ShowWaiting();
    c.receive();
    EXPECT_FALSE(IsOpen(UI_WAITING)) << "the answer ends the wait";
    if (c.says.empty()) {
      EXPECT_FALSE(IsOpen(UI_MSGBOX));
      continue;
    }
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), c.title);
    EXPECT_EQ(CloseBox(), c.says);
    EXPECT_FALSE(IsOpen(UI_MSGBOX));
  }
}

// What the phone refuses before asking: a name of one character, a level below the bar, an academy of her own.
TEST_F(AcademyMember, TheRequestsThatThePhoneRefusesSayWhy) {
  Join();
  Guild& guild = game().Get<Guild>();
  EXPECT_FALSE(guild.CreateGuild("星", 1, {}));
  EXPECT_EQ(CloseBox(), "学院的名字需要2至6个字，请重新输入");
  EXPECT_FALSE(guild.CreateGuild("七个字的学院名", 1, {}));
  EXPECT_EQ(CloseBox(), "学院的名字需要2至6个字，请重新输入");
  EXPECT_FALSE(guild.CreateGuild("梦想学院", 1, {}));
  EXPECT_EQ(CloseBox(), "您需要等级达到35级才能创建偶像学院，请先努力提升等级") << "level 20";
  EXPECT_FALSE(guild.RequestJoinGuild("903002"));
  EXPECT_EQ(CloseBox(), "申请失败，你已经属于其他学院");
  guild.ChangeGuildName("星");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "修改学院名");
  EXPECT_EQ(CloseBox(), "学院的名字需要2至6个字，请重新输入");
  EXPECT_TRUE(Sent("create_guild").empty());
  EXPECT_TRUE(Sent("change_guild_name").empty());
}

// One who left an academy may ask to join another a whole day after leaving, not before.
TEST_F(Academy, AJoinRequestWaitsADayAfterLeaving) {
  struct Case {
    Number sinceLeaving;
    bool asked;
  };
  for (const Case c : {Case{24 * 3600 - 1, false}, Case{24 * 3600, true}}) {
    SCOPED_TRACE(c.sinceLeaving);
    if (host.IsRunning()) host.Kill();
    const TimeStamp left = server.Now();
    const std::string save = Text(R"({"base": {"level": 20}, "guild": {"quit_time": {"week": )", left.week,
                                  R"(, "msec": )", left.msec, "}}}");
    Enter(save.c_str());
    // Logging in takes time of its own: the clock is brought to exactly that long after leaving.
    host.Wait(c.sinceLeaving - Time::CalcTimeStampDiff(game().Now(), left));
    EXPECT_EQ(game().Get<Guild>().RequestJoinGuild("903001"), c.asked);
    if (c.asked) {
      EXPECT_EQ(Count(Sent("request_join_guild")), 1);
    } else {
      EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "申请失败");
      EXPECT_EQ(CloseBox(), "退出学院后，需要间隔24小时后，才可重新申请加入学院哦~！");
      EXPECT_TRUE(Sent("request_join_guild").empty());
    }
  }
}

TEST_F(Academy, AJoinRequestBelowLevelFifteenIsRefusedOnThePhone) {
  Enter(R"({"base": {"level": 14}})");
  EXPECT_FALSE(game().Get<Guild>().RequestJoinGuild("903001"));
  EXPECT_EQ(CloseBox(), "您需要等级达到15级才能加入偶像学院，请先努力提升等级");
  EXPECT_TRUE(Sent("request_join_guild").empty());
}

// The academy's chat: a push from a blocked account is dropped, the newest message is handed out once, the player's
// own line sets no unread mark, and a list that grows by pushes keeps the latest forty.
TEST_F(AcademyMember, ChatPushesKeepTheLatestFortyAndMarkOnlyOthersLines) {
  Join();
  Guild& guild = game().Get<Guild>();
  const auto line = [](std::string account, std::string msg) {
    return core::GuildChatLine{core::ChannelPush{.account = std::move(account), .name = "小月", .msg = std::move(msg)}};
  };
  game().Get<Channel>().AddFilterAccount("blocked01");
  Receive(core::message::SYNC_GUILD_MSG, line("blocked01", "吵闹"));
  EXPECT_FALSE(guild.IsGuildMsgUnread());
  EXPECT_FALSE(guild.GetGuildNewMsg());

  Receive(core::message::SYNC_GUILD_MSG, line("friend01", "早上好"));
  EXPECT_TRUE(guild.IsGuildMsgUnread());
  EXPECT_EQ(guild.GetGuildMsgList(), nullptr) << "no list before it was asked for";
  EXPECT_FALSE(guild.IsGuildMsgUnread()) << "reading clears the mark";
  Receive(core::message::SYNC_GUILD_MSG, line("friend01", "在吗"));
  const std::optional<ChannelMessage> newest = guild.GetGuildNewMsg();
  ASSERT_TRUE(newest);
  EXPECT_EQ(newest->sMsg, "在吗");
  EXPECT_FALSE(guild.GetGuildNewMsg()) << "handed out once";
  guild.GetGuildMsgList();
  Receive(core::message::SYNC_GUILD_MSG, line(core().Get<core::Me>().GetAccount(), "我来了"));
  EXPECT_FALSE(guild.IsGuildMsgUnread()) << "her own line";

  ASSERT_TRUE(guild.QueryGuildChatList());
  Settle();
  ASSERT_NE(guild.GetGuildMsgList(), nullptr);
  for (int n = 1; n <= 41; ++n) Receive(core::message::SYNC_GUILD_MSG, line("friend01", Text("第", n, "句")));
  const std::vector<ChannelMessage>& list = *guild.GetGuildMsgList();
  ASSERT_EQ(Count(list), 40);
  EXPECT_EQ(list.front().sMsg, "第41句");
  EXPECT_EQ(list.back().sMsg, "第2句");
}

// A new attack is news until she looks at the records; without a time only the mark counts.
TEST_F(AcademyMember, AnAttackIsNewsUntilTheRecordsAreViewed) {
  Join();
  Guild& guild = game().Get<Guild>();
  EXPECT_FALSE(guild.CheckAttackedIsNew({})) << "never viewed, but no time given";
  const TimeStamp attacked = game().Now();
  EXPECT_TRUE(guild.CheckAttackedIsNew(attacked));
  EXPECT_TRUE(guild.CheckAttackedIsNew({})) << "the mark stays";
  guild.SaveViewAttackedTime();
  EXPECT_FALSE(guild.CheckAttackedIsNew(attacked));
  EXPECT_EQ(game().Get<Client>().ReadSave(Text(ACCOUNT, "/viewattack")), Encode(game().Now()))
      << "the device's own file";
  Wait({.seconds = 5});
  Relogin();
  EXPECT_FALSE(game().Get<Guild>().CheckAttackedIsNew(attacked)) << "the time viewed was kept";
  EXPECT_TRUE(game().Get<Guild>().CheckAttackedIsNew(Time::AddTime(game().Now(), {.seconds = 1})));
  Receive(core::message::GUILD_ATTACKED);
  game().Get<Guild>().SaveViewAttackedTime();
  EXPECT_FALSE(game().Get<Guild>().CheckAttackedIsNew({}));
  Receive(core::message::GUILD_ATTACKED);
  EXPECT_TRUE(game().Get<Guild>().CheckAttackedIsNew({})) << "the notice sets the mark";
}

// A member fired from the foot of the list leaves it scrolled to the row above hers; one fired from the first two
// rows leaves it as it is.
TEST_F(AcademyMember, AFiredMemberLeavesTheListAtTheRowAboveHers) {
  Join();
  SetPlayersPost(host, core::GUILD_MEMBER_TYPE_MASTER);
  Relogin();
  ui().CloseOtherWindow();
  Open(UI_GUILD_MANAGE);
  const std::vector<std::string> rows = Rows(UI_GUILD_MANAGE, "TbvMemberList");
  ASSERT_EQ(rows.size(), 3u);
  ASSERT_THAT(rows[2], HasSubstr("林小鹿"));
  Tap("TbvMemberList/2/8");
  EXPECT_EQ(BoxText(), "是否确定开除林小鹿？");
  Tap("确定");
  EXPECT_EQ(CloseBox(), "成功踢出学院");
  EXPECT_EQ(Rows(UI_GUILD_MANAGE, "TbvMemberList").size(), 2u);
  EXPECT_EQ(At(UI_GUILD_MANAGE, "TbvMemberList").Content(), "1");

  // One fired from the second row leaves the list where it stands.
  Tap("TbvMemberList/1/8");
  EXPECT_THAT(BoxText(), testing::StartsWith("是否确定开除"));
  Tap("确定");
  EXPECT_EQ(CloseBox(), "成功踢出学院");
  EXPECT_EQ(Rows(UI_GUILD_MANAGE, "TbvMemberList").size(), 1u);
  EXPECT_EQ(At(UI_GUILD_MANAGE, "TbvMemberList").Content(), "1");
}

// Leaving the game drops the member list: the next login has none until a new list is answered.
TEST_F(AcademyMember, LeavingTheGameDropsTheMemberList) {
  Join();
  SetPlayersPost(host, core::GUILD_MEMBER_TYPE_MASTER);
  Relogin();
  ui().CloseOtherWindow();
  Open(UI_GUILD_MANAGE);
  ASSERT_NE(game().Get<Guild>().GetMemberDetail(), nullptr);
  ASSERT_EQ(game().Get<Guild>().GetMemberDetail()->size(), 4u);
  Logout();
  EXPECT_EQ(game().Get<Guild>().GetMemberDetail(), nullptr) << "after leaving";
  LoginAgain();
  EXPECT_EQ(game().Get<Guild>().GetMemberDetail(), nullptr) << "at the next login";
}

// The home's buttons answer each post in their own words: a student changes neither the declaration, the
// announcement nor the members, only the master changes the declaration, and a master leaves only an academy that
// has nobody else, or hands her post on first.
TEST_F(AcademyMember, TheHomesButtonsAnswerEachPostInItsOwnWords) {
  struct Case {
    core::GuildPost post;
    bool alone;  // the only member left
    std::vector<std::string> taps;
    std::string title, says;  // empty: no box
    std::string other;        // the box's button besides "确定"
  };
  constexpr auto STUDENT = core::GUILD_MEMBER_TYPE_NORMAL;
  constexpr auto COUNSELLOR = core::GUILD_MEMBER_TYPE_ELDERS;
  constexpr auto MASTER = core::GUILD_MEMBER_TYPE_MASTER;
  const std::string stay = "您确定要退出学院么？退出后需要间隔24小时，才可重新申请加入学院哦~";
  const std::vector<Case> cases = {
      {STUDENT, false, {"BtnNotice"}, "修改宣言", "对不起，只有校长才能修改宣言!"},
      {COUNSELLOR, false, {"BtnNotice"}, "修改宣言", "对不起，只有校长才能修改宣言!"},
      {MASTER, false, {"BtnNotice"}, "", ""},
      {STUDENT, false, {"BtnAnnouncement", "BtnAnnouncementSave"}, "公告栏", "您没有权限修改学院公告！"},
      {STUDENT, false, {"BtnManage"}, "学院管理", "对不起，您没有权限访问学院管理!"},
      {COUNSELLOR, false, {"BtnManage"}, "", ""},
      {STUDENT, false, {"BtnQuit"}, "退出学院", stay, "取消"},
      {COUNSELLOR, false, {"BtnQuit"}, "退出学院", stay, "取消"},
      {MASTER, false, {"BtnQuit"}, "退出学院", "校长必须将职位移交给他人，才能退出学院", "去移交"},
      {MASTER, true, {"BtnQuit"}, "退出学院", "您确定要退出学院么？当前学院没有其他学员，学院将会解散哦~", "取消"},
  };
  Join();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.post << (c.alone ? " alone" : "") << " " << c.taps.back());
    SetPlayersPost(host, c.post);
    if (c.alone) {
      ChangeAcademy(host, [](Record& academy) {
        List& members = *academy.Find("members")->AsList();
        std::erase_if(members, [](const Value& member) { return member["account"] != Value("001001"); });
      });
    }
    Relogin();
    ui().CloseOtherWindow();
    Open(UI_GUILD_HOME);
    for (const std::string& tap : c.taps) Tap(tap);
    if (c.says.empty()) {
      EXPECT_FALSE(IsOpen(UI_MSGBOX)) << BoxText();
      if (c.post == MASTER) EXPECT_TRUE(At(UI_GUILD_HOME, "ImgChangeNoticeBg").IsVisible());
      if (c.post == COUNSELLOR) {
        EXPECT_FALSE(IsOpen(UI_GUILD_HOME));
        EXPECT_TRUE(IsOpen(UI_GUILD_MANAGE));
      }
    } else {
      EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), c.title);
      EXPECT_EQ(BoxText(), c.says);
      if (c.other.empty()) {
        EXPECT_EQ(CloseBox(), c.says);
      } else {
        Tap(c.other);
      }
      EXPECT_EQ(IsOpen(UI_GUILD_HOME), c.other != "去移交");
      EXPECT_EQ(IsOpen(UI_GUILD_MANAGE), c.other == "去移交");
    }
    EXPECT_FALSE(IsOpen(UI_MSGBOX));
    EXPECT_TRUE(Sent("change_guild_info").empty());
    EXPECT_TRUE(Sent("quit_guild").empty());
    ui().CloseOtherWindow();
    Settle();
  }
}

// The requests' mark shows their number to the master and the counsellors while the academy has room; a student, an
// academy without requests or a full one shows none.
TEST_F(AcademyMember, TheRequestsMarkIsForTheStaffWhileThereIsRoom) {
  struct Case {
    core::GuildPost post;
    int requests, members;
    bool shown;
  };
  Join();
  for (const Case& c :
       {Case{core::GUILD_MEMBER_TYPE_ELDERS, 2, 5, true}, Case{core::GUILD_MEMBER_TYPE_MASTER, 1, 5, true},
        Case{core::GUILD_MEMBER_TYPE_NORMAL, 2, 5, false}, Case{core::GUILD_MEMBER_TYPE_ELDERS, 0, 5, false},
        Case{core::GUILD_MEMBER_TYPE_ELDERS, 2, 999, false}}) {
    SCOPED_TRACE(testing::Message() << c.post << " " << c.requests << " " << c.members);
    SetPlayersPost(host, c.post);
    Relogin();
    ui().CloseOtherWindow();
    Open(UI_GUILD_HOME);
    server.Send(
        core::message::NOTIFY_GUILD_INFO,
        core::GuildRecordPatch{.fields = Record{{"member_count", c.members}, {"member_request_count", c.requests}}});
    Settle();
    EXPECT_EQ(At(UI_GUILD_HOME, "ImgPoint").IsVisible(), c.shown);
    if (c.shown) EXPECT_EQ(TextOf(UI_GUILD_HOME, "TxtApplyCount"), Text(c.requests));
  }
}

// The staff write the announcement and the master the declaration, each into its own field; a student can't type
// into the announcement.
TEST_F(AcademyMember, EachTextIsWrittenIntoItsOwnField) {
  Join();
  for (const core::GuildPost post : {core::GUILD_MEMBER_TYPE_NORMAL, core::GUILD_MEMBER_TYPE_ELDERS}) {
    SCOPED_TRACE(post);
    SetPlayersPost(host, post);
    Relogin();
    ui().CloseOtherWindow();
    Open(UI_GUILD_HOME);
    Tap("BtnAnnouncement");
    ASSERT_TRUE(At(UI_GUILD_HOME, "ImgChangeAnnouncementBg").IsVisible());
    const std::string before = TextOf(UI_GUILD_HOME, "TxtInputAnnouncement");
    Tap("BtnInputAnnouncement");
    if (post == core::GUILD_MEMBER_TYPE_NORMAL) {
      EXPECT_EQ(TextOf(UI_GUILD_HOME, "TxtInputAnnouncement"), before) << "nothing to type into";
      continue;
    }
    EXPECT_EQ(host.phone.Room(), 308) << "an announcement takes up to 308 characters";
    Type("周末集合");
    EXPECT_EQ(TextOf(UI_GUILD_HOME, "TxtInputAnnouncement"), "周末集合");
    const std::string notice = TextOf(UI_GUILD_HOME, "TxtNotice");
    Tap("BtnAnnouncementSave");
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "学院信息");
    EXPECT_EQ(CloseBox(), "修改学院资料成功");
    ASSERT_TRUE(game().Get<Guild>().GetGuildInfo());
    EXPECT_EQ(game().Get<Guild>().GetGuildInfo()->announcement, "周末集合");
    EXPECT_EQ(TextOf(UI_GUILD_HOME, "TxtNotice"), notice) << "the declaration stays";
  }
}

// An announcement changed since she last read it is marked; reading it tells the server once, and the mark stays off.
TEST_F(AcademyMember, AnAnnouncementChangedSinceSheReadItIsMarkedUntilRead) {
  Join();
  ChangeAcademy(host, [this](Record& academy) { academy.Set("modify_announcement_time", Encode(server.Now())); });
  Relogin();
  ui().CloseOtherWindow();
  Open(UI_GUILD_HOME);
  EXPECT_TRUE(At(UI_GUILD_HOME, "ImgAnnouncementNotify").IsVisible());
  Tap("BtnAnnouncement");
  EXPECT_EQ(TextOf(UI_GUILD_HOME, "TxtInputAnnouncement"), "每天记得来星访谈哦");
  EXPECT_FALSE(At(UI_GUILD_HOME, "ImgAnnouncementNotify").IsVisible());
  EXPECT_EQ(Sent("update_view_announcement_time").size(), 1u);
  Tap("BtnAnnouncementClose");
  EXPECT_FALSE(At(UI_GUILD_HOME, "ImgChangeAnnouncementBg").IsVisible()) << "closing the panel puts it away";
  Tap("BtnAnnouncement");
  EXPECT_TRUE(At(UI_GUILD_HOME, "ImgChangeAnnouncementBg").IsVisible());
  EXPECT_EQ(TextOf(UI_GUILD_HOME, "TxtInputAnnouncement"), "每天记得来星访谈哦");
  EXPECT_EQ(Sent("update_view_announcement_time").size(), 1u) << "read already";
  ui().CloseOtherWindow();
  Open(UI_GUILD_HOME);
  EXPECT_FALSE(At(UI_GUILD_HOME, "ImgAnnouncementNotify").IsVisible());
}

// Only a change after the moment she read the board marks it: one in that very second, or before, does not.
TEST_F(AcademyMember, AnAnnouncementChangedInTheSecondSheReadItIsNotMarked) {
  Join();
  ChangeAcademy(host, [this](Record& academy) { academy.Set("modify_announcement_time", Encode(server.Now())); });
  Relogin();
  ui().CloseOtherWindow();
  Open(UI_GUILD_HOME);
  Tap("BtnAnnouncement");
  ui().CloseOtherWindow();
  Settle();
  ASSERT_TRUE(Membership()->tbViewAnnouncementTime);
  const TimeStamp read = *Membership()->tbViewAnnouncementTime;
  for (const auto& [seconds, marked] : {std::pair{-1, false}, std::pair{0, false}, std::pair{1, true}}) {
    SCOPED_TRACE(seconds);
    const TimeStamp changed = Time::AddTime(read, {.seconds = Number(seconds)});
    ChangeAcademy(host, [&](Record& academy) { academy.Set("modify_announcement_time", Encode(changed)); });
    Relogin();
    ui().CloseOtherWindow();
    ASSERT_EQ(Membership()->tbViewAnnouncementTime, read);
    Open(UI_GUILD_HOME);
    EXPECT_EQ(At(UI_GUILD_HOME, "ImgAnnouncementNotify").IsVisible(), marked);
    ui().CloseOtherWindow();
  }
}

// The master's declaration is typed into its own editor, which closes when saved or left.
TEST_F(AcademyMember, TheMastersDeclarationIsSavedFromItsEditorWhichThenCloses) {
  Join();
  SetPlayersPost(host, core::GUILD_MEMBER_TYPE_MASTER);
  Relogin();
  ui().CloseOtherWindow();
  Open(UI_GUILD_HOME);
  Tap("BtnNotice");
  ASSERT_TRUE(At(UI_GUILD_HOME, "ImgChangeNoticeBg").IsVisible());
  Tap("BtnNoticeClose");
  EXPECT_FALSE(At(UI_GUILD_HOME, "ImgChangeNoticeBg").IsVisible());
  Tap("BtnNotice");
  Tap("BtnInputNotice");
  EXPECT_THAT(Screen(), HasSubstr("input box \"一起成为闪耀的明星！\"")) << "the box starts from the declaration";
  EXPECT_EQ(host.phone.Room(), 28) << "a declaration takes up to 28 characters";
  Type("一起加油");
  Tap("BtnNoticeSave");
  EXPECT_FALSE(At(UI_GUILD_HOME, "ImgChangeNoticeBg").IsVisible());
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "学院信息");
  EXPECT_EQ(CloseBox(), "修改学院资料成功");
  EXPECT_EQ(TextOf(UI_GUILD_HOME, "TxtNotice"), "一起加油");
  // The change is sent at once, not with the next batch.
  Settle();
  int heard = 0;
  for (const auto& message : server.received) {
    if (message.name != "sync") continue;
    for (const Value& record : *message.data.AsList()) heard += record["name"] == Value("change_guild_info");
  }
  EXPECT_EQ(heard, 1);
}

// Blanks typed into either editor leave its text as it was.
TEST_F(AcademyMember, BlanksTypedIntoAnEditorKeepItsText) {
  Join();
  SetPlayersPost(host, core::GUILD_MEMBER_TYPE_MASTER);
  Relogin();
  ui().CloseOtherWindow();
  Open(UI_GUILD_HOME);
  Tap("BtnNotice");
  Tap("BtnInputNotice");
  Type("   ");
  EXPECT_EQ(TextOf(UI_GUILD_HOME, "TxtInputNotice"), "一起成为闪耀的明星！");
  Tap("BtnNoticeClose");
  Tap("BtnAnnouncement");
  const std::string announcement = TextOf(UI_GUILD_HOME, "TxtInputAnnouncement");
  ASSERT_FALSE(announcement.empty());
  Tap("BtnInputAnnouncement");
  Type(" ");
  EXPECT_EQ(TextOf(UI_GUILD_HOME, "TxtInputAnnouncement"), announcement);
}

// The master's own buttons wait for the record too: without it the declaration, the management and leaving open
// nothing, and a record that comes at last opens each.
TEST_F(AcademyMember, AMastersHomeWithoutItsRecordOpensNoneOfHerButtons) {
  Join();
  SetPlayersPost(host, core::GUILD_MEMBER_TYPE_MASTER);
  Relogin();
  ui().CloseOtherWindow();
  server.On(core::action::QUERY_MYGUILD,
            [this] { server.Send(core::message::QUERY_MYGUILD, core::GUILD_COMMON_ERROR); });
  Open(UI_GUILD_HOME);
  for (const char* button : {"BtnNotice", "BtnManage", "BtnQuit"}) {
    SCOPED_TRACE(button);
    Tap(button);
    EXPECT_TRUE(IsOpen(UI_GUILD_HOME));
    EXPECT_FALSE(IsOpen(UI_MSGBOX));
    EXPECT_FALSE(IsOpen(UI_GUILD_MANAGE));
  }
  EXPECT_FALSE(At(UI_GUILD_HOME, "ImgChangeNoticeBg").IsVisible()) << "no declaration to edit yet";
  EXPECT_FALSE(At(UI_GUILD_HOME, "BtnChangeName").IsVisible());

  server.On(core::action::QUERY_MYGUILD, [this] {
    server.Send(core::message::QUERY_MYGUILD,
                core::GuildRecord{.guild_id = "903001", .name = "星光学院", .exp = 20000, .notice = "等到了"});
  });
  Wait({.seconds = 6});
  EXPECT_TRUE(At(UI_GUILD_HOME, "BtnChangeName").IsVisible());
  Tap("BtnNotice");
  EXPECT_TRUE(At(UI_GUILD_HOME, "ImgChangeNoticeBg").IsVisible());
  EXPECT_EQ(TextOf(UI_GUILD_HOME, "TxtInputNotice"), "等到了");
  Tap("BtnNoticeClose");
  Tap("BtnManage");
  EXPECT_TRUE(IsOpen(UI_GUILD_MANAGE)) << Screen();
}

// From the day after joining the interview tile, and it alone, carries the reward waiting.
TEST_F(AcademyMember, TheInterviewTileCarriesItsRewardFromTheDayAfterJoining) {
  Join();
  Open(UI_GUILD_HOME);
  const standin::Control& tiles = At(UI_GUILD_HOME, "GrdActList");
  EXPECT_FALSE(CellParts(tiles, 1).contains(4)) << "no reward on the day of joining";
  Relogin({.days = 1});
  ui().CloseOtherWindow();
  Settle();
  Open(UI_GUILD_HOME);
  const standin::Control& next = At(UI_GUILD_HOME, "GrdActList");
  const std::map<int, std::string> interview = CellParts(next, 1);
  EXPECT_EQ(interview.at(4), "image/ui/common/notify_point");
  EXPECT_EQ(interview.at(5), " 1");
  for (const int other : {0, 2, 3, 4}) EXPECT_FALSE(CellParts(next, other).contains(5)) << other;
}

// Claimed today, the reward marks neither the tile nor the menu any more, and the view says so.
TEST_F(AcademyMember, AClaimedInterviewRewardMarksNothingMore) {
  Join();
  Relogin({.days = 1});
  ui().CloseOtherWindow();
  Settle();
  Guild& guild = game().Get<Guild>();
  guild.CheckGuildTips();
  Settle();
  ASSERT_TRUE(guild.CheckGuildTips());
  Open(UI_GUILD_HOME);
  ASSERT_TRUE(CellParts(At(UI_GUILD_HOME, "GrdActList"), 1).contains(4));
  Tap("GrdActList/1");
  ASSERT_TRUE(IsOpen(UI_GUILD_VIEW));
  Tap("BtnReward");
  ui().CloseOtherWindow();
  Settle();
  ASSERT_TRUE(Membership()->tbRewardTime);
  Open(UI_GUILD_HOME);
  EXPECT_FALSE(CellParts(At(UI_GUILD_HOME, "GrdActList"), 1).contains(4)) << Screen();
  EXPECT_FALSE(guild.CheckGuildTips());
}

// The advisers' tile carries the mark of an attack not yet viewed.
TEST_F(AcademyMember, TheAdvisersTileIsMarkedForAnAttackNotYetViewed) {
  Join();
  Open(UI_GUILD_HOME);
  EXPECT_THAT(At(UI_GUILD_HOME, "GrdActList").Cells(true).at(3), Not(HasSubstr("image/ui/common/notify_point")));
  // The academy has the level of both: their tiles are open.
  EXPECT_EQ(CellParts(At(UI_GUILD_HOME, "GrdActList"), 3),
            (std::map<int, std::string>{{1, "image/ui/guild/act_adviser"}}));
  EXPECT_EQ(CellParts(At(UI_GUILD_HOME, "GrdActList"), 4),
            (std::map<int, std::string>{{1, "image/ui/guild/act_welfare"}}));
  ui().CloseOtherWindow();
  Receive(core::message::GUILD_ATTACKED);
  Open(UI_GUILD_HOME);
  EXPECT_THAT(At(UI_GUILD_HOME, "GrdActList").Cells(true).at(3), HasSubstr("image/ui/common/notify_point"));
}

}  // namespace
}  // namespace perlan::client
