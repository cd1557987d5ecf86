// The update's checks: the avatar images, the app version and the list of packages.
#include "client/game.h"
#include "client/runtime/timer.h"
#include "client/ui/ui.h"
#include "client/update/flow.h"
#include "client/update/windows.h"
#include "common/misc.h"
#include "host/config.h"

namespace perlan::client {
namespace {

// The host reports a finished archive by its path, so OnUnzipCallback compares with this text to
// tell the avatar images from an archive of the update.
constexpr std::string_view AVATAR_ARCHIVE = "res/image/avatar.zip";
constexpr std::string_view AVATAR_FOLDER = "image/avatar/";
constexpr std::string_view AVATAR_MARK = "image/avatar/avatarunzip.ini";

// More bytes than these are fetched only when the player agrees.
constexpr Number CONFIRM_SIZE = 512000;

}  // namespace

// The installed version is read once and kept as a copy. What OnUpdateList later changes in it
// doesn't reach the host; Finish does that.
Update::Flow::Flow(Game& owner, StartupEntry start)
    : GamePart(owner), start_(start), installed_(owner.host.app.GetDataVersion()) {}

// Goes on to Startup at once when the mark file has content or when there is no archive to unpack.
// Otherwise a successful call to UnzipFile only ends this step, and the report to OnUnzipCallback
// carries on from there. A missing mark file has no size, which doesn't compare as greater than 0,
// so it counts the same as an empty one.
void Update::Flow::checkZip() {
  ShowStatus(STATUS_UNZIP_AVATAT);
  host::Files& files = game.host.files;
  const host::FilePath archive{host::KV_FS_PACKAGE, std::string(AVATAR_ARCHIVE)};
  if (files.GetFileSize({host::KV_FS_RESOURCE, std::string(AVATAR_MARK)}) > 0) {
    game.host.log.Print("解压缩服饰资源成功！");
    Startup();
  } else if (files.GetFileSize(archive).value_or(0) == 0) {
    Startup();
  } else if (!files.UnzipFile(archive, {host::KV_FS_RESOURCE, std::string(AVATAR_FOLDER)}, {})) {
    ShowErrorMsg("解压缩服饰资源出错！");
  }
}

// Serves both kinds of archive. A status other than 0 stops the update at a box without a retry
// step, so trying again there restarts the client.
void Update::Flow::OnUnzipCallback(std::string_view path, int status) {
  game.host.log.Print(Text("unpacked ", path, " with status ", status));
  if (status != 0) {
    ShowErrorMsg(Text("解压缩文件\"", path, "\"时出错！"));
  } else if (path == AVATAR_ARCHIVE) {
    Startup();
  } else {
    OnArchiveUnpacked(path);
  }
}

void Update::Flow::Startup() {
  if (game.host.config.debugBuild && !game.host.config.debug.autoupdate) {
    game.host.log.Print("自动更新处于关闭状态！");
    game.Get<Timer>().SetTimer(1, [this] { start_.Startup(); });
    return;
  }
  ShowStatus(STATUS_APP_VERSION);
  const std::string platform = game.host.app.GetSystemInfo().value_or(host::SystemInfo()).sPlatform;
  Ask({{{"api", "app_version"}, {"platform", platform}, {"oem", game.Get<Client>().GetOem()}},
       "获得最新应用版本失败，可能是您的网络连接不稳定。",
       "获得最新应用版本失败，错误码：",
       &Flow::OnAppVersion});
}

void Update::Flow::FetchUpgrade() {
  inBackground_ = true;
  DownloadSize = DownloadTotalSize = 0;
  AskForList(true);
}

// Sends a query and arms its time-out. The retry step holds its own copy of the query, because the
// box that calls it may be answered long after this call has returned.
void Update::Flow::Ask(const Query& query) {
  const host::ServerConfig& server = game.host.config.server;
  const auto again = [this, query] { Ask(query); };
  // An answer that comes after its time-out is ignored, also when the query has been sent again since.
  const auto answered = [this, query, serial = ++lastQuery_](const HttpAnswer& answer) {
    // Both tests are needed. After a time-out `timeout_` is empty, which drops a late answer. Once
    // the query has been sent again the timer is set anew, and only the number tells them apart:
    // the answer to query 1 is dropped while `lastQuery_` is 2.
    if (timeout_ && serial == lastQuery_) OnAnswer(query, answer);
  };
  game.Get<Timer>().EndTimer(timeout_);
  if (!game.Get<Client>().RequestGet(*Misc::MakeUrl(game.host.codecs, server.update_server_url, query.keys),
                                     answered)) {
    ShowErrorMsg(UPDATE_NO_CONNECTION, again);
    return;
  }
  timeout_ = game.Get<Timer>().SetTimer(server.update_server_timeout, [this, again] {
    // Cleared before the box opens, so that an answer arriving while the player still reads it is
    // not taken.
    timeout_ = {};
    ShowErrorMsg("连接服务器超时！请检查您的网络连接是否正常。", again);
  });
}

// Turns an answer into the next step or into a box that can repeat the query. A request without a
// valid answer is sorted out first, since its status is no code worth showing. The reader runs
// last, and only its `false` leads to the general message.
void Update::Flow::OnAnswer(const Query& query, const HttpAnswer& answer) {
  game.Get<Timer>().EndTimer(timeout_);
  const auto again = [this, query] { Ask(query); };
  if (answer.status == host::KV_HTTP_INVALID) {
    ShowErrorMsg(query.unstable, again);
  } else if (!answer.ok()) {
    ShowErrorMsg(Text(query.failedWithCode, answer.status), again);
  } else if (!(this->*query.read)(game.Get<Client>().ParseJson(answer.body))) {
    ShowErrorMsg("更新时出现异常！请检查您的网络连接是否正常。", again);
  }
}

// Returns true also when the app may not play: the answer was of use then, and CheckAppVersion has
// already put up its own notice. False would add the retry box on top of it.
bool Update::Flow::OnAppVersion(const Value& latest) {
  if (!latest.AsText()) return false;
  if (CheckAppVersion(*latest.AsText())) {
    // The full package is asked for only when a starter edition has been marked for the upgrade,
    // as CheckUpgrade does through the host before this start.
    AskForList(installed_.bStarterEdition && installed_.bRequireUpgrade);
  } else {
    SetStatus(std::nullopt);
  }
  return true;
}

bool Update::Flow::CheckAppVersion(std::string_view latest) {
  host::App& app = game.host.app;
  const AppAge age = CompareAppVersion(app.GetAppVersion(), latest);
  if (age == AppAge::Older) {
    game.Get<Ui>().Notice(std::string(UPDATE_TITLE), "你现在可以免费下载新版本了！", [&app] {
      // The app quits only if the host can't bring up the newer app.
      if (!app.GetLatestApp()) app.ForceQuit();
    });
  } else if (age == AppAge::Newer) {
    game.Get<Ui>().Notice(std::string(UPDATE_TITLE), "游戏正在维护中，请稍后再试。", [&app] { app.ForceQuit(); });
  }
  return age == AppAge::MayPlay;
}

// The edition goes along only with the ordinary list, so that a starter edition can be told apart
// there. The upgrade has an API name of its own.
void Update::Flow::AskForList(bool upgrade) {
  Record keys{{"api", upgrade ? "upgrade_list" : "update_list"}, {"version", installed_.nPackageVersion}};
  if (!upgrade && installed_.bStarterEdition) keys.Set("edition", "starter");
  SetStatus(STATUS_UPDATE_LIST);
  Ask({keys, "获得文件更新列表失败，可能是您的网络连接不稳定。", "获得文件更新列表失败，错误码：",
       &Flow::OnUpdateList});
}

bool Update::Flow::OnUpdateList(const Value& answer) {
  std::optional<UpdateListInfo> info = TryDecode<UpdateListInfo>(answer);
  if (!info) return false;
  // An upgrade goes on even if the list's version is no higher than the installed one, because it
  // brings the full package and not just newer data. Without an upgrade, installed version 120 and
  // a list at 120 start the client.
  const bool upgrading = installed_.bRequireUpgrade || inBackground_;
  if (!upgrading && info->version <= installed_.nPackageVersion) {
    ShowStatus(STATUS_STARTING);
    game.Get<Timer>().SetTimer(0, [this] { start_.Startup(); });
    return true;
  }
  // Must come before PlanDownloads, which already deletes files under the listed names. The
  // install steps also unwrap the target paths without another test. True is returned because the
  // box is already up.
  if (const std::optional<std::string> path = info->FindBadPath()) {
    ShowErrorMsg(Text("自动更新列表文件路径\"", *path, "\"无效！"));
    return true;
  }

  list_ = std::move(*info);
  // Changes only the copy here, which GetVersionString shows. In the background the game still
  // runs on the old data, so the number stays.
  if (!inBackground_) installed_.nPackageVersion = list_.version;
  PlanDownloads();
  const auto start = [this] {
    SetStatus(STATUS_UPDATING);
    ProceedDownload();
  };
  // Counts only what is still to be fetched. With 900000 bytes in total and 400000 held from an
  // earlier run, 500000 are missing, and the download starts without a question.
  const Number missing = DownloadTotalSize - DownloadSize;
  if (!upgrading && missing > CONFIRM_SIZE) {
    game.Get<Ui>().OpenWindow(UI_UPGRADE_CONFIRM, {missing, start});
  } else {
    start();
  }
  return true;
}

void Update::Flow::SetStatus(std::optional<UpdateStatus> status) { game.Get<Update>().WaitStatus = status; }

void Update::Flow::ShowStatus(UpdateStatus status) {
  SetStatus(status);
  game.Get<Ui>().OpenWindow(UI_UPDATING);
}

void Update::Flow::Later(Number seconds, void (Flow::*step)()) {
  game.Get<Timer>().SetTimer(seconds, [this, step] { (this->*step)(); });
}

// Logs the text and offers the way on. In the background `retry` is dropped and the status
// cleared, which lets UpgradeByHand start afresh. Otherwise button 1 runs `retry` and leaves the
// status as it is; without a `retry` it restarts the client, and button 2 quits.
void Update::Flow::ShowErrorMsg(std::string_view text, Step retry) {
  game.host.log.Print(text);
  // A download beside the game is no reason to leave it: the player can start it again, and it resumes.
  if (inBackground_) {
    SetStatus(std::nullopt);
    game.Get<Ui>().Notice(std::string(UPDATE_TITLE), std::string(text));
    return;
  }
  game.Get<Ui>().Ask(std::string(UPDATE_TITLE), std::string(text), {"重试", "退出"}, [this, retry](int button) {
    if (button == 1 && retry) return retry();
    SetStatus(std::nullopt);
    return button == 1 ? game.host.app.ResetAll() : game.host.app.ForceQuit();
  });
}

}  // namespace perlan::client
