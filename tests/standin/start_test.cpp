#include "standin/terminal/start.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "base/error.h"
#include "base/text.h"
#include "common/time.h"
#include "standin/host/host.h"
#include "standin/host/world.h"
#include "standin/rules/services.h"
#include "support/rules/samples.h"

namespace perlan::standin {
namespace {

using testing::HasSubstr;
namespace fs = std::filesystem;

std::string ErrorOf(const std::function<void()>& work) {
  try {
    work();
  } catch (const Error& error) {
    return error.what();
  }
  return "no error";
}

class AHome : public testing::Test {
 protected:
  ~AHome() override { fs::remove_all(home); }

  void Put(std::string_view path, std::string_view text) { Disk(home).Write(path, text); }
  std::string StartProblem() {
    return ErrorOf([&] { Host({.home = home, .now = test::START_TIME}).CheckHome(); });
  }

  const fs::path home = fs::path(testing::TempDir()) / Text("perlan-start-", getpid());
};

TEST(StartTime, OnlyADayAndAnHourOfTheCalendarAreTaken) {
  const std::string shown = Time::FormatTimeZone8(UtcCalendar(), ParseStartTime("2026-01-05 10:00:00").value());
  EXPECT_EQ(shown, "2026-01-05 10:00:00");
  EXPECT_EQ(ParseStartTime("2026-2-28"), ParseStartTime("2026-02-28 00:00:00"));
  EXPECT_NE(ParseStartTime("2028-02-29 23:59:59"), std::nullopt);
  for (const char* wrong :
       {"2026-13-45 99:99:99", "2026-02-30", "2027-02-29", "10000-01-01 00:00:00", "2026-01-05 24:00:00",
        "2026-01-05 10:60:00", "1969-12-31 23:59:59", "2026-01-05 10:00", "2026-01-05T10:00:00", "tomorrow", ""}) {
    EXPECT_EQ(ParseStartTime(wrong), std::nullopt) << wrong;
  }
  EXPECT_THAT(ErrorOf([] { StartTime("2026-02-30", Disk()); }), HasSubstr("\"2026-02-30\" is none"));
  EXPECT_THAT(ErrorOf([] { StartTime("1969-12-31 23:59:59", Disk()); }),
              HasSubstr("--now takes a time from 1970-01-01 00:00:00 on: \"1969-12-31 23:59:59\" is earlier"));
  EXPECT_NE(ParseStartTime("1970-01-01 00:00:00"), std::nullopt);
}

// The home's clock goes on from the last sitting; a start before it is refused with the earliest that is allowed.
TEST_F(AHome, AStartBeforeItsClockIsRefusedWithTheEarliestAllowed) {
  Put("clock.json",
      LibraryCodecs().WriteJson(Encode(Time::AddTime(ParseStartTime("2026-01-05 10:00:00").value(), {.msec = 300}))));
  EXPECT_THAT(ErrorOf([&] { StartTime("2026-01-05 09:59:59", Disk(home)); }),
              HasSubstr("the earliest allowed is \"2026-01-05 10:00:01\""));
  EXPECT_EQ(StartTime("2026-01-05 10:00:01", Disk(home)), ParseStartTime("2026-01-05 10:00:01"));
  EXPECT_GE(StartTime(std::nullopt, Disk(home)), ParseStartTime("2026-01-05 10:00:01"));

  // To start afresh the refusal names what this start keeps: the whole of a home that holds nothing else, and in the
  // usual home, where each sample role has a home of its own, only the files of the usual home's own game.
  Put("device/save/001001/friend_remark.json", "[]");
  Put("lock", "");
  const auto advice = [&] {
    const std::string refusal = ErrorOf([&] { StartTime("2026-01-05 09:59:59", Disk(home)); });
    return refusal.substr(refusal.find("start afresh: "));
  };
  const std::string shown = (home / "").string();
  EXPECT_EQ(advice(), Text("start afresh: remove ", shown, " or give --home a new folder"));
  Put("roles/veteran/clock.json", "{}");
  EXPECT_EQ(advice(),
            Text("start afresh: remove clock.json, device/ and server/ in ", shown, " or give --home a new folder"));

  Put("clock.json", "{\"msec\": 1,\n \"week\" 2}");
  EXPECT_THAT(ErrorOf([&] { StartTime(std::nullopt, Disk(home)); }),
              testing::StartsWith((home / "clock.json:2:9: not JSON").string()));
}

// What the servers keep is read before the game starts, and a damaged file is named with the place in it.
TEST_F(AHome, ADamagedFileIsNamedWithItsPlaceAtTheStart) {
  EXPECT_EQ(StartProblem(), "no error");
  Put("server/accounts.json", R"({"001001": "pw"})");
  const std::vector<std::pair<std::string, std::string>> cases{
      {"{\"player\": ", "server/binds.json:1:11: not JSON"},
      {R"({"player": 1001})", "server/binds.json.player: not a text"},
      {R"({"player": "001002"})", "server/binds.json: player: there is no account 001002 in server/accounts.json"},
  };
  for (const auto& [binds, problem] : cases) {
    Put("server/binds.json", binds);
    EXPECT_THAT(StartProblem(), HasSubstr(problem)) << binds;
  }
  Put("server/binds.json", R"({"player": "001001"})");
  Put("server/saves/001001.json", "{]");
  EXPECT_THAT(StartProblem(), testing::StartsWith((home / "server/saves/001001.json:1:2: not JSON").string()));
  // A save is read as the login reads it, so one that is JSON but no save is named at the start too.
  const std::string save = (home / "server/saves/001001.json").string();
  for (const auto& [text, problem] :
       std::vector<std::pair<std::string, std::string>>{{"{}", save + ": name: "},
                                                        {"[]", save + ": a save is a record"},
                                                        {R"({"name": "小星"})", save + ": sex: "}}) {
    Put("server/saves/001001.json", text);
    EXPECT_THAT(StartProblem(), testing::StartsWith(problem)) << text;
  }
  Put("server/saves/001001.json", LibraryCodecs().WriteJson(test::PastGuideSave()));
  EXPECT_EQ(StartProblem(), "no error");
}

// The game's own records on the device are the game's to judge: one that doesn't read starts anew, and the start says
// so. The account that the developers' login keeps is no JSON.
TEST_F(AHome, ADamagedRecordOfTheGameIsNotedAndStartsAnew) {
  Put("device/save/001001/friend_remark.json", "[{\"account\": ");
  Put("device/save/001001/new_costume.json", "{}");
  Put("device/save/account", "dev01");
  const std::vector<std::string> notes = Host({.home = home, .now = test::START_TIME}).CheckHome();
  EXPECT_THAT(notes, testing::ElementsAre((home / "device/save/001001/friend_remark.json").string() +
                                          " is damaged: the game starts that record anew"));
}

// Even a user who may write anywhere can't put a file where a folder is.
TEST_F(AHome, AFolderThatTheGameWritesInMustTakeAFile) {
  Put("server/saves", "a file where the saves should be");
  EXPECT_THAT(StartProblem(), HasSubstr("cannot write " + (home / "server/saves").string()));
  fs::remove(home / "server/saves");
  Put("device/res/a/b", "x");
  fs::permissions(home / "device/res/a", fs::perms::owner_read | fs::perms::owner_exec);
  if (access((home / "device/res/a").c_str(), W_OK) != 0) {
    EXPECT_THAT(StartProblem(), HasSubstr("cannot write " + (home / "device/res/a").string()));
  }
  fs::permissions(home / "device/res/a", fs::perms::owner_all);
}

TEST_F(AHome, ARoleIsAddedOnlyToAHomeWithoutOneAndTheRolesAreListed) {
  EXPECT_THAT(Host::SampleRoles(), testing::IsSupersetOf({"guide24", "veteran"}));
  Host host({.home = home, .now = test::START_TIME});
  EXPECT_THAT(ErrorOf([&] { host.AddSampleRole("veteran2"); }), HasSubstr("the roles are "));
  host.AddSampleRole("veteran");
  const std::string again = ErrorOf([&] { host.AddSampleRole("veteran"); });
  EXPECT_THAT(again, HasSubstr("there is a role in these saves already"));
  EXPECT_THAT(again, HasSubstr("--home"));
}

// A sample role is given to the channel's user, so an edition that logs in to accounts of its own refuses it, and
// says why and where it can be played.
TEST(StartEdition, OnlyAnEditionOfTheChannelsLoginTakesASampleRole) {
  EXPECT_EQ(RoleEditions(), (std::vector<std::string>{"channel", "review", "starter", "store"}));
  for (const std::string& edition : EditionNames()) {
    const std::string problem = ErrorOf([&] { CheckRoleEdition("veteran", FindEdition(edition)); });
    EXPECT_EQ(ErrorOf([&] { CheckRoleEdition(std::nullopt, FindEdition(edition)); }), "no error") << edition;
    if (Contains(RoleEditions(), edition)) {
      EXPECT_EQ(problem, "no error") << edition;
    } else {
      EXPECT_EQ(problem, Text("--role gives the sample role to the channel's user, and the ", edition,
                              " edition logs in to accounts of its own: leave out --role, or play the role in one of "
                              "the editions channel, review, starter, store"));
    }
  }
}

// A start that is refused, for a role where there is one already, leaves the home's clock where the last sitting left
// it, so a start at that time can still be made.
TEST_F(AHome, ARefusedStartLeavesTheClockAsItWas) {
  const TimeStamp saturday = ParseStartTime("2026-01-10 19:05:00").value();
  Begin(*std::make_unique<Host>(HostOptions{.home = home, .now = saturday}), "social", false);
  const std::optional<std::string> kept = Disk(home).Read(World::CLOCK_FILE);
  ASSERT_TRUE(kept.has_value());
  const TimeStamp sunday = ParseStartTime("2026-01-11 09:00:00").value();
  for (const char* role : {"social", "returning"}) {
    Host host({.home = home, .now = sunday});
    EXPECT_THAT(ErrorOf([&] { Begin(host, role, false); }), HasSubstr("there is a role in these saves already"));
  }
  EXPECT_EQ(Disk(home).Read(World::CLOCK_FILE), kept);
  EXPECT_EQ(StartTime("2026-01-10 19:05:00", Disk(home)), saturday);
}

// What the others did for the social role while she was away happened over the hours before her start, one after
// another, not all at once.
TEST_F(AHome, TheSocialRolesMailCameOverTheHoursBefore) {
  Host host({.home = home, .now = test::START_TIME});
  Begin(host, "social", true);
  const std::string account = host.server.FindBoundRole("player").value().account;
  std::vector<TimeStamp> times;
  for (const core::MailRecord& mail : host.lobby().ReadSocial(account).mail) times.push_back(mail.time.value());
  ASSERT_GE(times.size(), 2u);
  EXPECT_TRUE(std::ranges::is_sorted(times));
  EXPECT_EQ(std::ranges::adjacent_find(times), times.end()) << "two of them at one moment";
  EXPECT_LT(Time::CalcTimeStampDiff(times.back(), test::START_TIME), -60 * 10)
      << "the last one ten minutes or more ago";
  EXPECT_GT(Time::CalcTimeStampDiff(times.front(), test::START_TIME), -60 * 60 * 24) << "the first one within a day";
}

// Each sample role plays in a home of its own, where a second start plays on what the first one left.
TEST_F(AHome, ASampleRolePlaysOnInItsOwnHome) {
  EXPECT_NE(RoleHome(home, "veteran"), RoleHome(home, "social"));
  const fs::path own = RoleHome(home, "veteran");
  std::string account;
  {
    Host host({.home = own, .now = test::START_TIME});
    Begin(host, "veteran", true);
    account = host.server.FindBoundRole("player").value().account;
  }
  Host host({.home = own, .now = test::START_TIME});
  EXPECT_EQ(ErrorOf([&] { Begin(host, "veteran", true); }), "no error");
  EXPECT_EQ(host.server.FindBoundRole("player").value().account, account);
  EXPECT_THAT(ErrorOf([] { Host::CheckSampleRole("veteran2"); }), HasSubstr("the roles are "));
}

}  // namespace
}  // namespace perlan::standin
