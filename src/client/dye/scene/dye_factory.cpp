// The dye workshop: petals are picked and stirred into powders, powders are processed into dyes in up to three bottles
// with the workshop's vim, and the dyeing, the catalogue, the rules and the random shop open from here. A bubble guide
// leads a new player through it in six steps.
#include "client/dye/dye.h"
#include "client/dye/ui/screens.h"
#include "client/dye/windows.h"
#include "client/item/exchange_window.h"
#include "client/item/item.h"
#include "client/player/player.h"
#include "client/reward/windows.h"
#include "client/runtime/client.h"
#include "client/scene/script.h"
#include "common/time.h"
#include "core/item/item.h"
#include "core/shop/shop.h"
#include "core/vip/vip.h"

namespace perlan::client {
namespace {

// Turns touches on the workshop's controls into checks, questions and requests, and draws what the
// records say. Requests about materials leave through RanSeCaiLiao; their answers come back to
// OnRanSeCaiLiao, which announces the result, updates the vim panel and redraws the scene with
// dyeFactoryRefresh. Bottles, guide step and picks are read from core::Shop whenever they are
// needed, while the scene itself keeps only what it has drawn, the open menu and the running stir
// animation. A timer moves the clocks each second and reports a bottle whose time is over.
constexpr char TITLE[] = "提示";
constexpr int NPC_ID = 222;
// Whatever takes a touch goes on this layer, as OnPopTouched ignores pops of the others. The
// bottles' pictures and the stirring go on the next, the time plates and guide bubbles on the
// third.
constexpr int CONTROL_LAYER = 3;
constexpr int BOTTLE_LAYER = 4;
constexpr int PLATE_LAYER = 5;
constexpr Number STIR_SECONDS = 3;
constexpr char STIR_PICTURE[] = "image/ui/dye/jiaobandonghua";

// The ids 100 to 102 are the three bottles, told apart by their distance from POP_BOTTLE, so no
// other control may take one of them.
enum Control : int {
  POP_BOTTLE = 100,  // and the next two
  POP_PICK = 150,
  POP_CATALOGUE = 155,
  POP_RULES = 160,
  POP_STIR = 200,
  POP_ACCELERATE = 250,
  POP_RANDOM_SHOP = 300,
  POP_DYEING = 310,
  POP_RED_DOT = 320,
};

struct PopLook {
  Control id;
  Point at;
  std::vector<std::string> images;
};
// The guide bubbles repeat these places: each has the x of its control and stands 0.08 away in y,
// so a control that is moved needs its bubble moved too. The stirring picture likewise repeats the
// place of POP_STIR.
const std::array<PopLook, 7> CONTROLS{{
    {POP_PICK, {0.12, 0.3}, {"image/ui/dye/zaicai", "image/ui/dye/zaicai_hl"}},
    {POP_RULES, {0.93, 0.88}, {"image/ui/dye/shuoming"}},
    {POP_CATALOGUE, {0.85, 0.88}, {"image/ui/dye/tujian"}},
    {POP_STIR, {0.28, 0.3}, {"image/ui/dye/jiaoban", "image/ui/dye/jiaoban_hl"}},
    {POP_RANDOM_SHOP, {0.9, 0.55}, {"image/scene/trigger/shop_icon"}},
    {POP_DYEING, {0.88, 0.3}, {"image/ui/dye/ranse", "image/ui/dye/ranse_hl"}},
    {POP_ACCELERATE, {0.72, 0.18}, {"image/ui/dye/jiasu", "image/ui/dye/jiasu_hl"}},
}};
constexpr Point RED_DOT_AT{0.92, 0.58};
// The first value is also the x of the third guide bubble, which points at bottle 1.
constexpr std::array<Number, 3> BOTTLE_X{0.45, 0.55, 0.65};
constexpr Number BOTTLE_Y = 0.35;
constexpr Number PLATE_Y = 0.5;

// The index of a bubble in GUIDE is its step: 0 pick, 1 stir, 2 first bottle, 3 accelerate, 4
// random shop, 5 dyeing. The calls of Guide use the same numbers.
struct GuideBubble {
  Point at;
  const char* frame;
  const char* text;
};
// Each bubble stands closer to its own control than to any other thing that takes a touch.
constexpr std::array<GuideBubble, 6> GUIDE{{
    {{0.12, 0.38}, "image/ui/guide/guide_frame_left", "点击采摘可以获得搅拌所需的鲜花花瓣！"},
    {{0.28, 0.38}, "image/ui/guide/guide_frame_left", "让我们将鲜花花瓣搅拌成染色粉末吧！"},
    {{0.45, 0.43}, "image/ui/guide/guide_frame_right", "添加染色粉末，制作成可使用的染色剂吧！"},
    {{0.72, 0.26}, "image/ui/guide/guide_frame_bottom_right", "点击加速，可以大大加快生产速度"},
    {{0.9, 0.47}, "image/ui/guide/guide_frame_bottom_right", "随机商店有丰富的染色工坊所需的服装和材料！"},
    {{0.88, 0.22}, "image/ui/guide/guide_frame_right", "尝试着制作一件衣服吧！"},
}};

// Each paragraph is followed by an empty line.
const std::vector<std::string> RULES{
    "1.染色前需要先采摘鲜花获得原材料，每天可以免费采摘6次。\n",
    "2.搅拌鲜花花瓣可以获得染色粉末，每次搅拌消耗15点精力值。\n",
    "3.精力值每15分钟回复1点，最多100点，食用能量甜甜圈也可以回复精力值。\n",
    "4.染色粉末放入染料制作瓶可以制成染料，制作过程可以一键加速。\n",
    "5.在随机商店购买未染色的样品服饰，选择染色方案，放入所需的染料和辅助材料即可染色。\n",
    "6.随机商店出售可染色的服饰、染料和辅助材料，每天8:00和20:00自动刷新。\n",
};

// Fractions are dropped and negative times read as zero: 3725.9 gives 01:02:05. Hours are not
// wrapped at a day, so 90000 seconds give 25:00:00.
std::string Clock(Number seconds) {
  const int whole = std::max(0, FloorToInt(seconds));
  return Format("%02d:%02d:%02d", whole / 3600, whole / 60 % 60, whole % 60);
}

class DyeFactory final : public SceneClass {
 public:
  using SceneClass::SceneClass;

  // What is remembered of an earlier visit is dropped without deleting anything from the stage.
  // The red dot must be decided before dyeFactoryRefresh, which draws it.
  void OnEnter() override {
    stir_.reset();
    menu_.reset();
    drawn_ = {};
    // The dot shows when there is no shop record yet or when the shop is due for its refresh. In
    // the second case the check also opens the shop window.
    redDot_ = !core.Get<core::Shop>().GetRandomShopInfo() || CheckRandomShopSelfRefreshTime();
    dyeFactoryRefresh();
    RanSeCaiLiao({.ntype = core::TYPE_RANLIAO_TIME_REFRESH});
    game.Get<Ui>().OpenWindow(UI_RANLIAO_VIM, {.fnAdd = Keep([this] { AddVim(); })});
  }

  // A stir that has run for STIR_SECONDS ends here: its picture goes first, then its follow-up
  // opens the reward. stir_ is emptied before the follow-up runs, so a new stir could start from
  // there.
  void OnRefresh() override {
    if (stir_ && Time::CalcTimeStampDiff(game.Now(), stir_->start) >= STIR_SECONDS) {
      const Stir done = *std::exchange(stir_, std::nullopt);
      stage.DelImage(done.picture);
      done.then();
    }
    StartTimer();
  }

  void OnLeave() override { EndTimer(timer_); }

  void OnPopTouched(SceneId pop) override {
    // Images and texts on the other layers are no controls.
    if (pop.layer != CONTROL_LAYER) return;
    switch (pop.id) {
      case POP_PICK:
        return OnPick();
      case POP_CATALOGUE:
        game.Get<Ui>().OpenWindow(UI_RANSE_TUJIAN);
        return;
      case POP_RULES:
        game.Get<Ui>().OpenWindow(UI_LESSONRULE, {.sTitle = "染色工坊", .tbContent = RULES});
        return;
      case POP_STIR:
        return OnStir();
      case POP_ACCELERATE:
        return OnAccelerate();
      case POP_RANDOM_SHOP:
        Guide(4);
        // The flag has to go along with the pop, or the next dyeFactoryRefresh would draw the dot
        // again.
        redDot_ = false;
        stage.DelPop({CONTROL_LAYER, POP_RED_DOT});
        game.Get<Ui>().OpenWindow(UI_RANDOM_SHOP);
        return;
      case POP_DYEING:
        Guide(5);
        game.Get<Ui>().OpenWindow(UI_RANSE, NPC_ID);
        return;
      default:
        // Pop 101 is bottle 2: 101 - 100 + 1.
        if (pop.id >= POP_BOTTLE && pop.id < POP_BOTTLE + 3) OnBottle(pop.id - POP_BOTTLE + 1);
        return;
    }
  }

  // The first row is the action and the second cancels; either way the menu is closed and
  // forgotten first. Lists other than the open menu are ignored.
  void OnSceneListTouched(SceneId list, int row) override {
    if (!menu_ || list != menu_->list) return;
    const Menu menu = *std::exchange(menu_, std::nullopt);
    stage.DelSelectList(menu.list);
    if (row != 1) return;
    // The style is the one the bottle had when the menu opened, so the action is the one the
    // player read in the row, even if the bottle has changed since.
    if (menu.style == core::BOTTLE_DONE) {
      RanSeCaiLiao({.ntype = core::TYPE_RANLIAO_GETT3, .nbottle = menu.bottle});
      return;
    }
    const int bottle = menu.bottle;
    game.Get<Ui>().OpenWindow(UI_RANLIAO_BAG,
                              {.fnChoose = Keep([this, bottle](const core::DyePowder& powder) {
                                 // The cost depends on the powder, so the vim can only be checked
                                 // once one is chosen.
                                 if (Vim() < powder.cost_vim) {
                                   return Notice("当前精力值不足，休息一会吧（PS:食用能量甜甜圈可以快速提示精力值哦）");
                                 }
                                 RanSeCaiLiao({.ntype = core::TYPE_RANLIAO_ADDT2, .nbottle = bottle, .nId = powder.id});
                               })});
  }

  // The answer's type picks the message or the reward window. Types without a case of their own,
  // such as the guide's step or the timer's report, still reach the two updates at the end.
  void OnRanSeCaiLiao(const core::RanliaoAnswer& answer) override {
    const core::RanseCailiaoSetting& setting = core.Get<core::Shop>().GetRanseCailiaoSetting();
    switch (answer.ntype) {
      case core::TYPE_RANLIAO_GETT1:
      case core::TYPE_RANLIAO_USECOLLECTITEM:
        Reward(setting.collectItemId, answer.item_count);
        break;
      // The reward waits until the stirring has played. The two values are copied out, since the
      // answer is only a reference and the follow-up runs seconds later.
      case core::TYPE_RANLIAO_GETT2: {
        const std::optional<int> powder = answer.T2Id;
        const std::optional<int> count = answer.item_count;
        CreateStirAnimation([this, powder, count] {
          if (powder) Reward(*powder, count);
        });
        break;
      }
      case core::TYPE_RANLIAO_BUYBOTTLE:
        Notice("购买成功！");
        break;
      case core::TYPE_RANLIAO_ADDT2:
        Notice("添加成功，精力值扣除。");
        break;
      case core::TYPE_RANLIAO_GETT3:
        // An answer without an item opens no reward window, but the bottles are redrawn all the
        // same.
        if (answer.reward_item_id) Reward(*answer.reward_item_id, answer.reward_item_count);
        break;
      case core::TYPE_RANLIAO_ALLFIRE:
        Notice("一键加速成功。制作染色剂时间减少60分钟。");
        break;
      case core::TYPE_RANLIAO_USE99:
        Notice("使用成功，精力值回复。");
        break;
      default:
        break;
    }
    // The panel is updated only if it can be found; the scene's own drawing doesn't depend on it.
    if (const auto panel = game.Get<Ui>().FindWindow(UI_RANLIAO_VIM)) panel->UpdateVim();
    dyeFactoryRefresh();
  }

 private:
  // The follow-up runs once, either when the time is over or when the next stir cuts this one
  // short.
  struct Stir {
    TimeStamp start;
    SceneId picture;
    std::function<void()> then;
  };
  // Filled by OnBottle and taken out again by OnSceneListTouched.
  struct Menu {
    SceneId list;
    int bottle = 0;
    core::BottleStyle style = core::BOTTLE_EMPTY;
  };
  // What was drawn for a bottle, so that it can be taken away again.
  struct BottleDrawing {
    // An id is held only as long as its image or text is on the stage; whoever deletes the thing
    // must empty the id as well.
    std::optional<SceneId> lock, powder, bubbling, plate, clock;
    // The text now on the plate, which lets ShowClock skip a drawing that would change nothing.
    std::string shownClock;
  };
  struct Drawn {
    std::optional<SceneId> guideFrame, guideText;
    std::array<BottleDrawing, 3> bottles;
  };

  // Read anew at each use, so that a drawing after an answer sees the record as it is then.
  const core::DyeWorkshopRecord& Workshop() const { return core.Get<core::Shop>().GetRanSeCaiLiao(); }
  int GuideStep() const { return Workshop().nGuide; }
  int Vim() const { return core.Get<core::Me>().GetVim(game.Now()); }
  void Notice(std::string text) { game.Get<Ui>().Notice(TITLE, std::move(text)); }

  // True only says that the request was sent; what comes of it is told by the answer. A request
  // that could not be sent gives a notice and no waiting sign.
  bool RanSeCaiLiao(const core::RanliaoRequest& request) {
    if (!game.Get<Client>().PostSync(core::action::RANSE_CAILIAO, request, Send::Now)) {
      Notice("操作失败，请重试！");
      return false;
    }
    game.Get<Ui>().ShowWaiting();
    return true;
  }

  // The control that the step points at sends the step on before its own checks.
  void Guide(int step) {
    // A control touched out of turn sends nothing: at step 2 only Guide(2) gets through. The
    // bubble itself moves when GuideCheck next reads the record.
    if (GuideStep() == step) RanSeCaiLiao({.ntype = core::TYPE_RANLIAO_GUDIE_NEXT, .nGuide = step});
  }

  void Reward(int item, std::optional<int> count) {
    game.Get<Ui>().OpenWindow(UI_RECVREWARD, {.tbReward = {.nItemId = item, .nItemCount = count}});
  }

  // More than a question: when at least RANDOM_SHOP_PERIOD has passed since the shop's own
  // refresh, this opens the shop window, has it ask for a refresh and answers true. Without a shop
  // record or a refresh time it answers false and opens nothing.
  bool CheckRandomShopSelfRefreshTime() {
    const core::RandomShopRecord* shop = core.Get<core::Shop>().GetRandomShopInfo();
    if (!shop || !shop->tbSelfRefreshTime) return false;
    if (core::Zone8Stamp::Of(game.Now()).SecondsSince(*shop->tbSelfRefreshTime) < core::RANDOM_SHOP_PERIOD) {
      return false;
    }
    game.Get<Ui>().OpenWindow(UI_RANDOM_SHOP);
    // The request goes through the window, so it is made only if the window did open.
    if (const auto screen = game.Get<Ui>().FindOpenWindow(UI_RANDOM_SHOP)) {
      screen->RandomShop({.ntype = core::RANDOM_SHOP_SELF_REFRESH});
    }
    return true;
  }

  // Runs on entering and again after each answer, so every step must bear repeating. Pops are
  // added under fixed ids; images and texts get new ids and are therefore removed first.
  void dyeFactoryRefresh() {
    GuideCheck();
    for (const PopLook& control : CONTROLS) {
      stage.AddPop(control.id, {CONTROL_LAYER, control.at.x, control.at.y}, control.images);
    }
    if (redDot_) {
      stage.AddPop(POP_RED_DOT, {CONTROL_LAYER, RED_DOT_AT.x, RED_DOT_AT.y}, {"image/ui/common/notify_icon_style_2"});
    }
    for (int n = 1; n <= 3; ++n) DrawBottle(n);
    StartTimer();
  }

  void GuideCheck() {
    if (drawn_.guideFrame) stage.DelImage(*std::exchange(drawn_.guideFrame, std::nullopt));
    if (drawn_.guideText) stage.DelText(*std::exchange(drawn_.guideText, std::nullopt));
    // Nth counts from 1 and the steps from 0, so step 0 takes the first bubble. From step 6 on
    // there is none, the old one is already gone, and the guide is over.
    const GuideBubble* step = Nth(GUIDE, GuideStep() + 1);
    if (!step) return;
    drawn_.guideFrame = stage.AddImage(step->frame, {PLATE_LAYER, step->at.x, step->at.y});
    drawn_.guideText = stage.AddText(step->text, {PLATE_LAYER, step->at.x, step->at.y});
  }

  // Emptying the id along with the image makes a second call do nothing. It is for images only;
  // texts go through DelText.
  void Remove(std::optional<SceneId>& image) {
    if (image) stage.DelImage(*std::exchange(image, std::nullopt));
  }

  // Draws one bottle, n from 1 to 3, from its record: the hand to touch, the lock, the powder with
  // its bubbles, and the time plate. Each old piece is removed before the test for a new one, so a
  // bottle that was emptied or unlocked leaves nothing behind.
  void DrawBottle(int n) {
    const core::DyeBottle& bottle = Workshop().bottle_list[n - 1];
    BottleDrawing& drawing = drawn_.bottles[n - 1];
    const Number x = BOTTLE_X[n - 1];
    const int pop = POP_BOTTLE + n - 1;
    const bool processing = bottle.owner && bottle.style == core::BOTTLE_PROCESSING;
    // A bottle at work loses its hand, so it can't be touched until it is done; a locked one keeps
    // it, because touching is how it is bought.
    if (processing) {
      stage.DelPop({CONTROL_LAYER, pop});
    } else {
      stage.AddPop(pop, {CONTROL_LAYER, x, BOTTLE_Y}, {"image/ui/dye/shouzhi"});
    }
    Remove(drawing.lock);
    if (!bottle.owner) drawing.lock = stage.AddImage("image/ui/dye/dye_lock_bottom", {BOTTLE_LAYER, x, BOTTLE_Y});
    Remove(drawing.powder);
    Remove(drawing.bubbling);
    // The bottle may hold no item, and the item may have no powder setting. Either leaves the
    // pointer null and the bottle drawn as empty.
    const core::DyePowder* powder = bottle.item ? core.Get<core::Shop>().GetDyePowerListById(*bottle.item) : nullptr;
    const bool filled = bottle.owner && bottle.style != core::BOTTLE_EMPTY && powder;
    if (filled) {
      drawing.powder = stage.AddImage(Text("image/ui/dye/", powder->making_img), {BOTTLE_LAYER, x, BOTTLE_Y});
      drawing.bubbling = stage.AddImage("image/ui/dye/bubble_dye_making", {BOTTLE_LAYER, x, BOTTLE_Y});
    }
    Remove(drawing.plate);
    if (drawing.clock) stage.DelText(*std::exchange(drawing.clock, std::nullopt));
    // The plate and its text are gone by now; the remembered text has to follow them.
    drawing.shownClock.clear();
    // A finished bottle shows zeros without asking for its time. For one at work without a known
    // time the plate is drawn with an empty text.
    if (filled) ShowClock(n, bottle.style == core::BOTTLE_DONE ? "00:00:00" : CheckRefreshTime(bottle).value_or(""));
  }

  void ShowClock(int n, const std::string& text) {
    BottleDrawing& drawing = drawn_.bottles[n - 1];
    // The timer calls this every second, so an unchanged text is left alone. The clock is tested
    // too, since an empty text equals the cleared shownClock although nothing has been drawn yet.
    if (drawing.shownClock == text && drawing.clock) return;
    const Number x = BOTTLE_X[n - 1];
    // The plate stays while the text on it is replaced.
    if (!drawing.plate) drawing.plate = stage.AddImage("image/ui/garden/garden_time_bg", {PLATE_LAYER, x, PLATE_Y});
    if (drawing.clock) stage.DelText(*drawing.clock);
    drawing.clock = stage.AddText(text, {PLATE_LAYER, x, PLATE_Y});
    drawing.shownClock = text;
  }

  // The time left, in whole seconds.
  std::optional<std::string> CheckRefreshTime(const core::DyeBottle& bottle) const {
    const std::optional<Number> left = core.Get<core::Shop>().GetBottleSecondsLeft(bottle, game.Now());
    if (!left) return std::nullopt;
    return Clock(*left);
  }

  void StartTimer() {
    // Both entering and refreshing come here; a timer that is already running is kept, so that
    // there are never two.
    if (!timer_) timer_ = SetTimer(1, [this] { return OnSecTimer(); });
  }

  // The text rounds down, so it reads zero a second early: a bottle is sent on when the rule finds it over.
  bool OnSecTimer() {
    for (int n = 1; n <= 3; ++n) {
      const core::DyeBottle& bottle = Workshop().bottle_list[n - 1];
      if (!bottle.owner || bottle.style != core::BOTTLE_PROCESSING) continue;
      const std::optional<Number> left = core.Get<core::Shop>().GetBottleSecondsLeft(bottle, game.Now());
      if (left && *left <= 0) {
        // One report is sent per tick. If two bottles are over at once, the second waits for a
        // later tick, and its clock isn't moved in this one.
        RanSeCaiLiao({.ntype = core::TYPE_RANLIAO_TIMER, .nbottle = n});
        return true;
      }
      if (left) ShowClock(n, Clock(*left));
    }
    return true;
  }

  void OnPick() {
    Guide(0);
    const core::VipLevelSetting& vip = core.Get<core::Vip>().GetOwnVipSetting();
    const core::DyePicks picks = core.Get<core::Shop>().GetDyePicks(game.Now());
    // With the day's picks used up only tickets are offered, as they don't count against the
    // limit.
    if (picks.all >= vip.max_collect) {
      return game.Get<Ui>().Confirm(TITLE, "今日采摘数量已用完，明日再来采摘吧（PS:使用采摘券可以继续采摘）",
                                    {"采摘券", "取消"}, Keep([this] { UseTickets(); }));
    }
    // The number told is what is left of the whole day's limit: with a limit of 20 and 5 picks
    // made it reads 15/20.
    game.Get<Ui>().Ask(
        TITLE,
        Text("今日可采摘次数", vip.max_collect - picks.all, "/", vip.max_collect, "(其中免费次数", vip.max_free_collect,
             "次),是否进行一次采摘?（使用采摘券可进行一次采摘，并且不消耗今日可采摘次数）"),
        {"确定", "采摘券", "取消"}, Keep([this](int button) {
          // Buttons count from 1. The third is cancel and needs no branch.
          if (button == 1) Pick();
          if (button == 2) UseTickets();
        }));
  }

  // A free pick is sent at once; a paid one is asked about first. The request is the same for both
  // and carries no price.
  void Pick() {
    const core::VipLevelSetting& vip = core.Get<core::Vip>().GetOwnVipSetting();
    if (core.Get<core::Shop>().GetDyePicks(game.Now()).free < vip.max_free_collect) {
      RanSeCaiLiao({.ntype = core::TYPE_RANLIAO_GETT1});
      return;
    }
    const Number price = core.Get<core::Shop>().GetRanseCailiaoSetting().collectMoney;
    game.Get<Ui>().Confirm(TITLE, Text("是否消耗", price, "钞票收集材料？"), Keep([this, price] {
                             // The money is looked at when the player agrees, not when the
                             // question opens, and against the price she was shown.
                             if (core.Get<core::Me>().GetBaseAttrib().nMoney1 < price)
                               return Notice("免费次数已用完且钱不够");
                             RanSeCaiLiao({.ntype = core::TYPE_RANLIAO_GETT1});
                           }));
  }

  void UseTickets() {
    const int ticket = core.Get<core::Shop>().GetRanseCailiaoSetting().addCollectItemId;
    // Checked first, because the window opened below is for using tickets, not for buying them.
    if (core.Get<core::Me>().GetItemCount(ticket) < 1) return Notice("当前采摘券数量不足");
    game.Get<Ui>().OpenWindow(
        UI_ITEM_EXCHANGE, {.goods = {core::GoodsKind::Item, ticket},
                           .terms = Exchange<TYPE_ITEM_USE>{.fnCallback = Keep([this](int count) {
                                                              RanSeCaiLiao({.ntype = core::TYPE_RANLIAO_USECOLLECTITEM,
                                                                            .useCollectItem_count = count});
                                                            })}});
  }

  void OnStir() {
    // This comes before the guide, so a touch during the animation doesn't send the step on.
    if (stir_) return Notice("正在播放动画，请稍候再试！");
    Guide(1);
    const core::RanseCailiaoSetting& setting = core.Get<core::Shop>().GetRanseCailiaoSetting();
    if (Vim() < setting.costVim) {
      return Notice("今天有点疲惫啦！休息一下吧。(PS:食用能量甜甜圈可以快速提升精力值哦) ");
    }
    const int petals = core.Get<core::Me>().GetItemCount(setting.collectItemId);
    // With 12 petals held and 20 needed, the notice tells the 12 and nothing is asked.
    if (petals < setting.costT1count) {
      return Notice(Text("当前原材料的数量不足（当前拥有", petals, "个），采摘可以获得更多的原材料哦。"));
    }
    game.Get<Ui>().Confirm(TITLE,
                           Text(" 是否消耗", setting.costT1count, "数量的原材料进行一次搅拌（当前拥有", petals,
                                "个），搅拌可随机获得一种染料。"),
                           Keep([this] { RanSeCaiLiao({.ntype = core::TYPE_RANLIAO_GETT2}); }));
  }

  // An answer to a second stir may come while the first still plays. The first is then ended early
  // and its reward opened, or it would be lost when stir_ is overwritten.
  void CreateStirAnimation(std::function<void()> then) {
    if (stir_) {
      const Stir shown = *std::exchange(stir_, std::nullopt);
      stage.DelImage(shown.picture);
      shown.then();
    }
    const SceneId picture = stage.AddImage(STIR_PICTURE, {BOTTLE_LAYER, 0.28, 0.3});
    stir_ = Stir{game.Now(), picture, std::move(then)};
  }

  void OnBottle(int n) {
    const core::DyeBottle& bottle = Workshop().bottle_list[n - 1];
    if (!bottle.owner) {
      // The price in this text is written out by hand, while the check below uses
      // DYE_BOTTLE_COST_MONEY2; the two have to be changed together.
      return game.Get<Ui>().Confirm(TITLE, "200钻解锁一个染料制作瓶，解锁染色瓶可以大大加速制作染料的工作效率",
                                    Keep([this, n] {
                                      if (game.Get<Player>().CheckMoney(0, core::DYE_BOTTLE_COST_MONEY2)) {
                                        RanSeCaiLiao({.ntype = core::TYPE_RANLIAO_BUYBOTTLE, .nbottle = n});
                                      }
                                    }));
    }
    // Only the first bottle belongs to the guide, as the bubble of step 2 stands at it. A locked
    // bottle has returned before this.
    if (n == 1) Guide(2);
    if (bottle.style == core::BOTTLE_PROCESSING) {
      return Notice("稍等片刻，染色剂正在制作中！（PS：一键加速可以大大增快制作速度哦！）");
    }
    // Only one menu may be open: touching another bottle replaces the list, and menu_ then knows
    // only the new one.
    if (menu_) stage.DelSelectList(menu_->list);
    const bool done = bottle.style == core::BOTTLE_DONE;
    // The action must stay the first row, as OnSceneListTouched acts on row 1 alone.
    const std::vector<host::SelectionRow> rows{{.text = done ? "染色装瓶" : "添加粉末"}, {.text = "取消"}};
    const SceneId list =
        stage.AddSelectList("", {CONTROL_LAYER, BOTTLE_X[n - 1], BOTTLE_Y + 0.1}, rows, host::Unfold::Upward);
    menu_ = Menu{list, n, bottle.style};
  }

  void OnAccelerate() {
    Guide(3);
    const auto& bottles = Workshop().bottle_list;
    // One bottle at work is enough, since the request speeds up all of them and names none.
    if (!FindBy(bottles, &core::DyeBottle::style, core::BOTTLE_PROCESSING)) {
      return Notice("当前没有可加速的染料制作！");
    }
    const int cost = core.Get<core::Shop>().GetRanseCailiaoSetting().costVimAllReduceTime;
    game.Get<Ui>().Confirm(
        TITLE,
        Text("是否消耗", cost, "精力值，进行一键加速，一键加速可使所有制作中的染料制作瓶中的完成时间减去60分钟。"),
        Keep([this, cost] {
          // Vim may have been spent while the question was open, so it is compared when the player
          // agrees, against the cost she was shown.
          if (Vim() < cost) return Notice("今天有点疲惫啦！休息一下吧。（PS:食用能量甜甜圈可以快速提示精力值哦）");
          RanSeCaiLiao({.ntype = core::TYPE_RANLIAO_ALLFIRE});
        }));
  }

  // A full player gets a notice, one who holds a doughnut the window for using it, and one without
  // the window for buying it.
  void AddVim() {
    const int vim = Vim();
    if (vim >= core::VIM_MAX) return Notice("当前精力值已满！");
    const core::RanseCailiaoSetting& setting = core.Get<core::Shop>().GetRanseCailiaoSetting();
    const int donut = setting.addVimItemId;
    if (core.Get<core::Me>().GetItemCount(donut) >= 1) {
      const int per = setting.addVimValue;
      game.Get<Ui>().OpenWindow(
          UI_ITEM_EXCHANGE,
          {.goods = {core::GoodsKind::Item, donut},
           .terms = Exchange<TYPE_ITEM_USE>{
               .fnCallback = Keep([this, vim, per](int count) {
                 // vim is the value from when the window was opened. At 60 with 20 for each, two
                 // make exactly 100 and go through without a question when VIM_MAX is 100.
                 if (vim + per * count <= core::VIM_MAX) {
                   RanSeCaiLiao({.ntype = core::TYPE_RANLIAO_USE99, .use99_count = count});
                   return;
                 }
                 // The number needed to reach the limit, rounded up. With a limit of 100, vim 50
                 // and 20 for each, 50 / 20 gives 2, which only reaches 90, so it becomes 3.
                 int used = (core::VIM_MAX - vim) / per;
                 if (vim + per * used < core::VIM_MAX) ++used;
                 game.Get<Ui>().Confirm(
                     TITLE, Text("当前使用能量甜甜圈只能加到100，是否继续食用？(只会使用", used, "个)"),
                     Keep([this, count] { RanSeCaiLiao({.ntype = core::TYPE_RANLIAO_USE99, .use99_count = count}); }));
               })}});
      return;
    }
    // The setting may be missing; both prices then go in as 0.
    const core::ItemSetting* item = core.Get<core::Item>().GetItemSetting(donut);
    game.Get<Ui>().OpenWindow(
        UI_ITEM_EXCHANGE,
        {.goods = {core::GoodsKind::Item, donut},
         .terms = Exchange<TYPE_GARDEN_SHOP>{
             .price = {.price1 = item ? item->buy1 : 0, .price2 = item ? item->buy2 : 0},
             .fnCallback = Keep([this, donut](int count) { game.Get<Item>().BuyItem(donut, count); })}});
  }

  std::optional<Stir> stir_;
  std::optional<Menu> menu_;
  Drawn drawn_;
  TimerId timer_;
  // Kept apart from the pop because each redraw decides by it whether to add the dot again.
  bool redDot_ = false;
};

}  // namespace

void RegisterDyeFactory(Game& game) { game.Get<Scene>().AddClass<DyeFactory>("dye_factory"); }

}  // namespace perlan::client
