/*
 * Appends the fields of a query to a base address, each as its name and encoded value.
 */
#include "common/misc.h"

#include "base/text.h"

namespace perlan::Misc {

std::optional<std::string> MakeUrl(const host::Codecs& codecs, std::string_view base, const Record& query) {
  if (query.empty()) return std::nullopt;
  std::string url(base);
  const char* separator = "?";
  for (const auto& [name, value] : query) {
    // The exchange gives "?" for the first field and "&" from then on.
    url += Text(std::exchange(separator, "&"), name, "=", codecs.UrlEncode(codecs.WriteJson(value)));
  }
  return url;
}

}  // namespace perlan::Misc
