// The player's record of the dye workshop and its random shop.
#pragma once

#include <array>
#include <optional>
#include <set>
#include <vector>

#include "base/codec.h"
#include "core/shared/busy_flag.h"
#include "core/shop/zone8_stamp.h"

namespace perlan::core {

inline constexpr int VIM_MAX = 100;

enum BottleStyle : int { BOTTLE_EMPTY = 0, BOTTLE_PROCESSING, BOTTLE_DONE };

constexpr bool IsValid(BottleStyle style) { return style >= BOTTLE_EMPTY && style <= BOTTLE_DONE; }

struct DyeBottle {
  bool owner = false;
  BottleStyle style = BOTTLE_EMPTY;
  std::optional<int> item;         // the powder, until the dye is handed out
  std::optional<Zone8Stamp> time;  // when processing started

  void Describe(auto& io) {
    io.Optional("owner", owner);
    io.Optional("style", style);
    io.Optional("item", item);
    io.Optional("time", time);
  }
};

struct DyeWorkshopRecord {
  int nVim = VIM_MAX;  // as of tbVimTime, so it may be negative; GetVim of Me gives the vim to show and compare
  int ncollect = 0;    // picks on the day of tbTimeSpan, free and paid
  int nfree_collect = 0;
  std::optional<Zone8Stamp> tbTimeSpan;
  std::optional<TimeStamp> tbVimTime;
  int nGuide = 0;
  std::array<DyeBottle, 3> bottle_list{{{.owner = true}, {}, {}}};

  void Describe(auto& io) {
    io.Optional("vim", nVim);
    io.Optional("collect", ncollect);
    io.Optional("free_collect", nfree_collect);
    io.Optional("timeSpan", tbTimeSpan);
    io.Optional("vimTime", tbVimTime);
    io.Optional("guide", nGuide);
    io.Optional("bottleList", bottle_list);
  }
};

struct DyeingRecord {
  std::set<int> tbCostCostume;  // samples whose last copy was dyed: they count as not owned
  std::set<int> tbRanseTuJian;  // catalogue sets whose reward was claimed
};

// A row of the random shop's settings, and a slot on offer.
struct RandomShopGoods {
  int type = 0;
  int chance = 0;
  std::optional<int> costume;
  std::optional<int> item_id;
  std::optional<int> item_count;  // of one bundle
  std::optional<Number> money1;
  std::optional<Number> money2;
  std::optional<int> single_limit_count;  // bundles left until the next draw
  Value rare_tag;                         // marks the goods as rare by being there
  std::optional<int> buy_count;           // only in a request: the bundles asked for

  void Describe(auto& io) {
    io.Optional("type", type);
    io.Optional("chance", chance);
    io.Optional("costume", costume);
    io.Optional("item_id", item_id);
    io.Optional("item_count", item_count);
    io.Optional("money1", money1);
    io.Optional("money2", money2);
    io.Optional("single_limit_count", single_limit_count);
    io.Optional("rare_tag", rare_tag);
    io.Optional("buy_count", buy_count);
    io.Check(money1.value_or(0) >= 0, "money1", "negative");
    io.Check(money2.value_or(0) >= 0, "money2", "negative");
  }
};

// With the field names of the server's answers; the save has its own.
struct RandomShopRecord {
  int nDailyMoneyRefreshs = 0;
  std::vector<RandomShopGoods> tbSellItems;
  std::optional<Zone8Stamp> tbTimeSpan;  // start of the goods' period
  std::optional<Zone8Stamp> tbSelfRefreshTime;

  void Describe(auto& io) {
    io.Optional("nDailyMoneyRefreshs", nDailyMoneyRefreshs);
    io.Optional("tbSellItems", tbSellItems);
    io.Optional("tbTimeSpan", tbTimeSpan);
    io.Optional("tbSelfRefreshTime", tbSelfRefreshTime);
  }
};

struct DyeRequests {
  BusyFlag CollectRanseCailiao;
  BusyFlag MakeRanseCailiao;
  BusyFlag GetT3;
  BusyFlag USE99;
  BusyFlag USECOLLECT;
  BusyFlag GUIDENEXTBUSY;
};

struct RandomShopRequests {
  BusyFlag tbRandomShopInitBusy;
  BusyFlag tbRandomShopBuyItemBusy;
  BusyFlag tbRandomShopRefreshBusy;
  BusyFlag tbRandomShopOpenRefreshBusy;
  BusyFlag tbRandomShopSelfRefreshBusy;
};

struct ShopState {
  DyeWorkshopRecord tbRanseCailiao;
  DyeingRecord tbRanSe;
  std::optional<RandomShopRecord> tbRandomShop;  // from the first opening on
  DyeRequests dyeRequests;
  RandomShopRequests randomShopRequests;
};

}  // namespace perlan::core
