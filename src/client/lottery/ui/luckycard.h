// The fortune-card lottery screen: the pages of draws with their prices, free draws and counters, and the two card
// tables on which a draw plays out. Shared by its two source files only.
#pragma once

#include <optional>
#include <vector>

#include "client/lottery/windows.h"
#include "client/reward/windows.h"
#include "client/ui/screen.h"
#include "core/lottery/lottery.h"

namespace perlan::client {

// Decides whether a draw is free, covered by tickets or affordable, then opens a card table, sends
// the draw through Item and plays out the answer. Both tables work from drawType_ and astro_. The
// answer comes back through DoShuffleCards for one card and DoCircleTenCard for ten, and the
// animations that follow hand over to each other by callbacks. touchable_ and tenTaps_ hold off
// taps while a step is running, and OpenBonus leads either draw back to ShowSelect.
class LuckyCard final : public Window, public LuckyCardApi {
 public:
  using Window::Window;

  void OnOpen(const LuckyCardArgs& args);
  bool GetShowLotteryNoticeStatus() const override { return brag_; }
  // The server's cards, already applied to the player's record.
  void DoShuffleCards(const core::LotteryReward& card) override;
  void DoCircleTenCard(const std::vector<core::LotteryReward>& cards) override;

 private:
  // luckycard.cpp: pages, prices and counters.
  void OnClose() override;
  void Poll();
  void WriteMoney();
  void ShowSelect();
  void ShowClassic();
  void ShowNewCard();
  void ClassicFreeTime();
  void NewCardFreeTime();
  void EventTime();
  void ClassicDiscounts();
  void NewCardDiscounts();
  void TurnPage(int step);
  void BuyOne();
  void BuyTen(bool checkOpen);
  void Help(const std::string& title);
  bool Starter();
  int DrawsLeft(int type) const;
  void ShowRare(int type, const char* text, const char* background) const;
  const core::LotteryStatus& Status(int type) const;
  const core::LotterySetting* Setting(int type) const;
  // page_ counts from 1, so page 1 reads pages_[0]; pages_ must be filled before this is called.
  const core::LuckTypeEntry& Page() const { return pages_[page_ - 1]; }
  int Tickets(int type) const;
  bool TimedFreeDue(int type) const;
  Number EventDiscount(int type) const;
  Number VipDiscount() const;

  // luckycard_draws.cpp: the card tables.
  bool DailyLimitAllows(int type, int draws);
  void StartSingle();
  void PickCard(int card);
  void GatherCards();
  void RevealEffect();
  void Reveal();
  void TakeCard();
  void CounterArrived();
  void StartTen();
  void TapTen();
  void FlyTen();
  void ShowSign(std::optional<int> astro, int card) const;
  void WitchSpeaks();
  void WitchLine(Number delay);
  void WitchStops();
  TimerId Float(std::vector<std::string> controls, Number each);
  BonusEntry ExistEntry(const core::LotteryReward& card, int type, bool costume) const;
  std::optional<BonusEntry> ExistOf(const core::LotteryReward& card, int type) const;
  void OpenBonus(std::vector<BonusEntry> list);

  Callback then_;
  std::vector<core::LuckTypeEntry> pages_;
  int page_ = 1;
  int drawType_ = core::LOTTERY_TYPE_MONEY2;
  std::optional<int> astro_;
  bool waiting_ = false;
  std::optional<Number> shownCash_, shownDiamonds_, shownStuff_;
  std::optional<Number> tenPrice_;
  // Cleared whenever a card table opens.
  bool brag_ = false;
  TimerId freeTimer_, eventTimer_, dialogTimer_, pollTimer_, waitTimer_, witchFloat_, cardFloat_;
  // Resting places of the three cards, recorded once before they first move.
  std::vector<Point> cardRow_;

  int picked_ = 0;
  bool touchable_ = false;
  core::LotteryReward card_;
  // Progress from before the single draw, with a used-up free draw already taken off.
  int startProgress_ = 0;
  // 0 until the ten draw is sent, 1 once it is, 2 from the flight on.
  int tenStep_ = 0;
  bool tenTaps_ = false;
  std::vector<core::LotteryReward> tenCards_;
  // Comes from the first card of the answer, read before the cards are shuffled.
  std::optional<core::ItemStack> tenStuff_;
  // Starts at the progress before the draw and gains one for each card that lands.
  int tenProgress_ = 0;
  int tenTimesFree_ = 0;
  // Handle of the looping reward sound, 0 when there is none to stop.
  int rewardLoop_ = 0;
};

}  // namespace perlan::client
