#include "client/ibshop/windows.h"
#include "client/pray/windows.h"
#include "client/scene/windows.h"
#include "core/baby/constants.h"
#include "core/me/me.h"
#include "core/pray/pray.h"
#include "core/star/constants.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

constexpr char FREE_GREY[] = "image/ui/common/btn_size_6_uu_9sprite";
constexpr char FREE_READY[] = "image/ui/common/btn_size_6_9sprite";
constexpr char FREE_READY_DOWN[] = "image/ui/common/btn_size_6_hl_9sprite";
constexpr char DIAMOND_GREY[] = "image/ui/common/btn_size_4_uu_9sprite";

// A prayer's time, that many seconds before the start of the journey (the start's own day).
std::string Before(int seconds) { return Text(R"({"week": 2922, "msec": )", 266'400'000 - seconds * 1000, "}"); }

class PrayScreen : public Journey {
 protected:
  // The player has prayed before, so that the first prayer's gate is open. The screen opens once the login is over,
  // and no sooner than `opening` seconds after the start of the journey.
  void Enter(std::string_view pray, std::string_view base = R"({})", Number opening = 10) {
    Login(PastGuideSave(Text(R"({"base": )", base, R"(, "pray": )", pray, "}")));
    WaitUntil(Time::AddTime(START_TIME, {.seconds = opening}));
    Open(UI_PRAY);
    ASSERT_TRUE(IsOpen(UI_PRAY)) << Screen();
  }

  void WaitUntil(TimeStamp moment) {
    const Number left = Time::CalcTimeStampDiff(moment, game().Now());
    if (left > 0) host.Wait(left);
  }

  std::string Look(std::string_view button) const { return At(UI_PRAY, button).Images().normal; }
  bool Shown(std::string_view control) const { return At(UI_PRAY, control).IsVisible(); }
  std::string Box() {
    if (!IsOpen(UI_MSGBOX)) return "";
    const std::string box = Text(TextOf(UI_MSGBOX, "TxtTitle"), ": ", BoxText());
    ui().CloseWindow(UI_MSGBOX);
    return box;
  }

  const core::PrayStatus& prayer() const { return core().Get<core::Pray>().GetPrayStatus(); }
};

// Prayed on another day: both counts start afresh and the free prayer is ready.
TEST_F(PrayScreen, AFreshDayShowsFullCountsThePriceOfTheFirstDiamondPrayerAndTheWish) {
  Enter(R"({"baby_sex": 2, "aspiration_value": 40, "money1_time": {"week": 2921, "msec": 0},
            "money1_day_count": 3, "money2_time": {"week": 2921, "msec": 0}, "money2_day_count": 3})");
  EXPECT_EQ(TextOf(UI_PRAY, "TxtLeft1"), "3/3");
  EXPECT_EQ(TextOf(UI_PRAY, "TxtLeft2"), "3/3");
  EXPECT_EQ(TextOf(UI_PRAY, "TxtMoney2"), "10");
  EXPECT_EQ(TextOf(UI_PRAY, "TxtPrg"), "40");
  EXPECT_EQ(TextOf(UI_PRAY, "TxtTotal"), "/200");
  EXPECT_EQ(TextOf(UI_PRAY, "PrgAspiration"), Text(0.2));
  EXPECT_TRUE(Shown("ImgPrgBg"));
  EXPECT_FALSE(Shown("BtnAdopt"));
  EXPECT_TRUE(Shown("TxtLeftTitle1"));
  EXPECT_FALSE(Shown("TxtRefreshTimeTitle"));
  EXPECT_FALSE(Shown("TxtRefreshTime"));
  EXPECT_TRUE(At(UI_PRAY, "BtnPray1").IsEnabled());
  EXPECT_TRUE(At(UI_PRAY, "BtnPray2").IsEnabled());
  EXPECT_NE(Look("BtnPray1"), FREE_GREY);
  EXPECT_NE(Look("BtnPray2"), DIAMOND_GREY);

  // A free prayer: the countdown starts, the button turns grey, and the stars bring the bar and the wish up.
  Tap("BtnPray1");
  EXPECT_EQ(prayer().nMoney1DayCount, 1);
  EXPECT_EQ(TextOf(UI_PRAY, "TxtLeft1"), "2/3");
  EXPECT_FALSE(Shown("TxtLeftTitle1"));
  EXPECT_TRUE(Shown("TxtRefreshTimeTitle"));
  EXPECT_TRUE(Shown("TxtRefreshTime"));
  EXPECT_EQ(Look("BtnPray1"), FREE_GREY);
  const TimeStamp prayed = prayer().tbMoney1LastTime.value();
  WaitUntil(Time::AddTime(prayed, {.seconds = 3}));
  EXPECT_EQ(TextOf(UI_PRAY, "TxtPrg"), "50");
  EXPECT_EQ(TextOf(UI_PRAY, "PrgAspiration"), Text(0.25));
  EXPECT_EQ(TextOf(UI_PRAY, "TxtRefreshTime"), "09:57");
  WaitUntil(Time::AddTime(prayed, {.seconds = 71}));
  EXPECT_EQ(TextOf(UI_PRAY, "TxtRefreshTime"), "08:49");

  // A diamond prayer costs the first row's price and shows the second's.
  const Number diamonds = base().nMoney2 + base().nMoney3;
  Tap("BtnPray2");
  EXPECT_EQ(base().nMoney2 + base().nMoney3, diamonds - 10);
  EXPECT_EQ(TextOf(UI_PRAY, "TxtLeft2"), "2/3");
  EXPECT_EQ(TextOf(UI_PRAY, "TxtMoney2"), "20");
  Wait({.seconds = 3});
  EXPECT_EQ(TextOf(UI_PRAY, "TxtPrg"), "70");

  // The countdown ends by itself: the free prayer is ready again.
  Wait({.seconds = core::PRAY_REFRESH_TIME});
  EXPECT_TRUE(Shown("TxtLeftTitle1"));
  EXPECT_FALSE(Shown("TxtRefreshTimeTitle"));
  EXPECT_FALSE(Shown("TxtRefreshTime"));
  EXPECT_EQ(At(UI_PRAY, "BtnPray1").Images().normal, FREE_READY);
  EXPECT_EQ(At(UI_PRAY, "BtnPray1").Images().down, FREE_READY_DOWN);
  EXPECT_EQ(At(UI_PRAY, "BtnPray1").Images().selected, FREE_READY_DOWN);
  Tap("BtnClose");
  EXPECT_FALSE(IsOpen(UI_PRAY));
}

TEST_F(PrayScreen, ACoolingFreePrayerNamesTheMinutesAndSecondsLeft) {
  Enter(Text(R"({"baby_sex": 2, "aspiration_value": 40, "money1_time": )", Before(300), R"(, "money1_day_count": 1})"));
  const TimeStamp prayed = prayer().tbMoney1LastTime.value();
  WaitUntil(Time::AddTime(prayed, {.seconds = 510}));
  EXPECT_EQ(TextOf(UI_PRAY, "TxtRefreshTime"), "01:30");
  EXPECT_EQ(TextOf(UI_PRAY, "TxtLeft1"), "2/3");
  EXPECT_EQ(Look("BtnPray1"), FREE_GREY);
  EXPECT_FALSE(Shown("TxtLeftTitle1"));
  Tap("BtnPray1");
  EXPECT_EQ(Box(), "祈愿信息: 免费祈愿还未准备好，还需要等待1分30秒才能再次免费祈愿");
  EXPECT_EQ(prayer().nMoney1DayCount, 1);
  WaitUntil(Time::AddTime(prayed, {.seconds = 540}));
  EXPECT_EQ(TextOf(UI_PRAY, "TxtRefreshTime"), "01:00");
  Tap("BtnPray1");
  EXPECT_EQ(Box(), "祈愿信息: 免费祈愿还未准备好，还需要等待1分0秒才能再次免费祈愿");
  WaitUntil(Time::AddTime(prayed, {.seconds = 600}));
  EXPECT_TRUE(Shown("TxtLeftTitle1"));
  EXPECT_EQ(Look("BtnPray1"), FREE_READY);
  Tap("BtnPray1");
  EXPECT_FALSE(IsOpen(UI_MSGBOX));
  EXPECT_EQ(prayer().nMoney1DayCount, 2);
}

// The refusals of the used-up prayers, by what is left of the other kind and by the VIP level.
TEST_F(PrayScreen, UsedUpPrayersNameWhatIsLeft) {
  struct Case {
    int free, diamond;
    int vip;  // recharged hundreds
    const char* button;
    std::string box;
  };
  const std::string allUsed = "祈愿信息: 您今日祈愿次数已经用完，请明日再来祈愿。";
  const Case cases[] = {
      {3, 2, 0, "BtnPray1", "祈愿信息: 您今日免费祈愿次数已经用完，可以梦之祈愿"},
      {3, 3, 0, "BtnPray1", allUsed},
      {3, 6, 1, "BtnPray2", allUsed},
      {2, 3, 0, "BtnPray2", "祈愿信息: 您今日梦之祈愿次数已经用完，是否提升会员等级增加梦之祈愿次数？"},
      {2, 6, 1, "BtnPray2", "祈愿信息: 您今日梦之祈愿次数已经用完，可以免费祈愿。"},
      {3, 5, 1, "BtnPray1", "祈愿信息: 您今日免费祈愿次数已经用完，可以梦之祈愿"},
      {3, 6, 1, "BtnPray1", allUsed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Text(c.free, " ", c.diamond, " vip ", c.vip, " ", c.button));
    Enter(Text(R"({"baby_sex": 2, "aspiration_value": 40, "money1_time": )", Before(700), R"(, "money1_day_count": )",
               c.free, R"(, "money2_time": )", Before(700), R"(, "money2_day_count": )", c.diamond, "}"),
          Text(R"({"recharge": )", c.vip * 100, "}"));
    Tap(c.button);
    EXPECT_EQ(Box(), c.box);
    EXPECT_EQ(prayer().nMoney1DayCount, c.free);
    EXPECT_EQ(prayer().nMoney2DayCount, c.diamond);
  }
}

TEST_F(PrayScreen, TheDayAfterTheLastPrayersBothButtonsAreGreyAndThePriceStaysTheLastAllowed) {
  Enter(Text(R"({"baby_sex": 2, "aspiration_value": 40, "money1_time": )", Before(700),
             R"(, "money1_day_count": 3, "money2_time": )", Before(700), R"(, "money2_day_count": 3})"));
  EXPECT_EQ(TextOf(UI_PRAY, "TxtLeft1"), "0/3");
  EXPECT_EQ(TextOf(UI_PRAY, "TxtLeft2"), "0/3");
  EXPECT_EQ(TextOf(UI_PRAY, "TxtMoney2"), "30");
  // The grey looks hold for the normal, the pressed and the selected state alike.
  for (const auto& [button, grey] : {std::pair{"BtnPray1", FREE_GREY}, {"BtnPray2", DIAMOND_GREY}}) {
    const host::ButtonImages images = At(UI_PRAY, button).Images();
    EXPECT_EQ(std::vector({images.normal, images.down, images.selected}), std::vector<std::string>(3, grey)) << button;
  }
  // The free prayers are used up: no countdown shows.
  EXPECT_FALSE(Shown("TxtRefreshTime"));
  // A grey button still answers.
  EXPECT_TRUE(At(UI_PRAY, "BtnPray2").IsEnabled());

  // At VIP level 0 the box offers the mall's diamond page.
  Tap("BtnPray2");
  ASSERT_TRUE(IsOpen(UI_MSGBOX));
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "祈愿信息");
  EXPECT_EQ(BoxText(), "您今日梦之祈愿次数已经用完，是否提升会员等级增加梦之祈愿次数？");
  Tap("不了");
  EXPECT_FALSE(IsOpen(UI_IBSHOP));
  Tap("BtnPray2");
  Tap("去提升");
  ASSERT_TRUE(IsOpen(UI_IBSHOP)) << Screen();
  EXPECT_EQ(prayer().nMoney2DayCount, 3);
}

// Below the cap and at it, for each VIP level's cap; past the cap the last row's price stays.
TEST_F(PrayScreen, TheDiamondCountsAndPriceFollowTheVipCap) {
  struct Case {
    int vip, diamond;
    std::string left, price;
    bool grey;
  };
  const Case cases[] = {
      {0, 2, "1/3", "30", false}, {0, 3, "0/3", "30", true}, {1, 3, "3/6", "40", false},
      {1, 5, "1/6", "60", false}, {1, 6, "0/6", "60", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Text("vip ", c.vip, " count ", c.diamond));
    Enter(Text(R"({"baby_sex": 2, "aspiration_value": 40, "money2_time": )", Before(700), R"(, "money2_day_count": )",
               c.diamond, "}"),
          Text(R"({"recharge": )", c.vip * 100, "}"));
    EXPECT_EQ(TextOf(UI_PRAY, "TxtLeft2"), c.left);
    EXPECT_EQ(TextOf(UI_PRAY, "TxtMoney2"), c.price);
    EXPECT_EQ(Look("BtnPray2") == DIAMOND_GREY, c.grey);
  }
}

// A prayer that fills the wish flies no stars: the fulfil button replaces the bar's background at once.
TEST_F(PrayScreen, AFullWishDisablesThePrayersUntilItIsFulfilled) {
  Enter(Text(R"({"baby_sex": 2, "aspiration_value": 190, "money1_time": {"week": 2921, "msec": 0}})"));
  EXPECT_TRUE(Shown("ImgPrgBg"));
  EXPECT_FALSE(Shown("BtnAdopt"));
  Tap("BtnPray1");
  EXPECT_EQ(prayer().nAspiration, 200);
  EXPECT_FALSE(Shown("ImgPrgBg"));
  EXPECT_TRUE(Shown("BtnAdopt"));
  EXPECT_TRUE(At(UI_PRAY, "BtnAdopt").IsEnabled());
  EXPECT_FALSE(At(UI_PRAY, "BtnPray1").IsEnabled());
  EXPECT_FALSE(At(UI_PRAY, "BtnPray2").IsEnabled());
  Wait({.seconds = 3});
  EXPECT_EQ(TextOf(UI_PRAY, "TxtPrg"), "190");

  Tap("BtnAdopt");
  EXPECT_EQ(Box(), "祈愿信息: 您的心愿已经达成，小天使已经出现在你的身边。");
  EXPECT_FALSE(IsOpen(UI_PRAY));
  EXPECT_TRUE(prayer().bFinished);

  Open(UI_PRAY);
  EXPECT_TRUE(Shown("BtnAdopt"));
  EXPECT_FALSE(At(UI_PRAY, "BtnAdopt").IsEnabled());
  EXPECT_FALSE(At(UI_PRAY, "BtnPray1").IsEnabled());
  EXPECT_EQ(TextOf(UI_PRAY, "TxtPrg"), "200");
  EXPECT_EQ(TextOf(UI_PRAY, "PrgAspiration"), "1");
}

// The first prayer needs a spouse at the top favour level; every button but the close one says so.
TEST_F(PrayScreen, TheFirstPrayerWaitsForTheTopFavourLevel) {
  struct Case {
    std::string star;
    bool unlocked;
  };
  const auto spouse = [](int level, bool married) {
    return Text(R"({"list": [{"id": 1, "favor": 120.5, "favor_lv": )", level,
                R"(, "active_time": {"week": 2922, "msec": 266000000}, "check": {"week": 2922, "msec": 266000000},
                    "married": )",
                married ? "true" : "false", "}]}");
  };
  const Case cases[] = {{"{}", false},
                        {spouse(core::STAR_MAX_FAVOR_LEVEL, false), false},
                        {spouse(core::STAR_MAX_FAVOR_LEVEL - 1, true), false},
                        {spouse(core::STAR_MAX_FAVOR_LEVEL, true), true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.star);
    Login(PastGuideSave(Text(R"({"star": )", c.star, "}")));
    Open(UI_PRAY);
    for (const char* button : {"BtnPray2", "BtnPray1"}) {
      SCOPED_TRACE(button);
      Tap(button);
      EXPECT_EQ(Box(), c.unlocked ? "" : "祈愿信息: 您需要和您的配偶达成6心，才能解锁此功能。");
    }
    EXPECT_EQ(prayer().HasPrayed(), c.unlocked);
  }
}

// Once the wish is fulfilled the prayed child waits in the temple: she asks to be adopted, and adoption needs the home
// in Los Angeles.
class Temple : public Journey {
 protected:
  void Enter(int sex) {
    Login(PastGuideSave(Text(R"({"scene": "thailand_temple", "pray": {"baby_sex": )", sex,
                             R"(, "aspiration_value": 200, "finished": 1}})")));
    Wait({.seconds = 3});
  }
};

TEST_F(Temple, TheChildAsksToBeAdoptedAndWithoutTheHomeIsRefused) {
  struct Case {
    int sex;
    std::string child, word;
  };
  const Case cases[] = {{1, "npc/287", "女"}, {2, "npc/288", "男"}};
  for (const Case& one : cases) {
    SCOPED_TRACE(one.sex);
    Enter(one.sex);
    Tap(one.child);
    ASSERT_TRUE(IsOpen(UI_CHAT)) << Screen();
    EXPECT_EQ(TextOf(UI_CHAT, "TxtChat"),
              Text("虔诚之音，必将达天。赐福可爱的", one.word, "宝宝于你，是否领养他？您也可以花费钻石更换宝宝性别"));
    Tap("钻石领养");
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
    EXPECT_EQ(CloseBox(), "您还没有拥有洛杉矶的家。");
    EXPECT_EQ(core().Get<core::Me>().GetBabyCount(), 0);
    Logout();
  }
}

// No child waits on the steps before the prayer is fulfilled, nor for a player who has a child already; the prayer's
// bubble stands all the same.
TEST_F(Temple, NoChildWaitsUntilThePrayerIsFulfilledNorForAPlayerWithAChild) {
  const std::pair<const char*, Value> cases[] = {
      {"unfulfilled",
       PastGuideSave(R"({"scene": "thailand_temple", "pray": {"baby_sex": 1, "aspiration_value": 150}})")},
      {"with a child",
       Patched(PastGuideSave(
                   R"({"scene": "thailand_temple", "pray": {"baby_sex": 1, "aspiration_value": 200, "finished": 1}})"),
               Record{{"baby", TestJson("saves/baby.json")}})}};
  for (const auto& [which, save] : cases) {
    SCOPED_TRACE(which);
    Login(save);
    Wait({.seconds = 3});
    EXPECT_TRUE(std::ranges::any_of(host.scenes.pops, [](const auto& held) { return held.first.id == 1; }));
    EXPECT_FALSE(host.scenes.Named("npc/287")) << Screen();
    EXPECT_FALSE(host.scenes.Named("npc/288"));
    Logout();
  }
}

// The prayer's bubble stands by the altar; the prayed child stands on the steps, turned to the player, a quarter
// larger, with her bubble; her dialogue prices each way, and the change of sex asks first with its own buttons.
TEST_F(Temple, TheChildStandsOnTheStepsAndPricesEachWay) {
  Enter(core::PLAYER_FEMALE);
  const auto pop = std::ranges::find_if(host.scenes.pops, [](const auto& held) { return held.first.id == 1; });
  ASSERT_NE(pop, host.scenes.pops.end()) << Screen();
  EXPECT_EQ(pop->first.layer, 5);
  EXPECT_EQ(pop->second.spot.x, 0.451089);
  EXPECT_EQ(pop->second.spot.y, 0.522682);
  EXPECT_EQ(pop->second.images,
            (std::vector<std::string>{"image/scene/trigger/pray_icon", "image/scene/trigger/pray_hl_icon"}));
  const standin::Scenes::Thing* child = host.scenes.Named("npc/287");
  ASSERT_TRUE(child) << Screen();
  EXPECT_EQ(child->spot.layer, 6);
  EXPECT_EQ(child->spot.x, 0.67122);
  EXPECT_EQ(child->spot.y, 0.152344);
  EXPECT_TRUE(child->pose.flip);
  EXPECT_EQ(child->pose.scale, 1.25);
  EXPECT_EQ(child->bubble, "image/scene/obj/img_baby_feeding");
  EXPECT_TRUE(child->bubbleVisible);

  Tap("npc/287");
  struct Row {
    std::string label, icon, price;
  };
  const Row rows[] = {{"更换性别", "image/ui/player/money2_size_2", "60"},
                      {"现金领养", "image/ui/player/money1_size_2", "20000"},
                      {"钻石领养", "image/ui/player/money2_size_2", "200"},
                      {"取消", "", ""}};
  for (int slot = 1; slot <= 4; ++slot) {
    const Row& row = rows[slot - 1];
    EXPECT_EQ(TextOf(UI_CHAT, Text("BtnSelect", slot)), row.label);
    EXPECT_EQ(At(UI_CHAT, Text("ImgSelect", slot)).IsVisible(), !row.icon.empty()) << row.label;
    if (!row.icon.empty()) EXPECT_EQ(TextOf(UI_CHAT, Text("ImgSelect", slot)), row.icon);
    EXPECT_EQ(TextOf(UI_CHAT, Text("TxtSelect", slot)), row.price) << row.label;
  }
  Tap("取消");
  EXPECT_FALSE(IsOpen(UI_CHAT));
  EXPECT_FALSE(IsOpen(UI_MSGBOX)) << BoxText();

  Tap("npc/287");
  Tap("更换性别");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "宝宝信息");
  EXPECT_EQ(BoxText(), Text("您确定花费", core::CHANGE_BABY_SEX_COST_MONEY2, "钻石改变宝宝的性别？"));
  Tap("不了");
  EXPECT_FALSE(IsOpen(UI_MSGBOX));
  EXPECT_TRUE(Sent("change_baby_sex").empty());
  EXPECT_EQ(core().Get<core::Pray>().GetPrayStatus().nBabySex, core::PLAYER_FEMALE);
  EXPECT_TRUE(CanTap("npc/287"));
}

// With the home in Los Angeles each way of adopting asks first, at its own price: the diamonds' question turned down
// adopts nothing, the cash's accepted brings the child home and takes the baby from the temple.
TEST_F(Temple, WithTheHomeEachWayOfAdoptingAsksItsPriceFirst) {
  Login(PastGuideSave(R"({"scene": "thailand_temple", "home": [{"id": 1}, {"id": 4}],
                          "pray": {"baby_sex": 1, "aspiration_value": 200, "finished": 1}})"));
  Wait({.seconds = 3});
  const Number cash = base().nMoney1;
  const Number diamonds = base().Diamonds();
  Tap("npc/287");
  Tap("钻石领养");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "宝宝信息");
  EXPECT_EQ(BoxText(), Text("您确定花费", core::BABY_ADOPT_PRICE_MONEY2, "钻石领养宝宝吗？"));
  Tap("取消");
  EXPECT_EQ(core().Get<core::Me>().GetBabyCount(), 0);
  EXPECT_EQ(base().Diamonds(), diamonds);

  Tap("npc/287");
  Tap("现金领养");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "宝宝信息");
  EXPECT_EQ(BoxText(), Text("您确定花费", core::BABY_ADOPT_PRICE_MONEY1, "现金领养宝宝吗？"));
  host.scenes.rewards.clear();
  Tap("确定");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "宝宝信息");
  EXPECT_EQ(CloseBox(), "成功领养宝宝，可以前往洛杉矶家中查看您的宝宝。");
  EXPECT_EQ(core().Get<core::Me>().GetBabyCount(), 1);
  // The adoption's fame falls in the temple.
  Number fame = 0;
  for (const auto& [number, reward] : host.scenes.rewards) {
    EXPECT_EQ(reward.data["type"], Value(core::PLAYER_DROP_FAME)) << reward.image;
    if (const Number* amount = reward.data["info"].AsNumber()) fame += *amount;
  }
  EXPECT_EQ(fame, core::BABY_ADOPT_REWARD_FAME);
  EXPECT_EQ(base().nMoney1, cash - core::BABY_ADOPT_PRICE_MONEY1);
  EXPECT_EQ(base().Diamonds(), diamonds);
  EXPECT_FALSE(CanTap("npc/287"));
}

// Each way of adopting, and the change of the child's sex, first tests the money: one short of its price says what is
// missing in place of the question, and changes nothing.
TEST_F(Temple, OneShortOfThePriceSaysWhatIsMissingAndAsksNothing) {
  struct Case {
    std::string button;
    std::string base;
    std::string says;
  };
  const Case cases[] = {
      {"现金领养", Text(R"({"money1": )", core::BABY_ADOPT_PRICE_MONEY1 - 1, "}"), "您的现金不足，无法完成本次支付！"},
      {"钻石领养", Text(R"({"money2": )", core::BABY_ADOPT_PRICE_MONEY2 - 1, R"(, "money3": 0})"),
       "您的钻石不足，无法完成本次支付！"},
      {"更换性别", Text(R"({"money2": )", core::CHANGE_BABY_SEX_COST_MONEY2 - 1, R"(, "money3": 0})"),
       "您的钻石不足，无法完成本次支付！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    Login(PastGuideSave(Text(R"({"scene": "thailand_temple", "home": [{"id": 1}, {"id": 4}], "base": )", c.base,
                             R"(, "pray": {"baby_sex": 1, "aspiration_value": 200, "finished": 1}})")));
    Wait({.seconds = 3});
    const core::BaseAttrib before = base();
    Tap("npc/287");
    Tap(c.button);
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "支付失败");
    EXPECT_EQ(CloseBox(), c.says);
    EXPECT_FALSE(IsOpen(UI_MSGBOX)) << BoxText();
    EXPECT_EQ(core().Get<core::Me>().GetBabyCount(), 0);
    EXPECT_EQ(base().nMoney1, before.nMoney1);
    EXPECT_EQ(base().Diamonds(), before.Diamonds());
    EXPECT_TRUE(Sent("change_baby_sex").empty());
    Logout();
  }
}

}  // namespace
}  // namespace perlan::client
