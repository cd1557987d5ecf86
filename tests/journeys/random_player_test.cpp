#include "support/client/random_player.h"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <regex>
#include <span>

#include "journeys/live_social.h"
#include "journeys/starting_points.h"

#include "client/chat/chat.h"
#include "client/login/login.h"
#include "client/msg/windows.h"
#include "client/sdk/sdk.h"
#include "core/me/me.h"
#include "standin/host/editions.h"
#include "standin/host/phone.h"
#include "standin/server/addresses.h"
#include "standin/server/answers.h"
#include "standin/terminal/start.h"
#include "support/client/journey.h"
#include "support/client/random_partner.h"
#include "support/crash_note.h"
#include "support/rules/checks.h"

namespace perlan::client {
namespace {

int FromEnvironment(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text ? ToInt(text).value_or(fallback) : fallback;
}

// For a longer hunt: PERLAN_RANDOM_SEED is the first seed, PERLAN_RANDOM_RUNS their number, PERLAN_RANDOM_STEPS the
// length.
int FirstSeed() { return FromEnvironment("PERLAN_RANDOM_SEED", 1); }
int Runs() { return FromEnvironment("PERLAN_RANDOM_RUNS", 3); }
int Steps() { return FromEnvironment("PERLAN_RANDOM_STEPS", 300); }
// PERLAN_RANDOM_LIVE names a folder that bench/generate.py made at a live game's size: the social veteran's sittings
// play its social veteran, on its settings, with the mail and chats that wait for her.
const char* LiveFolder() { return std::getenv("PERLAN_RANDOM_LIVE"); }
// The sittings from a starting point: as many as there are points, so that the seeds in a row take each in turn, or
// PERLAN_RANDOM_ROUNDS times as many, or as many as each role's, where those are more. PERLAN_RANDOM_POINTS sets
// another number.
int Rounds() { return std::max(FromEnvironment("PERLAN_RANDOM_ROUNDS", 1), 1); }
int PointRuns() {
  return FromEnvironment("PERLAN_RANDOM_POINTS", std::max(Runs(), Rounds() * Count(StartingPoints())));
}

// This process's settings of the hunt, as a command line gives them.
std::string Settings() {
  std::string settings =
      Text("PERLAN_RANDOM_SEED=", FirstSeed(), " PERLAN_RANDOM_RUNS=", Runs(), " PERLAN_RANDOM_STEPS=", Steps());
  if (std::getenv("PERLAN_RANDOM_PARTNER_PACE"))
    settings += Text(" PERLAN_RANDOM_PARTNER_PACE=", FromEnvironment("PERLAN_RANDOM_PARTNER_PACE", 0));
  if (std::getenv("PERLAN_RANDOM_ROUNDS")) settings += Text(" PERLAN_RANDOM_ROUNDS=", Rounds());
  if (std::getenv("PERLAN_RANDOM_POINTS")) settings += Text(" PERLAN_RANDOM_POINTS=", PointRuns());
  if (LiveFolder()) settings += Text(" PERLAN_RANDOM_LIVE=", LiveFolder());
  return settings;
}

// The sittings that this process played, in their order: what they learnt steers the next.
std::vector<std::string>& Sittings() {
  static std::vector<std::string> sittings;
  return sittings;
}

// Which windows the runs of this process have opened, in how many sittings each, and which they asked for in vain
// because they have no class yet. A window counts for a sitting that the player opened in play, after the way to its
// starting point and before the logins and checks of the test's own that end it, or that its partner opened. What no
// run reached is listed at the end, for a hunt's report, and so is the number of sittings that reached each window,
// which scripts/merge-reach adds up over the processes of a hunt.
class Reach final : public testing::Environment {
 public:
  static constexpr std::string_view NO_CLASS = " does not open: it has no class";

  void Note(const Ui& ui) {
    for (const WindowKey window : ui.ListClasses()) registered_.emplace(window.name);
  }
  // A sitting: the windows opened in play, and the phones whose warnings name the windows asked for in vain.
  void Note(const TextSet& opened, std::initializer_list<const standin::Host*> hosts) {
    ++sittings_;
    for (const std::string& window : opened) ++reached_[window];
    for (const standin::Host* host : hosts) {
      for (std::string_view line : host->world.services.log.warnings) {
        if (line.ends_with(NO_CLASS)) classless_.emplace(line.substr(0, line.size() - NO_CLASS.size()));
      }
    }
  }

  void TearDown() override {
    if (registered_.empty()) return;
    std::vector<std::string> never;
    std::vector<std::string> counts;
    for (const std::string& window : registered_) {
      const int* sittings = Find(reached_, window);
      if (sittings) counts.push_back(Text(window, "=", *sittings));
      if (!sittings) never.push_back(window);
    }
    std::cout << "The random player never reached " << never.size() << " of " << registered_.size()
              << " windows: " << Join(never, " ") << "\n";
    std::cout << "Of " << sittings_ << " sittings, so many reached each window: " << Join(counts, " ") << "\n";
    if (!classless_.empty())
      std::cout << "It asked in vain for windows that have no class: " << Join(classless_, " ") << "\n";
  }

 private:
  TextSet registered_;
  TextMap<int> reached_;
  int sittings_ = 0;
  TextSet classless_;
};

Reach& reach = *static_cast<Reach*>(testing::AddGlobalTestEnvironment(new Reach));

// What the runs of this process have learnt of the game.
test::Explored explored;

class RandomPlay : public testing::WithParamInterface<int>, public Journey {
 protected:
  // Commands in a row, most of them waits, that leave nothing to touch or type.
  static constexpr int DEAD_END = 40;
  // The partner steps once in so many of the player's steps, on a seed of its own. PERLAN_RANDOM_PARTNER_PACE sets
  // another pace; 0 leaves the player alone.
  static constexpr int PARTNER_PACE = 4;
  static constexpr int PARTNER_SEED = 7919;

  // The social veteran plays on a Saturday night, while its party runs; the veteran, in one sitting of two, on the
  // morning of a party day, while parties may be applied for; the others on the Monday morning of the tests.
  static constexpr TimeStamp PARTY_NIGHT{2923, 126'300'000};    // 2026-01-10 19:05 in UTC+8
  static constexpr TimeStamp PARTY_MORNING{2922, 439'200'000};  // 2026-01-07 10:00 in UTC+8
  static TimeStamp StartOf(std::string_view test, int seed) {
    if (test.starts_with(FROM_A_STARTING_POINT)) return standin::ParseStartTime(StartingPointOf(seed).now).value();
    if (test.starts_with("ASocialVeteran")) return PARTY_NIGHT;
    return test.starts_with("AVeteran") && seed % 2 == 1 ? PARTY_MORNING : START_TIME;
  }

  // A sitting from a starting point goes to its place first; which one, its seed chooses.
  static constexpr std::string_view FROM_A_STARTING_POINT = "FromAStartingPoint";
  static const StartingPoint& StartingPointOf(int seed) { return StartingPoints()[seed % StartingPoints().size()]; }

  // Each sitting plays one edition, chosen by its seed: a new player any, a sample role one that logs in through the
  // channel, to whose user the sample roles are bound, or the own-account edition on a phone where it was played. A
  // starting point's commands log in through the channel, as the sample roles' first edition does.
  static const standin::Edition& EditionOf(std::string_view test, int seed) {
    if (test.starts_with(FROM_A_STARTING_POINT)) return standin::EDITIONS.front();
    std::vector<const standin::Edition*> editions;
    for (const standin::Edition& edition : standin::EDITIONS) {
      const bool ownLogin = edition.developer || edition.ownAccounts || edition.makerAccounts;
      if (test.starts_with("ANewPlayer") || !ownLogin || edition.ownAccounts) editions.push_back(&edition);
    }
    return *editions[seed % editions.size()];
  }
  // How the sitting logs in, chosen by its seed too: as the edition always does; on a phone that registered its own
  // account before, and played the sample role there; or into zones 3 and 5, which run merged, where the user's
  // sample role stands beside an older role from zone 3.
  enum class Route { Plain, Registered, Merged };
  static Route RouteOf(std::string_view test, int seed) {
    const standin::Edition& edition = EditionOf(test, seed);
    if (test.starts_with(FROM_A_STARTING_POINT)) return Route::Plain;
    const bool newPlayer = test.starts_with("ANewPlayer");
    if (edition.ownAccounts) return newPlayer && seed / 7 % 2 == 1 ? Route::Plain : Route::Registered;
    const bool channel = !edition.developer && !edition.makerAccounts;
    return channel && seed % 3 == 1 ? Route::Merged : Route::Plain;
  }
  static constexpr std::string_view OWN_PHONE = "13800000000";
  static constexpr std::string_view OWN_PASSWORD = "secret12";
  // What she knows to type there: the developers' account, her phone number and password (and the code that her phone
  // was texted last), or her maker account.
  static std::vector<std::string> WordsOf(const standin::Edition& edition) {
    if (edition.developer) return {"dev01", "perlan1"};
    if (edition.ownAccounts) return {std::string(OWN_PHONE), std::string(OWN_PASSWORD)};
    if (edition.makerAccounts) return {"maker01", "secret1"};
    return {};
  }
  static std::string_view TestName() { return testing::UnitTest::GetInstance()->current_test_info()->name(); }
  // The social veteran's sittings at a live game's size play on the generated tree.
  static bool Live(std::string_view test) { return LiveFolder() && test.starts_with("ASocialVeteran"); }
  static std::filesystem::path DataOf(std::string_view test) {
    return Live(test) ? std::filesystem::path(LiveFolder()) / "data" : standin::SampleDataFolder();
  }

  // A fixed-time welfare within the first day of play, besides the sample's in February.
  RandomPlay()
      : Journey({.data = DataOf(TestName()),
                 .seed = static_cast<Seed>(GetParam()),
                 .now = StartOf(TestName(), GetParam()),
                 .platform = std::string(EditionOf(TestName(), GetParam()).platform)}),
        start_(StartOf(TestName(), GetParam())),
        edition_(EditionOf(TestName(), GetParam())),
        route_(RouteOf(TestName(), GetParam())) {
    // A sitting goes where what the sittings before it in the process learnt leads it.
    recordsSteps = false;
    standin::UseEdition(host, edition_);
    if (edition_.makerAccounts) server.WriteTable("maker_accounts", Record{{"maker01", "secret1"}});
    host.world.services.settings.AppendTo("/common/red_envelope/fixed_time_welfare.csv",
                                          "9,2026-01-05 10:30:00,2026-01-05 11:00:00,2026-01-06 11:00:00,8,88,2,"
                                          "午间福利马上送达！\n");
  }

  // A failure shows how to repeat it, and so does a crash or a sanitizer's report: with `./play`, the same seed, time
  // and role, and the commands so far, among which the partner's steps stand as comments; with the partner, this
  // process's settings and the sittings that it played, whose memory steered this one. The way to a starting point
  // comes first. `./play` plays only the sample settings, and so a sitting at a live game's size names the tests alone.
  void Play(std::string_view role, std::string_view way = {}) {
    TakeTheRoute();
    test::RandomPlayer player(host, GetParam(), explored, WordsOf(edition_));
    test::RandomPartner partner(host, GetParam() + PARTNER_SEED, ACCOUNT);
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    Sittings().push_back(Text(test.test_suite_name(), ".", test.name()));
    const std::string alone =
        Live(test.name())
            ? std::string(":\n")
            : Text(", or the player alone", route_ == Route::Merged ? " (in the merged zones 3 and 5)" : "",
                   route_ == Route::Registered ? " (on a phone that has played before)" : "", ":\n", "# ./play --seed ",
                   GetParam(), " --now '", Time::FormatTimeZone8(host.world.services.calendar, start_), "'", role,
                   edition_.name == "channel" ? "" : Text(" --edition ", edition_.name), " --script FILE\n");
    test::CrashNote& note =
        note_.emplace(Text("# ", Settings(), " client_tests --gtest_filter='", Join(Sittings(), ":"), "'", alone));
    const auto faultless = [&] { return FindFaults(host).empty() && FindFaults(partner.host).empty(); };
    const int pace = FromEnvironment("PERLAN_RANDOM_PARTNER_PACE", PARTNER_PACE);
    for (const std::string_view line : Lines(way)) {
      if (line.empty() || line.starts_with('#')) continue;
      note.Add(Text(line, "\n"));
      const standin::Driver::Complaint complaint = driver.Run(line);
      ASSERT_EQ(complaint, std::nullopt) << "the way to the starting point: " << Screen() << note.text();
    }
    // What the way opened is not the player's find: she counts what she opens from here on.
    if (!way.empty()) {
      onTheWay_ = host.windows.everLoaded();
      host.windows.ForgetLoaded();
    }
    int idle = 0;
    for (int step = Steps(); step > 0 && faultless(); --step) {
      const std::string command = player.NextCommand();
      note.Add(Text(command, "\n"));
      const standin::Driver::Complaint complaint = driver.Run(command);
      if (afterEachStep_) afterEachStep_();
      ASSERT_EQ(complaint, std::nullopt) << note.text();
      idle = command == "restart" || !host.IsRunning() || CanGoOn() ? 0 : idle + 1;
      ASSERT_LT(idle, DEAD_END) << "a dead end: nothing to do for " << idle << " commands\n" << Screen() << note.text();
      if (pace <= 0 || step % pace != 0) continue;
      const test::RandomPartner::Stepped stepped = partner.Step();
      note.Add(Text("# partner: ", stepped.line, "\n"));
      ASSERT_EQ(stepped.complaint, std::nullopt) << "the partner: " << partner.host.Look().text << Repeat();
    }
    // What the two played; the logins and checks from here on are the test's own.
    const TextSet played = host.windows.everLoaded();
    const TextSet partnered = partner.host.windows.everLoaded();
    partner.End();
    CheckThePartner(partner);
    host.Quit();
    // A sitting that ended with a broken link or a killed app comes back, so that the two saves are compared.
    // That login is the test's own, not the player's: it runs on a link without the lag the player may have left.
    if (host.Uncompared()) {
      host.link.lag = 0;
      LoginAgain(Played());
      host.Quit();
    }
    PlayTheNextAccount();
    KeepTheScript(played, partnered);
    TextSet opened = played;
    opened.insert(partnered.begin(), partnered.end());
    reach.Note(opened, {&host, &partner.host});
    const std::vector<std::string> faults = FindFaults(host);
    EXPECT_TRUE(faults.empty()) << faults.front() << "\n" << Repeat();
  }

  // A test's own look at the game after each random step.
  std::function<void()> afterEachStep_;

  // PERLAN_RANDOM_SCRIPTS names a folder where each sitting leaves how to repeat it, in a file named by its test, so
  // that two hunts can be compared step by step, and, in its last three lines, the windows that the way to its starting
  // point opened, those that the partner opened in play, and, last, those that the player opened in play.
  void KeepTheScript(const TextSet& played, const TextSet& partnered) const {
    const char* folder = std::getenv("PERLAN_RANDOM_SCRIPTS");
    if (!folder) return;
    std::string name = Sittings().back();
    std::ranges::replace(name, '/', '_');
    std::ofstream(Text(folder, "/", name, ".txt")) << Repeat() << "# on the way: " << Join(onTheWay_, " ") << "\n"
                                                   << "# the partner opened: " << Join(partnered, " ") << "\n"
                                                   << "# opened: " << Join(played, " ") << "\n";
  }

  std::string_view Repeat() const { return note_ ? note_->text() : std::string_view(); }

  bool CanGoOn() { return host.phone.WantsText() || !host.Look().choices.empty(); }

  // The role that logged out last; a merged zone's is not the sample role's.
  std::string Played() const { return server.lastSavedAccount.empty() ? ACCOUNT : server.lastSavedAccount; }

  // The seeds run as far as the role that plays most of them; the others leave out those beyond their own.
  void SetUp() override {
    const int runs = TestName().starts_with(FROM_A_STARTING_POINT) ? PointRuns() : Runs();
    if (GetParam() >= FirstSeed() + runs) GTEST_SKIP() << "beyond this role's " << runs << " sittings";
  }

  // Before the first command, with the app at its start.
  void TakeTheRoute() {
    const bool sampleRole = server.FindAccount(ACCOUNT).has_value();
    if (route_ == Route::Merged) {
      server.MergeZone(3, "合一区");
      server.MergeZone(5, "合二区");
      if (!sampleRole) return;
      const std::string user = host.channel.auth.value();
      server.BindMerged(user, ACCOUNT);
      server.BindMerged(user, server.AddPlayer(PastGuideSave(), 3).account);
    } else if (route_ == Route::Registered) {
      const std::string phone(OWN_PHONE);
      server.WriteTable("own_accounts", Record{{phone, Record{{"password", OWN_PASSWORD}, {"phone", phone}}}});
      SdkUserRecord user{.phone = phone, .password = std::string(OWN_PASSWORD)};
      if (sampleRole) {
        server.Bind(standin::OwnAccountToken(phone), ACCOUNT);
        const Value save = server.StoredSave(ACCOUNT);
        user.list.push_back({.zone = 2,
                             .account = ACCOUNT,
                             .zone_name = "梦想剧场",
                             .name = save["name"].AsText() ? *save["name"].AsText() : "",
                             .last_login = host.world.Now()});
      }
      // As the game wrote it at the end of that sitting.
      game().Get<Sdk>().SaveUserList(user);
      host.Quit();
      Start();
    }
  }

  // The partner's faults count as the first's, and its records too are compared at its last logout.
  void CheckThePartner(test::RandomPartner& partner) {
    const std::vector<std::string> faults = FindFaults(partner.host);
    EXPECT_TRUE(faults.empty()) << "the partner: " << faults.front() << "\n" << Repeat();
    const std::optional<std::string> uncompared = partner.host.Uncompared();
    EXPECT_EQ(uncompared, std::nullopt) << "the partner's records were not compared\n" << Repeat();
    standin::GameServer& server = partner.host.server;
    if (server.lastSaved)
      test::ExpectSaveSettled(server.core, server.StoredSave(server.lastSavedAccount), *server.lastSaved);
  }

  // The same app on the same device then serves a new role, which must find nothing of the last one's: no
  // conversation, nothing unread, and a record that the server agrees with at its logout.
  void PlayTheNextAccount() {
    if (!FindFaults(host).empty()) return;
    host.link.lag = 0;
    // The role that was played, unless the player never got as far as making one.
    if (server.FindAccount(Played())) {
      LoginAgain(Played());
      Logout();
    } else if (!host.IsRunning()) {
      Start();
    }
    const core::GameAccount next = server.AddPlayer(PastGuideSave());
    game().Get<client::Login>().LoginWith(standin::GAME_SERVER_HOST, standin::GAME_SERVER_PORT, next);
    Settle();
    ASSERT_EQ(core().Get<core::Me>().GetAccount(), next.account) << Repeat();
    EXPECT_EQ(game().Get<Chat>().GetUnreadChatCount(), 0) << Repeat();
    ui().CloseWindow(UI_MSG);
    Open(UI_MSG);
    EXPECT_THAT(At(UI_MSG, "TbvChatMsgList").Cells(), testing::IsEmpty()) << Repeat();
    host.Quit();
  }

  // The checks at the end of every journey, on the saves that the sitting left, say how to repeat it too.
  void TearDown() override {
    SCOPED_TRACE(Repeat());
    Journey::TearDown();
  }

 private:
  const TimeStamp start_;
  const standin::Edition& edition_;
  const Route route_;
  // How to repeat the sitting, from its start until the fixture ends.
  std::optional<test::CrashNote> note_;
  // The windows that were loaded once the way to the starting point was taken, before the first random step.
  TextSet onTheWay_;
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
  host.AddSampleRole(SOCIAL_ROLE);
  if (Live(TestName())) SendSocialMail(host, SOCIAL_ROLE);
  Start();
  reach.Note(ui());
  Play(" --role social");
}

// A sample role that goes first to a place where deep ways begin, and plays at random from there.
TEST_P(RandomPlay, FromAStartingPoint) {
  const StartingPoint& point = StartingPointOf(GetParam());
  host.AddSampleRole(point.role);
  Start();
  reach.Note(ui());
  Play(Text(" --role ", point.role), point.commands);
}

// What the player takes for one thing, and for one kind of thing: a row's button is known by its row's words, which
// its figures and marks of state don't change; in a scene only the rows of a selection list and the rewards on the
// ground are many things of one kind.
TEST(TheRandomPlayer, TellsThingsApartByWhatThePageShowsOfThem) {
  const auto identities = [](std::vector<std::array<std::string, 3>> choices, std::string_view scene = "sh_home") {
    standin::Page page;
    for (auto& [owner, name, label] : choices) page.choices.push_back({owner, name, label, [] {}});
    return test::Identify(page, scene);
  };
  const auto rowButton = [&](std::string row) {
    return identities(
               {{"UI_ACTIVITY", "TbvEvent/4", std::move(row)}, {"UI_ACTIVITY", "TbvEvent/4/1", "btn_size_1_9sprite"}})
        .back();
  };
  const test::Identity reward = rowButton("回归礼包 <icon_back> <notify_icon_style_1> 1 <remind_new_icon>");
  const test::Identity jigsaw = rowButton("海边的午后 <icon_jigsaw> <remind_new_icon>");
  EXPECT_NE(reward.known, jigsaw.known) << "one row's button is not another's";
  EXPECT_EQ(reward.kind, jigsaw.kind) << "the rows of a list are one kind";
  EXPECT_EQ(rowButton("回归礼包 <icon_back> <notify_icon_style_1> 2").known, reward.known)
      << "a row read and counted again is the same row";
  EXPECT_NE(rowButton("<item_301_size_1>").known, rowButton("<item_302_size_1>").known)
      << "a row of pictures is told apart by its pictures";

  struct Case {
    std::string first;
    std::string second;
    bool oneKind;
  };
  for (const auto& [first, second, oneKind] : std::vector<Case>{{"npc/4306", "npc/4307", false},
                                                                {"pop/10001", "pop/10002", false},
                                                                {"member/200101", "member/200102", false},
                                                                {"list/1", "list/2", true},
                                                                {"drop/1", "drop/2", true}}) {
    const std::vector<test::Identity> both = identities({{"scene", first, "某"}, {"scene", second, "某"}});
    EXPECT_EQ(both[0].kind == both[1].kind, oneKind) << first << " and " << second;
    EXPECT_NE(both[0].known, both[1].known) << first << " and " << second;
  }
  EXPECT_NE(identities({{"scene", "door/sh_home", "公寓"}}, "sh_new_world").front().kind,
            identities({{"scene", "door/sh_home", "公寓"}}, "sh_nanjing_road").front().kind)
      << "the same door in two streets";
}

// A player plays in spells, with only short waits and pauses, that end in a break: hours or days away, the app sent
// away as long, a dropped link or a restart; each three breaks, from the first, hold one of each.
class ARandomSitting : public Journey {};

TEST_F(ARandomSitting, PlaysInSpellsThatEndInEveryKindOfBreak) {
  Start();
  test::Explored explored;
  test::RandomPlayer player(host, 11, explored);
  const std::regex away("(wait|pause) [0-9]+[hd]");
  std::vector<int> breaks;
  std::vector<std::string> kinds;
  for (int step = 0; step < 700; ++step) {
    const std::string command = player.NextCommand();
    ASSERT_EQ(driver.Run(command), std::nullopt) << command << "\n" << Screen();
    const bool longWait = std::regex_match(command, away);
    if (!longWait && command != "drop" && command != "restart") continue;
    breaks.push_back(step);
    kinds.push_back(longWait ? "away" : command);
  }
  host.Quit();
  if (host.Uncompared())
    EndsUncompared("the sittings of the hunts compare the records; this one looks at the commands");
  ASSERT_GE(Count(breaks), 4);
  for (int next = 1; next < Count(breaks); ++next) EXPECT_LE(breaks[next] - breaks[next - 1], 200) << next;
  for (size_t first = 0; first + 3 <= kinds.size(); first += 3) {
    for (const std::string_view kind : {"away", "drop", "restart"})
      EXPECT_TRUE(Contains(std::span(kinds).subspan(first, 3), kind)) << kind << " among breaks " << first << "+3";
  }
}

// A sitting that dies of a fault or of a sanitizer's report prints how to repeat it, as a failing one does.
class ADyingSitting : public RandomPlay {};

void WriteToNowhere() {
  int* volatile nowhere = nullptr;
  *nowhere = 1;
}

[[maybe_unused]] void ReadPastTheEnd() {
  const auto bytes = std::make_unique<char[]>(4);
  volatile int past = 4;
  volatile char read = bytes[past];
  (void)read;
}

TEST_P(ADyingSitting, SaysHowToRepeatIt) {
  std::vector<std::pair<std::string_view, void (*)()>> deaths{{"a fault", WriteToNowhere}, {"an abort", std::abort}};
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
  deaths.emplace_back("a read past the end", ReadPastTheEnd);
#endif
#endif
  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  std::vector<std::string> sittings = Sittings();
  sittings.push_back(Text(test.test_suite_name(), ".", test.name()));
  Start();
  for (const auto& [name, die] : deaths) {
    int steps = 0;
    afterEachStep_ = [&steps, die = die] {
      if (++steps == 3) die();
    };
    EXPECT_DEATH(
        Play("", "wait 1s\n"),
        testing::AllOf(testing::HasSubstr(Text("\nThe process ended with ")),
                       testing::HasSubstr(Text(". To repeat what it was doing:\n# ", Settings(),
                                               " client_tests --gtest_filter='", Join(sittings, ":"), "'")),
                       testing::HasSubstr(Text("# ./play --seed ", GetParam(), " --now '2026-01-05 10:00:00'")),
                       testing::ContainsRegex("--script FILE\nwait 1s\n(# partner: [^\n]*\n)*"
                                              "([a-z]+( [^\n]*)?\n(# partner: [^\n]*\n)*){3}")))
        << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Crash, ADyingSitting, testing::Values(0));

INSTANTIATE_TEST_SUITE_P(Seed, RandomPlay, testing::Range(FirstSeed(), FirstSeed() + std::max(Runs(), PointRuns())),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace perlan::client
