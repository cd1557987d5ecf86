#include "client/lbs/lbs.h"

namespace perlan::client {

void Lbs::ResetLocation() {}

}  // namespace perlan::client
