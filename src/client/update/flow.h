// The steps of one data update: check (check.cpp), download (download.cpp), unpack and replace (install.cpp).
// Each step leaves the next to a later tick, so that the updating screen shows every state.
#pragma once

#include <deque>
#include <functional>

#include "base/lists.h"
#include "base/text.h"
#include "client/runtime/client.h"
#include "client/update/update.h"
#include "client/update/update_list.h"
#include "host/app.h"

namespace perlan::client {

inline constexpr std::string_view AUTOUPDATE_ROOT = "autoupdate/";
inline constexpr std::string_view DOWNLOAD_DIR = "download/";
inline constexpr std::string_view UNCOMPRESS_DIR = "uncompress/";

inline constexpr std::string_view UPDATE_TITLE = "版本更新";
inline constexpr std::string_view UPDATE_NO_CONNECTION =
    "无法连接到服务器，可能是服务器正在维护中，或是您的网络连接存在异常。";

class Update::Flow final : public GamePart {
 public:
  Flow(Game& owner, StartupEntry start);

  // The update at the start of the app.
  void checkZip();
  // Only downloads the full package, while the game goes on.
  void FetchUpgrade();
  void OnUnzipCallback(std::string_view path, int status);

  int packageVersion() const { return installed_.nPackageVersion; }
  UpdateProgress downloaded() const { return {DownloadSize, DownloadTotalSize}; }
  UpdateProgress unpacked() const { return {UnCompressIndex + UnCompressTempIndex, UnCompressTotal}; }
  UpdateProgress replaced() const { return {ReplaceTotal - Count(MoveQueue) - Count(DeleteQueue), ReplaceTotal}; }

 private:
  using Step = std::function<void()>;

  struct Query {
    Record keys;
    std::string_view unstable;                // when no valid answer came
    std::string_view failedWithCode;          // followed by the status
    bool (Flow::*read)(const Value& answer);  // false for an answer that is of no use
  };

  struct Download {
    UpdateListEntry entry;
    Number offset = 0;
  };

  static host::FilePath ArchiveOf(const UpdateListEntry& entry);

  void Startup();
  void Ask(const Query& query);
  void OnAnswer(const Query& query, const HttpAnswer& answer);
  bool OnAppVersion(const Value& latest);
  bool CheckAppVersion(std::string_view latest);
  void AskForList(bool upgrade);
  bool OnUpdateList(const Value& answer);

  void PlanDownloads();
  std::optional<Number> CheckLocalFile(const UpdateListEntry& entry) const;
  void ProceedDownload();
  void OnRange(Number size, int status);
  std::string UrlOf(const UpdateListEntry& entry) const;
  void NextMirror();

  void StartUncompress();
  void ProceedUncompress();
  bool Unzip(const UpdateListEntry& entry, const std::vector<std::string>& paths);
  void QueueReplacements(const UpdateListEntry& entry);
  void OnArchiveUnpacked(std::string_view path);
  void StartReplace();
  void ProceedReplace();
  bool MoveSome();
  bool DeleteSome();
  void Finish();
  bool UnzipsInPlace() const;

  void SetStatus(std::optional<UpdateStatus> status);
  // Also reopens the updating screen.
  void ShowStatus(UpdateStatus status);
  void Later(Number seconds, void (Flow::*step)());
  // Without a `retry`, trying again restarts the client.
  void ShowErrorMsg(std::string_view text, Step retry = {});

  // Starts the client once the checks are done.
  const StartupEntry start_;
  host::DataVersion installed_;
  bool inBackground_ = false;
  TimerId timeout_;
  int lastQuery_ = 0;
  UpdateListInfo list_;

  std::deque<Download> DownloadQueue;
  Number DownloadTotalSize = 0;
  Number DownloadSize = 0;
  int NowUrlIndex = 1;

  std::deque<UpdateListEntry> unpackQueue_;
  Number UnCompressTotal = 0;
  Number UnCompressIndex = 0;
  Number UnCompressTempIndex = 0;
  bool unzipping_ = false;

  std::deque<std::string> MoveQueue;
  std::deque<std::string> DeleteQueue;
  Number ReplaceTotal = 0;
  int ReplaceInterval = 1;
};

}  // namespace perlan::client
