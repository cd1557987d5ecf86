#include "client/lbs/lbs.h"

namespace perlan::client {

void Lbs::ResetLocation() {}

void Lbs::Rename(const std::string&) {}

}  // namespace perlan::client
