// The player's record of recruitment.
#pragma once

namespace perlan::core {

struct RecruitState {};

}  // namespace perlan::core
