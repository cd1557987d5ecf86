// The player's record of news.
#pragma once

namespace perlan::core {

struct NewsState {};

}  // namespace perlan::core
