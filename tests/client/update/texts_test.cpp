// What the update tells the player: the confirmation of a large download or of the full package, and a list that
// could not be fetched.
#include "client/main_screen/windows.h"
#include "client/update/update.h"
#include "client/update/windows.h"
#include "standin/host/archive.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class UpdateTexts : public Journey {};

// The size in whole kilobytes below one, in kilobytes below 1024 of them, and in megabytes from there.
TEST_F(UpdateTexts, TheConfirmationAsksForTheDownloadOrTheFullPackage) {
  Start();
  const std::pair<Number, const char*> sizes[] = {{1023, "1KB"},           {1024, "1.00KB"},
                                                  {2048, "2.00KB"},        {1024 * 1023, "1023.00KB"},
                                                  {1024 * 1024, "1.00MB"}, {1024 * 1024 * 2.5, "2.50MB"}};
  for (const auto& [bytes, size] : sizes) {
    Open(UI_UPGRADE_CONFIRM, {.nSize = bytes});
    EXPECT_EQ(TextOf(UI_UPGRADE_CONFIRM, "TxtMsg"),
              Text("珀岚学院更新啦亲~是否现在就下载最新版本呢？请确保网络畅通哦~\n文件大小：", size))
        << bytes;
  }
  Open(UI_UPGRADE_CONFIRM);
  EXPECT_EQ(TextOf(UI_UPGRADE_CONFIRM, "TxtMsg"),
            "要继续游戏需要更新完整资源包，更新后有更多的精彩内容。不更新没法继续游戏哦~点击立即更新！");
}

// A player of the starter edition who has outgrown it, by her level, her rank or a star she could marry, is asked for
// the full package as she logs in, and the game waits behind the question; short of all three she plays on. A run of
// the app asks once.
struct StarterRole {
  const char* name;
  int level;
  int fame;  // rank 6 from 3500
  int favorLevel;
  bool asked;
};

class StarterEdition : public Journey, public testing::WithParamInterface<StarterRole> {};

TEST_P(StarterEdition, AnOutgrownPlayerIsAskedForTheFullPackageBeforeTheGame) {
  const StarterRole& role = GetParam();
  host.app.data.bStarterEdition = true;
  const std::string save =
      Text(R"({"base": {"level": )", role.level, R"(, "fame": )", role.fame,
           R"(}, "star": {"list": [{"id": 4, "favor": 10, "favor_lv": )", role.favorLevel,
           R"(, "active_time": {"week": 2922, "msec": 266400000}, "check": {"week": 2922, "msec": 266400000}}]}})");
  Login(PastGuideSave(save));
  EXPECT_EQ(IsOpen(UI_UPGRADE_CONFIRM), role.asked);
  EXPECT_EQ(IsOpen(UI_MAIN), !role.asked) << Screen();
  if (!role.asked) return;
  Logout();
  LoginAgain();
  EXPECT_FALSE(IsOpen(UI_UPGRADE_CONFIRM));
}

INSTANTIATE_TEST_SUITE_P(Update, StarterEdition,
                         testing::Values(StarterRole{"Within", 14, 3499, 5, false},
                                         StarterRole{"ByLevel", 15, 3499, 5, true},
                                         StarterRole{"ByRank", 14, 3500, 5, true},
                                         StarterRole{"ByAStar", 14, 3499, 6, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The list unreached says so under the update's title, and is asked for again.
TEST_F(UpdateTexts, AListThatNoAnswerBringsIsAskedForAgain) {
  host.web.ScriptOnce("update_list", {0});
  Start();
  Wait({.seconds = 20});
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "版本更新");
  EXPECT_EQ(BoxText(), "获得文件更新列表失败，可能是您的网络连接不稳定。");
  EXPECT_FALSE(game().Get<Client>().IsStarted());
  Tap("重试");
  EXPECT_TRUE(game().Get<Client>().IsStarted());
}

// The log tells of the avatar images unpacked, and of them found unpacked at the next start; a debug build that
// doesn't update says so.
TEST_F(UpdateTexts, TheLogTellsWhatTheStartDidWithoutAnUpdate) {
  host.files.Write({host::KV_FS_PACKAGE, "res/image/avatar.zip"},
                   standin::Zip({{"avatarunzip.ini", "1"}, {"hair", "x"}}));
  Start();
  EXPECT_TRUE(Contains(log.lines, "unpacked res/image/avatar.zip with status 0")) << testing::PrintToString(log.lines);
  EXPECT_FALSE(Contains(log.lines, "解压缩服饰资源成功！"));
  log.lines.clear();
  Start();
  EXPECT_TRUE(Contains(log.lines, "解压缩服饰资源成功！")) << testing::PrintToString(log.lines);
  host.config.debugBuild = true;
  Start();
  EXPECT_TRUE(Contains(log.lines, "自动更新处于关闭状态！"));
}

// An archive is asked for by its path, each part of it encoded and its folders kept apart by "/".
TEST_F(UpdateTexts, AnArchiveIsAskedForByItsPath) {
  host.updates.Publish(2, "v2/big pack.zip", {{"res/big", "x"}});
  Start();
  std::vector<std::string> archives;
  for (const std::string& url : host.web.requested) {
    if (url.ends_with(".zip")) archives.push_back(url);
  }
  ASSERT_FALSE(archives.empty());
  for (const std::string& url : archives) EXPECT_THAT(url, testing::EndsWith("/v2/big%20pack.zip"));
}

// An archive that arrives broken is told in the log and downloaded again.
TEST_F(UpdateTexts, TheLogTellsOfABrokenArchive) {
  host.updates.Publish(2, "v2/big pack.zip", {{"res/big", "x"}});
  host.web.ScriptOnce("v2/big%20pack.zip", {.body = "?"});
  Start();
  EXPECT_TRUE(Contains(log.lines, "v2/big pack.zip is broken and is downloaded again"))
      << testing::PrintToString(log.lines);
  EXPECT_TRUE(game().Get<Client>().IsStarted());
}

// A file that can't be moved into place names itself under the update's title; trying again starts the app afresh,
// which installs the update again, and the version stays as it was until the update is whole.
TEST_F(UpdateTexts, AFileThatCantBeMovedIntoPlaceNamesItself) {
  host.updates.Publish(2, "a.zip", {{"res/good", "x"}, {"res/gone", "y"}});
  const int version = host.app.data.nPackageVersion;
  host.Start();
  for (int frame = 0; game().Get<Update>().GetWaitStatus() != STATUS_REPLACING; ++frame, host.Frame()) {
    ASSERT_LT(frame, 1000) << Screen();
  }
  host.files.DeleteFile({host::KV_FS_TEMPORARY, "autoupdate/uncompress/res/gone"});
  Settle();
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "版本更新");
  EXPECT_EQ(BoxText(), "移动更新文件\"res/gone\"失败！");
  EXPECT_EQ(std::ranges::count(log.lines, "移动更新文件\"res/gone\"失败！"), 1) << "the update stops there";
  EXPECT_EQ(host.app.data.nPackageVersion, version);
  EXPECT_FALSE(game().Get<Client>().IsStarted());
  Tap("重试");
  Settle();
  EXPECT_TRUE(game().Get<Client>().IsStarted()) << Screen();
  EXPECT_EQ(host.app.data.nPackageVersion, 2);
}

// An entry that only deletes has no file to unpack: the unpacking counts the archive's files alone, and ends whole.
TEST_F(UpdateTexts, AnEntryThatOnlyDeletesAddsNothingToUnpack) {
  host.updates.Publish(2, "a.zip", {{"res/one", "1"}, {"res/two", "2"}});
  host.updates.entries.push_back(Record{{"delete", List{"res/old"}}});
  host.Start();
  std::vector<std::string> shown;
  for (int frame = 0; IsOpen(UI_UPDATING); ++frame, host.Frame()) {
    ASSERT_LT(frame, 1000) << Screen();
    if (TextOf(UI_UPDATING, "TxtStatus") != "正在解包更新文件……" || !At(UI_UPDATING, "TxtProgress").IsVisible())
      continue;
    const std::string line = TextOf(UI_UPDATING, "TxtProgress");
    if (shown.empty() || shown.back() != line) shown.push_back(line);
  }
  EXPECT_EQ(shown, std::vector<std::string>{"100.00%"});
  EXPECT_TRUE(game().Get<Client>().IsStarted()) << Screen();
}

// An entry without a file unpacks nothing, so the paths it would add or change are neither checked nor moved: the
// update ends whole, at its version.
TEST_F(UpdateTexts, AnEntryWithoutAFileHasNoPathsOfItsOwn) {
  host.updates.Publish(2, "a.zip", {{"res/one", "1"}});
  host.updates.entries.push_back(Record{{"add", List{"res/never"}}, {"modify", List{"nowhere/x"}}});
  host.Start();
  Settle();
  EXPECT_FALSE(IsOpen(UI_MSGBOX)) << Screen();
  EXPECT_TRUE(game().Get<Client>().IsStarted()) << Screen();
  EXPECT_EQ(host.app.data.nPackageVersion, 2);
}

// Each archive is followed at once by the next: the app that unpacks in place goes on at the next frame, and another
// app as soon as the host reports the archive unpacked, a frame after it began.
TEST_F(UpdateTexts, TheUnpackingGoesOnToTheNextArchiveAtOnce) {
  const struct {
    const char* app;
    std::vector<std::string> shown;  // the figure, frame by frame
  } cases[] = {
      {"1.2.1", {"25.00%", "50.00%", "75.00%", "100.00%"}},
      {"1.3.0", {"25.00%", "25.00%", "50.00%", "50.00%", "75.00%", "75.00%", "100.00%"}},
  };
  for (const auto& [app, expected] : cases) {
    SCOPED_TRACE(app);
    if (host.IsRunning()) host.Kill();
    host.app.version = host.updates.latestApp = app;
    host.app.data.nPackageVersion = 1;
    host.updates.entries.clear();
    for (int version = 2; version <= 5; ++version) {
      host.updates.Publish(version, Text(version, ".zip"), {{Text("res/file", version), "x"}});
    }
    host.Start();
    std::vector<std::string> shown;
    for (int frame = 0; IsOpen(UI_UPDATING); ++frame, host.Frame()) {
      ASSERT_LT(frame, 1000) << Screen();
      if (TextOf(UI_UPDATING, "TxtStatus") != "正在解包更新文件……" || !At(UI_UPDATING, "TxtProgress").IsVisible())
        continue;
      shown.push_back(TextOf(UI_UPDATING, "TxtProgress"));
    }
    EXPECT_EQ(shown, expected);
    EXPECT_TRUE(game().Get<Client>().IsStarted()) << Screen();
  }
}

// The files are moved a few at each step, more the more there are: 2 from 20 operations, 4 from 100, 8 from 200 and
// 15 from 400, one below 20. The first figure shown is that of the first step.
TEST_F(UpdateTexts, TheReplacingMovesMoreFilesAStepTheMoreThereAre) {
  const std::pair<int, const char*> cases[] = {{19, "5.26%"},  {20, "10.00%"}, {99, "2.02%"},  {100, "4.00%"},
                                               {199, "2.01%"}, {200, "4.00%"}, {399, "2.01%"}, {400, "3.75%"}};
  for (const auto& [files, first] : cases) {
    SCOPED_TRACE(files);
    if (host.IsRunning()) host.Kill();
    host.app.data.nPackageVersion = 1;
    host.updates.entries.clear();
    standin::ArchiveFiles contents;
    for (int file = 1; file <= files; ++file) contents[Text("res/file", file)] = "x";
    host.updates.Publish(2, "a.zip", contents);
    host.Start();
    std::vector<std::string> shown;
    for (int frame = 0; IsOpen(UI_UPDATING); ++frame, host.Frame()) {
      ASSERT_LT(frame, 2000) << Screen();
      if (TextOf(UI_UPDATING, "TxtStatus") != "正在替换资源，请耐心等待……" ||
          !At(UI_UPDATING, "TxtProgress").IsVisible())
        continue;
      const std::string line = TextOf(UI_UPDATING, "TxtProgress");
      if (shown.empty() || shown.back() != line) shown.push_back(line);
    }
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), first);
    EXPECT_EQ(shown.back(), "100.00%");
    EXPECT_TRUE(game().Get<Client>().IsStarted()) << Screen();
  }
}

// The screen tells each stage of an update in turn, from the avatar's unpacking to the game's own start.
TEST_F(UpdateTexts, EachStageOfAnUpdateIsTold) {
  host.files.Write({host::KV_FS_PACKAGE, "res/image/avatar.zip"},
                   standin::Zip({{"avatarunzip.ini", "1"}, {"hair", "x"}}));
  host.updates.Publish(2, "a.zip", {{"res/one", "1"}});
  host.Start();
  std::vector<std::string> shown;
  for (int frame = 0; IsOpen(UI_UPDATING); ++frame, host.Frame()) {
    ASSERT_LT(frame, 1000) << Screen();
    const std::string line = TextOf(UI_UPDATING, "TxtStatus");
    if (shown.empty() || shown.back() != line) shown.push_back(line);
  }
  EXPECT_THAT(shown, testing::ElementsAre(
                         "正在解压服饰资源包……", "正在检查客户端是否正确……", "正在检查资源是否需要更新……",
                         "资源更新处理中……", "正在解包更新文件……", "正在替换资源，请耐心等待……",
                         // The app starts afresh on the new version, and the avatar stays unpacked.
                         "正在检查客户端是否正确……", "正在检查资源是否需要更新……", "正在初始化游戏，请稍候……"));
  EXPECT_TRUE(game().Get<Client>().IsStarted()) << Screen();
}

}  // namespace
}  // namespace perlan::client
