#include "client/guild/guild.h"
#include "client/item/windows.h"
#include "client/scene/scene.h"
#include "client/scene/windows.h"
#include "core/date/protocol.h"
#include "core/guild/adviser_protocol.h"
#include "core/guild/constants.h"
#include "core/me/me.h"
#include "core/player/constants.h"
#include "support/client/scene_journey.h"

namespace perlan::client {
namespace {

class NpcScripts : public SceneJourney {
 protected:
  std::string Said() const { return TextOf(UI_CHAT, "TxtChat"); }
};

TEST_F(NpcScripts, TheButlerServesOnlyInTheJapaneseHome) {
  Enter();
  GoTo("japan_osaka");
  Tap("npc/337");
  ASSERT_TRUE(IsOpen(UI_CHAT));
  // Feeding keeps the first menu when there is no home to serve in.
  Tap("喂养宠物");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "喂养宠物");
  EXPECT_EQ(BoxText(), "你还没有购买日本的家，暂时不能为您服务");
  Tap("确定");
  EXPECT_TRUE(CanTap("关爱宠物"));
  Tap("关爱宠物");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "关爱宠物");
  EXPECT_EQ(BoxText(), "你还没有购买日本的家，暂时不能为您服务");
  Tap("确定");
  EXPECT_FALSE(IsOpen(UI_CHAT));
}

TEST_F(NpcScripts, TheCartoonistPointsAtHerMicroblogAfterTheGuide) {
  Enter();
  Tap("npc/4306");
  Tap("关注我的微博");
  EXPECT_FALSE(IsOpen(UI_CHAT));
  ASSERT_EQ(host.phone.openedUrls.size(), 1);
  EXPECT_THAT(host.phone.openedUrls.front(), HasSubstr("weibo"));

  for (const int step : {49, 50}) {
    Logout();
    Enter(PastGuideSave(Text(R"({"guide": {"status": )", step, "}}")));
    // The login moves the guide on by what the story has done: the step is set again here.
    OnBoth([step](core::Core& side) { side.Get<core::Me>().SetGuideInfo(step); });
    Tap("npc/4306");
    EXPECT_EQ(CanTap("关注我的微博"), step == 50) << step;
    EXPECT_TRUE(CanTap("取消"));
  }
}

TEST_F(NpcScripts, TheBartenderLetsTheGuestInAndTheDesignerMakesAndDyes) {
  // The bar is a date spot for guests of the third rank.
  Enter(PastGuideSave(R"({"base": {"fame": 700}})"));
  GoTo("bj_wudaokou");
  Tap("npc/181");
  EXPECT_TRUE(CanTap("离开"));
  Tap("进入");
  Wait({.seconds = 4});
  EXPECT_EQ(game().Get<Scene>().GetCurrentScene(), "bj_mix_bar");

  GoTo("sh_nanjing_road");
  Tap("npc/4307");
  EXPECT_TRUE(CanTap("制作服饰"));
  Tap("服饰染色");
  Wait({.seconds = 4});
  EXPECT_EQ(game().Get<Scene>().GetCurrentScene(), "dye_factory");
}

// The receptionist of a date spot lets in a guest of the spot's very rank; one a point of fame below is refused.
TEST_F(NpcScripts, TheReceptionistLetsInAGuestOfTheSpotsOwnRank) {
  for (const auto& [fame, said] :
       {std::pair{"3500", "很高兴为您服务，请进。"}, {"3499", "抱歉，这里只接待人气配角以上的贵宾。"}}) {
    Enter(PastGuideSave(Text(R"({"scene": "paris_restaurant_vefour", "base": {"fame": )", fame, "}}")));
    Tap("npc/4309");
    EXPECT_EQ(Said(), said) << fame;
    EXPECT_EQ(CanTap("进入"), fame == std::string_view("3500")) << fame;
    EXPECT_TRUE(CanTap("取消")) << fame;
    Tap("取消");
  }
  Tap("npc/4309");
  ASSERT_TRUE(CanTap("我的朋友是..."));
  Enter(PastGuideSave(R"({"scene": "paris_restaurant_vefour", "base": {"fame": 3500}})"));
  Tap("npc/4309");
  Tap("进入");
  EXPECT_EQ(Sent("enter_date_spot").size(), 1u);
}

// A friend known to have vouched but of no higher rank than the spot, here its very rank, is named with the rank that
// could vouch, and the way in stays shut.
TEST_F(NpcScripts, TheReceptionistNamesAVouchingFriendOfNoHigherRank) {
  Enter(PastGuideSave(R"({"scene": "paris_restaurant_vefour", "base": {"fame": 200}})"));
  Receive(core::message::ENTER_DATE_SPOT,
          core::DateHelper{.spot = 3, .account = "200001", .rank = 6, .time = game().Now(), .name = "大明星"});
  ASSERT_FALSE(core().Get<core::Me>().GetCurrentDate());
  Tap("npc/4309");
  EXPECT_EQ(Said(), "您的朋友大明星只是人气配角，需要金牌配角以上的名人担保才行。");
  EXPECT_FALSE(CanTap("进入"));
  EXPECT_FALSE(CanTap("我的朋友是..."));
  EXPECT_TRUE(CanTap("取消"));
}

// Nobody outranks a spot of the top rank, so its refusal offers no friend to name.
TEST_F(NpcScripts, AReceptionistOfTheTopRankOffersNoFriend) {
  files.Override("/common/date/spotlist.csv", Text("id,req_rank\n1,1\n2,3\n3,", core::PLAYER_RANK_MAX, "\n"));
  Enter(PastGuideSave(R"({"scene": "paris_restaurant_vefour", "base": {"fame": 200}})"));
  Tap("npc/4309");
  EXPECT_EQ(Said(), "抱歉，这里只接待不朽传奇20星以上的贵宾。");
  EXPECT_FALSE(CanTap("我的朋友是..."));
  EXPECT_TRUE(CanTap("取消"));
}

TEST_F(NpcScripts, TheHomeSellerOffersTheWaysTheHomeIsSold) {
  Enter(PastGuideSave(R"({"home": []})"));
  Tap("door/sh_home");
  Wait({.seconds = 4});
  Tap("npc/4301");
  ASSERT_TRUE(IsOpen(UI_CHAT));
  EXPECT_EQ(Said(), "这处上海公寓很适合您，要不要买下来？");
  EXPECT_TRUE(CanTap("现金购买"));
  EXPECT_FALSE(CanTap("钻石购买"));
  Tap("离开");
  EXPECT_FALSE(IsOpen(UI_CHAT));
  EXPECT_TRUE(Sent("buy_home").empty());
  // Bought for cash, the seller lets her go.
  Tap("npc/4301");
  Tap("现金购买");
  EXPECT_EQ(Sent("buy_home").size(), 1u);
  EXPECT_FALSE(IsOpen(UI_CHAT));
}

// A home sold both ways offers cash first, then diamonds, each with its price, and each row asks for its own money:
// short of cash, she buys it for diamonds.
TEST_F(NpcScripts, TheHomeSellerAsksForTheMoneyOfTheRowChosen) {
  const char* homes = "/common/home/homelist.csv";
  files.Override(homes, ReplaceAll(*files.GetSetting(homes), "1,sh_home,1,0,0,,,", "1,sh_home,1,0,50000,300,,"));
  Enter(PastGuideSave(R"({"home": [], "base": {"money1": 3, "money2": 500}})"));
  Tap("door/sh_home");
  Wait({.seconds = 4});
  Tap("npc/4301");
  const std::tuple<std::string, std::string, std::string> rows[] = {
      {"现金购买", CHAT_MONEY1_URL, "50000"}, {"钻石购买", CHAT_MONEY2_URL, "300"}, {"离开", "", ""}};
  for (int slot = 1; slot <= 3; ++slot) {
    const auto& [label, icon, price] = rows[slot - 1];
    EXPECT_EQ(TextOf(UI_CHAT, Text("BtnSelect", slot)), label) << slot;
    EXPECT_EQ(At(UI_CHAT, Text("ImgSelect", slot)).IsVisible(), !icon.empty()) << slot;
    if (!icon.empty()) EXPECT_EQ(TextOf(UI_CHAT, Text("ImgSelect", slot)), icon) << slot;
    EXPECT_EQ(TextOf(UI_CHAT, Text("TxtSelect", slot)), price) << slot;
  }
  Tap("现金购买");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "支付失败");
  EXPECT_EQ(CloseBox(), "您的现金不足，无法完成本次支付！");
  EXPECT_TRUE(IsOpen(UI_CHAT));
  EXPECT_TRUE(Sent("buy_home").empty());
  Tap("钻石购买");
  ASSERT_EQ(Sent("buy_home").size(), 1u);
  EXPECT_EQ(Sent("buy_home")[0], Json(R"({"id": 1, "type": 2})"));
  EXPECT_FALSE(IsOpen(UI_CHAT));
}

// A home above the player's fame says which rank it wants, and nothing is bought: the plane, for diamonds only.
TEST_F(NpcScripts, TheHomeSellerNamesTheFameAHomeWants) {
  Enter(PastGuideSave(R"({"home": [{"id": 1}]})"));
  ASSERT_LT(base().nRank, 8);
  game().Get<Scene>().LoadScene("airplane_home");
  Wait({.seconds = 5});
  Tap("npc/4301");
  Tap("钻石购买");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "名望不足");
  EXPECT_EQ(CloseBox(), "您的名望等级不足，购买私人飞机需名望达到新晋主角！");
  EXPECT_TRUE(Sent("buy_home").empty());
}

TEST_F(NpcScripts, TheCelebrityAtHomeWearsTheEncounterBubbleOnceNoTaskNeedsHer) {
  Enter();
  GoTo("perlan_home");
  EXPECT_THAT(Screen(), HasSubstr("<encounter> (npc/339)"));
  Tap("npc/339");
  EXPECT_TRUE(CanTap("膜拜前辈"));
  Tap("取消");
}

// Each of her own lines comes with its voice clip; in a week in which an academy holds her as its date adviser she
// names the academy, without a clip.
TEST_F(NpcScripts, TheCelebritySpeaksWithHerClipUnlessSheAdvisesAnAcademy) {
  server.On(core::action::QUERY_ADVISER_BELONG, [this] {
    server.Send(core::message::QUERY_ADVISER_BELONG, core::GuildAnswer<std::vector<core::AdviserHolder>>());
  });
  Enter();
  GoTo("perlan_home");
  const auto clipsSince = [this](int from) {
    std::vector<std::string> clips;
    for (int i = from; i < Count(host.sound.effects); ++i) {
      if (host.sound.effects[i].starts_with("audio/voice/")) clips.push_back(host.sound.effects[i]);
    }
    return clips;
  };
  std::map<std::string, std::string> clipOf;
  std::set<std::string> clips;
  for (int i = 0; i < 20; ++i) {
    const int from = Count(host.sound.effects);
    Tap("npc/339");
    const std::vector<std::string> played = clipsSince(from);
    ASSERT_EQ(played.size(), 1u) << Said();
    EXPECT_EQ(clipOf.try_emplace(Said(), played[0]).first->second, played[0]) << "one clip for each line";
    clips.insert(played[0]);
    EXPECT_TRUE(CanTap("膜拜前辈"));
    Tap("取消");
  }
  EXPECT_EQ(clips, (std::set<std::string>{"audio/voice/perlan_voice_2", "audio/voice/perlan_voice_5",
                                          "audio/voice/perlan_voice_7"}));

  game().Get<Guild>().UpdateAdviserBelong(core::ADVISER_REWARD_DATE, game().Now(), "星辰学院");
  std::set<std::string> lines;
  for (int i = 0; i < 12; ++i) {
    const int from = Count(host.sound.effects);
    Tap("npc/339");
    EXPECT_THAT(Said(), HasSubstr("星辰学院"));
    EXPECT_TRUE(clipsSince(from).empty()) << Said();
    lines.insert(Said());
    Tap("取消");
  }
  EXPECT_EQ(lines.size(), 2u);
  // Her respect is the senior's.
  Tap("npc/339");
  Tap("膜拜前辈");
  EXPECT_FALSE(IsOpen(UI_CHAT));
  EXPECT_EQ(Sent("respect_perlan").size(), 1u);
}

// While a task still waits to talk with her at home her bubble stays the task's, not the encounter's.
TEST_F(NpcScripts, TheCelebrityAtHomeKeepsHerTaskBubbleWhileATaskNeedsHer) {
  const char* tasks = "/common/task/task_content/14.json";
  files.Override(tasks, ReplaceAll(*files.GetSetting(tasks), R"("npcid": 3001, "scene": "perlan_home")",
                                   R"("npcid": 339, "scene": "perlan_home")"));
  Enter(PastGuideSave(R"({"task": {"list": [{"id": 13, "active": true, "sub": [{"id": 2}]}]}})"));
  GoTo("perlan_home");
  EXPECT_THAT(Screen(), HasSubstr("<npctask> (npc/339)"));
}

}  // namespace
}  // namespace perlan::client
