// The red envelopes' messages as the game server sends them: the list, one that was grabbed, one that was made and
// the own ones, besides the channel's line that carries an envelope. They reach the envelope centre, its details and
// the channel chat.
#include "client/channel/windows.h"
#include "client/red_envelope/windows.h"
#include "client/ui/ui.h"
#include "client_harness.h"

namespace perlan::fuzz {
namespace {

ClientSession& Session() {
  static ClientSession session({
      .takes =
          [](std::string_view name) {
            return name.find("red_envelope") != std::string_view::npos || name == "fixed_time_welfare" ||
                   name == "sync_channel_msg";
          },
      .open =
          [](standin::Host& host) {
            client::Game& game = host.game();
            game.Get<client::Ui>().OpenWindow(client::UI_CHANNELCHAT, 0);
            game.Get<client::Ui>().OpenWindow(client::UI_RED_PACKET);
          },
      .windows = {client::UI_RED_INFO, client::UI_RED_PACKET, client::UI_CHANNELCHAT},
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
