#include "client/guide/guide.h"

namespace perlan::client {

void Guide::Refresh() {}

std::span<const std::string> Guide::GetTips() const { return {}; }
std::span<const std::string> Guide::GetFemaleTips() const { return {}; }
std::span<const std::string> Guide::GetMaleTips() const { return {}; }

bool Guide::GuideNext() { return false; }

}  // namespace perlan::client
