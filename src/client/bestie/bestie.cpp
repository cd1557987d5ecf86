#include "client/bestie/bestie.h"

#include "client/game.h"
#include "client/runtime/protocol.h"
#include "client/scene/scene.h"
#include "client/ui/ui.h"

namespace perlan::client {

void Bestie::Register() { game.protocol.Add(message::QUERY_BESTIE_INFO, this, &Bestie::OnQueryBestieInfo); }

void Bestie::OnEnterGame() { info_.reset(); }

void Bestie::OnLeaveGame() { info_.reset(); }

// The rule has put the shared home in the record, or taken it away.
void Bestie::OnQueryBestieInfo(const BestieNews& news) { info_ = news; }

const BestieNews* Bestie::GetBestieInfo() const { return info_ ? &*info_ : nullptr; }

// Before the first word of the login the relation counts as holding.
bool Bestie::CheckBestie(bool leaveScene) {
  if (!info_ || (info_->bestie_info && info_->bestie_info->Stands())) return true;
  Game& owner = game;
  game.ui.Notice("闺蜜", "您的闺蜜关系已经解除，请重新添加闺蜜！", [&owner, leaveScene] {
    if (leaveScene) owner.scene.LoadScene(BESTIE_SEPARATE_GOTO_SCENE);
  });
  return false;
}

}  // namespace perlan::client
