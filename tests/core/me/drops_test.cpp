// What each kind of drop lying on the ground gives when it is picked.
#include "core/achievement/record.h"
#include "core/baby/baby.h"
#include "core/home/record.h"
#include "core/player/protocol.h"
#include "core/rules.h"
#include "support/rules/checks.h"
#include "support/rules/rules_test.h"

namespace perlan::core {
namespace {

class DropTest : public RulesTest {};

// Picking a drop gives what granting its amount straight would give, and nothing more: a drop of one kind never also
// counts as another. The full save has both children, homes, stars and items, so every kind has something to change.
TEST_F(DropTest, EachKindOfDropGivesWhatItNamesAndNothingElse) {
  const struct {
    DropType type;
    int id;
    Number num;
    std::function<void(Core&)> straight;
  } cases[] = {
      {PLAYER_DROP_EXP, 0, 7, [&](Core& side) { side.Get<Me>().AddExp(7, now); }},
      {PLAYER_DROP_ENERGY, 0, 7, [&](Core& side) { side.Get<Me>().AddEnergy(7, true, now); }},
      {PLAYER_DROP_MONEY1, 0, 7, [](Core& side) { side.Get<Me>().AddMoney1(7); }},
      {PLAYER_DROP_MONEY2, 0, 7, [](Core& side) { side.Get<Me>().AddMoney2(7); }},
      {PLAYER_DROP_FAME, 0, 7, [](Core& side) { side.Get<Me>().AddFame(7); }},
      {PLAYER_DROP_FAVOR, 1, 7, [&](Core& side) { side.Get<Me>().AddStarFavor(1, 7, now); }},
      {PLAYER_DROP_JOBSTAR, 0, 7, [](Core& side) { side.Get<Me>().AddJobStar(7); }},
      {PLAYER_DROP_PARTYSTAR, 0, 7, [](Core& side) { side.Get<Me>().AddPartyStar(7); }},
      {PLAYER_DROP_DATESTAR, 0, 7, [](Core& side) { side.Get<Me>().AddDateStar(7); }},
      {PLAYER_DROP_DECORATE, 1, 7, [](Core& side) { side.Get<Me>().AddDecorate(1, 7); }},
      {PLAYER_DROP_ITEM, 301, 2, [](Core& side) { side.Get<Me>().AddItem(301, 2); }},
      {PLAYER_DROP_BABYEXP_BOY, 0, 7, [](Core& side) { side.Get<Baby>().AddExp(PLAYER_MALE, 7); }},
      {PLAYER_DROP_BABYEXP_GIRL, 0, 7, [](Core& side) { side.Get<Baby>().AddExp(PLAYER_FEMALE, 7); }},
      {PLAYER_DROP_BABYSKILL_DANCE, 0, 7, [](Core& side) { side.Get<Baby>().AddSkill(ART_SKILL_DANCE, 7); }},
      {PLAYER_DROP_BABYSKILL_CHARM, 0, 7, [](Core& side) { side.Get<Baby>().AddSkill(ART_SKILL_CHARM, 7); }},
      {PLAYER_DROP_BABYSKILL_MUSIC, 0, 7, [](Core& side) { side.Get<Baby>().AddSkill(ART_SKILL_MUSIC, 7); }},
      {PLAYER_DROP_BABYSKILL_ACTING, 0, 7, [](Core& side) { side.Get<Baby>().AddSkill(ART_SKILL_ACTING, 7); }},
      {PLAYER_DROP_BABYCLOSE_BOY, 0, 7, [](Core& side) { side.Get<Me>().AddBabyClose(PLAYER_MALE, 7); }},
      {PLAYER_DROP_BABYCLOSE_GIRL, 0, 7, [](Core& side) { side.Get<Me>().AddBabyClose(PLAYER_FEMALE, 7); }},
      {GARDEN_DROP_EXP, 0, 7, [](Core& side) { side.Get<Me>().AddGardenExp(7); }},
      {GARDEN_DROP_SWEAT, 0, 7, [](Core&) {}},  // the server keeps that count
  };
  Login(FullSave());
  PickAllRewards();
  const Value start = Logout();
  for (const auto& row : cases) {
    SCOPED_TRACE(testing::Message() << "drop type " << row.type);
    Login(start);
    OnBoth([&](Core& side) {
      if (IsDroppedById(row.type)) {
        side.Get<Me>().DropReward(row.type, row.id, row.num);
      } else {
        side.Get<Me>().DropReward(row.type, row.num);
      }
    });
    const Number decorate = core.Get<Me>().GetHomeInfo(1)->nDecorate;
    EXPECT_TRUE(PickAllRewards());
    // A home's points are counted from its furniture at each login, so they show only until the logout.
    EXPECT_EQ(core.Get<Me>().GetHomeInfo(1)->nDecorate - decorate, row.type == PLAYER_DROP_DECORATE ? 7 : 0);
    const Value picked = Logout();

    Login(start);
    OnBoth(row.straight);
    const Value straight = Logout();
    test::ExpectSameSave(picked, straight, "picked and granted straight");
    EXPECT_EQ(picked == start, row.type == GARDEN_DROP_SWEAT || row.type == PLAYER_DROP_DECORATE);
  }
}

// Closeness only grows: a negative amount leaves both children as they were.
TEST_F(DropTest, ANegativeClosenessChangesNoChild) {
  Login(FullSave());
  PickAllRewards();
  const Value start = Logout();
  Login(start);
  OnBoth([](Core& side) {
    side.Get<Me>().AddBabyClose(PLAYER_MALE, -5);
    side.Get<Me>().AddBabyClose(PLAYER_FEMALE, -5);
  });
  test::ExpectSameSave(Logout(), start, "after a negative closeness");
}

// A pick runs its change by id; a key that doesn't match the stored one is warned of, with the history of keys.
// A pick takes at most what lies there, by kind and by id; an id picked to its last piece leaves the ground, so that
// nothing is left for a later pick of everything.
TEST_F(DropTest, APickTakesNoMoreThanLiesThereAndTheLastPieceClearsTheGround) {
  Login(FullSave());
  PickAllRewards();
  const int items = core.Get<Me>().GetItemCount(301);
  OnBoth([](Core& side) {
    side.Get<Me>().DropReward(PLAYER_DROP_MONEY1, 20);
    side.Get<Me>().DropReward(PLAYER_DROP_ITEM, 301, 2);
  });
  const struct {
    DropRecord drop;
    bool picked;
  } picks[] = {
      {{PLAYER_DROP_MONEY1, 30}, false},   {{PLAYER_DROP_MONEY1, 20}, true},    {{PLAYER_DROP_MONEY1, 1}, false},
      {{PLAYER_DROP_ITEM, 3, 301}, false}, {{PLAYER_DROP_ITEM, 1, 302}, false}, {{PLAYER_DROP_ITEM, 2, 301}, true},
      {{PLAYER_DROP_ITEM, 1, 301}, false},
  };
  for (const auto& [drop, picked] : picks) {
    EXPECT_EQ(bool(Act(action::PICK_REWARD, drop)), picked) << drop.type << " " << drop.id << " " << drop.num;
  }
  EXPECT_EQ(core.Get<Me>().GetItemCount(301), items + 2);
  EXPECT_TRUE(core.Get<Me>().GetPlayerDropReward(PLAYER_DROP_ITEM).byId.empty());
  EXPECT_FALSE(PickAllRewards()) << "nothing is left";
}

TEST_F(DropTest, AnAsyncDropIsPickedByItsIdAndAWrongKeyIsWarnedOf) {
  Login();
  int runs = 0;
  const AsyncDropId first = core.Get<Me>().AddAsyncDrop("recharge", [&] { return ++runs > 0; });
  const AsyncDropId second = core.Get<Me>().AddAsyncDrop("system_reward", [&] { return ++runs > 0; });
  const AsyncDropId request = core.Get<Me>().AddRequestDrop("rename", [] { return false; });
  EXPECT_EQ(std::tuple(static_cast<int>(first), static_cast<int>(second), static_cast<int>(request)),
            std::tuple(1, 2, -1));
  EXPECT_TRUE(core.Get<Me>().PickAsyncDrop(second, "send_gift"));
  EXPECT_THAT(services.log.warnings,
              testing::ElementsAre(
                  R"(要拾取的ID2内容不对 system_reward send_gift ["recharge_1", "system_reward_2", "rename_-1"])"));
  EXPECT_TRUE(core.Get<Me>().PickAsyncDrop(first, "recharge"));
  EXPECT_EQ(services.log.warnings.size(), 1u) << "the right key warns of nothing";
  EXPECT_EQ(runs, 2);
  EXPECT_FALSE(core.Get<Me>().PickAsyncDrop(first));
  EXPECT_TRUE(core.Get<Me>().CancelAsyncDrop(request));
  EXPECT_FALSE(core.Get<Me>().CancelAsyncDrop(request));
}

// A change that answers it changed nothing is gone all the same: a second pick neither finds it nor runs it again.
// What is still pending runs at the logout, and the next login counts ids from 1 again.
TEST_F(DropTest, AnAsyncDropRunsOnceWhateverItAnswersAndTheRestAtTheLogout) {
  Login();
  int unchanged = 0;
  int pending = 0;
  const AsyncDropId first = core.Get<Me>().AddAsyncDrop("recharge", [&] { return ++unchanged < 0; });
  core.Get<Me>().AddAsyncDrop("lottery", [&] { return ++pending > 0; });
  core.Get<Me>().AddAsyncDrop("send_gift", [&] { return ++pending > 0; });
  EXPECT_FALSE(core.Get<Me>().PickAsyncDrop(first, "recharge"));
  EXPECT_FALSE(core.Get<Me>().PickAsyncDrop(first, "recharge"));
  EXPECT_EQ(unchanged, 1);
  EXPECT_EQ(core.Get<Me>().GetPlayer()->tbAsyncDropList.size(), 2u);
  Logout();
  EXPECT_EQ(pending, 2);
  Login();
  EXPECT_EQ(static_cast<int>(core.Get<Me>().AddAsyncDrop("rename", [] { return true; })), 1);
}

// A cash search logs the scene it was made in; a scene entered again counts as a visit only for the one home that
// always does.
TEST_F(DropTest, ASearchLogsItsSceneAndOnlyOneSceneCountsTwice) {
  const std::string longest(MAX_SCENE_NAME_SIZE, 'a');
  files.AppendTo("/client/scene/scenelist.csv", Text("taiwan_home_1,home,台北,公寓\n", longest, ",home,台北,别墅\n"));
  files.AppendTo("/client/scene/scenelist.csv", Text(longest, "a,home,台北,别墅\n"));
  Login(RichSave(R"({"scene": "los_angeles", "base": {"fame": 100}})"));  // of the rank that Hollywood asks
  // A visit is a point of the scene's achievement.
  EXPECT_TRUE(Act(action::GOTO_SCENE, "hollywood"));
  ASSERT_NE(core.Get<Me>().GetAchievement(16), nullptr);
  EXPECT_EQ(core.Get<Me>().GetAchievement(16)->nPoint, 1);
  EXPECT_TRUE(Act(action::GOTO_SCENE, "sh_home"));
  EXPECT_FALSE(Act(action::GOTO_SCENE, "sh_home"));
  EXPECT_TRUE(Act(action::GOTO_SCENE, "taiwan_home_1"));
  EXPECT_TRUE(Act(action::GOTO_SCENE, "taiwan_home_1"));
  EXPECT_FALSE(Act(action::GOTO_SCENE, std::string(MAX_SCENE_NAME_SIZE + 1, 'a')));
  EXPECT_TRUE(Act(action::GOTO_SCENE, longest));
  EXPECT_TRUE(Act(action::GOTO_SCENE, "taiwan_home_1"));
  ASSERT_TRUE(Act(action::SEARCH_OBJ, PLAYER_SEARCH_MONEY1));
  EXPECT_EQ(core.Get<Me>().GetPlayerDropReward(PLAYER_DROP_MONEY1).amount, 10);
  EXPECT_EQ(LoggedFields("money1_change"),
            Json(R"({"type": "探索", "cost_money1": 0, "get_money1": 10, "key1": "当前所在场景",
                "value1": "taiwan_home_1"})"));
  ASSERT_TRUE(Act(action::SEARCH_OBJ, PLAYER_SEARCH_FAME));
  EXPECT_EQ(Logged("money1_change").size(), 1u) << "only cash is logged";
}

// An item is picked whole; other kinds may come in parts.
TEST(DropRecordTest, AnItemIsPickedWhole) {
  const auto failure = [](DropType type, Number num) -> std::string {
    try {
      DropRecord::FromValue(Record{{"type", type}, {"info", Record{{"id", 301}, {"num", num}}}}, Place("drop"));
    } catch (const DecodeError& error) {
      return error.what();
    }
    return "";
  };
  EXPECT_EQ(failure(PLAYER_DROP_ITEM, 1.5), "drop.info: a part of an item");
  EXPECT_EQ(failure(PLAYER_DROP_ITEM, 2), "");
  EXPECT_EQ(failure(PLAYER_DROP_FAVOR, 1.5), "");
}

// A drop by id that gives no amount is one of it; an amount drop is read as it stands.
TEST(DropRecordTest, ADropByIdWithoutItsAmountIsOne) {
  const DropRecord item =
      DropRecord::FromValue(Record{{"type", PLAYER_DROP_ITEM}, {"info", Record{{"id", 301}}}}, Place("drop"));
  EXPECT_EQ(item.type, PLAYER_DROP_ITEM);
  EXPECT_EQ(item.id, 301);
  EXPECT_EQ(item.num, 1);
  EXPECT_EQ(DropRecord::FromValue(Record{{"type", PLAYER_DROP_MONEY1}, {"info", 7}}, Place("drop")).num, 7);
}

}  // namespace
}  // namespace perlan::core
