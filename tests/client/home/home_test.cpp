#include "client/home/home.h"
#include "client/baby/baby.h"
#include "client/guide/windows.h"
#include "client/reward/windows.h"
#include "client/scene/scene.h"
#include "client/scene/windows.h"
#include "client/ui/windows.h"
#include "core/baby/baby.h"
#include "core/baby/constants.h"
#include "core/guide/constants.h"
#include "core/home/home.h"
#include "core/item/item.h"
#include "core/me/babies.h"
#include "core/me/me.h"
#include "core/npc/npc.h"
#include "core/star/constants.h"
#include "core/star/protocol.h"
#include "core/star/star.h"
#include "core/whisper/settings.h"
#include "support/client/probe.h"
#include "support/client/scene_journey.h"

namespace perlan::client {
namespace {

class HomeJourney : public SceneJourney {
 protected:
  const core::HomeInfo* Home(int id) const { return core().Get<core::Me>().GetHomeInfo(id); }
  bool Shows(std::string_view image) const { return host.scenes.ShowsImage(image); }

  // Opens the furniture list of a position and chooses a row.
  void Choose(int pos, std::string_view row) {
    Tap(Text("pop/", 100 + pos));
    Tap(row);
  }
};

TEST_F(HomeJourney, AHomeIsBoughtFromItsSellerAndFurnished) {
  Enter(PastGuideSave(R"({"home": []})"));
  GoTo("sh_home");
  EXPECT_FALSE(CanTap("pop/100"));
  Tap("npc/4301");
  Tap("现金购买");
  Wait({.seconds = 1});
  ASSERT_TRUE(Home(1));
  // Standing in it, the seller goes and the decoration bubble comes.
  EXPECT_FALSE(CanTap("npc/4301"));
  ASSERT_TRUE(CanTap("pop/100"));
  EXPECT_FALSE(CanTap("pop/101"));
  EXPECT_TRUE(CanTap("pop/201")) << "the pet places' bubbles come at once too";

  host.sound.effects.clear();
  Tap("pop/100");
  EXPECT_EQ(host.sound.effects, std::vector<std::string>{"audio/sound/sound_btn_on"}) << "the bubble's touch";
  ASSERT_TRUE(CanTap("pop/101"));
  EXPECT_TRUE(game().Get<Scene>().GetDecorate() == 1);
  // A touch reported for a bubble beyond the home's positions opens nothing.
  game().Get<Scene>().OnMessage({.message = host::SCENE_POP_TOUCHED, .target = {2, 199}});
  Settle();
  EXPECT_TRUE(CanTap("pop/102"));
  EXPECT_TRUE(CanTap("pop/100"));
  // The decoration bubble and each position's bubble, at its place.
  const auto pop = [this](int id) {
    const auto found = std::ranges::find_if(host.scenes.pops, [id](const auto& each) { return each.first.id == id; });
    return found == host.scenes.pops.end()
               ? std::string()
               : Text(found->second.images.at(0), " ", found->second.images.at(1), " ", found->second.spot.layer, " ",
                      found->second.spot.x, " ", found->second.spot.y);
  };
  EXPECT_THAT(pop(100),
              testing::StartsWith("image/scene/obj/img_home_decoration image/scene/obj/img_home_decoration_hl"));
  EXPECT_EQ(pop(101), "image/scene/obj/img_furniture image/scene/obj/img_furniture_hl 2 0.2 0.55");
  EXPECT_EQ(pop(102), "image/scene/obj/img_furniture image/scene/obj/img_furniture_hl 2 0.35 0.7");
  Tap("pop/101");
  EXPECT_THAT(Screen(), HasSubstr("简约沙发 <money1_size_2 300>"));
  EXPECT_THAT(Screen(), HasSubstr("奢华沙发 <money2_size_2 20>"));
  // While the list is open the other bubbles are gone, and so is the way out.
  EXPECT_FALSE(CanTap("pop/102"));
  EXPECT_FALSE(CanTap("pop/100"));
  EXPECT_FALSE(CanTap("pop/201"));
  EXPECT_FALSE(CanTap("door/sh_new_world"));

  // Cancelling the confirmation keeps the two rows and the preview, which stands from its top left corner.
  Tap("list/1");
  EXPECT_TRUE(Shows("style_1"));
  const auto look = [this](std::string_view image) {
    for (const auto& [id, thing] : host.scenes.things) {
      if (HasText(thing.content, image))
        return Text(thing.spot.layer, " ", thing.spot.x, " ", thing.spot.y, thing.look);
    }
    return std::string("none");
  };
  EXPECT_EQ(look("style_1"), "2 0.2 0.35 anchor 0,0");
  Tap("确认");
  EXPECT_EQ(TitledBox(host), Titled("提示", "确定要购买简约沙发吗"));
  Tap("取消");
  EXPECT_TRUE(CanTap("确认"));
  EXPECT_TRUE(Shows("style_1"));
  // Back to the choices: a position without furniture draws nothing back.
  Tap("取消");
  EXPECT_FALSE(Shows("style_1"));
  Tap("list/1");
  const Number cash = base().nMoney1;
  Tap("确认");
  Tap("确定");
  Settle();
  EXPECT_EQ(base().nMoney1, cash - 300);
  EXPECT_TRUE(Home(1)->HasStyle(1, 1));
  EXPECT_TRUE(Shows("style_1"));
  EXPECT_TRUE(CanTap("pop/101"));
  EXPECT_TRUE(CanTap("pop/100"));
  EXPECT_TRUE(CanTap("pop/201"));
  EXPECT_TRUE(CanTap("door/sh_new_world"));
  // A style that makes no news drops its fame where it stands.
  EXPECT_THAT(Screen(), HasSubstr("+5名望"));

  // A second style is bought for diamonds, and then the first is shown again
  // without paying.
  Choose(1, "list/2");
  Tap("确认");
  Tap("确定");
  Settle();
  EXPECT_EQ(Home(1)->tbFurniture.front().tbStyle, (std::vector<int>{2, 1}));
  EXPECT_TRUE(Shows("style_2"));
  EXPECT_FALSE(Shows("style_1"));
  EXPECT_THAT(Screen(), Not(HasSubstr("+40名望"))) << "its fame goes with the news";
  Tap("pop/101");
  EXPECT_THAT(Screen(), Not(HasSubstr("简约沙发 <")));
  const Number diamonds = base().nMoney2;
  Tap("简约沙发");
  Settle();
  EXPECT_EQ(Home(1)->tbFurniture.front().tbStyle, (std::vector<int>{1, 2}));
  EXPECT_EQ(base().nMoney2, diamonds);
  EXPECT_TRUE(Shows("style_1"));
  EXPECT_FALSE(Shows("style_2"));
  EXPECT_FALSE(CanTap("确认"));

  // Choosing the style that is shown posts nothing.
  const size_t changes = Sent("change_furniture").size();
  Choose(1, "简约沙发");
  EXPECT_EQ(Sent("change_furniture").size(), changes);

  // The mode goes off again, and the furniture stays on the next visit.
  Tap("pop/100");
  EXPECT_FALSE(CanTap("pop/101"));
  EXPECT_FALSE(game().Get<Scene>().GetDecorate());
  GoTo("sh_new_world");
  GoTo("sh_home");
  EXPECT_TRUE(Shows("style_1"));
  EXPECT_FALSE(Shows("style_2"));
  EXPECT_EQ(look("style_1"), "2 0.2 0.35 anchor 0,0") << "drawn where the preview stood";
}

TEST_F(HomeJourney, ShortOfDiamondsNothingIsBoughtAndTheOwnedStyleComesBack) {
  Enter(PastGuideSave(R"({"base": {"money2": 0, "money3": 0}})"));
  GoTo("sh_home");
  ASSERT_TRUE(Shows("style_5"));
  Tap("pop/100");
  Choose(3, "list/2");
  EXPECT_FALSE(Shows("style_5"));
  EXPECT_TRUE(Shows("style_6"));
  Tap("确认");
  EXPECT_EQ(BoxText(), "您的钻石不足，无法完成本次支付！");
  Tap("确定");
  EXPECT_TRUE(Sent("buy_furniture").empty());
  // The box leaves the two rows; going back draws the owned style again.
  Tap("取消");
  EXPECT_TRUE(Shows("style_5"));
  EXPECT_FALSE(Shows("style_6"));
  Tap("取消");
  EXPECT_TRUE(CanTap("pop/103"));
}

// A style that costs no money shows its coin, the party-club coin also when it
// costs nothing at all, and a purchase short of coins is refused with a word on
// them. Any cash at all comes before the coins.
TEST_F(HomeJourney, CoinPricedStylesShowTheirCoinAndAskForIt) {
  files.Override("/common/home/sh_home/pos.csv",
                 "id,layer,x,y,dir,style1,style2,style3\n"
                 "1,2,0.2,0.55,0,1,2,17\n2,2,0.35,0.7,1,3,4,18\n3,2,0.5,0.5,0,"
                 "5,6,19\n4,2,0.65,0.68,1,7,8,20\n"
                 "5,2,0.8,0.52,0,9,10,\n6,2,0.28,0.38,0,11,12,\n7,2,0.58,0.34,"
                 "0,13,14,\n8,2,0.86,0.72,1,15,16,\n");
  files.AppendTo("/common/home/sh_home/furniture.csv",
                 "17,心愿摆件,style_17,2,0.2,0.35,,,,,0,0,\n"
                 "18,闺蜜摆件,style_18,2,0.35,0.5,,,,5,0,0,\n"
                 "19,派对摆件,style_19,2,0.5,0.3,,,3,,0,0,\n"
                 "20,一元摆件,style_20,2,0.65,0.48,1,,3,5,0,0,\n");
  Enter();
  GoTo("sh_home");
  Tap("pop/100");
  Tap("pop/101");
  EXPECT_THAT(Screen(), HasSubstr("心愿摆件 <party_coin 0>"));
  Tap("取消");
  Tap("pop/102");
  EXPECT_THAT(Screen(), HasSubstr("闺蜜摆件 <closefriend_coin 5>"));
  Tap("闺蜜摆件");
  Tap("确认");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "购买家具");
  EXPECT_EQ(CloseBox(), "您的闺蜜币不足！");
  Tap("取消");
  Tap("取消");
  Tap("pop/103");
  EXPECT_THAT(Screen(), HasSubstr("派对摆件 <party_coin 3>"));
  Tap("派对摆件");
  Tap("确认");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "购买家具");
  EXPECT_EQ(CloseBox(), "您的派对币不足！");
  EXPECT_TRUE(Sent("buy_furniture").empty());
  Tap("取消");
  Tap("取消");
  Tap("pop/104");
  EXPECT_THAT(Screen(), HasSubstr("一元摆件 <money1_size_2 1>"));
}

// At the guide's fifth step the TV of the first home is switched off with two
// touches, for diamonds; a drag between them starts it over, and once it is off
// an arrow points the way out.
TEST_F(HomeJourney, TheGuideHasTheTvSwitchedOffForItsDiamonds) {
  Enter(PastGuideSave(R"({"scene": "sh_home", "guide": {"status": 5}})"));
  ASSERT_EQ(core().Get<core::Me>().GetGuideInfo(), 5);
  EXPECT_THAT(Screen(), HasSubstr("点击气泡关闭电视机"));
  Tap("pop/0");
  EXPECT_THAT(Screen(), HasSubstr("再次点击"));
  EXPECT_THAT(Screen(), Not(HasSubstr("点击气泡关闭电视机")));
  game().Get<Scene>().OnMessage({.message = host::SCENE_DRAGGING_BEGIN});
  Wait({.seconds = 1});
  EXPECT_FALSE(CanTap("bar/1"));
  EXPECT_THAT(Screen(), HasSubstr("点击气泡关闭电视机"));

  Tap("pop/0");
  const Number diamonds = base().nMoney2;
  Tap("bar/1");
  EXPECT_TRUE(Shows("image/scene/anim/close_tv"));
  EXPECT_THAT(Screen(), HasSubstr("点击方向气泡离开当前场景"));
  EXPECT_EQ(core().Get<core::Me>().GetGuideInfo(), 7);
  std::vector<Number> arrows;
  for (const auto& [id, thing] : host.scenes.things) {
    if (HasText(thing.content, "guide_down_arrows")) arrows.push_back(thing.spot.x);
  }
  EXPECT_EQ(arrows, std::vector<Number>{0.044902}) << "one arrow, beside the switched-off TV";
  Tap("drops");
  EXPECT_EQ(base().nMoney2, diamonds + core::GUIDE_TRUN_OFF_TV_REWARD);
}

// The openings of the guide's drag hint: its layer and its two limits.
struct DragHints final : public Window {
  using Window::Window;
  static inline std::vector<std::string> opened;
  void OnOpen(const GuideArrowArgs& args) {
    opened.push_back(Text(args.nLayerId, " ", args.nLeftOffset ? Text(*args.nLeftOffset) : "-", " ",
                          args.nRightOffset ? Text(*args.nRightOffset) : "-"));
  }
};

// While the garden's task has one sub-task left, the first home points a female player down to the garden's side and
// hints at the drag that way; with two left it doesn't.
TEST_F(HomeJourney, TheGardensTaskAtItsLastSubTaskPointsTheWayToTheGarden) {
  Start();
  Replace<DragHints>(host, UI_GUIDEARROW);
  for (const char* open : {R"([{"id": 1}])", R"([{"id": 1}, {"id": 2}])"}) {
    const bool last = std::string_view(open).find("2") == std::string_view::npos;
    DragHints::opened.clear();
    Enter(PastGuideSave(
        Text(R"({"scene": "sh_home", "task": {"list": [{"id": 300395, "active": true, "sub": )", open, "}]}}")));
    ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "sh_home");
    std::vector<std::string> arrows;
    for (const auto& [id, thing] : host.scenes.things) {
      if (thing.kind == standin::Scenes::Kind::Image && thing.content == "image/ui/guide/guide_down_arrows")
        arrows.push_back(Text(thing.spot.layer, " ", thing.spot.x, " ", thing.spot.y));
    }
    EXPECT_EQ(arrows, last ? std::vector<std::string>{"4 0.95 0.5"} : std::vector<std::string>{}) << open;
    EXPECT_EQ(!DragHints::opened.empty(), last) << open;
    EXPECT_THAT(DragHints::opened, testing::Each("3 - 0.94")) << open;
    Logout();
  }
}

// A player who dropped out while the TV was being switched off is not held at
// that step.
TEST_F(HomeJourney, EnteringTheHomeAtTheTvsSecondTouchGoesOnWithTheGuide) {
  Enter(PastGuideSave(R"({"scene": "sh_home", "guide": {"status": 6}})"));
  EXPECT_EQ(core().Get<core::Me>().GetGuideInfo(), 7);
  EXPECT_THAT(Screen(), HasSubstr("点击方向气泡离开当前场景"));
}

// The way out is pointed to a woman at the guide's steps 7 to 21 and 24 to 30 alone, and to no man. (A login at step
// 22 or 23 goes on to 24.)
TEST_F(HomeJourney, TheGuidePointsTheWayOutOfTheHomeAtItsStepsAlone) {
  const struct {
    int sex, step;
    bool hinted;
  } cases[] = {{1, 7, true}, {1, 21, true}, {1, 24, true}, {1, 30, true}, {1, 31, false}, {2, 7, false}};
  for (const auto& [sex, step, hinted] : cases) {
    SCOPED_TRACE(Text("sex ", sex, ", step ", step));
    Enter(PastGuideSave(Text(R"({"scene": "sh_home", "sex": )", sex, R"(, "guide": {"status": )", step, "}}")));
    ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "sh_home");
    ASSERT_EQ(core().Get<core::Me>().GetGuideInfo(), step);
    EXPECT_EQ(HasText(Screen(), "点击方向气泡离开当前场景"), hinted);
    EXPECT_EQ(Shows("image/ui/guide/guide_down_arrows"), hinted);
    Logout();
  }
}

// A woman's home offers its decoration and buy-pet bubbles from the guide's step 41 on, and points to its exit at
// steps 41 to 54; a man's home offers neither bubble. (Her step 40 has gone on to 41 by then.)
TEST_F(HomeJourney, TheHomesBubblesAndItsExitArrowFollowTheGuide) {
  const struct {
    int sex, step;
    bool bubbles, arrow;
  } cases[] = {
      {1, 39, false, false}, {1, 41, true, true}, {1, 54, true, true}, {1, 55, true, false}, {2, 45, false, false}};
  for (const auto& [sex, step, bubbles, arrow] : cases) {
    SCOPED_TRACE(Text("sex ", sex, ", step ", step));
    Enter(PastGuideSave(Text(R"({"sex": )", sex, R"(, "guide": {"status": )", step, "}}")));
    GoTo("sh_home");
    ASSERT_EQ(core().Get<core::Me>().GetGuideInfo(), step);
    EXPECT_EQ(CanTap("pop/100"), bubbles) << "decoration";
    EXPECT_EQ(CanTap("pop/201"), bubbles) << "buy a pet";
    EXPECT_EQ(Shows("image/ui/guide/guide_down_arrows"), arrow);
    Logout();
  }
}

// The plane's butler serves only a player who owns the Hong Kong home as well.
TEST_F(HomeJourney, ThePlaneWithoutTheHongKongHomeHasNoButler) {
  Enter(PastGuideSave(R"({"home": [{"id": 1}, {"id": 23}, {"id": 22}]})"));
  GoTo("airplane_home");
  ASSERT_TRUE(core().Get<core::Me>().GetHomeInfo(22));
  EXPECT_FALSE(CanTap("npc/337"));
  EXPECT_THAT(Screen(), Not(HasSubstr("点击方向气泡离开当前场景"))) << "the guide is over";
}

// The Hong Kong home alone gives no butler aboard a plane not yet owned: its seller stands there instead, and once the
// plane is bought there the butler comes on the next frame.
TEST_F(HomeJourney, ThePlanesButlerComesWithThePlaneBoughtAboard) {
  Enter(PastGuideSave(R"({"home": [{"id": 1}, {"id": 23}, {"id": 8}, {"id": 9}], "base": {"fame": 1000000}})"));
  GoTo("airplane_home");
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "airplane_home");
  EXPECT_FALSE(CanTap("npc/337"));
  ASSERT_TRUE(CanTap("npc/4301"));
  Tap("npc/4301");
  Tap("钻石购买");
  Wait({.seconds = 1});
  ASSERT_TRUE(Home(22));
  EXPECT_FALSE(CanTap("npc/4301"));
  EXPECT_THAT(Screen(), HasSubstr("管家 <chatpop> (npc/337)"));
}

// With the Hong Kong home as well, the plane's butler stands there with his chat bubble, beside the way out.
TEST_F(HomeJourney, ThePlaneWithTheHongKongHomeHasItsButler) {
  Enter(PastGuideSave(R"({"home": [{"id": 1}, {"id": 8}, {"id": 22}]})"));
  GoTo("airplane_home");
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "airplane_home");
  EXPECT_THAT(Screen(), HasSubstr("管家 <chatpop> (npc/337)"));
  EXPECT_THAT(Screen(), HasSubstr("新天地 (door/sh_new_world)"));
}

TEST_F(HomeJourney, BeforeTheGuideReachesTheHomeThereIsNoDecorationBubble) {
  Enter(PastGuideSave(R"({"guide": {"status": 36}})"));
  GoTo("sh_home");
  EXPECT_EQ(core().Get<core::Me>().GetGuideInfo(), 36);
  EXPECT_TRUE(Shows("style_1"));
  EXPECT_FALSE(CanTap("pop/100"));
}

}  // namespace
}  // namespace perlan::client

namespace perlan::client {
namespace {

class SpouseAtHome : public HomeJourney {};

// The third wedding's frame comes with the first visit home, once; only that wedding's spouse may part as a friend.
TEST_F(SpouseAtHome, TheThirdWeddingsSpouseGivesItsFrameOnceAndMayPartAsAFriend) {
  for (const int wedding : {2, 1}) {
    Value save = PastGuideSave();
    Value star = TestJson("saves/star.json");
    star.AsRecord()->Set("wedding_provence", test::Json(Text(R"({"star_id": )", wedding, R"(, "candy": true})")));
    save.AsRecord()->Set("star", star);
    Enter(save);
    GoTo("sh_home");
    if (wedding == 1) {
      EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "结婚奖励");
      EXPECT_THAT(CloseBox(), testing::MatchesRegex("恭喜您获得“.+”头像挂件！"));
    }
    Wait({.seconds = 2});
    EXPECT_EQ(Sent("buy_photo_frame").size(), wedding == 1 ? 1u : 0u) << wedding;
    EXPECT_FALSE(IsOpen(UI_MSGBOX));
    Tap("npc/4001");
    EXPECT_EQ(Screen().find("友好离婚") != std::string::npos, wedding == 1) << wedding;
    Logout();
  }
}

// The spouse stands at the home's star place, and only in a home of her own: one bought while standing in it has the
// spouse come at once.
TEST_F(SpouseAtHome, TheSpouseStandsAtTheStarPlaceOfAHomeOnlyOnceItIsBought) {
  Value save = PastGuideSave(R"({"home": []})");
  save.AsRecord()->Set("star", TestJson("saves/star.json"));
  Enter(save);
  GoTo("sh_home");
  EXPECT_FALSE(host.scenes.Named("npc/4001")) << "not in a home still for sale";
  Tap("npc/4301");
  Tap("现金购买");
  Wait({.seconds = 1});
  ASSERT_TRUE(Home(1));
  const auto at = [this](std::string_view what) {
    const standin::Scenes::Thing* spouse = host.scenes.Named("npc/4001");
    if (!spouse) return testing::AssertionFailure() << "no spouse " << what;
    if (spouse->spot.layer != 3 || spouse->spot.x != 0.7 || spouse->spot.y != 0.2)
      return testing::AssertionFailure() << what << " at " << spouse->spot.layer << " " << spouse->spot.x << " "
                                         << spouse->spot.y;
    return testing::AssertionSuccess();
  };
  EXPECT_TRUE(at("on buying"));
  GoTo("sh_new_world");
  GoTo("sh_home");
  EXPECT_TRUE(at("on coming back"));
}

TEST_F(SpouseAtHome, TheSpouseWaitsAtHomeAndIsCaredForWhenItIsTime) {
  Value save = PastGuideSave();
  save.AsRecord()->Set("star", TestJson("saves/star.json"));
  Enter(save);
  GoTo("sh_home");
  ASSERT_TRUE(CanTap("npc/4001"));
  Wait({.hours = 5});
  EXPECT_THAT(Screen(), HasSubstr("<invite> (npc/4001)"));
  const Number energy = base().nEnergy;
  Tap("npc/4001");
  Wait({.seconds = 2});
  EXPECT_EQ(Sent("care_star").size(), 1);
  ui().CloseOtherWindow();
  Settle();
  Tap("drops");
  EXPECT_GT(base().nEnergy, energy);
}

}  // namespace
}  // namespace perlan::client

namespace perlan::client {
namespace {

class HomeController : public HomeJourney {};

TEST_F(HomeController, AnOrdinaryHomeIsBoughtWithoutWaitingAndARefusedStyleSaysSo) {
  Enter(PastGuideSave(R"({"home": []})"));
  EXPECT_TRUE(game().Get<client::Home>().BuyHome(1, core::HOME_MONEY1_BUY));
  EXPECT_FALSE(IsOpen(UI_WAITING));
  EXPECT_FALSE(game().Get<client::Home>().BuyHome(1, core::HOME_MONEY1_BUY));

  int done = 0;
  int refused = 0;
  game().Get<client::Home>().BuyFurniture(
      1, 1, 1, [&] { ++done; }, [&] { ++refused; });
  EXPECT_EQ((std::pair{done, refused}), (std::pair{1, 0}));
  // The same style again is refused: the scene then puts back what is owned.
  game().Get<client::Home>().BuyFurniture(
      1, 1, 1, [&] { ++done; }, [&] { ++refused; });
  EXPECT_EQ((std::pair{done, refused}), (std::pair{1, 1}));
  EXPECT_EQ(Sent("buy_furniture").size(), 1);

  // Showing an owned style is drawn at once; the one already shown is refused
  // and draws nothing.
  game().Get<client::Home>().BuyFurniture(1, 1, 2, [&] { ++done; });
  std::vector<int> drawn;
  game().Get<client::Home>().ChangeFurniture(1, 1, 1, [&] { drawn.push_back(1); });
  EXPECT_FALSE(IsOpen(UI_WAITING));
  game().Get<client::Home>().ChangeFurniture(1, 1, 1, [&] { drawn.push_back(2); });
  EXPECT_EQ(drawn, (std::vector<int>{1}));
}

}  // namespace
}  // namespace perlan::client

namespace perlan::client {
namespace {

class SpouseMenu : public HomeJourney {
 protected:
  std::string SpouseName() const {
    const core::StarSetting* star =
        core().Get<core::Star>().GetStarSetting(core().Get<core::Me>().GetMarriedStar().value_or(0));
    const core::NpcSetting* npc = star ? core().Get<core::Npc>().GetNpcSetting(star->npcid) : nullptr;
    return npc ? npc->name : "";
  }

  void SetUp() override {
    HomeJourney::SetUp();
    Value save = PastGuideSave();
    save.AsRecord()->Set("star", TestJson("saves/star.json"));
    Enter(save);
    GoTo("sh_home");
  }
};

TEST_F(SpouseMenu, AKissRewardsOnceADayAndTheThirdWeddingsSpouseOffersAFriendlyDivorce) {
  Tap("npc/4001");
  Wait({.seconds = 1});
  EXPECT_FALSE(host.scenes.Named("npc/4001")->bubbleVisible) << "no bubble over the spouse while she talks";
  const std::string menu = Screen();
  EXPECT_THAT(menu, HasSubstr("亲吻"));
  EXPECT_THAT(menu, HasSubstr("甜言蜜语"));
  EXPECT_THAT(menu, HasSubstr("友好离婚 (BtnSelect4)\n  钻石 <money2_size_2>\n  TxtSelect4 200"));
  Tap("亲吻");
  EXPECT_EQ(Sent("kiss").size(), 1);
  EXPECT_TRUE(IsOpen(UI_RECVREWARD));
  ui().CloseOtherWindow();
  Settle();
  Tap("npc/4001");
  Tap("亲吻");
  EXPECT_EQ(Sent("kiss").size(), 1);
  EXPECT_EQ(host.scenes.Named("npc/4001")->remarks,
            (std::vector<std::string>{"image/scene/obj/emoji_9", "image/scene/obj/emoji_9"}))
      << "each kiss shows on the spouse's face";
}

TEST_F(SpouseMenu, SweetTalkGivesItsItemAndACareItemComesWithALoveLine) {
  const int items = core().Get<core::Me>().GetItemCount(core::STAR_KISS_GET_ITEM_ID);
  Tap("npc/4001");
  Tap("甜言蜜语");
  EXPECT_EQ(Sent("star_greet").size(), 1);
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(core::STAR_KISS_GET_ITEM_ID), items + 1);
  ui().CloseOtherWindow();
  Settle();
  game().Get<Scene>().CareStarReward({.item_id = core::STAR_KISS_GET_ITEM_ID, .item_count = 2});
  Wait({.seconds = 2});
  EXPECT_THAT(Screen(), HasSubstr("确定 (BtnSelect1)"));
  Tap("确定");
  EXPECT_TRUE(IsOpen(UI_RECVREWARD));
}

// Once her gift is taken, the spouse's bubble shows again: when it is time to care for her, her invitation does.
TEST_F(SpouseMenu, AfterHerGiftTheSpousesInvitationShowsWhenItIsTimeToCare) {
  game().Get<Scene>().CareStarReward({.item_id = core::STAR_KISS_GET_ITEM_ID, .item_count = 1});
  Settle();
  Tap("确定");
  ui().CloseOtherWindow();
  Settle();
  Wait({.hours = 5});
  const standin::Scenes::Thing* spouse = host.scenes.Named("npc/4001");
  ASSERT_TRUE(spouse);
  EXPECT_EQ(spouse->bubble.value_or(""), "image/scene/obj/img_npc_invite");
  EXPECT_TRUE(spouse->bubbleVisible);
}

// At home the spouse says one of its lines of love, drawn afresh each time it is touched, and gives a care's item
// with one of its three lines of a gift, which name the item.
TEST_F(SpouseMenu, TheSpouseSaysEachOfItsLinesAndGivesACareItemWithALineOfAGift) {
  const std::set<std::string> lines{
      "今天过得好吗？看到你回家我就安心了。",
      "不管外面多忙，家里永远有我等你。",
      "你笑起来的样子，是我每天最想看到的风景。",
      "累了就靠在我肩上歇一会儿吧。",
      "有你在身边，平凡的日子也闪闪发光。",
      "今天的你，比昨天又好看了一点点。",
      "我给你留了一盏灯，也留了一颗心。",
      "能和你一起回家，是我最幸福的事。",
      "再忙也要记得吃饭，不然我会心疼的。",
      "你的每一部戏，我都偷偷看了好几遍。",
      "外面的掌声是你的，家里的拥抱也是你的。",
      "和你在一起的每一天都像在拍爱情片。",
      "别太拼了，我更想要一个健康的你。",
      "今晚的月亮很美，和你一样。",
      "想你了，虽然你就在我眼前。",
      "你是我这辈子最好的剧本。",
      "有什么烦恼都说给我听，我一直在。",
      "我们的家，因为有你才温暖。",
      "谢谢你选择了我，我会好好珍惜。",
      "不管走多远，回头我都在这里。",
      "今天也想对你说一声：我爱你。",
      "你忙你的，我负责想你。",
      "每次听到你的脚步声，我都会心跳加速。",
      "我们一起把日子过成最甜的样子吧。",
      "你是我最想炫耀的人。",
      "等你有空，我们去看一场只属于我们的电影吧。",
      "家里的花开了，就像我看到你时的心情。",
      "无论发生什么，我都站在你这一边。",
  };
  ASSERT_EQ(lines.size(), 28u);
  std::set<std::string> said;
  for (int touch = 0; touch < 300 && said.size() < lines.size(); ++touch) {
    Tap("npc/4001");
    ASSERT_TRUE(IsOpen(UI_CHAT)) << touch;
    said.insert(TextOf(UI_CHAT, "TxtChat"));
    Tap("取消");
    Settle();
  }
  EXPECT_EQ(said, lines);

  const std::string item = core().Get<core::Item>().GetItemSetting(core::STAR_KISS_GET_ITEM_ID)->name;
  const std::set<std::string> gifts{
      Text("路过商店时看到了", item, "，第一个就想到了你，收下吧！"),
      Text("这是我特意为你准备的", item, "，希望你会喜欢。"),
      Text("送你一份", item, "，就当作我爱你的小小证明。"),
  };
  std::set<std::string> given;
  for (int care = 0; care < 60 && given.size() < gifts.size(); ++care) {
    game().Get<Scene>().CareStarReward({.item_id = core::STAR_KISS_GET_ITEM_ID, .item_count = 1});
    Settle();
    ASSERT_TRUE(IsOpen(UI_CHAT)) << care;
    given.insert(TextOf(UI_CHAT, "TxtChat"));
    Tap("确定");
    ui().CloseOtherWindow();
    Settle();
  }
  EXPECT_EQ(given, gifts);
}

// The third wedding's spouse parts as a friend for diamonds: the box says what
// stays, and fame drops.
TEST_F(SpouseMenu, AFriendlyDivorceAsksAtItsPriceAndLeavesFame) {
  const Number diamonds = base().Diamonds();
  Tap("npc/4001");
  Tap("友好离婚");
  EXPECT_EQ(TitledBox(host).first, "提示");
  EXPECT_EQ(BoxText(),
            "是否确定消耗200钻石与当前明星友好离婚?"
            "（友好离婚后，与明星好感度保持不变）单身后可以收到更多5"
            "心好感明星好友的求婚哦~");
  Tap("离婚");
  EXPECT_EQ(Sent("divorce_star"), List{Value(true)});
  EXPECT_THAT(CloseBox(), testing::EndsWith("伤心欲绝！"));
  EXPECT_EQ(base().Diamonds(), diamonds - 200);
  const Number fame = base().nFame;
  Tap("drops");
  EXPECT_EQ(base().nFame, fame + 2000) << "on the ground";
  EXPECT_FALSE(core().Get<core::Me>().GetMarriedStar());
}

// Diamonds spent while the box was open refuse the divorce at the rule: the spouse stays, and so does her bubble.
TEST_F(SpouseMenu, AFriendlyDivorceRefusedAtItsConfirmationBringsTheBubbleBack) {
  ASSERT_THAT(Screen(), HasSubstr("<chatpop> (npc/4001)"));
  Tap("npc/4001");
  Tap("友好离婚");
  OnBoth([](core::Core& side) { side.Get<core::Me>().CostMoney(0, side.Get<core::Me>().GetBaseAttrib().Diamonds()); });
  Tap("离婚");
  EXPECT_TRUE(Sent("divorce_star").empty());
  EXPECT_TRUE(core().Get<core::Me>().GetMarriedStar());
  ui().CloseOtherWindow();
  Settle();
  EXPECT_THAT(Screen(), HasSubstr("<chatpop> (npc/4001)"));
}

// A friendly divorce costs diamonds alone: a player without a coin of cash is asked all the same.
TEST_F(HomeJourney, AFriendlyDivorceAsksNoCash) {
  Value save = PastGuideSave(R"({"base": {"money1": 0}})");
  save.AsRecord()->Set("star", TestJson("saves/star.json"));
  Enter(save);
  GoTo("sh_home");
  ASSERT_EQ(base().nMoney1, 0);
  Tap("npc/4001");
  Tap("友好离婚");
  EXPECT_THAT(BoxText(), testing::StartsWith("是否确定消耗200钻石与当前明星友好离婚?"));
  Tap("离婚");
  EXPECT_EQ(Sent("divorce_star"), List{Value(true)});
}

// Sweet talk shows the price of the next one while one is left today; the first
// two are free, and past the day's eight the box says so and nothing is posted.
TEST_F(SpouseMenu, SweetTalkShowsItsPriceWhileOneIsLeftToday) {
  const struct {
    int count;
    const char* price;
  } cases[] = {{1, ""}, {2, "5"}, {5, "10"}, {core::STAR_GREET_MAX_COUNT, ""}};
  for (const auto& [count, price] : cases) {
    Logout();
    Value save = PastGuideSave();
    save.AsRecord()->Set("star", TestJson("saves/star.json"));
    save.AsRecord()->Set("message", test::Json(Text(R"({"greet": {"count": )", count,
                                                    R"(, "time": {"week": 2922, "msec": 266000000}}})")));
    Enter(save);
    GoTo("sh_home");
    Tap("npc/4001");
    EXPECT_EQ(TextOf(UI_CHAT, "TxtSelect2"), price) << count;
  }
  const size_t sent = Sent("star_greet").size();
  Tap("甜言蜜语");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(CloseBox(), "今天的次数已用完，明天再聊吧！");
  EXPECT_EQ(Sent("star_greet").size(), sent);
}

TEST_F(SpouseMenu, ADivorceAsksFirstThenTheSpouseIsHeartbroken) {
  const std::string name = SpouseName();
  Tap("npc/4001");
  Tap("离婚");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(
      TitledBox(host),
      Titled("提示", Text("离婚后与", name, "的好感度会降至3心，不过单身后会收到更多与你有5心好感的明星的求婚。")));
  Tap("离婚");
  EXPECT_EQ(Sent("divorce_star"), List{Value()}) << "a plain divorce sends nothing with it";
  EXPECT_FALSE(core().Get<core::Me>().GetMarriedStar());
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(CloseBox(), name + "伤心欲绝！");
  Settle();
  EXPECT_THAT(Screen(), Not(HasSubstr("(npc/4001)"))) << "the figure stays without its bubble";
}

}  // namespace
}  // namespace perlan::client

namespace perlan::client {
namespace {

class ChildrenAtHome : public HomeJourney {};

TEST_F(ChildrenAtHome, ABabyInTheCribIsFedOrHeldAndAChildWithoutAPlaceStaysAway) {
  Value save = PastGuideSave();
  save.AsRecord()->Set("baby", test::Json(R"({"list": [
    {"base": {"name": "小米", "sex": 1, "level": 12, "sort": 1}},
    {"base": {"name": "小豆", "sex": 2, "level": 30, "sort": 2, "growup": true}}]})"));

  Enter(save);
  GoTo("sh_home");
  ASSERT_TRUE(CanTap("npc/281"));
  // The room has no place for the second grown child.
  EXPECT_FALSE(CanTap("npc/284"));

  Tap("npc/281");
  EXPECT_THAT(Screen(), HasSubstr("怀抱 (BtnSelect2)"));
  Tap("喂养");
  // Two children halve the price of the porridge.
  EXPECT_THAT(Screen(), HasSubstr("儿童营养粥 (BtnSelect1)   现金 <money1_size_2>\n  TxtSelect1 62.5"));
  Tap("取消");
  Settle();

  Tap("npc/281");
  Tap("怀抱");
  EXPECT_FALSE(CanTap("npc/281"));
  // In the player's arms the baby answers from the player's figure, and goes
  // back to its crib.
  Tap("player");
  Tap("放回婴儿床");
  Settle();
  EXPECT_TRUE(CanTap("npc/281"));
  EXPECT_THAT(Screen(), Not(HasSubstr("<chatpop> (player)")));
}

// Below level 10 a baby can't be held yet.
TEST_F(ChildrenAtHome, ABabyBelowLevelTenIsNotHeld) {
  Value save = PastGuideSave();
  save.AsRecord()->Set("baby", test::Json(R"({"list": [{"base": {"name": "小米", "sex": 1, "level": 9}}]})"));
  Enter(save);
  GoTo("sh_home");
  TakeTheCall();
  Tap("npc/281");
  EXPECT_EQ(TextOf(UI_CHAT, "TxtSelect2"), "10级");
  Tap("怀抱");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "宝宝信息");
  EXPECT_EQ(CloseBox(), "您的宝宝等级达到10级才能解锁此功能。");
  EXPECT_TRUE(IsOpen(UI_CHAT)) << "the dialog stays";
}

// From level 10 a baby is held; a boy fed for cash gets the boy's experience,
// and his bubble turns from hunger to chat.
TEST_F(ChildrenAtHome, ABabyBoyIsHeldFromLevelTenAndFedForHisOwnExperience) {
  Value save = PastGuideSave();
  save.AsRecord()->Set("baby", test::Json(R"({"list": [{"base": {"name": "小豆", "sex": 2, "level": 10}}]})"));
  Enter(save);
  GoTo("sh_home");
  TakeTheCall();
  const auto bubble = [this] {
    const standin::Scenes::Thing* baby = host.scenes.Named("npc/282");
    return baby ? baby->bubble.value_or("none") : "no figure";
  };
  EXPECT_EQ(bubble(), "image/scene/obj/img_baby_feeding");
  Tap("npc/282");
  EXPECT_EQ(TextOf(UI_CHAT, "TxtSelect2"), "");
  Tap("喂养");
  Tap("儿童营养粥");
  Settle();
  Tap("drops");
  EXPECT_EQ(core().Get<core::Me>().GetBabyBaseAttrib(core::PLAYER_MALE)->nExp, core::BABY_FEED_MONEY1_EXP);
  EXPECT_EQ(bubble(), "image/scene/obj/chatpop");
  Tap("npc/282");
  Tap("怀抱");
  EXPECT_FALSE(IsOpen(UI_MSGBOX));
  EXPECT_FALSE(CanTap("npc/282"));
  EXPECT_FALSE(host.scenes.Named("npc/282")) << "the crib is empty while he is held";
}

// Held, the child lies in the player's arms in its own clutch, the player in the home dress and low bun, with the arm
// of her own skin.
TEST_F(ChildrenAtHome, AHeldChildLiesInItsOwnClutchOnTheArmOfThePlayersSkin) {
  const struct {
    int sex, body;
    const char *clutch, *arm;
  } cases[] = {
      {1, 290001, "clutch_common_1", "bracelet_common_1"},
      {2, 290001, "clutch_common_2", "bracelet_common_1"},
      {1, 290002, "clutch_common_1", "bracelet_common_2"},
      {2, 290003, "clutch_common_2", "bracelet_common_3"},
  };
  for (const auto& [sex, body, clutch, arm] : cases) {
    Value save = PastGuideSave();
    save.AsRecord()->Set(
        "baby", test::Json(Text(R"({"list": [{"base": {"name": "小米", "sex": )", sex, R"(, "level": 10}}]})")));
    save.AsRecord()->Set("costume", test::Json(Text(R"({"list": [{"id": )", body,
                                                    R"(, "wear": true}, {"id": 150001, "wear": true}]})")));
    Enter(save);
    GoTo("sh_home");
    TakeTheCall();
    Tap(Text("npc/", 280 + sex));
    Tap("怀抱");
    const std::string worn = standin::FigureText(host.scenes.Named("player")->parts);
    for (const std::string_view part : {"suit_common_2/", "hairstyle_common_12/", clutch, arm}) {
      EXPECT_THAT(worn, HasSubstr(part)) << sex << " " << body;
    }
    EXPECT_THAT(worn, Not(HasSubstr(sex == 1 ? "clutch_common_2" : "clutch_common_1"))) << sex;
    // Put back, the child lies in the crib again and the player wears her own outfit.
    Tap("player");
    Tap("放回婴儿床");
    EXPECT_TRUE(host.scenes.Named(Text("npc/", 280 + sex))) << sex;
    EXPECT_THAT(standin::FigureText(host.scenes.Named("player")->parts), Not(HasSubstr(clutch))) << sex << " " << body;
    Logout();
  }
}

// One short of the top baby level's experience a baby is not fed nor sped up, but grows up for free.
TEST_F(ChildrenAtHome, ABabyReadyToGrowUpIsOfferedOnlyTheFreeGrowingUp) {
  const struct {
    int exp;
    bool ready;
  } cases[] = {{239, true}, {200, false}};
  for (const auto& [exp, ready] : cases) {
    Value save = PastGuideSave();
    save.AsRecord()->Set(
        "baby", test::Json(Text(R"({"list": [{"base": {"name": "小米", "sex": 1, "level": 20, "exp": )", exp, "}}]}")));
    Enter(save);
    GoTo("sh_home");
    TakeTheCall();
    Tap("npc/281");
    EXPECT_EQ(Screen().find("喂养") == std::string::npos, ready) << exp;
    EXPECT_EQ(TextOf(UI_CHAT, ready ? "TxtSelect2" : "TxtSelect3").empty(), ready) << "the diamond price, " << exp;
    EXPECT_EQ(TextOf(UI_CHAT, ready ? "TxtSelect3" : "TxtSelect4"), "") << exp;
    // Held in the arms, it is put back but not fed either.
    Tap("怀抱");
    Tap("player");
    EXPECT_THAT(Screen(), HasSubstr("放回婴儿床"));
    EXPECT_EQ(Screen().find("喂养") == std::string::npos, ready) << exp;
    Logout();
  }
}

TEST_F(ChildrenAtHome, AGrownChildIsNotHeldAndAsksToGoToThePark) {
  Value save = PastGuideSave();
  save.AsRecord()->Set("baby",
                       test::Json(R"({"list": [{"base": {"name": "小米", "sex": 1, "level": 30, "growup": true}}]})"));
  Enter(save);
  GoTo("sh_home");
  ASSERT_TRUE(CanTap("npc/283"));
  Tap("npc/283");
  EXPECT_THAT(Screen(), Not(HasSubstr("怀抱")));
  EXPECT_THAT(Screen(), HasSubstr("明星课堂"));
  Tap("前往迪士尼乐园");
  EXPECT_THAT(Screen(), HasSubstr("(今天已经进入0/2次)"));
}

// The child counts the day's outings: those of an earlier day count for nothing.
TEST_F(ChildrenAtHome, TheParkInvitationCountsTodaysOutingsAlone) {
  const struct {
    Number msec;
    const char* count;
  } cases[] = {{266000000, "(今天已经进入1/2次)"}, {266000000 - 86400000, "(今天已经进入0/2次)"}};
  for (const auto& [msec, count] : cases) {
    Value save = PastGuideSave();
    save.AsRecord()->Set("baby", test::Json(Text(R"({"list": [{"base": {"name": "小米", "sex": 1, "level": 30, )",
                                                 R"("growup": true}}], "disney": {"num": 1, "time": {"week": 2922, )",
                                                 R"("msec": )", msec, "}}}")));
    Enter(save);
    GoTo("sh_home");
    Tap("npc/283");
    Tap("前往迪士尼乐园");
    EXPECT_THAT(Screen(), HasSubstr(count)) << msec;
    Logout();
  }
}

TEST_F(ChildrenAtHome, ABabyGrowsUpForDiamondsBehindItsCover) {
  Value save = PastGuideSave();
  save.AsRecord()->Set("baby", test::Json(R"({"list": [{"base": {"name": "小米", "sex": 1, "level": 12}}]})"));
  Enter(save);
  GoTo("sh_home");
  TakeTheCall();  // the agency's, about a second child
  const Number diamonds = base().nMoney2;
  Tap("npc/281");
  Tap("成长快乐");
  EXPECT_EQ(TitledBox(host), Titled("成长快乐", "您是否花费246钻石使宝宝等级提升至21级？"));
  Tap("确定");
  ASSERT_EQ(Sent("direct_grow_up").size(), 1);
  EXPECT_LT(base().nMoney2, diamonds);
  EXPECT_TRUE(IsOpen(UI_RECVREWARD));
  EXPECT_THAT(Screen(), HasSubstr("名望×2460"));
  Tap("BtnOk");
  Settle();
  EXPECT_TRUE(IsOpen(UI_LOADINGRECALL));
  Wait({.seconds = 16});
  EXPECT_FALSE(IsOpen(UI_LOADINGRECALL));
}

// The last baby level, short of its growing up, is still sped up at that level's price.
TEST_F(ChildrenAtHome, ABabyAtTheLastBabyLevelGrowsUpForItsOwnPrice) {
  Value save = PastGuideSave();
  save.AsRecord()->Set("baby",
                       test::Json(R"({"list": [{"base": {"name": "小米", "sex": 1, "level": 20, "exp": 200}}]})"));
  Enter(save);
  GoTo("sh_home");
  TakeTheCall();
  const Number diamonds = base().nMoney2;
  Tap("npc/281");
  Tap("成长快乐");
  EXPECT_EQ(TitledBox(host), Titled("成长快乐", "您是否花费30钻石使宝宝等级提升至21级？"));
  Tap("确定");
  EXPECT_EQ(Sent("direct_grow_up").size(), 1);
  EXPECT_EQ(base().nMoney2, diamonds - 30);
}

// A level without a price of its own asks for none, and agreeing to it sends nothing.
TEST_F(ChildrenAtHome, ABabyLevelWithoutAGrowingUpPriceIsNotSpedUp) {
  std::string costs = *files.GetSetting("/common/baby/baby_grow_up_cost.csv");
  const std::size_t row = costs.find("\n12,246");
  ASSERT_NE(row, std::string::npos);
  costs.erase(row, 7);
  files.Override("/common/baby/baby_grow_up_cost.csv", costs);
  Value save = PastGuideSave();
  save.AsRecord()->Set("baby", test::Json(R"({"list": [{"base": {"name": "小米", "sex": 1, "level": 12}}]})"));
  Enter(save);
  GoTo("sh_home");
  TakeTheCall();
  const Number diamonds = base().nMoney2;
  Tap("npc/281");
  Tap("成长快乐");
  EXPECT_EQ(TitledBox(host), Titled("成长快乐", "您是否花费0钻石使宝宝等级提升至21级？"));
  Tap("确定");
  EXPECT_TRUE(Sent("direct_grow_up").empty());
  EXPECT_EQ(base().nMoney2, diamonds);
  EXPECT_EQ(core().Get<core::Me>().GetBabyBaseAttrib(core::PLAYER_FEMALE)->nLevel, 12);
}

// A baby that grew up while its menu was open is not sped up: the row says it has grown.
TEST_F(ChildrenAtHome, ABabyThatGrewUpWhileItsMenuWasOpenIsNotSpedUp) {
  Value save = PastGuideSave();
  save.AsRecord()->Set("baby", test::Json(R"({"list": [{"base": {"name": "小米", "sex": 1, "level": 12}}]})"));
  Enter(save);
  GoTo("sh_home");
  TakeTheCall();
  Tap("npc/281");
  ASSERT_TRUE(CanTap("成长快乐"));
  OnBoth([](core::Core& side) { side.Get<core::Baby>().AddExp(core::PLAYER_FEMALE, 100000, true); });
  ASSERT_TRUE(game().Get<Baby>().GrowUp(core::PLAYER_FEMALE));
  ASSERT_GT(core().Get<core::Me>().GetBabyBaseAttrib(core::PLAYER_FEMALE)->nLevel, core::BABY_LEVEL_MAX_BABY);
  Tap("成长快乐");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "宝宝长大");
  EXPECT_EQ(CloseBox(), "无需要花费钻石长大或者宝宝已经长大！");
  EXPECT_TRUE(Sent("direct_grow_up").empty());
}

// The server may refuse a growing up that the box offered: the baby came to wait for its free growing up meanwhile.
TEST_F(ChildrenAtHome, ADiamondGrowingUpRefusedAfterItsBoxOpenedSaysSoAndPaysNothing) {
  Value save = PastGuideSave();
  save.AsRecord()->Set("baby", test::Json(R"({"list": [{"base": {"name": "小米", "sex": 1, "level": 12}}]})"));
  Enter(save);
  GoTo("sh_home");
  TakeTheCall();
  const Number diamonds = base().nMoney2;
  Tap("npc/281");
  Tap("成长快乐");
  ASSERT_EQ(TitledBox(host), Titled("成长快乐", "您是否花费246钻石使宝宝等级提升至21级？"));
  OnBoth([](core::Core& side) { side.Get<core::Baby>().AddExp(core::PLAYER_FEMALE, 100000, true); });
  Tap("确定");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "宝宝长大");
  EXPECT_EQ(CloseBox(), "宝宝快速长大失败！");
  EXPECT_TRUE(Sent("direct_grow_up").empty());
  EXPECT_EQ(base().nMoney2, diamonds);
  EXPECT_FALSE(IsOpen(UI_RECVREWARD));
  EXPECT_FALSE(IsOpen(UI_LOADINGRECALL));
}

}  // namespace
}  // namespace perlan::client
