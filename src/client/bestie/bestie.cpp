#include "client/bestie/bestie.h"

#include "base/text.h"
#include "client/game.h"
#include "client/runtime/client.h"
#include "client/runtime/protocol.h"
#include "client/scene/scene.h"
#include "client/ui/ui.h"
#include "core/player/protocol.h"

namespace perlan::client {

void Bestie::Register() {
  game.protocol.Add(core::message::QUERY_BESTIE_INFO, this, &Bestie::OnQueryBestieInfo);
  game.protocol.Add(core::message::DEL_BESTIE, this, &Bestie::OnDelBestie);
}

void Bestie::OnEnterGame() {
  info_.reset();
  QueryBestieInfo();
}

void Bestie::OnLeaveGame() { info_.reset(); }

bool Bestie::QueryBestieInfo() { return game.client.PostSync(core::action::QUERY_BESTIE_INFO, Send::Now); }

// The rule has put the shared home in the record, or taken it away.
void Bestie::OnQueryBestieInfo(const core::BestieNews& news) { info_ = news; }

const core::BestieNews* Bestie::GetBestieInfo() const { return info_ ? &*info_ : nullptr; }

// Before the first word of the login, or after one without a time, the relation counts as holding.
bool Bestie::CheckBestie(bool leaveScene) {
  if (!info_ || !info_->time || (info_->bestie_info && info_->bestie_info->Stands())) return true;
  Game& owner = game;
  game.ui.Notice("闺蜜", "您的闺蜜关系已经解除，请重新添加闺蜜！", [&owner, leaveScene] {
    if (leaveScene) owner.scene.LoadScene(core::BESTIE_SEPARATE_GOTO_SCENE);
  });
  return false;
}

bool Bestie::DelBestie(const core::BestieSeparation& separation) {
  separated_ = {};
  if (game.client.PostSync(core::action::DEL_BESTIE, separation, Send::Now)) game.ui.ShowWaiting();
  return false;
}

bool Bestie::DelBestie(const core::BestieSeparation& separation, Callback succeeded) {
  DelBestie(separation);
  separated_ = std::move(succeeded);
  return false;
}

// A separation that ended the relation takes the player out of the shared places.
void Bestie::OnDelBestie(const core::BestieSeparationAnswer& answer, std::optional<core::AsyncDropId> drop) {
  game.ui.CloseWaiting();
  const Callback succeeded = std::exchange(separated_, {});
  if (!drop || !game.client.PostSync(core::action::PICK_ASYNC_DROP,
                                     {.id = *drop, .name = std::string(core::message::DEL_BESTIE.name)})) {
    return;
  }
  constexpr char TITLE[] = "解除关系";
  Game& owner = game;
  const auto leave = [&owner] { owner.scene.LoadScene(core::BESTIE_SEPARATE_GOTO_SCENE); };
  switch (answer.nStatus) {
    case core::MSG_STATUS_SUCCESS:
      if (answer.force) return game.ui.Notice("强制解除", "您已经成功解除闺蜜关系！", leave);
      if (answer.answer) {
        if (succeeded) succeeded();
        return;
      }
      if (!answer.apply.IsNull()) return game.ui.Notice(TITLE, "由于对方离线过长，您已经成功解除闺蜜关系！", leave);
      return game.ui.Notice(TITLE, "解除请求已经发送，请耐心等待对方回应！");
    case core::MSG_STATUS_NO_BESTIE:
      return game.ui.Notice(TITLE, "操作失败，当前没有闺蜜！");
    case core::MSG_STATUS_SPACE_TIME_NOT_ENOUGH:
      return game.ui.Notice(TITLE, "操作过于频繁！");
    default:
      return game.ui.Notice(TITLE, Text("操作失败，错误码：", static_cast<int>(answer.nStatus), "！"));
  }
}

}  // namespace perlan::client
