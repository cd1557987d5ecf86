/*
 * Checks the guild's advisers: items that raise or lower their favour, tickets that open a task,
 * and the queries for ladders and holders. Item use and tickets follow one pattern, in which a
 * request is accepted first and the server's message then settles it, taking the item and giving
 * the reward. The tests therefore look at the counts after the message. Membership matters too,
 * since someone who joined on the same day is refused.
 */
#include "academy.h"
#include "core/npc/npc.h"
#include "core/task/protocol.h"

namespace perlan::core {
namespace {

using AdviserTest = AcademyTest;

constexpr AdviserType DATE = ADVISER_REWARD_DATE;
constexpr int RAISE = ADVISER_ITEM_ADD_FAVOR_DIRECT;
constexpr int LOWER = ADVISER_ITEM_SUB_FAVOR_LOW;

TEST_F(AdviserTest, ItemsGoOnlyWhenTheServerReportsSuccess) {
  Login();
  Receive(message::REFRESH_GUILD_INFO, GuildMembershipPush{.guild_id = "g1", .join_time = now});
  // Three raising items allow the count of 3 used below, while 4 is one more than she holds.
  Give(RAISE, 3);
  Give(LOWER, 1);
  EXPECT_FALSE(Act(action::ADD_ADVISER_FAVOR, {DATE, RAISE, 3})) << "joined today";
  Wait({.days = 1});
  for (const int count : {-1, 0, 4}) EXPECT_FALSE(Act(action::ADD_ADVISER_FAVOR, {DATE, RAISE, count}));
  // A lowering item is refused in a request to raise, although she holds one.
  EXPECT_FALSE(Act(action::ADD_ADVISER_FAVOR, {DATE, LOWER, 1}));
  EXPECT_TRUE(Receive(message::ADD_ADVISER_FAVOR, {GUILD_COMMON_SUCESS, DATE})) << "as after an assistance task";
  // The error comes first and must leave the three items in place, or the second request for 3
  // would be refused. Only the success takes them.
  for (const GuildStatus status : {GUILD_COMMON_ERROR, GUILD_COMMON_SUCESS}) {
    EXPECT_TRUE(Act(action::ADD_ADVISER_FAVOR, {DATE, RAISE, 3}));
    EXPECT_TRUE(Receive(message::ADD_ADVISER_FAVOR, {status, DATE}));
  }
  EXPECT_EQ(core.Get<Me>().GetItemCount(RAISE), 0);

  // Favour cannot be lowered for her own guild, g1; the same request against g2 is accepted.
  EXPECT_FALSE(Act(action::SUB_ADVISER_FAVOR, {{DATE, LOWER, 1}, "g1"}));
  EXPECT_TRUE(Act(action::SUB_ADVISER_FAVOR, {{DATE, LOWER, 1}, "g2"}));
  EXPECT_TRUE(Receive(message::SUB_ADVISER_FAVOR, {.status = GUILD_COMMON_SUCESS, .type = DATE, .target_guild = "g2"}));
  EXPECT_EQ(Logged("adviser_item_use").at(1)["guild_id"], "g2");
  // Only the three raising items brought a reward; the lowering item added none. The log holds one
  // entry for each success, the raise at 0 and the lowering at 1, and none for the error.
  EXPECT_EQ(core.Get<Me>().GetItemCount(ADVISER_REWARD_ITEM), 3 * ADVISER_REWARD_ITEM_COUNT.at(RAISE));
  EXPECT_EQ(LoggedFields("adviser_item_use", 0), Json(R"({"count": 3, "guild_id": "g1", "item_id": 5003, "type": 3})"));
}

TEST_F(AdviserTest, ATicketOpensOneTaskForEachAdviser) {
  LoginAs(GUILD_MEMBER_TYPE_NORMAL);
  // She holds no ticket yet.
  EXPECT_FALSE(Act(action::START_ADVISER_TASK, DATE));
  Give(ADVISER_ITEM_ADD_FAVOR_TASK, 2);
  EXPECT_TRUE(Act(action::START_ADVISER_TASK, DATE));
  // An answer with an unknown task is refused, but it does not block her: the same request is
  // accepted again straight after. The final count of 1 shows that just one of the two tickets was
  // spent.
  EXPECT_FALSE(Receive(message::START_ADVISER_TASK, {987654, now})) << "no such task";
  EXPECT_TRUE(Act(action::START_ADVISER_TASK, DATE));
  EXPECT_TRUE(Receive(message::START_ADVISER_TASK, {ADVISER_TASK.at(DATE).front(), now}));
  EXPECT_EQ(core.Get<Me>().GetItemCount(ADVISER_ITEM_ADD_FAVOR_TASK), 1);
  EXPECT_EQ(core.Get<Guild>().GetAdviserTaskState(DATE), Guild::AdviserTaskState::Waiting);
  // One ticket is left, so the refusal is due to the task already waiting for this adviser.
  // Another adviser is still open to it.
  EXPECT_FALSE(Act(action::START_ADVISER_TASK, DATE));
  EXPECT_TRUE(Act(action::START_ADVISER_TASK, ADVISER_REWARD_STUDIO));
}

// The ticket is taken, with its reward, only once the server names the task; while that task runs no other ticket
// opens one for the same adviser. A lowering and a ticket wait, like a raise, for the day after the joining.
TEST_F(AdviserTest, ATicketWaitsForTheJoinDayAndForItsTaskToBeDone) {
  Login();
  Receive(message::REFRESH_GUILD_INFO, GuildMembershipPush{.guild_id = "g1", .join_time = now});
  Give(ADVISER_ITEM_ADD_FAVOR_TASK, 2);
  Give(LOWER, 1);
  EXPECT_FALSE(Act(action::START_ADVISER_TASK, DATE)) << "joined today";
  EXPECT_FALSE(Act(action::SUB_ADVISER_FAVOR, {{DATE, LOWER, 1}, "g2"})) << "joined today";
  Wait({.days = 1});

  ASSERT_TRUE(Act(action::START_ADVISER_TASK, DATE));
  ASSERT_TRUE(Receive(message::START_ADVISER_TASK, {ADVISER_TASK.at(DATE).front(), now}));
  // The reward is there as soon as the server has named the task, before the task is started.
  EXPECT_EQ(core.Get<Me>().GetItemCount(ADVISER_REWARD_ITEM),
            ADVISER_REWARD_ITEM_COUNT.at(ADVISER_ITEM_ADD_FAVOR_TASK));
  EXPECT_EQ(LoggedFields("adviser_item_use"), Json(R"({"count": 1, "guild_id": "g1", "item_id": 5002, "type": 3})"));
  // Starting the task turns its state from Waiting to Running. The second ticket is still unspent,
  // so the refusal below is not for want of one.
  ASSERT_TRUE(Act(action::START_TASK, ADVISER_TASK.at(DATE).front()));
  EXPECT_EQ(core.Get<Guild>().GetAdviserTaskState(DATE), Guild::AdviserTaskState::Running);
  EXPECT_FALSE(Act(action::START_ADVISER_TASK, DATE)) << "its task runs";
}

TEST_F(AdviserTest, ALadderHasOneBusyFlagAndAClockForEachAdviser) {
  LoginAs(GUILD_MEMBER_TYPE_NORMAL);
  EXPECT_TRUE(Act(action::QUERY_ADVISER_LADDER, DATE));
  // The ladder and its history do not block each other, but a ladder query that is still open
  // blocks the ladder of another adviser.
  EXPECT_TRUE(Act(action::QUERY_ADVISER_LADDER_HIS, DATE));
  EXPECT_FALSE(Act(action::QUERY_ADVISER_LADDER, ADVISER_REWARD_STUDIO));
  // Even an error ends the open query. The adviser already asked about stays refused by her own
  // clock, while the studio's can now be asked.
  Receive(message::QUERY_ADVISER_LADDER, GUILD_COMMON_ERROR);
  EXPECT_FALSE(Act(action::QUERY_ADVISER_LADDER, DATE));
  EXPECT_TRUE(Act(action::QUERY_ADVISER_LADDER, ADVISER_REWARD_STUDIO));
}

// The question who holds the advisers waits for its answer, and an answer never asked for is refused.
TEST_F(AdviserTest, WhoHoldsTheAdvisersIsAskedOnceAtATime) {
  LoginAs(GUILD_MEMBER_TYPE_NORMAL);
  EXPECT_FALSE(Receive(message::QUERY_ADVISER_BELONG, {})) << "never asked";
  EXPECT_TRUE(Act(action::QUERY_ADVISER_BELONG));
  EXPECT_FALSE(Act(action::QUERY_ADVISER_BELONG));
  // An empty answer also settles the question, so it can be asked again.
  EXPECT_TRUE(Receive(message::QUERY_ADVISER_BELONG, {}));
  EXPECT_TRUE(Act(action::QUERY_ADVISER_BELONG));
}

// Each adviser is a star of the scenes, with the pictures of her row and of her bonus.
TEST_F(AdviserTest, EachAdviserHasHerStarAndPictures) {
  Start();
  using Row = std::tuple<int, std::string_view, std::string_view, std::string_view, Number>;
  const std::map<AdviserType, Row> expected{
      {ADVISER_REWARD_ESTIMATE,
       {5001, "image/ui/guild/adviser_estimate", "杂志名望", "image/ui/common/icon_fame", 0.3}},
      {ADVISER_REWARD_STUDIO, {5002, "image/ui/guild/adviser_studio", "拍摄金钱", "image/ui/common/icon_money1", 0.3}},
      {ADVISER_REWARD_DATE, {217, "image/ui/guild/adviser_date", "约会好感", "image/ui/common/icon_favor", 0.3}},
  };
  // The rows are gathered into a map and compared whole, so an adviser too many or too few fails
  // as well as a wrong column.
  std::map<AdviserType, Row> rows;
  for (const auto& [type, star] : ADVISER_STAR) {
    rows[type] = {star.id, star.img, star.reward_name, star.reward_icon, star.reward};
    EXPECT_NE(core.Get<Npc>().GetNpcSetting(star.id), nullptr) << type;
  }
  EXPECT_EQ(rows, expected);
}

}  // namespace
}  // namespace perlan::core
