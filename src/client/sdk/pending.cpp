/*
 * Answers with no zone and false, and updates no user info.
 */
#include "client/sdk/sdk.h"

namespace perlan::client {

std::optional<int> Sdk::DefaultZone() const { return std::nullopt; }

bool Sdk::OnGetSmsCode(int, std::string_view) { return false; }

void Sdk::UpdateUserInfo() {}

}  // namespace perlan::client
