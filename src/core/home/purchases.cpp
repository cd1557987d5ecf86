/*
 * Carries out purchases and style changes. A purchase is checked and paid at once; for an ordinary
 * home it is also completed at once, while for the besties' home it is parked in the state until
 * an answer arrives. The settle methods then take the parked purchase and either complete it
 * through the same BuyHome or BuyFurniture, or pay everything back. While a purchase is parked,
 * further purchases of its kind are refused for all homes, since there is one slot for each kind.
 */
#include "core/achievement/constants.h"
#include "core/bee/bee.h"
#include "core/bestie/constants.h"
#include "core/home/home.h"
#include "core/money_history/money_history.h"
#include "core/news/record.h"
#include "core/rules.h"

namespace perlan::core {
namespace {

Record PurchaseEntry(int homeId, const Spent& spent) {
  return {{"home", homeId}, {"money1", spent.money1}, {"money2", spent.money2}, {"money3", spent.money3}};
}

}  // namespace

bool Home::c2sBuyHome(TimeStamp now, const HomeOrder& order) {
  const HomeSetting* home = GetHomeSetting(order.id);
  // A dependent room can't be bought by itself; BuyHome hands it over with its main home.
  if (state().tbBuyHome || core().Get<Me>().GetHomeInfo(order.id) || !home || home->belong) return false;
  const bool inCash = order.type == HOME_MONEY1_BUY;
  const std::optional<Number> price = inCash ? home->price1 : home->price2;
  // Only an absent price refuses the sale. A price of 0 still counts as one.
  if (!price || core().Get<Me>().GetBaseAttrib().nRank < home->rank) return false;
  const std::optional<Spent> spent =
      inCash ? core().Get<Me>().CostMoney(*price, 0, now) : core().Get<Me>().CostMoney(0, *price, now);
  if (!spent) return false;

  const HomePurchase purchase{order.id, now, *spent};
  if (order.id == BESTIE_HOME_ID) {
    state().tbBuyHome = purchase;
  } else {
    BuyHome(purchase, now);
  }
  return true;
}

void Home::BuyHome(const HomePurchase& purchase, TimeStamp now) {
  const HomeSetting& home = *GetHomeSetting(purchase.homeId);
  core().Get<Me>().SetHomeInfo(home.id, {home.id});
  for (int room : home.rooms) core().Get<Me>().SetHomeInfo(room, {room});
  if (!home.no_news) core().Get<Me>().AddNews({.nType = NEWS_HOME, .nHomeId = home.id, .nFame = home.fame});
  // Spending enters the history here and not at payment, so a shared home that ends in a refund is
  // never counted.
  core().Get<MoneyHistory>().UpdateSpendingRecord(purchase.spent, now);
  core().Get<Me>().AddAchieve(ACHIEVE_HOME, home.id, 1);
  core().RecordLog("buy_home", PurchaseEntry(home.id, purchase.spent));
}

bool Home::c2sBuyFurniture(TimeStamp now, const FurnitureChoice& choice) {
  Me& me = core().Get<Me>();
  const FurnitureSetting* style = FindStyle(choice.home, choice.pos, choice.style);
  const HomeInfo* home = me.GetHomeInfo(choice.home);
  if (state().tbBuyFurniture || !style || !home || home->HasStyle(choice.pos, choice.style)) return false;
  // Both coin balances are checked before CostMoney, because a refusal after it would leave the
  // player without the money and without the style.
  if (me.GetBeeCoin() < style->price_bee_coin || me.GetItemCount(BESTIE_COIN_ITEM) < style->price_bestie_coin)
    return false;
  const std::optional<Spent> spent = me.CostMoney(style->price1, style->price2, now);
  if (!spent) return false;
  if (style->price_bee_coin > 0) me.CostBeeCoin(style->price_bee_coin);
  if (style->price_bestie_coin > 0) me.RemoveItem(BESTIE_COIN_ITEM, style->price_bestie_coin);

  FurniturePurchase purchase{*home, choice.pos, choice.style, now, *spent};
  purchase.home.nHomeId = choice.home;
  if (choice.home == BESTIE_HOME_ID) {
    state().tbBuyFurniture = std::move(purchase);
  } else {
    BuyFurniture(std::move(purchase), now);
  }
  return true;
}

void Home::BuyFurniture(FurniturePurchase purchase, TimeStamp now) {
  Me& me = core().Get<Me>();
  const int homeId = purchase.home.nHomeId;
  // Never null here: c2sBuyFurniture found the same style before it took payment, and the settings
  // change only in Init.
  const FurnitureSetting& style = *FindStyle(homeId, purchase.pos, purchase.style);
  core().Get<MoneyHistory>().UpdateSpendingRecord(purchase.spent, now);
  purchase.home.ShowStyle(purchase.pos, style.id);
  // The copy still carries the points from before the purchase, as ShowStyle doesn't count them.
  // It is stored before the decorate reward is given, so that the old number can't overwrite the
  // new one.
  me.SetHomeInfo(homeId, purchase.home);

  // The fame travels with the news entry, or is given directly when the style makes no news.
  if (style.no_news) {
    me.DropReward(PLAYER_DROP_FAME, style.fame);
  } else {
    me.AddNews({.nType = NEWS_FURNITURE,
                .nHomeId = homeId,
                .nFurnitureId = style.id,
                .nPosId = purchase.pos,
                .nFame = style.fame});
  }
  me.DropReward(PLAYER_DROP_DECORATE, homeId, style.decorate);
  NoteNewLook(homeId);

  Record entry = PurchaseEntry(homeId, purchase.spent);
  entry.Merge({{"furniture", style.id}, {"bee_coin", style.price_bee_coin}, {"bestie_coin", style.price_bestie_coin}});
  core().RecordLog("buy_furniture", std::move(entry));
}

bool Home::c2sChangeFurniture(const FurnitureChoice& choice) {
  if (state().bBuyFurniture) return false;
  // The shared home isn't touched yet. Taking the flag blocks style changes in every home until
  // the answer brings the new state or the failure callback releases it.
  if (choice.home == BESTIE_HOME_ID) return state().bBuyFurniture.Take();

  HomeInfo* home = Find(state().tbHomeInfo, choice.home);
  if (!home || !FindStyle(choice.home, choice.pos, choice.style) || !home->HasStyle(choice.pos, choice.style))
    return false;
  // HasStyle has just shown that the position exists and has at least one style, so neither the
  // pointer nor front() needs a check.
  if (FindBy(home->tbFurniture, &FurnishedPosition::nPos, choice.pos)->tbStyle.front() == choice.style) return false;
  home->ShowStyle(choice.pos, choice.style);
  NoteNewLook(choice.home);
  return true;
}

// Other players see the garden, and the homes that host the party club.
void Home::NoteNewLook(int homeId) {
  const std::string& scene = GetHomeSetting(homeId)->scene;
  if (homeId == GARDEN_HOME_ID || core().Get<Bee>().GetBeeSceneSetting(scene, scene))
    core().Get<Me>().SetUpdatePublic();
}

AsyncDropId Home::s2cBuyHome(const SharedHomeAnswer& answer) {
  // The answer is captured by copy, so the drop doesn't depend on how long the reference lives.
  return core().Get<Me>().AddAsyncDrop(message::BUY_HOME.name, [this, answer] {
    SettleHome(answer);
    return true;
  });
}

AsyncDropId Home::s2cBuyFurniture(const SharedHomeAnswer& answer) {
  return core().Get<Me>().AddAsyncDrop(message::BUY_FURNITURE.name, [this, answer] {
    SettleFurniture(answer);
    return true;
  });
}

AsyncDropId Home::s2cChangeFurniture(const SharedHomeAnswer& answer) {
  return core().Get<Me>().AddAsyncDrop(message::CHANGE_FURNITURE.name, [this, answer] {
    TakeSharedHome(answer);
    return state().bBuyFurniture.Release();
  });
}

void Home::SettleHome(const SharedHomeAnswer& answer) {
  // The slot is emptied before anything else, so a second answer finds no purchase and can neither
  // complete nor refund it again. MSG_STATUS_HAVE_DONE refunds too, but then takes over the home
  // as the server holds it.
  const std::optional<HomePurchase> purchase = std::exchange(state().tbBuyHome, std::nullopt);
  if (!purchase) return;
  if (answer.nStatus == MSG_STATUS_SUCCESS) return BuyHome(*purchase, answer.time.value_or(purchase->time));
  core().Get<Me>().Refund(purchase->spent);
  if (answer.nStatus == MSG_STATUS_HAVE_DONE) TakeSharedHome(answer);
}

void Home::SettleFurniture(const SharedHomeAnswer& answer) {
  const std::optional<FurniturePurchase> purchase = std::exchange(state().tbBuyFurniture, std::nullopt);
  if (!purchase) return;
  if (answer.nStatus == MSG_STATUS_SUCCESS) return BuyFurniture(*purchase, answer.time.value_or(purchase->time));

  // Spent covers only the three kinds of money, so the bee coins and bestie coins to give back are
  // read from the style's prices again.
  const FurnitureSetting& style = *FindStyle(BESTIE_HOME_ID, purchase->pos, purchase->style);
  core().Get<Me>().Refund(purchase->spent);
  if (style.price_bee_coin > 0) core().Get<Me>().AddBeeCoin(style.price_bee_coin);
  if (style.price_bestie_coin > 0) core().Get<Me>().AddItem(BESTIE_COIN_ITEM, style.price_bestie_coin);
  if (answer.nStatus == MSG_STATUS_HAVE_DONE) TakeSharedHome(answer);
}

void Home::TakeSharedHome(const SharedHomeAnswer& answer) {
  if (answer.home) core().Get<Me>().SetHomeInfo(BESTIE_HOME_ID, *answer.home);
}

}  // namespace perlan::core
