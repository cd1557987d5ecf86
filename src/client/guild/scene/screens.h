// The academy's scene scripts.
#pragma once

namespace perlan::client {

class Scene;

void RegisterGuildScenes(Scene& scene);

}  // namespace perlan::client
