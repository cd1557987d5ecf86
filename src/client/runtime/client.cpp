// The entry operations and the start of the client.
#include "client/runtime/client.h"

#include "base/text.h"
#include "client/game.h"
#include "client/runtime/protocol.h"
#include "client/runtime/rule_entries.h"
#include "client/runtime/timer.h"
#include "client/ui/ui.h"
#include "core/view.h"
#include "host/sound.h"

namespace perlan::client {
namespace {

// Connects the host's calls to the features that answer them, and brings the client up in two
// stages. The setters fill each handler slot through SetOnce, which refuses a slot that is already
// taken. Init registers the features, loads the local settings and boots the first groups; Startup
// later initialises the rule core and the remaining groups, and sets started_, without which
// pausing and resuming pass the groups by. After that the host's calls arrive here, most of them
// inside game.Guard, and go on to a handler, the groups, the message dispatch or the per-frame
// callbacks.
template <class Handler>
void SetOnce(std::function<Handler>& slot, std::function<Handler> handler, std::string_view entry) {
  Ensure(!slot, Text("two handlers for the host's entry ", entry));
  slot = std::move(handler);
}

}  // namespace

void EntryHandlers::SetOnDrop(std::function<void()> handler) { SetOnce(OnDrop, std::move(handler), "OnDrop"); }

void EntryHandlers::SetOnUnzipCallback(std::function<void(std::string_view path, int status)> handler) {
  SetOnce(OnUnzipCallback, std::move(handler), "OnUnzipCallback");
}

void EntryHandlers::SetOnChannelLogin(std::function<void(const std::optional<std::string>& auth)> handler) {
  SetOnce(OnChannelLogin, std::move(handler), "OnChannelLogin");
}

void EntryHandlers::SetOnChannelLogout(std::function<void()> handler) {
  SetOnce(OnChannelLogout, std::move(handler), "OnChannelLogout");
}

void EntryHandlers::SetOnDeveloperLogin(std::function<void()> handler) {
  SetOnce(OnDeveloperLogin, std::move(handler), "OnDeveloperLogin");
}

void EntryHandlers::SetOnChannelFriendList(
    std::function<void(const std::vector<host::ChannelFriend>& friends)> handler) {
  SetOnce(OnChannelFriendList, std::move(handler), "OnChannelFriendList");
}

void EntryHandlers::SetOnRechargeCallback(std::function<void()> handler) {
  SetOnce(OnRechargeCallback, std::move(handler), "OnRechargeCallback");
}

void EntryHandlers::SetOnGetSmsCode(std::function<void(int result, std::string_view message)> handler) {
  SetOnce(OnGetSmsCode, std::move(handler), "OnGetSmsCode");
}

void Client::Init() {
  game.Guard("Init", [&] {
    // Registration comes before the groups' Init, so the handlers set in it are in place when the
    // groups begin to work. The system setting must be loaded before skip_intro is read below.
    game.Register();
    LoadSystemSetting();
    LoadLastLoginZoneList();
    starterEdition_ = game.host.app.GetDataVersion().bStarterEdition;
    for (Group* group : game.BootOrder()) group->Init();
    game.host.sound.PlayIntroVideo(setting_.skip_intro);
  });
}

void StartupEntry::Startup() const { game_->Get<Client>().Startup(); }

// A second start would load the rules' settings again over a running game.
void Client::Startup() {
  Ensure(!started_, "the client has started already");
  game.Get<Timer>().EndTimer(syncTimer_);
  // What was queued before the start is dropped here, not sent.
  queue_.clear();
  awaited_.clear();
  for (Group* group : game.StartupOrder()) group->OnStartup();
  // The title screen opens before the rule core's Init, so what it does on opening can't count on
  // the rules' settings. The groups in StartOrder come after that Init and can.
  game.Get<Ui>().OpenTitleScreen();
  rules_.MutableCore().Init();
  for (Group* group : game.StartOrder()) group->Init();
  // Set last, so that IsStarted stays false, and a pause or resume skips the groups, until each of
  // them has been initialised.
  started_ = true;
}

void Client::OnRefresh() {
  game.Guard("OnRefresh", [&] {
    // The callbacks run before the groups, so one that a group registers in its Refresh has its
    // first run in the next frame.
    RunRefreshCallbacks();
    for (Group* group : game.RefreshOrder()) group->Refresh();
  });
}

RefreshId Client::RegisterRefresh(std::function<void()> callback) {
  if (!callback) {
    game.host.log.Warning("the refresh callback must be a function");
    return {};
  }
  // Ids start at 1 and only rise, so the map's order is the order of registration, and new
  // callbacks land behind those already there.
  refreshes_[++lastRefreshId_] = std::make_shared<std::function<void()>>(std::move(callback));
  return {lastRefreshId_};
}

void Client::UnregisterRefresh(RefreshId& refresh) { refreshes_.erase(std::exchange(refresh, {}).id); }

// Those registered during the pass first run in the next.
void Client::RunRefreshCallbacks() {
  // With ids 1, 2 and 3 the limit is 3. If callback 1 removes 2 and registers 4, the search past 1
  // finds 3, and the pass then stops at 4.
  const int last = lastRefreshId_;
  for (auto next = refreshes_.begin(); next != refreshes_.end() && next->first <= last;) {
    // This copies the shared pointer, which keeps the function alive while it runs even if it
    // unregisters itself. That would also invalidate the iterator, so the next entry is looked up
    // by id.
    const auto [id, callback] = *next;
    (*callback)();
    next = refreshes_.upper_bound(id);
  }
}

bool Client::OnTimer(int id) { return game.Get<Timer>().OnTimer(id); }

void Client::OnPause() {
  game.Guard("OnPause", [&] {
    // The queue leaves before the groups hear of the pause, so an action that a group posts in
    // OnPause with Send::Later waits for a later batch.
    DoSync();
    if (!started_) return;
    for (Group* group : game.PauseOrder()) group->OnPause();
  });
}

void Client::OnResume() {
  if (!started_) return;
  game.Guard("OnResume", [&] {
    for (Group* group : game.ResumeOrder()) group->OnResume();
  });
}

void Client::OnProtocol(const ProtocolMessage& message) {
  game.Guard("OnProtocol", [&] {
    // The handlers run while the request still counts as awaited, so AwaitsAnswer doesn't turn
    // false on its account until they are done with the answer.
    messages_.OnProtocol(message.name, message.data);
    Answered(message.name);
  });
}

void Client::OnDrop() {
  game.Guard("OnDrop", [&] {
    // The waits end before the handler runs, and also when no handler is set. The queue is left as
    // it is.
    awaited_.clear();
    if (entries.OnDrop) entries.OnDrop();
  });
}

void Client::OnDownloadDone(int request, int status) {
  game.Guard("OnDownloadDone", [&] { FinishRequest(request, status); });
}

void Client::OnUnzipCallback(std::string_view path, int status) {
  game.Guard("OnUnzipCallback", [&] {
    if (entries.OnUnzipCallback) entries.OnUnzipCallback(path, status);
  });
}

void Client::OnChannelLogin(const std::optional<std::string>& auth) {
  game.Guard("OnChannelLogin", [&] {
    if (entries.OnChannelLogin) entries.OnChannelLogin(auth);
  });
}

void Client::OnChannelLogout() {
  game.Guard("OnChannelLogout", [&] {
    if (entries.OnChannelLogout) entries.OnChannelLogout();
  });
}

void Client::OnDeveloperLogin() {
  game.Guard("OnDeveloperLogin", [&] {
    if (entries.OnDeveloperLogin) entries.OnDeveloperLogin();
  });
}

void Client::OnChannelFriendList(const std::vector<host::ChannelFriend>& friends) {
  game.Guard("OnChannelFriendList", [&] {
    if (IsNixaOem() && entries.OnChannelFriendList) entries.OnChannelFriendList(friends);
  });
}

void Client::OnRechargeCallback() {
  game.Guard("OnRechargeCallback", [&] {
    if (entries.OnRechargeCallback) entries.OnRechargeCallback();
  });
}

void Client::OnGetSmsCode(int result, std::string_view message) {
  game.Guard("OnGetSmsCode", [&] {
    if (entries.OnGetSmsCode) entries.OnGetSmsCode(result, message);
  });
}

void Client::OnIntroVideoStopped() {
  game.Guard("OnIntroVideoStopped", [&] {
    // Saved at once, so that the next run's Init passes true to PlayIntroVideo.
    setting_.skip_intro = true;
    SaveSystemSetting();
    game.host.sound.PlayMusic("audio/music/bgm_login_scene", true);
  });
}

}  // namespace perlan::client
