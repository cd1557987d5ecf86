// A portrait taken with the camera into an empty album, every way that its upload ends without the photo: one that
// could not be made says so, one turned down or lost on its way ends without a word, and neither the server's album nor
// the game's keeps the photo.
#include "client/lbs/lbs.h"
#include "client/lbs/windows.h"
#include "core/player/profile_protocol.h"
#include "standin/server/lobby.h"
#include "support/client/cell_parts.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

namespace action = core::action;
namespace message = core::message;
using Certificates = core::KvAnswer<std::vector<core::UploadCertificate>>;

constexpr std::string_view UNAVAILABLE = "上传照片功能不可用。";

class PhotoUpload : public Journey {
 protected:
  void SetUp() override {
    Login(PastGuideSave());
    Wait({.seconds = 2});
  }

  // The certificates that the server gives for the next upload.
  void Answer(Certificates answer) {
    server.On(action::UPLOAD_PHOTO, [this, answer](int) { server.Send(message::UPLOAD_PHOTO, answer); });
  }

  // The camera's photo goes up; the boxes that open on the way are read and closed.
  std::vector<std::string> Upload(bool waits) {
    Open(UI_PERSONALINFO);
    Tap("BtnModifyInfo");
    EXPECT_TRUE(IsOpen(UI_MODIFYINFO));
    Tap("BtnPortrait");
    Tap("TakePhoto");
    if (waits) {
      EXPECT_TRUE(IsOpen(UI_WAITING)) << "still awaiting the certificate";
      Wait({.seconds = 11});
    }
    std::vector<std::string> boxes;
    while (IsOpen(UI_MSGBOX) && boxes.size() < 3) boxes.push_back(CloseBox());
    return boxes;
  }

  size_t ServerAlbum() { return host.lobby().ReadSocial(ACCOUNT).album.size(); }
};

struct Ending {
  const char* way;
  std::function<void()> plant;
  std::vector<std::string_view> boxes;
  bool refused = false;
  bool waits = false;  // the certificate is awaited until its time is up
  bool asks = true;    // the upload is asked for
};

TEST_F(PhotoUpload, EveryEndingWithoutThePhotoLeavesNoPhotoAndOnlyOneNotMadeSaysSo) {
  const Certificates noAddress{std::vector<core::UploadCertificate>{Record{{"_file_", "photo"}, {"name", "x"}}}};
  // The server's own certificates first; then answers of the test's, each replacing the one before.
  const std::vector<Ending> endings{
      {.way = "turned down by the picture service",
       .plant = [this] { Do("upload refused"); },
       .boxes = {},
       .refused = true},
      {.way = "lost on its way", .plant = [this] { Do("upload failed"); }, .boxes = {}},
      {.way = "no certificate in the answer",
       .plant = [this] { Answer(std::vector<core::UploadCertificate>{}); },
       .boxes = {UNAVAILABLE}},
      {.way = "a certificate without an address",
       .plant = [this, noAddress] { Answer(noAddress); },
       .boxes = {UNAVAILABLE}},
      {.way = "an error for an answer",
       .plant = [this] { Answer(core::KV_HTTP_NOT_FOUND); },
       .boxes = {"网络错误，请稍后重试。错误码：404"}},
      {.way = "no answer within its time",
       .plant = [this] { server.On(action::UPLOAD_PHOTO, [](int) {}); },
       .boxes = {UNAVAILABLE},
       .waits = true},
      // The last request is still unanswered, so the next is refused before it goes out.
      {.way = "a request still awaited", .plant = [] {}, .boxes = {UNAVAILABLE}, .asks = false},
  };

  for (const Ending& ending : endings) {
    SCOPED_TRACE(ending.way);
    const size_t deletes = Sent("delete_photo").size();
    const size_t portraits = Sent("query_portrait").size();
    ending.plant();
    const size_t asked = Sent("upload_photo").size();
    EXPECT_THAT(Upload(ending.waits), testing::ElementsAreArray(ending.boxes));
    EXPECT_EQ(Sent("upload_photo").size(), asked + (ending.asks ? 1 : 0));
    EXPECT_FALSE(IsOpen(UI_WAITING));
    EXPECT_EQ(ServerAlbum(), 0u);
    EXPECT_EQ(Sent("delete_photo").size(), deletes + (ending.refused ? 1 : 0));
    if (ending.refused) EXPECT_EQ(Sent("delete_photo").back(), Json("[0, 0]")) << "the place the photo took";
    EXPECT_TRUE(Sent("post_portrait").empty());
    EXPECT_EQ(Sent("query_portrait").size(), portraits);
    EXPECT_TRUE(At(UI_MODIFYINFO, "ImgTipBg").IsVisible());
    EXPECT_EQ(At(UI_MODIFYINFO, "BtnPortrait").Images().normal, "image/ui/player/base_pic_size_2");
    // The game's album, taken afresh, is as empty as the server's.
    Tap("BtnClose");
    Tap("BtnClose");
    const size_t downloads = Sent("download_photo").size();
    Open(UI_PERSONALINFO);
    Tap("相册");
    EXPECT_EQ(Sent("download_photo").size(), downloads + 1);
    EXPECT_EQ(game().Get<Lbs>().GetPhotoNum(), 0);
    EXPECT_THAT(CellParts(At(UI_PERSONALINFO, "GridAlbum"), 0), Not(testing::Contains(testing::Key(2))));
    Tap("BtnClose");
    Do("upload ok");
  }
}

}  // namespace
}  // namespace perlan::client
