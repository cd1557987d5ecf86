// The operator's side of public chat: the server's own banned words and a player's silence, pushed at each login.
#include "common/time.h"
#include "standin/server/answers/social.h"
#include "standin/server/game_server.h"

namespace perlan::standin {
namespace {

constexpr std::string_view WORDS = "/server/chat_words.json";
// By account: how long from the login the ban lasts, and whether diamonds speak through it.
constexpr std::string_view SILENCES = "/server/silences.json";

struct SilenceRow {
  Number seconds = 0;
  bool relative = false;
  Number pass_money2 = 0;

  void Describe(auto& io) {
    io.Required("seconds", seconds);
    io.Flag("relative", relative);
    io.Optional("pass_money2", pass_money2);
  }
};

}  // namespace

void AnswerChannel(const Backend& backend) {
  GameServer& server = backend.server;
  server.OnLogin([&server] {
    const SettingsReader& settings = server.core.settings;
    if (settings.Exists(WORDS)) {
      server.Send(message::QUERY_FILTER, settings.Json<std::vector<std::string>>(WORDS));
    }
    if (!settings.Exists(SILENCES)) return;
    const auto rows = settings.Json<TextMap<SilenceRow>>(SILENCES);
    const auto row = rows.find(server.account());
    if (row == rows.end()) return;
    server.Send(message::GET_SILENCE, Silence{.deadline = Time::AddTime(server.Now(), {.seconds = row->second.seconds}),
                                              .relative = row->second.relative,
                                              .pass_money2 = row->second.pass_money2});
  });
}

}  // namespace perlan::standin
