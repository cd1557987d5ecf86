// The player's record of stars, favour and marriage.
#pragma once

namespace perlan::core {

struct StarState {};

}  // namespace perlan::core
