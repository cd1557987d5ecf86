#include "client/bee/bee.h"

namespace perlan::client {

void Bee::LoginQueryBeeInfo(bool) {}

}  // namespace perlan::client
