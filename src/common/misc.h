// Addresses of the maker's web services.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/value.h"
#include "host/codecs.h"

namespace perlan::Misc {

// Each value travels as URL-encoded JSON text. A query without fields gives nothing.
std::optional<std::string> MakeUrl(const host::Codecs& codecs, std::string_view base, const Record& query);

}  // namespace perlan::Misc
