// What the events with a list of goods have in common.
#pragma once

#include "core/activity/events/timed_event.h"

namespace perlan::core {

inline constexpr int SHOP_SLOTS = 13;

// Shown once the role is old enough and, with `whole_period`, only while something is left to buy.
class ShopEvent : public TimedEvent {
 public:
  using TimedEvent::TimedEvent;

  void InitSetting(EventSetting& event) override;
  bool CheckIsActive(const EventSetting& event, TimeStamp now) const override;
  bool OnAction(const EventSetting& event, TimeStamp now, const Value& param) override;

 protected:
  // By default the goods of all four kinds, each sold once.
  virtual void ReadShop(Fields& io, ShopTerms& shop) const;
  virtual bool IsOnSale(const EventSetting& event, const EventGoods& offer, TimeStamp now) const;
  // `offer` is the event's own line of what the player wants, and its goods has a settings row.
  virtual bool Buy(const EventSetting& event, const EventGoods& offer, const EventGoods& wanted, TimeStamp now) = 0;
};

template <class T>
void ReadPrice(Fields& io, std::string_view name, T& price) {
  io.Required(name, price);
  io.Check(price >= 0, name, "negative");
}

}  // namespace perlan::core
