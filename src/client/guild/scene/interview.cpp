#include "client/guild/scene/screens.h"

namespace perlan::client {

void RegisterGuildScenes(Scene&) {}

}  // namespace perlan::client
