// The entry operations and the start of the client.
#include "client/runtime/client.h"

#include "client/game.h"
#include "client/guide/guide.h"
#include "client/ibshop/ibshop.h"
#include "client/lbs/lbs.h"
#include "client/login/login.h"
#include "client/login/windows.h"
#include "client/player/player.h"
#include "client/relation/relation.h"
#include "client/runtime/protocol.h"
#include "client/runtime/timer.h"
#include "client/scene/scene.h"
#include "client/sdk/sdk.h"
#include "client/task/task.h"
#include "client/ui/ui.h"
#include "client/update/update.h"
#include "core/view.h"
#include "host/sound.h"

namespace perlan::client {

void Client::Init() {
  game.Guard("Init", [&] {
    for (Group* group : game.AllGroups()) group->Register();
    LoadSystemSetting();
    LoadLastLoginZoneList();
    game.timer.Init();
    game.ui.Init();
    game.update.Init();
    game.host.sound.PlayIntroVideo(setting_.skip_intro);
  });
}

void Client::Startup() {
  game.timer.EndTimer(syncTimer_);
  queue_.clear();
  awaited_.clear();
  game.update.ClearStatus();
  game.ui.OpenWindow(UI_MAINMENU);
  game.MutableCore().Init();
  for (Group* group : game.StartOrder()) group->Init();
  started_ = true;
}

void Client::OnRefresh() {
  game.Guard("OnRefresh", [&] {
    RunRefreshCallbacks();
    game.update.Refresh();
    game.guide.Refresh();
    game.task.Refresh();
    game.scene.Refresh();
    game.ui.Refresh();
  });
}

RefreshId Client::RegisterRefresh(std::function<void()> callback) {
  if (!callback) {
    game.host.log.Warning("the refresh callback must be a function");
    return {};
  }
  refreshes_[++lastRefreshId_] = std::make_shared<std::function<void()>>(std::move(callback));
  return {lastRefreshId_};
}

void Client::UnregisterRefresh(RefreshId& refresh) { refreshes_.erase(std::exchange(refresh, {}).id); }

// Those registered during the pass first run in the next.
void Client::RunRefreshCallbacks() {
  const int last = lastRefreshId_;
  for (auto next = refreshes_.begin(); next != refreshes_.end() && next->first <= last;) {
    const auto [id, callback] = *next;
    (*callback)();
    next = refreshes_.upper_bound(id);
  }
}

bool Client::OnTimer(int id) { return game.timer.OnTimer(id); }

void Client::OnPause() {
  game.Guard("OnPause", [&] {
    DoSync();
    if (started_) game.player.PushNotification();
  });
}

void Client::OnResume() {
  if (!started_) return;
  game.Guard("OnResume", [&] {
    game.lbs.ResetLocation();
    game.player.CancelNotification();
  });
}

void Client::OnProtocol(const ProtocolMessage& message) {
  game.Guard("OnProtocol", [&] {
    game.protocol.OnProtocol(message.name, message.data);
    Answered(message.name);
  });
}

void Client::OnDrop() {
  game.Guard("OnDrop", [&] {
    awaited_.clear();
    game.login.OnDrop();
  });
}

void Client::OnDownloadDone(int request, int status) {
  game.Guard("OnDownloadDone", [&] { FinishRequest(request, status); });
}

void Client::OnUnzipCallback(std::string_view path, int status) {
  game.Guard("OnUnzipCallback", [&] { game.update.OnUnzipCallback(path, status); });
}

void Client::OnChannelLogin(const std::optional<std::string>& auth) {
  game.Guard("OnChannelLogin", [&] { game.login.OnChannelLogin(auth); });
}

void Client::OnChannelLogout() {
  game.Guard("OnChannelLogout", [&] { game.login.OnChannelLogout(); });
}

void Client::OnDeveloperLogin() {
  game.Guard("OnDeveloperLogin", [&] { game.ui.OpenWindow(UI_LOGIN); });
}

void Client::OnChannelFriendList(const std::vector<host::ChannelFriend>& friends) {
  game.Guard("OnChannelFriendList", [&] {
    if (IsNixaOem()) game.relation.OnChannelFriendList(friends);
  });
}

void Client::OnRechargeCallback() {
  game.Guard("OnRechargeCallback", [&] { game.ibshop.OnRechargeCallback(); });
}

void Client::OnGetSmsCode(int result, std::string_view message) {
  game.Guard("OnGetSmsCode", [&] { game.sdk.OnGetSmsCode(result, message); });
}

void Client::OnIntroVideoStopped() {
  game.Guard("OnIntroVideoStopped", [&] {
    setting_.skip_intro = true;
    SaveSystemSetting();
    game.host.sound.PlayMusic("audio/music/bgm_login_scene", true);
  });
}

}  // namespace perlan::client
