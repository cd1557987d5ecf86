// The stars that follow passers-by, beside them in the street.
#include <cmath>

#include "client/scene/scene.h"
#include "core/me/me.h"
#include "core/relation/protocol.h"
#include "support/client/scene_journey.h"

namespace perlan::client {
namespace {

using NeighborStars = SceneJourney;

// Passers-by with a star of this week take two of the street's three places at each visit: every star stands one step
// aside (0.22 over the layer's aspect ratio, 2) on the side its player has turned to, right of a place that faces right
// and left of one that doesn't, and faces as the place says.
TEST_F(NeighborStars, EachStarStandsOnTheSideItsPlayerTurnedTo) {
  Enter();
  const TimeStamp now = game().Now();
  server.On(core::action::ENCOUNTER_LIST, [this, now] {
    std::vector<core::EncounterRow> rows;
    for (const char* account : {"073101", "073102", "073103"}) {
      rows.push_back({.account = account,
                      .name = account,
                      .sex = core::PLAYER_FEMALE,
                      .wearing = {},
                      .follow_star = core::EncounterStar{.nStarId = 5, .tbTime = now}});
    }
    server.Send(core::message::ENCOUNTER_LIST, rows);
  });
  const auto figureAt = [this](Number x) -> const standin::Scenes::Thing* {
    for (const auto& [id, thing] : host.scenes.things) {
      if (thing.kind == standin::Scenes::Kind::Figure && thing.caption.name.empty() &&
          std::abs(thing.spot.x - x) < 1e-9)
        return &thing;
    }
    return nullptr;
  };
  // The street's places for passers-by: x and whether it faces right. Two of them are drawn at each visit.
  const std::map<Number, bool> places{{0.15, false}, {0.72, true}, {0.88, true}};
  std::set<bool> sides;
  for (int visit = 0; visit < 10 && sides.size() < 2; ++visit) {
    SCOPED_TRACE(visit);
    GoTo("sh_new_world");
    GoTo("sh_nanjing_road");
    int shown = 0;
    for (const char* name : {"neighbor/1", "neighbor/2", "neighbor/3"}) {
      const standin::Scenes::Thing* passerBy = host.scenes.Named(name);
      if (!passerBy) continue;
      ++shown;
      const bool facesRight = places.at(passerBy->spot.x);
      sides.insert(facesRight);
      const standin::Scenes::Thing* star = figureAt(passerBy->spot.x + (facesRight ? 0.11 : -0.11));
      ASSERT_TRUE(star) << name << "\n" << Screen();
      EXPECT_EQ(star->pose.flip, facesRight);
    }
    EXPECT_EQ(shown, 2);
  }
  EXPECT_EQ(sides.size(), 2u) << "places that face either way were drawn";
}

}  // namespace
}  // namespace perlan::client
