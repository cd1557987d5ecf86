#include "client/avatar/avatar.h"

namespace perlan::client {

void Avatar::CheckNewCostumeStatus() {}

}  // namespace perlan::client
