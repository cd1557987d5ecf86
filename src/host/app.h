// The installed app: its versions and edition, and its life cycle.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace perlan::host {

struct SystemInfo {
  std::string sOemString;  // the edition of the installed package
  std::string sArchitecture;
  std::string sPlatform;
  std::string sModel;
  std::string sLanguage;
  std::string sDeviceId;
};

struct DataVersion {
  bool bStarterEdition = false;
  int nPackageVersion = 0;
  bool bRequireUpgrade = false;  // an upgrade to the full edition is under way
};

class App {
 public:
  virtual ~App() = default;

  virtual std::optional<SystemInfo> GetSystemInfo() const = 0;
  virtual std::string GetAppVersion() const = 0;
  virtual DataVersion GetDataVersion() const = 0;

  // Both record the installed package version; the second also makes the installation the full edition.
  virtual bool UpdateVersion(int version) = 0;
  virtual bool UpdateEdition(int version) = 0;
  // Restarts with an upgrade under way.
  virtual void RequireUpgrade() = 0;
  // Leads the player to the latest app, if it can.
  virtual bool GetLatestApp() = 0;

  // Both take effect after the running entry call has returned. A restart destroys the Game and builds another.
  virtual void ResetAll() = 0;
  virtual void ForceQuit() = 0;

  // An entry operation was cut short by broken settings or a programming error.
  virtual void ReportError(std::string_view entry, std::string_view problem) = 0;
};

}  // namespace perlan::host
