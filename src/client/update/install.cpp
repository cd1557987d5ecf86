// Unpacks the archives beside the installed files, and then moves them over these, a few in each tick.
#include "client/game.h"
#include "client/runtime/timer.h"
#include "client/update/flow.h"

namespace perlan::client {
namespace {

struct ReplacePace {
  int count;
  int interval;  // file operations in one step
};
// Rows must rise by count, since StartReplace keeps the last one that fits. For 150 operations
// that is 4 in a step; below 20 the default of 1 stays.
constexpr ReplacePace REPLACE_INTERVAL[] = {{20, 2}, {100, 4}, {200, 8}, {400, 15}};

constexpr Number STAGE_PAUSE = 1;
constexpr Number PROGRESS_POLL = 0.1;
constexpr Number MOMENT = 0.001;

host::FilePath InUnpackFolder(std::string_view path) {
  return {host::KV_FS_TEMPORARY, Text(AUTOUPDATE_ROOT, UNCOMPRESS_DIR, path)};
}

}  // namespace

// That app unpacks one file a call, and has done so when the call returns.
bool Update::Flow::UnzipsInPlace() const { return game.Get<Update>().GetAppVersion() == "1.2.1"; }

// Queues every entry, also those without an archive, whose removals still have to be queued. The
// total is complete before the screen shows this stage.
void Update::Flow::StartUncompress() {
  unpackQueue_.assign(list_.list.begin(), list_.list.end());
  for (const UpdateListEntry& entry : unpackQueue_) UnCompressTotal += entry.FileCount();
  ShowStatus(STATUS_UNCOMPRESS);
  game.Get<Timer>().SetTimer(STAGE_PAUSE, [this] {
    ProceedUncompress();
    if (UnzipsInPlace()) return;
    game.Get<Timer>().SetTimer(PROGRESS_POLL, [this] {
      // Only the host knows how far it is within the running archive, so its count is polled. The
      // answer turns false once the status moves on, which ends the polling.
      if (unzipping_) UnCompressTempIndex = game.host.files.GetUnzipIndex();
      return game.Get<Update>().GetStatus() == STATUS_UNCOMPRESS;
    });
  });
}

// Handles one entry and queues its file operations. If the host is still unpacking, nothing is
// scheduled here and OnArchiveUnpacked brings the next entry; otherwise the next step is set right
// away. An entry without a file has no paths, so its absent name is never read.
void Update::Flow::ProceedUncompress() {
  if (unpackQueue_.empty()) return StartReplace();
  const UpdateListEntry entry = std::move(unpackQueue_.front());
  unpackQueue_.pop_front();
  const std::vector<std::string> paths = entry.Unpacked();
  if (!paths.empty() && !Unzip(entry, paths)) return ShowErrorMsg(Text("解压缩文件\"", *entry.file, "\"时出错！"));
  QueueReplacements(entry);
  if (!unzipping_) Later(MOMENT, &Flow::ProceedUncompress);
}

bool Update::Flow::Unzip(const UpdateListEntry& entry, const std::vector<std::string>& paths) {
  host::Files& files = game.host.files;
  // True means here that the host has begun. `unzipping_` stays set until the archive is reported.
  if (!UnzipsInPlace()) return unzipping_ = files.UnzipFile(ArchiveOf(entry), InUnpackFolder(""), paths);
  for (const std::string& path : paths) {
    if (!files.UnzipFile(ArchiveOf(entry), InUnpackFolder(""), {path})) return false;
    // This way of unpacking never moves the count over to `UnCompressIndex`, so the sum in
    // `unpacked()` still holds.
    ++UnCompressTempIndex;
  }
  return true;
}

// Where several entries name one file, the last decides what becomes of it.
void Update::Flow::QueueReplacements(const UpdateListEntry& entry) {
  // Taking the path out of both queues first keeps it in one place. If one entry modifies "res/a"
  // and a later one removes it, only the deletion is left. A path moved twice would find its
  // source gone the second time.
  const auto queue = [this](std::deque<std::string>& operations, const std::string& path) {
    std::erase(MoveQueue, path);
    std::erase(DeleteQueue, path);
    operations.push_back(path);
  };
  for (const std::string& path : entry.Unpacked()) queue(MoveQueue, path);
  for (const std::string& path : entry.remove) {
    game.host.files.DeleteFile(InUnpackFolder(path));
    queue(DeleteQueue, path);
  }
}

void Update::Flow::OnArchiveUnpacked(std::string_view path) {
  const auto* entry =
      FindIf(list_.list, [&](const UpdateListEntry& listed) { return listed.file && ArchiveOf(listed).path == path; });
  // The flag is cleared only for a listed archive, and a second report of the same one finds it
  // already false. Without this, two chains of steps would run through the queue.
  if (!entry || !std::exchange(unzipping_, false)) return;
  UnCompressTempIndex = 0;
  // The files of the finished archive pass from the running count to the fixed one. After an
  // archive of 30 files, index 5 in the next one gives 35.
  UnCompressIndex += entry->FileCount();
  Later(0, &Flow::ProceedUncompress);
}

void Update::Flow::StartReplace() {
  ReplaceTotal = Count(MoveQueue) + Count(DeleteQueue);
  for (const ReplacePace& row : REPLACE_INTERVAL) {
    if (row.count <= ReplaceTotal) ReplaceInterval = row.interval;
  }
  ShowStatus(STATUS_REPLACING);
  Later(STAGE_PAUSE, &Flow::ProceedReplace);
}

void Update::Flow::ProceedReplace() {
  if (MoveQueue.empty() && DeleteQueue.empty()) return Finish();
  // Deletions begin only when no move is left. A failed operation has put up its box, and no
  // further step is set.
  if (!MoveSome() || (MoveQueue.empty() && !DeleteSome())) return;
  Later(UnzipsInPlace() ? MOMENT : 0, &Flow::ProceedReplace);
}

bool Update::Flow::MoveSome() {
  for (int done = 0; done < ReplaceInterval && !MoveQueue.empty(); ++done) {
    const std::string& path = MoveQueue.front();
    // The target was proved valid by FindBadPath before the download, so `value()` has a path
    // here. The entry leaves the queue only after the move, as `path` refers to its front.
    if (!game.host.files.MoveFile(InUnpackFolder(path), GetFilePath(path).value())) {
      ShowErrorMsg(Text("移动更新文件\"", path, "\"失败！"));
      return false;
    }
    MoveQueue.pop_front();
  }
  return true;
}

bool Update::Flow::DeleteSome() {
  for (int done = 0; done < ReplaceInterval && !DeleteQueue.empty(); ++done) {
    const std::string& path = DeleteQueue.front();
    if (!game.host.files.DeleteFile(GetFilePath(path).value())) {
      ShowErrorMsg(Text("自动更新删除文件\"", path, "\"失败！"));
      return false;
    }
    DeleteQueue.pop_front();
  }
  return true;
}

void Update::Flow::Finish() {
  host::App& app = game.host.app;
  // Removes the downloads and the unpack folder together, as both lie under this root.
  game.host.files.DeleteFile({host::KV_FS_TEMPORARY, std::string(AUTOUPDATE_ROOT)});
  // The version is recorded only after the last file operation. An update broken off earlier
  // leaves the old number with the host, and the next start asks for the list again.
  if (installed_.bRequireUpgrade) {
    if (!app.UpdateEdition(list_.version)) return ShowErrorMsg("更新本地到完整版失败！");
  } else if (!app.UpdateVersion(list_.version)) {
    return ShowErrorMsg("更新本地数据版本号失败！");
  }
  SetStatus(std::nullopt);
  app.ResetAll();
}

}  // namespace perlan::client
