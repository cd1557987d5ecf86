#include "client/guild/guild.h"
#include "client/scene/windows.h"
#include "client/ui/windows.h"
#include "client/wedding/wedding.h"
#include "core/date/protocol.h"
#include "core/date/record.h"
#include "core/date/settings.h"
#include "core/guild/adviser_protocol.h"
#include "core/guild/constants.h"
#include "core/me/me.h"
#include "support/client/scene_journey.h"

namespace perlan::client {
namespace {

class Talkers : public SceneJourney {
 protected:
  std::string Said() const { return TextOf(UI_CHAT, "TxtChat"); }

  // The whole of a line too long for one page, turned page by page.
  std::string Paged() {
    std::string line = Said();
    while (IsOpen(UI_CHAT) && At(UI_CHAT, "ImgNext").IsVisible()) {
      Tap("BtnChatBg");
      line += Said();
    }
    return line;
  }

  // What the NPC says over a number of talks, each ended by `leave`.
  std::set<std::string> SaidOver(int npc, int talks, std::string_view leave) {
    std::set<std::string> said;
    for (int i = 0; i < talks; ++i) {
      Tap(Text("npc/", npc));
      EXPECT_TRUE(IsOpen(UI_CHAT)) << Screen();
      said.insert(Said());
      Tap(leave);
    }
    return said;
  }
};

// The shop's assistant talks of the goods of her shop, the couturier in Taipei of her made-to-measure gowns, and the
// designer of his craft; each says one of her own lines at each talk.
TEST_F(Talkers, TheShopsPeopleEachSayOneOfTheirOwnLines) {
  const struct {
    const char* scene;
    int npc;
    const char* leave;
    std::vector<std::string> lines;
  } cases[] = {
      {"sh_shop",
       3,
       "默默离开",
       {"新到的晚礼服，要不要试试？", "这条项链和你很配呢。", "这双鞋是本季的限量款哦。",
        "出席晚宴，总要有一身像样的行头。"}},
      {"taiwan_shop",
       4308,
       "默默离开",
       {"量身定制，只为最特别的你。", "每一针每一线都是手工缝制的哦。", "好的礼服要配合你的身形来裁剪。",
        "想要独一无二的礼服吗？", "定制需要一点耐心，但一定值得。"}},
      {"sh_nanjing_road",
       4307,
       "取消",
       {"灵感来了，挡都挡不住。", "线条，要干净。", "颜色是衣服的灵魂。", "设计图上的材料一样都不能少，才能做出服饰。",
        "别碰我的布料。", "今年流行什么？我说了算。", "细节决定成败。"}},
  };
  Enter(PastGuideSave(R"({"base": {"fame": 400}})"));
  for (const auto& [scene, npc, leave, lines] : cases) {
    SCOPED_TRACE(scene);
    GoTo(scene);
    EXPECT_EQ(game().Get<Scene>().GetNpc(npc)->GetNpcChatList(), lines);
    const std::set<std::string> said = SaidOver(npc, 30, leave);
    EXPECT_EQ(said, std::set<std::string>(lines.begin(), lines.end()));
  }
}

// At home the celebrity says one of her three lines; in a week in which an academy holds her as its date adviser, one
// of her two that name it.
TEST_F(Talkers, TheCelebritySaysHerOwnLinesOrNamesTheAcademySheAdvises) {
  server.On(core::action::QUERY_ADVISER_BELONG, [this] {
    server.Send(core::message::QUERY_ADVISER_BELONG, core::GuildAnswer<std::vector<core::AdviserHolder>>());
  });
  Enter();
  GoTo("perlan_home");
  EXPECT_EQ(
      SaidOver(339, 20, "取消"),
      (std::set<std::string>{"又见面了，最近过得怎么样？", "想成为大明星，可要付出很多努力哦。", "加油，我看好你！"}));
  game().Get<Guild>().UpdateAdviserBelong(core::ADVISER_REWARD_DATE, game().Now(), "星辰学院");
  EXPECT_EQ(SaidOver(339, 12, "取消"),
            (std::set<std::string>{"我现在是星辰学院的约会顾问，有空来学院找我吧。",
                                   "这周我在星辰学院当顾问，约会上有什么不懂的都可以问我。"}));
}

// A friend of a higher rank than the spot's, known to have vouched, lets the player in, and the receptionist
// apologises naming him.
TEST_F(Talkers, TheReceptionistLetsInTheFriendOfAVoucherOfHigherRank) {
  Enter(PastGuideSave(R"({"scene": "paris_restaurant_vefour", "base": {"fame": 200}})"));
  Receive(core::message::ENTER_DATE_SPOT,
          core::DateHelper{.spot = 3, .account = "200001", .rank = 7, .time = game().Now(), .name = "大明星"});
  // The answer brings the receptionist back to the player.
  ASSERT_TRUE(IsOpen(UI_CHAT)) << Screen();
  EXPECT_EQ(Said(), "原来您是大明星的朋友，刚才失礼了，里面请。");
  EXPECT_FALSE(CanTap("我的朋友是..."));
  // The answer already took the player in.
  ASSERT_TRUE(core().Get<core::Me>().GetCurrentDate());
  EXPECT_EQ(core().Get<core::Me>().GetCurrentDate()->nSpotId, 3);
  Tap("进入");
  EXPECT_FALSE(IsOpen(UI_CHAT));
}

// With the day's requests for help used up, the receptionist's box says so and the talk stays.
TEST_F(Talkers, TheReceptionistTellsThatTheDaysRequestsForHelpAreUsedUp) {
  Enter(PastGuideSave(R"({"scene": "paris_restaurant_vefour", "base": {"fame": 200},
                          "date": {"seek_help": {"time": {"week": 2922, "msec": 266000000},
                                                 "list": ["f1", "f2", "f3"]}}})"));
  Tap("npc/4309");
  Tap("我的朋友是...");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(BoxText(),
            Text("今天求助好友的次数已达最大上限", core::DATE_SEEK_HELP_DAILY_MAX, "次，请明天再继续邀请。"));
  EXPECT_TRUE(IsOpen(UI_CHAT));
}

// On the island the emcee asks the bride or the groom for the vow, and at the answer pronounces them married.
TEST_F(Talkers, TheEmceeAsksForTheVowOfTheBrideOrTheGroom) {
  for (const auto& [sex, vow] :
       {std::pair{1, "你愿意嫁给你身边的这个男人，无论贫穷还是富有，无论健康还是疾病，都不离不弃，直到永远吗？"},
        {2, "你愿意娶你身边的这个女人，无论贫穷还是富有，无论健康还是疾病，都不离不弃，直到永远吗？"}}) {
    SCOPED_TRACE(sex);
    Enter(Patched(PastGuideSave(R"({"scene": "wedding_island",
                                    "task": {"property": {"married_4": {"week": 2922, "msec": 0},
                                                          "unlock_island": {"week": 2922, "msec": 0}}}})"),
                  Json(Text(R"({"sex": )", sex, "}"))));
    Tap("npc/136");
    EXPECT_EQ(Paged(), vow);
    Tap("我愿意");
    EXPECT_EQ(Said(), "我宣布，你们正式结为夫妻！现在，新郎可以亲吻新娘了！");
    EXPECT_TRUE(CanTap("（害羞）"));
    Logout();
  }
}

// At the wedding that hands out candy the emcee offers its ten boxes, or more of them at three prices.
TEST_F(Talkers, TheEmceeOffersTheWeddingCandyAndMoreOfItAtItsPrices) {
  Value save = PastGuideSave(R"({"scene": "wedding_island",
                                 "task": {"property": {"married_4": {"week": 2922, "msec": 0},
                                                       "unlock_island": {"week": 2922, "msec": 0}}}})");
  save.AsRecord()->Set("star", Json(R"({"list": [{"id": 4, "favor": 10, "favor_lv": 6,
                                                  "active_time": {"week": 2922, "msec": 266400000},
                                                  "check": {"week": 2922, "msec": 266400000}}],
                                        "wedding_provence": {"star_id": 4}})"));
  Enter(save);
  game().Get<Wedding>().SetRewardCandy(true);
  Tap("npc/136");
  EXPECT_EQ(Paged(), "这是10份喜糖，拿去和没能到场的亲朋好友分享吧！");
  EXPECT_TRUE(CanTap("谢谢"));
  Tap("我可以再要几份吗？");
  EXPECT_EQ(Paged(), "还想再要几份呢？");
  const std::pair<const char*, const char*> offers[] = {{"5份", "25"}, {"10份", "45"}, {"20份", "80"}};
  for (int row = 1; row <= 3; ++row) {
    EXPECT_EQ(TextOf(UI_CHAT, Text("BtnSelect", row)), offers[row - 1].first);
    EXPECT_EQ(TextOf(UI_CHAT, Text("TxtSelect", row)), offers[row - 1].second);
  }
  EXPECT_EQ(TextOf(UI_CHAT, "BtnSelect4"), "还是算了");
}

}  // namespace
}  // namespace perlan::client
