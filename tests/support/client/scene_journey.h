// A journey that starts in a scene past the guide, with no window left over from the login, and goes to others as the
// features that send the player somewhere do.
#pragma once

#include "client/scene/scene.h"
#include "support/client/journey.h"

namespace perlan::client {

class SceneJourney : public Journey {
 protected:
  void Enter(const Value& save = PastGuideSave()) {
    Login(save);
    Arrive();
    ui().CloseOtherWindow();
    Settle();
  }

  // The loading screen stays at least a second and a half.
  void Arrive() { Wait({.seconds = 4}); }

  void GoTo(std::string_view scene) {
    game().scene.LoadScene(scene);
    Arrive();
  }
};

}  // namespace perlan::client
