#include "client/dye/windows.h"
#include "client/item/exchange_window.h"
#include "client/item/windows.h"
#include "client/reward/windows.h"
#include "client/runtime/client.h"
#include "client/ui/windows.h"
#include "common/time.h"
#include "core/avatar/avatar.h"
#include "core/item/item.h"
#include "core/me/me.h"
#include "core/shop/protocol.h"
#include "core/shop/shop.h"
#include "core/vip/vip.h"
#include "support/client/cell_parts.h"
#include "support/client/scene_journey.h"

namespace perlan::client {
namespace {

constexpr int PETAL = 1010462;
constexpr int SAMPLE = 190011;
constexpr int RED_STYLE = 190012;
constexpr int RED_DYE = 2101;

class Workshop : public SceneJourney {
 protected:
  void ToTheWorkshop(const Value& save = PastGuideSave()) {
    Enter(save);
    GoTo("dye_factory");
    ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "dye_factory");
  }

  const core::DyeWorkshopRecord& Record() const { return core().Get<core::Shop>().GetRanSeCaiLiao(); }
  int Held(int item) const { return core().Get<core::Me>().GetItemCount(item); }
  // Closes the reward pop-up: what it showed.
  std::string TakeReward() {
    if (!IsOpen(UI_RECVREWARD)) return "";
    const std::string shown = TextOf(UI_RECVREWARD, "TxtDesc");
    Tap("BtnOk");
    return shown;
  }
};

// The way a player comes: by plane to Nanjing Road, where the designer sends her to the workshop, whose buildings
// open the random shop, the powder bag and the dyeing with its costume bag.
TEST_F(Workshop, ThePlaneTheDesignerAndTheWorkshopsBuildingsLeadToItsWindows) {
  Enter(PastGuideSave());
  Tap("plane");
  Tap("上海·南京路");
  Arrive();
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "sh_nanjing_road");
  Tap("npc/4307");
  Tap("服饰染色");
  Arrive();
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "dye_factory");
  Settle();
  Tap("pop/300");
  ASSERT_TRUE(IsOpen(UI_RANDOM_SHOP)) << Screen();
  Tap("UI_RANDOM_SHOP.BtnClose");
  Tap("pop/100");
  Tap("添加粉末");
  ASSERT_TRUE(IsOpen(UI_RANLIAO_BAG)) << Screen();
  ui().CloseWindow(UI_RANLIAO_BAG);
  Tap("pop/310");
  ASSERT_TRUE(IsOpen(UI_RANSE)) << Screen();
  Tap("btnCostumeBeforeKuang");
  EXPECT_TRUE(IsOpen(UI_RANSE_BAG)) << Screen();
}

// Each control of the workshop is a pop of its own number on the controls' layer, with its own picture and its lit
// picture where it has one; the red dot stands on the random shop until it is first opened.
TEST_F(Workshop, EachBuildingHasItsPictureAndNumber) {
  ToTheWorkshop();
  const std::map<int, std::vector<std::string>> buildings = {
      {150, {"image/ui/dye/zaicai", "image/ui/dye/zaicai_hl"}},
      {155, {"image/ui/dye/tujian"}},
      {160, {"image/ui/dye/shuoming"}},
      {200, {"image/ui/dye/jiaoban", "image/ui/dye/jiaoban_hl"}},
      {250, {"image/ui/dye/jiasu", "image/ui/dye/jiasu_hl"}},
      {300, {"image/scene/trigger/shop_icon"}},
      {310, {"image/ui/dye/ranse", "image/ui/dye/ranse_hl"}},
      {320, {"image/ui/common/notify_icon_style_2"}},
  };
  std::map<int, std::vector<std::string>> drawn;
  for (const auto& [id, pop] : host.scenes.pops) {
    if (buildings.contains(id.id)) {
      EXPECT_EQ(pop.spot.layer, 3) << id.id;
      EXPECT_TRUE(drawn.emplace(id.id, pop.images).second) << id.id << " twice";
    }
  }
  EXPECT_EQ(drawn, buildings);
}

// The hint sends the player to "添加服饰", the picture inside the sample frame, which opens the bag as the frame does;
// and a dye that the recipe asks for shows where it is got: the random shop, to which its source leads.
TEST_F(Workshop, TheAddPictureChoosesASampleWhoseDyeLeadsToTheRandomShop) {
  ToTheWorkshop();
  Tap("pop/310");
  EXPECT_THAT(TextOf(UI_RANSE, "txtNoCostume"), HasSubstr("【添加服饰】"));
  Tap("添加服饰");
  ASSERT_TRUE(IsOpen(UI_RANSE_BAG)) << Screen();
  Tap("GrdItems/0");
  Tap("BtnFunc");
  ASSERT_EQ(TextOf(UI_RANSE, "txtCaiLiaoName1"), "红色染料");
  Tap("ImgCaiLiaoKuang1");
  ASSERT_TRUE(IsOpen(UI_ITEM_DETAIL));
  EXPECT_THAT(Screen(), HasSubstr("通过随机商店获得。"));
  Tap("获 取");
  EXPECT_FALSE(IsOpen(UI_ITEM_DETAIL));
  EXPECT_FALSE(IsOpen(UI_RANSE));
  EXPECT_TRUE(IsOpen(UI_RANDOM_SHOP)) << Screen();
}

// From petals to a bottled dye, with the guide moving on at each control it points at.
TEST_F(Workshop, PetalsBecomeAPowderAndThePowderADyeInABottle) {
  ToTheWorkshop();
  EXPECT_TRUE(IsOpen(UI_RANLIAO_VIM));
  EXPECT_EQ(TextOf(UI_RANLIAO_VIM, "txtVim"), "100/100");
  EXPECT_TRUE(CanTap("pop/320")) << "the red dot of a shop never opened";
  ASSERT_EQ(Sent("ranse_cailiao").size(), 1u);

  Tap("pop/150");
  EXPECT_THAT(BoxText(), HasSubstr("今日可采摘次数10/10(其中免费次数3次)"));
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  // The workshop waits for the server's answer behind the waiting screen.
  host.link.lag = 2;
  Tap("确定");
  EXPECT_TRUE(IsOpen(UI_WAITING));
  host.link.lag = 0;
  Wait({.seconds = 3});
  EXPECT_FALSE(IsOpen(UI_WAITING));
  EXPECT_THAT(TakeReward(), HasSubstr("花瓣"));
  EXPECT_EQ(Record().nGuide, 1);
  EXPECT_EQ(Record().nfree_collect, 1);

  OnBoth([](core::Core& core) { core.Get<core::Me>().AddItem(PETAL, 30); });
  Tap("pop/200");
  EXPECT_THAT(BoxText(), HasSubstr("数量的原材料进行一次搅拌（当前拥有"));
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  Tap("确定");
  EXPECT_EQ(TextOf(UI_RANLIAO_VIM, "txtVim"), "85/100");
  EXPECT_FALSE(IsOpen(UI_RECVREWARD)) << "the stirring plays first";
  Tap("pop/200");
  EXPECT_EQ(CloseBox(), "正在播放动画，请稍候再试！");
  Wait({.seconds = 3});
  EXPECT_THAT(TakeReward(), HasSubstr("粉末"));
  EXPECT_EQ(Record().nGuide, 2);

  // The powder bag lists all twelve, and only one that is held can be chosen.
  Tap("pop/100");
  Tap("list/1");
  ASSERT_TRUE(IsOpen(UI_RANLIAO_BAG));
  EXPECT_EQ(At(UI_RANLIAO_BAG, "GrdItems").Cells().size(), 12u);
  const std::vector<core::DyePowder>& powders = core().Get<core::Shop>().GetDyePowerList();
  int held = 0;
  while (Held(powders[held].id) == 0) ++held;
  // The first is chosen at opening, framed and described.
  const auto described = [this](const core::DyePowder& powder) {
    EXPECT_EQ(TextOf(UI_RANLIAO_BAG, "TxtName"), core().Get<core::Item>().GetItemSetting(powder.id)->name);
    EXPECT_EQ(TextOf(UI_RANLIAO_BAG, "TxtCount"), Text("拥有", Held(powder.id), "件"));
    EXPECT_EQ(TextOf(UI_RANLIAO_BAG, "TxtDesc"), powder.desc);
  };
  const auto framed = [this](int cell) {
    return HasText(At(UI_RANLIAO_BAG, "GrdItems").Cells(true).at(cell), "image/ui/avatar/click_outline");
  };
  described(powders[0]);
  EXPECT_TRUE(framed(0));
  if (held > 0) {
    Tap("BtnFunc");
    EXPECT_EQ(CloseBox(), "材料数量不足!");
  }
  // A touch moves the frame and the description.
  const int other = held == 11 ? 10 : 11;
  Tap(Text("GrdItems/", other));
  described(powders[other]);
  EXPECT_TRUE(framed(other));
  Tap(Text("GrdItems/", held));
  described(powders[held]);
  EXPECT_TRUE(framed(held));
  EXPECT_FALSE(framed(other));
  Tap("BtnFunc");
  EXPECT_EQ(CloseBox(), "添加成功，精力值扣除。");
  EXPECT_EQ(Record().bottle_list[0].style, core::BOTTLE_PROCESSING);
  EXPECT_EQ(Record().nGuide, 3);
  // The first bottle bubbles over its powder, with its clock on a plate above it; the other two, to its right, are
  // locked. The bottles' pictures are on layer 4, their plates and clocks on layer 5.
  std::map<std::string, std::vector<host::Spot>> drawn;
  for (const auto& [id, thing] : host.scenes.things) drawn[thing.content].push_back(thing.spot);
  const auto once = [&drawn](const std::string& content, int layer) {
    const std::vector<host::Spot>& spots = drawn[content];
    EXPECT_EQ(spots.size(), 1u) << content;
    if (!spots.empty()) EXPECT_EQ(spots[0].layer, layer) << content;
    return spots.empty() ? host::Spot{} : spots[0];
  };
  const host::Spot made = once(Text("image/ui/dye/", powders[held].making_img), 4);
  const host::Spot bubble = once("image/ui/dye/bubble_dye_making", 4);
  const host::Spot plate = once("image/ui/garden/garden_time_bg", 5);
  const host::Spot clock = once("00:29:59", 5);
  EXPECT_EQ(std::tuple(bubble.x, bubble.y), std::tuple(made.x, made.y));
  EXPECT_EQ(std::tuple(clock.x, clock.y), std::tuple(plate.x, plate.y));
  EXPECT_EQ(plate.x, made.x);
  EXPECT_GT(plate.y, made.y);
  const std::vector<host::Spot>& locks = drawn["image/ui/dye/dye_lock_bottom"];
  ASSERT_EQ(locks.size(), 2u);
  EXPECT_NE(locks[0].x, locks[1].x);
  for (const host::Spot& lock : locks) {
    EXPECT_EQ(lock.layer, 4);
    EXPECT_GT(lock.x, made.x);
  }
  EXPECT_FALSE(CanTap("pop/100"));
  EXPECT_TRUE(CanTap("pop/101"));

  // A speed-up takes an hour off; the rest runs out by itself and the bottle is marked done.
  Tap("pop/250");
  Tap("确定");
  EXPECT_EQ(CloseBox(), "一键加速成功。制作染色剂时间减少60分钟。");
  Wait({.hours = 2});
  EXPECT_EQ(Record().bottle_list[0].style, core::BOTTLE_DONE);
  EXPECT_FALSE(IsOpen(UI_MSGBOX)) << "no refusal on the way";
  Tap("pop/100");
  Tap("list/1");
  EXPECT_THAT(TakeReward(), HasSubstr("染料"));
  EXPECT_EQ(Record().bottle_list[0].style, core::BOTTLE_EMPTY);
  EXPECT_FALSE(Record().bottle_list[0].item);
  // Bottled, the reward is all that shows: the empty bottle keeps neither its powder, its bubbles, its plate nor its
  // clock.
  EXPECT_EQ(BoxText(), "");
  for (const auto& [id, thing] : host.scenes.things) {
    EXPECT_NE(thing.content, Text("image/ui/dye/", powders[held].making_img));
    EXPECT_NE(thing.content, "image/ui/dye/bubble_dye_making");
    EXPECT_NE(thing.content, "image/ui/garden/garden_time_bg");
    EXPECT_NE(thing.content, "00:00:00");
  }
}

// The bag offers a powder held once, and refuses one held none, staying open; the chosen powder shows its level in
// stars and its count in the cell.
TEST_F(Workshop, ThePowderBagRefusesAPowderNotHeldAndTakesOneHeldOnce) {
  ToTheWorkshop();
  const std::vector<core::DyePowder>& powders = core().Get<core::Shop>().GetDyePowerList();
  std::vector<int> none;
  for (int index = 0; index < Count(powders); ++index) {
    if (Held(powders[index].id) == 0) none.push_back(index);
  }
  ASSERT_GE(none.size(), 2u);
  const int empty = none[0];
  const int once = none[1];
  OnBoth([id = powders[once].id](core::Core& core) { core.Get<core::Me>().AddItem(id, 1); });
  Tap("pop/100");
  Tap("list/1");
  ASSERT_TRUE(IsOpen(UI_RANLIAO_BAG));
  const auto stars = [this] {
    int shown = 0;
    for (int star = 1; star <= 5; ++star) shown += At(UI_RANLIAO_BAG, Text("ImgStar", star)).IsVisible();
    return shown;
  };
  Tap(Text("GrdItems/", empty));
  EXPECT_EQ(stars(), core().Get<core::Item>().GetItemSetting(powders[empty].id)->level);
  Tap("BtnFunc");
  EXPECT_EQ(CloseBox(), "材料数量不足!");
  EXPECT_TRUE(IsOpen(UI_RANLIAO_BAG));
  EXPECT_EQ(Record().bottle_list[0].style, core::BOTTLE_EMPTY);

  Tap(Text("GrdItems/", once));
  EXPECT_EQ(stars(), core().Get<core::Item>().GetItemSetting(powders[once].id)->level);
  EXPECT_EQ(TextOf(UI_RANLIAO_BAG, "TxtCount"), "拥有1件");
  EXPECT_EQ(At(UI_RANLIAO_BAG, "GrdItems").Layer(once, 3).Words(), "1");
  Tap("BtnFunc");
  EXPECT_FALSE(IsOpen(UI_RANLIAO_BAG));
  EXPECT_EQ(CloseBox(), "添加成功，精力值扣除。");
  EXPECT_EQ(Record().bottle_list[0].style, core::BOTTLE_PROCESSING);
}

// Each refusal that the workshop makes before sending says why, and sends nothing: vim already full, nothing to speed
// up, no pick ticket, a bottle unlocked without the diamonds, too few petals, and too little vim for a stir, a powder
// or a speed-up.
// Each answer tells its own outcome alone, whatever else it carries: the powder's and the reward's fields of another
// kind show nothing.
TEST_F(Workshop, EachAnswerShowsItsOwnOutcomeAlone) {
  ToTheWorkshop();
  struct Case {
    core::RanliaoType type;
    std::string box;
    bool rewarded;
  };
  for (const Case& c :
       {Case{core::TYPE_RANLIAO_BUYBOTTLE, "购买成功！", false},
        Case{core::TYPE_RANLIAO_ADDT2, "添加成功，精力值扣除。", false}, Case{core::TYPE_RANLIAO_GETT3, "", true},
        Case{core::TYPE_RANLIAO_ALLFIRE, "一键加速成功。制作染色剂时间减少60分钟。", false},
        Case{core::TYPE_RANLIAO_USE99, "使用成功，精力值回复。", false}}) {
    Receive(core::message::RANSE_CAILIAO, {{.ntype = c.type}, std::nullopt, std::nullopt, PETAL, 2});
    EXPECT_EQ(CloseBox(), c.box) << c.type;
    EXPECT_FALSE(IsOpen(UI_MSGBOX)) << c.type;
    EXPECT_EQ(TakeReward().empty(), !c.rewarded) << c.type;
  }
}

TEST_F(Workshop, EachRefusalOfTheWorkshopSaysWhyAndSendsNothing) {
  ToTheWorkshop();
  const auto sent = [this](core::RanliaoType type) {
    int count = 0;
    for (const Value& request : Sent("ranse_cailiao")) count += request["ntype"] == Value(type) ? 1 : 0;
    return count;
  };
  const auto useVim = [this](int amount) {
    const TimeStamp now = game().Now();
    OnBoth([now, amount](core::Core& core) { ASSERT_TRUE(core.Get<core::Me>().UseVim(now, amount)); });
  };
  Tap("btnAddVim");
  EXPECT_EQ(CloseBox(), "当前精力值已满！");
  EXPECT_FALSE(IsOpen(UI_ITEM_EXCHANGE));
  Tap("pop/250");
  EXPECT_EQ(CloseBox(), "当前没有可加速的染料制作！");
  Tap("pop/150");
  Tap("采摘券");
  EXPECT_EQ(CloseBox(), "当前采摘券数量不足");

  // Exactly the bottle's diamonds are enough, without any cash.
  OnBoth([](core::Core& core) {
    core.Get<core::Me>().CostMoney(core.Get<core::Me>().GetBaseAttrib().nMoney1,
                                   core.Get<core::Me>().GetBaseAttrib().Diamonds() - 200);
  });
  Tap("pop/101");
  EXPECT_EQ(TitledBox(host), Titled("提示", "200钻解锁一个染料制作瓶，解锁染色瓶可以大大加速制作染料的工作效率"));
  Tap("确定");
  EXPECT_EQ(CloseBox(), "购买成功！");
  ASSERT_EQ(core().Get<core::Me>().GetBaseAttrib().Diamonds(), 0);
  OnBoth([](core::Core& core) { core.Get<core::Me>().AddMoney2(199); });
  Tap("pop/102");
  Tap("确定");
  EXPECT_EQ(CloseBox(), "您的钻石不足，无法完成本次支付！");
  EXPECT_EQ(sent(core::TYPE_RANLIAO_BUYBOTTLE), 1);

  OnBoth([](core::Core& core) { core.Get<core::Me>().AddItem(PETAL, 14 - core.Get<core::Me>().GetItemCount(PETAL)); });
  Tap("pop/200");
  EXPECT_EQ(CloseBox(), "当前原材料的数量不足（当前拥有14个），采摘可以获得更多的原材料哦。");
  useVim(86);
  Tap("pop/200");
  EXPECT_EQ(CloseBox(), "今天有点疲惫啦！休息一下吧。(PS:食用能量甜甜圈可以快速提升精力值哦) ");
  EXPECT_EQ(sent(core::TYPE_RANLIAO_GETT2), 0);

  // A powder of 5 vim at 4, and at 5 a quarter of an hour later.
  const core::DyePowder& powder = core().Get<core::Shop>().GetDyePowerList()[0];
  ASSERT_EQ(powder.cost_vim, 5);
  OnBoth([&](core::Core& core) { core.Get<core::Me>().AddItem(powder.id, 1); });
  useVim(10);
  const auto addPowder = [this] {
    Tap("pop/100");
    Tap("list/1");
    Tap(Text("GrdItems/", 0));
    Tap("BtnFunc");
  };
  addPowder();
  EXPECT_EQ(CloseBox(), "当前精力值不足，休息一会吧（PS:食用能量甜甜圈可以快速提示精力值哦）");
  EXPECT_EQ(Record().bottle_list[0].style, core::BOTTLE_EMPTY);
  Wait({.minutes = 15});
  addPowder();
  EXPECT_EQ(CloseBox(), "添加成功，精力值扣除。");
  EXPECT_FALSE(CanTap("pop/100")) << "a bottle at work hides its hand";

  // A donut brings 10, which is short of a speed-up's 15.
  OnBoth([](core::Core& core) { core.Get<core::Me>().AddItem(1010491, 1); });
  Tap("btnAddVim");
  ASSERT_TRUE(IsOpen(UI_ITEM_EXCHANGE));
  Tap("BtnExchange");
  EXPECT_EQ(CloseBox(), "使用成功，精力值回复。");
  EXPECT_EQ(TextOf(UI_RANLIAO_VIM, "txtVim"), "10/100");
  Tap("pop/250");
  Tap("确定");
  EXPECT_EQ(CloseBox(), "今天有点疲惫啦！休息一下吧。（PS:食用能量甜甜圈可以快速提示精力值哦）");
  EXPECT_EQ(sent(core::TYPE_RANLIAO_ALLFIRE), 0);
  EXPECT_EQ(sent(core::TYPE_RANLIAO_ADDT2), 1);
}

// Each step's bubble points at the control whose touch moves the guide on, in its own frame and with its own words.
TEST_F(Workshop, EachGuideBubblePointsAtItsControl) {
  const struct {
    const char* control;
    const char* frame;
    const char* text;
  } steps[] = {
      {"pop/150", "guide_frame_left", "点击采摘可以获得搅拌所需的鲜花花瓣！"},
      {"pop/200", "guide_frame_left", "让我们将鲜花花瓣搅拌成染色粉末吧！"},
      {"pop/100", "guide_frame_right", "添加染色粉末，制作成可使用的染色剂吧！"},
      {"pop/250", "guide_frame_bottom_right", "点击加速，可以大大加快生产速度"},
      {"pop/300", "guide_frame_bottom_right", "随机商店有丰富的染色工坊所需的服装和材料！"},
      {"pop/310", "guide_frame_right", "尝试着制作一件衣服吧！"},
  };
  for (int step = 0; step < Count(steps); ++step) {
    ToTheWorkshop(PastGuideSave(Text(R"({"ransecailiao": {"guide": )", step, "}}")));
    EXPECT_EQ(Record().nGuide, step);
    const std::string screen = Screen();
    EXPECT_THAT(screen, HasSubstr(Text("marks: ", steps[step].frame, " → ", steps[step].control))) << step;
    EXPECT_THAT(screen, HasSubstr(Text("signs: ", steps[step].text, "\n"))) << step;
    Logout();
  }
  ToTheWorkshop(PastGuideSave(R"({"ransecailiao": {"guide": 6}})"));
  EXPECT_THAT(Screen(), Not(HasSubstr("guide_frame")));
}

// A three-hour powder's clock reads hours, minutes and seconds, from its first second down to the hours' turn.
TEST_F(Workshop, TheClockReadsTheHoursLeft) {
  ToTheWorkshop();
  const std::vector<core::DyePowder>& powders = core().Get<core::Shop>().GetDyePowerList();
  ASSERT_EQ(powders.back().make_up_time, 3 * 3600);
  const int last = Count(powders) - 1;
  OnBoth([&](core::Core& core) { core.Get<core::Me>().AddItem(powders.back().id, 1); });
  Tap("pop/100");
  Tap("list/1");
  Tap(Text("GrdItems/", last));
  Tap("BtnFunc");
  EXPECT_EQ(CloseBox(), "添加成功，精力值扣除。");
  const auto clock = [this] {
    std::vector<std::string> shown;
    for (const auto& [id, thing] : host.scenes.things) {
      if (thing.kind == standin::Scenes::Kind::Text && thing.content.size() == 8 && thing.content[2] == ':')
        shown.push_back(thing.content);
    }
    return shown;
  };
  host.Wait(1);
  EXPECT_EQ(clock(), std::vector<std::string>{"02:59:59"});
  host.Wait(3600 - 2);
  EXPECT_EQ(clock(), std::vector<std::string>{"02:00:00"});
  host.Wait(1);
  EXPECT_EQ(clock(), std::vector<std::string>{"01:59:59"});
}

// The countdown reads zero for the last second while the rule still refuses: the bottle is sent on only once the
// rule takes it, and never refused.
TEST_F(Workshop, ABottleIsSentOnWhenItsTimeIsOverAndNotBefore) {
  ToTheWorkshop();
  const int powder = core().Get<core::Shop>().GetDyePowerList()[0].id;
  OnBoth([&](core::Core& core) { core.Get<core::Me>().AddItem(powder, 1); });
  Tap("pop/100");
  Tap("list/1");
  Tap("BtnFunc");
  EXPECT_EQ(CloseBox(), "添加成功，精力值扣除。");
  const Number seconds = core().Get<core::Shop>().GetDyePowerList()[0].make_up_time;
  Wait({.seconds = seconds - 0.5});
  EXPECT_EQ(Sent("ranse_cailiao").size(), 2u) << "the refresh and the powder";
  EXPECT_EQ(Record().bottle_list[0].style, core::BOTTLE_PROCESSING);
  Wait({.seconds = 2});
  EXPECT_EQ(Record().bottle_list[0].style, core::BOTTLE_DONE);
  EXPECT_EQ(BoxText(), "");
}

TEST_F(Workshop, TheRandomShopSellsASampleThatIsDyedAndItsSetPaysOnce) {
  ToTheWorkshop();
  Tap("pop/300");
  ASSERT_TRUE(IsOpen(UI_RANDOM_SHOP));
  EXPECT_FALSE(CanTap("pop/320"));
  const core::RandomShopRecord* shop = core().Get<core::Shop>().GetRandomShopInfo();
  ASSERT_TRUE(shop);
  ASSERT_EQ(shop->tbSellItems.size(), 6u);
  EXPECT_THAT(TextOf(UI_RANDOM_SHOP, "txtRefreshTime"), HasSubstr("刷新倒计时："));
  int slot = 1;
  while (shop->tbSellItems[slot - 1].costume != SAMPLE) ++slot;
  EXPECT_EQ(TextOf(UI_RANDOM_SHOP, Text("txtItemCostMoney", slot)), "30");
  EXPECT_EQ(TextOf(UI_RANDOM_SHOP, Text("txtLimitBuyCount", slot)), "限购1次");
  EXPECT_EQ(At(UI_RANDOM_SHOP, Text("txtLimitBuyCount", slot)).Colour(), "#FFFFFF");
  // Priced in diamonds alone, it costs no cash.
  const Number cashBefore = base().nMoney1, diamonds = base().Diamonds();
  Tap(Text("btnItemKuang", slot));
  ASSERT_TRUE(IsOpen(UI_ITEM_EXCHANGE));
  Tap("BtnExchange");
  if (IsOpen(UI_MSGBOX)) Tap("确定");
  EXPECT_TRUE(IsOpen(UI_RECVREWARD));
  TakeReward();
  EXPECT_TRUE(core().Get<core::Me>().GetCostumeStatus(SAMPLE));
  EXPECT_EQ(base().nMoney1, cashBefore);
  EXPECT_EQ(base().Diamonds(), diamonds - 30);
  EXPECT_EQ(TextOf(UI_RANDOM_SHOP, Text("txtLimitBuyCount", slot)), "已售罄");
  EXPECT_EQ(At(UI_RANDOM_SHOP, Text("txtLimitBuyCount", slot)).Colour(), "#FF0000");
  Tap(Text("btnItemKuang", slot));
  EXPECT_EQ(CloseBox(), "操作失败，已达到单次购买上限！");
  Tap("BtnClose");

  // Dyed into its red style it is used up, and the red style is owned.
  OnBoth([](core::Core& core) { core.Get<core::Me>().AddItem(RED_DYE, 2); });
  Tap("pop/310");
  ASSERT_TRUE(IsOpen(UI_RANSE));
  Tap("BtnRanSe");
  EXPECT_FALSE(IsOpen(UI_MSGBOX)) << "nothing to dye yet";
  Tap("btnCostumeBeforeKuang");
  ASSERT_TRUE(IsOpen(UI_RANSE_BAG));
  Tap("GrdItems/0");
  Tap("BtnFunc");
  EXPECT_EQ(TextOf(UI_RANSE, "txtCostumeCount"), "拥有1件");
  EXPECT_EQ(TextOf(UI_RANSE, "txtCaiLiao1"), "2/2");
  EXPECT_EQ(TextOf(UI_RANSE, "txtRanSeCost"), "500");
  Tap("BtnRanSe");
  TakeReward();
  EXPECT_TRUE(core().Get<core::Me>().GetCostumeStatus(RED_STYLE));
  EXPECT_FALSE(core().Get<core::Me>().GetCostumeStatus(SAMPLE));
  EXPECT_EQ(TextOf(UI_RANSE, "txtCostumeCount"), "拥有0件");
  EXPECT_EQ(TextOf(UI_RANSE, "txtRanSeCost"), "已染色");
  Tap("BtnRanSe");
  EXPECT_EQ(CloseBox(), "已染色!");
  Tap("btnRanSeStyle2");
  Tap("BtnRanSe");
  EXPECT_EQ(CloseBox(), "材料不够！");
  Tap("BtnClose");

  // The set of the red style alone pays its cash, the one reward that the rule pays, and only once.
  const Number cash = base().nMoney1;
  Tap("pop/155");
  ASSERT_TRUE(IsOpen(UI_RANSE_TUJIAN));
  EXPECT_THAT(At(UI_RANSE_TUJIAN, "TBv").Cells()[1], HasSubstr("收集进度1/1"));
  Tap("TBv/1");
  ASSERT_TRUE(IsOpen(UI_DYE_REWARD));
  EXPECT_EQ(TextOf(UI_DYE_REWARD, "TxtCount"), "收集度：1/1");
  Tap("BtnFunc");
  ASSERT_TRUE(IsOpen(UI_RECVREWARD));
  EXPECT_THAT(TextOf(UI_RECVREWARD, "TxtDesc"), HasSubstr("1000"));
  Tap("BtnOk");
  EXPECT_FALSE(IsOpen(UI_RECVREWARD)) << "the donuts of the row are not paid, so not shown";
  EXPECT_EQ(base().nMoney1, cash + 1000);
  EXPECT_EQ(At(UI_DYE_REWARD, "BtnFunc").Content(), "已领取");
  Tap("BtnClose");
  Tap("TBv/0");
  Tap("BtnFunc");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "领奖失败");
  EXPECT_EQ(CloseBox(), "该服装还未收集全，继续努力吧！");
}

// Each slot shows its goods as the shop drew them: an item's name with its bundle, the cash or diamond price with its
// icon, the rare tag of a rare one; an item bought brings its bundles times the count.
// A costume above the player's level is refused with a word; at her level it is sold.
TEST_F(Workshop, TheRandomShopRefusesACostumeAboveThePlayersLevel) {
  const std::string costumes(*files.GetSetting("/common/avatar/costume.csv"));
  files.Override("/common/avatar/costume.csv", ReplaceAll(costumes, "190011,19,1,样品纱裙,suit_common_17,,,,3,,",
                                                          "190011,19,1,样品纱裙,suit_common_17,,,,3,31,"));
  for (const int level : {30, 31}) {
    ToTheWorkshop(PastGuideSave(Text(R"({"base": {"level": )", level, "}}")));
    Tap("pop/300");
    ASSERT_TRUE(IsOpen(UI_RANDOM_SHOP));
    const core::RandomShopRecord* shop = core().Get<core::Shop>().GetRandomShopInfo();
    ASSERT_TRUE(shop);
    int slot = 1;
    while (shop->tbSellItems[slot - 1].costume != SAMPLE) ++slot;
    Tap(Text("btnItemKuang", slot));
    ASSERT_TRUE(IsOpen(UI_ITEM_EXCHANGE));
    Tap("BtnExchange");
    ASSERT_EQ(BoxText(), "确定花费30钻石购买1个样品纱裙吗？");
    Tap("确定");
    if (level == 30) {
      EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
      EXPECT_EQ(CloseBox(), "等级或名望或vip等级不符!");
      EXPECT_FALSE(core().Get<core::Me>().GetCostumeStatus(SAMPLE));
    } else {
      EXPECT_TRUE(IsOpen(UI_RECVREWARD));
      TakeReward();
      EXPECT_TRUE(core().Get<core::Me>().GetCostumeStatus(SAMPLE));
    }
  }
}

TEST_F(Workshop, TheRandomShopsSlotsShowTheirGoodsAndAnItemBroughtInBundles) {
  ToTheWorkshop();
  OnBoth([](core::Core& core) { core.Get<core::Me>().AddItem(core::RandomShopTicket, 2); });
  Tap("pop/300");
  ASSERT_TRUE(IsOpen(UI_RANDOM_SHOP));
  EXPECT_EQ(TextOf(UI_RANDOM_SHOP, "txtRefreshItemCount"), "2");
  const core::RandomShopRecord* shop = core().Get<core::Shop>().GetRandomShopInfo();
  ASSERT_TRUE(shop);
  std::optional<int> bundle;
  for (int slot = 1; slot <= 6; ++slot) {
    const core::RandomShopGoods& goods = shop->tbSellItems.at(slot - 1);
    if (goods.item_id) {
      EXPECT_EQ(TextOf(UI_RANDOM_SHOP, Text("txtSellItemName", slot)),
                Text(core().Get<core::Item>().GetItemSetting(*goods.item_id)->name, "x", goods.item_count.value_or(1)))
          << slot;
      if (goods.single_limit_count != 0 && goods.money1 && !bundle) bundle = slot;
    }
    EXPECT_EQ(At(UI_RANDOM_SHOP, Text("imgItemMoney", slot)).Content(),
              goods.money1 ? "image/ui/player/money1_size_2" : "image/ui/player/money2_size_2")
        << slot;
    EXPECT_EQ(At(UI_RANDOM_SHOP, Text("imgRareTag", slot)).IsVisible(), !goods.rare_tag.IsNull()) << slot;
  }
  ASSERT_TRUE(bundle) << "the draw holds an item for cash";
  const core::RandomShopGoods goods = shop->tbSellItems.at(*bundle - 1);
  const int had = Held(*goods.item_id);
  Tap(Text("btnItemKuang", *bundle));
  ASSERT_TRUE(IsOpen(UI_ITEM_EXCHANGE));
  Tap("BtnExchange");
  if (IsOpen(UI_MSGBOX)) Tap("确定");
  ASSERT_TRUE(IsOpen(UI_RECVREWARD));
  EXPECT_THAT(TakeReward(), HasSubstr(Text("×", goods.item_count.value_or(1))));
  EXPECT_EQ(Held(*goods.item_id), had + goods.item_count.value_or(1));
  // Two bundles at once bring twice the bundle, and the pop-up says so.
  Tap(Text("btnItemKuang", *bundle));
  ASSERT_TRUE(IsOpen(UI_ITEM_EXCHANGE));
  Tap("BtnInc");
  Tap("BtnExchange");
  if (IsOpen(UI_MSGBOX)) Tap("确定");
  ASSERT_TRUE(IsOpen(UI_RECVREWARD));
  EXPECT_THAT(TakeReward(), HasSubstr(Text("×", 2 * goods.item_count.value_or(1))));
  EXPECT_EQ(Held(*goods.item_id), had + 3 * goods.item_count.value_or(1));
}

// An item sold without a count is sold one at a time, and its name says so.
TEST_F(Workshop, TheRandomShopNamesAnItemWithoutACountForOne) {
  files.Override("/common/dye/random_shop.csv",
                 "type,chance,costume,item_id,item_count,money1,money2,single_limit_count,rare_tag\n"
                 "1,3,190011,,,,30,1,1\n1,5,340005,,,2000,,2,\n2,5,,2101,,,8,3,\n2,5,,2106,,300,,5,\n"
                 "3,6,,1010462,,150,,,\n3,3,,1010491,,,4,5,\n");
  ToTheWorkshop();
  Tap("pop/300");
  ASSERT_TRUE(IsOpen(UI_RANDOM_SHOP));
  const core::RandomShopRecord* shop = core().Get<core::Shop>().GetRandomShopInfo();
  ASSERT_TRUE(shop);
  int items = 0;
  for (int slot = 1; slot <= Count(shop->tbSellItems); ++slot) {
    const core::RandomShopGoods& goods = shop->tbSellItems.at(slot - 1);
    if (!goods.item_id) continue;
    ++items;
    EXPECT_EQ(TextOf(UI_RANDOM_SHOP, Text("txtSellItemName", slot)),
              Text(core().Get<core::Item>().GetItemSetting(*goods.item_id)->name, "x1"))
        << slot;
  }
  EXPECT_GT(items, 0);
}

// A new shop opened before 08:00 in Beijing counts down to the end of the first period, past six hours; one opened
// after its period has ended shows nothing until the refresh it asks for has come.
TEST_F(Workshop, TheRandomShopsCountdownAndItsRefreshOnOpening) {
  Enter();
  const TimeStamp one = Time::AddTime(Time::GetDayStartTime(game().Now()), {.days = 1, .hours = 17});
  Wait({.seconds = Time::CalcTimeStampDiff(one, game().Now())});
  GoTo("dye_factory");
  Tap("pop/300");
  ASSERT_TRUE(IsOpen(UI_RANDOM_SHOP));
  EXPECT_THAT(TextOf(UI_RANDOM_SHOP, "txtRefreshTime"), HasSubstr("刷新倒计时：12:59:"));
  Tap("BtnClose");

  Wait({.hours = 14});
  server.DelayOnce("random_shop", 5);
  Tap("pop/300");
  ASSERT_FALSE(Sent("random_shop").empty());
  EXPECT_EQ(Sent("random_shop").back()["ntype"], Value(core::RANDOM_SHOP_OPEN_REFRESH));
  EXPECT_EQ(TextOf(UI_RANDOM_SHOP, "txtRefreshTime"), "") << "nothing until the answer";
  Wait({.seconds = 6});
  EXPECT_THAT(TextOf(UI_RANDOM_SHOP, "txtRefreshTime"), HasSubstr("刷新倒计时：0"));
}

// Opened just as its period of six hours ends, the shop asks for a new draw rather than showing the old one.
TEST_F(Workshop, TheRandomShopAsksForANewDrawWhenOpenedAsItsPeriodEnds) {
  ToTheWorkshop();
  Tap("pop/300");
  ASSERT_TRUE(IsOpen(UI_RANDOM_SHOP));
  Tap("BtnClose");
  ASSERT_TRUE(core().Get<core::Shop>().GetRandomShopInfo());
  const core::Zone8Stamp start = *core().Get<core::Shop>().GetRandomShopInfo()->tbTimeSpan;
  const auto since = [&] { return core::Zone8Stamp::Of(game().Now()).SecondsSince(start); };
  // Waited to the very millisecond of its end, and opened before another frame.
  host.Wait(core::RANDOM_SHOP_PERIOD - since());
  ASSERT_EQ(since(), core::RANDOM_SHOP_PERIOD);
  ui().OpenWindow(UI_RANDOM_SHOP);
  EXPECT_TRUE(game().Get<Client>().AwaitsAnswer());
  Settle();
  EXPECT_EQ(Sent("random_shop").back()["ntype"], Value(core::RANDOM_SHOP_OPEN_REFRESH));
}

// Without a ticket and with fewer diamonds than the price, the refresh is refused by the money check and not sent.
TEST_F(Workshop, ARefreshWithoutTicketOrDiamondsIsNotSent) {
  ToTheWorkshop();
  Tap("pop/300");
  ASSERT_TRUE(IsOpen(UI_RANDOM_SHOP));
  OnBoth(
      [](core::Core& core) { core.Get<core::Me>().CostMoney(0, core.Get<core::Me>().GetBaseAttrib().Diamonds() - 9); });
  const size_t sent = Sent("random_shop").size();
  Tap("BtnRefreshShop");
  EXPECT_THAT(BoxText(), Not(HasSubstr("是否消耗")));
  EXPECT_NE(BoxText(), "");
  EXPECT_EQ(Sent("random_shop").size(), sent);
}

// A sample whose every style is owned is marked complete in the bag, beside the count of its copies; the one chosen is
// framed.
TEST_F(Workshop, TheBagMarksASampleWhoseStylesAreAllOwned) {
  ToTheWorkshop();
  OnBoth([](core::Core& core) {
    core.Get<core::Me>().AddCostume(SAMPLE);
    for (const core::DyeStyle& style : core.Get<core::Item>().GetRanseCostumeList(SAMPLE)->styles)
      core.Get<core::Me>().AddCostume(style.style);
  });
  Tap("pop/310");
  Tap("btnCostumeBeforeKuang");
  ASSERT_TRUE(IsOpen(UI_RANSE_BAG));
  EXPECT_EQ(CellParts(At(UI_RANSE_BAG, "GrdItems"), 0), (std::map<int, std::string>{
                                                            {1, "image/ui/avatar/costume_bg_9sprite"},
                                                            {2, "image/avatar/suit/suit_common_17/main"},
                                                            {3, " 1"},
                                                            {4, "image/ui/item/item_drawing_complete_icon"},
                                                            {5, "image/ui/avatar/click_outline"},
                                                        }));
}

// The bag marks a scheme complete only once every style it has is owned: the first of three alone is not enough, and
// a scheme of one style is complete with that one.
TEST_F(Workshop, TheBagMarksASchemeCompleteOnlyWithEveryStyleItHas) {
  ToTheWorkshop();
  OnBoth([](core::Core& core) {
    core.Get<core::Me>().AddCostume(RED_STYLE);
    core.Get<core::Me>().AddCostume(340006);
  });
  Tap("pop/310");
  Tap("btnCostumeBeforeKuang");
  ASSERT_TRUE(IsOpen(UI_RANSE_BAG));
  const std::vector<std::string> cells = At(UI_RANSE_BAG, "GrdItems").Cells(true);
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_THAT(cells[0], Not(HasSubstr("item_drawing_complete_icon"))) << "the first style of three";
  EXPECT_THAT(cells[1], HasSubstr("item_drawing_complete_icon")) << "the only style";
}

// The dyeing prices a style in cash when its recipe asks for cash, else in diamonds; it refuses a sample that is not
// held, and one held once that is worn. The bag describes a sample without words of its own as a dyeing costume and
// marks no scheme whose styles are not all owned.
TEST_F(Workshop, TheDyeingRefusesASampleNotHeldOrHeldOnceAndWorn) {
  ToTheWorkshop();
  OnBoth([](core::Core& core) { core.Get<core::Me>().AddItem(RED_DYE, 2); });
  const auto choose = [this] {
    Tap("pop/310");
    ASSERT_TRUE(IsOpen(UI_RANSE));
    Tap("btnCostumeBeforeKuang");
    ASSERT_TRUE(IsOpen(UI_RANSE_BAG));
    EXPECT_EQ(TextOf(UI_RANSE_BAG, "TxtDesc"), "染色服饰");
    EXPECT_THAT(At(UI_RANSE_BAG, "GrdItems").Cells(true)[0], Not(HasSubstr("item_drawing_complete_icon")));
    Tap("BtnFunc");
  };
  choose();
  EXPECT_EQ(TextOf(UI_RANSE, "txtCostumeCount"), "拥有0件");
  const std::tuple<const char*, const char*, const char*> prices[] = {
      {"btnRanSeStyle2", "image/ui/player/money2_size_2", "10"},
      {"btnRanSeStyle3", "image/ui/player/money1_size_2", "1000"},
      {"btnRanSeStyle1", "image/ui/player/money1_size_2", "500"},
  };
  for (const auto& [style, icon, price] : prices) {
    Tap(style);
    EXPECT_EQ(At(UI_RANSE, "ImgCost").Content(), icon) << style;
    EXPECT_EQ(TextOf(UI_RANSE, "txtRanSeCost"), price) << style;
  }
  Tap("BtnRanSe");
  EXPECT_EQ(CloseBox(), "服装不存在");
  Tap("UI_RANSE.BtnClose");

  OnBoth([](core::Core& core) {
    std::vector<int> outfit;
    for (const int piece : core.Get<core::Me>().GetWearing()) {
      if (piece / 10000 != 19) outfit.push_back(piece);
    }
    outfit.push_back(SAMPLE);
    core.Get<core::Me>().AddCostume(SAMPLE);
    ASSERT_TRUE(core.Get<core::Me>().SetWearing(outfit));
  });
  choose();
  EXPECT_EQ(TextOf(UI_RANSE, "txtCostumeCount"), "拥有1件");
  Tap("BtnRanSe");
  EXPECT_EQ(CloseBox(), "染色前需要将衣服脱下!");
  EXPECT_TRUE(Sent("ranse").empty());
}

// A dyeing that the rules refuse, here for want of cash and diamonds, says so and waits for nothing.
TEST_F(Workshop, ADyeingThePlayerCannotPayForSaysToTryAgain) {
  ToTheWorkshop();
  OnBoth([](core::Core& core) {
    core.Get<core::Me>().AddCostume(SAMPLE);
    core.Get<core::Me>().AddCostume(SAMPLE);
    core.Get<core::Me>().AddItem(RED_DYE, 2);
    core.Get<core::Me>().CostMoney(core.Get<core::Me>().GetBaseAttrib().nMoney1,
                                   core.Get<core::Me>().GetBaseAttrib().Diamonds());
  });
  Tap("pop/310");
  Tap("btnCostumeBeforeKuang");
  Tap("BtnFunc");
  ASSERT_EQ(TextOf(UI_RANSE, "txtCostumeCount"), "拥有2件");
  Tap("btnRanSeStyle1");
  Tap("BtnRanSe");
  EXPECT_EQ(TitledBox(host), Titled("提示", "操作失败，请重试！"));
  EXPECT_FALSE(IsOpen(UI_WAITING));
  EXPECT_TRUE(Sent("ranse").empty());
}

// A dyeing answer that finds the window closed and opened again, with no sample chosen any more, shows its reward and
// leaves the empty window as it is.
TEST_F(Workshop, ADyeingAnsweredWithNoSampleChosenOnlyShowsItsReward) {
  ToTheWorkshop();
  OnBoth([](core::Core& core) {
    core.Get<core::Me>().AddCostume(SAMPLE);
    core.Get<core::Me>().AddCostume(SAMPLE);
  });
  Tap("pop/310");
  ASSERT_TRUE(IsOpen(UI_RANSE));
  Tap("btnCostumeBeforeKuang");
  Tap("BtnFunc");
  ASSERT_EQ(TextOf(UI_RANSE, "txtCostumeCount"), "拥有2件");
  Tap("UI_RANSE.BtnClose");
  Tap("pop/310");
  ASSERT_TRUE(IsOpen(UI_RANSE));
  const std::string count = TextOf(UI_RANSE, "txtCostumeCount");
  Receive(core::message::RANSE, {.ranseCostumeId = SAMPLE, .tobeCostumeId = RED_STYLE});
  ASSERT_TRUE(IsOpen(UI_RECVREWARD));
  TakeReward();
  EXPECT_EQ(TextOf(UI_RANSE, "txtCostumeCount"), count);
  EXPECT_TRUE(At(UI_RANSE, "txtNoCostume").IsVisible());
}

// The countdown reads zero a second early: the timed refresh goes once the period is over, once, and a slow answer
// doesn't make it go again.
TEST_F(Workshop, TheShopRefreshesOnceWhenItsPeriodIsOver) {
  ToTheWorkshop();
  Tap("pop/300");
  const core::RandomShopRecord* shop = core().Get<core::Shop>().GetRandomShopInfo();
  ASSERT_TRUE(shop && shop->tbTimeSpan);
  const Number left = core::RANDOM_SHOP_PERIOD - core::Zone8Stamp::Of(game().Now()).SecondsSince(*shop->tbTimeSpan);
  const auto timed = [this] {
    int sent = 0;
    for (const Value& request : Sent("random_shop")) sent += request["vFresh"] == Value(true) ? 1 : 0;
    return sent;
  };
  Wait({.seconds = left - 0.5});
  EXPECT_EQ(timed(), 0);
  EXPECT_EQ(TextOf(UI_RANDOM_SHOP, "txtRefreshTime"), "刷新倒计时：00:00:00");
  server.DelayOnce("random_shop", 5);
  Wait({.seconds = 4});
  EXPECT_EQ(timed(), 1);
  EXPECT_EQ(BoxText(), "");
  EXPECT_EQ(TextOf(UI_RANDOM_SHOP, "txtRefreshTime"), "刷新倒计时：00:00:00") << "while the answer is out";
  Wait({.seconds = 3});
  EXPECT_EQ(timed(), 1);
  EXPECT_THAT(TextOf(UI_RANDOM_SHOP, "txtRefreshTime"), HasSubstr("刷新倒计时：05:59:5"));
}

// The refresh button spends a held ticket and never offers diamonds while one is held; without one it asks for the
// refresh level's 10 diamonds.
TEST_F(Workshop, TheRefreshButtonSpendsATicketWhileOneIsHeldAndTenDiamondsWithout) {
  ToTheWorkshop();
  Tap("pop/300");
  ASSERT_TRUE(IsOpen(UI_RANDOM_SHOP));
  EXPECT_EQ(TextOf(UI_RANDOM_SHOP, "txtRefreshItem"), "刷新道具");
  Tap("BtnRefreshShop");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "使用钻石");
  EXPECT_EQ(BoxText(), "是否消耗10钻石进行一次刷新？");
  Tap("确定");
  ASSERT_FALSE(Sent("random_shop").empty());
  EXPECT_EQ(Sent("random_shop").back()["nDiamond"], Value(10));

  OnBoth([](core::Core& core) { core.Get<core::Me>().AddItem(core::RandomShopTicket, 1); });
  Tap("BtnRefreshShop");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "使用刷新劵");
  EXPECT_EQ(BoxText(), "是否使用一张刷新券进行一次刷新？");
  Tap("确定");
  EXPECT_EQ(Sent("random_shop").back()["vTicket"], Value(true));
}

// On entry the workshop asks for the shop's automatic refresh once its slot is over: the shop opens and closes again,
// and the red dot stays until the shop is touched.
TEST_F(Workshop, AnAutomaticRefreshThatIsDueRunsOnEntry) {
  ToTheWorkshop();
  Tap("pop/300");
  Tap("BtnClose");
  EXPECT_FALSE(CanTap("pop/320"));
  GoTo("sh_nanjing_road");
  Wait({.hours = 7});
  GoTo("dye_factory");
  EXPECT_FALSE(IsOpen(UI_RANDOM_SHOP));
  int automatic = 0;
  for (const Value& request : Sent("random_shop")) automatic += request["ntype"] == Value(5) ? 1 : 0;
  EXPECT_EQ(automatic, 1);
  EXPECT_TRUE(CanTap("pop/320"));
  Tap("pop/300");
  EXPECT_FALSE(CanTap("pop/320"));
}

TEST_F(Workshop, ACatalogueSetWithoutARewardPictureOrItemStopsTheStart) {
  files.Override("/common/dye/costume_illutrate.csv",
                 "id,name,image,reward_pic,costume_list,reward_money1\n1,一抹绯红,set_2,,190012,1000\n");
  Tolerate("请配置染色图鉴奖励");
  Start();
  EXPECT_THAT(host.app.errors, testing::Contains(HasSubstr("请配置染色图鉴奖励(id为1)配置的reward_pic")));
  EXPECT_FALSE(game().Get<Client>().IsStarted());
}

// A set without a picture is shown by its reward item's icon, whatever the item: the first item will do.
TEST_F(Workshop, ACatalogueSetWithOnlyARewardItemStarts) {
  files.Override("/common/dye/costume_illutrate.csv",
                 "id,name,image,reward_pic,costume_list,reward_item,reward_count\n1,一抹绯红,set_2,,190012,1,2\n");
  Start();
  EXPECT_TRUE(host.app.errors.empty());
  EXPECT_TRUE(game().Get<Client>().IsStarted());
}

// A set's screen writes the amount of its item when it gives more than one, else its cash, diamonds or fame; a touched
// costume is named; the detail shows the reward with no button to act on; a claimed set stays claimed when it is
// opened again.
TEST_F(Workshop, TheSetScreenShowsItsRewardAndStaysClaimed) {
  ToTheWorkshop();
  EXPECT_EQ(TextOf(UI_RANLIAO_VIM, "PrgVim"), "1") << "full vim fills the bar";
  Tap("pop/155");
  ASSERT_TRUE(IsOpen(UI_RANSE_TUJIAN));
  // A set's card: its frame and title plate, its name, how much of it is owned, and its picture.
  EXPECT_EQ(CellParts(At(UI_RANSE_TUJIAN, "TBv"), 1), (std::map<int, std::string>{
                                                          {1, "image/ui/dye/illustrate_frame"},
                                                          {2, "image/ui/dye/illustrate_title"},
                                                          {3, " 一抹绯红"},
                                                          {4, "image/ui/common/frame_size_12_9sprite"},
                                                          {5, " 收集进度0/1"},
                                                          {6, "image/ui/dye/set_2"},
                                                      }));
  const std::pair<int, const char*> amounts[] = {{0, "×50"}, {1, "×2"}, {2, "×3"}};
  for (const auto& [card, amount] : amounts) {
    Tap(Text("TBv/", card));
    ASSERT_TRUE(IsOpen(UI_DYE_REWARD)) << card;
    EXPECT_EQ(TextOf(UI_DYE_REWARD, "TxtItemCount"), amount) << card;
    Tap("UI_DYE_REWARD.BtnClose");
  }
  Tap("TBv/1");
  EXPECT_EQ(TextOf(UI_DYE_REWARD, "TxtName"), "");
  Tap("GrdWearing/0");
  EXPECT_EQ(TextOf(UI_DYE_REWARD, "TxtName"), "绯红纱裙");
  Tap("BtnInfo");
  ASSERT_TRUE(IsOpen(UI_SIGNIN_DETAIL));
  for (const char* button : {"BtnSignin", "BtnReplenish", "BtnSeeYou"}) EXPECT_FALSE(CanTap(button)) << button;
  Tap("UI_SIGNIN_DETAIL.BtnClose");
  // A touch frames its costume alone, the frame moving with the next; the scene's figures stay hidden until it closes.
  Tap("UI_DYE_REWARD.BtnClose");
  EXPECT_FALSE(game().Get<Scene>().AreAllNpcHidden());
  Tap("TBv/0");
  EXPECT_TRUE(game().Get<Scene>().AreAllNpcHidden());
  const auto framed = [this](int cell) {
    return HasText(At(UI_DYE_REWARD, "GrdWearing").Cells(true).at(cell), "image/ui/avatar/click_outline");
  };
  EXPECT_FALSE(framed(0));
  Tap("GrdWearing/2");
  EXPECT_TRUE(framed(2));
  Tap("GrdWearing/0");
  EXPECT_TRUE(framed(0));
  EXPECT_FALSE(framed(2));
  Tap("UI_DYE_REWARD.BtnClose");
  EXPECT_FALSE(game().Get<Scene>().AreAllNpcHidden());
  Tap("TBv/0");
  EXPECT_FALSE(framed(0)) << "a new opening frames nothing";
  Tap("UI_DYE_REWARD.BtnClose");
  Tap("TBv/1");

  OnBoth([](core::Core& core) { core.Get<core::Me>().AddCostume(RED_STYLE); });
  Tap("UI_DYE_REWARD.BtnClose");
  Tap("TBv/1");
  Tap("BtnFunc");
  TakeReward();
  Tap("UI_DYE_REWARD.BtnClose");
  Tap("TBv/1");
  EXPECT_EQ(At(UI_DYE_REWARD, "BtnFunc").Content(), "已领取");
  EXPECT_FALSE(At(UI_DYE_REWARD, "BtnFunc").IsEnabled());
}

// A set of only fame, of only cash, of one item or of only diamonds (the catalogue numbers its sets from 1): its screen
// writes the fame or the cash and no amount for a single item, its detail describes that one reward, and the claim pays
// it.
TEST_F(Workshop, EachSetOfOneRewardShowsItInItsDetailAndPaysIt) {
  files.Override("/common/dye/costume_illutrate.csv",
                 "id,name,image,reward_pic,costume_list,reward_money1,reward_money2,reward_fame,reward_item,"
                 "reward_count\n"
                 "1,名望之选,set_1,reward_fame,190012,,,30,,\n"
                 "2,现金之选,set_2,reward_cash,190012,700,,,,\n"
                 "3,单件之选,set_3,reward_item,190012,,,,1010491,1\n"
                 "4,钻石之选,set_1,reward_diamond,190012,,40,,,5\n");
  ToTheWorkshop();
  OnBoth([](core::Core& core) { core.Get<core::Me>().AddCostume(RED_STYLE); });
  const core::ItemSetting& item = *core().Get<core::Item>().GetItemSetting(1010491);
  struct Case {
    std::string amount, title, count;
    std::function<Number()> held;
    Number paid;
  };
  const Case cases[] = {
      {"×30", "名望", "×30", [this] { return base().nFame; }, 30},
      {"×700", "现金", "×700", [this] { return base().nMoney1; }, 700},
      {"", item.name, "×1", [this] { return Held(1010491); }, 1},
      // A count without an item counts nothing.
      {"×40", "钻石", "×40", [this] { return base().nMoney2; }, 40},
  };
  Tap("pop/155");
  for (int card = 0; card < 4; ++card) {
    const Case& c = cases[card];
    SCOPED_TRACE(card);
    Tap(Text("TBv/", card));
    ASSERT_TRUE(IsOpen(UI_DYE_REWARD));
    EXPECT_EQ(TextOf(UI_DYE_REWARD, "TxtItemCount"), c.amount);
    Tap("BtnInfo");
    ASSERT_TRUE(IsOpen(UI_SIGNIN_DETAIL));
    EXPECT_EQ(TextOf(UI_SIGNIN_DETAIL, "TxtTitle"), c.title);
    EXPECT_EQ(TextOf(UI_SIGNIN_DETAIL, "TxtCount"), c.count);
    Tap("UI_SIGNIN_DETAIL.BtnClose");
    const Number before = c.held();
    Tap("BtnFunc");
    ASSERT_TRUE(IsOpen(UI_RECVREWARD));
    TakeReward();
    Settle();
    EXPECT_EQ(c.held(), before + c.paid);
    EXPECT_EQ(At(UI_DYE_REWARD, "BtnFunc").Content(), "已领取");
    Tap("UI_DYE_REWARD.BtnClose");
  }
}
}  // namespace
}  // namespace perlan::client

namespace perlan::client {
namespace {

class WorkshopBoxes : public Workshop {};

// The rules popup is titled with the workshop's name and holds its six paragraphs in order, each followed by an empty
// line.
TEST_F(WorkshopBoxes, TheRulesNameTheWorkshopAndHoldSixParagraphs) {
  ToTheWorkshop();
  Tap("pop/160");
  ASSERT_TRUE(IsOpen(UI_LESSONRULE));
  EXPECT_EQ(TextOf(UI_LESSONRULE, "TxtTitle"), "染色工坊");
  EXPECT_THAT(
      At(UI_LESSONRULE, "TbvContent").Cells(),
      testing::ElementsAre("1.染色前需要先采摘鲜花获得原材料，每天可以免费采摘6次。\n",
                           "2.搅拌鲜花花瓣可以获得染色粉末，每次搅拌消耗15点精力值。\n",
                           "3.精力值每15分钟回复1点，最多100点，食用能量甜甜圈也可以回复精力值。\n",
                           "4.染色粉末放入染料制作瓶可以制成染料，制作过程可以一键加速。\n",
                           "5.在随机商店购买未染色的样品服饰，选择染色方案，放入所需的染料和辅助材料即可染色。\n",
                           "6.随机商店出售可染色的服饰、染料和辅助材料，每天8:00和20:00自动刷新。\n"));
}

// The picks left count down in the box; past the free picks a pick asks for cash and is refused without it; with
// none left the box offers only the tickets.
TEST_F(WorkshopBoxes, APickAsksForCashPastTheFreeOnesAndNoneIsLeftAtTheDaysEnd) {
  ToTheWorkshop();
  const core::VipLevelSetting& vip = core().Get<core::Vip>().GetOwnVipSetting();
  const Number price = core().Get<core::Shop>().GetRanseCailiaoSetting().collectMoney;
  const auto asked = [&](int left) {
    return Text("今日可采摘次数", left, "/", vip.max_collect, "(其中免费次数", vip.max_free_collect,
                "次),是否进行一次采摘?（使用采摘券可进行一次采摘，并且不消耗今日可采摘次数）");
  };
  for (int pick = 0; pick < vip.max_free_collect; ++pick) {
    Tap("pop/150");
    EXPECT_EQ(BoxText(), asked(vip.max_collect - pick)) << pick;
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
    Tap("确定");
    EXPECT_THAT(TakeReward(), HasSubstr("花瓣")) << pick;
  }
  const Number cash = base().nMoney1;
  Tap("pop/150");
  EXPECT_EQ(BoxText(), asked(vip.max_collect - vip.max_free_collect));
  Tap("确定");
  EXPECT_EQ(BoxText(), Text("是否消耗", price, "钞票收集材料？"));
  Tap("确定");
  EXPECT_THAT(TakeReward(), HasSubstr("花瓣"));
  EXPECT_EQ(base().nMoney1, cash - price);

  const size_t sent = Sent("ranse_cailiao").size();
  OnBoth([price](core::Core& core) {
    core.Get<core::Me>().CostMoney(core.Get<core::Me>().GetBaseAttrib().nMoney1 - (price - 1), 0);
  });
  Tap("pop/150");
  Tap("确定");
  Tap("确定");
  EXPECT_EQ(CloseBox(), "免费次数已用完且钱不够");
  EXPECT_EQ(Sent("ranse_cailiao").size(), sent);

  OnBoth([price](core::Core& core) { core.Get<core::Me>().AddMoney1(price * 100); });
  for (int pick = vip.max_free_collect + 1; pick < vip.max_collect; ++pick) {
    Tap("pop/150");
    Tap("确定");
    Tap("确定");
    TakeReward();
  }
  Tap("pop/150");
  EXPECT_EQ(BoxText(), "今日采摘数量已用完，明日再来采摘吧（PS:使用采摘券可以继续采摘）");
  EXPECT_FALSE(CanTap("确定"));
  EXPECT_TRUE(CanTap("取消")) << "the tickets or nothing";
  Tap("采摘券");
  EXPECT_EQ(CloseBox(), "当前采摘券数量不足");
}

// The stir and the speed-up ask with their costs in full; a finished bottle offers to be bottled.
TEST_F(WorkshopBoxes, TheStirAndTheSpeedUpAskWithTheirCostsAndAFinishedBottleIsBottled) {
  ToTheWorkshop();
  OnBoth([](core::Core& core) { core.Get<core::Me>().AddItem(PETAL, 31 - core.Get<core::Me>().GetItemCount(PETAL)); });
  Tap("pop/200");
  EXPECT_EQ(BoxText(), " 是否消耗15数量的原材料进行一次搅拌（当前拥有31个），搅拌可随机获得一种染料。");
  Tap("取消");
  const int powder = core().Get<core::Shop>().GetDyePowerList()[0].id;
  OnBoth([&](core::Core& core) { core.Get<core::Me>().AddItem(powder, 1); });
  Tap("pop/100");
  EXPECT_THAT(Screen(), HasSubstr("添加粉末"));
  Tap("list/1");
  Tap("BtnFunc");
  CloseBox();
  Tap("pop/250");
  EXPECT_EQ(BoxText(), "是否消耗15精力值，进行一键加速，一键加速可使所有制作中的染料制作瓶中的完成时间减去60分钟。");
  Tap("取消");
  Wait({.seconds = core().Get<core::Shop>().GetDyePowerList()[0].make_up_time + 2});
  ASSERT_EQ(Record().bottle_list[0].style, core::BOTTLE_DONE);
  Tap("pop/100");
  EXPECT_THAT(Screen(), HasSubstr("染色装瓶"));
  EXPECT_THAT(Screen(), Not(HasSubstr("添加粉末")));
  Tap("list/2");
  EXPECT_FALSE(IsOpen(UI_RECVREWARD)) << "the second row only closes the menu";
  EXPECT_EQ(Record().bottle_list[0].style, core::BOTTLE_DONE);
}

// The dyeing opens empty: no sample, its hint, a greyed button without price; a chosen sample's style lights the button
// with its price, a style owned greys it again. Its rules are the three steps of a dyeing, each followed by an empty
// line.
TEST_F(WorkshopBoxes, TheDyeingOpensEmptyAndItsButtonLightsForAStyleNotOwned) {
  ToTheWorkshop();
  Tap("pop/310");
  ASSERT_TRUE(IsOpen(UI_RANSE));
  EXPECT_EQ(TextOf(UI_RANSE, "txtCostumeCount"), "拥有0件");
  EXPECT_EQ(TextOf(UI_RANSE, "txtNoCostume"), "点击上方【添加服饰】，可以进行服装染色！");
  EXPECT_TRUE(At(UI_RANSE, "txtNoCostume").IsVisible());
  EXPECT_EQ(TextOf(UI_RANSE, "txtRanSeCost"), "未染色");
  EXPECT_EQ(At(UI_RANSE, "BtnRanSe").Images().normal, "image/ui/common/btn_size_4_disable_9sprite");
  EXPECT_FALSE(At(UI_RANSE, "txtRanSe").IsVisible());
  EXPECT_FALSE(At(UI_RANSE, "ImgCost").IsVisible());
  Tap("BtnGuide");
  ASSERT_TRUE(IsOpen(UI_LESSONRULE));
  EXPECT_EQ(TextOf(UI_LESSONRULE, "TxtTitle"), "染色step");
  EXPECT_THAT(At(UI_LESSONRULE, "TbvContent").Cells(),
              testing::ElementsAre("1.点击【添加服饰】，选择需要染色的样品服饰。\n",
                                   "2.每件样品服饰都有各自的染色方案，选择一种方案后，收集方案所需的材料。\n",
                                   "3.点击所需的材料可以查看获取途径，收集齐材料即可把样品染成所选的颜色。\n"));
  ui().CloseWindow(UI_LESSONRULE);

  Tap("btnCostumeBeforeKuang");
  Tap("GrdItems/0");
  Tap("BtnFunc");
  EXPECT_FALSE(At(UI_RANSE, "txtNoCostume").IsVisible());
  EXPECT_EQ(At(UI_RANSE, "BtnRanSe").Images().normal, "image/ui/common/btn_size_4_9sprite");
  EXPECT_EQ(TextOf(UI_RANSE, "txtRanSe"), "染色");
  EXPECT_TRUE(At(UI_RANSE, "txtRanSe").IsVisible());
  EXPECT_TRUE(At(UI_RANSE, "ImgCost").IsVisible());
  OnBoth([](core::Core& core) { core.Get<core::Me>().AddCostume(RED_STYLE); });
  Tap("btnRanSeStyle2");
  Tap("btnRanSeStyle1");
  EXPECT_EQ(TextOf(UI_RANSE, "txtRanSeCost"), "已染色");
  EXPECT_EQ(At(UI_RANSE, "BtnRanSe").Images().normal, "image/ui/common/btn_size_4_disable_9sprite");
  EXPECT_FALSE(At(UI_RANSE, "txtRanSe").IsVisible());
  EXPECT_FALSE(At(UI_RANSE, "ImgCost").IsVisible());
}

// A sample whose scheme offers no style leaves nothing to dye into: the dyeing says so and sends nothing.
TEST_F(WorkshopBoxes, ASampleWithoutAStyleHasNothingToDyeInto) {
  files.AppendTo("/common/dye/dye_scheme.csv", "150001,,,,,,,,,\n");
  ToTheWorkshop();
  Tap("pop/310");
  Tap("btnCostumeBeforeKuang");
  Tap("GrdItems/0");
  Tap("BtnFunc");
  ASSERT_EQ(TextOf(UI_RANSE, "txtCostumeName"), core().Get<core::Avatar>().GetCostumeSetting(150001)->name);
  Tap("BtnRanSe");
  EXPECT_EQ(TitledBox(host), Titled("提示", "未选择要染色的衣服!"));
  EXPECT_TRUE(Sent("ranse").empty());
}

// The dyeing opens on blank boards for its three styles; a sample shows its own buttons, the chosen one lit, its stars
// by its level, a finished mark on each style owned, and for the chosen style each material with held/needed, the rows
// past its recipe hidden.
TEST_F(WorkshopBoxes, TheStyleBoardsShowTheSamplesSchemeAndTheChosenStylesMaterials) {
  ToTheWorkshop();
  OnBoth([](core::Core& core) { core.Get<core::Me>().AddItem(2106, 1); });
  Tap("pop/310");
  ASSERT_TRUE(IsOpen(UI_RANSE));
  const auto styles = [this](std::string_view control) {
    std::vector<std::string> shown;
    for (int n = 1; n <= 3; ++n) {
      const auto& at = At(UI_RANSE, Text(control, n));
      shown.push_back(at.IsVisible() ? at.Content() : "-");
    }
    return shown;
  };
  const auto stars = [this] {
    int shown = 0;
    for (int star = 1; star <= 7; ++star) shown += At(UI_RANSE, Text("ImgCostumeStar", star)).IsVisible() ? 1 : 0;
    return shown;
  };
  const std::string BOARD = "image/ui/dye/dye_board";
  EXPECT_THAT(styles("imgRanSeStyle"), testing::ElementsAre(BOARD, BOARD, BOARD));
  EXPECT_THAT(styles("imgRanSeFinish"), testing::ElementsAre("-", "-", "-"));
  EXPECT_EQ(stars(), 1);
  for (int k = 1; k <= 4; ++k) EXPECT_FALSE(At(UI_RANSE, Text("ImgCaiLiaoKuang", k)).IsVisible()) << k;

  OnBoth([](core::Core& core) { core.Get<core::Me>().AddCostume(RED_STYLE); });
  Tap("btnCostumeBeforeKuang");
  Tap("GrdItems/0");
  Tap("BtnFunc");
  EXPECT_EQ(stars(), 3);
  const std::string FINISHED = "image/ui/dye/dye_finished";
  EXPECT_THAT(styles("imgRanSeFinish"), testing::ElementsAre(FINISHED, "-", "-"));
  using Materials = std::vector<std::string>;
  const struct {
    const char* button;
    std::vector<std::string> boards;
    Materials materials;
  } cases[] = {
      {nullptr,
       {"image/ui/dye/btn_red_selected", "image/ui/dye/btn_blue", "image/ui/dye/btn_gold"},
       {"红色染料 image/ui/item/item_2101_size_2 0/2"}},
      {"btnRanSeStyle2",
       {"image/ui/dye/btn_red", "image/ui/dye/btn_blue_selected", "image/ui/dye/btn_gold"},
       {"蓝色染料 image/ui/item/item_2106_size_2 1/2", "白色染料 image/ui/item/item_2111_size_2 0/1"}},
      {"btnRanSeStyle3",
       {"image/ui/dye/btn_red", "image/ui/dye/btn_blue", "image/ui/dye/btn_gold_selected"},
       {"金色染料 image/ui/item/item_2112_size_2 0/3", "金线 image/ui/item/item_4_size_2 0/1"}},
      {"btnRanSeStyle1",
       {"image/ui/dye/btn_red_selected", "image/ui/dye/btn_blue", "image/ui/dye/btn_gold"},
       {"红色染料 image/ui/item/item_2101_size_2 0/2"}},
  };
  for (const auto& [button, boards, materials] : cases) {
    if (button) Tap(button);
    const std::string label = button ? button : "at choosing";
    EXPECT_EQ(styles("imgRanSeStyle"), boards) << label;
    EXPECT_THAT(styles("imgRanSeFinish"), testing::ElementsAre(FINISHED, "-", "-")) << label;
    Materials shown;
    for (int k = 1; k <= 4; ++k) {
      const bool visible = At(UI_RANSE, Text("ImgCaiLiaoKuang", k)).IsVisible();
      for (const char* part : {"txtCaiLiaoName", "ImgCaiLiao", "txtCaiLiao"})
        EXPECT_EQ(At(UI_RANSE, Text(part, k)).IsVisible(), visible) << label << " " << part << k;
      if (visible)
        shown.push_back(Text(TextOf(UI_RANSE, Text("txtCaiLiaoName", k)), " ",
                             At(UI_RANSE, Text("ImgCaiLiao", k)).Content(), " ",
                             TextOf(UI_RANSE, Text("txtCaiLiao", k))));
    }
    EXPECT_EQ(shown, materials) << label;
  }
}

// A set whose reward is diamonds pays them, and its pop-up shows them.
TEST_F(WorkshopBoxes, ASetOfDiamondsPaysThemAndShowsThem) {
  ToTheWorkshop();
  OnBoth([](core::Core& core) {
    for (const int costume : {190012, 190013, 190014}) core.Get<core::Me>().AddCostume(costume);
  });
  const Number diamonds = base().Diamonds();
  Tap("pop/155");
  Tap("TBv/0");
  ASSERT_TRUE(IsOpen(UI_DYE_REWARD));
  Tap("BtnFunc");
  ASSERT_TRUE(IsOpen(UI_RECVREWARD));
  EXPECT_THAT(TakeReward(), HasSubstr("50"));
  EXPECT_EQ(base().Diamonds(), diamonds + 50);
}

// Donuts that would bring the vim past 100 ask first, naming the fewest that reach it: at 85 two are needed, at 90
// one. Two that bring 80 to exactly 100 are eaten without a question.
TEST_F(WorkshopBoxes, DonutsPastAFullVimAskAndNameTheFewestThatFillIt) {
  const struct {
    int vim;
    int used;  // 0: no question
  } cases[] = {{85, 2}, {90, 1}, {80, 0}};
  for (const auto& each : cases) {
    const int vim = each.vim;
    const int used = each.used;
    ToTheWorkshop();
    const TimeStamp now = game().Now();
    OnBoth([now, vim](core::Core& core) {
      ASSERT_TRUE(core.Get<core::Me>().UseVim(now, 100 - vim));
      core.Get<core::Me>().AddItem(1010491, 2);
    });
    Tap("btnAddVim");
    ASSERT_TRUE(IsOpen(UI_ITEM_EXCHANGE)) << vim;
    Tap("BtnMax");
    Tap("BtnExchange");
    if (used > 0) {
      EXPECT_EQ(BoxText(), Text("当前使用能量甜甜圈只能加到100，是否继续食用？(只会使用", used, "个)")) << vim;
      Tap("确定");
    }
    EXPECT_EQ(CloseBox(), "使用成功，精力值回复。") << vim;
    EXPECT_EQ(TextOf(UI_RANLIAO_VIM, "txtVim"), "100/100") << vim;
    Logout();
  }
}

}  // namespace
}  // namespace perlan::client

namespace perlan::client {
namespace {

// Opened again within its period, the shop shows the goods it has at once, asks for nothing and counts down.
TEST_F(Workshop, TheRandomShopOpenedAgainShowsItsGoodsWithoutAsking) {
  ToTheWorkshop();
  Tap("pop/300");
  ASSERT_TRUE(IsOpen(UI_RANDOM_SHOP));
  const auto shown = [this] {
    std::vector<std::string> slots;
    for (int slot = 1; slot <= 6; ++slot) {
      slots.push_back(Text(TextOf(UI_RANDOM_SHOP, Text("txtSellItemName", slot)), " ",
                           TextOf(UI_RANDOM_SHOP, Text("txtItemCostMoney", slot))));
    }
    return slots;
  };
  const std::vector<std::string> first = shown();
  const size_t asked = Sent("random_shop").size();
  Tap("UI_RANDOM_SHOP.BtnClose");
  ASSERT_FALSE(IsOpen(UI_RANDOM_SHOP));
  Wait({.minutes = 10});
  Tap("pop/300");
  ASSERT_TRUE(IsOpen(UI_RANDOM_SHOP));
  EXPECT_EQ(shown(), first);
  EXPECT_THAT(TextOf(UI_RANDOM_SHOP, "txtRefreshTime"), HasSubstr("刷新倒计时：03:49:"));
  EXPECT_EQ(TextOf(UI_RANDOM_SHOP, "txtRefreshItem"), "刷新道具");
  EXPECT_EQ(Sent("random_shop").size(), asked);
  // The countdown goes down a second each second.
  const auto secondsLeft = [this] {
    const std::string text = TextOf(UI_RANDOM_SHOP, "txtRefreshTime");
    const std::string clock = text.substr(text.size() - 8);
    return std::stoi(clock.substr(0, 2)) * 3600 + std::stoi(clock.substr(3, 2)) * 60 + std::stoi(clock.substr(6, 2));
  };
  for (int second = 0; second < 3; ++second) {
    const int before = secondsLeft();
    Wait({.seconds = 1});
    EXPECT_EQ(secondsLeft(), before - 1) << second;
  }
}

}  // namespace
}  // namespace perlan::client
