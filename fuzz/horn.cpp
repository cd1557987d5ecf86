// The channels' messages as the game server sends them: the horn's broadcasts, the lines of the open channels, and the
// answer to a message sent. They reach the channel chat's rich text and the marquee.
#include "client/channel/windows.h"
#include "client/ui/ui.h"
#include "client_harness.h"

namespace perlan::fuzz {
namespace {

ClientSession& Session() {
  static ClientSession session({
      .takes =
          [](std::string_view name) {
            return name == "sync_open_channel_msg" || name == "sync_channel_msg" || name == "send_channel_msg" ||
                   name == "broadcast";
          },
      .open =
          [](standin::Host& host) {
            client::Game& game = host.game();
            game.Get<client::Ui>().OpenWindow(client::UI_CHANNELCHAT, 0);
            game.Get<client::Ui>().OpenWindow(client::UI_CHANNELHORN);
          },
      .windows = {client::UI_CHANNELHORN, client::UI_CHANNELCHAT},
  });
  return session;
}

}  // namespace
}  // namespace perlan::fuzz

// The login is no input's: it comes before the clock of the first one starts.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  perlan::fuzz::Session();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  return perlan::fuzz::RunClientInput(perlan::fuzz::Session(), data, size);
}
