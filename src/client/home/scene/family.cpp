// The spouse at home: where it stands, the bubble that says a care is due, the care itself, and the photo frame that
// the third wedding gives.
#include "base/text.h"
#include "client/game.h"
#include "client/home/scene/home_scene.h"
#include "client/npc/npc_object.h"
#include "client/runtime/client.h"
#include "client/scene/scene.h"
#include "client/star/star.h"
#include "client/ui/ui.h"
#include "core/core.h"
#include "core/me/me.h"
#include "core/player/player.h"
#include "core/player/protocol.h"
#include "core/star/constants.h"
#include "core/star/record.h"
#include "core/star/star.h"

namespace perlan::client {
namespace {

constexpr char CARE_POP[] = "image/scene/obj/img_npc_invite";
constexpr char CHAT_POP[] = "image/scene/obj/chatpop";

}  // namespace

HomeFamily::HomeFamily(Game& owner, HomeVisit& visit) : GamePart(owner), visit_(visit) {}

void HomeFamily::Reset() {
  spouseNpc_.reset();
  bubble_.clear();
}

void HomeFamily::ShowMarriedStar() {
  const std::optional<int> spouse = core.me.GetMarriedStar();
  const SceneSetting* setting = game.scene.GetCurrentSetting();
  const StarSetting* star = spouse ? core.star.GetStarSetting(*spouse) : nullptr;
  if (!star || !setting || !setting->star_position) return;
  if (game.scene.PlaceNpc(star->npcid, *setting->star_position)) spouseNpc_ = star->npcid;
}

// The bubble changes only when the wanted image does.
void HomeFamily::RefreshMarriedStar() {
  if (!spouseNpc_ || !core.me.GetMarriedStar()) return;
  const std::string wanted = core.star.CanCareStar(game.Now()) ? CARE_POP : CHAT_POP;
  if (wanted == bubble_) return;
  if (const auto npc = game.scene.GetNpc(*spouseNpc_)) npc->SetBubble(wanted);
  bubble_ = wanted;
}

bool HomeFamily::OnNpcChatTouched(SceneId figure) {
  if (!spouseNpc_ || !core.me.GetMarriedStar()) return false;
  const auto npc = game.scene.GetNpc(*spouseNpc_);
  if (!npc || !npc->IsSameNpc(figure) || !core.star.CanCareStar(game.Now())) return false;
  game.star.CareStar();
  bubble_.clear();
  return true;
}

// In every home scene: the third wedding's frame is granted once, without payment.
void HomeFamily::RefreshWeddingFrame() {
  const WeddingProvenceInfo& wedding = core.me.GetWeddingProvenceInfo();
  if (!wedding.nStarId || wedding.nStarId != core.me.GetMarriedStar() || wedding.bPhotoFrame) return;
  const PhotoFrameSetting* frame = core.player.GetPhotoFrameSetting(STAR_WEDDING_PROVENCE_PHOTO_FRAME);
  if (!frame) return;
  if (!game.client.PostSync(action::BUY_PHOTO_FRAME, STAR_WEDDING_PROVENCE_PHOTO_FRAME)) return;
  game.ui.Notice("结婚奖励", Text("恭喜您获得“", frame->name, "”头像挂件！"));
}

}  // namespace perlan::client
