// The chat word filter: the words of the settings, and those the server adds during a login.
#include "base/text.h"
#include "client/chat/chat.h"
#include "client/game.h"
#include "client/runtime/protocol.h"
#include "core/player/chat_protocol.h"
#include "core/view.h"

namespace perlan::client {

void Chat::Register() { game.protocol.Add(core::message::QUERY_FILTER, this, &Chat::OnRecvFilter); }

void Chat::Init() {
  fileDictionary_ = Filter::CreateDictionary(core.settings, "/client/msg/chatfilter.csv");
  dictionary_ = {};
}

// A fresh copy, so that the server's words of an earlier login are gone.
void Chat::OnEnterGame() { dictionary_ = fileDictionary_; }

void Chat::OnLeaveGame() { dictionary_ = {}; }

std::string Chat::FilterText(std::string_view text) const {
  return Filter::MaskDictionary(core.codecs, dictionary_, text, "*");
}

std::optional<std::string> Chat::CheckFilter(std::string_view text) const {
  return Filter::CheckDictionary(dictionary_, ToLower(text));
}

// Each word goes in as a row of the settings would that matches in either case.
void Chat::OnRecvFilter(const std::vector<std::string>& words) {
  for (const std::string& word : words) dictionary_.InsertDictionary(word, false);
  dictionary_.CreateAutomaton();
}

}  // namespace perlan::client
