// Fetches the archives range by range. What an earlier run left in the download folder is kept.
#include "client/game.h"
#include "client/update/flow.h"

namespace perlan::client {
namespace {

// The most that one request fetches. An archive of 600000 bytes takes ranges of 262144, 262144 and
// 75712.
constexpr Number BLOCK_SIZE = 262144;

}  // namespace

// The entry must have a file. Its name is the same in every run, which is how a partial archive is
// found again.
host::FilePath Update::Flow::ArchiveOf(const UpdateListEntry& entry) {
  return {host::KV_FS_TEMPORARY, Text(AUTOUPDATE_ROOT, DOWNLOAD_DIR, *entry.file)};
}

// Builds the queue and both byte counts anew from the list and from what is on disk. Entries
// without a file are left out here, but their removals are still carried out during the install.
void Update::Flow::PlanDownloads() {
  DownloadQueue.clear();
  DownloadSize = DownloadTotalSize = 0;
  NowUrlIndex = 1;
  for (const UpdateListEntry& entry : list_.list) {
    if (!entry.file) continue;
    const std::optional<Number> held = CheckLocalFile(entry);
    if (!held) game.host.files.DeleteFile(ArchiveOf(entry));
    DownloadTotalSize += entry.size;
    DownloadSize += held.value_or(0);
    // An archive that is already whole counts as downloaded but is not queued.
    if (held.value_or(0) < entry.size) DownloadQueue.push_back({entry, held.value_or(0)});
  }
}

// The bytes of a copy that is sound, or may yet become so.
std::optional<Number> Update::Flow::CheckLocalFile(const UpdateListEntry& entry) const {
  const std::optional<Number> size = game.host.files.GetFileSize(ArchiveOf(entry));
  if (!size || *size > entry.size) return std::nullopt;
  // The checksum covers the whole archive, so a shorter copy is accepted by its size alone and
  // checked once it is complete.
  if (*size < entry.size) return size;
  const std::optional<std::uint32_t> crc = game.host.files.CalcFileCrc32(ArchiveOf(entry));
  return crc && *crc == entry.checksum ? size : std::nullopt;
}

void Update::Flow::ProceedDownload() {
  // In the background the work ends here with the archives left in place. At the start of the app
  // it goes on to unpacking.
  if (DownloadQueue.empty()) return inBackground_ ? SetStatus(STATUS_DOWNLOADED) : StartUncompress();
  const Download& task = DownloadQueue.front();
  const Number size = std::min(BLOCK_SIZE, task.entry.size - task.offset);
  const auto done = [this, size](const HttpAnswer& answer) { OnRange(size, answer.status); };
  if (game.Get<Client>().RequestDownload(UrlOf(task.entry), ArchiveOf(task.entry), {task.offset, size}, done)) return;
  game.host.log.Print(Text("requesting ", *task.entry.file, " failed"));
  // The mirror changes before the box opens, so that the retry asks another one.
  NextMirror();
  ShowErrorMsg(UPDATE_NO_CONNECTION, [this] { ProceedDownload(); });
}

void Update::Flow::OnRange(Number size, int status) {
  if (status != host::KV_HTTP_OK && status != host::KV_HTTP_PARTIAL_CONTENT) {
    NextMirror();
    ShowErrorMsg(Text("资源文件下载失败，错误码：", status), [this] { ProceedDownload(); });
    return;
  }
  Download& task = DownloadQueue.front();
  task.offset += size;
  DownloadSize += size;
  // The next step runs from a timer, after the code below has removed or reset the front of the
  // queue.
  Later(0, &Flow::ProceedDownload);
  if (task.offset < task.entry.size) return;
  if (CheckLocalFile(task.entry) == task.entry.size) {
    DownloadQueue.pop_front();
    return;
  }
  NextMirror();
  game.host.log.Print(Text(*task.entry.file, " is broken and is downloaded again"));
  game.host.files.DeleteFile(ArchiveOf(task.entry));
  // Takes the whole archive back out of the progress and starts it from 0. The file was deleted
  // first, so no old bytes stay in front of the new ones.
  DownloadSize -= std::exchange(task.offset, 0);
}

std::string Update::Flow::UrlOf(const UpdateListEntry& entry) const {
  const std::string* mirror = Nth(list_.root_url_new, NowUrlIndex);
  // Encoding also turns the slashes of the path into "%2F". They are put back, so that "a/b.zip"
  // keeps its folder in the URL.
  return (mirror ? *mirror : list_.root_url) + ReplaceAll(game.host.codecs.UrlEncode(*entry.file), "%2F", "/");
}

void Update::Flow::NextMirror() {
  // The index counts from 1 and wraps around: with three mirrors it goes 1, 2, 3, 1.
  if (!list_.root_url_new.empty()) NowUrlIndex = NowUrlIndex % Count(list_.root_url_new) + 1;
}

}  // namespace perlan::client
