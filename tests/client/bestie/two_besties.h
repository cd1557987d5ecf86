// Two friends on two phones, close enough to become besties, and the pair they make through the mailbox.
#pragma once

#include "client/bestie/bestie.h"
#include "client/msg/windows.h"
#include "client/scene/scene.h"
#include "client/ui/windows.h"
#include "core/bestie/constants.h"
#include "core/me/me.h"
#include "standin/server/lobby.h"
#include "support/client/journey.h"
#include "support/client/two_players.h"

namespace perlan::client {

using testing::HasSubstr;
using testing::Not;

// Fixture that logs both players in as friends before each test; a test that needs the finished
// pair calls MakePair itself, since SetUp stops at the friendship.
class BestiePair : public TwoPlayers {
 protected:
  // Each has 2500 friendship points with the other, and 100 bestie coins.
  static Value FriendOf(std::string_view name, std::string_view other) {
    // The name and account are spliced into the JSON unescaped, so neither may hold a quote or a
    // backslash.
    return test::PastGuideSave(Text(R"({"name": ")", name, R"(", "relation": {"friendship": [{"account": ")", other,
                                    R"(", "point": 2500}]}, "item": {"inventory": [{"id": )", core::BESTIE_COIN_ITEM,
                                    R"(, "count": 100}]}})"));
  }

  void SetUp() override {
    // Each save names the other phone's account, so the points count between these two players.
    a.Login(FriendOf("小星", b.account));
    b.Login(FriendOf("小月", a.account));
    firstHost.server.lobby().MakeFriends(a.account, b.account);
    SettleBoth();
  }

  // The pair as the mailbox makes it, with the tree planted, and both in the bestie scene.
  void MakePair() {
    a.host.Wait(2);
    // A failed ASSERT here leaves MakePair only; the calling test runs on unless it checks for the
    // fatal failure.
    ASSERT_TRUE(a.game().Get<Bestie>().BestieApply({.account = b.account}));
    SettleBoth();
    a.game().Get<Ui>().CloseWindow(UI_MSGBOX);
    b.Tap("BtnMsgNotify");
    SettleBoth();
    // The mail is picked by its text, so its row in the list doesn't matter.
    TapMail(b, "想与你建立闺蜜关系");
    b.Tap("同意");
    b.Tap("BtnExchange");
    SettleBoth();
    b.game().Get<Ui>().CloseWindow(UI_MSG);
    for (PlayerPhone* phone : {&a, &b}) {
      phone->game().Get<Ui>().CloseWindow(UI_MSGBOX);
      phone->game().Get<Scene>().LoadScene(core::BESTIE_SCENE);
      phone->host.Wait(3);
    }
    // Only the first player plants, once both phones have loaded the scene.
    ASSERT_TRUE(a.game().Get<Bestie>().BestiePlant());
    SettleBoth();
    for (PlayerPhone* phone : {&a, &b}) phone->game().Get<Ui>().CloseWindow(UI_MSGBOX);
    SettleBoth();
  }

  static void TapMail(PlayerPhone& phone, std::string_view text) {
    const std::vector<std::string> rows = phone.host.windows.At(UI_MSG.name, "TbvGamMsgList").Cells();
    for (std::size_t row = 0; row < rows.size(); ++row) {
      // A part of the row's text is enough, and the first match wins: a match in the third row
      // taps "TbvGamMsgList/2".
      if (rows[row].find(text) != std::string::npos) return phone.Tap(Text("TbvGamMsgList/", row));
    }
    // This failure is not fatal, so the caller still goes on to its next tap.
    ADD_FAILURE() << "no mail says " << text << "\n" << phone.Screen();
  }

  static bool IsOpen(PlayerPhone& phone, WindowKey window) { return phone.host.windows.IsFrameOpen(window.name); }
  static const standin::Control& At(PlayerPhone& phone, WindowKey window, std::string_view control) {
    return phone.host.windows.At(window.name, control);
  }
  static std::string TextOf(PlayerPhone& phone, WindowKey window, std::string_view control) {
    return At(phone, window, control).Content();
  }
  // An empty result means either no open box or a box without text.
  static std::string Box(PlayerPhone& phone) {
    return IsOpen(phone, UI_MSGBOX) ? TextOf(phone, UI_MSGBOX, "TxtMsg") : "";
  }
  // The open box's title, then its text.
  static Titled TitledBox(PlayerPhone& phone) {
    return {IsOpen(phone, UI_MSGBOX) ? TextOf(phone, UI_MSGBOX, "TxtTitle") : "", Box(phone)};
  }
  // Sums both balances, so a payment shows the same drop whichever it is taken from: 30 and 20
  // give 50, and spending 10 of either leaves 40.
  static Number Diamonds(PlayerPhone& phone) {
    return phone.core().Get<core::Me>().GetBaseAttrib().nMoney2 + phone.core().Get<core::Me>().GetBaseAttrib().nMoney3;
  }
};

}  // namespace perlan::client
