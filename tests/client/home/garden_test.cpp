#include "client/garden/garden.h"
#include "client/ibshop/windows.h"
#include "client/reward/windows.h"
#include "client/scene/scene.h"
#include "client/ui/windows.h"
#include "common/time.h"
#include "core/me/me.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

// Pot 1 holds a daisy a few seconds from ripe that wants water, pot 2 is empty, pot 3 a jasmine seedling just watered.
constexpr const char* GARDEN = R"({"garden": {"exp": 350, "tubs": [1, 2, 3], "plants": [
    {"tub": 1, "plant_time": {"week": 2922, "msec": 262809000}, "garden_seed": 6201},
    {"tub": 3, "plant_time": {"week": 2922, "msec": 266400000}, "garden_seed": 6202,
     "take_care_time": {"week": 2922, "msec": 266400000}}]}})";

class HomeGarden : public Journey {
 protected:
  void Enter(std::string_view changes = "{}") {
    Login(Patched(PastGuideSave(GARDEN), Json(changes)));
    Wait({.seconds = 2});
    ui().CloseOtherWindow();
    Settle();
    game().Get<Scene>().LoadScene("sh_home_garden");
    Wait({.seconds = 2});
  }

  bool Shows(std::string_view image) const { return host.scenes.ShowsImage(image); }
  int Drawn(std::string_view image) const { return host.scenes.CountImages(image); }
};

TEST_F(HomeGarden, PotsShowTheirFlowersAndAPotThatRipensLosesItsWaterMarkAndCountdown) {
  Enter();
  for (const char* pop : {"pop/401", "pop/402", "pop/403", "pop/500"}) EXPECT_TRUE(CanTap(pop)) << pop;
  // Each pot's bubble, and the quick garden's at the corner.
  for (const auto& [id, pop] : host.scenes.pops) {
    if (id.id == 500) {
      EXPECT_EQ(pop.images,
                (std::vector<std::string>{"image/ui/garden/garden_easy_icon", "image/ui/garden/garden_easy_icon_hl"}));
      EXPECT_EQ(pop.spot.layer, 3);
    } else if (id.id > 400 && id.id < 500) {
      EXPECT_EQ(pop.images, std::vector<std::string>{"image/ui/garden/garden_pop"}) << id.id;
    }
  }
  EXPECT_EQ(Drawn("image/ui/garden/garden_tubs"), 3);
  EXPECT_TRUE(Shows("daisy_grow"));
  EXPECT_TRUE(Shows("seedling"));
  // Only the daisy wants water; both unripe flowers count down.
  EXPECT_EQ(Drawn("image/ui/garden/garden_water_ani"), 1);
  EXPECT_EQ(Drawn("image/ui/garden/garden_time_bg"), 2);
  EXPECT_THAT(Screen(), HasSubstr("00:00:"));
  EXPECT_THAT(Screen(), HasSubstr("01:59:"));

  Wait({.seconds = 8});
  EXPECT_TRUE(Shows("daisy_ripe"));
  EXPECT_FALSE(Shows("daisy_grow"));
  EXPECT_EQ(Drawn("image/ui/garden/garden_water_ani"), 0);
  EXPECT_EQ(Drawn("image/ui/garden/garden_hand_ani"), 1);
  EXPECT_EQ(Drawn("image/ui/garden/garden_time_bg"), 1);
  EXPECT_THAT(Screen(), Not(HasSubstr("00:00:")));
  // One pot image each, however many seconds were drawn.
  EXPECT_EQ(Drawn("image/ui/garden/garden_tubs"), 3);
}

// Each pot's pieces stand where the pots' settings put them: the pot and its flower, the countdown's plate with its
// white time a little left of and below the plate's spot, and the water mark.
TEST_F(HomeGarden, EachPotsPiecesStandAtTheirPlaces) {
  Enter();
  std::vector<std::string> pieces;
  for (const auto& [id, thing] : host.scenes.things) {
    const bool time = thing.kind == standin::Scenes::Kind::Text && HasText(thing.content, ":");
    if (HasText(thing.content, "image/ui/garden/") || time) {
      pieces.push_back(Text(time ? "time" : thing.content, " ", thing.spot.layer, " ", thing.spot.x, " ", thing.spot.y,
                            time ? Text(" ", thing.look) : ""));
    }
  }
  std::ranges::sort(pieces);
  EXPECT_EQ(pieces, (std::vector<std::string>{
                        "image/ui/garden/daisy_grow 3 0.2 0.3", "image/ui/garden/garden_time_bg 4 0.2 0.22",
                        "image/ui/garden/garden_time_bg 4 0.5 0.22", "image/ui/garden/garden_tubs 3 0.2 0.3",
                        "image/ui/garden/garden_tubs 3 0.35 0.3", "image/ui/garden/garden_tubs 3 0.5 0.3",
                        "image/ui/garden/garden_water_ani 4 0.22 0.42", "image/ui/garden/seedling 3 0.5 0.3",
                        "time 4 0.19 0.225  size 0x0 #FFFFFF", "time 4 0.49 0.225  size 0x0 #FFFFFF"}));
}

// A pot the player owns without a place in the settings is left out, with its flower; the others show as ever.
TEST_F(HomeGarden, APotWithoutAPlaceIsLeftOutWithItsFlower) {
  std::string tubs = files.GetSetting("/client/garden/tubs.csv").value();
  const std::string third = "\n3,3,0.5,0.3,4,0.5,0.22,4,0.52,0.42";
  ASSERT_NE(tubs.find(third), std::string::npos);
  tubs.erase(tubs.find(third), third.size());
  files.Override("/client/garden/tubs.csv", tubs);
  Enter();
  EXPECT_TRUE(CanTap("pop/401"));
  EXPECT_TRUE(CanTap("pop/402"));
  EXPECT_FALSE(CanTap("pop/403"));
  EXPECT_EQ(Drawn("image/ui/garden/garden_tubs"), 2);
  EXPECT_TRUE(Shows("daisy_grow"));
  EXPECT_FALSE(Shows("seedling"));
  EXPECT_EQ(Drawn("image/ui/garden/garden_time_bg"), 1);
}

// While the garden's task has one sub-task left, a female player's garden has a frame that tells what the pots are
// for; with two left it has none.
TEST_F(HomeGarden, TheGardensTaskAtItsLastSubTaskFramesAHintAboutThePots) {
  for (const char* open : {R"([{"id": 1}])", R"([{"id": 1}, {"id": 2}])"}) {
    const bool last = std::string_view(open).find("2") == std::string_view::npos;
    Enter(Text(R"({"task": {"list": [{"id": 300395, "active": true, "sub": )", open, "}]}}"));
    EXPECT_EQ(Shows("image/ui/guide/guide_frame_bottom_left"), last) << open;
    EXPECT_EQ(HasText(Screen(), "点击花盆可以种植花朵~还可以在商城购买更多的花盆哦。"), last) << open;
    Logout();
  }
}

// A flower that ripens while its list is open can no longer be watered: the box says so and nothing is sent.
TEST_F(HomeGarden, WateringAFlowerThatRipenedMeanwhileFails) {
  Enter();
  Tap("pop/401");
  Tap("雏菊种子");
  ASSERT_TRUE(CanTap("浇水"));
  Wait({.seconds = 9});
  ASSERT_TRUE(Shows("daisy_ripe"));
  Tap("浇水");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "浇水信息");
  EXPECT_EQ(CloseBox(), "浇水失败");
  EXPECT_TRUE(Sent("take_care_flower").empty());
}

TEST_F(HomeGarden, EachPotOffersWhatItsFlowerNeeds) {
  Enter();
  // A flower that wants water: its name does nothing and keeps the list; watering closes it.
  Tap("pop/401");
  EXPECT_THAT(Screen(), HasSubstr("雏菊种子 (list/1)"));
  // While a list is open, the other pots don't answer and the decoration bubble is away.
  Tap("pop/402");
  EXPECT_FALSE(CanTap("种花"));
  EXPECT_FALSE(CanTap("pop/100"));
  Tap("雏菊种子");
  ASSERT_TRUE(CanTap("浇水"));
  Tap("浇水");
  EXPECT_EQ(Sent("take_care_flower").size(), 1);
  EXPECT_FALSE(CanTap("施肥"));
  EXPECT_TRUE(CanTap("pop/100"));
  Wait({.seconds = 1});
  EXPECT_EQ(Drawn("garden_water_ani"), 0);

  // A watered seedling offers the fertilizer only, from the backpack, which has none.
  Tap("pop/403");
  EXPECT_FALSE(CanTap("浇水"));
  Tap("施肥");
  EXPECT_EQ(BoxText(), "您还没有肥料，是否去购买一些肥料?");
  Tap("取消");

  // An empty pot is planted from the backpack's seeds; cancelling closes the list.
  Tap("pop/402");
  EXPECT_TRUE(CanTap("种花"));
  Tap("取消");
  EXPECT_FALSE(CanTap("种花"));
  Tap("pop/402");
  Tap("种花");
  EXPECT_EQ(BoxText(), "您还没有种子，是否去购买一些种子?");
  Tap("取消");
}

TEST_F(HomeGarden, ARipeFlowerIsHarvestedIntoTheBonusListAndItsPotIsEmptyAgain) {
  Enter();
  Wait({.seconds = 8});
  const int daisies = core().Get<core::Me>().GetItemCount(6221);
  Tap("pop/401");
  Tap("收获");
  Settle();
  EXPECT_EQ(Sent("harvest_flower"), List{1});
  ASSERT_TRUE(IsOpen(UI_BONUS));
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(6221), daisies + 1);
  ui().CloseOtherWindow();
  Settle();
  EXPECT_THAT(Screen(), HasSubstr("on the ground"));
  Tap("drops");
  Wait({.seconds = 1});
  EXPECT_FALSE(Shows("daisy"));
  EXPECT_EQ(Drawn("garden_hand_ani"), 0);
  Tap("pop/401");
  EXPECT_TRUE(CanTap("种花"));
}

// The garden asks for its friends' waterings on entering, and whether its log is new at most once a minute.
TEST_F(HomeGarden, TheGardenSyncsOnEnteringAndAsksAboutItsLogOnceAMinute) {
  Enter();
  Wait({.seconds = 10});
  EXPECT_EQ(Sent("sync_flower").size(), 1);
  EXPECT_EQ(Sent("garden_record_time").size(), 1);
  Wait({.seconds = 55});
  EXPECT_EQ(Sent("garden_record_time").size(), 2);
  EXPECT_FALSE(game().Get<Garden>().GetGardenRecordTimeStatus());
}

TEST_F(HomeGarden, TheQuickGardenWantsAVipLevelWithItsRight) {
  Enter();
  for (const char* row : {"一键种花", "一键浇水", "一键收获", "一键施肥"}) {
    Tap("pop/500");
    Tap(row);
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "花园信息") << row;
    EXPECT_EQ(BoxText(),
              "你当前会员等级不足会员1级，无法使用花园的一键功能，是否提升会员等级，就可以使用更便捷的功能管理花园了。")
        << row;
    Tap("不了");
    EXPECT_FALSE(IsOpen(UI_IBSHOP));
  }
  Tap("pop/500");
  Tap("一键浇水");
  Tap("去提升");
  EXPECT_TRUE(IsOpen(UI_IBSHOP));
  EXPECT_TRUE(Sent("take_care_flower").empty());
}

TEST_F(HomeGarden, AVipWatersEveryPotThatWantsItOrHearsThatNoneDoes) {
  Enter(R"({"base": {"recharge": 2000}})");
  Tap("pop/500");
  Tap("一键浇水");
  EXPECT_EQ(Sent("take_care_flower").size(), 1);
  EXPECT_FALSE(IsOpen(UI_MSGBOX));
  Tap("pop/500");
  Tap("一键浇水");
  EXPECT_EQ(BoxText(), "暂时没有花需要浇水");
  Tap("确定");
  Tap("pop/500");
  Tap("一键收获");
  EXPECT_EQ(BoxText(), "暂时没有花可以收获");
  Tap("确定");
  // Once ripe, every ripe pot is harvested at once.
  Wait({.seconds = 8});
  Tap("pop/500");
  Tap("一键收获");
  Settle();
  EXPECT_EQ(Sent("harvest_all_flower").size(), 1);
  EXPECT_TRUE(IsOpen(UI_BONUS));
}

}  // namespace
}  // namespace perlan::client

namespace perlan::client {
namespace {

class FlowerLooks : public HomeGarden {};

// Another player's flower tells its time left roughly; the own one to the second. Waterings by friends and fertilizer
// bring it on, and it shows as a seedling for the first half of its growth. A jasmine grows for two hours, five minutes
// sooner for each friend's watering.
TEST_F(FlowerLooks, TheCountdownIsExactAtHomeAndRoughInAnotherGarden) {
  Login(PastGuideSave());
  const TimeStamp now = game().Now();
  struct Case {
    Number left;
    bool others;
    std::string countdown;
    core::FlowerStatus status = core::GARDEN_FLOWER_GROWING_STATUS;
    std::string image = "image/ui/garden/jasmine_grow";
    int waterings = 0;
    Number fertilized = 0;
  };
  const Case cases[] = {
      {3570, true, "大约59分钟"},
      {30, true, "快要成熟了"},
      {3601, true, "大于1小时", core::GARDEN_FLOWER_SEEDLING_STATUS, "image/ui/garden/seedling"},
      {3601, false, "01:00:01", core::GARDEN_FLOWER_SEEDLING_STATUS, "image/ui/garden/seedling"},
      {3600, false, "01:00:00"},
      {3601, false, "00:49:01", core::GARDEN_FLOWER_GROWING_STATUS, "image/ui/garden/jasmine_grow", 2, 60},
      {0, false, "00:00:00"},
      {-1, false, "", core::GARDEN_FLOWER_IS_RIPE_STATUS, "image/ui/garden/jasmine_ripe"}};
  for (const Case& test : cases) {
    const core::PlantRecord plant{.tbPlantTime = Time::AddTime(now, {.seconds = test.left - 7200}),
                                  .nGardenSeed = 6202,
                                  .nAccSecond = test.fertilized,
                                  .nWaterTimes = test.waterings};
    const FlowerLook look = game().Get<Garden>().GetFlowerStatus(&plant, now, test.others);
    EXPECT_EQ(look.countdown.value_or(""), test.countdown) << test.left;
    EXPECT_EQ(look.status, test.status) << test.left;
    EXPECT_EQ(look.image, test.image) << test.left;
    if (test.status != core::GARDEN_FLOWER_IS_RIPE_STATUS) EXPECT_EQ(look.needCare.has_value(), !test.others);
  }
  EXPECT_EQ(game().Get<Garden>().GetFlowerStatus(nullptr, now, false).status, core::GARDEN_FLOWER_WAIT_PLANT_STATUS);
}

}  // namespace
}  // namespace perlan::client
