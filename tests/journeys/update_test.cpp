/*
 * Plays the game's start against a scripted host and checks what the update fetches, installs,
 * shows and asks the player. A test first publishes packages or scripts web answers, then starts
 * the game: Start() carries it to where it rests, while host.Start() leaves the frames to the
 * test, so that passing stages can be read. Windows are read and tapped like a player's, and the
 * host's records of ranges, addresses and files tell what happened behind them. The later tests
 * take the starter edition through the same update, from a download beside the running game to the
 * restart that installs the full package.
 */
#include "client/update/update.h"

#include "client/login/login.h"
#include "client/login/windows.h"
#include "client/update/update_list.h"
#include "client/update/windows.h"
#include "core/garden/social_protocol.h"
#include "core/me/me.h"
#include "core/star/constants.h"
#include "core/star/record.h"
#include "core/star/star.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

using host::KV_FS_RESOURCE;
using host::KV_FS_TEMPORARY;
using testing::ElementsAre;
using testing::IsEmpty;

// The size of the ranges in which the downloads below are fetched. The expected offsets and
// percentages are worked out from it.
constexpr Number BLOCK = 262144;

// The host's records of ranges and addresses go on growing when the game is killed or started
// again, so one expectation can span several starts. A test that wants just the latest part clears
// them first.
class UpdateJourney : public Journey {
 protected:
  // An archive of exactly that many bytes, with the one file "res/big".
  void PublishBytes(size_t size) {
    const size_t wrapping = standin::Zip({{"res/big", "x"}}).size() - 1;
    // The space in the name is deliberate input: the address has to carry it as %20, while the
    // file on disk keeps the space.
    host.updates.Publish(2, "v2/big pack.zip", {{"res/big", std::string(size - wrapping, 'x')}});
  }

  // Where the requested ranges start, in the order of asking. A range asked for twice is listed
  // twice, so a repeated or skipped block shows up here.
  std::vector<Number> Offsets() const {
    std::vector<Number> offsets;
    for (const host::ByteRange& range : host.http.ranges) offsets.push_back(range.offset);
    return offsets;
  }

  // The first letter of the server that each range was asked of.
  std::string Mirrors() const {
    std::string letters;
    for (const std::string& url : host.web.requested) {
      if (url.ends_with(".zip")) letters += url[std::string_view("https://").size()];
    }
    return letters;
  }

  // Tests the condition before each frame, the first included, so a condition with side effects
  // can serve as a sampler that sees the screen once a frame. Fails with the screen's content
  // after 1000 frames instead of hanging.
  void RunUntil(const std::function<bool()>& reached) {
    for (int frame = 0; !reached(); ++frame, host.Frame()) Ensure(frame < 1000, Screen());
  }

  // Takes the path inside the resource folder, without the "res/" that archives and update lists
  // put before it: "res/big" is asked for as "big".
  bool Installed(std::string path) const {
    return host.files.GetFileSize({KV_FS_RESOURCE, std::move(path)}).has_value();
  }

  // The version is the app's and the package's joined by a dash: package 2 under app 1.3.0 gives
  // "1.3.0-2". The empty wait status shows that no update is left half done.
  void ExpectStartedAt(std::string_view version) {
    EXPECT_TRUE(game().Get<Client>().IsStarted()) << Screen();
    EXPECT_TRUE(IsOpen(UI_MAINMENU) && !IsOpen(UI_UPDATING)) << Screen();
    EXPECT_EQ(game().Get<Update>().GetVersionString(), version);
    EXPECT_EQ(game().Get<Update>().GetWaitStatus(), std::nullopt);
  }
};

// With 2 * BLOCK + 1 = 524289 bytes, the package takes three ranges, the last of a single byte,
// and is large enough that the player is asked before the download.
TEST_F(UpdateJourney, ALargePackageSurvivesAFailedRangeAndABadChecksum) {
  PublishBytes(2 * BLOCK + 1);
  // An entry without an archive: it has nothing to fetch and just removes a file that an earlier
  // package left.
  host.updates.entries.push_back(Json(R"({"delete": ["res/old"]})"));
  host.files.Write({KV_FS_RESOURCE, "old"}, "retired");
  for (const char* mirror : {"https://a.test/", "https://b.test/"}) host.updates.AddMirror(mirror);
  host.web.ScriptOnce("a.test/v2/big%20pack.zip", {.status = 503});
  // A block of the right length but the wrong content. The download runs to its end, and the fault
  // shows only when the whole archive is checked.
  host.web.ScriptOnce("b.test", {.body = std::string(BLOCK, '?')});

  Start();
  EXPECT_THAT(TextOf(UI_UPGRADE_CONFIRM, "TxtMsg"), testing::EndsWith("\n文件大小：512.00KB"));
  EXPECT_THAT(Offsets(), IsEmpty());
  Tap("BtnOk");
  EXPECT_EQ(BoxText(), "资源文件下载失败，错误码：503");
  Tap("重试");

  // The first 0 is the range that server a answered with 503. After the tap, server b gives all
  // three blocks, but the checksum fails, so the archive is fetched again from 0, from server a.
  // That second change of server happens without asking the player, hence a single tap on retry.
  EXPECT_THAT(Offsets(), ElementsAre(0, 0, BLOCK, 2 * BLOCK, 0, BLOCK, 2 * BLOCK));
  EXPECT_EQ(host.http.ranges.back().size, 1);
  EXPECT_EQ(Mirrors(), "abbbaaa");
  EXPECT_TRUE(Installed("big"));
  EXPECT_FALSE(Installed("old"));
  EXPECT_FALSE(host.files.GetFileSize({KV_FS_TEMPORARY, "autoupdate/download/v2/big pack.zip"}));
  ExpectStartedAt("1.3.0-2");
}

TEST_F(UpdateJourney, ADownloadThatWasKilledResumesAndShowsItsProgress) {
  PublishBytes(512000);
  host.Start();
  // Stops as soon as the first block is in: 262144 of 512000 bytes is 0.512, shown as 51.20%. A
  // package of this size starts to download without a confirmation; with one, this loop would run
  // out of frames.
  RunUntil([&] { return game().Get<Update>().GetDownloadProgress().done > 0; });
  EXPECT_EQ(TextOf(UI_UPDATING, "TxtStatus"), "资源更新处理中……");
  EXPECT_EQ(TextOf(UI_UPDATING, "TxtProgress"), "51.20%");
  EXPECT_EQ(At(UI_UPDATING, "TxtProgress").Colour(), "#FFFFFF");
  host.Kill();

  Start();
  // The offsets span both runs. The block fetched before the kill is kept, so the second run asks
  // for the rest alone; a download that began anew would add another 0.
  EXPECT_THAT(Offsets(), ElementsAre(0, BLOCK));
  ExpectStartedAt("1.3.0-2");
}

// The status line follows the update through each of its stages, frame by frame.
TEST_F(UpdateJourney, TheStatusLineNamesEachStageOfTheUpdate) {
  // Without this archive in the app's package there would be nothing to unpack at the start, and
  // the first status expected below would not appear.
  host.files.Write({host::KV_FS_PACKAGE, "res/image/avatar.zip"},
                   standin::Zip({{"avatarunzip.ini", "1"}, {"hair", "x"}}));
  PublishBytes(512000);
  host.Start();
  std::vector<std::string> shown;
  // Used as a sampler: notes the status once a frame, drops repeats of the last one, and ends when
  // the update window has closed. A stage that comes twice, like the two checks, is listed twice
  // because others lie between.
  RunUntil([&] {
    if (!IsOpen(UI_UPDATING)) return true;
    if (const std::string status = TextOf(UI_UPDATING, "TxtStatus"); shown.empty() || shown.back() != status) {
      shown.push_back(status);
    }
    return false;
  });
  // After the replacing, the update checks the app and the list again before the game starts.
  EXPECT_THAT(shown, ElementsAre("正在解压服饰资源包……", "正在检查客户端是否正确……", "正在检查资源是否需要更新……",
                                 "资源更新处理中……", "正在解包更新文件……", "正在替换资源，请耐心等待……",
                                 "正在检查客户端是否正确……", "正在检查资源是否需要更新……", "正在初始化游戏，请稍候……"));
  ExpectStartedAt("1.3.0-2");
}

// From nine tenths of the download on, the figure turns dark: a block of 262144 bytes is just over 0.9 of this package.
TEST_F(UpdateJourney, TheProgressDarkensFromNineTenths) {
  // 0.9 * 291271 is 262143.9, just under a block. With one byte more it would be 262144.8, and the
  // first block would fall short of the limit.
  PublishBytes(291271);
  host.Start();
  RunUntil([&] { return game().Get<Update>().GetDownloadProgress().done > 0; });
  EXPECT_EQ(TextOf(UI_UPDATING, "TxtProgress"), "90.00%");
  EXPECT_EQ(At(UI_UPDATING, "TxtProgress").Colour(), "#995617");
  Settle();
  ExpectStartedAt("1.3.0-2");
}

// Each stage with a bar starts without it and shows it from its first move on: the figure with two decimals, dark from
// nine tenths on, and the bar at the same fraction. Ten files are replaced one a frame.
TEST_F(UpdateJourney, EachStageShowsItsOwnProgress) {
  // The files are tiny, so the archive fits in one block and the download goes straight to 100%.
  // Only the replacing moves in steps, by a tenth for each file.
  standin::ArchiveFiles tenFiles;
  for (int file = 0; file < 10; ++file) tenFiles[Text("res/file", file)] = "x";
  host.updates.Publish(2, "v2/ten.zip", tenFiles);
  host.Start();
  std::vector<std::string> shown;
  RunUntil([&] {
    if (!IsOpen(UI_UPDATING)) return true;
    // The bar counts as shown only with its background. Until then the line holds the status
    // alone, which is how the list below tells a stage's start from its first move.
    const bool bar = At(UI_UPDATING, "ImgPrgBg").IsVisible() && At(UI_UPDATING, "PrgLoading").IsVisible();
    const std::string line = bar ? Text(TextOf(UI_UPDATING, "TxtStatus"), " ", TextOf(UI_UPDATING, "TxtProgress"), " ",
                                        At(UI_UPDATING, "TxtProgress").Colour(), " ", TextOf(UI_UPDATING, "PrgLoading"))
                                 : TextOf(UI_UPDATING, "TxtStatus");
    if (shown.empty() || shown.back() != line) shown.push_back(line);
    return false;
  });
  // The limit for the dark colour is inclusive: 90.00% already has it, 80.00% does not.
  EXPECT_THAT(
      shown,
      ElementsAre("正在检查客户端是否正确……", "正在检查资源是否需要更新……", "资源更新处理中……",
                  "资源更新处理中…… 100.00% #995617 1", "正在解包更新文件……", "正在解包更新文件…… 100.00% #995617 1",
                  "正在替换资源，请耐心等待……", "正在替换资源，请耐心等待…… 10.00% #FFFFFF 0.1",
                  "正在替换资源，请耐心等待…… 20.00% #FFFFFF 0.2", "正在替换资源，请耐心等待…… 30.00% #FFFFFF 0.3",
                  "正在替换资源，请耐心等待…… 40.00% #FFFFFF 0.4", "正在替换资源，请耐心等待…… 50.00% #FFFFFF 0.5",
                  "正在替换资源，请耐心等待…… 60.00% #FFFFFF 0.6", "正在替换资源，请耐心等待…… 70.00% #FFFFFF 0.7",
                  "正在替换资源，请耐心等待…… 80.00% #FFFFFF 0.8", "正在替换资源，请耐心等待…… 90.00% #995617 0.9",
                  "正在替换资源，请耐心等待…… 100.00% #995617 1", "正在检查客户端是否正确……",
                  "正在检查资源是否需要更新……", "正在初始化游戏，请稍候……"));
  ExpectStartedAt("1.3.0-2");
}

// Entry 2 adds brief and deletes back, entry 3 does the reverse, and the later one wins for both
// files. The whole is played under two app versions.
TEST_F(UpdateJourney, UpdatedSettingsAreReadAndTheLastEntryDecidesAFile) {
  for (const char* app : {"1.3.0", "1.2.1"}) {
    host.app.version = host.updates.latestApp = app;
    // The first pass leaves package 3 installed and its entries published; without this reset the
    // second pass would have nothing to update. The app's version as the setting's text tells the
    // passes apart.
    host.app.data.nPackageVersion = 1;
    host.updates.entries.clear();
    host.updates.Publish(2, "1.zip", {{"conf/client/motd", "one"}, {"res/brief", "x"}}, {"res/back"});
    host.updates.Publish(3, "2.zip", {{"conf/client/motd", app}, {"res/back", "x"}}, {"res/brief"});
    Start();
    ExpectStartedAt(Text(app, "-3"));
    EXPECT_EQ(core().settings.Text("/client/motd"), app);
    EXPECT_TRUE(Installed("back"));
    EXPECT_FALSE(Installed("brief"));
  }
}

// Covers a path that climbs at once, one that climbs after a valid start ("res/../../x" ends above
// the root), an empty part between slashes, and top folders that an update may not touch. The
// message quotes the path as the list wrote it.
TEST_F(UpdateJourney, APathThatLeavesItsFolderIsRefusedBeforeAnythingIsFetched) {
  for (const auto& [entry, path] : {std::pair(R"({"file": "../a.zip", "size": 9})", "../a.zip"),
                                    {R"({"file": "a.zip", "size": 9, "add": ["res/../../x"]})", "res/../../x"},
                                    {R"({"file": "a.zip", "size": 9, "modify": ["res//etc/x"]})", "res//etc/x"},
                                    {R"({"delete": ["save/"]})", "save/"},
                                    {R"({"delete": ["bin/x"]})", "bin/x"}}) {
    host.web.ScriptOnce("update_list", {.body = Text(R"({"version": 2, "list": [)", entry, "]}")});
    Start();
    EXPECT_EQ(BoxText(), Text("自动更新列表文件路径\"", path, "\"无效！"));
  }
  // One check is enough for the five lists, as the ranges add up over the starts.
  EXPECT_THAT(Offsets(), IsEmpty());
  Tap("退出");
  EXPECT_FALSE(host.IsRunning());
}

TEST_F(UpdateJourney, AnArchiveThatClimbsIsNotUnpacked) {
  host.updates.Publish(2, "a.zip", {{"res/good", "x"}, {"../../../save/system", "{}"}});
  // Makes the list name the harmless file alone, so that the list passes its own check of paths
  // and the refusal has to come from the unpacking.
  host.updates.entries[0].AsRecord()->Set("add", List{"res/good"});
  Start();
  EXPECT_EQ(BoxText(), "解压缩文件\"autoupdate/download/a.zip\"时出错！");
  // One bad entry refuses the archive as a whole: the good file isn't left behind either.
  EXPECT_FALSE(host.files.GetFileSize({KV_FS_TEMPORARY, "autoupdate/uncompress/res/good"}));
  Tap("重试");
  EXPECT_EQ(Count(Offsets()), 1) << "the restart keeps the archive";
}

// A status other than success is quoted in the message, but 0, where no answer came, gets a text
// without a code. An answer that parses but has the wrong shape, such as a number for the version
// or a list without its fields, counts as an exception.
TEST_F(UpdateJourney, EachFailedQueryCanBeTriedAgain) {
  const std::tuple<const char*, standin::WebAnswer, const char*> failures[] = {
      {"app_version", {0}, "获得最新应用版本失败，可能是您的网络连接不稳定。"},
      {"app_version", {500}, "获得最新应用版本失败，错误码：500"},
      {"app_version", {.body = "7"}, "更新时出现异常！请检查您的网络连接是否正常。"},
      {"app_version", {.body = "\"1.3.0\"", .delay = 16}, "连接服务器超时！请检查您的网络连接是否正常。"},
      {"update_list", {404}, "获得文件更新列表失败，错误码：404"},
      {"update_list", {.body = "{}"}, "更新时出现异常！请检查您的网络连接是否正常。"},
  };
  for (const auto& [query, answer, text] : failures) {
    host.web.ScriptOnce(query, answer);
    Start();
    // Longer than the delay of 16 in the slow case, so the late but correct answer has arrived by
    // then and must not replace the timeout's message.
    Wait({.seconds = 20});
    EXPECT_EQ(TitledBox(host), Titled("版本更新", text));
    EXPECT_TRUE(CanTap("退出"));
    EXPECT_FALSE(game().Get<Client>().IsStarted());
    // The scripted failure is used up by the first try, so the second gets the ordinary answer.
    // Nothing was published, so the package stays at version 1.
    Tap("重试");
    ExpectStartedAt("1.3.0-1");
  }
}

// A query or a download that the host can't start says that there is no connection; trying again goes on, a download
// from the next server.
TEST_F(UpdateJourney, ARequestTheHostCantStartIsToldAndTriedAgain) {
  PublishBytes(2 * BLOCK + 1);
  for (const char* mirror : {"https://a.test/", "https://b.test/"}) host.updates.AddMirror(mirror);
  constexpr char NO_CONNECTION[] = "无法连接到服务器，可能是服务器正在维护中，或是您的网络连接存在异常。";
  // The refusal is set twice, for the first query and then for the download, since a start that
  // fails at the query never gets as far as the confirmation.
  host.http.refusesToStart = true;
  Start();
  EXPECT_EQ(TitledBox(host), Titled("版本更新", NO_CONNECTION));
  host.http.refusesToStart = false;
  Tap("重试");
  ASSERT_TRUE(IsOpen(UI_UPGRADE_CONFIRM)) << Screen();

  host.http.refusesToStart = true;
  Tap("BtnOk");
  EXPECT_EQ(TitledBox(host), Titled("版本更新", NO_CONNECTION));
  EXPECT_TRUE(Contains(log.lines, "requesting v2/big pack.zip failed")) << testing::PrintToString(log.lines);
  host.http.refusesToStart = false;
  Tap("重试");
  // The refused request to server a isn't among the requested addresses, yet it used up that
  // server's turn: all three blocks come from b.
  EXPECT_EQ(Mirrors(), "bbb");
  EXPECT_TRUE(Installed("big"));
  ExpectStartedAt("1.3.0-2");
}

// Sizes under a kilobyte are given as a bare "1KB", larger ones with two decimals: 512001 / 1024
// is 500.001, shown as 500.00KB.
TEST_F(UpdateJourney, TheConfirmationStatesTheSizeAndClosesAfterItsAnswer) {
  Start();
  const std::pair<Number, const char*> sizes[] = {
      {1023, "1KB"}, {1024, "1.00KB"}, {1024 * 1024, "1.00MB"}, {512001, "500.00KB"}};
  for (const auto& [bytes, text] : sizes) {
    Open(UI_UPGRADE_CONFIRM, {.nSize = bytes});
    EXPECT_THAT(TextOf(UI_UPGRADE_CONFIRM, "TxtMsg"), testing::EndsWith(Text("\n文件大小：", text)));
  }
  bool openWhileAnswered = false;
  // The callback looks at the window itself: it must still be open while its answer is handled,
  // and closed once the tap is done.
  Open(UI_UPGRADE_CONFIRM, {.fnCallback = [&] { openWhileAnswered = IsOpen(UI_UPGRADE_CONFIRM); }});
  Tap("BtnOk");
  EXPECT_TRUE(openWhileAnswered);
  EXPECT_FALSE(IsOpen(UI_UPGRADE_CONFIRM));
  Open(UI_UPGRADE_CONFIRM);
  Tap("BtnExit");
  EXPECT_FALSE(host.IsRunning());
}

// The first screen names the version. Under the store's review its picture is the edition's own,
// else the layout's; either way it grows to cover a screen wider than the design's shape.
class FirstScreen : public Journey {
 protected:
  FirstScreen() : Journey({.now = START_TIME, .platform = "nixa"}) {}
};

// An empty picture name stands for the one that the layout already has.
TEST_F(FirstScreen, ShowsTheVersionAndThePictureOfTheEdition) {
  const struct {
    const char* oem;
    bool reviewed;
    const char* picture;
  } cases[] = {{"brivane", true, "image/ui/login/img_first_login_bg_2"},
               {"nixa", true, "image/ui/loading/img_loading_4"},
               {"brivane", false, ""}};
  for (const auto& [oem, reviewed, picture] : cases) {
    SCOPED_TRACE(Text(oem, reviewed ? " reviewed" : ""));
    // The case before ends on the first screen with the game still running, and the edition and
    // the review state have to be set before a start.
    if (host.IsRunning()) host.Kill();
    host.app.device.sOemString = oem;
    host.config.pending = reviewed;
    host.windows.SetResolution({2840, 640});
    host.Start();
    ASSERT_TRUE(IsOpen(UI_UPDATING));
    EXPECT_EQ(TextOf(UI_UPDATING, "TxtVersion"), "1.3.0-1");
    EXPECT_EQ(TextOf(UI_UPDATING, "ImgLoading"), picture);
    // The design's height is 0.5625 of its width, this screen's 640 / 2840 = 0.225, so the picture
    // grows by about 2.496. Both axes take the same factor, which keeps the picture's proportions.
    EXPECT_NEAR(At(UI_UPDATING, "ImgLoading").scale().x, 0.5625 / (640.0 / 2840), 1e-9);
    EXPECT_NEAR(At(UI_UPDATING, "ImgLoading").scale().y, 0.5625 / (640.0 / 2840), 1e-9);
  }
}

// The parts are compared as numbers, not as text: 1.3.10 is later than 1.3.9, though "10" sorts
// before "9". An equal version plays too.
TEST(AppVersion, OnlyALaterLastPartMayPlay) {
  const std::tuple<const char*, const char*, AppAge> cases[] = {
      {"1.3.5", "1.3.2", AppAge::MayPlay}, {"1.3.10", "1.3.9", AppAge::MayPlay}, {"1.2.0", "1.2.0", AppAge::MayPlay},
      {"1.3.1", "1.3.2", AppAge::Older},   {"1.2.9", "1.3.0", AppAge::Older},    {"1.2.0", "1.1.0", AppAge::Older},
      {"1.4.0", "1.3.9", AppAge::Newer},   {"1.3.0", "1", AppAge::Newer}};
  for (const auto& [installed, latest, age] : cases)
    EXPECT_EQ(CompareAppVersion(installed, latest), age) << installed << " " << latest;
}

// The installed app is 1.3.0. Against 1.4.0 it is too old, and confirming opens the store; against
// 1.2.9 it is ahead of the server, and confirming quits.
TEST_F(UpdateJourney, AnOldAppIsSentToTheStoreAndANewOneWaits) {
  host.updates.latestApp = "1.4.0";
  Start();
  EXPECT_EQ(TitledBox(host), Titled("版本更新", "你现在可以免费下载新版本了！"));
  Tap("确定");
  EXPECT_EQ(host.app.storeVisits, 1);
  EXPECT_EQ(TextOf(UI_UPDATING, "TxtStatus"), "");

  host.updates.latestApp = "1.2.9";
  Start();
  EXPECT_EQ(TitledBox(host), Titled("版本更新", "游戏正在维护中，请稍后再试。"));
  Tap("确定");
  EXPECT_FALSE(host.IsRunning());
}

TEST_F(UpdateJourney, TheAvatarImagesAreUnpackedOnce) {
  host.files.Write({host::KV_FS_PACKAGE, "res/image/avatar.zip"},
                   standin::Zip({{"avatarunzip.ini", "1"}, {"hair", "x"}}));
  Start();
  EXPECT_TRUE(Installed("image/avatar/hair"));
  // The deleted file serves as the witness: a second unpacking would bring it back.
  host.files.DeleteFile({KV_FS_RESOURCE, "image/avatar/hair"});
  Start();
  EXPECT_FALSE(Installed("image/avatar/hair"));
  ExpectStartedAt("1.3.0-1");
}

// The list of updates is asked for the edition that is installed: the starter edition names itself, and its upgrade to
// the full package asks for the full list first.
TEST_F(UpdateJourney, TheStarterEditionAloneNamesItselfWhenAskingForTheList) {
  // The values of a query are JSON, so %22 is the quote around a string, and the version is a bare
  // number.
  constexpr char UPDATE[] = "api=%22update_list%22&version=1";
  const struct {
    bool starter, requireUpgrade;
    std::vector<std::string> lists;
  } cases[] = {
      {false, false, {UPDATE}},
      {true, false, {"api=%22update_list%22&edition=%22starter%22&version=1"}},
      {true, true, {"api=%22upgrade_list%22&version=1", UPDATE}},
  };
  for (const auto& [starter, requireUpgrade, lists] : cases) {
    SCOPED_TRACE(Text(starter ? "starter" : "full", requireUpgrade ? " to upgrade" : ""));
    if (host.IsRunning()) host.Kill();
    host.web.requested.clear();
    // Both flags are set in each case, as the app's data outlives the kill and would carry over
    // from the case before.
    host.app.data.bStarterEdition = starter;
    host.app.data.bRequireUpgrade = requireUpgrade;
    Start();
    std::vector<std::string> asked;
    for (const std::string& url : host.web.requested) {
      // "_list%22" matches update_list and upgrade_list alike and leaves out the query for the
      // app's version.
      if (url.find("_list%22") != std::string::npos && url.starts_with("https://update.perlan.test/api?"))
        asked.push_back(url.substr(std::string_view("https://update.perlan.test/api?").size()));
    }
    EXPECT_EQ(asked, lists);
  }
}

TEST_F(UpdateJourney, ADebugBuildStartsWithoutAsking) {
  host.config.debugBuild = true;
  Start();
  ExpectStartedAt("1.3.0-1");
  // The update server has "update" in its host name, so this rules out its other queries as well
  // as the list.
  for (const std::string& url : host.web.requested) EXPECT_THAT(url, Not(HasSubstr("update")));
}

class StarterJourney : public UpdateJourney {
 protected:
  StarterJourney() {
    host.app.data.bStarterEdition = true;
    // Published under the version that is already installed: the upgrade brings the full package's
    // files, while the version string stays "1.3.0-1".
    host.updates.Publish(1, "full.zip", {{"res/full", std::string(600000, 'x')}});
  }
};

// Level 14 logs in undisturbed, level 15 is stopped. Once the upgrade is confirmed, the game
// restarts as the full edition, so the same save then logs in without a prompt.
TEST_F(StarterJourney, AnOutgrownStarterEditionHoldsTheLoginUntilItIsUpgraded) {
  Login(NewSave(R"({"base": {"level": 14, "reward_lv": 14}})"));
  EXPECT_FALSE(IsOpen(UI_UPGRADE_CONFIRM));
  EXPECT_THAT(host.web.requested, testing::Contains(HasSubstr("edition=%22starter%22")));

  Login(NewSave(R"({"base": {"level": 15, "reward_lv": 15}})"));
  EXPECT_THAT(TextOf(UI_UPGRADE_CONFIRM, "TxtMsg"), HasSubstr("要继续游戏需要更新完整资源包"));
  EXPECT_FALSE(game().Get<client::Login>().GetEnterGameStatus()) << "the login stops at the prompt";
  EXPECT_FALSE(game().Get<Update>().CheckUpgrade()) << "it prompts once";
  Tap("BtnOk");

  ExpectStartedAt("1.3.0-1");
  EXPECT_TRUE(Installed("full"));
  EXPECT_FALSE(game().Get<Client>().IsStarterEdition());
  LoginAgain();
  EXPECT_FALSE(IsOpen(UI_UPGRADE_CONFIRM));
}

// Level 15, fame rank 6 (3500 fame in all), or a star at the favour that allows a marriage: each alone outgrows the
// starter edition.
TEST_F(StarterJourney, EachThresholdAloneOutgrowsTheStarterEdition) {
  // Gives the tail of a save, from the comma on; the case adds the brace that closes the whole.
  const auto star = [](int favorLevel) {
    return Text(R"(, "star": {"list": [{"id": 1, "favor": 10, "favor_lv": )", favorLevel, "}]}");
  };
  // The first case sits one below each threshold at once: level 14, 3499 fame, favour level 5. The
  // others raise a single value over its limit. A rank of 0 means that the rank isn't checked.
  const struct {
    std::string save;
    int rank;
    bool outgrown;
  } cases[] = {
      {Text(R"({"base": {"level": 14, "reward_lv": 14, "fame": 3499})", star(5), "}"), 5, false},
      {R"({"base": {"level": 14, "reward_lv": 14, "fame": 3500}})", 6, true},
      {Text(R"({"base": {"level": 14, "reward_lv": 14, "fame": 0})", star(6), "}"), 0, true},
  };
  for (const auto& [save, rank, outgrown] : cases) {
    if (host.IsRunning()) host.Kill();
    Login(NewSave(save));
    if (rank) EXPECT_EQ(base().nRank, rank) << save;
    EXPECT_EQ(IsOpen(UI_UPGRADE_CONFIRM), outgrown) << save;
    // False for two reasons: the first save has nothing to prompt for, and the others have had
    // their prompt at the login.
    EXPECT_FALSE(game().Get<Update>().CheckUpgrade()) << save;
  }
}

// The prompt's exit quits and its confirmation restarts the game: what was played before a fame rank that outgrows
// the starter edition has reached the server as the prompt opens.
TEST_F(StarterJourney, WhatWasPlayedIsSentAsTheUpgradePromptOpens) {
  Login(NewSave(R"({"base": {"level": 14, "reward_lv": 14, "fame": 3499}})"));
  ASSERT_FALSE(IsOpen(UI_UPGRADE_CONFIRM));
  // 3499 + 1 reaches rank 6. The fame is added on both sides, so that client and server still
  // agree when the record below is synced.
  OnBoth([](core::Core& side) { side.Get<core::Me>().AddFame(1); });
  ASSERT_TRUE(game().Get<Client>().PostSync(core::action::GARDEN_RECORD_TIME));
  // A single frame, so the record has to go out together with the prompt; a later sending would
  // come too late for a player who quits there.
  host.Frame();
  ASSERT_TRUE(IsOpen(UI_UPGRADE_CONFIRM));
  const auto played = [&] {
    for (const ProtocolMessage& message : server.received) {
      if (message.name != "sync") continue;
      for (const Value& record : *message.data.AsList()) {
        if (record["name"] == Value("garden_record_time")) return true;
      }
    }
    return false;
  };
  EXPECT_TRUE(played());
}

// A star that comes to the marriage favour during the game outgrows the starter edition at the next frame, but not
// while the full package is being fetched beside the game or waits to be installed.
TEST_F(StarterJourney, NoPromptInterruptsTheDownloadOfTheFullPackage) {
  Login(NewSave(R"({"base": {"level": 14, "reward_lv": 14},
                    "star": {"list": [{"id": 1, "favor": 10, "favor_lv": 5}]}})"));
  // The download has to be under way before the favour rises, or the next frame would open the
  // prompt.
  game().Get<Update>().UpgradeByHand();
  OnBoth([this](core::Core& side) { side.Get<core::Star>().AddFavor(1, 1e6, host.clock.GetServerTime()); });
  ASSERT_GE(core().Get<core::Me>().GetStarStatus().at(1).nFavorLevel, core::STAR_MARRY_FAVOR_LEVEL);
  Settle();
  ASSERT_EQ(game().Get<Update>().GetWaitStatus(), STATUS_DOWNLOADED);
  EXPECT_FALSE(IsOpen(UI_UPGRADE_CONFIRM));

  // With the waiting download dismissed, nothing holds the prompt back, and it opens in the very
  // next frame.
  game().Get<Update>().ClearStatus();
  host.Frame();
  EXPECT_TRUE(IsOpen(UI_UPGRADE_CONFIRM)) << "no download waits";
}

TEST_F(StarterJourney, TheStarterNoticeOffersTheFullPackageUnlessTheStoreIsReviewing) {
  Login(NewSave());
  ui().ShowUpgradeMsg("签到");
  EXPECT_EQ(BoxText(), "当前新手包不能使用签到功能，想体验完整功能请下载完整版游戏。");
  Tap("立即下载");
  EXPECT_EQ(game().Get<Update>().GetWaitStatus(), STATUS_DOWNLOADED);

  host.Quit();
  // Set between the two runs, so that the new one starts under review. The same call then shows a
  // plain notice with no way to a download, and the empty wait status confirms that none began.
  host.config.pending = true;
  LoginAgain();
  ui().ShowUpgradeMsg("图鉴");
  EXPECT_EQ(BoxText(), "当前尚未开放图鉴功能，敬请期待。");
  EXPECT_FALSE(CanTap("取消"));
  Tap("确定");
  EXPECT_EQ(game().Get<Update>().GetWaitStatus(), std::nullopt);
}

TEST_F(StarterJourney, TheFullPackageDownloadsBesideTheGameAndIsNotFetchedAgain) {
  Login(NewSave());
  // Valid for this run of the game: the upgrade below restarts the app, so after that the object
  // has to be asked of game() again.
  Update& update = game().Get<Update>();
  host.web.ScriptOnce("full.zip", {.status = 500});
  update.UpgradeByHand();
  // The status is set by the call itself, before a frame has passed.
  EXPECT_EQ(update.GetWaitStatus(), STATUS_UPDATE_LIST);
  Settle();
  EXPECT_EQ(BoxText(), "资源文件下载失败，错误码：500");
  // Beside a running game a failure is merely acknowledged, and the player goes on playing; the
  // next try is again started by hand.
  Tap("确定");

  update.UpgradeByHand();
  Settle();
  EXPECT_EQ(update.GetWaitStatus(), STATUS_DOWNLOADED);
  EXPECT_EQ(update.GetDownloadProgress().done, update.GetDownloadProgress().total);
  // Downloaded is not installed: the files are put in place at the restart, not under the running
  // game.
  EXPECT_FALSE(Installed("full"));

  // Clears the ranges of the download by hand, so the check below sees the restart alone: it
  // installs from the archive already on disk.
  host.http.ranges.clear();
  host.app.RequireUpgrade();
  Settle();
  EXPECT_TRUE(Installed("full"));
  EXPECT_THAT(Offsets(), IsEmpty());
  // The upgrade restarted the app under the player, who logs in again.
  LoginAgain();
}

}  // namespace
}  // namespace perlan::client
