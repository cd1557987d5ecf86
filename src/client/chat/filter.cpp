// The chat word filter: the words of the settings, and those the server adds during a login.
#include "base/text.h"
#include "client/chat/chat.h"
#include "client/game.h"
#include "core/view.h"

namespace perlan::client {

std::string Chat::FilterText(std::string_view text) const {
  return Filter::MaskDictionary(core.codecs, dictionary_, text, "*");
}

void Chat::MaskText(std::string& text) const { Filter::MaskDictionaryInPlace(core.codecs, dictionary_, text, "*"); }

std::optional<std::string> Chat::CheckFilter(std::string_view text) const {
  return Filter::CheckDictionary(dictionary_, ToLower(text));
}

// Each word goes in as a row of the settings would that matches in either case.
void Chat::OnRecvFilter(const std::vector<std::string>& words) {
  for (const std::string& word : words) dictionary_.InsertDictionary(word, false);
  dictionary_.CreateAutomaton();
}

}  // namespace perlan::client
