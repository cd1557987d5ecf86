// Two phones at one party: what a party test reads of either phone's windows, and how it answers their boxes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "client/ui/windows.h"
#include "support/client/two_players.h"

namespace perlan::client::party {

class PartyPhones : public TwoPlayers {
 protected:
  using TwoPlayers::TwoPlayers;

  static bool IsOpen(PlayerPhone& phone, WindowKey window) { return phone.host.windows.IsFrameOpen(window.name); }
  static std::string TextOf(PlayerPhone& phone, WindowKey window, std::string_view control) {
    return phone.host.windows.At(window.name, control).Content();
  }
  static std::vector<std::string> Cells(PlayerPhone& phone, WindowKey window, std::string_view table) {
    return phone.host.windows.At(window.name, table).Cells();
  }
  static std::string Box(PlayerPhone& phone) {
    return IsOpen(phone, UI_MSGBOX) ? TextOf(phone, UI_MSGBOX, "TxtMsg") : "";
  }
  // The box's text, closed with its first button.
  std::string CloseBox(PlayerPhone& phone) {
    const std::string text = Box(phone);
    if (!text.empty()) phone.Tap(phone.driver.CanTap("BtnButton1") ? "BtnButton1" : "BtnButton2");
    SettleBoth();
    return text;
  }
  void Type(PlayerPhone& phone, std::string_view text) {
    if (const auto complaint = phone.driver.Type(text)) FAIL() << *complaint;
    SettleBoth();
  }
  void Wait(Number seconds) {
    firstHost.Wait(seconds);
    SettleBoth();
  }
};

}  // namespace perlan::client::party
