// The place scripts of the cities: the streets, halls and shops that every player walks through.
#pragma once

namespace perlan::client {

class Scene;

// Makes every place script the class of the scenes that name it.
void RegisterPlaceScripts(Scene& scene);

}  // namespace perlan::client
