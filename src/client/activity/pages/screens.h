// The event pages that sell, exchange, count and rank: the page windows of the goods, the random boxes, the exchange,
// the boutique, the fund, the monthly cards, the reward progress, the claim list and the lottery ranking.
#pragma once

namespace perlan::client {

class Ui;

void RegisterMonthCardView(Ui& ui);
void RegisterProgressView(Ui& ui);
void RegisterLadderView(Ui& ui);
void RegisterGoodsView(Ui& ui);
void RegisterExchangeView(Ui& ui);
void RegisterBoutiqueView(Ui& ui);
void RegisterFundView(Ui& ui);
void RegisterRandomBuyView(Ui& ui);
void RegisterClaimListView(Ui& ui);

inline void RegisterEventPageWindows(Ui& ui) {
  RegisterMonthCardView(ui);
  RegisterProgressView(ui);
  RegisterLadderView(ui);
  RegisterGoodsView(ui);
  RegisterExchangeView(ui);
  RegisterBoutiqueView(ui);
  RegisterFundView(ui);
  RegisterRandomBuyView(ui);
  RegisterClaimListView(ui);
}

}  // namespace perlan::client
