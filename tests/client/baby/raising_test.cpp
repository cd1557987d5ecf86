#include "client/baby/baby.h"
#include "client/baby/windows.h"
#include "client/ibshop/windows.h"
#include "client/reward/windows.h"
#include "client/scene/windows.h"
#include "client/task/windows.h"
#include "client/ui/windows.h"
#include "core/baby/baby.h"
#include "core/me/babies.h"
#include "core/me/me.h"
#include "support/client/scene_journey.h"

namespace perlan::client {
namespace {

class Raising : public SceneJourney {
 protected:
  void AtHome(std::string_view children) {
    Value save = PastGuideSave();
    save.AsRecord()->Set("baby", test::Json(Text(R"({"list": [)", children, "]}")));
    Enter(save);
    GoTo("sh_home");
    // With a child at home the agency calls about a second one.
    TakeTheCall();
  }
  const core::BabyAttrib& Child(core::Sex sex = core::PLAYER_FEMALE) const {
    return *core().Get<core::Me>().GetBabyBaseAttrib(sex);
  }
  core::BabyFeed Feeding(core::Sex sex) const { return *core().Get<core::Me>().GetBabyFeedInfo(sex, game().Now()); }
  // Every refusal of a feeding is titled as the feeding's own box.
  std::string CloseFeedingBox() {
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "喂养信息");
    return CloseBox();
  }
  void Feed(std::string_view food) {
    Tap("npc/281");
    Tap("喂养");
    Tap(food);
    Settle();
  }
};

// The older second child costs diamonds, exactly its price and no cash being enough, and is announced as a child, not
// as a baby.
TEST_F(Raising, ASecondChildAdoptedForDiamondsIsAnnouncedAsAChild) {
  AtHome(R"({"base": {"name": "小米", "sex": 1, "level": 30, "growup": true, "sort": 1}})");
  OnBoth([](core::Core& core) {
    core.Get<core::Me>().CostMoney(
        core.Get<core::Me>().GetBaseAttrib().nMoney1,
        core.Get<core::Me>().GetBaseAttrib().Diamonds() - core::SECOND_CHILD_ADOPT_PRICE_MONEY2);
  });
  ASSERT_TRUE(game().Get<Baby>().AdoptSecondBaby(core::ADOPT_SECOND_CHILD));
  EXPECT_EQ(CloseBox(), "成功领养孩子，可以前往洛杉矶家中查看您的孩子。");
  EXPECT_EQ(base().Diamonds(), 0);
  EXPECT_EQ(core().Get<core::Me>().GetBabyCount(), 2);
}

TEST_F(Raising, ABabyIsFedForCashWithItsCooldownAndForDiamondsUpToTheVipLimit) {
  AtHome(R"({"base": {"name": "小米", "sex": 1, "level": 1, "sort": 1}})");
  const Number cash = base().nMoney1;
  Feed("儿童营养粥");
  EXPECT_EQ(base().nMoney1, cash - core::BABY_FEED_MONEY1_COST);
  EXPECT_EQ(Sent("feed_baby").size(), 1);
  EXPECT_FALSE(game().Get<Baby>().IsBabyHungry(core::PLAYER_FEMALE));
  Tap("drops");
  EXPECT_EQ(Child().nExp, core::BABY_FEED_MONEY1_EXP);

  // Fed too soon: the box names the wait and the feedings left.
  Feed("儿童营养粥");
  const std::string box = CloseFeedingBox();
  EXPECT_THAT(box, HasSubstr("你喂的太快了，这样对小米消化不好，9分5"));
  EXPECT_THAT(box, HasSubstr("秒后才能再次喂养。（今日剩余次数4/5）"));
  EXPECT_EQ(Sent("feed_baby").size(), 1);
  EXPECT_THAT(game().Get<Baby>().GetBabyChatMsg(false, core::PLAYER_FEMALE),
              HasSubstr("小米瞪着大眼睛看着你~求抱抱。（成长度20/50）"));
  // Exactly the cooldown after the feeding is still too soon.
  host.Wait(core::BABY_FEED_CD - Time::CalcTimeStampDiff(game().Now(), *Feeding(core::PLAYER_FEMALE).tbMoney1Time));
  EXPECT_FALSE(game().Get<Baby>().FeedBaby({.sex = core::PLAYER_FEMALE, .money1 = true}));
  EXPECT_EQ(CloseFeedingBox(), "你喂的太快了，这样对小米消化不好，0秒后才能再次喂养。（今日剩余次数4/5）");
  Wait({.minutes = 10});
  EXPECT_TRUE(game().Get<Baby>().IsBabyHungry(core::PLAYER_FEMALE));
  EXPECT_THAT(game().Get<Baby>().GetBabyChatMsg(false, core::PLAYER_FEMALE), HasSubstr("小米好像饿了"));

  // The diamond food of the day's first feeding gives energy as well; it levels the baby, whose notice opens the
  // level's fame.
  // The notice waits while another window is marked exclusive, and while a box shows.
  const Number energy = base().nEnergy;
  ui().SetExclusiveWindowShowed(true);
  Feed("果泥");
  Tap("drops");
  EXPECT_EQ(base().nEnergy, energy + 2);
  EXPECT_EQ(Child().nLevel, 2);
  Settle();
  EXPECT_EQ(BoxText(), "");
  ui().SetExclusiveWindowShowed(false);
  ui().Notice("喂养信息", "小米吃饱了");
  Settle();
  EXPECT_EQ(CloseBox(), "小米吃饱了");
  Settle();
  EXPECT_EQ(BoxText(), "小米的等级提升到了2级");
  Tap("确定");
  Settle();
  ASSERT_TRUE(IsOpen(UI_RECVREWARD));
  EXPECT_THAT(Screen(), HasSubstr("名望×5"));
  EXPECT_TRUE(ui().IsExclusiveWindowShowed()) << "until the reward window ends";
  Tap("BtnOk");
  Settle();
  EXPECT_FALSE(ui().IsExclusiveWindowShowed());

  Feed("鲜虾粥");
  Feed("进口奶粉");
  EXPECT_EQ(Sent("feed_baby").size(), 4);
  // A player below the top VIP level is offered more feedings, although cash feedings are left.
  Tap("npc/281");
  Tap("喂养");
  Tap("BtnSelect2");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "喂养信息");
  EXPECT_EQ(TitledBox(host), Titled("喂养信息", "您今日喂养次数已经用完，是否提升会员等级增加喂养次数？"));
  Tap("去提升");
  Settle();
  EXPECT_TRUE(IsOpen(UI_IBSHOP));
  EXPECT_EQ(Sent("feed_baby").size(), 4);
}

// The wait before the next feeding reads in minutes and seconds from a minute up, and in seconds alone below one.
TEST_F(Raising, TheWaitBeforeTheNextFeedingReadsInMinutesFromAMinuteUp) {
  AtHome(R"({"base": {"name": "小米", "sex": 1, "level": 23, "sort": 1, "growup": true},
             "feed": {"money1": 1, "time1": {"week": 2922, "msec": 266340000}}})");
  const auto left = [this] {
    return core::BABY_FEED_CD - Time::CalcTimeStampDiff(game().Now(), *Feeding(core::PLAYER_FEMALE).tbMoney1Time);
  };
  const std::pair<Number, std::string_view> cases[] = {{121, "2分1秒"}, {60, "1分0秒"}, {59, "59秒"}, {1, "1秒"}};
  for (const auto& [at, text] : cases) {
    host.Wait(left() - at);
    EXPECT_EQ(game().Get<Baby>().GetWaitingText(core::PLAYER_FEMALE), text) << at;
  }
}

// A grown child talks as a child does, and asks to wait when fed too soon; the day's feedings run out by kind, and at
// the top VIP level both together.
TEST_F(Raising, AGrownChildTalksAndTheDaysFeedingsRunOutByKind) {
  const auto child = [](int cash, const char* cashTime, int diamonds) {
    return Text(R"({"base": {"name": "小米", "sex": 1, "level": 23, "sort": 1, "growup": true},
                    "feed": {"money1": )",
                cash, R"(, "time1": )", cashTime, R"(, "money2": )", diamonds, R"(, "time2": )", cashTime, "}}");
  };
  // Fed a minute ago, three of five left.
  AtHome(child(2, R"({"week": 2922, "msec": 266340000})", 0));
  EXPECT_THAT(game().Get<Baby>().GetBabyChatMsg(false, core::PLAYER_FEMALE),
              testing::StartsWith("妈妈，要亲亲~我们一起玩好不好？（成长度"));
  EXPECT_FALSE(game().Get<Baby>().FeedBaby({.sex = core::PLAYER_FEMALE, .money1 = true}));
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "喂养信息");
  const std::string box = CloseFeedingBox();
  EXPECT_THAT(box, testing::MatchesRegex(
                       "妈妈~我吃得饱饱的吃不下了，[89]分[0-9]+秒后再给我准备好吃的东西吧~（今日剩余次数3/5）"));
  Logout();

  // Hungry a while after her fourth cash feeding of the day; the fifth is the last, and then diamonds are offered.
  AtHome(child(4, R"({"week": 2922, "msec": 265700000})", 0));
  EXPECT_THAT(game().Get<Baby>().GetBabyChatMsg(false, core::PLAYER_FEMALE),
              testing::StartsWith("妈妈我饿了，我要吃好多好多好吃的~~（成长度"));
  EXPECT_TRUE(game().Get<Baby>().FeedBaby({.sex = core::PLAYER_FEMALE, .money1 = true}));
  EXPECT_FALSE(game().Get<Baby>().FeedBaby({.sex = core::PLAYER_FEMALE, .money1 = true}));
  EXPECT_EQ(CloseFeedingBox(), "现金喂养次数已经用完，可以给小米钻石喂养。");
  Logout();

  // At the top VIP level, with both kinds done, there is nothing more today.
  Value save = PastGuideSave(R"({"base": {"recharge": 100000}})");
  save.AsRecord()->Set("baby",
                       test::Json(Text(R"({"list": [)", child(5, R"({"week": 2922, "msec": 265700000})", 13), "]}")));
  Enter(save);
  for (const core::FeedBabyOrder& order : {core::FeedBabyOrder{.sex = core::PLAYER_FEMALE, .money1 = true},
                                           core::FeedBabyOrder{.sex = core::PLAYER_FEMALE, .money2 = true}}) {
    EXPECT_FALSE(game().Get<Baby>().FeedBaby(order));
    EXPECT_EQ(CloseFeedingBox(), "今日的喂养次数都用完了，请明天再给小米进行喂养。");
  }
  EXPECT_EQ(Sent("feed_baby").size(), 1u) << "only the fifth cash feeding before";
  Logout();

  // Each kind used up points to the other while it is left; below the top VIP level the cash text never names the day.
  const struct {
    const char* recharge;
    int cash, diamonds;
    bool money1;
    const char* box;
  } cases[] = {
      {"100000", 2, 13, false, "钻石喂养次数已经用完，可以给小米现金喂养。"},
      {"0", 5, 3, true, "现金喂养次数已经用完，可以给小米钻石喂养。"},
  };
  for (const auto& [recharge, cash, diamonds, money1, box] : cases) {
    Value one = PastGuideSave(Text(R"({"base": {"recharge": )", recharge, "}}"));
    one.AsRecord()->Set(
        "baby", test::Json(Text(R"({"list": [)", child(cash, R"({"week": 2922, "msec": 265700000})", diamonds), "]}")));
    Enter(one);
    EXPECT_FALSE(game().Get<Baby>().FeedBaby({.sex = core::PLAYER_FEMALE, .money1 = money1, .money2 = !money1}));
    EXPECT_EQ(CloseFeedingBox(), box) << recharge;
    Logout();
  }
}

TEST_F(Raising, TwoChildrenHalveTheCashAndShortCashSaysSo) {
  Value save = PastGuideSave(R"({"base": {"money1": 50}})");
  save.AsRecord()->Set("baby", test::Json(R"({"list": [
    {"base": {"name": "小米", "sex": 1, "level": 3, "sort": 1}},
    {"base": {"name": "小豆", "sex": 2, "level": 2, "sort": 2}}]})"));
  Enter(save);
  GoTo("sh_home");
  Feed("儿童营养粥");
  EXPECT_EQ(CloseFeedingBox(), "金钱不足");
  EXPECT_TRUE(Sent("feed_baby").empty());
  EXPECT_THAT(log.lines, testing::Not(testing::Contains(HasSubstr("feed_baby")))) << "nor tried";
}

// A diamond feeding short of its price says so, and nothing is sent.
TEST_F(Raising, ADiamondFeedingShortOfItsPriceSaysSo) {
  Value save = PastGuideSave(R"({"base": {"money2": 0, "money3": 0}})");
  save.AsRecord()->Set("baby", test::Json(R"({"list": [{"base": {"name": "小米", "sex": 1, "level": 23, "sort": 1,
      "growup": true}, "feed": {"money1": 5, "time1": {"week": 2922, "msec": 265700000}}}]})"));
  Enter(save);
  EXPECT_FALSE(game().Get<Baby>().FeedBaby({.sex = core::PLAYER_FEMALE, .money2 = true}));
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "喂养信息");
  EXPECT_EQ(CloseBox(), "钻石不足");
  EXPECT_TRUE(Sent("feed_baby").empty());
  EXPECT_THAT(log.lines, testing::Not(testing::Contains(HasSubstr("feed_baby")))) << "nor tried";
}

TEST_F(Raising, ABabyGrowsUpBehindItsVerseAndTheGrownChildIsAnnounced) {
  AtHome(R"({"base": {"name": "小米", "sex": 1, "level": 20, "exp": 239, "itemexp": 250, "sort": 1}})");
  ASSERT_TRUE(game().Get<Baby>().CanGrowUp(core::PLAYER_FEMALE));
  Tap("npc/281");
  EXPECT_THAT(Screen(), HasSubstr("（成长度489/240）"));
  const standin::Milliseconds tapped = host.world.scheduler.elapsed();
  Tap("成长快乐");
  Settle();
  ASSERT_TRUE(IsOpen(UI_LOADINGRECALL));
  EXPECT_FALSE(TextOf(UI_LOADINGRECALL, "TextDesc2").empty());
  // The cover stays fifteen seconds from the touch.
  host.Wait(14.9 - static_cast<Number>(host.world.scheduler.elapsed() - tapped) / 1000);
  EXPECT_TRUE(IsOpen(UI_LOADINGRECALL));
  EXPECT_FALSE(Child().bGrowup);
  Wait({.seconds = 0.2});
  EXPECT_FALSE(IsOpen(UI_LOADINGRECALL));
  ASSERT_TRUE(Child().bGrowup);
  EXPECT_EQ(Child().nLevel, 21);
  // Its level is announced.
  EXPECT_EQ(BoxText(), "小米的等级提升到了21级");
  Tap("确定");
  Settle();
  ASSERT_TRUE(IsOpen(UI_RECVREWARD));
  Tap("BtnOk");
  Settle();
  EXPECT_TRUE(CanTap("npc/283"));
  EXPECT_FALSE(host.scenes.Named("npc/281")) << "the baby's figure leaves the crib";
  // The item experience came back as one exchange item on the ground.
  const int items = core().Get<core::Me>().GetItemCount(core::BABY_EXCHANGE_ITEM_ID);
  Tap("drops");
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(core::BABY_EXCHANGE_ITEM_ID), items + 1);
  // A grown child wears its outfit with the underwear that it leaves room for.
  EXPECT_FALSE(game().Get<Baby>().GetBabyWearing(core::PLAYER_FEMALE).empty());

  // The celebrity in Los Angeles offers the second child.
  GoTo("los_angeles");
  ASSERT_TRUE(CanTap("npc/217"));
  // First the story's own talk with her, then her offer.
  Tap("npc/217");
  Tap("太感谢了！");
  GoTo("los_angeles");
  ASSERT_TRUE(CanTap("npc/217"));
  // The older child costs diamonds; a cancelled box takes nothing.
  const Number diamonds = base().Diamonds();
  Tap("npc/217");
  Tap("孩子");
  EXPECT_EQ(BoxText(), Text("您确定花费", core::SECOND_CHILD_ADOPT_PRICE_MONEY2, "钻石领养孩子吗？"));
  Tap("取消");
  EXPECT_EQ(base().Diamonds(), diamonds);
  EXPECT_EQ(core().Get<core::Me>().GetBabyCount(), 1);
  const Number cash = base().nMoney1;
  Tap("npc/217");
  Tap("宝宝");
  EXPECT_EQ(BoxText(), "您确定花费50000现金领养宝宝吗？");
  Tap("确定");
  EXPECT_EQ(CloseBox(), "成功领养宝宝，可以前往洛杉矶家中查看您的宝宝。");
  EXPECT_EQ(base().nMoney1, cash - core::SECOND_BABY_ADOPT_PRICE_MONEY1);
  ASSERT_EQ(core().Get<core::Me>().GetBabyCount(), 2);
  EXPECT_FALSE(Child(core::PLAYER_MALE).bGrowup);
  EXPECT_TRUE(CanTap("drops")) << "the fame of the adoption lies on the street";
  // A third child is refused.
  EXPECT_FALSE(game().Get<Baby>().AdoptSecondBaby(core::ADOPT_SECOND_CHILD));
  EXPECT_EQ(CloseBox(), "领养失败。");
  // The new baby's first level is announced at once, not only after the next login.
  GoTo("sh_home");
  // The agency's call and the details of the tasks it brings show first.
  for (int i = 0; i < 3 && ui().IsExclusiveWindowShowed(); ++i) {
    TakeTheCall();
    if (IsOpen(UI_TASKINFO)) Tap("BtnClose");
  }
  ASSERT_FALSE(ui().IsExclusiveWindowShowed());
  for (const char* food : {"儿童营养粥", "果泥"}) {
    Tap("npc/282");
    Tap("喂养");
    Tap(food);
    Settle();
    Tap("drops");
  }
  ASSERT_EQ(Child(core::PLAYER_MALE).nLevel, 2);
  Settle();
  EXPECT_EQ(CloseBox(), Text(Child(core::PLAYER_MALE).sName, "的等级提升到了2级"));
}

TEST_F(Raising, AJumpToTheTopBabyLevelIsNotAnnouncedButTheGrowingUpIs) {
  AtHome(R"({"base": {"name": "小米", "sex": 1, "level": 19, "sort": 1}})");
  Tap("npc/281");
  Tap("成长快乐");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "成长快乐");
  EXPECT_EQ(BoxText(), "您是否花费57钻石使宝宝等级提升至21级？");
  Tap("确定");
  ASSERT_TRUE(IsOpen(UI_RECVREWARD));
  Tap("BtnOk");
  Settle();
  EXPECT_EQ(Child().nLevel, 20);
  EXPECT_EQ(BoxText(), "");
  Wait({.seconds = 16});
  Settle();
  EXPECT_EQ(Child().nLevel, 21);
  EXPECT_EQ(BoxText(), "小米的等级提升到了21级");
}

// Only the grow-up's jump is silent: a feeding that reaches the top baby level is announced as any other.
TEST_F(Raising, AFeedingToTheTopBabyLevelIsAnnounced) {
  AtHome(R"({"base": {"name": "小米", "sex": 1, "level": 19, "exp": 220, "sort": 1}})");
  // The details of the tasks the agency's call brings show first.
  for (int i = 0; i < 3 && ui().IsExclusiveWindowShowed(); ++i) {
    TakeTheCall();
    if (IsOpen(UI_TASKINFO)) Tap("BtnClose");
  }
  ASSERT_FALSE(ui().IsExclusiveWindowShowed());
  Feed("儿童营养粥");
  Tap("drops");
  ASSERT_EQ(Child().nLevel, 20);
  Settle();
  EXPECT_EQ(CloseBox(), "小米的等级提升到了20级");
  Settle();
  ASSERT_TRUE(IsOpen(UI_RECVREWARD));
  EXPECT_THAT(Screen(), HasSubstr("名望×95"));
}

}  // namespace
}  // namespace perlan::client

namespace perlan::client {
namespace {

// Growing up turns the baby's item experience into exchange items on the ground: one for each full 200, none short
// of it.
struct ItemExpCase {
  int itemExp;
  int items;
};

class GrowingUp : public Raising, public testing::WithParamInterface<ItemExpCase> {};

TEST_P(GrowingUp, DropsOneExchangeItemForEachFull200OfItemExperience) {
  AtHome(Text(R"({"base": {"name": "小米", "sex": 1, "level": 20, "exp": 239, "itemexp": )", GetParam().itemExp,
              R"(, "sort": 1}})"));
  const int items = core().Get<core::Me>().GetItemCount(core::BABY_EXCHANGE_ITEM_ID);
  Tap("npc/281");
  Tap("成长快乐");
  Wait({.seconds = 16});
  ASSERT_TRUE(Child().bGrowup);
  // The grown child's level is announced with the level-up sound.
  EXPECT_THAT(host.sound.effects, testing::Contains("audio/sound/sound_lv_up"));
  EXPECT_EQ(CloseBox(), "小米的等级提升到了21级");
  Settle();
  Tap("BtnOk");
  Settle();
  EXPECT_EQ(CanTap("drops"), GetParam().items > 0);
  for (int taps = 0; taps < 5 && CanTap("drops"); ++taps) Tap("drops");
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(core::BABY_EXCHANGE_ITEM_ID), items + GetParam().items);
}

INSTANTIATE_TEST_SUITE_P(ItemExperience, GrowingUp,
                         testing::Values(ItemExpCase{199, 0}, ItemExpCase{200, 1}, ItemExpCase{450, 2}),
                         [](const auto& info) { return Text("ItemExp", info.param.itemExp); });

}  // namespace
}  // namespace perlan::client

namespace perlan::client {
namespace {

class ChildTalk : public Raising {
 protected:
  std::string Growth(core::Sex sex) const {
    const core::BabyAttrib& child = Child(sex);
    return Text("（成长度", child.nExp + child.nItemExp, "/", child.nMaxExp, "）");
  }
};

// What a child says, whole: a baby held sleeps; a hungry one cries, or asks for food once grown up; a fed one begs to
// be held, or to play once grown up.
TEST_F(ChildTalk, AChildSaysWhatItsAgeAndItsHungerAsk) {
  AtHome(R"({"base": {"name": "小米", "sex": 1, "level": 3, "exp": 7, "itemexp": 2, "sort": 1}},
            {"base": {"name": "小豆", "sex": 2, "level": 25, "exp": 4, "growup": true, "sort": 2}})");
  const core::Sex baby = core::PLAYER_FEMALE;
  const core::Sex grown = core::PLAYER_MALE;
  EXPECT_EQ(game().Get<Baby>().GetBabyChatMsg(true, baby), Text("(～﹃～)~zZ(～﹃～)~zZ", Growth(baby)));
  EXPECT_EQ(game().Get<Baby>().GetBabyChatMsg(false, baby),
            Text("小米好像饿了，哇哇哇哭个不停，快给他喂些吃的！", Growth(baby)));
  EXPECT_EQ(game().Get<Baby>().GetBabyChatMsg(true, grown), Text("妈妈我饿了，我要吃好多好多好吃的~~", Growth(grown)))
      << "one grown up is never asleep in the arms";
  ASSERT_TRUE(game().Get<Baby>().FeedBaby({.sex = baby, .money1 = true}));
  ASSERT_TRUE(game().Get<Baby>().FeedBaby({.sex = grown, .money1 = true}));
  Settle();
  EXPECT_EQ(game().Get<Baby>().GetBabyChatMsg(false, baby), Text("小米瞪着大眼睛看着你~求抱抱。", Growth(baby)));
  EXPECT_EQ(game().Get<Baby>().GetBabyChatMsg(false, grown), Text("妈妈，要亲亲~我们一起玩好不好？", Growth(grown)));
}

// The experience gained at a level cap is changed for pacifiers, one for each whole 200: the box asks with the amount
// and the count, and the pacifiers drop once the notice of the exchange is closed. Below 200 there is nothing to
// change.
TEST_F(ChildTalk, ExperienceAtTheCapIsChangedForPacifiersOneForEachWholeTwoHundred) {
  AtHome(R"({"base": {"name": "小米", "sex": 1, "level": 20, "exp": 3, "itemexp": 450, "sort": 1}},
            {"base": {"name": "小豆", "sex": 2, "level": 20, "exp": 3, "itemexp": 199, "sort": 2}})");
  EXPECT_FALSE(game().Get<Baby>().ExchangeExp(core::PLAYER_MALE));
  EXPECT_EQ(BoxText(), "");
  ASSERT_TRUE(game().Get<Baby>().ExchangeExp(core::PLAYER_FEMALE));
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "兑换信息");
  EXPECT_EQ(TitledBox(host), Titled("兑换信息", "确定用400经验兑换2个道具吗？"));
  Tap("不了");
  EXPECT_TRUE(Sent("exchange_exp").empty());

  const int held = core().Get<core::Me>().GetItemCount(core::BABY_EXCHANGE_ITEM_ID);
  ASSERT_TRUE(game().Get<Baby>().ExchangeExp(core::PLAYER_FEMALE));
  Tap("兑换");
  Settle();
  EXPECT_EQ(Sent("exchange_exp"), List{Value(core::PLAYER_FEMALE)});
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "兑换信息");
  EXPECT_EQ(BoxText(), "成功兑换“神奇小奶嘴”，您可以在背包中查看该道具。");
  EXPECT_FALSE(CanTap("drops")) << "nothing drops while the notice shows";
  Tap("确定");
  Tap("drops");
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(core::BABY_EXCHANGE_ITEM_ID), held + 2);
}

}  // namespace
}  // namespace perlan::client
