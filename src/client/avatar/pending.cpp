#include "client/avatar/avatar.h"

namespace perlan::client {

void Avatar::CheckNewCostumeStatus(bool) {}

}  // namespace perlan::client
