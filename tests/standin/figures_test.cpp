// How the stand-in shows a figure: by the pieces it is drawn from, in a figure view and in a cell.
#include <gmock/gmock.h>

#include "base/text.h"
#include "client/ui/cells.h"
#include "client/ui/controls.h"
#include "client/ui/frame.h"
#include "standin/host/windows.h"
#include "standin/rules/services.h"

namespace perlan::client {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr char SHADOW[] = "image/scene/obj/img_player_shadow";
constexpr char SHOWCASE[] = "image/ui/common/showcase1";

host::AvatarPartList Figure(std::initializer_list<const char*> pieces) {
  host::AvatarPartList parts{{SHADOW}};
  for (const char* piece : pieces) {
    parts.push_back({Text("image/avatar/", piece, "/main"), Text("image/avatar/", piece, "/arm_wave")});
    parts.push_back({Text("image/avatar/", piece, "/arm")});
  }
  return parts;
}

class FiguresTest : public testing::Test {
 protected:
  FiguresTest() {
    windows.LoadFrame("W", R"(["AvtA", "AvtB", "AvtC", "GrdA"])", false);
    frame = std::make_shared<Frame>(windows, log, WindowKey{"W"});
  }

  ~FiguresTest() override {
    frame->Release();
    windows.UnLoadFrame("W");
  }

  std::string Look() {
    standin::Page page;
    windows.Show(page, false);
    return page.text;
  }

  standin::Scheduler scheduler;
  standin::LibraryCodecs codecs;
  standin::MemoryLog log;
  std::shared_ptr<Frame> frame;
  standin::Windows windows{scheduler, codecs, [this](const host::WidgetEvent& event) { frame->Dispatch(event); }};
};

// Figures read alike when they wear the same pieces, in whatever pose, and apart when they don't; a costume's outline
// reads as its icon does.
TEST_F(FiguresTest, AFigureViewShowsThePiecesItIsDrawnFrom) {
  AvatarView(frame, "AvtA").SetParts(Figure({"body/body_common_1", "hair/hair_7"}));
  host::AvatarPartList still = Figure({"body/body_common_1", "hair/hair_7"});
  for (host::ActionPart& part : still) part.sActionImg.clear();
  AvatarView(frame, "AvtB").SetParts(still);
  AvatarView(frame, "AvtC").SetClipped({{SHOWCASE, "image/avatar/top/top_3/icon"}});
  const std::string shown = Look();
  EXPECT_THAT(shown, HasSubstr("<AvtA: body_common_1 hair_7>"));
  EXPECT_THAT(shown, HasSubstr("<AvtB: body_common_1 hair_7>"));
  EXPECT_THAT(shown, HasSubstr("<AvtC: top_3>"));

  AvatarView(frame, "AvtB").SetClipped({{"image/avatar/top/top_3/outline"}});
  AvatarView(frame, "AvtC").SetParts({{"image/npc/star_2/main"}});
  EXPECT_THAT(Look(), AllOf(HasSubstr("<AvtB: top_3>"), HasSubstr("<AvtC: star_2>")));
  // A figure of other images shows its top one.
  AvatarView(frame, "AvtC").SetClipped({{"image/ui/common/frame", "image/ui/common/question"}});
  EXPECT_THAT(Look(), HasSubstr("<AvtC: question>"));
}

// A costume cell shows its piece, not the name its icon's images share; other pictures show as before.
TEST_F(FiguresTest, ACostumeCellShowsItsPieces) {
  const Grid grid(frame, "GrdA");
  grid.Fill(4, 2, [&](const Cell& cell, int i) {
    switch (i) {
      case 0:
        cell.SetImageObj(1, host::ImageStack{{SHOWCASE, "image/avatar/top/top_3/icon"}});
        break;
      case 1:
        cell.SetImageObj(1, host::ImageStack{{"image/avatar/body/body_common_1/main", "image/avatar/wig/wig_2/main"}});
        break;
      case 2:
        cell.SetAvatarObj(1, Figure({"body/body_common_1", "suit/suit_5"}), {});
        break;
      default:
        cell.SetImageObj(1, host::ImageStack{{"image/ui/common/frame_bg", "image/ui/common/lock_icon"}});
    }
    cell.SetTextObj(2, i);
  });
  const std::string shown = Look();
  EXPECT_THAT(shown, HasSubstr("<top_3> 0 (GrdA/0)"));
  EXPECT_THAT(shown, HasSubstr("<body_common_1 wig_2> 1 (GrdA/1)"));
  EXPECT_THAT(shown, HasSubstr("<body_common_1 suit_5> 2 (GrdA/2)"));
  EXPECT_THAT(shown, HasSubstr("<lock_icon> 3 (GrdA/3)"));
  EXPECT_THAT(shown, Not(HasSubstr("<main>")));
}

}  // namespace
}  // namespace perlan::client
