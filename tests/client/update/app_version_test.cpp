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

}  // namespace
}  // namespace perlan::client
