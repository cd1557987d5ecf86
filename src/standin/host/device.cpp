/*
 * Plays a device's app data, clocks, files, settings and sound on top of a shared World, whose
 * disk, scheduler and client they use. A timer goes from AddTimer through Arm to the scheduler,
 * whose event calls Tick; that arms the next beat and then asks the client whether to go on. File
 * paths are turned into ones below device/ before they reach the disk, and InstalledSettings reads
 * through Files so that updated settings come first.
 */
#include "standin/host/device.h"

#include "base/codec.h"
#include "base/text.h"
#include "client/runtime/paths.h"
#include "common/time.h"
#include "standin/host/archive.h"

namespace perlan::standin {
namespace {

constexpr std::string_view DEVICE = "device/";
// Indexed by host::FileSystem, so the order here has to follow that enum's values.
constexpr std::string_view FILE_SYSTEM_FOLDERS[] = {"package", "res", "conf", "save", "temp"};

// A timer this short is the next step of some work, and one up to a second most likely part of an effect.
constexpr Number NEXT_STEP = 0.01;
constexpr Number SHORT_DELAY = 1;

}  // namespace

App::App(World& world) : world_(world) {
  const Value saved = world.ReadJson(DATA_VERSION_FILE);
  if (!saved.IsNull())
    data = {saved["starter"].IsSet(), Decode<int>(saved["package"], Place(DATA_VERSION_FILE)),
            saved["upgrading"].IsSet()};
}

void App::Store() {
  world_.WriteJson(DATA_VERSION_FILE, Record{{"starter", data.bStarterEdition},
                                             {"package", data.nPackageVersion},
                                             {"upgrading", data.bRequireUpgrade}});
}

bool App::UpdateVersion(int package) {
  data.nPackageVersion = package;
  Store();
  return true;
}

bool App::UpdateEdition(int package) {
  data = {};
  return UpdateVersion(package);
}

void App::RequireUpgrade() {
  data.bRequireUpgrade = true;
  Store();
  ResetAll();
}

bool App::GetLatestApp() {
  storeVisits += hasStore;
  return hasStore;
}

void App::ReportError(std::string_view entry, std::string_view problem) {
  errors.push_back(Text(entry, ": ", problem));
}

// A phone sets the clock on handling what the server sent; the time since it arrived has passed on the server too.
void Clock::StartServerTime(TimeStamp from) {
  serverTime_ = from;
  // Counted from when the message was due: if it is handled 16 ms late, the server time already
  // reads 16 ms past from.
  runningSince_ = world_.scheduler.DueOfRunning();
}

void Clock::StopServerTime() {
  // Read while the clock still runs; after the reset GetServerTime would give the old start and
  // lose the time since.
  serverTime_ = GetServerTime();
  runningSince_.reset();
}

TimeStamp Clock::GetServerTime() const {
  if (!runningSince_) return serverTime_;
  return Time::AddTime(serverTime_, {.msec = static_cast<Number>(world_.scheduler.elapsed() - *runningSince_)});
}

Number Clock::GetDeviceTime() const {
  return Time::CalcTimeStampDiff(world_.Now(), world_.services.calendar.MakeTime({.nYear = 1970}));
}

int Clock::AddTimer(Number interval) {
  // Ids count up from 1 and go on after Clear, so an id from before a restart can't name a newer
  // timer.
  timers_[++lastTimer_].interval = interval;
  // Only the first beat has this pace, as Tick arms the later ones as background: 0.01 is an
  // answer, 0.5 an animation, 2 background.
  const Pace pace = interval <= NEXT_STEP ? Pace::Answer : interval <= SHORT_DELAY ? Pace::Animation : Pace::Background;
  Arm(lastTimer_, GetProcessTime() + interval, pace);
  return lastTimer_;
}

void Clock::ResetTimer(int id, std::optional<Number> interval) {
  Timer* timer = Find(timers_, id);
  if (!timer) return;
  timer->interval = interval.value_or(timer->interval);
  Arm(id, GetProcessTime() + timer->interval, Pace::Background);
}

void Clock::Arm(int id, Number due, Pace pace) {
  Timer& timer = timers_.at(id);
  // The event set before goes first, so that a timer doesn't have two under way.
  world_.scheduler.Cancel(timer.event);
  timer.due = due;
  timer.event = world_.scheduler.After(due - GetProcessTime(), pace, [this, id] { Tick(id); });
}

void Clock::Tick(int id) {
  Timer& timer = timers_.at(id);
  // It keeps its beat through a late frame, but doesn't make up for ticks that it missed altogether.
  const Number onBeat = timer.due + timer.interval;
  // With an interval of 1 and a beat due at 5, a tick at 5.3 arms 6, but a tick at 7.5 arms 8.5.
  // It is armed before the client is asked, so that a ResetTimer made within OnTimer replaces this
  // beat and isn't overwritten by it.
  Arm(id, onBeat > GetProcessTime() ? onBeat : GetProcessTime() + timer.interval, Pace::Background);
  if (world_.client->OnTimer(id)) return;
  world_.scheduler.Cancel(timer.event);
  timers_.erase(id);
}

void Clock::Clear() {
  // The armed events stay with the scheduler, which Host::Kill clears right after; one that still
  // ran would find no timer in Tick.
  timers_.clear();
  serverTime_ = {};
  runningSince_.reset();
}

std::string Files::DiskPath(host::FileSystem system, std::string_view path) const {
  const std::string_view folder = FILE_SYSTEM_FOLDERS[system];
  std::string whole;
  whole.reserve(DEVICE.size() + folder.size() + 1 + path.size());
  return whole.append(DEVICE).append(folder).append("/").append(path);
}

std::optional<std::string> Files::Read(const host::FilePath& file) const {
  return world_.disk.Read(DiskPath(file.system, file.path));
}

void Files::Write(const host::FilePath& file, std::string_view bytes) {
  world_.disk.Write(DiskPath(file.system, file.path), bytes);
}

std::optional<std::string> Files::GetSave(std::string_view key) const {
  return world_.disk.Read(DiskPath(host::KV_FS_SAVEDATA, key));
}

void Files::PutSave(std::string_view key, std::string_view text) {
  // An empty text removes the save, so that GetSave then finds nothing instead of an empty text.
  if (text.empty()) {
    world_.disk.Remove(DiskPath(host::KV_FS_SAVEDATA, key));
  } else {
    world_.disk.Write(DiskPath(host::KV_FS_SAVEDATA, key), text);
  }
}

std::optional<std::string> Files::GetCredential(std::string_view key) const {
  return world_.disk.Read(Text("device/credentials/_", world_.services.codecs.UrlEncode(key)));
}

void Files::PutCredential(std::string_view key, std::string_view secret) {
  world_.disk.Write(Text("device/credentials/_", world_.services.codecs.UrlEncode(key)), secret);
}

std::optional<Number> Files::GetFileSize(const host::FilePath& file) const {
  const std::optional<std::string> bytes = Read(file);
  return bytes ? std::optional<Number>(bytes->size()) : std::nullopt;
}

std::optional<std::uint32_t> Files::CalcFileCrc32(const host::FilePath& file) const {
  const std::optional<std::string> bytes = Read(file);
  return bytes ? std::optional(Crc32(*bytes)) : std::nullopt;
}

bool Files::DeleteFile(const host::FilePath& file) {
  world_.disk.Remove(DiskPath(file.system, file.path));
  return true;
}

bool Files::MoveFile(const host::FilePath& from, const host::FilePath& to) {
  const std::optional<std::string> bytes = Read(from);
  if (!bytes) return false;
  // The copy is written before the old file goes, so a failed write loses nothing. A move onto
  // itself must skip the delete, or it would remove the file just written.
  Write(to, *bytes);
  return from == to || DeleteFile(from);
}

bool Files::UnzipFile(const host::FilePath& archive, const host::FilePath& folder,
                      const std::vector<std::string>& names) {
  const std::optional<std::string> bytes = Read(archive);
  if (!bytes) return false;
  // The result true says only that the archive could be read. Whether it unpacked comes through
  // the callback, 0 for success and 1 for failure.
  const int status = Unpack(*bytes, folder, names) ? 0 : 1;
  world_.Report([path = archive.path, status](host::Entries& client) { client.OnUnzipCallback(path, status); });
  return true;
}

bool Files::Unpack(std::string_view archive, const host::FilePath& folder, std::vector<std::string> names) {
  unzipped_ = 0;
  const std::optional<ArchiveFiles> files = Unzip(archive);
  // The checks come before the first write, so a refused archive leaves no files behind. One entry
  // that leads outside refuses the whole archive, even if names doesn't ask for it.
  if (!files || FindIf(*files, [](const auto& file) { return !client::StaysInside(file.first); })) return false;
  if (names.empty()) names = Keys(*files);
  if (FindIf(names, [&](const std::string& name) { return !files->contains(name); })) return false;
  for (const std::string& name : names) {
    // No slash is put between them: "res/" and "a.png" give "res/a.png", while "res" would give
    // "resa.png".
    Write({folder.system, folder.path + name}, files->at(name));
    ++unzipped_;
  }
  return true;
}

std::optional<std::string> InstalledSettings::GetSetting(std::string_view path) {
  const std::string relative(path.substr(path.starts_with('/')));
  const auto updated =
      client::StaysInside(relative) ? files_.Read({host::KV_FS_CONFIGURATION, relative}) : std::nullopt;
  return updated ? updated : packaged_.GetSetting(path);
}

int Sound::PlaySfx(std::string_view path, bool) {
  effects.emplace_back(path);
  return Count(effects);
}

Number Sound::MusicVolume(Number volume) { return musicVolume = std::clamp(volume, 0.0, 1.0); }

Number Sound::SfxVolume(Number volume) { return sfxVolume = std::clamp(volume, 0.0, 1.0); }

void Sound::PlayIntroVideo(bool maySkip) {
  introSkippable = maySkip;
  world_.Report(&host::Entries::OnIntroVideoStopped);
}

}  // namespace perlan::standin
