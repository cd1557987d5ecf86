// The edition strings that more than one feature tests for.
#pragma once

#include <string_view>

namespace perlan::client {

inline constexpr std::string_view OEM_NIXA = "nixa";              // the social app's edition
inline constexpr std::string_view OEM_MAKERINNER = "makerinner";  // the own-account edition
inline constexpr std::string_view OEM_BRIVANE = "brivane";        // the maker's own package
inline constexpr std::string_view OEM_MARLO = "marlo";

// The ravu packages before this one pay through the maker; the login tips tell those and this one to upgrade.
inline constexpr std::string_view TIPS_VERSION = "1.2.3";

}  // namespace perlan::client
