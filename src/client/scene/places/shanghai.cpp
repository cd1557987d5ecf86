// Shanghai: the default scene, the boutique and the shopping street.
#include "client/guide/guide.h"
#include "client/guide/windows.h"
#include "client/scene/places/place.h"
#include "client/shop/windows.h"

namespace perlan::client {
namespace {

// Both ends count, and an empty step lies in no range.
bool Between(std::optional<int> step, int first, int last) { return step && *step >= first && *step <= last; }

class ShNewWorld final : public PlaceScript {
 public:
  using PlaceScript::PlaceScript;

  void OnSpecialize(SceneSetting& setting) override {
    MarkPartyVenue(setting);
    // At step 7 the scene gets a view offset of its own on layer 3, the layer where OnEnter puts
    // its arrow.
    if (FemaleStep() == 7) setting.scene_offset = core::ViewOffset{3, 0.0955};
  }

  void OnEnter() override {
    if (!FemaleAt({7, 47})) return;
    // On entering, the hint opens without the usual tests. The arrow is added here and not in
    // OnRefresh, which would add one more at each call.
    Hint(3, std::nullopt, 0.795117, false);
    AddArrow(GUIDE_DOWN_ARROW, {3, 0.711151, 0.589974});
  }

  void OnRefresh() override {
    const std::optional<int> step = FemaleStep();
    // On a refresh the tested form is used, so a hint that is already open isn't opened again.
    if (FemaleAt({7, 47})) Hint(3, std::nullopt, 0.795117);
    if (step == 34) Hint(3, std::nullopt, 0.988117);
    if (!InGuideRun(step)) return;
    // Arrow and text come and go together, so the state of the slot stands for both. Opening the
    // airport list removes them, and closing it brings them back at the next refresh.
    if (scene.IsAirportListOpen() && SlotFilled()) {
      EmptySlot();
      DeleteGuideText();
    } else if (!scene.IsAirportListOpen() && !SlotFilled()) {
      FillSlot(GUIDE_ARROW_AIRPLANE, {4, 0.371094, 0.826823});
      ShowGuideText(
          {"image/ui/guide/guide_frame_top_left", {4, 0.445, 0.56}, {0.5, 0}, "点击进行场景切换", {0.396, 0.525}});
    }
    Hint(4, 0.312907, std::nullopt);
  }

 private:
  static bool InGuideRun(std::optional<int> step) {
    // The gaps count: step 20 or 45 shows no airport mark, and step 47 has the arrow from OnEnter
    // instead.
    return Between(step, 12, 18) || Between(step, 25, 32) || Between(step, 41, 43) || Between(step, 49, 53);
  }
};

class ShShop final : public PlaceScript {
 public:
  using PlaceScript::PlaceScript;

  void OnEnter() override {
    const std::optional<int> step = FemaleStep();
    // Step 15 is left out because OnRefresh adds the arrow for it.
    if (Between(step, 16, 30) || Between(step, 41, 43)) arrow_ = AddArrow(GUIDE_DOWN_ARROW, ARROW);
  }

  bool OnNpcChatTouched(SceneId) override {
    const std::optional<int> step = FemaleStep();
    // Before step 11 the touch is answered with true and nothing else happens here. The check for
    // a value keeps players without a step out of this branch.
    if (step && *step < 11) return true;
    // Touching the clerk fulfils step 11, so the guide moves on. Asking whether the text is shown
    // ties this to the prompt, so that a touch without it doesn't advance the guide. At step 12
    // just the text goes.
    if (step == 11 && GuideTextShown()) {
      DeleteGuideText();
      game.Get<Guide>().GuideNext();
    } else if (step == 12 && GuideTextShown()) {
      DeleteGuideText();
    }
    return false;
  }

  void OnRefresh() override {
    const std::optional<int> step = FemaleStep();
    if ((step == 11 || step == 12) && !GuideTextShown()) {
      // The prompt waits until both the chat and the shop window are closed, so it returns if the
      // player closes them while still at step 11 or 12.
      if (!game.Get<Ui>().WindowVisible(UI_CHAT) && !game.Get<Ui>().WindowVisible(UI_SHOP)) {
        ShowGuideText({"image/ui/guide/guide_frame_right",
                       {2, 0.410381, 0.676198},
                       {0.5, 0},
                       "和营业员对话选购礼服",
                       {0.350381, 0.656198}});
      }
      return;
    }
    if (step == 15 && !arrow_) {
      // The arrow comes first and the hint at a later refresh. The id in arrow_ keeps a second
      // arrow from being added.
      arrow_ = AddArrow(GUIDE_DOWN_ARROW, ARROW);
      return;
    }
    // The window is tested here because the last argument turns off Hint's own tests.
    if (step == 15 && !game.Get<Ui>().WindowVisible(UI_GUIDEARROW)) Hint(2, 0.02, std::nullopt, false);
  }

 private:
  static constexpr Spot ARROW{2, 0.06604, 0.576148};

  SceneId arrow_;
};

class ShNanjingRoad final : public PlaceScript {
 public:
  using PlaceScript::PlaceScript;

  void OnSpecialize(SceneSetting& setting) override {
    MarkPartyVenue(setting);
    const std::optional<int> step = FemaleStep();
    // At step 11 the first magazine door and all Waldorf doors are locked; at step 17 every
    // magazine door is; from step 18 none is locked here. The check for a value matters, as an
    // empty step would compare as less than 18.
    if (step && *step < 18) LockFirstTo(setting, "sh_magazine");
    if (step == 17) LockAllTo(setting, "sh_magazine");
    if (step && *step < 12) LockAllTo(setting, "sh_waldorf");
  }

  void OnEnter() override {
    if (FemaleAt({12, 53})) AddArrow(GUIDE_DOWN_ARROW, {2, 0.253486, 0.614063});
    // At step 34 the arrow is drawn on entering; at step 18 OnRefresh draws it, as that step may
    // be reached during the visit.
    if (FemaleStep() == 34) AddArrow(GUIDE_DOWN_ARROW, SHOOT_ARROW);
    StartPassing({{.nLayer = 3,
                   .tbFrom = {1.2, -0.07},
                   .tbTo = {-0.3, -0.07},
                   .nDuration = 2.5,
                   .bFlip = true,
                   .nScale = 3.2,
                   .sImage = "image/scene/anim/pudong_taxi",
                   .sSound = CAR_SOUND}},
                 {10, 30});
    PlayAmbience(OUTDOOR_SOUND);
  }

  void OnRefresh() override {
    const std::optional<int> step = FemaleStep();
    // These two rows hold for either sex.
    if (step == 41 || Between(Step(), 47, 52)) {
      // Here the slot holds an arrow without a guide text, so the text needs no care.
      if (scene.IsAirportListOpen() && SlotFilled()) {
        EmptySlot();
      } else if (!scene.IsAirportListOpen() && !SlotFilled()) {
        FillSlot(GUIDE_RIGHT_ARROW, {3, 0.28521875, 0.841984});
      }
    }
    if (FemaleAt({12, 53})) Hint(2, 0.1951, std::nullopt);
    // Refreshes repeat while the step stays 18, and AddArrow adds an image at each call, so the
    // flag limits it to one.
    if (step == 18 && !shootArrowShown_) {
      AddArrow(GUIDE_DOWN_ARROW, SHOOT_ARROW);
      shootArrowShown_ = true;
    }
    if (FemaleAt({18, 34})) Hint(2, 0.57, 0.682);
    if (Between(step, 41, 43) || Between(step, 47, 52)) Hint(3, 0.2501, std::nullopt);
  }

  void OnLeave() override { StopScenery(); }

 private:
  static constexpr Spot SHOOT_ARROW{2, 0.622642, 0.614063};

  bool shootArrowShown_ = false;
};

}  // namespace

void RegisterShanghai(Scene& scene) {
  scene.AddClass<ShNewWorld>("sh_new_world");
  scene.AddClass<ShShop>("sh_shop");
  scene.AddClass<ShNanjingRoad>("sh_nanjing_road");
}

}  // namespace perlan::client
