#include "support/client/random_player.h"

#include <cstdlib>
#include <iostream>

#include "client/chat/chat.h"
#include "client/login/login.h"
#include "client/msg/windows.h"
#include "core/me/me.h"
#include "standin/host/editions.h"
#include "standin/host/phone.h"
#include "standin/server/addresses.h"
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

// Which windows the runs of this process have opened, and which they asked for in vain because they have no class yet.
// What no run reached is listed at the end, for a hunt's report.
class Reach final : public testing::Environment {
 public:
  static constexpr std::string_view NO_CLASS = " does not open: it has no class";

  void Note(const Ui& ui) {
    for (const WindowKey window : ui.ListClasses()) registered_.emplace(window.name);
  }
  void Note(const standin::Host& host) {
    reached_.insert(host.windows.everLoaded().begin(), host.windows.everLoaded().end());
    for (std::string_view line : host.world.services.log.warnings) {
      if (line.ends_with(NO_CLASS)) classless_.emplace(line.substr(0, line.size() - NO_CLASS.size()));
    }
  }

  void TearDown() override {
    if (registered_.empty()) return;
    std::vector<std::string> never;
    std::set_difference(registered_.begin(), registered_.end(), reached_.begin(), reached_.end(),
                        std::back_inserter(never));
    std::cout << "The random player never reached " << never.size() << " of " << registered_.size()
              << " windows: " << Join(never, " ") << "\n";
    if (!classless_.empty())
      std::cout << "It asked in vain for windows that have no class: " << Join(classless_, " ") << "\n";
  }

 private:
  TextSet registered_;
  TextSet reached_;
  TextSet classless_;
};

Reach& reach = *static_cast<Reach*>(testing::AddGlobalTestEnvironment(new Reach));

// What the runs of this process have touched.
TextSet touched;

class RandomPlay : public testing::WithParamInterface<int>, public Journey {
 protected:
  // Commands in a row, most of them waits, that leave nothing to touch or type.
  static constexpr int DEAD_END = 40;

  // The social veteran plays on a Saturday night, while its party runs; the others on the Monday morning of the tests.
  static constexpr TimeStamp PARTY_NIGHT{2923, 126'300'000};  // 2026-01-10 19:05 in UTC+8
  static TimeStamp StartOf(std::string_view test) {
    return test.starts_with("ASocialVeteran") ? PARTY_NIGHT : START_TIME;
  }

  // Each sitting plays one edition, chosen by its seed: a new player any, a sample role one that logs in through the
  // channel, to whose user the sample roles are bound.
  static const standin::Edition& EditionOf(std::string_view test, int seed) {
    std::vector<const standin::Edition*> editions;
    for (const standin::Edition& edition : standin::EDITIONS) {
      const bool ownLogin = edition.developer || edition.ownAccounts || edition.makerAccounts;
      if (test.starts_with("ANewPlayer") || !ownLogin) editions.push_back(&edition);
    }
    return *editions[seed % editions.size()];
  }
  // What she knows to type there: the developers' account, her phone number, password and texted code, or her maker
  // account.
  static std::vector<std::string> WordsOf(const standin::Edition& edition) {
    if (edition.developer) return {"dev01", "perlan1"};
    if (edition.ownAccounts) return {"13800000000", "secret12", std::string(standin::Phone::SMS_CODE)};
    if (edition.makerAccounts) return {"maker01", "secret1"};
    return {};
  }
  static std::string_view TestName() { return testing::UnitTest::GetInstance()->current_test_info()->name(); }

  // A fixed-time welfare within the first day of play, besides the sample's in February.
  RandomPlay()
      : Journey({.seed = static_cast<Seed>(GetParam()),
                 .now = StartOf(TestName()),
                 .platform = std::string(EditionOf(TestName(), GetParam()).platform)}),
        start_(StartOf(TestName())),
        edition_(EditionOf(TestName(), GetParam())) {
    standin::UseEdition(host, edition_);
    if (edition_.makerAccounts) server.WriteTable("maker_accounts", Record{{"maker01", "secret1"}});
    host.world.services.settings.AppendTo("/common/red_envelope/fixed_time_welfare.csv",
                                          "9,2026-01-05 10:30:00,2026-01-05 11:00:00,2026-01-06 11:00:00,8,88,2,"
                                          "午间福利马上送达！\n");
  }

  // A failure shows how to repeat it with `./play`: the same seed, time and role, and the commands so far.
  void Play(std::string_view role) {
    test::RandomPlayer player(host, GetParam(), touched, WordsOf(edition_));
    std::string script;
    const auto replay = [&] {
      return Text("# ./play --seed ", GetParam(), " --now '",
                  Time::FormatTimeZone8(host.world.services.calendar, start_), "'", role,
                  edition_.name == "channel" ? "" : Text(" --edition ", edition_.name), " --script FILE\n", script);
    };
    int idle = 0;
    for (int step = FromEnvironment("PERLAN_RANDOM_STEPS", 300); step > 0 && FindFaults(host).empty(); --step) {
      const std::string command = player.NextCommand();
      script += command + "\n";
      const standin::Driver::Complaint complaint = driver.Run(command);
      replay_ = replay();
      ASSERT_EQ(complaint, std::nullopt) << replay_;
      idle = command == "restart" || !host.IsRunning() || CanGoOn() ? 0 : idle + 1;
      ASSERT_LT(idle, DEAD_END) << "a dead end: nothing to do for " << idle << " commands\n" << Screen() << replay_;
    }
    host.Quit();
    // A sitting that ended with a broken link or a killed app comes back, so that the two saves are compared.
    // That login is the test's own, not the player's: it runs on a link without the lag the player may have left.
    if (host.Uncompared()) {
      host.link.lag = 0;
      LoginAgain();
      host.Quit();
    }
    PlayTheNextAccount();
    reach.Note(host);
    const std::vector<std::string> faults = FindFaults(host);
    EXPECT_TRUE(faults.empty()) << faults.front() << "\n" << replay_;
  }

  bool CanGoOn() { return host.phone.WantsText() || !host.Look().choices.empty(); }

  // The same app on the same device then serves a new role, which must find nothing of the last one's: no
  // conversation, nothing unread, and a record that the server agrees with at its logout.
  void PlayTheNextAccount() {
    if (!FindFaults(host).empty()) return;
    host.link.lag = 0;
    // The role that was played, unless the player never got as far as making one.
    if (server.FindAccount(ACCOUNT)) {
      LoginAgain();
      Logout();
    } else if (!host.IsRunning()) {
      Start();
    }
    const core::GameAccount next = server.AddPlayer(PastGuideSave());
    game().login.LoginWith(standin::GAME_SERVER_HOST, standin::GAME_SERVER_PORT, next);
    Settle();
    ASSERT_EQ(core().me.GetAccount(), next.account) << replay_;
    EXPECT_EQ(game().chat.GetUnreadChatCount(), 0) << replay_;
    ui().CloseWindow(UI_MSG);
    Open(UI_MSG);
    EXPECT_THAT(At(UI_MSG, "TbvChatMsgList").Cells(), testing::IsEmpty()) << replay_;
    host.Quit();
  }

  // The checks at the end of every journey, on the saves that the sitting left, say how to repeat it too.
  void TearDown() override {
    SCOPED_TRACE(replay_);
    Journey::TearDown();
  }

 private:
  const TimeStamp start_;
  const standin::Edition& edition_;
  std::string replay_;
};

TEST_P(RandomPlay, ANewPlayer) {
  Start();
  reach.Note(ui());
  Play("");
}

TEST_P(RandomPlay, AVeteran) {
  host.AddSampleRole("veteran");
  Start();
  reach.Note(ui());
  Play(" --role veteran");
}

TEST_P(RandomPlay, APlayerHalfwayThroughTheGuide) {
  host.AddSampleRole("guide24");
  Start();
  reach.Note(ui());
  Play(" --role guide24");
}

TEST_P(RandomPlay, AReturningPlayer) {
  host.AddSampleRole("returning");
  Start();
  reach.Note(ui());
  Play(" --role returning");
}

// Friends with chats, mail with gifts and presents, an envelope, an academy that it heads, a party tonight, a bestie
// with a garden and a child; no call waits for it.
TEST_P(RandomPlay, ASocialVeteran) {
  host.AddSampleRole("social");
  Start();
  reach.Note(ui());
  Play(" --role social");
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomPlay,
                         testing::Range(FirstSeed(), FirstSeed() + FromEnvironment("PERLAN_RANDOM_RUNS", 3)),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace perlan::client
