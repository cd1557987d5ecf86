/*
 * Puts a celebrity contact on the stage and gives the celebrity screens a shared opening and
 * closing. OpenFor looks the contact up, hides the scene's figures and wires the close button;
 * OnClose gives the figures back. Showing the star is a separate step, done through the caller's
 * own window and painter.
 */
#include "client/star/ui/star_stage.h"

#include "client/game.h"
#include "client/npc/npc_object.h"
#include "client/runtime/voice.h"
#include "client/scene/scene.h"
#include "client/star/star.h"
#include "common/math.h"

namespace perlan::client {

void ShowStarStage(Game& game, const Window& window, UiPaintNpc& painter, const StarContact& star) {
  window.Show("ImgLight", "ImgNameBase", "ImgDesc", "ImgStep", "TxtName", "TxtDesc", "AvtStar");
  window.SetTxt("TxtName", star.sName);
  window.SetTxt("TxtDesc", star.sDesc);
  // A figure with pictures is shown as a still, another is painted from its wearing. With no
  // figure found neither branch runs, so the painter is left as it was.
  if (const std::shared_ptr<NpcObject> npc = game.Get<Scene>().GetNpc(star.nNpcId); npc && npc->tbPictures) {
    painter.ShowStaticNpc(*npc->tbPictures);
  } else if (npc) {
    painter.Show(npc->nSex, npc->tbWearing, Shadow::None);
  }
  if (star.tbVoice && !star.tbVoice->empty()) game.Get<Voice>().Play(Math::Pick(game.random, *star.tbVoice));
}

void HideStarOnStage(const Window& window, UiPaintNpc& painter) {
  window.Hide("TxtName", "TxtDesc", "AvtStar");
  painter.Hide();
}

CelebrityScreen::CelebrityScreen(Game& owner, std::shared_ptr<Frame> frame, std::string_view figure)
    : Window(owner, std::move(frame)), painter_(owner, Bind<AvatarView>(figure)) {}

bool CelebrityScreen::OpenFor(int starId, Callback back) {
  std::optional<StarContact> star = game.Get<Star>().GetNpcContact(starId);
  if (!star || star->nStarId != starId) return false;
  star_ = std::move(*star);
  back_ = std::move(back);
  // Gives back at closing what this opening hid, also in a scene without a player figure (the contest stage).
  npcHidden_ = !game.Get<Scene>().AreAllNpcHidden();
  game.Get<Scene>().HideAllNpc();
  OnClick("BtnClose", [this] {
    // Copied before Close, so that the call afterwards does not rely on this window.
    Callback back = back_;
    Close();
    if (back) back();
  });
  return true;
}

void CelebrityScreen::OnClose() {
  painter_.Hide();
  if (npcHidden_) game.Get<Scene>().ShowAllNpc();
}

}  // namespace perlan::client
