// The package list that the social edition asks of the maker's pay server as its channel login begins.
#include "client/login/login.h"
#include "client/login/windows.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class ChannelPackageQuery : public Journey {
 protected:
  void SetUp() override { host.app.device.sOemString = "nixa"; }
};

// It asks for the default channel and package of the game, with the edition's oem; a route through the channel's
// own login then follows.
TEST_F(ChannelPackageQuery, TheChannelLoginAsksForTheDefaultChannelAndPackage) {
  host.web.ScriptOnce("pkg_list", host.web.Json(Record{{"ret", 0}, {"login_way", 0}}));
  Start();
  std::vector<std::string> asked;
  for (const std::string& url : host.web.requested) {
    if (HasText(url, "pkg_list")) asked.push_back(url);
  }
  ASSERT_EQ(asked.size(), 1u) << testing::PrintToString(host.web.requested);
  EXPECT_THAT(asked[0], testing::EndsWith("?api=%22pkg_list%22&channel_id=2&package_id=2&gameId=1&oem=%22nixa%22"));
  EXPECT_FALSE(IsOpen(UI_ROLE_SELECT));
}

}  // namespace
}  // namespace perlan::client
