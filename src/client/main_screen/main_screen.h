// The main screen over every scene, and the player's panels. They hold no rules: they read the getters of the rule
// core and of the other groups every frame, and open other windows.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "client/group.h"

namespace perlan::client {

// One button of the notification bar's row of features.
struct RowButton {
  std::string_view sBtnName;
  bool bBtnShow = false;  // at the last layout
  bool bNixaAudit = false;
};

// What the notification bar keeps from one scene to the next, for the life of the app.
struct NotifyRowState {
  std::optional<bool> UpMenuStatus;  // the row is expanded
  bool TaskGoodsBtnStatus = false;   // the task shop's button was shown at the last layout
  bool TaskGoodsBtnNewShow = false;  // it flickers for a new shop
  std::vector<RowButton> BtnList{
      {"BtnRed"},   {"BtnChargeOne", false, true}, {"BtnRecruit"}, {"BtnBee"}, {"BtnDress"}, {"BtnTaskGoods"},
      {"BtnReturn"}};
};

class MainScreen final : public Group {
 public:
  static constexpr int SLOT = 48;
  using Group::Group;

  void Register() override;
  // The main screen reads the player every frame, so it goes with her.
  void OnLeaveGame() override;

  NotifyRowState notifyRow;
};

}  // namespace perlan::client
