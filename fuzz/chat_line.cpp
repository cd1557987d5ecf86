// A private chat line as the game server relays it: the lines that other players wrote, by sender. They reach the
// conversation list, the history kept on the device and the chat screen's rich text. No line kept before is lost.
#include "base/text.h"
#include "client/chat/windows.h"
#include "client/msg/msg.h"
#include "client/msg/windows.h"
#include "client/ui/ui.h"
#include "client_harness.h"

namespace perlan::fuzz {
namespace {

// Among the role's friends.
constexpr std::string_view PEER = "200001";

// A history is a list of lines, oldest first: the newest that was kept must still be there, unless as many newer
// ones pushed it out.
std::string KeepsLines(const TextMap<std::string>& before, const TextMap<std::string>& after) {
  const standin::LibraryCodecs codecs;
  for (const auto& [path, bytes] : before) {
    if (!path.ends_with(".json") || !HasText(path, "/chat/")) continue;
    const std::optional<Value> old = codecs.ParseJson(bytes);
    const List* lines = old ? old->AsList() : nullptr;
    if (!lines || lines->empty()) continue;
    const std::string* now = Find(after, path);
    if (!now) return Text("the chat history ", path, " is gone");
    const std::optional<Value> kept = codecs.ParseJson(*now);
    const List* newer = kept ? kept->AsList() : nullptr;
    if (!newer || !Contains(*newer, lines->back())) {
      if (newer && newer->size() >= lines->size()) continue;
      return Text("the chat history ", path, " lost its newest line");
    }
  }
  return "";
}

ClientSession& Session() {
  static ClientSession session({
      .role = "social",
      .takes = [](std::string_view name) { return name == "recv_chat"; },
      .open =
          [](standin::Host& host) {
            client::Game& game = host.game();
            game.Get<client::Msg>().RefreshMsg();
            game.Get<client::Ui>().OpenWindow(client::UI_MSG);
            game.Get<client::Ui>().OpenWindow(client::UI_MESSAGECHAT, {.sAccount = std::string(PEER), .sName = "小雨"});
          },
      .windows = {client::UI_MESSAGECHAT, client::UI_MSG},
      .keeps = KeepsLines,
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
