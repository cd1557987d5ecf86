// The user agreement and the privacy policy, as the notice windows show them.
#pragma once

#include <vector>

#include "client/login/windows.h"

namespace perlan::client {

const std::vector<NoticeEntry>& UserAgreement();
const std::vector<NoticeEntry>& PrivacyPolicy();

}  // namespace perlan::client
