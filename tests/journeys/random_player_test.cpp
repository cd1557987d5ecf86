#include "support/client/random_player.h"

#include <cstdlib>

#include "support/client/journey.h"

namespace perlan::client {
namespace {

int FromEnvironment(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text ? ToInt(text).value_or(fallback) : fallback;
}

// For a longer hunt: PERLAN_RANDOM_SEED is the first seed, PERLAN_RANDOM_RUNS their number, PERLAN_RANDOM_STEPS the
// length.
int FirstSeed() { return FromEnvironment("PERLAN_RANDOM_SEED", 1); }

class RandomPlay : public testing::WithParamInterface<int>, public Journey {
 protected:
  RandomPlay() : Journey({.seed = static_cast<Seed>(GetParam()), .now = START_TIME}) {}

  // A failure shows how to repeat it with `./play`: the same seed, time and role, and the commands so far.
  void Play(std::string_view role) {
    test::RandomPlayer player(host, GetParam());
    std::string script;
    const auto replay = [&] {
      return Text("# ./play --seed ", GetParam(), " --now '",
                  Time::FormatTimeZone8(host.world.services.calendar, START_TIME), "'", role, " --script FILE\n",
                  script);
    };
    for (int step = FromEnvironment("PERLAN_RANDOM_STEPS", 300); step > 0 && FindFaults(host).empty(); --step) {
      const std::string command = player.NextCommand();
      script += command + "\n";
      const standin::Driver::Complaint complaint = driver.Run(command);
      replay_ = replay();
      ASSERT_EQ(complaint, std::nullopt) << replay_;
    }
    host.Quit();
    const std::vector<std::string> faults = FindFaults(host);
    EXPECT_TRUE(faults.empty()) << faults.front() << "\n" << replay_;
  }

  // The checks at the end of every journey, on the saves that the sitting left, say how to repeat it too.
  void TearDown() override {
    SCOPED_TRACE(replay_);
    Journey::TearDown();
  }

 private:
  std::string replay_;
};

TEST_P(RandomPlay, ANewPlayer) {
  Start();
  Play("");
}

TEST_P(RandomPlay, AVeteran) {
  host.AddSampleRole("veteran");
  Start();
  Play(" --role veteran");
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomPlay,
                         testing::Range(FirstSeed(), FirstSeed() + FromEnvironment("PERLAN_RANDOM_RUNS", 3)),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace perlan::client
