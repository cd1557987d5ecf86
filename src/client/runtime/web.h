// Addresses of the maker's web services whose query keys come in a fixed order.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "base/value.h"
#include "host/codecs.h"

namespace perlan::client {

// Texts travel between double quotes and numbers bare, both escaped. A null value leaves its key out.
std::string MakeOrderedUrl(const host::Codecs& codecs, std::string_view base,
                           std::initializer_list<std::pair<std::string_view, Value>> query);

}  // namespace perlan::client
