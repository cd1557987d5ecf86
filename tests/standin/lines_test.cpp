// How the stand-in writes a window in lines: what lies on a picture stands on the picture's line.
#include <gmock/gmock.h>

#include "base/text.h"
#include "client/ui/controls.h"
#include "client/ui/frame.h"
#include "standin/host/windows.h"
#include "standin/rules/services.h"

namespace perlan::client {
namespace {

// Two prizes, each a picture with its count and then its marks and a button lying on it, as a day of a login reward
// lays its marks out after its amount.
constexpr char PRIZES[] = R"([["ImgPrize{1..2}", "ImgIcon{}", "TxtCount{} ×1", "TxtNote{}", "-ImgTaken{} 已领取",
                               "-ImgLight{} 当天", "BtnGet{} 领取"],
                              "TxtFooter 说明"])";

class LinesTest : public testing::Test {
 protected:
  LinesTest() {
    windows.LoadFrame("W", PRIZES, false);
    frame = std::make_shared<Frame>(windows, log, WindowKey{"W"});
  }

  ~LinesTest() override {
    frame->Release();
    windows.UnLoadFrame("W");
  }

  std::vector<std::string> Look() {
    standin::Page page;
    windows.Show(page, false);
    std::vector<std::string> lines;
    for (const std::string_view line : Lines(page.text)) {
      if (!line.empty() && line != "W") lines.emplace_back(line);
    }
    return lines;
  }

  standin::Scheduler scheduler;
  standin::LibraryCodecs codecs;
  standin::MemoryLog log;
  std::shared_ptr<Frame> frame;
  standin::Windows windows{scheduler, codecs, [this](const host::WidgetEvent& event) { frame->Dispatch(event); }};
};

// The marks that follow a prize's count go on its line, however many blanks come between, and what is no picture
// starts a line of its own: nothing of one prize runs on into the next.
TEST_F(LinesTest, ThePicturesAfterAPrizesCountStandOnItsLine) {
  Label(frame, "TxtCount1").SetTxt("×3");
  Image(frame, "ImgIcon1").SetImage("image/item/cotton");
  Image(frame, "ImgIcon2").SetImage("image/item/silk");
  Image(frame, "ImgTaken1").Show();
  Image(frame, "ImgLight2").Show();
  const std::vector<std::string> lines = Look();
  EXPECT_THAT(lines,
              testing::ElementsAre("  <cotton>   TxtCount1 ×3   <已领取>", testing::HasSubstr("领取 (BtnGet1)"),
                                   "  <silk>   TxtCount2 ×1   <当天>", testing::HasSubstr("领取 (BtnGet2)"), "  说明"));

  // A note in words stands on a line of its own, and the marks after it go on the next, still apart from the
  // next prize.
  Label(frame, "TxtNote1").SetTxt("棉布");
  EXPECT_THAT(Look(), testing::ElementsAre("  <cotton>   TxtCount1 ×3", "  棉布", "  <已领取>",
                                           testing::HasSubstr("领取 (BtnGet1)"), "  <silk>   TxtCount2 ×1   <当天>",
                                           testing::HasSubstr("领取 (BtnGet2)"), "  说明"));
}

}  // namespace
}  // namespace perlan::client
