#include "client/lbs/lbs.h"

#include "client/game.h"
#include "client/player/windows.h"
#include "client/runtime/client.h"
#include "client/runtime/protocol.h"
#include "client/ui/ui.h"
#include "core/player/protocol.h"
#include "host/http.h"

namespace perlan::client {

void Lbs::Register() { game.protocol.Add(core::message::RENAME, this, &Lbs::OnRename); }

bool Lbs::Rename(const std::string& name) {
  if (!game.client.PostSync(core::action::RENAME, name, Send::Now)) return false;
  game.ui.ShowWaiting();
  return true;
}

// The rule has settled the payment already.
void Lbs::OnRename(const std::optional<int>& error) {
  game.ui.CloseWaiting();
  if (!error) {
    return game.ui.MsgBox("修改角色名", "修改角色名成功",
                          {.bNoSfx = true, .fnCallback = [this](int) { game.ui.CloseWindow(UI_CHANGE_NAME); }});
  }
  if (*error == host::KV_HTTP_NOT_ACCEPTABLE) return game.ui.Notice("修改角色名", "您请求的角色名中含有非法字词！");
  game.ui.Notice("网络错误", Text("网络错误，请稍后重试。错误码：", *error));
}

}  // namespace perlan::client
