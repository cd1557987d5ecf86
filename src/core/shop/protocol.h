// The actions and messages of the costume shops, the dye workshop and its random shop.
#pragma once

#include <optional>

#include "base/protocol.h"
#include "core/shop/record.h"

namespace perlan::core {

struct ShopOrder {
  int nShopId = 0;
  int nGoodsIndex = 0;  // from 1, in the list as this player sees it
  std::optional<int> nSaleTicket;

  void Describe(auto& io) {
    io.Required("nShopId", nShopId);
    io.Required("nGoodsIndex", nGoodsIndex);
    io.Optional("nSaleTicket", nSaleTicket);
  }
};

// Any other number is accepted and does what the time refresh does.
enum RanliaoType : int {
  TYPE_RANLIAO_GETT1 = 1,  // pick petals
  TYPE_RANLIAO_GETT2,      // stir them into a powder
  TYPE_RANLIAO_BUYBOTTLE,
  TYPE_RANLIAO_ADDT2,    // put a powder into a bottle
  TYPE_RANLIAO_TIMER,    // a bottle's time is over
  TYPE_RANLIAO_GETT3,    // collect the dye
  TYPE_RANLIAO_ALLFIRE,  // speed up every bottle
  TYPE_RANLIAO_USE99,    // eat vim items
  TYPE_RANLIAO_VIMSELFUP,
  TYPE_RANLIAO_USECOLLECTITEM,
  TYPE_RANLIAO_GUDIE_NEXT,
  TYPE_RANLIAO_TIME_REFRESH,
};

struct RanliaoRequest {
  RanliaoType ntype = TYPE_RANLIAO_TIME_REFRESH;
  std::optional<int> nbottle;  // from 1
  std::optional<int> nId;      // the powder
  std::optional<int> use99_count;
  std::optional<int> useCollectItem_count;
  std::optional<int> nGuide;

  void Describe(auto& io) {
    io.Required("ntype", ntype);
    io.Optional("nbottle", nbottle);
    io.Optional("nId", nId);
    io.Optional("use99_count", use99_count);
    io.Optional("useCollectItem_count", useCollectItem_count);
    io.Optional("nGuide", nGuide);
  }
};

// The request, and what the server drew for it.
struct RanliaoAnswer : RanliaoRequest {
  std::optional<int> item_count;  // of petals, or of the powder
  std::optional<int> T2Id;
  std::optional<int> reward_item_id;
  std::optional<int> reward_item_count;

  void Describe(auto& io) {
    RanliaoRequest::Describe(io);
    io.Optional("item_count", item_count);
    io.Optional("T2Id", T2Id);
    io.Optional("reward_item_id", reward_item_id);
    io.Optional("reward_item_count", reward_item_count);
  }
};

struct DyeOrder {
  int ranseCostumeId = 0;  // the sample
  int tobeCostumeId = 0;

  void Describe(auto& io) {
    io.Optional("ranseCostumeId", ranseCostumeId);
    io.Optional("tobeCostumeId", tobeCostumeId);
  }
};

struct TujianClaim {
  int id = 0;

  void Describe(auto& io) { io.Required("id", id); }
};

// Any other number is accepted and changes nothing.
enum RandomShopType : int {
  RANDOM_SHOP_INIT = 1,
  RANDOM_SHOP_BUY,
  RANDOM_SHOP_REFRESH,
  RANDOM_SHOP_OPEN_REFRESH,
  RANDOM_SHOP_SELF_REFRESH,
};

struct RandomShopRequest {
  RandomShopType ntype = RANDOM_SHOP_INIT;
  std::optional<int> nId;                  // the slot, from 1
  std::optional<RandomShopGoods> tbGoods;  // only its buy_count is believed
  bool vFresh = false;                     // a refresh because the period is over,
  bool vTicket = false;                    // for a ticket,
  std::optional<Number> nDiamond;          // or for diamonds

  void Describe(auto& io) {
    io.Required("ntype", ntype);
    io.Optional("nId", nId);
    io.Optional("tbGoods", tbGoods);
    io.Flag("vFresh", vFresh);
    io.Flag("vTicket", vTicket);
    io.Optional("nDiamond", nDiamond);
  }
};

struct RandomShopAnswer {
  RandomShopType ntype = RANDOM_SHOP_INIT;
  std::optional<RandomShopRecord> tbRandomShop;

  void Describe(auto& io) {
    io.Required("ntype", ntype);
    io.Optional("tbRandomShop", tbRandomShop);
  }
};

namespace action {
inline constexpr Action<ShopOrder> SHOP_BUY{"shop_buy"};
inline constexpr Action<RanliaoRequest> RANSE_CAILIAO{"ranse_cailiao"};
inline constexpr Action<DyeOrder> RANSE{"ranse"};
inline constexpr Action<TujianClaim> RANSE_TUJIAN{"ranse_tujian"};
inline constexpr Action<RandomShopRequest> RANDOM_SHOP{"random_shop"};
}  // namespace action

namespace message {
inline constexpr Message<RanliaoAnswer> RANSE_CAILIAO{"ranse_cailiao"};
inline constexpr Message<DyeOrder> RANSE{"ranse"};
inline constexpr Message<RandomShopAnswer> RANDOM_SHOP{"random_shop"};
}  // namespace message

}  // namespace perlan::core
