// The player's record of gift boxes.
#pragma once

namespace perlan::core {

struct GiftState {};

}  // namespace perlan::core
