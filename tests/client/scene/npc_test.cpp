#include "client/npc/npc.h"
#include "client/garden/garden.h"
#include "client/scene/scene.h"
#include "client/scene/windows.h"
#include "client/task/task.h"
#include "core/bee/bee.h"
#include "core/npc/npc.h"
#include "support/client/scene_journey.h"

namespace perlan::client {
namespace {

class Talks : public SceneJourney {
 protected:
  std::string Said() const { return TextOf(UI_CHAT, "TxtChat"); }
};

TEST_F(Talks, TheEmceeSpeaksPageByPageAndThenOffersItsRows) {
  Enter();
  GoTo("wedding_island");
  Tap("npc/136");
  ASSERT_TRUE(IsOpen(UI_CHAT)) << Screen();
  const std::string firstPage = Said();
  EXPECT_THAT(firstPage, HasSubstr("你愿意嫁给你身边的这个男人"));
  // The rows wait for the last page.
  while (At(UI_CHAT, "ImgNext").IsVisible()) {
    EXPECT_FALSE(CanTap("我愿意"));
    Tap("BtnChatBg");
  }
  EXPECT_THAT(firstPage + Said(), HasSubstr("直到永远吗？"));
  Tap("我愿意");
  ASSERT_TRUE(IsOpen(UI_CHAT));
  EXPECT_THAT(Said(), HasSubstr("我宣布"));
  EXPECT_TRUE(CanTap("（害羞）"));
  Tap("取消");
  EXPECT_FALSE(IsOpen(UI_CHAT));
  EXPECT_TRUE(CanTap("npc/136"));
}

TEST_F(Talks, AShopAssistantOpensTheShopAndASellerSellsTheHome) {
  Enter();
  Tap("door/sh_shop");
  Arrive();
  Tap("npc/3");
  EXPECT_TRUE(CanTap("购物"));
  Tap("默默离开");
  EXPECT_FALSE(IsOpen(UI_CHAT));

  // A male player is turned away whatever his rank.
  Logout();
  Enter(Patched(PastGuideSave(), Json(R"({"sex": 2})")));
  Tap("door/sh_shop");
  Arrive();
  Tap("npc/3");
  EXPECT_EQ(Said(), "本店暂时只出售女士服装哦。");
  EXPECT_FALSE(CanTap("购物"));
  Tap("再见");
}

// The wait goes into the "%s" of the line as it stands, even when the player's name holds one.
TEST_F(Talks, AWaitingTaskTalkShowsTheTimeLeftBesideTheNameAsItIs) {
  const char* tasks = "/common/task/task_content/14.json";
  files.Override(tasks, ReplaceAll(*files.GetSetting(tasks), "茶还要等", "#PLAYER1#，茶还要等"));
  Enter(PastGuideSave(R"({"name": "百分%s号", "task": {"list": [{"id": 13, "active": true,
                          "last_time": {"week": 2922, "msec": 262800000}, "sub": [{"id": 2, "dialog": 0}]}]}})"));
  GoTo("perlan_home");
  ASSERT_TRUE(CanTap("npc/3001")) << Screen();
  Tap("npc/3001");
  EXPECT_EQ(Said(), "百分%s号，茶还要等11分钟才好。");
  EXPECT_TRUE(CanTap("现在就喝吧。"));
  Tap("那就等一等。");
  EXPECT_FALSE(IsOpen(UI_CHAT));
  EXPECT_EQ(Sent("dialog_task").size(), 1);

  // The next talk shows the time left.
  Wait({.minutes = 4, .seconds = 30});
  Tap("npc/3001");
  EXPECT_EQ(Said(), "百分%s号，茶还要等6分钟才好。");
}

// Viz holds the first place for one task; the other, whose talk at home has a place of the same number, still calls
// vud over to the second.
TEST_F(Talks, ATalkInAnotherSceneHoldsNoPlaceHere) {
  const char* tasks = "/common/task/task_content/6.json";
  files.Override(tasks, ReplaceAll(*files.GetSetting(tasks), R"("npcid": 7, "scene": "sh_magazine", "posid": 3)",
                                   R"("npcid": 5002, "scene": "sh_magazine", "posid": 2)"));
  Enter(PastGuideSave(R"({"scene": "sh_magazine", "task": {"list": [{"id": 100004, "active": true, "sub": [{"id": 1}]},
                          {"id": 100005, "active": true, "sub": [{"id": 1}, {"id": 2}]}]}})"));
  EXPECT_TRUE(CanTap("npc/7")) << Screen();
  EXPECT_TRUE(CanTap("npc/5002")) << Screen();
}

// Every sample scene is entered and left, and every kind of NPC in it talks.
TEST_F(Talks, EverySceneOpensAndEveryKindOfNpcTalks) {
  // Without a home, so that its seller stands in it.
  Enter(PastGuideSave(R"({"base": {"rank": 40}, "home": []})"));
  std::set<std::string> talked;
  std::set<std::string> placed;
  for (const auto& [name, setting] : game().scene.GetWorld().scenes) {
    SCOPED_TRACE(name);
    if (setting.className) placed.insert(*setting.className);
    if (core().bee.GetBeeSceneSetting({}, name)) continue;  // a party venue lets in only the day's party
    if (name == "sh_others_garden") game().garden.SetVisitAccount("200001");  // a visit needs a garden to visit
    GoTo(name);
    if (HasText(BoxText(), "钻石购买该场景")) {
      Tap("确定");
      Tap("确定");
      GoTo(name);
    }
    ui().CloseOtherWindow();
    Settle();
    ASSERT_FALSE(game().scene.IsLoading()) << Screen();
    const std::string here = game().scene.GetCurrentScene();
    EXPECT_EQ(here, name);
    EXPECT_EQ(core().me.GetCurrentScene(), name);
    for (const NpcRow& row : game().scene.GetCurrentSetting()->npc) {
      const core::NpcSetting* npc = core().npc.GetNpcSetting(row.npcid);
      const std::string figure = Text("npc/", row.npcid);
      if (!npc || !npc->className || !CanTap(figure)) continue;
      Tap(figure);
      if (IsOpen(UI_CHAT)) talked.insert(*npc->className);
      ui().CloseOtherWindow();
      Settle();
    }
  }
  for (const char* place : {"perlan_home", "bj_wangfujing", "bj_wudaokou", "cannes", "cannes_awards", "harry_potter",
                            "hk_central", "hk_kowloon", "hk_pets", "hollywood", "japan_osaka", "los_angeles",
                            "los_angeles_awards", "sh_nanjing_road", "sh_new_world", "sh_shop"}) {
    EXPECT_TRUE(game().scene.HasClass(place)) << place;
    EXPECT_TRUE(placed.contains(place)) << place;
  }
  EXPECT_THAT(talked, testing::IsSupersetOf({"bartender", "bodyguard", "receptionist", "waitress", "shop", "owner",
                                             "designer", "butler", "emcee", "cartoonist", "perlan"}));
}

}  // namespace
}  // namespace perlan::client
