// The advert patterns that the operator's tool server gives at the start, which public chat waits ten seconds for.
#include "client/channel/channel.h"
#include "core/player/chat_protocol.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class AdvertPatterns : public Journey {};

// Patterns that come at the tenth second hide an advert's line; those that come a millisecond later are given up, and
// the line shows.
TEST_F(AdvertPatterns, TheyAreAwaitedTenSeconds) {
  for (const auto& [delay, hidden] : {std::pair{10.0, true}, {10.001, false}}) {
    SCOPED_TRACE(delay);
    host.web.ScriptOnce("ads_list", {.body = R"({"ads": ["加微信"]})", .delay = delay});
    Start();
    Login(PastGuideSave());
    Wait({.seconds = 11});
    Receive(core::message::SYNC_CHANNEL_MSG,
            core::ChannelFeedItem{core::ChannelPush{.account = "200001", .name = "林小鹿", .msg = "加微信领钻石"}});
    const std::optional<ChannelMessage> newest = game().Get<Channel>().GetChannelNewMsg();
    EXPECT_EQ(!newest, hidden);
    Logout();
    host.Quit();
  }
}

}  // namespace
}  // namespace perlan::client
