// What a lying client can't make the stand-in game server do with "goto_scene": a new level-1 role reaches no scene
// that the list lacks, none behind a story step, a level, a rank or a price, and no party venue without the day's
// entry; she stays where she was, and her saved scene with her.
#include "core/me/me.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class HostileScenes : public Journey {
 protected:
  HostileScenes() {
    server.Connect([](const ProtocolMessage&) {});
    EndsUncompared("the test speaks for the client, which holds no save");
    Tolerate("the server refused");  // a refusal is what each form must meet
    Tolerate("unreadable action");
  }

  void SetUp() override {
    self = server.AddPlayer(NewSave());
    server.Receive({"login", Encode(core::LoginRequest{self})});
    ASSERT_EQ(server.account(), self.account);
    // Every role comes into the world in the same square.
    Run("goto_scene", "sh_new_world");
    ASSERT_EQ(server.core.Get<core::Me>().GetCurrentScene(), "sh_new_world");
  }

  void Run(std::string_view name, const Value& data) {
    server.Receive({"sync", Encode(std::vector<SyncRecord>{{std::string(name), data, server.Now()}})});
  }

  core::GameAccount self;
};

TEST_F(HostileScenes, SheReachesNoSceneThatTheWorldKeepsFromHer) {
  const struct {
    const char* why;
    Value scene;
  } forms[] = {
      {"a scene the list lacks", "nowhere"},
      {"a path to another role's save", "../saves/001002"},
      {"no name", ""},
      {"a red carpet before its story step", "cannes_awards"},
      {"a city that asks for level 10 and rank 3", "paris_downtown_eight"},
      {"a paid beach she never bought", "maldives_beach"},
      {"a street of a city that asks for level 8 and rank 2", "hollywood"},
      {"a street of a city that asks for level 4", "hk_kowloon"},
      {"a party venue without the day's entry", "party_villa_hold"},
      {"not a name", 7},
  };
  ASSERT_EQ(server.core.Get<core::Me>().GetBaseAttrib().nLevel, 1);
  for (const auto& form : forms) {
    SCOPED_TRACE(form.why);
    Run("goto_scene", form.scene);
    EXPECT_EQ(server.core.Get<core::Me>().GetCurrentScene(), "sh_new_world");
    EXPECT_EQ(server.StoredSave(self.account)["scene"], "sh_new_world");
  }
  constexpr int HOLLYWOOD_VISIT = 16;  // pays 200 cash and 5 fame
  EXPECT_EQ(server.core.Get<core::Me>().GetAchievement(HOLLYWOOD_VISIT), nullptr);
}

// The world's own ways still take her: a plane out of Shanghai, a door of Beijing's street.
TEST_F(HostileScenes, TheWaysOutOfWhereSheStandsStillTakeHer) {
  for (const char* scene : {"bj_wangfujing", "agent_office", "bj_wangfujing", "sh_nanjing_road", "sh_magazine"}) {
    SCOPED_TRACE(scene);
    Run("goto_scene", scene);
    EXPECT_EQ(server.core.Get<core::Me>().GetCurrentScene(), scene);
  }
}

}  // namespace
}  // namespace perlan::client
