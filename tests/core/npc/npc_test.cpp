#include "core/npc/npc.h"

#include "support/rules/goods_test.h"

namespace perlan::core {
namespace {

class NpcTest : public GoodsTest {};

TEST_F(NpcTest, ARowTakesTheAnchorsItLacksFromItsSex) {
  files.AppendTo("/common/npc/npclist.csv", "99001,路人甲,2,1,12,,,folder,,,,,,,,0.7\n");
  Start();
  const NpcSetting& npc = *core.npc.GetNpcSetting(99001);
  EXPECT_EQ(npc.talk.x, 0.7);
  EXPECT_EQ(npc.talk.y, NPC_DEFALUT_TALKPOS[PLAYER_MALE].y);
  EXPECT_EQ(npc.picture, "image/npc/folder/");
  EXPECT_TRUE(core.npc.GetClassList().contains("12"));

  EXPECT_THAT(core.npc.GetNpcCostume(1, PLAYER_MALE), testing::UnorderedElementsAre(510002, 520001, 534001));
  EXPECT_TRUE(core.npc.GetNpcCostume(99, PLAYER_FEMALE).empty());
  EXPECT_FALSE(core.npc.GetNpcAppearance(core.npc.RandomAppearance(PLAYER_MALE), PLAYER_MALE).empty());
  EXPECT_THAT(ErrorWith("/common/npc/npclist.csv", "npcid,sex\n8,\n"), testing::HasSubstr("npcid:8,无性别"));
}

TEST_F(NpcTest, IntimacyIsReadFromOldSavesAndNotWrittenAgain) {
  Login(RichSave(R"({"npc": {"relation": [{"id": 7, "level": 3, "intimate": 40}]}})"));
  EXPECT_EQ(core.npc.GetNpcRelation(7).nMaxIntimate, 600);
  Relogin();
  EXPECT_EQ(core.npc.GetNpcRelation(7).nLevel, 1);
  EXPECT_EQ(core.npc.GetNpcRelation(7).nMaxIntimate, 100);
}

}  // namespace
}  // namespace perlan::core
