// The player's own requests to the server: what each may ask for, and that one of a kind waits at a time.
#include <numbers>

#include "core/player/player.h"
#include "core/player/profile_protocol.h"
#include "core/rules.h"
#include "support/rules/rules_test.h"

namespace perlan::core {
namespace {

class RequestsTest : public RulesTest {
 protected:
  bool Both(const std::function<bool(Core&)>& change) {
    bool answer = false;
    OnBoth([&](Core& side) { answer = change(side); });
    return answer;
  }
};

// Photos are numbered from 0; eight may be viewed, and as many handled as the album has room for.
TEST_F(RequestsTest, AnAlbumRangeLiesWithinItsPlaces) {
  Login(RichSave(R"({"base": {"album_extend_count": 1}})"));
  const struct {
    AlbumRange range;
    bool viewed;
    bool deleted;
  } cases[] = {
      {{0, 0}, true, true},  {{-1, 0}, false, false}, {{2, 1}, false, false}, {{0, 4}, true, true},
      {{3, 5}, true, false}, {{0, 7}, true, false},   {{0, 8}, false, false},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(core.Get<Me>().RequireViewPhoto(row.range), row.viewed) << row.range[0] << "-" << row.range[1];
    EXPECT_EQ(Both([&](Core& side) { return side.Get<Me>().RequireAlbumDelete(row.range); }), row.deleted)
        << row.range[0] << "-" << row.range[1];
    if (row.deleted) EXPECT_TRUE(Both([](Core& side) { return side.Get<Me>().DoneAlbumDelete(); }));
  }

  EXPECT_FALSE(Both([](Core& side) { return side.Get<Me>().RequireAlbumUp(0); }));
  EXPECT_FALSE(Both([](Core& side) { return side.Get<Me>().RequireAlbumUp(6); }));
  EXPECT_TRUE(Both([](Core& side) { return side.Get<Me>().RequireAlbumUp(5); }));
  EXPECT_FALSE(Both([](Core& side) { return side.Get<Me>().RequireAlbumUp(1); })) << "one at a time";
  EXPECT_TRUE(Both([](Core& side) { return side.Get<Me>().DoneAlbumUp(); }));
  EXPECT_TRUE(Both([](Core& side) { return side.Get<Me>().RequireAlbumUp(1); }));

  EXPECT_TRUE(Both([](Core& side) { return side.Get<Me>().RequireAlbumDown({0, 7}); }));
  EXPECT_FALSE(Both([](Core& side) { return side.Get<Me>().RequireAlbumDown({0, 0}); }));
  EXPECT_TRUE(Both([](Core& side) { return side.Get<Me>().DoneAlbumDown(); }));
  EXPECT_FALSE(Both([](Core& side) { return side.Get<Me>().RequireAlbumDown({0, 8}); }));
}

// A profile, or a portrait posted or asked for, waits for its answer before the next; a portrait goes to one of the
// album's eight places.
TEST_F(RequestsTest, ProfilesAndPortraitsWaitForTheirAnswers) {
  Login();
  EXPECT_FALSE(Act(action::POST_PORTRAIT, -1));
  EXPECT_FALSE(Act(action::POST_PORTRAIT, PLAYER_ALBUM_MAX_PHOTO));
  const struct {
    const char* name;
    std::function<bool()> ask;
    std::function<void()> answer;
  } requests[] = {
      {"query_profile", [&] { return bool(Act(action::QUERY_PROFILE)); }, [&] { Receive(message::QUERY_PROFILE, {}); }},
      {"post_portrait", [&] { return bool(Act(action::POST_PORTRAIT, PLAYER_ALBUM_MAX_PHOTO - 1)); },
       [&] { Receive(message::POST_PORTRAIT, {}); }},
      {"query_portrait", [&] { return bool(Act(action::QUERY_PORTRAIT, "001002")); },
       [&] { Receive(message::QUERY_PORTRAIT, {}); }},
  };
  for (const auto& [name, ask, answer] : requests) {
    EXPECT_TRUE(ask()) << name;
    EXPECT_FALSE(ask()) << name;
    answer();
    EXPECT_TRUE(ask()) << name;
  }
}

// A place on the globe in radians, the longitude from -π up to π, sent again only after ten minutes; the search
// around her needs one.
TEST_F(RequestsTest, ALocationIsOnTheGlobeAndNotTooFrequent) {
  using std::numbers::pi;
  Login();
  EXPECT_FALSE(Both([](Core& side) { return side.Get<Me>().RequireStartSearch(); })) << "nowhere yet";
  const struct {
    GeoLocation place;
    bool taken;
  } cases[] = {
      {{pi, 0}, false},      {{-pi - 0.001, 0}, false}, {{0, pi / 2 + 0.001}, false}, {{0, -pi / 2 - 0.001}, false},
      {{-pi, pi / 2}, true}, {{3, -pi / 2}, true},
  };
  for (const auto& row : cases) {
    OnBoth([](Core& side) { side.Get<Me>().ResetUpdatePublic(); });
    EXPECT_EQ(Both([&](Core& side) { return side.Get<Me>().SetLocation(now, row.place); }), row.taken)
        << row.place[0] << ", " << row.place[1];
    EXPECT_EQ(core.Get<Me>().IsUpdatePublic(), row.taken) << "others see where she is";
    if (row.taken) EXPECT_EQ(base().tbLocation, row.place);
    Wait({.seconds = 600});
  }
  Wait({.seconds = 599 - 600});
  EXPECT_FALSE(Both([&](Core& side) { return side.Get<Me>().SetLocation(now, {1, 1}); }));
  Wait({.seconds = 1});
  EXPECT_TRUE(Both([&](Core& side) { return side.Get<Me>().SetLocation(now, {1, 1}); }));
  EXPECT_EQ(Save()["base"]["location"], Json("[1, 1]"));

  EXPECT_FALSE(Both([](Core& side) { return side.Get<Me>().RequireNextSearch(); })) << "no search is on";
  EXPECT_FALSE(Both([](Core& side) { return side.Get<Me>().RequireEndSearch(); }));
  EXPECT_TRUE(Both([](Core& side) { return side.Get<Me>().RequireStartSearch(); }));
  EXPECT_FALSE(Both([](Core& side) { return side.Get<Me>().RequireStartSearch(); }));
  EXPECT_TRUE(Both([](Core& side) { return side.Get<Me>().RequireNextSearch(); }));
  EXPECT_FALSE(Both([](Core& side) { return side.Get<Me>().RequireNextSearch(); }));
  EXPECT_TRUE(Both([](Core& side) { return side.Get<Me>().RequireEndSearch(); }));
  EXPECT_FALSE(Both([](Core& side) { return side.Get<Me>().RequireEndSearch(); }));
  EXPECT_TRUE(Both([](Core& side) { return side.Get<Me>().RequireStartSearch(); }))
      << "and the next page is free again";
  EXPECT_TRUE(Both([](Core& side) { return side.Get<Me>().RequireNextSearch(); }));
}

// Each ladder waits its own time after it was asked for, answered or not: five minutes for the local one, ten for the
// others.
TEST_F(RequestsTest, EachLadderWaitsItsOwnTimeAfterItWasAsked) {
  Login();
  OnBoth([&](Core& side) { side.Get<Me>().SetLocation(now, {1, 1}); });
  const std::pair<LadderId, Number> ladders[] = {{LADDER_LOCAL_FAME, 300},
                                                 {LADDER_TOP_FAME_FEMALE, 600},
                                                 {LADDER_TOP_FAME_MALE, 600},
                                                 {LADDER_TOP_BABYFANS, 600},
                                                 {LADDER_TOP_LEVEL, 600}};
  for (const auto& [ladder, seconds] : ladders) {
    const TimeStamp asked = now;
    EXPECT_TRUE(Act(action::QUERY_LADDER, ladder)) << ladder;
    Receive(message::QUERY_LADDER, {});
    now = Time::AddTime(asked, {.seconds = seconds - 1, .msec = 999});
    EXPECT_FALSE(Act(action::QUERY_LADDER, ladder)) << ladder;
    now = Time::AddTime(asked, {.seconds = seconds});
    EXPECT_TRUE(Act(action::QUERY_LADDER, ladder)) << ladder;
    Receive(message::QUERY_LADDER, {});
  }
}

}  // namespace
}  // namespace perlan::core
