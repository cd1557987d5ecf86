// A journey that starts in a scene past the guide, with no window left over from the login, and goes to others as the
// features that send the player somewhere do.
#pragma once

#include "client/scene/scene.h"
#include "support/client/journey.h"

namespace perlan::client {

class SceneJourney : public Journey {
 protected:
  using Journey::Journey;

  void Enter(const Value& save = PastGuideSave()) {
    Login(save);
    Arrive();
    ui().CloseOtherWindow();
    Settle();
  }

  // The loading screen stays at least a second and a half.
  void Arrive() { Wait({.seconds = 4}); }

  void GoTo(std::string_view scene) {
    game().Get<Scene>().LoadScene(scene);
    Arrive();
  }

  // While a task that starts with a call waits to be taken, the call rings on every arrival: the player answers it and
  // hears it out, which takes the task.
  void TakeTheCall() {
    if (!CanTap("BtnPortrait")) return;
    Tap("BtnPortrait");
    while (CanTap("BtnReply")) Tap("BtnReply");
  }
};

}  // namespace perlan::client
