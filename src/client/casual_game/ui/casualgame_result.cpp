// The end of a lesson: its score and stars with their celebration, the rewards to collect, and the way back.
#include "base/text.h"
#include "client/casual_game/casual_game.h"
#include "client/casual_game/ui/screens.h"
#include "client/game.h"
#include "client/ui/screen.h"

namespace perlan::client {
namespace {

// Builds lists of timed animation steps and plays them in two windows, one for the result and one
// that shows a bonus in up to two steps. The list functions gather steps through Steps, and
// nothing moves until a window hands a list to SpawnActions on ImgBg. The bonus window passes its
// GameResult on to its second step or to the result window. There OnOpen hides the effect images
// and takes one of three branches: failure, celebration or a still picture. A celebration leads
// through Collect to the reward list, whose callback opens the result window again.
constexpr const char* EFFECTS[] = {"ImgTitleBg",    "ImgTitle",      "ImgLWing",     "ImgRWing",      "ImgLWingLight",
                                   "ImgRWingLight", "ImgLight",      "ImgDiffusion", "ImgSuccess",    "ImgPerfect",
                                   "ImgCrown",      "ImgCrownLight", "ImgStar1",     "ImgStar2",      "ImgStar3",
                                   "ImgBest",       "ImgBestText",   "ImgFailedBg",  "ImgFailedText", "ImgLeaf"};

// Steps of one control, written in the order of the lists below.
class Steps {
 public:
  // The list is held by reference and must outlive the chain. Each chain here is a temporary that
  // ends with its statement.
  explicit Steps(ActionList& list, std::string control) : list_(list), control_(std::move(control)) {}

  // Delays count from the start of the list, not from the step before. In PassList, ImgBg grows
  // from 0 to 0.2, and its second ScaleTo carries the delay 0.2 to begin where the first ends.
  // Without that delay the two would run against each other.
  Steps& Show(Number at = 0) { return Add({.action = Act::SHOW, .delay = at}); }
  Steps& Hide(Number at) { return Add({.action = Act::HIDE, .delay = at}); }
  Steps& Scale(Number x, std::optional<Number> y = {}, Number at = 0) {
    return Add({.action = Act::SCALE, .delay = at, .param1 = x, .param2 = y});
  }
  Steps& ScaleTo(Number x, std::optional<Number> y, Number time, Number at = 0) {
    return Add({.action = Act::SCALE_TO, .delay = at, .time = time, .param1 = x, .param2 = y});
  }
  Steps& Opacity(Number value, Number at = 0) { return Add({.action = Act::OPACITY, .delay = at, .param1 = value}); }
  Steps& FadeTo(Number value, Number time, Number at = 0) {
    return Add({.action = Act::FADE_TO, .delay = at, .time = time, .param1 = value});
  }
  Steps& Rotate(Number degrees, Number at = 0) { return Add({.action = Act::ROTATE, .delay = at, .param1 = degrees}); }
  Steps& RotateTo(Number degrees, Number time, Number at = 0) {
    return Add({.action = Act::ROTATE_TO, .delay = at, .time = time, .param1 = degrees});
  }
  Steps& MoveTo(Number x, Number y, Number time, Number at = 0) {
    return Add({.action = Act::MOVE_TO, .delay = at, .time = time, .param1 = x, .param2 = y});
  }
  Steps& SkewTo(Number degrees, Number time, Number at = 0) {
    return Add({.action = Act::SKEW_TO, .delay = at, .time = time, .param1 = degrees});
  }

 private:
  // Writes the control's name into the step, so one list can mix steps of many controls, and
  // returns the object so that calls chain. Steps keep their call order: starting values such as
  // Scale and Opacity stand before the changes that set out from them.
  Steps& Add(ActionStep step) {
    step.control = control_;
    list_.push_back(std::move(step));
    return *this;
  }

  ActionList& list_;
  std::string control_;
};

ActionList PassList() {
  ActionList list;
  Steps(list, "ImgBg").Show().Scale(0.74).ScaleTo(1.04, 1.13, 0.2).ScaleTo(1, {}, 0.2, 0.2);
  Steps(list, "ImgTitleBg")
      .Show()
      .Scale(0.34, 0.58)
      .Opacity(0.3)
      .FadeTo(1, 0.2)
      .ScaleTo(1, 0.93, 0.2)
      .ScaleTo(1, {}, 0.1, 0.2);
  Steps(list, "ImgDiffusion")
      .Show()
      .Scale(0.46, 0.78)
      .Opacity(0.6)
      .FadeTo(0.3, 0.6)
      .ScaleTo(1.34, {}, 0.4)
      .ScaleTo(2, {}, 0.2, 0.4)
      .Hide(0.6);
  Steps(list, "ImgTitle").Show().Scale(0.25, 0.37).ScaleTo(1.05, 1, 0.3).ScaleTo(1, {}, 0.1, 0.3);
  // The right wing is the left one mirrored: side flips the sign of the x scale and of the angles.
  // For side -1 the wing starts at 60 degrees, swings to -18, then to 10, and ends at 0 with an x
  // scale of -1.
  for (const Number side : {1.0, -1.0}) {
    Steps(list, side > 0 ? "ImgLWing" : "ImgRWing")
        .Show(0.2)
        .Scale(0.83 * side, 1.04, 0.2)
        .Rotate(-60 * side, 0.2)
        .Opacity(0.75, 0.2)
        .ScaleTo(1.2 * side, 1.3, 0.2, 0.2)
        .RotateTo(18 * side, 0.2, 0.2)
        .FadeTo(1, 0.2, 0.2)
        .ScaleTo(1.125 * side, 1.18, 0.2, 0.4)
        .RotateTo(-10 * side, 0.2, 0.4)
        .ScaleTo(1 * side, 1, 0.2, 0.6)
        .RotateTo(0, 0.2, 0.6);
    // Grows and fades from 0.6 to 1.0. No Hide follows, as the light is left at opacity 0.
    Steps(list, side > 0 ? "ImgLWingLight" : "ImgRWingLight")
        .Show(0.6)
        .Scale(0.54 * side, 0.54, 0.6)
        .ScaleTo(2 * side, 2, 0.4, 0.6)
        .FadeTo(0, 0.4, 0.6);
  }
  Steps(list, "ImgLight").Show(0.5).MoveTo(0.5, 0.7, 0.6, 0.5).MoveTo(0.5, 0.8, 0.6, 1.1).FadeTo(0, 0.6, 1.1);
  return list;
}

// The label leans further while it grows, then swings back past upright: 10 degrees at 0.4, 20 at
// 0.6, -5 at 0.7 and 0 at 0.8. Each delay is the sum of the skew times before it, so changing one
// time means shifting the later delays.
void AddLabel(ActionList& list, const char* label) {
  Steps(list, label)
      .Show()
      .Scale(0.58, 0.27)
      .Opacity(0.3)
      .FadeTo(1, 0.4)
      .ScaleTo(1, {}, 0.4)
      .SkewTo(10, 0.4)
      .SkewTo(20, 0.2, 0.4)
      .SkewTo(-5, 0.1, 0.6)
      .SkewTo(0, 0.1, 0.7);
}

ActionList SuccessList() {
  ActionList list;
  AddLabel(list, "ImgSuccess");
  return list;
}

ActionList PerfectList() {
  ActionList list;
  AddLabel(list, "ImgPerfect");
  Steps(list, "ImgCrown").Show(0.2).Opacity(0, 0.2).FadeTo(1, 0.2, 0.2).RotateTo(-35, 0.2, 0.2).RotateTo(0, 0.2, 0.4);
  Steps(list, "ImgCrownLight").Show(0.6).FadeTo(0, 0.6, 0.6).ScaleTo(2, {}, 0.6, 0.6);
  return list;
}

ActionList BestList() {
  ActionList list;
  Steps(list, "ImgBest").Show().Scale(0.07, 1).ScaleTo(1.11, 1, 0.3).ScaleTo(1, {}, 0.1, 0.3);
  Steps(list, "ImgBestText").Show(0.4).Scale(1.08, 0.2, 0.4).ScaleTo(2.06, 1.12, 0.2, 0.4).ScaleTo(1, {}, 0.2, 0.6);
  return list;
}

// The star must be 1 to 3, since it indexes STARTS from 1. Star 2 appears at 0.6, overshoots until
// 0.8 and settles at 0.9, while star 3 has already started at 0.7, so the two overlap.
ActionList StarList(int star) {
  constexpr Number STARTS[] = {0.4, 0.6, 0.7};
  const Number at = STARTS[star - 1];
  ActionList list;
  Steps(list, Text("ImgStar", star))
      .Show(at)
      .Scale(0.45, 0.23, at)
      .Opacity(0.3, at)
      .ScaleTo(1.26, 0.98, 0.2, at)
      .FadeTo(1, 0.2, at)
      .ScaleTo(1, {}, 0.1, at + 0.2);
  return list;
}

ActionList FailureList() {
  ActionList list;
  for (const char* control : {"ImgBg", "ImgFailedBg", "ImgFailedText"}) {
    Steps(list, control).Show().Scale(0.08, 1.05).ScaleTo(1, {}, 0.3);
  }
  // MoveTo names a destination only; the starting point (0.5, 0.9) is set by Fail before this list
  // runs.
  Steps(list, "ImgLeaf")
      .Show()
      .Opacity(0.2)
      .Rotate(0)
      .RotateTo(-45, 0.4)
      .RotateTo(0, 0.4, 0.4)
      .FadeTo(1, 0.8)
      .MoveTo(0.54, 0.8, 0.8);
  return list;
}

ActionList StillList() {
  ActionList list;
  for (const char* control : {"ImgBg", "ImgTitleBg", "ImgTitle", "ImgLWing", "ImgRWing"}) Steps(list, control).Show();
  // Matches the mirrored pose in which PassList leaves this wing.
  Steps(list, "ImgRWing").Scale(-1, 1);
  return list;
}

ActionList StillBestList() {
  ActionList list;
  Steps(list, "ImgBest").Show();
  Steps(list, "ImgBestText").Show();
  return list;
}

class CasualGameResult final : public Window {
 public:
  using Window::Window;

  void OnOpen(const CasualGameResultArgs& args) {
    result_ = args.result;
    SetTxt("TxtScore", Text("得分: ", result_.score));
    SetTxt("TxtHighScore", Text("历史最高记录 ", result_.highScore));
    // Each branch shows just the images it needs, so the rest must be hidden first. This has to
    // come before the branches below, or it would hide what they have shown.
    for (const char* effect : EFFECTS) Hide(effect);
    Hide("BtnAgain");
    OnClick("BtnBonus", [this] { Collect(); });
    OnClick("BtnReturn", [this] {
      Close();
      game.Get<CasualGame>().exitGame();
    });
    // Tested before args.first, so a result without stars takes the failure branch even on a first
    // showing.
    if (result_.stars <= 0) return Fail();
    if (args.first) return Celebrate();
    Still();
  }

 private:
  void Fail() {
    Hide("BtnBonus");
    Show("BtnReturn");
    Bind<Control>("ImgLeaf").SetPosition({0.5, 0.9});
    Run(FailureList());
  }

  // With BtnReturn hidden, the player goes on through BtnBonus, and so through Collect.
  void Celebrate() {
    Show("BtnBonus");
    Hide("BtnReturn");
    // These lists start together and run side by side, so the star delays count from the same
    // moment as the title's.
    Run(PassList());
    Run(result_.stars >= 3 ? PerfectList() : SuccessList());
    // Equality is the whole test: a score of 80 with a highScore of 80 shows the banner, whether
    // or not the record is new.
    if (result_.score == result_.highScore) Run(BestList());
    for (int star = 1; star <= result_.stars; ++star) Run(StarList(star));
  }

  // Shows the end of the celebration without its movement. The passing lights stay hidden, and
  // BtnBonus is hidden so that the rewards are not offered again.
  void Still() {
    Hide("BtnBonus");
    Show("BtnReturn");
    Run(StillList());
    if (result_.score == result_.highScore) Run(StillBestList());
    if (result_.stars >= 3) {
      Show("ImgPerfect", "ImgCrown");
    } else {
      Show("ImgSuccess");
    }
    for (int star = 1; star <= result_.stars; ++star) Show(Text("ImgStar", star));
  }

  void Run(const ActionList& list) const { Bind<Control>("ImgBg").SpawnActions(list); }

  // Gathers the rewards in display order: attribute, energy if above 0, then items. A result
  // without a bonus still lists its items, and an empty list still opens the reward window.
  void Collect() {
    std::vector<BonusEntry> list;
    if (result_.bonus) {
      if (std::optional<BonusEntry> attribute = AttributeBonus(*result_.bonus)) list.push_back(std::move(*attribute));
      if (result_.bonus->energy > 0) list.push_back(AmountBonus(BonusType::Energy, result_.bonus->energy));
    }
    for (const GameResult::Item& item : result_.item) list.push_back(ItemBonus(item.id, item.count));
    Close();
    game.Get<Ui>().OpenWindow(UI_BONUS,
                              {.tbList = std::move(list), .fnCallback = [&ui = game.Get<Ui>(), result = result_] {
                                 // Works on the captured copy of the result, not on this window,
                                 // which is closed by then. The argument first is left at its
                                 // default.
                                 ui.OpenWindow(UI_CASUALGAME_RESULT, {.result = result});
                               }});
  }

  GameResult result_;
};

class CasualGameBonus final : public Window {
 public:
  using Window::Window;

  void OnOpen(const CasualGameBonusArgs& args) {
    args_ = args;
    // OpeningList sets this button's opacity to 0, so the enlarged tap area is not seen.
    Bind<Control>("BtnContinue").SetSize({1.0, 1.0});
    Bind<Control>("ImgBg").SpawnActions(OpeningList());
    // A missing bonus becomes a default one, which lets both steps below read it without a check.
    const GameResult::Bonus bonus = args_.result.bonus.value_or(GameResult::Bonus{});
    if (args_.step == 1) {
      if (std::optional<BonusEntry> attribute = AttributeBonus(bonus)) {
        SetImage("ImgBonus", attribute->image);
        SetTxt("TxtBonus", attribute->title);
      }
    } else {
      SetImage("ImgBonus", "image/ui/common/energy_reward_size_2");
      SetTxt("TxtBonus", Text("体力 +", bonus.energy));
    }
    OnClick("BtnContinue", [this] { Continue(); });
  }

 private:
  static ActionList OpeningList() {
    ActionList list;
    Steps(list, "BtnContinue").Opacity(0);
    Steps(list, "ImgBg").Scale(0.72, 0.36).ScaleTo(1.08, 1.1, 0.4).ScaleTo(1, {}, 0.3, 0.4);
    constexpr Number SCALES[] = {0.3, 0.2, 0.1};
    constexpr Number OPACITIES[] = {0.6, 1.0, 0.6};
    constexpr Number GROWN[] = {9, 8, 6};
    constexpr Number FADED[] = {0, 0.1, 0};
    for (int light = 0; light < 3; ++light) {
      // The arrays hold one entry per light. The first goes from scale 0.3 to 9 and from opacity
      // 0.6 to 0; the second stops at opacity 0.1, so it needs the closing Hide to vanish.
      Steps(list, Text("ImgLight", light + 1))
          .Scale(SCALES[light])
          .Opacity(OPACITIES[light])
          .RotateTo(72, 0.7)
          .ScaleTo(GROWN[light], {}, 0.7)
          .FadeTo(FADED[light], 0.7)
          .Hide(0.7);
    }
    return list;
  }

  // Step 2 opens only from step 1 and only with energy above 0, so the chain ends after two
  // windows at most. With energy 5 the order is step 1, step 2, result; with 0 or no bonus the
  // result follows step 1 directly.
  void Continue() {
    Close();
    const Number energy = args_.result.bonus ? args_.result.bonus->energy : 0;
    if (args_.step == 1 && energy > 0) {
      game.Get<Ui>().OpenWindow(UI_CASUALGAME_BONUS, {.result = args_.result, .step = 2});
    } else {
      game.Get<Ui>().OpenWindow(UI_CASUALGAME_RESULT, {.result = args_.result});
    }
  }

  CasualGameBonusArgs args_;
};

}  // namespace

// Both classes are local to this file, so this function is how the rest of the program gets to
// them, through their window ids.
void RegisterCasualGameResult(Ui& ui) {
  ui.AddClass<CasualGameResult>(UI_CASUALGAME_RESULT);
  ui.AddClass<CasualGameBonus>(UI_CASUALGAME_BONUS);
}

}  // namespace perlan::client
