// The stage on which the celebrity screens show their star: light, name plate, name, description, stage picture and
// the star's figure, with one of its voice clips; and what those screens share around it.
#pragma once

#include <memory>
#include <string_view>

#include "client/npc/painters.h"
#include "client/star/contact.h"
#include "client/ui/window.h"

namespace perlan::client {

void ShowStarStage(Game& game, const Window& window, UiPaintNpc& painter, const StarContact& star);
// Takes the star off the stage; the stage pictures stay.
void HideStarOnStage(const Window& window, UiPaintNpc& painter);

// A screen of one celebrity contact: the scene's figures stay hidden while it is open, and its close button hands
// back to whoever opened it.
class CelebrityScreen : public Window {
 public:
  CelebrityScreen(Game& owner, std::shared_ptr<Frame> frame, std::string_view figure);

 protected:
  // False, with nothing done, for a star that is no celebrity contact.
  bool OpenFor(int starId, Callback back);
  void OnClose() override;

  StarContact star_;
  Callback back_;  // reopens the opener; may be empty
  UiPaintNpc painter_;

 private:
  bool npcHidden_ = false;
};

}  // namespace perlan::client
