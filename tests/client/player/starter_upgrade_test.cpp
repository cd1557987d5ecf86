#include "client/runtime/protocol.h"
#include "client/update/windows.h"
#include "core/me/me.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

constexpr Action<> WAVE{"wave"};

// A player of the starter edition at level 14, one fame point short of rank 6, with no star she could marry.
class StarterUpgrade : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    host.app.data.bStarterEdition = true;
    Login(PastGuideSave(R"({"base": {"level": 14, "fame": 3499},
                            "star": {"list": [{"id": 4, "favor": 10, "favor_lv": 5,
                                               "active_time": {"week": 2922, "msec": 266400000},
                                               "check": {"week": 2922, "msec": 266400000}}]}})"));
    OnBoth([](core::Core& side) { side.Get<core::Sync>().Accept(WAVE); });
    game().Get<Client>().DoSync();
    server.received.clear();
  }

  // How many of the queued waves the server has had.
  int WavesSent() const {
    int waves = 0;
    for (const ProtocolMessage& message : server.received) {
      if (message.name != "sync") continue;
      for (const SyncRecord& record : Decode<std::vector<SyncRecord>>(message.data)) waves += record.name == "wave";
    }
    return waves;
  }
};

// The rank that outgrows the starter edition asks for the full package, and what was played goes to the server first,
// since the upgrade restarts the game.
TEST_F(StarterUpgrade, TheRankThatOutgrowsItSendsWhatWasPlayedBeforeAsking) {
  ASSERT_FALSE(IsOpen(UI_UPGRADE_CONFIRM));
  OnBoth([](core::Core& side) { side.Get<core::Me>().AddFame(1); });
  ASSERT_TRUE(game().Get<Client>().PostSync(WAVE));
  ASSERT_EQ(WavesSent(), 0) << "queued for the minute";
  Wait({.seconds = 1});
  EXPECT_TRUE(IsOpen(UI_UPGRADE_CONFIRM));
  EXPECT_EQ(WavesSent(), 1);

  // What is played while the question waits goes too, as she takes the upgrade and the app restarts.
  ASSERT_TRUE(game().Get<Client>().PostSync(WAVE));
  Tap("UI_UPGRADE_CONFIRM.BtnOk");
  EXPECT_EQ(WavesSent(), 2);
  EXPECT_FALSE(IsOpen(UI_UPGRADE_CONFIRM)) << "the question is answered";
  LoginAgain();
}

}  // namespace
}  // namespace perlan::client
