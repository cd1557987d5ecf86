// The drag hints of Beijing's places: at each step of a woman's guide, the layer whose view the hint watches and
// the part of it that must come into view.
#include "client/guide/windows.h"
#include "support/client/probe.h"
#include "support/client/scene_journey.h"

namespace perlan::client {
namespace {

// Each opening of the drag hint: its layer and its two offsets.
struct HintRecorder final : public Window {
  using Window::Window;
  static inline std::vector<std::string> opened;
  void OnOpen(const GuideArrowArgs& args) {
    opened.push_back(Text(args.nLayerId, " ", args.nLeftOffset ? Text(*args.nLeftOffset) : "-", " ",
                          args.nRightOffset ? Text(*args.nRightOffset) : "-"));
  }
};

class BeijingHints : public SceneJourney {
 protected:
  void EnterAt(int step, std::string_view more, std::string_view scene = "bj_wangfujing", bool male = false) {
    Value save = PastGuideSave(Text(R"({"guide": {"status": )", step, R"(}, "task": {"list": []})", more, "}"));
    if (male) save = Patched(save, Json(R"({"sex": 2})"));
    Enter(save);
    // The login moves the guide on by what the story has done: the step is set again here.
    OnBoth([step](core::Core& side) { side.Get<core::Me>().SetGuideInfo(step); });
    HintRecorder::opened.clear();
    GoTo(scene);
  }

  // The first hint opened in the second after arriving.
  std::vector<std::string> FirstHint() {
    Wait({.seconds = 1});
    const std::vector<std::string>& opened = HintRecorder::opened;
    return {opened.begin(), opened.begin() + std::min<size_t>(1, opened.size())};
  }
};

TEST_F(BeijingHints, EachStepHintsAtItsOwnLayerAndPlace) {
  const std::string agency = "3 0.3111 0.4011";
  const std::string studio = "3 0.116089 0.189429";
  const std::string plane = "4 0.395624 0.467347";
  const std::string home = "3 0.814922 0.882217";
  const std::string celebrity = "4 0.200219 -";
  const std::string respected = R"(, "task": {"list": [], "property": {"RespectPerlan": {"week": 2922, "msec": 0}}})";
  const struct {
    int step;
    std::string more;  // further changes to the save
    std::vector<std::string> hints;
  } cases[] = {
      {26, "", {agency}},
      {41, "", {agency}},
      {49, "", {agency}},
      {52, "", {agency}},
      {30, "", {studio}},
      {42, "", {studio}},
      {43, "", {studio}},
      {50, "", {studio}},
      {34, R"(, "task": {"list": [{"id": 100057, "active": true, "sub": [{"id": 1}]}]})", {plane}},
      {44, respected, {studio}},
      {46,
       R"(, "task": {"list": [{"id": 3, "active": true, "sub": [{"id": 1}, {"id": 2}, {"id": 3}]}],
                       "property": {"RespectPerlan": {"week": 2922, "msec": 0}}})",
       {agency}},
      {46,
       R"(, "task": {"list": [{"id": 3, "active": true, "sub": [{"id": 2}, {"id": 3}]}],
                       "property": {"RespectPerlan": {"week": 2922, "msec": 0}}})",
       {}},
      {47, "", {plane}},
      {53, "", {plane}},
      {55, R"(, "task": {"list": [{"id": 13, "active": true, "sub": [{"id": 2}]}]})", {home}},
      // Before the celebrity is respected, her task's open step points at her.
      {44, R"(, "task": {"list": [{"id": 2, "active": true, "sub": [{"id": 1}]}]})", {celebrity}},
      {44, R"(, "task": {"list": [{"id": 2, "active": true, "sub": []}]})", {}},
  };
  Start();
  Replace<HintRecorder>(host, UI_GUIDEARROW);
  for (const auto& c : cases) {
    SCOPED_TRACE(Text(c.step, c.more));
    EnterAt(c.step, c.more);
    Wait({.seconds = 1});
    ASSERT_FALSE(HintRecorder::opened.empty() && !c.hints.empty());
    const std::vector<std::string> first(
        HintRecorder::opened.begin(), HintRecorder::opened.begin() + std::min<size_t>(1, HintRecorder::opened.size()));
    EXPECT_EQ(first, c.hints);
    Logout();
  }
}

// At the university quarter while the first date's task waits, and at the celebrity's home while her task waits at
// its last talk: a woman's hints, and no man's.
TEST_F(BeijingHints, TheUniversityQuarterAndTheCelebritysHomeHintAtTheirOwnLayers) {
  const struct {
    std::string_view scene;
    std::string more;
    bool male;
    std::vector<std::string> hints;
  } cases[] = {
      {"bj_wudaokou",
       R"(, "task": {"list": [{"id": 139, "active": true, "sub": [{"id": 1}]}]})",
       false,
       {"1 0.55 0.6"}},
      {"bj_wudaokou", R"(, "task": {"list": [{"id": 139, "active": true, "sub": [{"id": 1}]}]})", true, {}},
      {"perlan_home",
       R"(, "task": {"list": [{"id": 13, "active": true, "sub": [{"id": 2}]}]})",
       false,
       {"3 0.13964 -"}},
      {"perlan_home", R"(, "task": {"list": [{"id": 13, "active": true, "sub": [{"id": 2}]}]})", true, {}},
  };
  Start();
  Replace<HintRecorder>(host, UI_GUIDEARROW);
  for (const auto& c : cases) {
    SCOPED_TRACE(Text(c.scene, c.more, c.male ? " a man" : " a woman"));
    EnterAt(55, c.more, c.scene, c.male);
    EXPECT_EQ(FirstHint(), c.hints);
    Logout();
  }
}

// At the university quarter a first date's task whose talks are all held leads nowhere: once its detail, which opens
// by itself for the reward, is closed, no hint comes; while a talk is left, one does.
TEST_F(BeijingHints, TheUniversityQuarterHintsOnlyWhileATalkIsLeft) {
  Start();
  Replace<HintRecorder>(host, UI_GUIDEARROW);
  for (const auto& [subs, hints] :
       {std::pair<std::string, std::vector<std::string>>{R"([{"id": 1}])", {"1 0.55 0.6"}}, {"[]", {}}}) {
    SCOPED_TRACE(subs);
    EnterAt(55, Text(R"(, "task": {"list": [{"id": 139, "active": true, "sub": )", subs, "}]}"), "bj_wudaokou");
    HintRecorder::opened.clear();
    ui().CloseOtherWindow();
    EXPECT_EQ(FirstHint(), hints);
    Logout();
  }
}

}  // namespace
}  // namespace perlan::client
