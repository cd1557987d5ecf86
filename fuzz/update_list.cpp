// What the update service answers: JSON text, a list of packages, or the latest app version. A list that does not
// decode is refused, and every path that it names is either placed inside its file system or reported bad.
#include "client/update/update_list.h"
#include "base/lists.h"
#include "base/text.h"
#include "harness.h"

namespace perlan::fuzz {
namespace {

void ExpectPlaced(std::string_view listed) {
  const std::optional<host::FilePath> path = client::GetFilePath(listed);
  if (!path) return;
  if (path->path.empty() || path->path.front() == '/' || Contains(Split(path->path, '/'), "..")) {
    Fault(Text("the listed path ", listed, " leaves its file system"));
  }
}

void Run(const standin::LibraryCodecs& codecs, std::string_view input) {
  const std::optional<Value> answer = codecs.ParseJson(input);
  if (!answer) return;
  if (const std::string* latest = answer->AsText()) {
    client::CompareAppVersion("1.0.3", *latest);
    client::CompareAppVersion(*latest, "1.0.3");
    return;
  }
  const auto list = TryDecode<client::UpdateListInfo>(*answer);
  if (!list) return;
  const Value written = Encode(*list);
  const auto reread = TryDecode<client::UpdateListInfo>(written);
  if (!reread || FirstDifference(written, Encode(*reread))) Fault("a list does not read back what it writes");
  const std::optional<std::string> bad = list->FindBadPath();
  for (const client::UpdateListEntry& entry : list->list) {
    if (entry.size < 0 || !IsWhole(entry.size)) Fault("a list with a broken size was read");
    if (entry.FileCount() < Count(entry.Unpacked())) Fault("fewer files counted than unpacked");
    if (bad) continue;
    for (const std::string& path : entry.Unpacked()) ExpectPlaced(path);
    for (const std::string& path : entry.remove) ExpectPlaced(path);
  }
}

}  // namespace
}  // namespace perlan::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  static const perlan::standin::LibraryCodecs codecs;
  perlan::fuzz::Run(codecs, perlan::fuzz::Bytes(data, size));
  return 0;
}
