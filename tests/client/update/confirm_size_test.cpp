// Which downloads the update asks the player to accept before fetching them.
#include "client/update/update.h"
#include "client/update/windows.h"
#include "standin/host/archive.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

struct Download {
  size_t bytes;
  bool asked;
};

class ConfirmSize : public Journey, public testing::WithParamInterface<Download> {
 protected:
  // One archive of exactly that many bytes.
  void PublishBytes(size_t size) {
    const size_t wrapping = standin::Zip({{"res/big", "x"}}).size() - 1;
    host.updates.Publish(2, "v2/big pack.zip", {{"res/big", std::string(size - wrapping, 'x')}});
  }
};

// Up to 500 kilobytes are fetched at once; one byte more is fetched only once the player agrees.
TEST_P(ConfirmSize, MoreThanFiveHundredKilobytesAreFetchedOnlyWhenThePlayerAgrees) {
  const Download download = GetParam();
  PublishBytes(download.bytes);
  Start();
  EXPECT_EQ(IsOpen(UI_UPGRADE_CONFIRM), download.asked) << Screen();
  EXPECT_EQ(host.http.ranges.empty(), download.asked) << "nothing is fetched before the answer";
  if (!download.asked) return;
  EXPECT_EQ(TextOf(UI_UPGRADE_CONFIRM, "TxtMsg"),
            "珀岚学院更新啦亲~是否现在就下载最新版本呢？请确保网络畅通哦~\n文件大小：500.00KB");
  Tap("UI_UPGRADE_CONFIRM.BtnOk");
  Settle();
  EXPECT_FALSE(host.http.ranges.empty());
}

INSTANTIATE_TEST_SUITE_P(Update, ConfirmSize, testing::Values(Download{512000, false}, Download{512001, true}),
                         [](const testing::TestParamInfo<Download>& info) { return Text("Bytes", info.param.bytes); });

}  // namespace
}  // namespace perlan::client
