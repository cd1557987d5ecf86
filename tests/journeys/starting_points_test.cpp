#include "journeys/starting_points.h"

#include "standin/terminal/start.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

// Each starting point's way still leads to its place: a change at login or on the way breaks it here, not only in the
// hunt's sitting that happens to play it.
class WayToAStartingPoint : public testing::WithParamInterface<size_t>, public Journey {
 protected:
  WayToAStartingPoint() : Journey({.now = standin::ParseStartTime(Point().now).value()}) {}

  const StartingPoint& Point() const { return StartingPoints()[GetParam()]; }
};

TEST_P(WayToAStartingPoint, LeadsToThePlace) {
  host.AddSampleRole(Point().role);
  Start();
  for (const std::string_view line : Lines(Point().commands)) {
    if (line.empty() || line.starts_with('#')) continue;
    const standin::Driver::Complaint complaint = driver.Run(line);
    ASSERT_EQ(complaint, std::nullopt) << Point().name << ": " << line << "\n" << Screen();
  }
  host.Quit();
}

INSTANTIATE_TEST_SUITE_P(Each, WayToAStartingPoint, testing::Range<size_t>(0, StartingPoints().size()));

}  // namespace
}  // namespace perlan::client
