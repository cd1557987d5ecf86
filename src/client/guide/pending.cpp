#include "client/guide/guide.h"

namespace perlan::client {

void Guide::Refresh() {}

}  // namespace perlan::client
