// The classes of the dress-up windows, and what their screens share.
#pragma once

#include <array>
#include <string>

#include "core/avatar/constants.h"

#include "client/guide/windows.h"
#include "client/ui/controls.h"

namespace perlan::core {
struct EstimateHistory;
}

namespace perlan::client {

class Game;
class Ui;

// The cut-out of a guide cover over a control of the layout.
Rect CoverRect(const Control& control);
void OpenCover(Game& game, GuideCoverFrame frame, std::string tip, const Control& over, Callback touched);
void OpenCover(Game& game, GuideCoverFrame frame, std::string tip, Rect cutOut, Point framePos, Callback touched);

class Window;
struct ShootChild;

// The badge of the next share reward, and the VIP discount badge.
void ShowShareReward(const Window& window, bool shown);
void UpdateVipSale(const Window& window);
// The history of the shoot in progress.
const core::EstimateHistory* ShootHistory(const Game& game);
// The buttons of shoot mode, and the child's outfit that is missing.
void SetUpShoot(const Window& window, ShootChild& child);

class UiPaintNpc;
// The player alone in the middle, or beside the child who joins the shoot.
void ShowShootFigures(const Window& window, std::array<UiPaintNpc*, 3> painters, const core::WornList& outfit,
                      const ShootChild* child);
// The child's wardrobe in the shoot, which hands back to the screen that opened it.
void OpenChildWardrobe(Game& game, const ShootChild& child, const core::WornList& playerOutfit, WindowKey from);

void RegisterWardrobe(Ui& ui);
void RegisterMakeUpRoom(Ui& ui);
void RegisterSuit(Ui& ui);
void RegisterSuitAvatar(Ui& ui);
void RegisterSuitAvatarDiy(Ui& ui);
void RegisterWearing(Ui& ui);

}  // namespace perlan::client
