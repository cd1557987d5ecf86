// The stand-in's app, clocks, files and sound. Their public members are for tests to set and to look at.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/app.h"
#include "host/clock.h"
#include "host/files.h"
#include "host/sound.h"
#include "standin/host/world.h"

namespace perlan::standin {

// The app's versions, marks and noted errors. ResetAll and ForceQuit only set the wish:
// Host::FollowWish acts on it before and after a frame, so a call made by the running game doesn't
// destroy that game under itself.
class App final : public host::App {
 public:
  enum class Wish { Run, Restart, Quit };

  static constexpr std::string_view DATA_VERSION_FILE = "device/data_version.json";

  explicit App(World& world);

  std::optional<host::SystemInfo> GetSystemInfo() const override { return device; }
  std::string GetAppVersion() const override { return version; }
  host::DataVersion GetDataVersion() const override { return data; }
  bool UpdateVersion(int package) override;
  bool UpdateEdition(int package) override;
  void RequireUpgrade() override;
  bool GetLatestApp() override;
  void ResetAll() override { wish = Wish::Restart; }
  void ForceQuit() override { wish = Wish::Quit; }
  void ReportError(std::string_view entry, std::string_view problem) override;

  host::SystemInfo device{"standin", "x86_64", "terminal", "stand-in", "zh", "device-1"};
  std::string version = "1.3.0";
  // Replaced by the saved record, if there is one, when the app is made.
  host::DataVersion data{.nPackageVersion = 1};
  bool hasStore = true;
  int storeVisits = 0;
  Wish wish = Wish::Run;
  std::vector<std::string> errors;

 private:
  void Store();

  World& world_;
};

// Keeps three times: the server's, which stands still until started; the device's, taken from the
// world's clock; and the process time in seconds, by which timers are set.
class Clock final : public host::Clock {
 public:
  explicit Clock(World& world) : world_(world) {}

  void StartServerTime(TimeStamp from) override;
  void StopServerTime() override;
  TimeStamp GetServerTime() const override;
  Number GetDeviceTime() const override;
  Number GetProcessTime() const override { return world_.scheduler.Seconds(); }
  int AddTimer(Number interval) override;
  void ResetTimer(int id, std::optional<Number> interval) override;

  // For a restart.
  void Clear();

 private:
  struct Timer {
    Number interval = 0;
    // In process time, as GetProcessTime gives it; the next beat is reckoned from this, not from
    // when the tick ran.
    Number due = 0;
    EventId event = 0;
  };

  // Sets the next beat in place of one set before; the id has to be in timers_.
  void Arm(int id, Number due, Pace pace);
  void Tick(int id);

  World& world_;
  // The server's time as of runningSince_, or the time it stopped at while that is empty.
  TimeStamp serverTime_;
  std::optional<Milliseconds> runningSince_;
  std::map<int, Timer> timers_;
  int lastTimer_ = 0;
};

class Files final : public host::Files {
 public:
  explicit Files(World& world) : world_(world) {}

  std::optional<std::string> GetSave(std::string_view key) const override;
  void PutSave(std::string_view key, std::string_view text) override;
  std::optional<std::string> GetCredential(std::string_view key) const override;
  void PutCredential(std::string_view key, std::string_view secret) override;
  std::optional<Number> GetFileSize(const host::FilePath& file) const override;
  std::optional<std::uint32_t> CalcFileCrc32(const host::FilePath& file) const override;
  bool DeleteFile(const host::FilePath& file) override;
  bool MoveFile(const host::FilePath& from, const host::FilePath& to) override;
  bool UnzipFile(const host::FilePath& archive, const host::FilePath& folder,
                 const std::vector<std::string>& names) override;
  int GetUnzipIndex() const override { return unzipped_; }

  std::optional<std::string> Read(const host::FilePath& file) const;
  void Write(const host::FilePath& file, std::string_view bytes);

 private:
  // Gives false if the archive can't be read, an entry leads outside or a name isn't in it; empty
  // names mean all its files.
  bool Unpack(std::string_view archive, const host::FilePath& folder, std::vector<std::string> names);
  // The file's path on the disk, made in one allocation: every save is read and written through it.
  std::string DiskPath(host::FileSystem system, std::string_view path) const;

  World& world_;
  // How many files the latest Unpack has written so far. It keeps its value after the end, until
  // the next one starts from 0.
  int unzipped_ = 0;
};

// The settings tree as the client sees it: a file that an update brought takes the place of the app's own.
class InstalledSettings final : public host::Settings {
 public:
  InstalledSettings(host::Settings& packaged, const Files& files) : packaged_(packaged), files_(files) {}

  std::optional<std::string> GetSetting(std::string_view path) override;
  // Updated files need no clearing here, since GetSetting reads them from the disk anew at every
  // call.
  void ClearCache() override { packaged_.ClearCache(); }

 private:
  host::Settings& packaged_;
  const Files& files_;
};

// Plays nothing: it notes what it was asked for, so that a test can compare it.
class Sound final : public host::Sound {
 public:
  explicit Sound(World& world) : world_(world) {}

  void PlayMusic(std::string_view path, bool) override {
    music = path;
    ++musicStarts;
  }
  void StopMusic() override { music.clear(); }
  int PlaySfx(std::string_view path, bool loop) override;
  // The id is noted without a look at whether it was played; effects keeps its entry, so later ids
  // don't shift.
  void StopSfx(int id) override { stopped.push_back(id); }
  Number MusicVolume(Number volume) override;
  Number SfxVolume(Number volume) override;
  void PlayIntroVideo(bool maySkip) override;

  std::string music;
  int musicStarts = 0;               // each from its beginning
  std::vector<std::string> effects;  // all that were played; an id is a position here, from 1
  std::vector<int> stopped;
  Number musicVolume = 1;
  Number sfxVolume = 1;
  bool introSkippable = false;

 private:
  World& world_;
};

}  // namespace perlan::standin
