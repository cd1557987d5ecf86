#include "client/date/date.h"
#include "client/reward/windows.h"
#include "client/scene/scene.h"
#include "client/scene/windows.h"
#include "client/star/windows.h"
#include "core/date/date.h"
#include "core/me/me.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

constexpr int GU = 1;  // gu_yanzhou, whose first stage has no time limit
constexpr int GU_NPC = 4001;

class DateJourney : public Journey {
 protected:
  // At a spot with the sample stars, and energy and cash to spare.
  void Enter(std::string_view scene = "bj_restaurant", std::string_view changes = "{}") {
    Value save = Patched(PastGuideSave(Text(R"({"scene": ")", scene, R"(", "base": {"energy": 200, "money1": 5000}})")),
                         Json(changes));
    if (!save["star"].IsSet()) save.AsRecord()->Set("star", TestJson("saves/star.json"));
    Login(save);
    Wait({.seconds = 5});
    ui().CloseOtherWindow();
    Settle();
  }

  const core::DateRecord* Held() { return core().me.GetCurrentDate(); }

  // Through the invite bubble and the contact book to the star at the spot, and the date begun.
  void Invite(int row = 0) {
    Tap("pop/0");
    ASSERT_TRUE(IsOpen(UI_STARCONTACT));
    Tap(Text("TbvStarList/", row, "/20"));
    EXPECT_FALSE(IsOpen(UI_STARCONTACT));
  }

  void Begin(int npc = GU_NPC) {
    Tap(Text("npc/", npc));
    Tap("开始约会");
    Settle();
  }

  // Every bubble to its end, every event answered, until the progress on the ground completes the date.
  int Play(int npc = GU_NPC) {
    int events = 0;
    while (Held() && Held()->tbStartTime && !core().date.CanFinishDate()) {
      if (!Held()->tbPop) {
        Tap(Text("npc/", npc));
        Tap("BtnSelect1");
        ++events;
        continue;
      }
      const int id = Held()->tbPop->begin()->first;
      Tap(Text("pop/", id));
      while (Held()->tbPop && Held()->tbPop->contains(id)) {
        Tap(Text("bar/", id));
        Wait({.seconds = 2});
      }
    }
    return events;
  }
};

TEST_F(DateJourney, FromTheInviteBubbleToTheReward) {
  Enter();
  const Number favor = core().me.GetStarStatus(GU)->nFavor;
  ASSERT_TRUE(CanTap("pop/0"));
  Invite();
  ASSERT_TRUE(Held());
  EXPECT_FALSE(Held()->tbStartTime);
  EXPECT_THAT(Screen(), HasSubstr("<invite> (npc/4001)"));
  Begin();
  ASSERT_TRUE(Held()->tbStartTime);
  EXPECT_EQ(Held()->nStarId, GU);
  EXPECT_FALSE(CanTap("pop/0"));

  const int events = Play();
  EXPECT_GE(events, 1);
  Tap("drops");
  Settle();
  EXPECT_FALSE(Held());
  ASSERT_TRUE(IsOpen(UI_REWARD)) << Screen();
  Tap("BtnOk");
  Tap("drops");
  Settle();
  EXPECT_GT(core().me.GetStarStatus(GU)->nFavor, favor);
  const core::DateHistory* history = core().me.GetDateHistory(GU);
  ASSERT_TRUE(history);
  EXPECT_EQ(history->nBestStar, 5);
  // The spot stays over until it is left.
  EXPECT_FALSE(CanTap("pop/0"));
}

}  // namespace
}  // namespace perlan::client
