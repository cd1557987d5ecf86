// The two privacy switches of the settings window: who may ask her to be a friend, and whether others see where she is.
#include "core/player/protocol.h"
#include "support/rules/rules_test.h"

namespace perlan::core {
namespace {

using ConfigSwitchesTest = RulesTest;

TEST_F(ConfigSwitchesTest, EachSwitchChangesAloneAndOthersSeeTheChange) {
  Login();
  // Reads the record anew at each call, so it shows the state after the latest change.
  const auto switches = [&] {
    const PlayerConfig& config = core.Get<Me>().GetPlayer()->tbConfig;
    return std::pair(config.bDisableAddFriend, config.bDisableLocation);
  };
  // Takes the public mark off both sides first, so that a mark found afterwards comes from this
  // change. The raw form is needed to send values that are no switch at all, such as 1 or "yes".
  const auto set = [&](const Value& change) {
    OnBoth([](Core& side) { side.Get<Me>().ResetUpdatePublic(); });
    return static_cast<bool>(ActRaw("set_config", change));
  };
  for (const Value& nothing : {Json("{}"), Json(R"({"disable_add_frd": 1, "disable_location": "yes"})")}) {
    EXPECT_FALSE(set(nothing)) << "a change of neither switch is none";
    EXPECT_FALSE(core.Get<Me>().IsUpdatePublic());
  }
  EXPECT_TRUE(set(Json(R"({"disable_add_frd": true})")));
  EXPECT_EQ(switches(), std::pair(true, false));
  EXPECT_TRUE(core.Get<Me>().IsUpdatePublic()) << "others see that she takes no more requests";
  // The 0 is not a boolean and is passed over, so the first switch stays on while the second is
  // set.
  EXPECT_TRUE(set(Json(R"({"disable_location": true, "disable_add_frd": 0})")));
  EXPECT_EQ(switches(), std::pair(true, true));
  EXPECT_TRUE(core.Get<Me>().IsUpdatePublic());
  EXPECT_TRUE(set(Json(R"({"disable_add_frd": false})")));
  EXPECT_EQ(switches(), std::pair(false, true)) << "the other switch stays";
  EXPECT_TRUE(set(Json(R"({"disable_add_frd": true})")));
  // One request may change both switches.
  EXPECT_TRUE(set(Json(R"({"disable_add_frd": false, "disable_location": false})")));
  EXPECT_EQ(switches(), std::pair(false, false));
}

}  // namespace
}  // namespace perlan::core
