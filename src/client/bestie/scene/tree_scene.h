// The bestie tree scene, where the pair's shared tree grows.
#pragma once

namespace perlan::client {

class Scene;

void RegisterBestieTree(Scene& scene);

}  // namespace perlan::client
