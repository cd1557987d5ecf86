// Hong Kong: the business district with its bus and taxis, Kowloon, and the pet shop.
#include "client/scene/places/place.h"

namespace perlan::client {
namespace {

constexpr char HK_TAXI[] = "image/scene/anim/hk_taxi";

// The taxis that cross both Hong Kong streets.
std::vector<PassingRow> Taxis() {
  // The two rows run in opposite directions with one image: the layer 3 taxi goes from x -0.5 to
  // 1.5 at scale 3, the layer 4 taxi from 1.5 to -0.5, mirrored and at scale 6.
  return {{.nLayer = 3,
           .tbFrom = {-0.5, -0.1},
           .tbTo = {1.5, -0.1},
           .nDuration = 2.5,
           .nScale = 3,
           .sImage = HK_TAXI,
           .sSound = CAR_SOUND},
          {.nLayer = 4,
           .tbFrom = {1.5, -0.7},
           .tbTo = {-0.5, -0.7},
           .nDuration = 2,
           .bFlip = true,
           .nScale = 6,
           .sImage = HK_TAXI,
           .sSound = CAR_SOUND}};
}

class HkCentral final : public PlaceScript {
 public:
  using PlaceScript::PlaceScript;

  void OnSpecialize(SceneSetting& setting) override { MarkPartyVenue(setting); }

  void OnEnter() override {
    std::vector<PassingRow> rows{{.nLayer = 2,
                                  .tbFrom = {1.3, 0.18},
                                  .tbTo = {-0.3, 0.18},
                                  .nDuration = 7,
                                  .nScale = 4,
                                  .sImage = "image/scene/anim/hk_bus"}};
    Append(rows, Taxis());
    // StartPassing gives each row a timer of its own, so the bus and the taxis run independently.
    // With a draw of 5 the bus first appears after 5 + 7 = 12, the layer 3 taxi after 5 + 2.5 =
    // 7.5.
    StartPassing(std::move(rows), {5, 20});
  }

  // A pass sets the timer for the next one, so the traffic goes on until StopScenery ends it.
  void OnLeave() override { StopScenery(); }
};

class HkKowloon final : public PlaceScript {
 public:
  using PlaceScript::PlaceScript;

  // Of two job doors, the later one leads to the studio.
  void OnSpecialize(SceneSetting& setting) override { OpenJobEntry(LastOfType(setting, SCENE_TYPE_JOB), setting.name); }

  void OnEnter() override { StartPassing(Taxis(), {15, 40}); }
  void OnLeave() override { StopScenery(); }
};

class HkPets final : public PlaceScript {
 public:
  using PlaceScript::PlaceScript;

  // PlayAmbience notes the sound's id, so StopScenery can stop it although no passes were started
  // here.
  void OnEnter() override { PlayAmbience("audio/sound/sound_pet_shop_env"); }
  void OnLeave() override { StopScenery(); }
};

}  // namespace

void RegisterHongKong(Scene& scene) {
  scene.AddClass<HkCentral>("hk_central");
  scene.AddClass<HkKowloon>("hk_kowloon");
  scene.AddClass<HkPets>("hk_pets");
}

}  // namespace perlan::client
