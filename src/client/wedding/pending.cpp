#include "client/wedding/wedding.h"

namespace perlan::client {

bool Wedding::GetSceneChange() const { return false; }

}  // namespace perlan::client
