// The player's figure, with her wings and the star who follows her.
#include "client/scene/script.h"
#include "core/avatar/avatar.h"
#include "core/garden/garden.h"
#include "core/star/star.h"

namespace perlan::client {
namespace {

constexpr int WING_CLASS = 36;
// Wings that stay part of the figure.
constexpr std::array SPECIAL_WING_LIST{390003};
constexpr Point WING_ANCHOR{0.5, 0.05};
constexpr Number BABY_CHAT_BUBBLE_RISE = 0.15;

// The position is taken by value, so the caller's own stays unmirrored.
ScenePosition Mirrored(ScenePosition place) {
  place.flip = !place.flip;
  return place;
}

}  // namespace

bool SceneFigures::IsSeparateWing(int costumeId) const {
  const core::CostumeSetting* costume = core.Get<core::Avatar>().GetCostumeSetting(costumeId);
  // An unknown costume is no separate wing, and neither is a listed special one: both stay with
  // the figure and get no images of their own.
  return costume && costume->classid == WING_CLASS && !Contains(SPECIAL_WING_LIST, costumeId);
}

const core::StarSetting* SceneFigures::GetOwnFollowStar() const {
  // A scene that doesn't show stars gives none, even while one follows the player.
  const std::optional<int> starId =
      setting().show_star ? core.Get<core::Garden>().GetFollowStar(game.Now()) : std::nullopt;
  return starId ? core.Get<core::Star>().GetStarSetting(*starId) : nullptr;
}

void SceneFigures::LoadPlayer() {
  DelPlayerAndFollowStarWing();
  // PlayerNpc is cleared before the position is tested, so a scene without a player position ends
  // up with no player, and the methods that change her then return false.
  if (PlayerNpc) std::exchange(PlayerNpc, nullptr)->Hide();
  if (!setting().player_position) return;

  const ScenePosition& position = *setting().player_position;
  const core::StarSetting* star = GetOwnFollowStar();
  playerWing_.place = position;
  // With a star the player moves aside to make room: at x 0.5 with an offset of 0.1 she stands at
  // 0.4 and the star at 0.5. This must be set before ShowWithWings, which draws at the stored
  // place.
  if (star) playerWing_.place.x -= scene.GetFollowStarOffset(position.layer);
  PlayerNpc = game.Get<Npc>().CreatePlayer();
  if (star) {
    LoadFollowStar(*star, position);
  } else {
    ShowWithWings();
    // The pet is brought only when no star follows.
    LoadBringPet();
  }
}

// The star takes the player's usual place, facing the other way.
void SceneFigures::LoadFollowStar(const core::StarSetting& star, const ScenePosition& playerPosition) {
  FollowStar = GetNpc(Require(Peek(star.follow_npcid), "a star without follow_npcid can't follow"));
  if (FollowStar) starWing_.place = Mirrored(playerPosition);
  ShowWithWings();
}

std::optional<int> SceneFigures::FindWing(const NpcObject& wearer) const {
  const int* wing = FindIf(wearer.tbWearing, [this](int costumeId) { return IsSeparateWing(costumeId); });
  return wing ? std::optional(*wing) : std::nullopt;
}

std::vector<std::string> SceneFigures::FindWingImages(const NpcObject& wearer) const {
  const std::optional<int> wing = FindWing(wearer);
  return wing ? game.Get<Npc>().GetDresser().GetCostumeIcon(*wing).images : std::vector<std::string>();
}

void SceneFigures::AddWingImages(WingImages& wing, const std::vector<std::string>& images, bool inFront) {
  const Number scale = wing.place.zoomsize;
  // Flipping is done by a negative horizontal scale: a zoom of 1.2 gives scaleX -1.2 and scaleY
  // 1.2.
  const host::ImageLook look{.anchor = WING_ANCHOR, .scaleX = wing.place.flip ? -scale : scale, .scaleY = scale};
  for (const std::string& image : images) {
    // Images with stand_head in their name belong in front, the rest behind. One call with false
    // and one with true therefore draw each image once.
    if (HasText(image, "stand_head") == inFront) wing.images.push_back(stage.AddImage(image, wing.place, look));
  }
}

// What is added later lies in front: the back of both wings goes first, behind both figures, then each figure is made
// anew with the part of its wing at its head in front of it. A player without a wing is only redrawn where she stands.
void SceneFigures::ShowWithWings() {
  const std::vector<std::string> playerImages = FindWingImages(*PlayerNpc);
  const std::vector<std::string> starImages = FollowStar ? FindWingImages(*FollowStar) : std::vector<std::string>();
  AddWingImages(playerWing_, playerImages, false);
  if (FollowStar) AddWingImages(starWing_, starImages, false);
  // Without wing images nothing has to be layered around her, so an existing figure can stay. A
  // newly created player has to go through ShowWearer if she has no figure yet.
  if (playerImages.empty() && PlayerNpc->figure()) {
    PlayerNpc->Refresh();
  } else {
    ShowWearer(*PlayerNpc, playerWing_, playerImages);
  }
  if (FollowStar) {
    ShowWearer(*FollowStar, starWing_, starImages);
    // The star's figure was made anew, so the new id has to be tied to the NPC again.
    SetLayerNpc(FollowStar->figure(), FollowStar->nNpcId);
  }
}

void SceneFigures::ShowWearer(NpcObject& wearer, WingImages& wing, const std::vector<std::string>& images) {
  wearer.Hide();
  // The wing's id is handed over only when it has images, the same ones that are drawn apart from
  // the figure.
  wearer.Show(wing.place, Start::AtOnce, images.empty() ? std::nullopt : FindWing(wearer));
  AddWingImages(wing, images, true);
}

void SceneFigures::DelPlayerAndFollowStarWing() {
  for (WingImages* wing : {&playerWing_, &starWing_}) {
    // The list is emptied as it is read, so no id is deleted twice and AddWingImages starts
    // afresh.
    for (const SceneId image : std::exchange(wing->images, {})) stage.DelImage(image);
  }
}

bool SceneFigures::RefreshPlayer(std::optional<std::vector<int>> worn) {
  if (!PlayerNpc) return false;
  // The old wing images go before the outfit changes, because the new outfit may have another wing
  // or none.
  DelPlayerAndFollowStarWing();
  // Without a list the outfit comes from the player's record, so a figure dressed up for a scene
  // returns to her own clothes.
  PlayerNpc->tbWearing =
      game.Get<Npc>().WithUnderwear(worn ? std::move(*worn) : core.Get<core::Me>().GetWearing(), PlayerNpc->nSex);
  ShowWithWings();
  return true;
}

bool SceneFigures::RefreshPlayerWithBabyChat(std::optional<std::vector<int>> worn) {
  if (!PlayerNpc) return false;
  PlayerNpc->tbWearing = worn ? std::move(*worn) : core.Get<core::Me>().GetWearing();
  PlayerNpc->Refresh();
  PlayerNpc->SetBubble(BUBBLE_TALK, BABY_CHAT_BUBBLE_RISE);
  return true;
}

bool SceneFigures::MovePlayer(const ScenePosition& place, std::optional<std::vector<int>> worn) {
  if (!PlayerNpc) return false;
  DelPlayerAndFollowStarWing();
  // The old figure is hidden through its own object before the pointer is replaced by a new
  // player.
  PlayerNpc->Hide();
  PlayerNpc = game.Get<Npc>().CreatePlayer();
  if (worn) PlayerNpc->tbWearing = std::move(*worn);
  PlayerNpc->Show(place);
  return true;
}

// LoadPlayer creates a player only where the setting has a position, and the test of PlayerNpc
// relies on that before the position is read.
bool SceneFigures::RecoverPlayer() { return PlayerNpc && MovePlayer(*setting().player_position); }

void SceneFigures::RemoveFollowStar() {
  // FollowStar is already null when ClearNpc runs; the id is read from the pointer that the
  // exchange returns.
  if (FollowStar) ClearNpc(std::exchange(FollowStar, nullptr)->nNpcId);
}

void SceneFigures::StarFollow() {
  // The old star and the carried pet are cleared before LoadPlayer builds the scene's figures
  // again with the new star. If no star may be shown here, the player stays as she is.
  RemoveFollowStar();
  if (carriedPet_) UnPetFollow(*carriedPet_);
  if (GetOwnFollowStar()) LoadPlayer();
}

void SceneFigures::UnStarFollow() {
  if (!FollowStar) return;
  RemoveFollowStar();
  // LoadPlayer had moved this place aside for the star. MovePlayer doesn't update it, so without
  // the reset a later RefreshPlayer with a wing would draw her at the shifted spot.
  playerWing_.place = *setting().player_position;
  RecoverPlayer();
}

}  // namespace perlan::client
