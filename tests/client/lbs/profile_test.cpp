// The own profile: its texts and their editing, the portrait from the camera, the album in the photo viewer, the
// album's extension and the photo frames.
#include "client/lbs/lbs.h"
#include "client/lbs/windows.h"
#include "client/main_screen/windows.h"
#include "core/me/me.h"
#include "core/player/profile_protocol.h"
#include "standin/server/addresses.h"
#include "standin/server/lobby.h"
#include "support/client/cell_parts.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class OwnProfile : public Journey {
 protected:
  void Enter(std::string_view changes = "{}") {
    Login(PastGuideSave(changes));
    Wait({.seconds = 2});
  }

  void GiveAlbum(int photos, int portrait = 0) {
    host.lobby().ChangeSocial(ACCOUNT, [&](standin::SocialRecord& record) {
      record.album.clear();
      for (int photo = 1; photo <= photos; ++photo) {
        record.album.push_back({.url = Photo(photo), .portrait = photo == portrait, .audit = true});
      }
    });
  }

  static std::string Photo(int photo) { return Text(standin::PICTURES_URL, "album/own-", photo, "-?.jpg"); }

  std::vector<std::string> Album() {
    std::vector<std::string> urls;
    for (const core::AlbumPhoto& photo : host.lobby().ReadSocial(ACCOUNT).album) urls.push_back(photo.url);
    return urls;
  }

  void Edit() {
    Open(UI_PERSONALINFO);
    Tap("BtnModifyInfo");
    ASSERT_TRUE(IsOpen(UI_MODIFYINFO));
  }
};

TEST_F(OwnProfile, EveryFieldIsEditedAndSavedTogether) {
  Enter();
  Open(UI_PERSONALINFO);
  EXPECT_EQ(TextOf(UI_PERSONALINFO, "TxtAccountInfo"), ACCOUNT);
  EXPECT_EQ(TextOf(UI_PERSONALINFO, "TxtAddressInfo"), "未填写");
  EXPECT_EQ(TextOf(UI_PERSONALINFO, "TxtAgeInfo"), "未知");
  EXPECT_TRUE(At(UI_PERSONALINFO, "ImgTipBg").IsVisible()) << "no portrait yet";
  Tap("BtnModifyInfo");
  Tap("BtnAddress");
  Type("上海浦东新区张江镇");
  EXPECT_EQ(TextOf(UI_MODIFYINFO, "TxtAddressEdit"), "上海浦东新区张") << "seven characters at most";
  Tap("BtnSignature");
  Type("天天向上");
  Tap("BtnBirthday");
  Type("1995-3-8");
  EXPECT_EQ(TextOf(UI_MODIFYINFO, "TxtBirthdayEdit"), "1995.3.8");
  server.DelayOnce("query_profile", 2);
  Tap("BtnSave");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "修改资料");
  EXPECT_EQ(CloseBox(), "修改资料成功");
  EXPECT_FALSE(IsOpen(UI_MODIFYINFO));
  EXPECT_EQ(Sent("update_profile").back(),
            Json(R"({"address": "上海浦东新区张", "birthday": [1995, 3, 8], "signature": "天天向上"})"));

  // The profile is asked for again, the portrait waiting under the loading mark, and shows what the server keeps.
  EXPECT_TRUE(At(UI_PERSONALINFO, "ImgLoading").IsVisible());
  Wait({.seconds = 3});
  EXPECT_FALSE(At(UI_PERSONALINFO, "ImgLoading").IsVisible());
  EXPECT_EQ(TextOf(UI_PERSONALINFO, "TxtAddressInfo"), "上海浦东新区张");
  EXPECT_EQ(TextOf(UI_PERSONALINFO, "TxtBirthdayInfo"), "1995.3.8");
  EXPECT_EQ(TextOf(UI_PERSONALINFO, "TxtAstroInfo"), "双鱼座");
  EXPECT_EQ(TextOf(UI_PERSONALINFO, "TxtAgeInfo"), "30");
  EXPECT_EQ(host.lobby().ReadSocial(ACCOUNT).signature, "天天向上");

  Tap("BtnSystemSetting");
  EXPECT_TRUE(IsOpen(UI_SYSTEMSETTING));
}

// The date picker opens at the birthday typed last; without one, at the picker's own date.
TEST_F(OwnProfile, TheDatePickerOpensAtTheBirthdayTyped) {
  Enter();
  Open(UI_PERSONALINFO);
  Tap("BtnModifyInfo");
  Tap("BtnBirthday");
  EXPECT_THAT(Screen(), HasSubstr("type a date such as 1995-3-8"));
  Type("2001-11-23");
  Tap("BtnBirthday");
  EXPECT_THAT(Screen(), HasSubstr("type a date such as 2001-11-23"));
  Type("2001-11-23");
  EXPECT_EQ(TextOf(UI_MODIFYINFO, "TxtBirthdayEdit"), "2001.11.23");
}

// The editor shows the own rank and the worn frame beside the portrait, and the signature takes 36 characters at most.
// With photos in the album the portrait button opens the viewer at the current portrait.
TEST_F(OwnProfile, TheEditorShowsRankAndFrameAndOpensTheViewerAtThePortrait) {
  GiveAlbum(3, 2);
  Enter(R"({"photo_frame": {"list": [1], "wear": 1}})");
  Edit();
  EXPECT_TRUE(At(UI_MODIFYINFO, "ImgPhotoFrame").IsVisible());
  EXPECT_EQ(TextOf(UI_MODIFYINFO, "ImgPhotoFrame"), "frame_plain_size_2");
  EXPECT_EQ(TextOf(UI_MODIFYINFO, "ImgRank"), Text("image/ui/player/player_rank_", base().nRank, "_size_1"));
  EXPECT_EQ(TextOf(UI_MODIFYINFO, "ImgRankFrame"), Text("image/ui/player/round_rank_", base().nRank, "_size_2"));
  Tap("BtnSignature");
  Type("一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二三四五六七");
  EXPECT_EQ(TextOf(UI_MODIFYINFO, "TxtSignatureEdit"),
            "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二三四五六");
  Tap("BtnPortrait");
  ASSERT_TRUE(IsOpen(UI_PHOTOVIEW));
  EXPECT_EQ(TextOf(UI_PHOTOVIEW, "TxtNum"), "2/3");
  // Back from the viewer the editor asks for the portrait again, and shows the one taken there.
  Tap("BtnNext");
  Tap("BtnSetPortrait");
  CloseBox();
  const size_t asked = Sent("query_portrait").size();
  Tap("BtnBack");
  EXPECT_EQ(Sent("query_portrait").size(), asked + 1);
  Wait({.seconds = 1});
  EXPECT_THAT(At(UI_MODIFYINFO, "BtnPortrait").Images().normal, HasSubstr("/album/own-3-"));
}

// The texts arrive masked: one that was not edited must not overwrite what the server keeps.
// Without a portrait the profile and its editor show the default one with the tip to take one, in the frame of the own
// rank.
TEST_F(OwnProfile, WithoutAPortraitTheDefaultShows) {
  Enter();
  Open(UI_PERSONALINFO);
  EXPECT_EQ(At(UI_PERSONALINFO, "BtnPortrait").Images().normal, "image/ui/player/base_pic_size_2");
  EXPECT_TRUE(At(UI_PERSONALINFO, "ImgTipBg").IsVisible());
  EXPECT_EQ(TextOf(UI_PERSONALINFO, "ImgRankFrame"), Text("image/ui/player/round_rank_", base().nRank, "_size_2"));
  // Back from another page, the profile shows as it was, without the loading mark.
  Tap("相册");
  Tap("PageProfile/0");
  EXPECT_TRUE(At(UI_PERSONALINFO, "ImgTipBg").IsVisible());
  EXPECT_FALSE(At(UI_PERSONALINFO, "ImgLoading").IsVisible());
  Tap("BtnModifyInfo");
  ASSERT_TRUE(IsOpen(UI_MODIFYINFO));
  EXPECT_EQ(At(UI_MODIFYINFO, "BtnPortrait").Images().normal, "image/ui/player/base_pic_size_2");
  EXPECT_TRUE(At(UI_MODIFYINFO, "ImgTipBg").IsVisible());
}

// A saved profile asks for the album afresh at its next showing, which brings what changed meanwhile.
TEST_F(OwnProfile, TheAlbumIsTakenAgainAfterASave) {
  GiveAlbum(1, 1);
  Enter();
  Open(UI_PERSONALINFO);
  Tap("相册");
  EXPECT_EQ(Sent("download_photo").size(), 1u);
  EXPECT_EQ(Sent("download_photo").back(), Json("[0, 3]")) << "the album's four places";
  Tap("PageProfile/0");
  Tap("相册");
  EXPECT_EQ(Sent("download_photo").size(), 1u) << "kept while nothing changed";
  Tap("PageProfile/0");
  GiveAlbum(2, 1);
  Tap("BtnModifyInfo");
  Tap("BtnSignature");
  Type("天天向上");
  Tap("BtnSave");
  CloseBox();
  Wait({.seconds = 3});
  Tap("相册");
  EXPECT_EQ(Sent("download_photo").size(), 2u);
  Wait({.seconds = 1});
  EXPECT_THAT(CellParts(At(UI_PERSONALINFO, "GridAlbum"), 1), testing::Contains(testing::Pair(2, HasSubstr("own-2-"))));
}

TEST_F(OwnProfile, OnlyTheEditedFieldsGoBack) {
  files.AppendTo("/client/msg/chatfilter.csv", "坏词\n");
  host.lobby().ChangeSocial(ACCOUNT, [](standin::SocialRecord& record) { record.signature = "坏词真多"; });
  Enter();
  Edit();
  EXPECT_EQ(TextOf(UI_MODIFYINFO, "TxtSignatureEdit"), "**真多");
  Tap("BtnAddress");
  Type("坏词路");
  EXPECT_EQ(TextOf(UI_MODIFYINFO, "TxtAddressEdit"), "**路") << "shown masked, sent as typed";
  Tap("BtnSave");
  CloseBox();
  EXPECT_EQ(Sent("update_profile").back(), Json(R"({"address": "坏词路"})"));
  EXPECT_EQ(host.lobby().ReadSocial(ACCOUNT).signature, "坏词真多");
}

TEST_F(OwnProfile, AnUnchangedProfileClosesAtOnceAndAChangeAsksFirst) {
  host.lobby().ChangeSocial(ACCOUNT, [](standin::SocialRecord& record) {
    record.birthday = core::Birthday{1995, 3, 8};
  });
  Enter();
  Edit();
  // Picking the same date again is no change.
  Tap("BtnBirthday");
  Type("1995-3-8");
  Tap("BtnClose");
  EXPECT_FALSE(IsOpen(UI_MODIFYINFO));
  EXPECT_TRUE(Sent("update_profile").empty());
  // Saving no change closes as well, with nothing sent and nothing to confirm.
  Tap("BtnModifyInfo");
  Tap("BtnSave");
  EXPECT_FALSE(IsOpen(UI_MODIFYINFO));
  EXPECT_FALSE(IsOpen(UI_MSGBOX)) << BoxText();
  EXPECT_TRUE(Sent("update_profile").empty());

  Tap("BtnModifyInfo");
  Tap("BtnSignature");
  Type("新签名");
  Tap("BtnClose");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "修改资料");
  EXPECT_EQ(BoxText(), "您已经对个人资料进行了修改，是否保存？");
  Tap("取消");
  EXPECT_EQ(TextOf(UI_MODIFYINFO, "TxtSignatureEdit"), "新签名");
  Tap("BtnClose");
  Tap("否");
  EXPECT_FALSE(IsOpen(UI_MODIFYINFO));
  EXPECT_TRUE(Sent("update_profile").empty());
}

TEST_F(OwnProfile, ARefusedSaveSaysSo) {
  Enter();
  server.On(core::action::UPDATE_PROFILE, [](const core::ProfileEdit&) {});
  Edit();
  Tap("BtnSignature");
  Type("第一次");
  Tap("BtnSave");
  EXPECT_EQ(TitledBox(host), Titled("修改资料", "修改资料成功"));
  CloseBox();
  // The first save is still unanswered, so the second is refused and nothing goes out.
  Tap("BtnModifyInfo");
  Tap("BtnSignature");
  Type("第二次");
  Tap("BtnSave");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "修改资料");
  EXPECT_EQ(CloseBox(), "操作繁忙，请重试！");
  EXPECT_TRUE(IsOpen(UI_MODIFYINFO));
  EXPECT_EQ(Sent("update_profile").size(), 1u);
}

TEST_F(OwnProfile, APortraitIsTakenAndUploadedIntoAnEmptyAlbum) {
  Enter();
  Edit();
  Tap("BtnPortrait");
  Tap("TakePhoto");
  EXPECT_FALSE(IsOpen(UI_WAITING));
  ASSERT_EQ(host.phone.uploads.size(), 1u);
  EXPECT_EQ(host.phone.uploads[0].filePart, "photo");
  EXPECT_FALSE(host.phone.uploads[0].fields.Has("_url_"));
  EXPECT_EQ(Sent("post_portrait"), List{Value(0)});
  ASSERT_EQ(host.lobby().ReadSocial(ACCOUNT).album.size(), 1u);
  EXPECT_TRUE(host.lobby().ReadSocial(ACCOUNT).album[0].portrait);
  EXPECT_FALSE(At(UI_MODIFYINFO, "ImgTipBg").IsVisible());
  EXPECT_FALSE(At(UI_MODIFYINFO, "ImgLoading").IsVisible());
  Tap("BtnClose");
  EXPECT_FALSE(At(UI_PERSONALINFO, "ImgTipBg").IsVisible()) << "the profile was asked for again";
  Tap("相册");
  EXPECT_EQ(game().Get<Lbs>().GetPhotoNum(), 1);
}

// The portrait button opens the viewer at the last photo marked as the portrait, or at the first without one.
TEST_F(OwnProfile, ThePortraitButtonOpensTheViewerAtTheLastPortrait) {
  const std::pair<std::vector<int>, std::string> cases[] = {{{2, 3}, "3/3"}, {{2}, "2/3"}, {{}, "1/3"}};
  for (const auto& [portraits, shown] : cases) {
    SCOPED_TRACE(shown);
    const std::vector<int>& marked = portraits;
    if (host.IsRunning()) host.Quit();
    GiveAlbum(3);
    host.lobby().ChangeSocial(ACCOUNT, [&](standin::SocialRecord& record) {
      for (const int photo : marked) record.album.at(photo - 1).portrait = true;
    });
    Enter();
    Edit();
    Tap("BtnPortrait");
    Settle();
    ASSERT_TRUE(IsOpen(UI_PHOTOVIEW));
    EXPECT_EQ(TextOf(UI_PHOTOVIEW, "TxtNum"), shown);
  }
}

TEST_F(OwnProfile, AnUploadThePictureServiceRefusesIsTakenBack) {
  Enter();
  Edit();
  Do("upload refused");
  Tap("BtnPortrait");
  Tap("TakePhoto");
  EXPECT_FALSE(IsOpen(UI_WAITING));
  EXPECT_FALSE(IsOpen(UI_MSGBOX)) << "the screen stays as it is";
  EXPECT_EQ(Sent("delete_photo"), List{Json("[0, 0]")});
  EXPECT_TRUE(Sent("post_portrait").empty());
  EXPECT_TRUE(Album().empty());
  EXPECT_TRUE(At(UI_MODIFYINFO, "ImgTipBg").IsVisible());
}

// The album has the photo only once the picture has arrived: an upload that fails or is turned down leaves neither the
// server's album nor the game's with it.
TEST_F(OwnProfile, AnUploadThatEndsWithoutThePictureLeavesNoPhoto) {
  for (const char* outcome : {"failed", "refused"}) {
    SCOPED_TRACE(outcome);
    if (host.IsRunning()) host.Quit();
    Enter();
    Edit();
    Do(Text("upload ", outcome));
    Tap("BtnPortrait");
    Tap("TakePhoto");
    ASSERT_FALSE(IsOpen(UI_WAITING));
    EXPECT_FALSE(IsOpen(UI_MSGBOX));
    EXPECT_TRUE(Album().empty());
    EXPECT_TRUE(Sent("post_portrait").empty());
    Tap("BtnClose");
    Tap("相册");
    EXPECT_EQ(game().Get<Lbs>().GetPhotoNum(), 0);
    Do("upload ok");
  }
}

// A certificate brings one photo: the same picture sent again, or one that no certificate names, is turned down.
TEST_F(OwnProfile, ThePictureServiceTakesEachCertificateOnce) {
  Enter();
  Edit();
  Tap("BtnPortrait");
  Tap("TakePhoto");
  ASSERT_EQ(Album().size(), 1u);
  const standin::Phone::Upload upload = host.phone.uploads.at(0);
  const std::string name = *upload.fields["name"].AsText();
  EXPECT_THAT(Album()[0], HasSubstr(name));
  const auto send = [&](std::string_view named) {
    return host.web.Get(Text(upload.url, "?", upload.filePart, "=picture&name=%22", named, "%22")).status;
  };
  EXPECT_EQ(send(name), host::KV_HTTP_INVALID);
  EXPECT_EQ(send("200101-0-0-0"), host::KV_HTTP_INVALID);
  EXPECT_EQ(Album().size(), 1u);
}

TEST_F(OwnProfile, ACancelledCameraChangesNothing) {
  Enter();
  Edit();
  Tap("BtnPortrait");
  Tap("Cancel");
  EXPECT_TRUE(Sent("upload_photo").empty());
  EXPECT_FALSE(IsOpen(UI_WAITING));
}

// A photo whose download can't be had shows the connecting mark on its base in the album and in the viewer.
TEST_F(OwnProfile, APhotoThatCantBeHadShowsTheConnectingMark) {
  GiveAlbum(2, 1);
  Enter();
  host.http.refusesToStart = true;
  Open(UI_PERSONALINFO);
  Tap("相册");
  Settle();
  EXPECT_EQ(CellParts(At(UI_PERSONALINFO, "GridAlbum"), 1),
            (std::map<int, std::string>{{1, "image/ui/player/pic_base"},
                                        {2, "image/ui/common/network_connect_size_2"},
                                        {10, "image/ui/common/frame_size_6_9sprite"}}));
  Tap("GridAlbum/1");
  ASSERT_TRUE(IsOpen(UI_PHOTOVIEW));
  EXPECT_EQ(CellParts(At(UI_PHOTOVIEW, "TbvPictureList"), 1),
            (std::map<int, std::string>{{1, "image/ui/player/large_pic_base"},
                                        {2, "image/ui/common/network_connect_size_1"}}));
  host.http.refusesToStart = false;
}

TEST_F(OwnProfile, TheViewerPagesAndDeletesPhotosOfAFullAlbum) {
  GiveAlbum(4, 1);
  Enter();
  Open(UI_PERSONALINFO);
  Tap("相册");
  Tap("GridAlbum/1");
  ASSERT_TRUE(IsOpen(UI_PHOTOVIEW));
  EXPECT_EQ(TextOf(UI_PHOTOVIEW, "TxtNum"), "2/4");
  // Each photo at its raw size, on its base and without the connecting mark once it came in.
  const std::string cell = At(UI_PHOTOVIEW, "TbvPictureList").Cells(true).at(1);
  EXPECT_THAT(cell, HasSubstr("image/ui/player/large_pic_base"));
  EXPECT_THAT(cell, HasSubstr("own-2-"));
  EXPECT_THAT(cell, Not(HasSubstr("network_connect")));
  Tap("BtnNext");
  Tap("BtnNext");
  EXPECT_EQ(TextOf(UI_PHOTOVIEW, "TxtNum"), "4/4");
  EXPECT_FALSE(At(UI_PHOTOVIEW, "BtnNext").IsVisible());
  Tap("BtnPreView");
  Tap("BtnPreView");
  EXPECT_EQ(TextOf(UI_PHOTOVIEW, "TxtNum"), "2/4");
  EXPECT_EQ(At(UI_PHOTOVIEW, "TbvPictureList").Content(), "1");

  Tap("BtnDeletePicture");
  EXPECT_EQ(TitledBox(host), Titled("个人设置", "是否要删除第2张图片？"));
  Tap("确定");
  EXPECT_EQ(TextOf(UI_PHOTOVIEW, "TxtNum"), "1/3");
  EXPECT_EQ(At(UI_PHOTOVIEW, "TbvPictureList").Content(), "0") << "back at the first photo";
  EXPECT_EQ(Album(), (std::vector{Photo(1), Photo(3), Photo(4)}));
  EXPECT_EQ(At(UI_PHOTOVIEW, "BtnSetPortrait").Content(), "当前头像");

  // The portrait goes, and the photo that becomes the first one takes its place.
  Tap("BtnDeletePicture");
  Tap("确定");
  EXPECT_EQ(Sent("post_portrait"), List{Value(0)});
  EXPECT_EQ(TextOf(UI_PHOTOVIEW, "TxtNum"), "1/2");
  EXPECT_TRUE(host.lobby().ReadSocial(ACCOUNT).album[0].portrait);
  EXPECT_EQ(At(UI_PHOTOVIEW, "BtnSetPortrait").Content(), "当前头像");
  EXPECT_FALSE(At(UI_PHOTOVIEW, "BtnSetPortrait").IsEnabled());
  Tap("BtnNext");
  EXPECT_EQ(At(UI_PHOTOVIEW, "BtnSetPortrait").Content(), "设为头像");
  EXPECT_TRUE(At(UI_PHOTOVIEW, "BtnSetPortrait").IsEnabled());
  Tap("BtnSetPortrait");
  EXPECT_EQ(TitledBox(host), Titled("个人设置", "设置头像成功"));
  CloseBox();
  EXPECT_EQ(At(UI_PHOTOVIEW, "BtnSetPortrait").Content(), "当前头像");
  EXPECT_TRUE(host.lobby().ReadSocial(ACCOUNT).album[1].portrait);

  Tap("BtnBack");
  EXPECT_EQ(Sent("download_photo").size(), 2u) << "the album is taken again";
  EXPECT_EQ(game().Get<Lbs>().GetPhotoNum(), 2);
}

// The last photo going takes the portrait with it: no photo is left to become the portrait, and the viewer closes.
TEST_F(OwnProfile, DeletingTheOnlyPhotoNamesNoNewPortrait) {
  GiveAlbum(1, 1);
  Enter();
  Open(UI_PERSONALINFO);
  Tap("相册");
  Tap("GridAlbum/0");
  ASSERT_TRUE(IsOpen(UI_PHOTOVIEW));
  EXPECT_EQ(TextOf(UI_PHOTOVIEW, "TxtNum"), "1/1");
  Tap("BtnDeletePicture");
  EXPECT_EQ(TitledBox(host), Titled("个人设置", "是否要删除第1张图片？"));
  Tap("确定");
  EXPECT_TRUE(Sent("post_portrait").empty());
  EXPECT_FALSE(IsOpen(UI_PHOTOVIEW));
  EXPECT_TRUE(Album().empty());
}

// The answer removes the photo that was asked about, though the player paged on meanwhile.
TEST_F(OwnProfile, TheDeletedPhotoIsTheOneAskedAbout) {
  GiveAlbum(3);
  Enter();
  server.On(core::action::DELETE_PHOTO, [](const core::AlbumRange&) {});
  Open(UI_PHOTOVIEW, {.bEdit = true, .nIndex = 2, .tbList = {{Photo(1)}, {Photo(2)}, {Photo(3)}}});
  Tap("BtnDeletePicture");
  Tap("确定");
  Tap("BtnNext");
  // A second deletion while the first is awaited is refused, and leaves the first one's photo to go.
  Tap("BtnDeletePicture");
  Tap("确定");
  Receive(core::message::DELETE_PHOTO, core::KV_HTTP_OK);
  EXPECT_EQ(TextOf(UI_PHOTOVIEW, "TxtNum"), "1/2");
  const std::vector<std::string> left = At(UI_PHOTOVIEW, "TbvPictureList").Cells(true);
  ASSERT_EQ(left.size(), 2u);
  EXPECT_THAT(left[0], HasSubstr("/own-1-"));
  EXPECT_THAT(left[1], HasSubstr("/own-3-"));
  Tap("BtnNext");
  Tap("BtnDeletePicture");
  EXPECT_EQ(TitledBox(host), Titled("个人设置", "是否要删除第2张图片？"));
}

// A store-review account may not take a photo that waits for review as the portrait.
TEST_F(OwnProfile, AReviewerCannotTakeAnUnreviewedPhotoAsThePortrait) {
  GiveAlbum(2, 1);
  Enter();
  Receive(core::message::CHECK_AUDITOR, Value(true));
  Open(UI_PHOTOVIEW, {.bEdit = true, .nIndex = 2, .tbList = {{Photo(1), true, true}, {Photo(2), false, false}}});
  Tap("BtnSetPortrait");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "个人设置");
  EXPECT_EQ(CloseBox(), "照片正在审核中");
  EXPECT_TRUE(Sent("post_portrait").empty());
  EXPECT_EQ(At(UI_PHOTOVIEW, "BtnSetPortrait").Content(), "设为头像");
}

TEST_F(OwnProfile, DeletingTheOnlyPhotoClosesTheViewer) {
  GiveAlbum(1, 1);
  Enter();
  Open(UI_PHOTOVIEW, {.bEdit = true, .nIndex = 1, .tbList = {{Photo(1), true, true}}});
  EXPECT_FALSE(At(UI_PHOTOVIEW, "BtnPreView").IsVisible());
  EXPECT_FALSE(At(UI_PHOTOVIEW, "BtnNext").IsVisible());
  Tap("BtnDeletePicture");
  Tap("确定");
  EXPECT_FALSE(IsOpen(UI_PHOTOVIEW));
  EXPECT_TRUE(Album().empty());
}

TEST_F(OwnProfile, TheAlbumGrowsUpToItsMaximum) {
  Enter();
  Open(UI_PERSONALINFO);
  Tap("相册");
  Tap("GridAlbum/0");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "照片信息");
  EXPECT_EQ(CloseBox(), "上传照片功能不可用。");
  // An empty slot, and the extend cell after the last one.
  EXPECT_EQ(
      CellParts(At(UI_PERSONALINFO, "GridAlbum"), 3),
      (std::map<int, std::string>{{1, "image/ui/player/pic_base"}, {10, "image/ui/common/frame_size_6_9sprite"}}));
  for (int capacity = 4; capacity < 8; ++capacity) {
    EXPECT_EQ(CellParts(At(UI_PERSONALINFO, "GridAlbum"), capacity),
              (std::map<int, std::string>{{1, "image/ui/player/pic_base"},
                                          {2, "image/ui/common/btn_size_6_9sprite 扩充"},
                                          {5, "image/ui/player/money2_size_2"},
                                          {6, " 50"},
                                          {9, "image/ui/common/line_btn"},
                                          {10, "image/ui/common/frame_size_6_9sprite"}}))
        << capacity;
    Tap(Text("GridAlbum/", capacity, "/2"));
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "扩充相册");
    EXPECT_EQ(BoxText(), Text("确定要花费50付费钻石扩充相册？(当前拥有", base().nMoney3, "付费钻石)"));
    Tap("确定");
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "扩充相册");
    EXPECT_EQ(CloseBox(), "扩充成功！");
  }
  EXPECT_EQ(core().Get<core::Me>().GetAlbumCount(), 8);
  EXPECT_THAT(Screen(), Not(HasSubstr("扩充")));
}

// The album's last slot opens its photo in the viewer, or says that uploading is not offered while it is empty; the
// extend cell after it opens neither.
TEST_F(OwnProfile, TheLastSlotOfTheAlbumOpensItsPhoto) {
  for (const int photos : {3, 4}) {
    SCOPED_TRACE(photos);
    GiveAlbum(photos);
    Enter();
    Open(UI_PERSONALINFO);
    Tap("相册");
    Settle();
    Tap("GridAlbum/3");
    if (photos == 4) {
      ASSERT_TRUE(IsOpen(UI_PHOTOVIEW));
      EXPECT_EQ(TextOf(UI_PHOTOVIEW, "TxtNum"), "4/4");
      ui().CloseWindow(UI_PHOTOVIEW);
    } else {
      EXPECT_EQ(CloseBox(), "上传照片功能不可用。");
    }
    Tap("GridAlbum/4");
    EXPECT_FALSE(IsOpen(UI_PHOTOVIEW));
    EXPECT_FALSE(IsOpen(UI_MSGBOX));
    Logout();
  }
}

// The card tells the number and that there is no academy yet, and the social edition's two buttons are not there.
// In the album the portrait is tagged; a store-review account sees which photos wait for review, and the portrait's tag
// only once it passed.
TEST_F(OwnProfile, TheCardAndTheAlbumsTagsForPlayersAndReviewers) {
  Enter();
  host.lobby().ChangeSocial(ACCOUNT, [&](standin::SocialRecord& record) {
    record.album = {{.url = Photo(1), .portrait = true, .audit = false}, {.url = Photo(2), .audit = false}};
  });
  Open(UI_PERSONALINFO);
  EXPECT_EQ(TextOf(UI_PERSONALINFO, "TxtAccountInfo"), ACCOUNT);
  EXPECT_EQ(TextOf(UI_PERSONALINFO, "TxtGuildNameInfo"), "暂未入学");
  EXPECT_FALSE(At(UI_PERSONALINFO, "BtnPersonalCenter").IsVisible());
  EXPECT_FALSE(At(UI_PERSONALINFO, "BtnNiXaBa").IsVisible());
  EXPECT_TRUE(At(UI_PERSONALINFO, "BtnPhotoFrame").IsVisible());
  Tap("相册");
  const auto cell = [this](int index) { return At(UI_PERSONALINFO, "GridAlbum").Cells().at(index); };
  EXPECT_THAT(cell(0), HasSubstr("当前头像"));
  EXPECT_THAT(cell(0), Not(HasSubstr("7个工作日内审核完成")));
  std::map<int, std::string> portrait = CellParts(At(UI_PERSONALINFO, "GridAlbum"), 0);
  EXPECT_TRUE(portrait.erase(2));
  EXPECT_EQ(portrait, (std::map<int, std::string>{{1, "image/ui/player/pic_base"},
                                                  {3, "image/ui/common/shade_base_9sprite"},
                                                  {4, " 当前头像"},
                                                  {10, "image/ui/common/frame_size_6_9sprite"}}));
  ui().CloseWindow(UI_PERSONALINFO);

  Receive(core::message::CHECK_AUDITOR, Value(true));
  Open(UI_PERSONALINFO);
  Tap("相册");
  EXPECT_THAT(cell(0), Not(HasSubstr("当前头像")));
  EXPECT_THAT(cell(0), HasSubstr("7个工作日内审核完成"));
  EXPECT_THAT(cell(1), HasSubstr("7个工作日内审核完成"));
  // Under their tags, the photo's own picture aside: the waiting tag on its shade over the photo, in its frame.
  for (const int index : {0, 1}) {
    std::map<int, std::string> parts = CellParts(At(UI_PERSONALINFO, "GridAlbum"), index);
    EXPECT_TRUE(parts.erase(2)) << index;
    EXPECT_EQ(parts, (std::map<int, std::string>{{1, "image/ui/player/pic_base"},
                                                 {7, "image/ui/common/shade_base_9sprite"},
                                                 {8, " 7个工作日内审核完成"},
                                                 {10, "image/ui/common/frame_size_6_9sprite"}}))
        << index;
  }
}

// An event's frame says how it is had and offers no purchase.
TEST_F(OwnProfile, AnEventsFrameIsNotForSale) {
  Enter();
  Open(UI_PERSONALINFO);
  Tap("头像框");
  const std::vector<std::string> cells = At(UI_PERSONALINFO, "GridPhotoFrameList").Cells();
  ASSERT_FALSE(cells.empty());
  EXPECT_THAT(cells.back(), HasSubstr("通过活动获得"));
  Tap(Text("GridPhotoFrameList/", cells.size() - 1));
  EXPECT_THAT(At(UI_PERSONALINFO, "GridPhotoFrameList").Cells().back(), Not(HasSubstr("购买")));
}

TEST_F(OwnProfile, TheStarterEditionKeepsTheFramesForTheFullGame) {
  host.app.data.bStarterEdition = true;
  Enter();
  Open(UI_PERSONALINFO);
  Tap("头像框");
  EXPECT_EQ(TitledBox(host), Titled("提示", "当前新手包不能使用头像框设置功能，想体验完整功能请下载完整版游戏。"));
  Tap("取消");
  EXPECT_EQ(At(UI_PERSONALINFO, "PageProfile").Content(), "0");
}

TEST_F(OwnProfile, FramesAreWornBoughtAndTakenOff) {
  Enter(R"({"photo_frame": {"list": [1, 44]}})");
  Open(UI_PERSONALINFO);
  Tap("头像框");
  // The Provence frame first while not owned, then the owned wedding frame, then the rest.
  EXPECT_THAT(Screen(), HasSubstr("GridPhotoFrameList/0"));
  EXPECT_THAT(Screen(), HasSubstr("GridPhotoFrameList/5"));
  EXPECT_THAT(Screen(), Not(HasSubstr("GridPhotoFrameList/6")));
  Tap("GridPhotoFrameList/2");
  EXPECT_EQ(core().Get<core::Me>().GetPhotoFrame().nWear, 1);
  // While the rules refuse every action (the last one stamped ahead of the clock), taking it off fails and says so.
  Tolerate("before the last action");
  OnBoth([this](core::Core& side) {
    side.Get<core::Me>().GetPlayer()->tbLastActionTime = Time::AddTime(game().Now(), {.seconds = 5});
  });
  Tap("脱下");
  EXPECT_EQ(TitledBox(host), Titled("提示", "操作失败！"));
  CloseBox();
  EXPECT_EQ(core().Get<core::Me>().GetPhotoFrame().nWear, 1);
  Wait({.seconds = 6});
  Tap("脱下");
  EXPECT_EQ(core().Get<core::Me>().GetPhotoFrame().nWear, std::nullopt);

  const Number paid = base().nMoney3;
  Tap("GridPhotoFrameList/3");
  Tap("购买");
  EXPECT_EQ(TitledBox(host), Titled("兑换信息", "确定用20付费钻石购买此挂件吗？"));
  Tap("购买");
  EXPECT_THAT(core().Get<core::Me>().GetPhotoFrame().tbList, testing::Contains(2));
  EXPECT_EQ(core().Get<core::Me>().GetPhotoFrame().nWear, 2) << "a frame that costs something is worn at once";
  EXPECT_EQ(base().nMoney3, paid - 20);

  Tap("GridPhotoFrameList/0");
  EXPECT_THAT(Screen(), Not(HasSubstr("GridPhotoFrameList/0/9"))) << "the wedding gives it";
}

// The portrait in the frame cells is fetched at each showing of the frames page: one that could not be had is tried
// again the next time.
TEST_F(OwnProfile, TheFramesPageFetchesThePortraitAtEachShowing) {
  GiveAlbum(1, 1);
  Enter();
  Open(UI_PERSONALINFO);
  Settle();
  host.http.refusesToStart = true;
  Tap("头像框");
  Settle();
  const standin::Control& grid = At(UI_PERSONALINFO, "GridPhotoFrameList");
  EXPECT_FALSE(CellParts(grid, 0).contains(2));
  host.http.refusesToStart = false;
  Tap("资料");
  Tap("头像框");
  Settle();
  EXPECT_THAT(CellParts(grid, 0)[2], HasSubstr("own-1"));
}

// A purchase that the rule refuses once the screen's checks have passed says so, and nothing is bought.
TEST_F(OwnProfile, ARefusedFramePurchaseSaysSo) {
  Enter();
  Open(UI_PERSONALINFO);
  Tap("头像框");
  Tap("GridPhotoFrameList/2");
  Tolerate("before the last action");
  OnBoth([this](core::Core& side) {
    side.Get<core::Me>().GetPlayer()->tbLastActionTime = Time::AddTime(game().Now(), {.seconds = 5});
  });
  Tap("购买");
  EXPECT_EQ(TitledBox(host), Titled("兑换信息", "确定用20付费钻石购买此挂件吗？"));
  Tap("购买");
  EXPECT_EQ(TitledBox(host), Titled("提示", "操作失败！"));
  CloseBox();
  EXPECT_THAT(core().Get<core::Me>().GetPhotoFrame().tbList, Not(testing::Contains(2)));
}

// Each frame cell over the own portrait's base, shade and rank; what it takes to have it, or the mark of one owned; the
// worn one outlined. The selected cell offers the purchase, or the take-off of the worn frame; the tips tell both kinds
// of diamonds.
TEST_F(OwnProfile, TheFrameCellsUnderTheirTags) {
  Enter(R"({"photo_frame": {"list": [1, 44], "wear": 1}})");
  Open(UI_PERSONALINFO);
  Tap("头像框");
  EXPECT_EQ(TextOf(UI_PERSONALINFO, "TxtPhotoFrameTips"),
            "你拥有10000钻石。(其中付费钻石5000个，免费钻石5000个，购买挂件需要付费钻石才能购买，付费钻石只能通过充值渠"
            "道获得)");
  const auto cell = [](std::string_view frame, std::map<int, std::string> own) {
    std::map<int, std::string> parts{
        {1, "image/ui/player/base_pic_size_1"},      {3, "image/ui/player/ladder_pic_shade"},
        {4, "image/ui/player/round_rank_1_size_1"},  {5, Text(frame, "_size_1")},
        {6, "image/ui/player/player_rank_1_size_2"}, {10, "image/ui/common/shade_base_9sprite"},
        {13, "image/ui/common/frame_size_6_9sprite"}};
    for (auto& [tag, part] : own) parts[tag] = std::move(part);
    return parts;
  };
  constexpr char ACQUIRED[] = "image/ui/item/exchange_acquired_icon";
  constexpr char DIAMOND[] = "image/ui/player/money2_size_2";
  const std::vector<std::map<int, std::string>> cells{
      cell("frame_wedding", {{11, " 普罗旺斯结婚获得"}}),
      cell("frame_rose_wedding", {{10, ACQUIRED}}),
      cell("frame_plain", {{10, ACQUIRED}, {13, "image/ui/share/share_click_outline_9sprit"}}),
      cell("frame_starlight", {{11, DIAMOND}, {12, " 20"}}),
      cell("frame_gold", {{11, DIAMOND}, {12, " 60"}}),
      cell("frame_gala", {{11, " 通过活动获得"}}),
  };
  const standin::Control& grid = At(UI_PERSONALINFO, "GridPhotoFrameList");
  for (int at = 0; at < Count(cells); ++at) EXPECT_EQ(CellParts(grid, at), cells[at]) << at;
  const std::pair<int, std::string> selected[] = {
      {2, "image/ui/avatar/strip_btn 脱下"}, {3, "image/ui/avatar/buy_costume_btn 购买"}, {0, ""}};
  for (const auto& [at, button] : selected) {
    Tap(Text("GridPhotoFrameList/", at));
    std::map<int, std::string> parts = cells[at];
    if (!button.empty()) parts[9] = button;
    EXPECT_EQ(CellParts(grid, at), parts) << at;
  }
  // An owned frame is worn at its touch, and the outline moves to it.
  Tap("GridPhotoFrameList/1");
  std::map<int, std::string> worn = cells[1];
  worn[9] = "image/ui/avatar/strip_btn 脱下";
  worn[13] = "image/ui/share/share_click_outline_9sprit";
  EXPECT_EQ(CellParts(grid, 1), worn);
  EXPECT_EQ(CellParts(grid, 2).at(13), "image/ui/common/frame_size_6_9sprite");
}

// The right menu's profile button leads to the profile, whose settings can turn the location off for good.
TEST_F(OwnProfile, TheMenuLeadsToTheProfileAndItsSettings) {
  Enter();
  Tap("BtnRightMenu");
  Tap("BtnConfiguration");
  ASSERT_TRUE(IsOpen(UI_PERSONALINFO));
  Tap("BtnSystemSetting");
  ASSERT_TRUE(IsOpen(UI_SYSTEMSETTING));
  Tap("GrdSetting/2/2");  // 定位开关
  Tap("BtnClose");
  EXPECT_TRUE(core().Get<core::Me>().GetPlayerConfig().bDisableLocation);
  Do("pause 1m");
  EXPECT_FALSE(host.phone.locating) << "a resume starts no positioning";
}

// The social edition's card offers its personal centre and its forum, where its two buttons move aside for them.
class SocialEditionProfile : public Journey {
 protected:
  SocialEditionProfile() : Journey({.now = START_TIME, .platform = "nixa"}) { host.app.device.sOemString = "nixa"; }
};

TEST_F(SocialEditionProfile, OffersThePersonalCentreAndTheForum) {
  Login(PastGuideSave());
  Wait({.seconds = 2});
  Open(UI_PERSONALINFO);
  ASSERT_TRUE(At(UI_PERSONALINFO, "BtnPersonalCenter").IsVisible()) << Screen();
  EXPECT_TRUE(At(UI_PERSONALINFO, "BtnNiXaBa").IsVisible());
  Tap("BtnPersonalCenter");
  Tap("BtnNiXaBa");
  EXPECT_THAT(host.channel.calls, testing::IsSupersetOf({"OpenPersonalCenter", "OpenForum"}));
}

// A reviewer of the other edition is offered no photo frames.
class ReviewersProfile : public Journey {
 protected:
  ReviewersProfile() : Journey({.now = START_TIME, .platform = "nixa"}) { host.config.pending = true; }
};

TEST_F(ReviewersProfile, HasNoPhotoFrameButton) {
  Login(PastGuideSave());
  Wait({.seconds = 2});
  Open(UI_PERSONALINFO);
  EXPECT_FALSE(At(UI_PERSONALINFO, "BtnPhotoFrame").IsVisible());
}

}  // namespace
}  // namespace perlan::client
