#include "client/channel/channel.h"

#include "base/text.h"
#include "core/view.h"

namespace perlan::client {

void Channel::Init() { nameDictionary_ = Filter::CreateDictionary(core.settings, "/common/player/namefilter.csv"); }

std::optional<std::string> Channel::CheckNameFilter(std::string_view name) const {
  return Filter::CheckDictionary(nameDictionary_, name);
}

std::string Channel::MaskNameFilter(std::string_view name) const {
  return Filter::MaskDictionary(core.codecs, nameDictionary_, name);
}

std::string Channel::FilterReturn(std::string_view text) { return ReplaceAll(ReplaceAll(text, "\n", ""), "\r", ""); }

}  // namespace perlan::client
