// The party venue's figures, as a guest finds them on entering.
#include "client/bee/bee.h"
#include "client/bee/windows.h"
#include "client/scene/scene.h"
#include "client/ui/windows.h"
#include "common/time.h"
#include "core/me/me.h"
#include "core/npc/npc.h"
#include "party_support.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

constexpr TimeStamp EVENING{party::WEDNESDAY.week, party::WEDNESDAY.msec + (party::TO_EVENING + 300) * 1000};

class PartyVenue : public Journey {
 protected:
  PartyVenue() : Journey({.now = EVENING}) {}

  // A guest enters the venue, where the host and `guests`, all shown, have entered before.
  void EnterAmong(const std::vector<std::string>& guests) {
    std::vector<std::string> members = guests;
    members.push_back(ACCOUNT);
    party::PutParties(host, {party::Held("BEE6", party::STAYS, EVENING, members)});
    Login(party::HostSave());
    ui().CloseOtherWindow();
    OnBoth([&guests](core::Core& side) {
      for (const std::string& guest : guests) side.Get<core::Me>().SetBeeShow(EVENING, guest);
    });
    game().Get<Bee>().BeeEnter();
    Settle();
    Tap("进入");
    Wait({.seconds = 4});
  }
};

// Each figure's chat mark stands where a woman's talk stands: on the mirrored places, at the negated mirrored offset.
TEST_F(PartyVenue, EachFiguresChatMarkFollowsItsPlacesMirror) {
  const std::vector<std::string> guests = {"200801", "200802", "200803", "200804", "200805", "200806"};
  EnterAmong(guests);
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), party::VENUE);
  const core::BubbleAnchor& talk = core::NPC_DEFALUT_TALKPOS[core::PLAYER_FEMALE];
  int mirrored = 0;
  std::vector<std::string> figures = guests;
  figures.push_back(party::STAYS);
  for (const std::string& account : figures) {
    SCOPED_TRACE(account);
    const standin::Scenes::Thing* figure = host.scenes.Named(Text("member/", account));
    ASSERT_TRUE(figure);
    EXPECT_EQ(figure->bubble, "image/scene/obj/chatpop");
    EXPECT_DOUBLE_EQ(figure->bubbleAt.x, figure->pose.flip ? -talk.flip_x : talk.x);
    EXPECT_DOUBLE_EQ(figure->bubbleAt.y, talk.y);
    mirrored += figure->pose.flip ? 1 : 0;
  }
  EXPECT_EQ(mirrored, 3) << "the venue's third, fifth and seventh places are mirrored";
}

// A window over the venue hides its figures and keeps their places: as it closes, each guest stands where she stood.
TEST_F(PartyVenue, AWindowOverTheVenueGivesEachGuestBackHerPlace) {
  const std::vector<std::string> guests = {"200801", "200802"};
  EnterAmong(guests);
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), party::VENUE);
  const auto places = [this, &guests] {
    std::vector<std::pair<Number, Number>> spots;
    for (const std::string& guest : guests) {
      const standin::Scenes::Thing* figure = host.scenes.Named(Text("member/", guest));
      spots.emplace_back(figure ? figure->spot.x : -1, figure ? figure->spot.y : -1);
    }
    return spots;
  };
  const std::vector<std::pair<Number, Number>> before = places();
  ASSERT_NE(before[0].first, -1);
  ASSERT_NE(before[1].first, -1);
  Open(UI_BEE_MEMBER, {});
  ASSERT_TRUE(game().Get<Scene>().AreAllNpcHidden());
  ui().CloseWindow(UI_BEE_MEMBER);
  Settle();
  ASSERT_FALSE(game().Get<Scene>().AreAllNpcHidden());
  EXPECT_EQ(places(), before);
}

}  // namespace
}  // namespace perlan::client
