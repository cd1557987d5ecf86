// The operator's side of public chat: the server's own banned words, pushed at each login and masked in the private
// lines that wait for a player, and a player's silence.
#include "common/time.h"
#include "standin/server/answers/social.h"
#include "standin/server/game_server.h"

namespace perlan::standin {
namespace {

constexpr std::string_view WORDS = "/server/chat_words.json";
constexpr std::string_view CHAT_DICTIONARY = "/client/msg/chatfilter.csv";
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

// The phones add the server's words to their dictionary as they come.
std::optional<std::string> GameServer::PassText(std::string_view text, TextLines lines) {
  if (!chatWords_) {
    chatWords_ = Filter::CreateDictionary(core.settings, CHAT_DICTIONARY);
    if (core.settings.Exists(WORDS)) {
      for (const std::string& word : core.settings.Json<std::vector<std::string>>(WORDS)) {
        chatWords_->InsertDictionary(word, false);
      }
    }
    chatWords_->CreateAutomaton();
  }
  return Texts::Pass(core.codecs, *chatWords_, text, lines);
}

std::optional<std::string> GameServer::KeepText(std::string_view text, TextLines lines) {
  if (!Texts::IsShowable(text, lines)) return std::nullopt;
  return std::string(text);
}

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
