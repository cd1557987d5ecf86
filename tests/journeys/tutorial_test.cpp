// The newbie guide as examples/tutorial.txt plays it: by taps alone from the title screen on, once straight through and
// once with a logout and a login at every step where the guide rests.
//
// A line "# Step 12: ..." says that the guide is at step 12 there, and is where a player may leave the game and come
// back. Every step at which the guide waits for the player is announced. The lines after it work both ways, but for
// those "# Coming back: COMMAND" right below it, which only a player who came back needs.
#include <fstream>
#include <set>

#include "client/job/job.h"
#include "client/job/windows.h"
#include "client/party/party.h"
#include "core/me/me.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

using testing::IsEmpty;

constexpr std::string_view SCRIPT = "examples/tutorial.txt";
constexpr std::string_view STEP_MARK = "# Step ";
constexpr std::string_view BACK_MARK = "# Coming back: ";
// The loading screen keeps the game back for a moment after a login.
constexpr int LOADING_SECONDS = 10;
// The job each booking step of the guide asks for, whose row the guide marks: the first.
constexpr std::pair<int, int> GUIDED_JOBS[] = {{28, 1}, {41, 2}, {49, 3}};

struct ScriptLine {
  int number = 0;
  std::string text;
};

std::vector<ScriptLine> ReadScript() {
  std::ifstream file(standin::SampleDataFolder().parent_path() / SCRIPT);
  Ensure(file.is_open(), Text("cannot read ", SCRIPT));
  std::vector<ScriptLine> lines;
  for (std::string line; std::getline(file, line);) lines.push_back({Count(lines) + 1, std::string(Trim(line))});
  return lines;
}

std::optional<int> AnnouncedStep(std::string_view line) {
  if (!line.starts_with(STEP_MARK)) return std::nullopt;
  line.remove_prefix(STEP_MARK.size());
  return ToInt(line.substr(0, line.find(':')));
}

class Tutorial : public Journey {
 protected:
  std::optional<int> GuideStep() const {
    return host.IsRunning() && core().Get<core::Me>().GetPlayer() ? std::optional(core().Get<core::Me>().GetGuideInfo())
                                                                  : std::nullopt;
  }

  // Runs each command as ./play does, up to "quit" or the end.
  void Play(bool comeBackAtEachStep) {
    Start();
    std::set<int> announced, rested;
    bool cameBack = false;
    for (const ScriptLine& line : ReadScript()) {
      SCOPED_TRACE(Text(SCRIPT, ":", line.number, ": ", line.text));
      std::string_view command = line.text;
      if (const std::optional<int> step = AnnouncedStep(command)) {
        ASSERT_EQ(GuideStep(), step) << Screen();
        announced.insert(*step);
        if (comeBackAtEachStep) ComeBack();
        cameBack = comeBackAtEachStep;
        continue;
      }
      if (command.starts_with(BACK_MARK)) {
        if (!cameBack) continue;
        command.remove_prefix(BACK_MARK.size());
      } else {
        cameBack = false;
      }
      if (command.empty() || command.starts_with('#')) continue;
      if (command == "quit") break;
      ASSERT_EQ(driver.Run(command), std::nullopt) << Screen();
      ASSERT_THAT(FindFaults(host), IsEmpty()) << Screen();
      if (const std::optional<int> step = GuideStep()) rested.insert(*step);
      ExpectGuidedJobFirst();
    }
    EXPECT_EQ(checked_.size(), std::size(GUIDED_JOBS));
    for (const int step : rested) EXPECT_TRUE(announced.contains(step)) << "no line announces step " << step;
    // The premiere's invitation is spent with its party, as the welcome party's is: past the guide no waitress offers
    // a party until a task brings the next invitation.
    EXPECT_EQ(game().Get<Party>().GetOrderedParty(), std::nullopt);
    host.Quit();
    EXPECT_GT(host.audit.compared, 0);
    EXPECT_THAT(host.audit.differences, IsEmpty());
  }

  void ExpectGuidedJobFirst() {
    if (!IsOpen(UI_ORDERJOB)) return;
    const auto guided = std::ranges::find(GUIDED_JOBS, GuideStep().value_or(0), &std::pair<int, int>::first);
    if (guided == std::end(GUIDED_JOBS)) return;
    const std::vector<core::JobEntry> list = game().Get<Job>().GetOrderList();
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.front().id, guided->second) << "at step " << guided->first;
    checked_.insert(guided->first);
  }

  std::set<int> checked_;  // the booking steps whose list was seen

  // Out of the game and the app, and back in through the title screen.
  void ComeBack() {
    Do("restart");
    if (CanTap("UI_NOTICE.BtnClose")) Tap("UI_NOTICE.BtnClose");
    Tap("BtnEnterGame");
    for (int second = 0; second < LOADING_SECONDS && IsOpen(UI_LOADING); ++second) Wait({.seconds = 1});
  }
};

TEST_F(Tutorial, TakesANewRoleThroughTheGuideByTaps) { Play(false); }

TEST_F(Tutorial, GoesOnAfterALogoutAtEveryStep) { Play(true); }

}  // namespace
}  // namespace perlan::client
