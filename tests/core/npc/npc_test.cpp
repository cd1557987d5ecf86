/*
 * Checks how rows of the NPC table become settings, with defaults for empty cells, and how
 * relations load from a save. The table tests append their rows before Start(), which reads the
 * file, and then look the NPC up by its id. The relation test needs a logged-in player instead,
 * since relations belong to the save.
 */
#include "core/npc/npc.h"

#include "support/rules/goods_test.h"

namespace perlan::core {
namespace {

class NpcTest : public GoodsTest {};

TEST_F(NpcTest, ARowTakesTheAnchorsItLacksFromItsSex) {
  // The row ends at its sixteenth column, the talk bubble's x, so the columns after it count as
  // empty, and 0.7 must survive while y comes from the male defaults.
  files.AppendTo("/common/npc/npclist.csv", "99001,路人甲,2,1,12,,,folder,,,,,,,,0.7\n");
  Start();
  const NpcSetting& npc = *core.Get<Npc>().GetNpcSetting(99001);
  EXPECT_EQ(npc.talk.x, 0.7);
  EXPECT_EQ(npc.talk.y, NPC_DEFALUT_TALKPOS[PLAYER_MALE].y);
  EXPECT_EQ(npc.picture, "image/npc/folder/");
  EXPECT_TRUE(core.Get<Npc>().GetClassList().contains("12"));

  EXPECT_THAT(core.Get<Npc>().GetNpcCostume(1, PLAYER_MALE), testing::UnorderedElementsAre(510002, 520001, 534001));
  EXPECT_TRUE(core.Get<Npc>().GetNpcCostume(99, PLAYER_FEMALE).empty());
  EXPECT_FALSE(core.Get<Npc>().GetNpcAppearance(core.Get<Npc>().RandomAppearance(PLAYER_MALE), PLAYER_MALE).empty());
  // Sex has no default of its own, and the anchors' defaults are chosen by it, so a row without
  // one fails to load with its id in the message.
  EXPECT_THAT(ErrorWith("/common/npc/npclist.csv", "npcid,sex\n8,\n"), testing::HasSubstr("npcid:8,无性别"));
}

// The emoji's anchor has defaults of its own, apart from the talk bubble's, for each sex.
TEST_F(NpcTest, ARowTakesTheEmojiAnchorItLacksFromItsSex) {
  // The first row gives the emoji's x alone; the second stops after its class and takes both
  // anchors whole from the male defaults.
  files.AppendTo("/common/npc/npclist.csv", "99003,路人丙,1,1,12,,,,,,,,,,,,,,0.2,,\n99004,路人丁,2,1,12\n");
  Start();
  const NpcSetting& female = *core.Get<Npc>().GetNpcSetting(99003);
  EXPECT_EQ(std::tie(female.emoji.x, female.emoji.flip_x, female.emoji.y),
            std::tuple(0.2, NPC_DEFALUT_EMOJIPOS[PLAYER_FEMALE].flip_x, NPC_DEFALUT_EMOJIPOS[PLAYER_FEMALE].y));
  const NpcSetting& male = *core.Get<Npc>().GetNpcSetting(99004);
  EXPECT_EQ(std::tie(male.emoji.x, male.emoji.flip_x, male.emoji.y),
            std::tie(NPC_DEFALUT_EMOJIPOS[PLAYER_MALE].x, NPC_DEFALUT_EMOJIPOS[PLAYER_MALE].flip_x,
                     NPC_DEFALUT_EMOJIPOS[PLAYER_MALE].y));
  EXPECT_EQ(std::tie(male.talk.x, male.talk.flip_x, male.talk.y),
            std::tie(NPC_DEFALUT_TALKPOS[PLAYER_MALE].x, NPC_DEFALUT_TALKPOS[PLAYER_MALE].flip_x,
                     NPC_DEFALUT_TALKPOS[PLAYER_MALE].y));
}

TEST_F(NpcTest, EveryColumnOfARowIsRead) {
  // The four anchor positions differ from one another, so a mix-up of their columns would show.
  files.AppendTo("/common/npc/npclist.csv",
                 "99002,路人乙,1,3,13,510002,7,pf,po,ph,star_a,1,40,120,240,0.1,1,0.3,0.4,1,0.6\n");
  Start();
  const NpcSetting& npc = *core.Get<Npc>().GetNpcSetting(99002);
  EXPECT_EQ(std::tie(npc.name, npc.sex, npc.rank, npc.className, npc.costumeid, npc.appearanceid),
            std::tuple("路人乙", PLAYER_FEMALE, 3, "13", 510002, 7));
  // The three folder cells gain a prefix and a closing slash, but the star's cell names a single
  // image and gets no slash.
  EXPECT_EQ(std::tie(npc.picture, npc.portrait, npc.phoneicon, npc.pic),
            std::tuple("image/npc/pf/", "image/npc/po/", "image/npc/ph/", "image/ui/star/star_a"));
  EXPECT_TRUE(npc.no_shadow);
  EXPECT_EQ(std::tie(npc.fame, npc.width, npc.height), std::tuple(40, 120, 240));
  EXPECT_EQ(std::tie(npc.talk.x, npc.talk.flip_x, npc.talk.y), std::tuple(0.1, 1, 0.3));
  EXPECT_EQ(std::tie(npc.emoji.x, npc.emoji.flip_x, npc.emoji.y), std::tuple(0.4, 1, 0.6));
}

TEST_F(NpcTest, IntimacyIsReadFromOldSavesAndNotWrittenAgain) {
  Login(RichSave(R"({"npc": {"relation": [{"id": 7, "level": 3, "intimate": 40}]}})"));
  // The maximum follows the level: 600 at the saved level 3, and 100 at level 1, where the
  // relation starts again after the login because the save no longer holds it.
  EXPECT_EQ(core.Get<Npc>().GetNpcRelation(7).nMaxIntimate, 600);
  Relogin();
  EXPECT_EQ(core.Get<Npc>().GetNpcRelation(7).nLevel, 1);
  EXPECT_EQ(core.Get<Npc>().GetNpcRelation(7).nMaxIntimate, 100);
}

}  // namespace
}  // namespace perlan::core
