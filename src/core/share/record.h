// The player's record of sharing pictures.
#pragma once

namespace perlan::core {

struct ShareState {};

}  // namespace perlan::core
