// The data update that runs before the game starts, and the upgrade of the starter edition to the full one.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/number.h"
#include "client/group.h"
#include "client/runtime/rule_entries.h"

namespace perlan::client {

enum UpdateStatus : int {
  STATUS_INITIALIZE = 0,
  STATUS_UNZIP_AVATAT = 1,
  STATUS_APP_VERSION = 2,
  STATUS_UPDATE_LIST = 3,
  STATUS_UPDATING = 4,
  STATUS_UNCOMPRESS = 5,
  STATUS_REPLACING = 6,
  STATUS_STARTING = 7,
  STATUS_DOWNLOADED = 8,  // the full package waits to be installed
};

struct UpdateProgress {
  Number done = 0;
  Number total = 0;
};

class Update final : public Group {
 public:
  static constexpr int SLOT = 4;
  // The player level and the fame rank at which the starter edition is outgrown.
  static constexpr int UPGRADE_LEVEL = 15;
  static constexpr int UPGRADE_RANK = 6;

  Update(Game& owner, StartupEntry start);
  ~Update() override;

  void Register() override;
  // Starts the checks. They end in Client::Startup, in a restart, or at a box.
  void Init() override;
  void Refresh() override;
  void OnUnzipCallback(std::string_view path, int status);

  // Absent when no update is running.
  std::optional<UpdateStatus> GetWaitStatus() const { return WaitStatus; }
  std::optional<UpdateStatus> GetStatus() const { return WaitStatus; }
  void ClearStatus() { WaitStatus.reset(); }
  void OnStartup() override { ClearStatus(); }

  const std::string& GetAppVersion() const { return appVersion_; }
  std::string GetVersionString() const;
  // In bytes, files and file operations.
  UpdateProgress GetDownloadProgress() const;
  UpdateProgress GetUnCompressProgress() const;
  UpdateProgress GetReplaceProgress() const;

  // The app is under review by its store.
  bool Pending() const;
  // True when it has just opened the prompt that forces the upgrade, which it does once in a run.
  bool CheckUpgrade();
  bool IsShowUpgrade() const { return ShowUpgrade; }
  // Downloads the full package while the game goes on.
  void UpgradeByHand();

 private:
  class Flow;

  std::unique_ptr<Flow> flow_;
  std::optional<UpdateStatus> WaitStatus;
  std::string appVersion_;
  bool ShowUpgrade = false;
};

}  // namespace perlan::client
