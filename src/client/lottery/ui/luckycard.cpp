// The fortune-card lottery screen, its pages: the classic page with the diamond and the cash draw side by side, and a
// page for each new card series with its single and ten-card draw. Each shows prices, discounts, free draws, tickets,
// the day's draws left, the limited goods and the countdowns.
#include "client/lottery/ui/luckycard.h"

#include "client/activity/activity.h"
#include "client/ibshop/windows.h"
#include "client/item/item.h"
#include "client/item/windows.h"
#include "client/lbs/lbs.h"
#include "client/lbs/windows.h"
#include "client/lottery/ui/screens.h"
#include "client/runtime/client.h"
#include "client/scene/scene.h"
#include "client/shared/social_texts.h"
#include "common/time.h"
#include "core/activity/activity.h"
#include "core/activity/duty.h"
#include "core/item/item.h"
#include "core/me/me.h"
#include "core/view.h"
#include "core/vip/vip.h"
#include "host/sound.h"

namespace perlan::client {
namespace {

constexpr char MUSIC[] = "audio/music/bgm_constellation";
constexpr char GOLD[] = "#F0D019";
constexpr char WHITE[] = "#FFFFFF";
// A profile that doesn't come in time leaves the screen without a constellation.
constexpr Number PROFILE_TIME_OUT = 10;
// One timer at this pace serves both the money texts and the wait for the profile.
constexpr Number MONEY_POLL = 0.5;
constexpr Number WITCH_FLOAT = 3;
constexpr char HELP_TEXT[] = "填写您的生日信息，买到与您填写相同的星座会增加进度，集满进度可免费购买一次";

// 8 for 0.8, 8.5 for 0.85.
Number DiscountFigure(Number discount) { return std::floor(discount * 100 + 0.5) / 10; }

// The fraction is dropped: 3725.9 gives 01:02:05. Hours aren't wrapped into days, so a full day
// reads 24:00:00.
std::string Clock(Number seconds) {
  const int whole = FloorToInt(seconds);
  return Format("%02d:%02d:%02d", whole / 3600, whole / 60 % 60, whole % 60);
}

}  // namespace

// The order matters: the pages are collected, then one is chosen, and only then are the money and
// the page drawn, since both read the settings of the chosen page's lottery. The profile is only
// asked for here; Poll picks up the answer later.
void LuckyCard::OnOpen(const LuckyCardArgs& args) {
  then_ = args.fnCallback;
  tenStep_ = 0;
  brag_ = false;
  pages_.clear();
  // A series with a time limit gets a page only while its event runs, so the same series can have
  // another page number at the next opening.
  for (const core::LuckTypeEntry& entry : core::LUCK_TYPE_LIST) {
    if (!entry.time_limit || core.Get<core::Activity>().CheckLotteryTypeIsActive(game.Now(), entry.low))
      pages_.push_back(entry);
  }
  // Pages count from 1. The screen opens on the last page, in the starter edition on the second at
  // most.
  page_ = game.Get<Client>().IsStarterEdition() ? std::min(2, Count(pages_)) : Count(pages_);
  if (args.nLotteryType) {
    for (int n = 1; n <= Count(pages_); ++n) {
      const core::LuckTypeEntry& entry = pages_[n - 1];
      // The lottery asked for is found by any of the three types of a page; if none matches, the
      // default page stays.
      if (entry.low == *args.nLotteryType || entry.high == *args.nLotteryType || entry.ex == *args.nLotteryType) {
        page_ = n;
      }
    }
  }
  WriteMoney();
  Hide("ImgFreeTime");
  witchFloat_ = Float({"ImgWitch"}, WITCH_FLOAT);
  ShowSelect();
  waiting_ = true;
  game.Get<Ui>().ShowWaiting();
  game.Get<Lbs>().AccountProfile(core.Get<core::Me>().GetAccount());
  // After the time-out waiting_ is off, so Poll no longer looks for the profile and a late one is
  // ignored.
  waitTimer_ = SetTimer(PROFILE_TIME_OUT, [this] {
    if (!waiting_) return;
    waiting_ = false;
    game.Get<Ui>().CloseWaiting();
  });
  pollTimer_ = SetTimer(MONEY_POLL, [this] {
    Poll();
    return true;
  });
  game.host.sound.PlayMusic(MUSIC, true);

  CloseOn("BtnReturn");
  for (const char* button : {"BtnDiamondBg", "BtnBuyDiamond"}) {
    OnClick(button, [this] { game.Get<Ui>().OpenWindow(UI_IBSHOP, {.nPage = IBSHOP_MONEY2}); });
  }
  for (const char* button : {"BtnMoneyBg", "BtnBuyMoney"}) {
    OnClick(button, [this] { game.Get<Ui>().OpenWindow(UI_IBSHOP, {.nPage = IBSHOP_MONEY1}); });
  }
  OnClick("BtnSecret", [this] {
    if (Starter()) return;
    // StartSingle takes no argument, so the lottery is chosen through drawType_ beforehand.
    drawType_ = core::LOTTERY_TYPE_MONEY2;
    StartSingle();
  });
  OnClick("BtnTarot", [this] {
    if (Starter()) return;
    drawType_ = core::LOTTERY_TYPE_MONEY1;
    StartSingle();
  });
  OnClick("BtnLeft", [this] { PickCard(1); });
  OnClick("BtnCenter", [this] { PickCard(2); });
  OnClick("BtnRight", [this] { PickCard(3); });
  OnClick("PnlReward", [this] { TakeCard(); });
  OnClick("BtnHelp1", [this] { Help("神秘星光"); });
  OnClick("BtnHelp2", [this] { Help("朦胧星光"); });
  OnClick("BtnNewHelp", [this] {
    const core::LotterySetting* low = Setting(Page().low);
    Help(low && low->title ? *low->title : "");
  });
  OnClick("BtnItemView", [this] {
    if (game.Get<Client>().IsStarterEdition()) return game.Get<Ui>().ShowUpgradeMsg("图鉴");
    game.Get<Ui>().OpenWindow(UI_LOTTERY_EXHIBITION, {.nLottery = Page().ex});
  });
  OnClick("BtnExchange", [this] {
    if (game.Get<Client>().IsStarterEdition()) return game.Get<Ui>().ShowUpgradeMsg("兑换");
    game.Get<Ui>().OpenWindow(UI_EXCHANGE_LIST, {.nLotteryType = Page().ex});
  });
  // The left button goes up in page number and the right one down. ShowSelect hides each of them
  // at its own end.
  OnClick("BtnPanelLeft", [this] { TurnPage(1); });
  OnClick("BtnPanelRight", [this] { TurnPage(-1); });
  OnClick("BtnBuyOne", [this] { BuyOne(); });
  OnClick("BtnBuyTen", [this] { BuyTen(true); });
  OnClick("BtnBg", [this] { BuyTen(false); });
  OnClick("BtnTenReward", [this] { TapTen(); });

  // A store reviewer sees a draw at once, the first time.
  if (game.Get<Client>().IsNixaAudit() && !game.Get<Ui>().CheckGuideRecord("goto_lottery")) {
    BuyOne();
    game.Get<Ui>().SaveGuideRecord("goto_lottery");
  }
}

void LuckyCard::OnClose() {
  // With the shown values forgotten, the next opening writes the money plainly instead of rolling
  // on from old figures.
  shownCash_.reset();
  shownDiamonds_.reset();
  shownStuff_.reset();
  // The lottery's music gives way to that of the current scene, or to silence where the scene
  // names none.
  const SceneSetting* scene = game.Get<Scene>().GetSceneSetting(game.Get<Scene>().GetCurrentScene());
  if (scene && scene->music) {
    game.host.sound.PlayMusic(Text("audio/music/", *scene->music), true);
  } else {
    game.host.sound.StopMusic();
  }
  // If the profile is still awaited, the waiting box is up and would stay after the window is
  // gone.
  if (waiting_) game.Get<Ui>().CloseWaiting();
  // The bonus list that stops the reward's loop may have been replaced by another before it called back.
  if (rewardLoop_) game.host.sound.StopSfx(std::exchange(rewardLoop_, 0));
  if (then_) then_();
  EndTimer(freeTimer_);
  EndTimer(eventTimer_);
  EndTimer(dialogTimer_);
  EndTimer(witchFloat_);
  EndTimer(cardFloat_);
}

// The money texts, and the profile while it is awaited.
void LuckyCard::Poll() {
  WriteMoney();
  if (!waiting_) return;
  const core::PlayerProfile* profile = game.Get<Lbs>().GetAccountProfile();
  if (!profile) return;
  // A profile without a birthday, or with one that gives no constellation, ends the wait as well
  // and leaves astro_ as it was.
  if (profile->birthday) {
    const std::optional<Astro> astro = GetAstro((*profile->birthday)[1], (*profile->birthday)[2]);
    if (astro) astro_ = astro->index;
  }
  waiting_ = false;
  // The profile came in time, so the time-out has nothing left to do.
  EndTimer(waitTimer_);
  game.Get<Ui>().CloseWaiting();
}

// Each text only when its value changed: the first time plainly, then rolling.
void LuckyCard::WriteMoney() {
  // shown is empty until the first write and then holds the last value. Going from 100 to 250
  // rolls the label, and a second 250 leaves it alone.
  const auto write = [this](const char* label, std::optional<Number>& shown, Number value) {
    if (shown == value) return;
    if (shown) {
      Bind<Label>(label).RollTo(value, 0.5);
    } else {
      SetTxt(label, value);
    }
    shown = value;
  };
  const core::BaseAttrib& base = core.Get<core::Me>().GetBaseAttrib();
  write("TxtMoney", shownCash_, base.nMoney1);
  write("TxtDiamond", shownDiamonds_, base.Diamonds());
  // The third figure counts the item that the page's lottery names, and is 0 where it names none.
  const core::LotterySetting* low = pages_.empty() ? nullptr : Setting(Page().low);
  write("TxtItemCount", shownStuff_, low && low->item_id ? core.Get<core::Me>().GetItemCount(*low->item_id) : 0);
}

// A lottery without a status gets a static empty one, since a reference to a local would dangle
// after the return. Callers need no null check, and with no last free time the timed free draw
// counts as due.
const core::LotteryStatus& LuckyCard::Status(int type) const {
  static const core::LotteryStatus none;
  const core::LotteryStatus* status = core.Get<core::Lottery>().GetLotteryStatus(type);
  return status ? *status : none;
}

const core::LotterySetting* LuckyCard::Setting(int type) const {
  return core.Get<core::Lottery>().GetLotterySetting(type);
}

// A lottery that belongs to another uses the other's tickets, looked up one level deep. Without a
// settings row or a ticket item the answer is 0.
int LuckyCard::Tickets(int type) const {
  const core::LotterySetting* setting = Setting(type);
  if (setting && setting->belong) setting = Setting(*setting->belong);
  return setting && setting->free_card ? core.Get<core::Me>().GetItemCount(*setting->free_card) : 0;
}

// A player who has never taken the timed free draw can take it at once.
bool LuckyCard::TimedFreeDue(int type) const {
  const core::LotteryStatus& status = Status(type);
  return !status.tbLastFreeTime ||
         Time::CalcTimeStampDiff(game.Now(), *status.tbLastFreeTime) >= core::LOTTERY_TYPE_MONEY2_FREE_TIME;
}

// 1 means that no event discount applies, and the pricing code below compares with exactly that
// value.
Number LuckyCard::EventDiscount(int type) const {
  return core.Get<core::Activity>().GetLotteryDiscount(game.Now(), type).value_or(1);
}

Number LuckyCard::VipDiscount() const { return core.Get<core::Vip>().GetOwnVipSetting().lottery_discounts; }

// Answers and acts together: true means the upgrade message has been shown and the caller must
// stop.
bool LuckyCard::Starter() {
  if (!game.Get<Client>().IsStarterEdition()) return false;
  game.Get<Ui>().ShowUpgradeMsg("心愿");
  return true;
}

// The count is capped before it is subtracted, so more draws than the daily limit give 0 and not a
// negative number.
int LuckyCard::DrawsLeft(int type) const {
  const TimeStamp now = game.Now();
  const int today = FloorToInt(core.Get<core::Me>().GetDutyCount(now, now, core::DUTY_CLASS_LOTTERY, type));
  return core::LOTTERY_DAILY_MAX_COUNT - std::min(today, core::LOTTERY_DAILY_MAX_COUNT);
}

// Where the lottery has no limited prizes the background is hidden and the text keeps its former
// content.
void LuckyCard::ShowRare(int type, const char* text, const char* background) const {
  const RareItemCount rare = game.Get<Item>().GetRareItemCount(type);
  SetVisible(background, rare.total > 0);
  if (rare.total > 0) SetTxt(text, Text("限定物品数量 ", rare.collected, "/", rare.total));
}

// Brings the screen back to the choice of cards from whatever step a draw had reached, then fills
// one of two layouts: page 1 is the classic page, and all the others share the new card layout.
void LuckyCard::ShowSelect() {
  Hide("ImgWitch", "PnlCards", "PnlReward", "ImgCardRewardEffect");
  brag_ = true;
  Show("WndPublic", "ImgSelectBgDown");
  Hide("PnlTenReward", "ImgSelectBg", "ImgNewCardBg");
  tenStep_ = 0;
  SetVisible("BtnPanelLeft", page_ != Count(pages_));
  SetVisible("BtnPanelRight", page_ != 1);
  const core::LotterySetting* low = Setting(Page().low);
  const core::ItemSetting* stuff = low && low->item_id ? core.Get<core::Item>().GetItemSetting(*low->item_id) : nullptr;
  if (stuff) SetImage("ImgCostItem", stuff->pic + "_size_3");
  if (page_ == 1) {
    Show("ImgSelectBg");
    ShowClassic();
  } else {
    Show("ImgNewCardBg");
    ShowNewCard();
  }
}

void LuckyCard::ShowClassic() {
  using core::LOTTERY_TYPE_MONEY1;
  using core::LOTTERY_TYPE_MONEY2;
  SetTxt("TxtBuyLimit1", Text("今日剩余购买次数：", DrawsLeft(LOTTERY_TYPE_MONEY2)));
  SetTxt("TxtBuyLimit2", Text("今日剩余购买次数：", DrawsLeft(LOTTERY_TYPE_MONEY1)));
  ShowRare(LOTTERY_TYPE_MONEY2, "TxtLimit1", "ImgLimitBg1");
  ShowRare(LOTTERY_TYPE_MONEY1, "TxtLimit2", "ImgLimitBg2");
  // Free by progress, by a ticket, or paid.
  const auto costLine = [this](int type, int n) {
    const core::LotterySetting* setting = Setting(type);
    if (!setting) return;
    // Progress goes before tickets, and tickets before the price. A times_free of 0 is met by a
    // progress of 0, so such a lottery is free from the start.
    const bool free = Status(type).nProgress >= setting->times_free;
    SetVisible(Text("ImgFreeHint", n), free);
    SetVisible(Text("ImgTimesBg", n), !free);
    SetVisible(Text("ImgCostBg", n), !free);
    SetTxt(Text("TxtCost", n, "Ticket"), "");
    // The price comes back once the tickets are used up.
    const bool byTicket = !free && Tickets(type) >= 1;
    SetVisible(Text("ImgCost", n), !byTicket);
    SetVisible(Text("TxtCost", n), !byTicket);
    if (!byTicket) return;
    const core::ItemSetting* ticket = core.Get<core::Item>().GetItemSetting(*setting->free_card);
    SetTxt(Text("TxtCost", n, "Ticket"), Text("消耗1张", ticket ? ticket->name : ""));
  };
  costLine(LOTTERY_TYPE_MONEY2, 1);
  // This has to follow costLine, which may show ImgCostBg1 again; a free draw that is due hides it
  // here.
  ClassicFreeTime();
  const int special = core::LOTTERY_TYPE_MONEY2_SPECIAL_TIMES;
  // The special draw itself isn't counted. If the cycle were 10, 3 draws made would leave 6, and 9
  // made would leave 0, so the present purchase is the special one.
  const int left = special - Status(LOTTERY_TYPE_MONEY2).nTotalNum % special - 1;
  SetTxt("TxtCostumeTimes", left > 0 ? Text("再购买", left, "次后") : std::string("本次购买"));
  // With every draw free there is no progress to show.
  const auto progress = [this](int type, int n) {
    const core::LotterySetting* setting = Setting(type);
    const int times = setting ? setting->times_free : 0;
    SetVisible(Text("PrgTimes", n), times > 0);
    if (times <= 0) return SetTxt(Text("TxtTimes", n), "免费");
    // The cast keeps the fraction: 3 of 10 is 0.3, where whole numbers would give 0.
    Bind<Progress>("PrgTimes", n).SetProgress(static_cast<Number>(Status(type).nProgress) / times);
    SetTxt(Text("TxtTimes", n), Text(Status(type).nProgress, "/", times));
  };
  progress(LOTTERY_TYPE_MONEY2, 1);
  costLine(LOTTERY_TYPE_MONEY1, 2);
  const core::LotterySetting* cash = Setting(LOTTERY_TYPE_MONEY1);
  const bool dailyFree = cash && cash->daily_free &&
                         IsNewDay(Status(LOTTERY_TYPE_MONEY1).tbLastTime, game.Now(), core::Resets::OnOtherDay);
  SetVisible("ImgFree2", dailyFree);
  // costLine may just have shown the price on this side, so the daily free draw takes it away
  // afterwards.
  if (dailyFree) Hide("ImgCostBg2");
  progress(LOTTERY_TYPE_MONEY1, 2);
  ClassicDiscounts();
}

// Draws the countdown once and keeps a timer that calls it again each second. The timer goes on
// only as long as freeTimer_ holds an id, so ending it in here also stops the repetition.
void LuckyCard::ClassicFreeTime() {
  const std::optional<TimeStamp> last = Status(core::LOTTERY_TYPE_MONEY2).tbLastFreeTime;
  const Number left = core::LOTTERY_TYPE_MONEY2_FREE_TIME - (last ? Time::CalcTimeStampDiff(game.Now(), *last) : 0);
  // Without a recorded free draw, left holds the full waiting time although the draw is free now,
  // hence the second test.
  if (left <= 0 || !last) {
    Hide("ImgFreeTime", "ImgCostBg1");
    Show("ImgFree1");
    return EndTimer(freeTimer_);
  }
  Show("ImgFreeTime");
  Hide("ImgFree1");
  SetTxt("TxtFreeTime", Text(Clock(left), " 后免费购买"));
  // Each tick comes through here again, and this test keeps it from starting another timer.
  if (!freeTimer_) {
    freeTimer_ = SetTimer(1, [this] {
      ClassicFreeTime();
      return freeTimer_.id != 0;
    });
  }
}

// A discounted price in gold, an undiscounted or free one in white.
void LuckyCard::ClassicDiscounts() {
  const auto marks = [this](int type, int n, const char* discountBg, const char* discountText, Number cost,
                            bool freeNow) {
    // Discounts don't add up: the VIP one counts only where the event gives none. With 0.8 from
    // the event and 0.9 from the VIP level, the price is taken at 0.8 and marked 8折.
    const Number d = EventDiscount(type);
    const Number v = VipDiscount();
    const Label price = Bind<Label>("TxtCost", n);
    price.SetTxt(core::Lottery::PriceAt(cost, d));
    Hide(discountBg, Text("ImgVipSale", n));
    // For a free draw the price text stays at the event's rate, but in white and without a badge.
    if ((d == 1 && v == 1) || freeNow) return price.SetColor(WHITE);
    if (d != 1) {
      Show(discountBg);
      SetTxt(discountText, Text(DiscountFigure(d), "折"));
    } else {
      Show(Text("ImgVipSale", n));
      SetTxt(Text("TxtVipSale", n), DiscountFigure(v));
      price.SetTxt(core::Lottery::PriceAt(cost, v));
    }
    price.SetColor(GOLD);
  };
  using core::LOTTERY_TYPE_MONEY1;
  using core::LOTTERY_TYPE_MONEY2;
  const core::LotterySetting* diamond = Setting(LOTTERY_TYPE_MONEY2);
  const core::LotterySetting* cash = Setting(LOTTERY_TYPE_MONEY1);
  if (diamond) {
    // Either way of being free, by the clock or by progress, drops the discount marks.
    const bool free = core.Get<core::Lottery>().IsFreeByTime(LOTTERY_TYPE_MONEY2, game.Now()) ||
                      Status(LOTTERY_TYPE_MONEY2).nProgress >= diamond->times_free;
    marks(LOTTERY_TYPE_MONEY2, 1, "ImgSecretDiscountBg", "TxtSecretDiscount", diamond->cost_money2, free);
  }
  if (cash) {
    const bool daily =
        cash->daily_free && IsNewDay(Status(LOTTERY_TYPE_MONEY1).tbLastTime, game.Now(), core::Resets::OnOtherDay);
    const bool free = daily || Status(LOTTERY_TYPE_MONEY1).nProgress >= cash->times_free;
    marks(LOTTERY_TYPE_MONEY1, 2, "ImgTarotDiscountBg", "TxtTarotDiscount", cash->cost_money1, free);
  }
}

// Needs both rows of the series and leaves the page as it is when one is missing. The discounts
// come after the plain prices, because they overwrite them.
void LuckyCard::ShowNewCard() {
  const core::LotterySetting* low = Setting(Page().low);
  const core::LotterySetting* high = Setting(Page().high);
  if (!low || !high) return;
  if (low->btn_img) Bind<Button>("BtnBg").SetImages(WithHighlight(*low->btn_img));
  if (low->title) SetTxt("TxtTtitle", *low->title);
  SetTxt("TxtBuyLimit3", Text("今日剩余购买次数：", DrawsLeft(low->type)));
  const int progress = Status(low->type).nProgress;
  const int times = low->times_free;
  // With every draw free there is no bar, and the draws are free without a count.
  SetVisible("PrgNewTimes", times > 0);
  if (times > 0) {
    // The bar stops at full while the text gives the real count: a progress of 25 with 10 needed
    // fills the bar and reads 25/10.
    Bind<Progress>("PrgNewTimes").SetProgress(static_cast<Number>(std::min(progress, times)) / times);
    SetTxt("TxtNewTimes", Text(progress, "/", times));
  } else {
    SetTxt("TxtNewTimes", "免费");
  }
  NewCardFreeTime();
  // Each full round of progress is worth one free draw and the timed one comes on top: 25 with 10
  // needed and a due timer make 2 + 1 = 3. The test for zero also avoids a division by it.
  const int free = (times > 0 ? progress / times : 1) + (TimedFreeDue(low->type) ? 1 : 0);
  Hide("ImgOneCost");
  SetTxt("TxtOneFree", "");
  // The ways to pay in their order: free without a count, a counted free draw, a ticket, diamonds.
  // The cost picture and the free text were cleared above, so just one of them is filled.
  if (times <= 0) {
    SetTxt("TxtOneFree", "免费购买");
  } else if (free > 0) {
    SetTxt("TxtOneFree", Text("免费购买", free, "次"));
  } else if (Tickets(low->type) >= 1) {
    const core::ItemSetting* ticket = core.Get<core::Item>().GetItemSetting(*low->free_card);
    SetTxt("TxtOneFree", Text("消耗1张", ticket ? ticket->name : ""));
  } else {
    Show("ImgOneCost");
    SetTxt("TxtOneCost", low->cost_money2);
  }
  ShowRare(low->type, "TxtNewtips", "ImgNewtipsBg");
  // Tickets pay for the ten draws only if all ten are there; with 9 the diamond price stays.
  const bool tenTickets = Tickets(low->type) >= 10;
  SetVisible("TxtHuafei", !tenTickets);
  SetVisible("TxtTenCost", !tenTickets);
  SetVisible("ImgTenCost", !tenTickets);
  SetTxt("TxtTenCostTicket", "");
  SetTxt("TxtTenCost", high->cost_money2);
  if (tenTickets) {
    const core::ItemSetting* ticket = core.Get<core::Item>().GetItemSetting(*low->free_card);
    SetTxt("TxtTenCostTicket", Text("消耗10张", ticket ? ticket->name : ""));
  }
  NewCardDiscounts();
  EventTime();
}

void LuckyCard::NewCardFreeTime() {
  const int type = Page().low;
  if (TimedFreeDue(type)) {
    Hide("ImgNewFreeTimebg");
    return EndTimer(freeTimer_);
  }
  // From here on tbLastFreeTime has a value, as the draw would otherwise have been due.
  Show("ImgNewFreeTimebg");
  const Number left =
      core::LOTTERY_TYPE_MONEY2_FREE_TIME - Time::CalcTimeStampDiff(game.Now(), *Status(type).tbLastFreeTime);
  SetTxt("TxtNewFreeTime", Text(Clock(left), " 后免费购买"));
  if (!freeTimer_) {
    freeTimer_ = SetTimer(1, [this] {
      // Page 1 has a countdown of its own, so this one stops there. On other pages it redraws the
      // clock until the draw is due. Then the whole page is filled again, as the free count, the
      // cost line and the price's colour change with it.
      if (page_ == 1 || !TimedFreeDue(Page().low)) {
        if (page_ != 1) NewCardFreeTime();
        return page_ != 1;
      }
      EndTimer(freeTimer_);
      ShowNewCard();
      return false;
    });
  }
}

// The count runs to the end of the event's last day.
void LuckyCard::EventTime() {
  if (!Page().time_limit) {
    Hide("ImgLeftTime");
    return EndTimer(eventTimer_);
  }
  Show("ImgLeftTime");
  const std::optional<core::OpenLottery> open =
      core.Get<core::Activity>().CheckLotteryTypeIsActive(game.Now(), Page().low);
  if (!open) {
    SetTxt("TxtLeftTime", "活动已结束");
    return EndTimer(eventTimer_);
  }
  // An event without an end gets only its label and starts no timer.
  if (!open->end) return SetTxt("TxtLeftTime", "限时星愿：");
  // The added day covers the last day itself. An end 3600 seconds ahead gives 90000 and the long
  // format; one 3600 seconds past gives 82800 and reads 23:00:00.
  const Number seconds = Time::CalcTimeStampDiff(*open->end, game.Now()) + Time::SEC_PER_DAY;
  SetTxt("TxtLeftTime",
         Text("限时星愿：", seconds > Time::SEC_PER_DAY ? Time::FormatLeftTime(seconds) : Clock(seconds)));
  if (!eventTimer_) {
    eventTimer_ = SetTimer(1, [this] {
      // ShowClassic doesn't use this countdown, so the timer ends by itself on page 1.
      if (page_ == 1) return false;
      EventTime();
      return eventTimer_.id != 0;
    });
  }
}

// ShowNewCard calls this after it has checked both rows, so low and high are used without a test.
void LuckyCard::NewCardDiscounts() {
  const core::LotterySetting* low = Setting(Page().low);
  const core::LotterySetting* high = Setting(Page().high);
  const Number d = EventDiscount(low->type);
  const Number v = VipDiscount();
  const Label one = Bind<Label>("TxtOneCost");
  const Label ten = Bind<Label>("TxtTenCost");
  one.SetTxt(core::Lottery::PriceAt(low->cost_money2, d));
  // The price is kept because BuyTen names it in its question. The event's discount again goes
  // before the VIP one.
  tenPrice_ = core::Lottery::PriceAt(high->cost_money2, d != 1 ? d : v);
  ten.SetTxt(*tenPrice_);
  if (d == 1 && v == 1) {
    Hide("ImgNewDiscountBg", "ImgVipSale3");
    one.SetColor(WHITE);
    return ten.SetColor(WHITE);
  }
  // A free single draw turns its price white, while the ten draws keep gold whenever a discount
  // applies.
  const bool free = TimedFreeDue(low->type) || (low->times_free > 0 && Status(low->type).nProgress >= low->times_free);
  one.SetColor(free ? WHITE : GOLD);
  Hide("ImgNewDiscountBg", "ImgVipSale3");
  if (d != 1) {
    Show("ImgNewDiscountBg");
    SetTxt("TxtNewDiscount", Text(DiscountFigure(d), "折"));
  } else {
    Show("ImgVipSale3");
    SetTxt("TxtVipSale3", DiscountFigure(v));
    one.SetTxt(core::Lottery::PriceAt(low->cost_money2, v));
  }
  ten.SetColor(GOLD);
}

void LuckyCard::TurnPage(int step) {
  // A step past either end stays on the same page and only redraws it.
  page_ = std::clamp(page_ + step, 1, Count(pages_));
  if (game.Get<Client>().IsStarterEdition() && page_ > 2) {
    page_ = 2;
    game.Get<Ui>().ShowUpgradeMsg("更多心愿");
  }
  // Both layouts share freeTimer_, each with its own callback. If the old timer were left running,
  // the new page would find it and start none of its own.
  EndTimer(freeTimer_);
  EndTimer(eventTimer_);
  // The next page may count another item, so its figure is written plainly and not rolled on from
  // the old one.
  shownStuff_.reset();
  WriteMoney();
  ShowSelect();
}

void LuckyCard::Help(const std::string& title) {
  game.Get<Ui>().MsgBox(title, HELP_TEXT,
                        {.nType = MB_OKCANCEL, .tbLabel = {"去填写", "取消"}, .fnCallback = Keep([this](int button) {
                                                                                if (button != 1) return;
                                                                                // The personal info opens through the callback given
                                                                                // to Close. That callback holds the Ui and not this
                                                                                // window, which is being closed.
                                                                                Close([&ui = game.Get<Ui>()] {
                                                                                  ui.OpenWindow(UI_PERSONALINFO);
                                                                                });
                                                                              })});
}

// A page whose event ended while the screen was open answers so, and the screen opens again without it.
void LuckyCard::BuyOne() {
  if (!game.Get<Item>().CheckLotteryTypeIsActive(Page().low)) {
    return game.Get<Ui>().Notice("提示", "活动已结束!", [&ui = game.Get<Ui>()] { ui.OpenWindow(UI_LUCKYCARD); });
  }
  if (Starter()) return;
  drawType_ = Page().low;
  StartSingle();
}

// BtnBuyTen asks for the check of the event and BtnBg goes without it; the rest is the same for
// both.
void LuckyCard::BuyTen(bool checkOpen) {
  if (checkOpen && !game.Get<Item>().CheckLotteryTypeIsActive(Page().low)) {
    return game.Get<Ui>().Notice("提示", "活动已结束!", [&ui = game.Get<Ui>()] { ui.OpenWindow(UI_LUCKYCARD); });
  }
  if (Starter()) return;
  // This is the price NewCardDiscounts last worked out, so the question and the page agree. It is
  // 0 only while none has been worked out.
  const Number price = tenPrice_.value_or(0);
  game.Get<Ui>().Confirm("支付信息", Text("确定花费", price, "钻石购买十个吗？"), Keep([this] {
                           // The type is set only after the player agreed, so a refusal leaves
                           // drawType_ as it was.
                           drawType_ = Page().high;
                           StartTen();
                         }));
}

void RegisterLuckyCard(Ui& ui) { ui.AddClass<LuckyCard>(UI_LUCKYCARD); }

}  // namespace perlan::client
