/*
 * Plays a guild member's life from the client's side and checks the verdicts, her money, the log
 * and the save. A test logs in with a small save, learns by REFRESH_GUILD_INFO or Join where she
 * belongs, acts, and then feeds in the server's answer. Several requests stay open between the act
 * and its answer, so the order of calls is itself under test: an answer that nobody asked for is
 * refused.
 */
#include "academy.h"
#include "core/money_history/money_history.h"

namespace perlan::core {
namespace {

class GuildTest : public AcademyTest {
 protected:
  // Returns just the verdict and not the reason for a refusal, so a test has to arrange that one
  // condition alone fails. The count is an int; fractional counts must go through ActRaw.
  bool Buy(ItemType type, int id, int count) { return Act(action::GUILD_EXCHANGE_ITEM, {type, id, count}); }
};

TEST_F(GuildTest, LevelsAndTheWelfareWindow) {
  Start();
  EXPECT_EQ(core.Get<Guild>().GetLevelByExp(std::nullopt), (LevelProgress{0, 0}));
  EXPECT_EQ(core.Get<Guild>().GetLevelByExp(1000), (LevelProgress{2, 0}));
  EXPECT_EQ(core.Get<Guild>().GetLevelByExp(1e6), (LevelProgress{5, 50000}));
  EXPECT_EQ(core.Get<Guild>().GetMemberMaxByExp(4050), 30);

  // Minutes run from the start of the day: 600 is 10:00 and 1439 is 23:59, both open, while 599
  // (9:59) and 0 (midnight) are closed.
  const auto open = [&](Number minutes) {
    return Guild::InGuildSelfareTime(Time::AddTime(Time::GetDayStartTime(now), {.minutes = minutes}));
  };
  for (const Number minutes : {600, 960, 1439}) EXPECT_TRUE(open(minutes)) << minutes;
  for (const Number minutes : {0, 599}) EXPECT_FALSE(open(minutes)) << minutes;
}

TEST_F(GuildTest, FoundingIsPaidAtOnceAndRefundedOnFailureOrLogout) {
  Login(RichSave(R"({"base": {"level": 35}})"));
  EXPECT_FALSE(Act(action::CREATE_GUILD, {"星光学院"})) << "the server has not said yet that the player has none";
  Receive(message::REFRESH_GUILD_INFO);
  EXPECT_FALSE(Act(action::CREATE_GUILD, {"星"}));
  EXPECT_FALSE(Receive(message::CREATE_GUILD, GUILD_COMMON_SUCESS)) << "nothing is being founded";
  EXPECT_FALSE(ReceiveRaw("create_guild", 406).verdict);

  EXPECT_TRUE(Act(action::CREATE_GUILD, {"星光学院"}));
  EXPECT_FALSE(Act(action::CREATE_GUILD, {"月光学院"}));
  EXPECT_TRUE(ReceiveRaw("create_guild", 406).verdict);
  EXPECT_FALSE(ReceiveRaw("create_guild", 406).verdict) << "answered already";
  EXPECT_EQ(base().nMoney3, 5000);
  EXPECT_THAT(services.log.warnings, testing::IsEmpty()) << "the refund is picked under the name it was made by";
  EXPECT_TRUE(Act(action::CREATE_GUILD, {"星光学院"}));
  // The refund of an open founding can be picked up before any answer. That ends the founding, so
  // a late success is refused; otherwise she would have both the money and the academy.
  EXPECT_TRUE(Pick(PendingDrop(core, "create_guild"), "create_guild"));
  EXPECT_FALSE(Receive(message::CREATE_GUILD, GUILD_COMMON_SUCESS)) << "refunded already";
  EXPECT_EQ(base().nMoney3, 5000);
  EXPECT_TRUE(Logged("create_guild").empty());
  Relogin();
  Receive(message::REFRESH_GUILD_INFO);
  EXPECT_TRUE(Act(action::CREATE_GUILD, {"星光学院"}));
  Relogin();
  EXPECT_EQ(base().nMoney3, 5000);

  Receive(message::REFRESH_GUILD_INFO);
  EXPECT_TRUE(Act(action::CREATE_GUILD, {"星光学院"}));
  // A founding does not lapse with time: a day later its answer still counts. Join comes before
  // the answer, so that the log entry can name g1.
  Wait({.days = 1});
  Join(GUILD_MEMBER_TYPE_MASTER);
  EXPECT_TRUE(Receive(message::CREATE_GUILD, GUILD_COMMON_SUCESS));
  EXPECT_EQ(Logged("create_guild").at(0)["guild_id"], "g1");
  Relogin();
  EXPECT_EQ(base().nMoney3, 5000 - CREATE_GUILD_COST_MONEY3);
  // The spending is found at START_TIME, though the success came a day later, so it is dated by
  // the payment. The total is one price of 200: the three refunded foundings left nothing in the
  // history.
  EXPECT_EQ(core.Get<MoneyHistory>().CountSpendingRecord(START_TIME, START_TIME), CREATE_GUILD_COST_MONEY3);
  EXPECT_EQ(LoggedFields("create_guild"), Json(R"({"cost_money3": 200, "guild_id": "g1", "name": "星光学院"})"));
}

// Founding an academy takes level 35 and applying to one level 15, once the server has said she is in none.
TEST_F(GuildTest, FoundingAndApplyingTakeTheirLevels) {
  const std::tuple<const char*, const char*, int> cases[] = {
      {"create_guild", R"({"name": "星光学院"})", CREATE_GUILD_LEVEL_LIMIT},
      {"request_join_guild", R"("g2")", JOIN_GUILD_LEVEL_LIMIT},
  };
  for (const auto& [name, data, limit] : cases) {
    for (const int level : {limit - 1, limit}) {
      Login(RichSave(Text(R"({"base": {"level": )", level, "}}")));
      // Without this word the request would be refused at the limit as well.
      Receive(message::REFRESH_GUILD_INFO);
      EXPECT_EQ(bool(ActRaw(name, Json(data))), level >= limit) << name << " at level " << level;
      Logout();
    }
  }
}

TEST_F(GuildTest, WhoeverAsksToLeaveWaitsADayUnlessMaster) {
  LoginAs(GUILD_MEMBER_TYPE_MASTER);
  EXPECT_FALSE(Receive(message::QUIT_GUILD, GUILD_COMMON_SUCESS)) << "not asked";
  EXPECT_TRUE(Act(action::QUIT_GUILD));
  // The news that she is out overtakes the answer. The open request still accepts it, and the log
  // names g1 although her membership is already gone.
  Receive(message::REFRESH_GUILD_INFO);
  EXPECT_TRUE(Receive(message::QUIT_GUILD, GUILD_COMMON_SUCESS));
  EXPECT_EQ(Logged("quit_guild").size(), 1u);
  EXPECT_EQ(Logged("quit_guild").at(0)["guild_id"], "g1");
  EXPECT_TRUE(Act(action::REQUEST_JOIN_GUILD, "g2"));

  Join(GUILD_MEMBER_TYPE_NORMAL);
  EXPECT_TRUE(Act(action::QUIT_GUILD));
  EXPECT_FALSE(Act(action::REQUEST_JOIN_GUILD, "g2")) << "her wait is written by the answer";
  Wait({.minutes = 1});
  // Even an error answer closes the request and starts the wait. She is refused 23 hours after it
  // and accepted at 24, and the login in between shows that the wait outlives a session.
  EXPECT_TRUE(Receive(message::QUIT_GUILD, GUILD_COMMON_ERROR));
  Relogin({.hours = 23});
  Receive(message::REFRESH_GUILD_INFO);
  EXPECT_FALSE(Act(action::REQUEST_JOIN_GUILD, "g2"));
  Wait({.hours = 1});
  EXPECT_TRUE(Act(action::REQUEST_JOIN_GUILD, "g2"));
}

// Another member's act reaches the player's record on the server as the server tells her of it, and her phone only
// when the news arrives. A request that she makes meanwhile, by the post that her phone knows, is judged alike on both
// sides, and the server's answer tells her what came of it. Her phone asks only what its own record allows.
TEST_F(GuildTest, ARequestThatCrossesNewsOfHerMembershipIsJudgedAlike) {
  const std::optional<GuildMembershipPush> expelled;
  const GuildMembershipPush admitted{"g2", "月光学院", 0, GUILD_MEMBER_TYPE_NORMAL, now};
  const GuildMembershipPush student{"g1", "星光学院", 0, GUILD_MEMBER_TYPE_NORMAL, now};
  // One row of the race. An absent post starts her outside any guild, and absent news takes her
  // out of hers. A null answer means that the row ends with the request; answerData is JSON text.
  struct Crossing {
    std::optional<GuildPost> post;  // before the news
    std::optional<GuildMembershipPush> news;
    const char* action;
    const char* data;
    const char* answer = nullptr;
    const char* answerData = "1";
  };
  // Three groups: an outsider who is admitted, an officer who loses her post, and a member who is
  // expelled. They share one login, so effects carry over. quit_guild has to come after
  // request_join_guild, since its answer starts the wait during which she may not apply.
  const Crossing crossings[] = {
      {{}, admitted, "request_join_guild", R"("g3")", "request_join_guild", R"({"status": 1, "id": "g3"})"},
      {{}, admitted, "create_guild", R"({"name": "星光学院"})", "create_guild"},
      {GUILD_MEMBER_TYPE_MASTER, student, "change_guild_info", R"({"notice": "加油"})"},
      {GUILD_MEMBER_TYPE_MASTER, student, "change_guild_info", R"({"photo": 2, "announcement": "加油"})"},
      {GUILD_MEMBER_TYPE_MASTER, student, "set_post_guild", R"({"account": "a", "type": 1})", "set_post_guild",
       R"({"status": 1})"},
      {GUILD_MEMBER_TYPE_MASTER, student, "change_guild_name", R"("月光学院")", "change_guild_name"},
      {GUILD_MEMBER_TYPE_ELDERS, student, "change_guild_info", R"({"announcement": "加油"})"},
      {GUILD_MEMBER_TYPE_ELDERS, student, "approve_join_guild", R"({"account": "a", "accept": true})",
       "approve_join_guild", R"({"status": 1})"},
      {GUILD_MEMBER_TYPE_ELDERS, student, "kick_out_guild", R"("a")", "kick_out_guild", R"({"status": 1})"},
      {GUILD_MEMBER_TYPE_ELDERS, student, "query_member_request", "{}", "query_member_request"},
      {GUILD_MEMBER_TYPE_NORMAL, expelled, "query_myguild", "{}", "query_myguild", "2"},
      {GUILD_MEMBER_TYPE_NORMAL, expelled, "query_member_detail", "{}"},
      {GUILD_MEMBER_TYPE_NORMAL, expelled, "query_guild_msg", "{}"},
      {GUILD_MEMBER_TYPE_NORMAL, expelled, "send_guild_msg", R"("大家好")", "send_guild_msg", "null"},
      {GUILD_MEMBER_TYPE_NORMAL, expelled, "query_adviser_favor", "{}", "query_adviser_favor", "2"},
      {GUILD_MEMBER_TYPE_NORMAL, expelled, "query_adviser_event", "{}", "query_adviser_event", "2"},
      {GUILD_MEMBER_TYPE_NORMAL, expelled, "query_adviser_ladder", "1", "query_adviser_ladder", "[]"},
      {GUILD_MEMBER_TYPE_NORMAL, expelled, "add_adviser_favor", R"({"type": 1, "item_id": 5001, "item_count": 1})",
       "add_adviser_favor", R"({"status": 1})"},
      {GUILD_MEMBER_TYPE_NORMAL, expelled, "interview_reward", "{}", "interview_reward"},
      {GUILD_MEMBER_TYPE_NORMAL, expelled, "update_view_announcement_time", "{}"},
      {GUILD_MEMBER_TYPE_NORMAL, expelled, "quit_guild", "{}", "quit_guild"},
  };
  Login(RichSave(R"({"base": {"level": 35}})"));
  Give(ADVISER_ITEM_ADD_FAVOR_LIMIT, 1);
  for (const Crossing& crossing : crossings) {
    if (crossing.post) {
      Join(*crossing.post);
    } else {
      Receive(message::REFRESH_GUILD_INFO);
    }
    // These three steps make the crossing: the server's record changes, the request is made while
    // her phone still holds the old post, and the phone hears the news last. For a demoted master
    // the phone sees a master where the server sees an ordinary member. Were the phone told before
    // the request, both records would agree and nothing would cross.
    server.Sync2Client(message::REFRESH_GUILD_INFO.name, Encode(crossing.news));
    EXPECT_TRUE(ActRaw(crossing.action, Json(crossing.data))) << crossing.action << crossing.data;
    core.Sync2Client(message::REFRESH_GUILD_INFO.name, Encode(crossing.news));
    if (crossing.answer) EXPECT_TRUE(ReceiveRaw(crossing.answer, Json(crossing.answerData)).verdict) << crossing.answer;
  }
  EXPECT_EQ(base().nMoney3, 5000) << "the founding was paid back";
  EXPECT_FALSE(core.Get<Guild>().CanRejoin(now)) << "she asked to leave";
  // The row that writes this time has no answer to check, so its effect is checked here.
  EXPECT_EQ(core.Get<Me>().GetPlayerGuildInfo()->tbViewAnnouncementTime, now);
  EXPECT_EQ(core.Get<Me>().GetItemCount(ADVISER_ITEM_ADD_FAVOR_LIMIT), 1) << "the server turned the favour down";

  // An officer's expulsion that succeeds is logged.
  Join(GUILD_MEMBER_TYPE_ELDERS);
  EXPECT_FALSE(Receive(message::KICK_OUT_GUILD, {GUILD_COMMON_SUCESS, "a"})) << "nothing was asked";
  EXPECT_TRUE(Logged("quit_guild").empty());
  EXPECT_TRUE(Act(action::KICK_OUT_GUILD, "a"));
  EXPECT_TRUE(Receive(message::KICK_OUT_GUILD, {GUILD_COMMON_SUCESS, "a"}));
  EXPECT_FALSE(Receive(message::KICK_OUT_GUILD, {GUILD_COMMON_SUCESS, "a"})) << "answered once";
  EXPECT_EQ(Logged("quit_guild").size(), 1u);
  // The entry belongs to the member who goes: account is the one expelled and exc_account the
  // officer who acted. LoggedFields leaves account out of its result, so it is read here by
  // itself.
  EXPECT_EQ(Logged("quit_guild").at(0)["account"], "a");
  EXPECT_EQ(Logged("quit_guild").at(0)["exc_account"], ACCOUNT);
  EXPECT_EQ(LoggedFields("quit_guild"), Json(R"({"exc_account": "001001", "guild_id": "g1"})"));
}

// An officer's approval of an applicant waits for its one answer.
TEST_F(GuildTest, AnApprovalIsAnsweredOnce) {
  LoginAs(GUILD_MEMBER_TYPE_ELDERS);
  const Value approval = Json(R"({"account": "a", "accept": true})");
  const Value answer = Json(R"({"status": 1})");
  EXPECT_FALSE(ReceiveRaw("approve_join_guild", answer).verdict) << "nothing was asked";
  ASSERT_TRUE(ActRaw("approve_join_guild", approval));
  EXPECT_FALSE(ActRaw("approve_join_guild", approval)) << "one at a time";
  EXPECT_TRUE(ReceiveRaw("approve_join_guild", answer).verdict);
  EXPECT_FALSE(ReceiveRaw("approve_join_guild", answer).verdict) << "answered already";
  EXPECT_TRUE(ActRaw("approve_join_guild", approval));
}

// What every member is shown: the master's declaration, a counsellor's announcement, each over several lines.
TEST_F(GuildTest, TheDeclarationAndTheAnnouncementAreTextsThatEveryPhoneCanShow) {
  LoginAs(GUILD_MEMBER_TYPE_MASTER);
  EXPECT_TRUE(core.Get<Guild>().MayChangeGuildInfo({.notice = "一起追星\n一起成长"}));
  EXPECT_TRUE(core.Get<Guild>().MayChangeGuildInfo({.announcement = "周五练舞\U0001F483\n周六上课"}));
  // An escape sequence that clears a terminal, the bell and backspace controls, the right-to-left
  // override U+202E, which reverses how the text after it is shown, and a bare carriage return.
  // The line feed passes above.
  for (const std::string text : {"\x1b[2J", "小\a\b星", "小\u202e星星", "小\r星"}) {
    EXPECT_FALSE(core.Get<Guild>().MayChangeGuildInfo({.notice = text})) << text;
    EXPECT_FALSE(core.Get<Guild>().MayChangeGuildInfo({.announcement = text})) << text;
  }
}

TEST_F(GuildTest, OnlyTheFirstRenameIsFree) {
  LoginAs(GUILD_MEMBER_TYPE_MASTER);
  // A whole renaming, request and answer. No answer is fed in when the request is refused, so
  // false can come from either half.
  const auto rename = [&](const GuildAnswer<GuildRenaming>& answer) {
    return Act(action::CHANGE_GUILD_NAME, "月光学院") && Receive(message::CHANGE_GUILD_NAME, answer);
  };
  // A taken name closes the request, costs nothing and is not logged, so entry 0 below is the free
  // rename.
  EXPECT_TRUE(rename(CREATE_GUILD_NAME_EXIST));
  EXPECT_TRUE(rename(GuildRenaming{GUILD_COMMON_SUCESS, false}));
  EXPECT_FALSE(Logged("guild_rename").at(0).Has("cost_money2"));
  // With true in the answer the 300 diamonds are taken and 5000 becomes 4700. The free rename's
  // entry has no cost_money2 field at all, so a reader of the log must allow for its absence.
  EXPECT_TRUE(rename(GuildRenaming{GUILD_COMMON_SUCESS, true}));
  EXPECT_EQ(base().nMoney2, 5000 - GUILD_RENAME_COST_MONEY2);
  EXPECT_EQ(LoggedFields("guild_rename"), Json(R"({"cost_money2": 300, "cost_money3": 0, "guild_id": "g1"})"));

  // Leaves 299 diamonds, one below the price, on both sides alike.
  OnBoth([](Core& side) {
    side.Get<Me>().CostMoney(0, side.Get<Me>().GetBaseAttrib().Diamonds() - (GUILD_RENAME_COST_MONEY2 - 1));
  });
  EXPECT_FALSE(rename(GuildRenaming{GUILD_COMMON_SUCESS, true})) << "a diamond short";
  EXPECT_EQ(base().Diamonds(), GUILD_RENAME_COST_MONEY2 - 1);
  EXPECT_EQ(Logged("guild_rename").size(), 2u);
}

TEST_F(GuildTest, SearchesAndChatWaitForTheAnswerAndTheClock) {
  LoginAs(GUILD_MEMBER_TYPE_NORMAL);
  EXPECT_FALSE(Act(action::SEND_GUILD_MSG, "  "));
  EXPECT_FALSE(Act(action::SEND_GUILD_MSG, std::string(CHANNEL_MSG_MAX_CHARS + 1, 'x')));
  // Two things hold a repeat back. After the answer it is refused until a minute has passed; the
  // next request, left unanswered, still blocks another one a minute later. Neither the answer nor
  // the clock is enough alone.
  for (const char* name : {"query_guild_ladder", "search_guild", "random_recommend", "send_guild_msg"}) {
    EXPECT_TRUE(ActRaw(name, "g2")) << name;
    ReceiveRaw(name, GUILD_COMMON_ERROR);
    EXPECT_FALSE(ActRaw(name, "g2")) << name;
    Wait({.minutes = 1});
    EXPECT_TRUE(ActRaw(name, "g2")) << name;
    Wait({.minutes = 1});
    EXPECT_FALSE(ActRaw(name, "g2")) << name;
  }
}

TEST(GuildProtocolTest, LooseAnswersReadAlike) {
  for (const char* found : {R"({"guild_id": "g2"})", R"([{"guild_id": "g2"}])"}) {
    EXPECT_EQ(Decode<GuildSearchResult>(Json(found)).entries.at(0).guild_id, "g2");
  }
  GuildRecord record{.name = "星光学院", .welfare_point = 1};
  // A patch writes the fields it holds and leaves the rest: welfare_point goes from 1 to 7 while
  // the absent name stays. A value of the wrong kind makes decoding fail instead of counting as
  // absent.
  Decode<GuildRecordPatch>(Json(R"({"welfare_point": 7})")).ApplyTo(record);
  EXPECT_EQ(record.name, "星光学院");
  EXPECT_EQ(record.welfare_point, 7);
  EXPECT_FALSE(TryDecode<GuildRecordPatch>(Json(R"({"welfare_point": "many"})")));
}

TEST_F(GuildTest, TheShopTakesEveryPriceOrNone) {
  Login(RichSave(R"({"guild": {"money": 1000}, "base": {"money2": 45, "money3": 0}})"));
  EXPECT_FALSE(Buy(ITEM_TYPE_STUFF_ITEM, 1, 1));
  Join(GUILD_MEMBER_TYPE_NORMAL);
  // Two are bought, two more would make four and are refused, and the next day two pass again. The
  // largest int is refused too; added to the two already bought in int arithmetic, it would
  // overflow.
  EXPECT_TRUE(Buy(ITEM_TYPE_STUFF_ITEM, 1, 2));
  EXPECT_FALSE(Buy(ITEM_TYPE_STUFF_ITEM, 1, 2)) << "three a day";
  EXPECT_FALSE(Buy(ITEM_TYPE_STUFF_ITEM, 1, std::numeric_limits<int>::max()));
  Wait({.days = 1});
  EXPECT_TRUE(Buy(ITEM_TYPE_STUFF_ITEM, 1, 2));
  EXPECT_EQ(core.Get<Guild>().GetGuildExchangeItemTime(1, now), 2);

  EXPECT_FALSE(Buy(ITEM_TYPE_DESIGN_MAP, 202, 1)) << "it takes level 2";
  // 1000 is already level 2, so 4000 is enough for the map.
  Receive(message::QUERY_MYGUILD, GuildRecord{.exp = 4000});
  EXPECT_TRUE(Buy(ITEM_TYPE_DESIGN_MAP, 202, 1));
  EXPECT_FALSE(Buy(ITEM_EXCHANGE_COSTUME, 190008, 1)) << "five diamonds short";
  EXPECT_TRUE(Buy(ITEM_EXCHANGE_COSTUME, 150005, 1));
  EXPECT_FALSE(Buy(ITEM_EXCHANGE_COSTUME, 150005, 1));
  EXPECT_EQ(Logged("guild_buy_item").back()["costume"], 150005);

  // One piece of item 2 takes three reward items. Three pieces would need 9 of her 8; two need 6
  // and leave 2.
  Give(ADVISER_REWARD_ITEM, 8);
  EXPECT_FALSE(Buy(ITEM_TYPE_STUFF_ITEM, 2, 3));
  EXPECT_TRUE(Buy(ITEM_TYPE_STUFF_ITEM, 2, 2));
  EXPECT_EQ(core.Get<Me>().GetItemCount(ADVISER_REWARD_ITEM), 2);
  // In the order of the purchases: four of item 1 at 5 each, the design map, the costume and two
  // of item 2, which leaves 818. The refused purchases took nothing.
  EXPECT_EQ(core.Get<Guild>().GetGuildMoney(), 1000 - 20 - 60 - 100 - 2);
  EXPECT_EQ(core.Get<Guild>().GetCostItemExchangeSetting(ADVISER_REWARD_ITEM).size(), 2u);

  EXPECT_EQ(core.Get<Guild>().GetExchangeItemSetting(ITEM_EXCHANGE_COSTUME).back().id, 720601);
  EXPECT_FALSE(Buy(ITEM_EXCHANGE_COSTUME, 720601, 1)) << "it is only listed with the costumes";
  EXPECT_TRUE(Buy(ITEM_EXCHANGE_BABY_COSTUME, 720601, 1));
  EXPECT_TRUE(core.Get<Me>().GetBabyCostumeStatus(720601));

  AllowUnreadableData();
  // The costume costs 50 diamonds, five more than her 45. A count of 0.01 would shrink that to
  // half a diamond and a negative one would turn it into a gain, so the count itself has to be
  // refused.
  for (const Number count : {0.01, 0.0, -1.0}) {
    EXPECT_FALSE(
        ActRaw("guild_exchange_item", Record{{"type", ITEM_EXCHANGE_COSTUME}, {"id", 190008}, {"count", count}}));
  }
  // Entry 4 is the fifth purchase that went through. Its cost_item_count is the price of one
  // piece, 3, while guild_money is the 2 paid for both pieces.
  EXPECT_EQ(
      LoggedFields("guild_buy_item", 4),
      Json(
          R"({"cost_item_count": 3, "cost_item_id": 5006, "cost_money2": 0, "cost_money3": 0, "guild_money": 2, "item_count": 2, "item_id": 2, "left_guild_money": 818})"));

  // The day's counts are of one day: a clock set back a day starts them again.
  Relogin({.days = -1});
  // Two were bought on this very day before the clock went forward, yet the count is 0: an earlier
  // day's counts are not kept.
  EXPECT_EQ(core.Get<Guild>().GetGuildExchangeItemTime(1, now), 0);
  Join(GUILD_MEMBER_TYPE_NORMAL);
  EXPECT_TRUE(Buy(ITEM_TYPE_STUFF_ITEM, 1, 3));
  EXPECT_EQ(core.Get<Guild>().GetGuildExchangeItemTime(1, now), 3);
}

// The academy's part of the save comes back as it went; without one, the server's word that she is in no academy
// starts her with no academy money, and a save then holds that.
TEST_F(GuildTest, TheSaveKeepsTheAcademyRecordWhole) {
  const Value saved = TestJson("saves/guild.json");
  Login(Patched(RichSave(), Record{{"guild", saved}}));
  EXPECT_EQ(Save()["guild"], saved);
  EXPECT_EQ(core.Get<Guild>().GetGuildMoney(), 340);

  Logout();
  Login(RichSave());
  // Until the server speaks, the save goes on without a guild part.
  EXPECT_TRUE(Save()["guild"].IsNull());
  Receive(message::REFRESH_GUILD_INFO);
  EXPECT_EQ(Save()["guild"], Json(R"({"money": 0})"));
}

// A unique item once held, and a design map whose costume is owned, are of no more use: the shop refuses them. A row
// that names an item is an item's whatever else it names, and a cost item of no pieces is no cost item.
TEST_F(GuildTest, TheShopSellsNothingThatIsOfNoMoreUse) {
  // Each row costs 1 of the guild's money a piece, and the empty cells add no other price or
  // limit. The last row names both item 1 and costume 150005 and asks for zero of item 5006.
  files.Override("/common/guild/item_exchange.csv",
                 "item_id,costume_id,baby_costume_id,cost_count,cost_money2,guild_level,daily,cost_item_id,"
                 "cost_item_count\n1004,,,1,,,,,\n202,,,1,,,,,\n1,150005,,1,,,,5006,0\n");
  LoginAs(GUILD_MEMBER_TYPE_NORMAL, R"({"guild": {"money": 100}})");
  EXPECT_TRUE(Buy(ITEM_TYPE_STUFF_ITEM, 1004, 1));
  EXPECT_FALSE(Buy(ITEM_TYPE_STUFF_ITEM, 1004, 1)) << "a unique item that she holds";
  EXPECT_TRUE(Buy(ITEM_TYPE_DESIGN_MAP, 202, 1));
  OnBoth([](Core& side) { side.Get<Me>().AddCostume(220003); });
  EXPECT_FALSE(Buy(ITEM_TYPE_DESIGN_MAP, 202, 1)) << "the design map's costume is hers";

  EXPECT_TRUE(core.Get<Guild>().GetCostItemExchangeSetting(5006).empty());
  // Rows keep their order. 202 is missing here although it too stands under item_id, so the item's
  // own kind decides the type it is sold as.
  ASSERT_EQ(core.Get<Guild>().GetExchangeItemSetting(ITEM_TYPE_STUFF_ITEM).size(), 2u);
  EXPECT_EQ(core.Get<Guild>().GetExchangeItemSetting(ITEM_TYPE_STUFF_ITEM)[1].id, 1);
  EXPECT_TRUE(core.Get<Guild>().GetExchangeItemSetting(ITEM_EXCHANGE_COSTUME).empty());
  EXPECT_FALSE(Buy(ITEM_EXCHANGE_COSTUME, 150005, 1));
  EXPECT_TRUE(Buy(ITEM_TYPE_STUFF_ITEM, 1, 2)) << "with none of item 5006";
  EXPECT_EQ(core.Get<Me>().GetItemCount(1), 2);
  EXPECT_EQ(core.Get<Guild>().GetGuildMoney(), 100 - 1 - 1 - 2);
}

// Three of the first goods cost 15 of the guild's money: exactly enough buys them, one short buys nothing.
TEST_F(GuildTest, TheGuildsMoneyMustCoverTheWholeExchange) {
  for (const auto& [money, bought] : {std::pair(15, true), std::pair(14, false)}) {
    LoginAs(GUILD_MEMBER_TYPE_NORMAL, Text(R"({"guild": {"money": )", money, "}}"));
    EXPECT_EQ(Buy(ITEM_TYPE_STUFF_ITEM, 1, 3), bought) << money;
    // 14 would cover two pieces at 5 each, but the exchange is not cut down to what she can
    // afford: her 14 stay whole.
    EXPECT_EQ(core.Get<Guild>().GetGuildMoney(), bought ? 0 : money) << money;
    Logout();
  }
}

}  // namespace
}  // namespace perlan::core
