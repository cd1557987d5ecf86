// The stage on which the celebrity screens show their star: light, name plate, name, description, stage picture and
// the star's figure, with one of its voice clips.
#pragma once

namespace perlan::client {

class Game;
class UiPaintNpc;
class Window;
struct StarContact;

void ShowStarStage(Game& game, const Window& window, UiPaintNpc& painter, const StarContact& star);
// Takes the star off the stage; the stage pictures stay.
void HideStarOnStage(const Window& window, UiPaintNpc& painter);

}  // namespace perlan::client
