// The actions and messages of homes. Only those on the besties' shared home are answered.
#pragma once

#include <optional>

#include "base/protocol.h"
#include "core/constants.h"
#include "core/home/record.h"

namespace perlan::core {

enum HomeBuyType : int { HOME_MONEY1_BUY = 1, HOME_MONEY2_BUY };

constexpr bool IsValid(HomeBuyType type) { return type == HOME_MONEY1_BUY || type == HOME_MONEY2_BUY; }

struct HomeOrder {
  int id = 0;
  HomeBuyType type = HOME_MONEY1_BUY;

  void Describe(auto& io) {
    io.Required("id", id);
    io.Required("type", type);
  }
};

struct FurnitureChoice {
  int home = 0;
  int pos = 0;
  int style = 0;

  void Describe(auto& io) {
    io.Required("home", home);
    io.Required("pos", pos);
    io.Required("style", style);
  }
};

struct SharedHomeAnswer {
  MsgStatus nStatus = MSG_STATUS_SUCCESS;
  std::optional<TimeStamp> time;  // of the server's decision
  std::optional<HomeInfo> home;   // as the server holds it

  void Describe(auto& io) {
    io.Required("nStatus", nStatus);
    io.Optional("time", time);
    io.Optional("home", home);
  }
};

namespace action {
inline constexpr Action<HomeOrder> BUY_HOME{"buy_home"};
inline constexpr Action<FurnitureChoice> BUY_FURNITURE{"buy_furniture"};
inline constexpr Action<FurnitureChoice> CHANGE_FURNITURE{"change_furniture"};
}  // namespace action

namespace message {
inline constexpr Message<SharedHomeAnswer, AsyncDropId> BUY_HOME{"buy_home"};
inline constexpr Message<SharedHomeAnswer, AsyncDropId> BUY_FURNITURE{"buy_furniture"};
inline constexpr Message<SharedHomeAnswer, AsyncDropId> CHANGE_FURNITURE{"change_furniture"};
}  // namespace message

}  // namespace perlan::core
