#include <gtest/gtest.h>

#include "client/update/update_list.h"

namespace perlan::client {
namespace {

// A part that is no number, or that one version lacks, counts as 0.
TEST(AppVersionParts, APartThatIsNoNumberOrMissingCountsAsNought) {
  const std::tuple<const char*, const char*, AppAge> cases[] = {
      {"1.x.0", "1.0.0", AppAge::MayPlay}, {"1.3.0", "1.3.x", AppAge::MayPlay}, {"1.0.0", "1", AppAge::MayPlay},
      {"1.3.1", "1.3", AppAge::MayPlay},   {"1.x.0", "1.1.0", AppAge::Older},   {"1.0", "1.x.5", AppAge::MayPlay}};
  for (const auto& [installed, latest, age] : cases)
    EXPECT_EQ(CompareAppVersion(installed, latest), age) << installed << " " << latest;
}

// A part before the last that runs ahead of the latest is an app too new to play; the last part alone may run ahead.
// The parts compare as numbers, and the retired version is older than any.
TEST(AppVersionParts, OnlyAPartBeforeTheLastMakesTheAppTooNew) {
  const std::tuple<const char*, const char*, AppAge> cases[] = {
      {"1.4.0", "1.3.9", AppAge::Newer},   {"2.0", "1.9", AppAge::Newer},      {"1.3.2", "1.3.1", AppAge::MayPlay},
      {"1.10.0", "1.9.0", AppAge::Newer},  {"1.9.0", "1.10.0", AppAge::Older}, {"1.2.0", "1.1.0", AppAge::Older},
      {"1.2.0", "1.2.0", AppAge::MayPlay}, {"1.2.1", "1.2.0", AppAge::MayPlay}};
  for (const auto& [installed, latest, age] : cases)
    EXPECT_EQ(CompareAppVersion(installed, latest), age) << installed << " " << latest;
}

}  // namespace
}  // namespace perlan::client
