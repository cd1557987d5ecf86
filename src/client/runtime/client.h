// The client's face to the host: the entry operations, the start, the action queue, per-frame callbacks, web requests,
// local saves and the edition switches.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/codec.h"
#include "base/protocol.h"
#include "client/game.h"
#include "client/group.h"
#include "client/runtime/edition.h"
#include "client/runtime/handles.h"
#include "client/runtime/protocol.h"
#include "client/runtime/session.h"
#include "client/runtime/system_setting.h"
#include "core/sync.h"
#include "host/entries.h"
#include "host/http.h"

namespace perlan::client {

// Whether an action waits for the next batch, or takes the queue to the server at once.
enum class Send { Later, Now };

struct HttpAnswer {
  int status = host::KV_HTTP_INVALID;
  std::string body;

  bool ok() const { return status == host::KV_HTTP_OK; }
};
using HttpCallback = std::function<void(const HttpAnswer&)>;

struct HttpOptions {
  std::string_view owner;  // a window id: the answer is dropped unless that window is still visible
  Number timeout = 0;      // in milliseconds; 0 is the host's default
};

// The features that answer the host's calls which the runtime hands on to one of them. Each sets its own, once, in its
// Register: a second handler for an entry is an error, so that none replaces the owner's, and only the runtime calls
// them. A call that nobody answers does nothing.
class EntryHandlers {
 public:
  EntryHandlers(const EntryHandlers&) = delete;
  EntryHandlers& operator=(const EntryHandlers&) = delete;

  // The game-server connection was lost, or a batch with it.
  void SetOnDrop(std::function<void()> handler);
  void SetOnUnzipCallback(std::function<void(std::string_view path, int status)> handler);
  void SetOnChannelLogin(std::function<void(const std::optional<std::string>& auth)> handler);
  void SetOnChannelLogout(std::function<void()> handler);
  void SetOnDeveloperLogin(std::function<void()> handler);
  // Only on the edition of the social app.
  void SetOnChannelFriendList(std::function<void(const std::vector<host::ChannelFriend>& friends)> handler);
  void SetOnRechargeCallback(std::function<void()> handler);
  void SetOnGetSmsCode(std::function<void(int result, std::string_view message)> handler);

 private:
  friend class Client;
  EntryHandlers() = default;

  std::function<void()> OnDrop;
  std::function<void(std::string_view path, int status)> OnUnzipCallback;
  std::function<void(const std::optional<std::string>& auth)> OnChannelLogin;
  std::function<void()> OnChannelLogout;
  std::function<void()> OnDeveloperLogin;
  std::function<void(const std::vector<host::ChannelFriend>& friends)> OnChannelFriendList;
  std::function<void()> OnRechargeCallback;
  std::function<void(int result, std::string_view message)> OnGetSmsCode;
};

// The typed front of the action queue. It holds nothing of the runtime's: an explicit specialisation of its templates
// is a member of this class, and reaches no more than any caller of them does.
class ActionPost {
 public:
  // Runs the action's rule and, if that accepts, queues the action for the server. Gives the rule's answer.
  template <class Data, class Result>
  Outcome<Result> PostSync(Action<Data, Result> action, const std::type_identity_t<Data>& data,
                           Send send = Send::Later) {
    return Post(action.name, Encode(data), send).template As<Result>();
  }
  template <class Result>
  Outcome<Result> PostSync(Action<NoData, Result> action, Send send = Send::Later) {
    return Post(action.name, {}, send).template As<Result>();
  }

 protected:
  ActionPost() = default;
  ~ActionPost() = default;
  ActionPost(const ActionPost&) = delete;
  ActionPost& operator=(const ActionPost&) = delete;

 private:
  virtual core::Verdict Post(std::string_view name, Value data, Send send) = 0;
};

class Client final : public GamePart, public ActionPost {
 public:
  static constexpr int SLOT = 0;
  Client(Game& game, CoreWriter rules, ProtocolDispatch messages)
      : GamePart(game), rules_(rules), messages_(messages) {}

  EntryHandlers entries;

  // Until the data update has started the client, no settings are loaded.
  bool IsStarted() const { return started_; }

  // Sends the queue, and starts the next minute.
  void DoSync();
  // Whether an answer is on its way: to an action sent at once whose name a server message bears. The server runs
  // the rule of an answer as it sends it, before anything that the client posts meanwhile, so what the client posts
  // of itself, such as a recovery that fell due, waits until this is false: then both sides run it after the answer.
  // A lost link or batch ends every wait, and an answer that never comes ends its own after ANSWER_WAIT_LIMIT.
  bool AwaitsAnswer() const;
  static constexpr Number ANSWER_WAIT_LIMIT = 120;  // seconds

  // The callback runs once a frame. It may register and unregister callbacks, also itself.
  RefreshId RegisterRefresh(std::function<void()> callback);
  // Also empties the holder.
  void UnregisterRefresh(RefreshId& refresh);

  // Both answer whether the request started.
  bool RequestGet(std::string_view url, HttpCallback callback, HttpOptions options = {});
  bool RequestDownload(std::string_view url, const host::FilePath& file, host::ByteRange range, HttpCallback callback,
                       HttpOptions options = {});
  // Opens an address that a server gave, if it is an http or https one.
  bool OpenURL(std::string_view url);

  // Null for a text that is no JSON.
  Value ParseJson(std::string_view text) const;
  // A local save that holds JSON; null when it is missing or unreadable. A key can't lead out of the save folder.
  Value ReadSave(std::string_view key) const;
  void WriteSave(std::string_view key, const Value& value);

  // Change it in place, then save it.
  SystemSetting& GetSystemSetting() { return setting_; }
  void LoadSystemSetting();
  void SaveSystemSetting();

  // Newest first; or only the zone that the account being logged in belongs to.
  std::vector<int> GetLastLoginZoneList() const;
  // Moves the zone to the front of the saved list, unless the account's own zone stands in for that list.
  void RecordLastLoginZone(int zone);
  void LoadLastLoginZoneList();
  void SaveLastLoginZoneList();

  // The login writes it.
  Session& GetSession() { return session_; }
  // Read from the host the first time.
  const std::optional<host::SystemInfo>& GetSystemInfo() const;
  // The maker's token to pay with: the channel's own on a maker package, except on the old ones.
  std::optional<std::string> GetBrivaneToken(bool brivanePackage) const;

  // As installed at the start of this run: the starter edition lacks the higher badges and some features.
  bool IsStarterEdition() const { return starterEdition_; }
  // Empty when the host gives no system information.
  std::string GetOem() const;
  bool IsNixaOem() const;
  bool IsBrivaneOem() const;
  bool IsIOSPerlanOem() const;
  // An old package of an edition that pays through the maker.
  bool IsRavuOldPkg() const;
  // The store-review mode.
  bool IsNixaAudit() const;
  bool IsNewMakerOem() const { return false; }
  bool IsNewMakerAudit() const { return IsNixaAudit() && IsNewMakerOem(); }

  // Pays through the maker's pay page.
  void RechargeBrivane(std::string_view bill, Number price, std::string_view description,
                       std::optional<int> channelId = {}, std::optional<int> packageId = {});

 private:
  // The host's calls, which only the host that made the game makes: the game hands it these, and nobody else.
  class HostEntries final : public host::Entries {
   public:
    explicit HostEntries(Client& client) : client_(client) {}

    void Init() override { client_.Init(); }
    void OnRefresh() override { client_.OnRefresh(); }
    bool OnTimer(int id) override { return client_.OnTimer(id); }
    void OnPause() override { client_.OnPause(); }
    void OnResume() override { client_.OnResume(); }
    void OnProtocol(const ProtocolMessage& message) override { client_.OnProtocol(message); }
    void OnDrop() override { client_.OnDrop(); }
    void OnDownloadDone(int request, int status) override { client_.OnDownloadDone(request, status); }
    void OnUnzipCallback(std::string_view path, int status) override { client_.OnUnzipCallback(path, status); }
    void OnChannelLogin(const std::optional<std::string>& auth) override { client_.OnChannelLogin(auth); }
    void OnChannelLogout() override { client_.OnChannelLogout(); }
    void OnDeveloperLogin() override { client_.OnDeveloperLogin(); }
    void OnChannelFriendList(const std::vector<host::ChannelFriend>& friends) override {
      client_.OnChannelFriendList(friends);
    }
    void OnRechargeCallback() override { client_.OnRechargeCallback(); }
    void OnGetSmsCode(int result, std::string_view message) override { client_.OnGetSmsCode(result, message); }
    void OnIntroVideoStopped() override { client_.OnIntroVideoStopped(); }

   private:
    Client& client_;
  };
  friend class Game;
  friend class LinkEntry;
  friend class StartupEntry;

  // Opens the title screen and starts the rule core and every group. The data update calls it when it is done.
  void Startup();
  // The login starts the queue once the player is logged in, and ends it at the logout, sending what it holds.
  void StartSync();
  void EndSync();
  // One message outside the queue. False when the link refused it.
  bool PostToServer(std::string_view name, Value data = {});

  // The entry operations: see host::Entries.
  void Init();
  void OnRefresh();
  bool OnTimer(int id);
  void OnPause();
  void OnResume();
  void OnProtocol(const ProtocolMessage& message);
  void OnDrop();
  void OnDownloadDone(int request, int status);
  void OnUnzipCallback(std::string_view path, int status);
  void OnChannelLogin(const std::optional<std::string>& auth);
  void OnChannelLogout();
  void OnDeveloperLogin();
  void OnChannelFriendList(const std::vector<host::ChannelFriend>& friends);
  void OnRechargeCallback();
  void OnGetSmsCode(int result, std::string_view message);
  void OnIntroVideoStopped();

  struct Request {
    std::string owner;
    std::optional<std::string> bodyUrl;
    HttpCallback callback;
  };

  struct Awaited {
    std::string name;
    TimeStamp sent;

    bool AwaitedAt(TimeStamp now) const;
  };

  core::Verdict Post(std::string_view name, Value data, Send send) override;
  void Answered(std::string_view name);
  void OnBatchLost();
  void RunRefreshCallbacks();
  bool Await(std::optional<int> id, Request request);
  void FinishRequest(int id, int status);
  std::optional<int> AccountZone() const;
  void OnRechargeBrivane(const HttpAnswer& answer);

  const CoreWriter rules_;
  const ProtocolDispatch messages_;
  HostEntries hostEntries_{*this};
  bool started_ = false;
  bool starterEdition_ = false;
  std::vector<SyncRecord> queue_;
  std::vector<Awaited> awaited_;  // oldest first
  TimerId syncTimer_;
  RefreshId batchLost_;
  std::map<int, std::shared_ptr<std::function<void()>>> refreshes_;
  int lastRefreshId_ = 0;
  std::map<int, Request> requests_;
  SystemSetting setting_;
  std::vector<int> lastZones_;
  // Its device record is read on first use, which no caller can tell from a read at the start.
  mutable Session session_;
};

}  // namespace perlan::client
