// The player's record of the newbie guide.
#pragma once

namespace perlan::core {

struct GuideState {};

}  // namespace perlan::core
