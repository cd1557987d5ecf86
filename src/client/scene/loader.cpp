/*
 * Carries a change of scene from the request to the moment the new scene is playable. LoadScene
 * settles the real destination, lets both scripts object, clears the old scene and starts the
 * pieces of work, each of which raises LoadingCounter. Their callbacks lower it again, and
 * whichever brings it to zero runs FinishChange, which fills the scene and enters its script.
 * SceneInfo holds the scene being prepared, while script_ stays null from the departure until the
 * new figures are loaded. Features hook in through the step lists, which run at fixed points
 * between these stages.
 */
#include "client/runtime/client.h"
#include "client/runtime/timer.h"
#include "client/scene/script.h"
#include "common/time.h"
#include "core/bee/bee.h"
#include "core/bestie/constants.h"
#include "core/player/protocol.h"
#include "core/shared/clock_value.h"
#include "host/sound.h"

namespace perlan::client {
namespace {

constexpr Number MIN_LOADING_SECONDS = 1.5;
constexpr Number FOLLOW_STAR_DISTANCE = 0.22;
constexpr int GUIDE_ENCOUNTERS_OPEN = 45;
constexpr std::string_view FIRST_HOME = "sh_home";
constexpr std::string_view AWARDS_SCENE = "los_angeles_awards";

}  // namespace

void SceneLoader::LoadScene(std::string_view name, std::optional<FlightRecord> flight) {
  if (Loading) return;
  const SceneSetting* target = Route(std::string(name));
  if (!target) return;
  asked_.Run();
  // The local copy keeps the old script alive after script_ has let go of it.
  const std::shared_ptr<SceneClass> leaving = script_;
  std::shared_ptr<SceneClass> entering = scene.MakeScript(*target);
  // The old script is asked first, and if it refuses, the new one is not asked. Nothing has been
  // torn down yet, so a refusal leaves the current scene as it was.
  if ((leaving && !leaving->OnCheckLeave()) || !entering->OnCheckEnter()) return;

  LeaveFor(*target);
  LoadingSceneCartoon = true;
  if (flight) {
    ShowTravelScreen(std::move(*flight));
  } else {
    ShowLoadingScreen(target->name);
  }
  RequestLoadScene(*target, std::move(entering));

  ++LoadSceneCount;
  counted_.Run();
}

void SceneLoader::AddRoute(std::string_view scene, std::function<std::string()> route) {
  // One route per scene: a second one for the same name is an error, not a replacement.
  Ensure(routes_.emplace(scene, std::move(route)).second, Text("a second route to ", scene));
}

void SceneLoader::SetEncounterSource(std::function<bool()> download, std::function<bool()> arrived) {
  downloadEncounters_ = std::move(download);
  encountersArrived_ = std::move(arrived);
}

// Where a change to that scene really leads; nowhere while it has yet to be bought.
const SceneSetting* SceneLoader::Route(std::string_view name) {
  if (scene.IsUnboughtScene(name)) {
    scene.OfferScene(std::string(name));
    return nullptr;
  }
  if (name == core::BESTIE_SCENE && LoadSceneCount < 1) name = core::BESTIE_SEPARATE_GOTO_SCENE;
  if (const auto* route = Find(routes_, name)) {
    // The redirect goes through Route again, so the scene it names must pass the same checks,
    // including the one for purchase. Two routes that point at each other would never end.
    if (const std::string redirect = (*route)(); !redirect.empty()) return Route(redirect);
  }
  if (name == AWARDS_SCENE && core.Get<core::Me>().GetGuideInfo() <= 1 && game.Get<Client>().IsNixaAudit()) {
    game.Get<Client>().PostSync(core::action::SET_NIXA_AUDIT);
    return Route(core::NIXA_AUDIT_SCENE);
  }

  // The guide's two flashbacks are over once their tasks are.
  const std::optional<int> step = FemaleGuideStep();
  if (step == 0 && name == AWARDS_SCENE && IsTaskDone(100001)) name = FIRST_HOME;
  if (step == 22 && name == "sh_downtowm" && IsTaskDone(100005)) name = FIRST_HOME;

  const SceneSetting* target = scene.GetSceneSetting(name);
  if (!target) target = &Require(scene.GetSceneSetting(DEFAULT_SCENE), "the scene list lacks the default scene");
  // A bee scene that is invalid at this time leads to the scene of its first trigger instead,
  // which is checked from the start like any other.
  if (core.Get<core::Bee>().GetBeeSceneSetting({}, target->name) && core.Get<core::Me>().InvalidBeeScene(game.Now())) {
    return Route(target->trigger.empty() ? "" : target->trigger.front().scene.value_or(""));
  }
  return target;
}

bool SceneLoader::IsTaskDone(int taskId) const { return core.Get<core::Me>().GetTaskStatus(taskId) == true; }

void SceneLoader::LeaveFor(const SceneSetting& target) {
  stage.PickAllObj();
  // Looked up before ClearScene, since the name of the current scene does not survive the change.
  const SceneSetting* left = scene.GetSceneSetting(current_);
  LeaveCurrentClass();
  // The plane's exit is the scene from which it was boarded. Reloading the plane itself must not
  // overwrite that, hence the comparison with the target.
  if (target.name == PRIVATE_PLANE && left && left != &target && left->plane) scene.SetPlaneExit(left->name);

  Loading = true;
  leaving_.Run();
  scene.ClearScene();
}

void SceneLoader::ShowLoadingScreen(const std::string& target) {
  const std::optional<int> step = target == FIRST_HOME ? FemaleGuideStep() : std::nullopt;
  if (step == 1 || step == 22 || std::ranges::any_of(recallScreens_, [](const auto& wanted) { return wanted(); })) {
    loadingScreen_ = UI_LOADINGRECALL;
    game.Get<Ui>().OpenWindow(UI_LOADINGRECALL, {.text = step == 22 ? "带珀岚摆脱狗仔" : ""});
  } else {
    loadingScreen_ = UI_LOADING;
    if (!game.Get<Ui>().WindowVisible(UI_LOADING)) game.Get<Ui>().OpenWindow(UI_LOADING);
  }
  // The screen counts as a piece of work of its own, so even a scene whose images are ready at
  // once stays covered for MIN_LOADING_SECONDS.
  AddCount();
  LoadingRecallTimer = game.Get<Timer>().SetTimer(MIN_LOADING_SECONDS, [this] {
    LoadingRecallTimer = {};
    OnLoadingScreenDone();
  });
}

void SceneLoader::ShowTravelScreen(FlightRecord flight) {
  loadingScreen_ = UI_LOADINGFLIGHT;
  const auto arrived = [this] {
    if (inGame_) OnLoadingScreenDone();
  };
  // The change waits for the travel screen only if it really opened. Otherwise nothing is counted,
  // as no callback would come to take the count back.
  LoadingSceneCartoon = game.Get<Ui>().OpenWindow(UI_LOADINGFLIGHT, {std::move(flight), arrived}) == Opening::Opened;
  if (LoadingSceneCartoon) AddCount();
}

void SceneLoader::OnLoadingScreenDone() {
  // The exchange lets the screen be counted off once only, however often its end is reported.
  if (std::exchange(LoadingSceneCartoon, false)) SubtractCount();
}

void SceneLoader::RequestLoadScene(const SceneSetting& target, std::shared_ptr<SceneClass> script) {
  // By night only the layout comes from the replacement scene; name, NPCs, music and the rest stay
  // those of the target.
  const bool byNight = target.replace_scene && isReplaceTime(game.Now());
  const std::string path = Text("client/scene/", byNight ? *target.replace_scene : target.name, "/layout.json");
  auto layout = core.settings.Json<std::vector<SceneLayout>>(path);
  // Layers are added from the lowest up. The stable sort keeps entries of the same layer in the
  // order of the file.
  std::stable_sort(layout.begin(), layout.end(), [](const auto& a, const auto& b) { return a.layer < b.layer; });
  SceneInfo = {&target, std::move(script), std::move(layout)};

  // The download is the last condition because calling it starts it. It must not go out for scenes
  // without encounters or before the guide has come that far.
  awaitsEncounters_ = target.encounter > 0 && core.Get<core::Me>().GetGuideInfo() >= GUIDE_ENCOUNTERS_OPEN &&
                      downloadEncounters_ && downloadEncounters_();
  if (awaitsEncounters_) AddCount();
  requested_.Run(target);

  // Flag and count must be in place before the preload is asked for, because OnPreloadImageOver
  // may be called directly below and does nothing without the flag.
  awaitsImages_ = true;
  AddCount();
  // Without a preload the images are simply read as they are added.
  if (!stage.PreloadImages(GetProLoadImgList())) OnPreloadImageOver();
}

std::vector<std::string> SceneLoader::GetProLoadImgList() const {
  std::vector<std::string> images;
  for (const SceneLayout& layer : SceneInfo->tbLayout) {
    for (const SceneLayout::Picture& picture : layer.images) images.push_back("image/scene/" + picture.src);
  }
  return images;
}

bool SceneLoader::isReplaceTime(TimeStamp time) const {
  // On the clock of UTC+8, which turns at its own midnight: 07:00 is still night, 07:01 is day.
  const int clock = core::ClockValue(time) % (24 * core::CLOCK_HOUR);
  // The span crosses midnight, so either end is enough: 2330 passes the first test, 300 the
  // second, and 1200 neither.
  return clock >= 1900 || clock <= 700;
}

void SceneLoader::OnPreloadImageOver() {
  // A report that comes twice, or after ForgetScene has dropped the change, ends here. Otherwise
  // it would lower a count that it does not own.
  if (!std::exchange(awaitsImages_, false)) return;
  LoadCurrentScene();
  // The script adjusts a copy, so what it changes for this visit does not reach the shared scene
  // list.
  CurrentSetting = *SceneInfo->setting;
  SceneInfo->tbScene->OnSpecialize(*CurrentSetting);
  current_ = SceneInfo->setting->name;
  named_.Run();
  if (CurrentSetting->scene_offset) scene.MoveOffset(*CurrentSetting->scene_offset);
  // Last, because it may finish the whole change, which relies on the setting and the name set
  // above.
  SubtractCount();
}

void SceneLoader::OnEncounterDownloadOver() {
  if (std::exchange(awaitsEncounters_, false)) SubtractCount();
}

void SceneLoader::LoadCurrentScene() {
  const bool zOrdered = SceneInfo->setting->zordered;
  const host::ImageLook look{.anchor = zOrdered ? std::nullopt : std::optional(Point{0, 0})};
  stage.Reset(zOrdered);
  for (const SceneLayout& layer : SceneInfo->tbLayout) {
    stage.AddLayer(layer.layer, layer.ar, zOrdered);
    for (const auto& [src, offset] : layer.images)
      stage.AddImage("image/scene/" + src, {layer.layer, offset[0], offset[1]}, look);
  }
}

void SceneLoader::SubtractCount() {
  Ensure(LoadingCounter > 0, "nothing of the scene is being loaded");
  // With encounters the count goes 1 for the screen, 2 for the download and 3 for the images. The
  // three reports bring it back to 0 in whatever order they come.
  if (--LoadingCounter == 0) FinishChange();
}

void SceneLoader::FinishChange() {
  const SceneSetting& target = *SceneInfo->setting;
  arrived_.Run(target);
  game.Get<Ui>().CloseWindow(loadingScreen_);
  PlayMusic(target.music);
  stage.OverlayFadeOut();
  // Cleared before the script enters, so that OnEnter may itself start another change; LoadScene
  // would refuse it otherwise.
  Loading = false;

  scene.LoadPlayer();
  scene.LoadTraffic();
  scene.LoadTrigger();
  scene.LoadNpc();
  scene.LoadPet();
  scene.LoadWeddingPhoto();
  scene.LoadNeighborNpc();
  // Set only after the figures are loaded, so GetCurrentClass is still null in the calls above.
  // The local copy keeps the script alive if OnEnter leaves the scene.
  const std::shared_ptr<SceneClass> script = script_ = SceneInfo->tbScene;
  script->OnEnter();
  // If OnEnter has already moved on to another scene, the remaining steps would act on the wrong
  // one.
  if (script->HasLeft()) return;

  game.Get<Ui>().ShowMainUi();
  shown_.Run();
  scene.SceneRefresh();
  settled_.Run();
}

void SceneLoader::PlayMusic(const std::optional<std::string>& music) {
  if (!music) {
    game.host.sound.StopMusic();
  } else if (music != music_) {
    game.host.sound.PlayMusic("audio/music/" + *music, true);
  }
  music_ = music;
}

Number SceneLoader::GetFollowStarOffset(int layer) const {
  const SceneLayout* found = SceneInfo ? FindBy(SceneInfo->tbLayout, &SceneLayout::layer, layer) : nullptr;
  // The distance shrinks as the layer's ar grows: 0.22 for 1, 0.11 for 2. An unknown layer counts
  // as 1.
  return FOLLOW_STAR_DISTANCE / (found ? found->ar : 1);
}

void SceneLoader::LeaveCurrentClass() {
  // script_ is emptied before Leave runs, so code called from there already finds no current
  // script.
  if (const std::shared_ptr<SceneClass> script = std::exchange(script_, nullptr)) script->Leave();
}

void SceneLoader::ForgetScene() {
  current_.clear();
  script_.reset();
  decorating_.reset();
  SceneInfo.reset();
  LoadingCounter = 0;
  // With both flags down, late reports of the dropped change are ignored instead of lowering the
  // next one's count.
  awaitsEncounters_ = awaitsImages_ = false;
}

void SceneLoader::StopLoading() {
  // The timer must not fire after the logout, when the work it would count off is gone.
  game.Get<Timer>().EndTimer(LoadingRecallTimer);
  Loading = LoadingSceneCartoon = inGame_ = false;
  LoadSceneCount = 0;
  // With no tune remembered, the next login starts its music even if it is the same one.
  music_.reset();
}

}  // namespace perlan::client
