/*
 * Places a scene's stations and airports and runs the list of destinations that each one opens.
 * LoadTraffic ties every trigger to the index of its point; a touch goes through OnTrafficTrigger
 * to SetTrafficSection, which builds one page of rows, and the chosen row comes back through
 * OnTrafficListTouched, which turns the page, cancels or hands over to Depart. AirportListOpen
 * holds the single open list, whose trigger stays disabled until CloseList. The guide can refuse
 * the whole list or one destination.
 */
#include "client/scene/script.h"
#include "client/scene/selection_rows.h"
#include "core/guide/constants.h"
#include "core/player/player.h"

namespace perlan::client {
namespace {

// A longer list gives its last row to "其他城市".
constexpr int MAX_CITYVIEW = 6;
constexpr int PRIVATE_PLANE_HOME = 22;
constexpr int GUIDE_TRAVEL_OPEN = 8;

// Points at the row that the guide wants chosen.
struct ListArrow {
  // Both ends count: {12, 18} holds from step 12 through step 18.
  int firstStep;
  int lastStep;
  std::string_view scene;  // any, when empty
  Spot spot;
};
constexpr Spot BEIJING_FIRST_ROW{4, 0.400678, 0.6596354166666667};
constexpr Spot NEW_WORLD_FIRST_ROW{4, 0.30921875, 0.6596354166666667};
constexpr Spot NEW_WORLD_SECOND_ROW{4, 0.30921875, 0.5596354166666667};
constexpr Spot NANJING_ROAD_SECOND_ROW{3, 0.26121875, 0.631984};
constexpr std::array<ListArrow, 12> LIST_ARROWS{{
    {47, 47, "bj_wangfujing", {4, 0.400678, 0.5696354166666667}},
    {34, 34, "bj_wangfujing", BEIJING_FIRST_ROW},
    {53, 53, "bj_wangfujing", BEIJING_FIRST_ROW},
    {25, 25, "", NEW_WORLD_SECOND_ROW},
    {12, 18, "sh_new_world", NEW_WORLD_FIRST_ROW},
    {53, 53, "sh_new_world", NEW_WORLD_FIRST_ROW},
    {26, 32, "sh_new_world", NEW_WORLD_SECOND_ROW},
    {47, 47, "sh_nanjing_road", {3, 0.26121875, 0.731984}},
    {41, 41, "sh_nanjing_road", NANJING_ROAD_SECOND_ROW},
    {49, 52, "sh_nanjing_road", NANJING_ROAD_SECOND_ROW},
    {41, 41, "sh_new_world", NEW_WORLD_SECOND_ROW},
    {49, 52, "sh_new_world", NEW_WORLD_SECOND_ROW},
}};

bool IsPaged(const TrafficPoint& point) { return Count(point.destination) > MAX_CITYVIEW; }

// A paged list keeps one of its six rows for turning the page, so it shows five destinations at a
// time. With eight, page 0 has indexes 0 to 4, page 1 has 5 to 7 and page 2 is empty: the start is
// capped at the list's size, since a subspan may not begin beyond it. Six destinations still fit
// on one page. The span views the point's own vector and must not outlive a change to it.
std::span<const TrafficDestination> PageOf(const TrafficPoint& point, int page) {
  const size_t perPage = IsPaged(point) ? MAX_CITYVIEW - 1 : MAX_CITYVIEW;
  const auto rest = std::span(point.destination).subspan(std::min(page * perPage, point.destination.size()));
  return rest.first(std::min(perPage, rest.size()));
}

}  // namespace

const TrafficPoint& SceneTravel::PointOf(SceneId trigger) const {
  return scene.GetCurrentSetting()->traffic.at(TrafficInfo.at(trigger));
}

void SceneTravel::LoadTraffic() {
  SceneSetting& here = *scene.GetCurrentSetting();
  if (here.name == PRIVATE_PLANE && !core.Get<core::Me>().GetHomeInfo(PRIVATE_PLANE_HOME)) return;
  if (!TrafficInfo.empty() || FemaleGuideStep().value_or(0) < GUIDE_TRAVEL_OPEN) return;
  for (size_t index = 0; index < here.traffic.size(); ++index) {
    TrafficPoint& point = here.traffic[index];
    // Edits the setting's own list, so the pages built later from PointOf already hold the change.
    // The check for a filled TrafficInfo above keeps a second call from inserting the wedding
    // scene again.
    AdjustDestinations(point.destination);
    const SceneId trigger = stage.AddTrigger(point.image, point.position);
    TrafficInfo[trigger] = index;
    stage.SetCaption(trigger,
                     point.loadingflight == BY_TRAIN ? host::Caption{"train", "车站"} : host::Caption{"plane", "机场"});
    if (point.halo) stage.AddImage(*point.halo, point.position);
    stage.AddImage(point.image, point.position);
  }
}

void SceneTravel::AdjustDestinations(std::vector<TrafficDestination>& destinations) const {
  // The order is a priority: the first flag that has a scene in WeddingList and passes
  // JudgeTaskProperty puts that scene at the top of the list, and the break leaves the later flags
  // out, so at most one is added.
  for (const std::string_view flag : {"unlock_island", "unlock_church", "unlock_provence"}) {
    const std::string* wedding = Find(scene.GetWorld().WeddingList, flag);
    if (!wedding || !core.Get<core::Me>().JudgeTaskProperty(flag)) continue;
    destinations.insert(destinations.begin(), {.scene = *wedding});
    break;
  }
  if (core.Get<core::Me>().IsAuditor())
    std::erase_if(destinations, [](const TrafficDestination& to) { return to.scene == OWN_GARDEN; });
}

bool SceneTravel::OnTrafficTrigger(SceneId trigger) {
  if (!TrafficInfo.contains(trigger)) return false;
  RemoveGuideArrow();
  if (RefusesToOpen()) return true;
  // Only the scene's first point gets the arrow, and with it the steps that features added. The
  // old arrow is already gone, so reopening doesn't leave two.
  if (TrafficInfo[trigger] == 0) ShowGuideArrow();
  SetTrafficSection(trigger, 0);
  PlaySfx("audio/sound/sound_downlist");
  return true;
}

// True keeps the list closed, which covers the whole range from step 42 to 46 in this one scene.
// OnTrafficTrigger still reports the touch as handled.
bool SceneTravel::RefusesToOpen() const {
  const int step = FemaleGuideStep().value_or(core::GUIDE_FINISHED);
  if (scene.GetCurrentScene() != "bj_wangfujing" || step < 42 || step > 46) return false;
  if (step <= 44) game.Get<Ui>().Notice("提示", "先要完成《欢笑一刻》的拍摄");
  if (step == 45) game.Get<Ui>().Notice("提示", "先要领取任务奖励哦");
  if (step == 46 && CountOpenSubTasks(3) == 3) game.Get<Ui>().Notice("提示", "vud在工作室等你呢，先去找他吧");
  return true;
}

bool SceneTravel::RefusesDestination(std::string_view destination) const {
  const int step = FemaleGuideStep().value_or(core::GUIDE_FINISHED);
  if (step >= 26 && step <= 32 && (destination == "sh_nanjing_road" || destination == "sh_new_world")) {
    game.Get<Ui>().Notice("新手提示",
                          step <= 29 ? "此刻还是先去北京·王府井找vud吧！" : "此刻还是先去北京·华纳摄影棚拍摄节目！");
    return true;
  }
  if (step == 34 && destination == "sh_new_world") {
    game.Get<Ui>().Notice("新手提示", "此刻还是先去上海·南京路找viz吧！");
    return true;
  }
  return false;
}

void SceneTravel::ShowGuideArrow() {
  const int step = FemaleGuideStep().value_or(core::GUIDE_FINISHED);
  const ListArrow* arrow = FindIf(LIST_ARROWS, [&](const ListArrow& row) {
    return step >= row.firstStep && step <= row.lastStep && (row.scene.empty() || row.scene == scene.GetCurrentScene());
  });
  if (arrow) GuideArrow = stage.AddImage("image/ui/guide/guide_right_arrows", arrow->spot);
  // Runs whether or not a row of the table matched, and after the arrow is drawn.
  opened_.Run();
}

void SceneTravel::RemoveGuideArrow() { stage.DelImage(std::exchange(GuideArrow, {})); }

void SceneTravel::SetTrafficSection(SceneId trigger, int page) {
  // Must come before the trigger is disabled: when a page turns, the old list belongs to the same
  // trigger, and CloseList would enable it again under the new list.
  CloseList();
  stage.EnableTrigger(trigger, false);
  const TrafficPoint& point = PointOf(trigger);
  // Callers just add one to the page; running past the last one wraps round to the first.
  if (PageOf(point, page).empty()) page = 0;

  const std::optional<std::string> guided = scene.GetGuideNextScene();
  // Asks whether the guided scene is anywhere in this point's list, not just on this page, so that
  // the pointer can lead the player through the pages.
  bool stillToPointAt = guided != scene.GetCurrentScene() &&
                        core.Get<core::Me>().GetGuideInfo() >= core::GUIDE_FINISHED &&
                        FindBy(point.destination, &TrafficDestination::scene, guided);
  std::vector<host::SelectionRow> rows;
  for (const TrafficDestination& destination : PageOf(point, page)) {
    host::SelectionRow& row = rows.emplace_back(MakeRow(destination));
    const bool open = row.icons.empty();
    // An icon marks a row as locked or still to be bought, and such a row is not pointed at. The
    // exchange lets one row at most take the pointer.
    if (open && destination.scene == guided && std::exchange(stillToPointAt, false)) PointAt(row);
  }
  if (IsPaged(point)) {
    rows.push_back(BlueRow("其他城市"));
    // No row on this page took the pointer, so it goes to the row that turns the page.
    if (stillToPointAt) PointAt(rows.back());
  }
  rows.push_back(RedRow("取消"));
  AirportListOpen = {trigger, stage.AddSelectList(SELECT_LIST_BACKGROUND, point.position, rows, host::Unfold::Downward),
                     page};
}

// The first case that holds decides the row: level, then rank, then price, each grey with an icon.
// Only a destination past all three gets a plain row, if it is a wedding scene, or a blue one.
host::SelectionRow SceneTravel::MakeRow(const TrafficDestination& destination) const {
  constexpr char LOCK[] = "image/scene/obj/lock_mini";
  std::string text = Require(scene.GetSceneSetting(destination.scene), "a destination that is no scene").FullName();
  // The lock names what the gate asks, which for a stop inside a city is what the city's way in asks.
  const core::SceneBar gate = core.Get<core::Me>().CheckSceneGate(destination.scene);
  const core::SceneEntry* asks = core.Get<core::Player>().GetSceneMap().Find(destination.scene);
  if (gate == core::SceneBar::LEVEL) return GreyRow(text, {LOCK, Text("等级", asks->req_lv, "级")});
  if (gate == core::SceneBar::RANK) {
    const core::RankSetting& rank =
        Require(core.Get<core::Player>().GetRankSetting(asks->req_rank), "a destination asks for no rank");
    return GreyRow(text, {LOCK, Text("名望", rank.name, "级")});
  }
  if (scene.IsUnboughtScene(destination.scene)) {
    return GreyRow(text,
                   {"image/ui/player/money2_size_2", Text(core.Get<core::Player>().GetScenePrice(destination.scene))});
  }
  const auto isThisWedding = [&](const auto& wedding) { return wedding.second == destination.scene; };
  return FindIf(scene.GetWorld().WeddingList, isThisWedding) ? PlainRow(text) : BlueRow(text);
}

bool SceneTravel::OnTrafficListTouched(SceneId list, int row) {
  if (!AirportListOpen || AirportListOpen->nSelectListId != list) return false;
  // A copy, because SetTrafficSection and CloseList both reset AirportListOpen.
  const OpenList open = *AirportListOpen;
  const TrafficPoint& point = PointOf(open.trigger);
  const std::span<const TrafficDestination> page = PageOf(point, open.AirportListPage);
  // Rows count from 1. On a page of five, rows 1 to 5 are destinations, 6 turns the page and 7
  // cancels, for which Nth finds no destination.
  if (IsPaged(point) && row == Count(page) + 1) {
    SetTrafficSection(open.trigger, open.AirportListPage + 1);
    return true;
  }
  const TrafficDestination* destination = Nth(page, row);
  // Returns before CloseList, so the list stays open for another choice.
  if (destination && RefusesDestination(destination->scene)) return true;
  CloseList();
  RemoveGuideArrow();
  if (destination) Depart(*destination, point.loadingflight);
  return true;
}

void SceneTravel::Depart(const TrafficDestination& destination, Vehicle vehicle) {
  // Checked here because grey rows can be touched too; the list is already closed when the notice
  // appears.
  const core::SceneBar gate = core.Get<core::Me>().CheckSceneGate(destination.scene);
  if (gate == core::SceneBar::LEVEL) return game.Get<Ui>().Notice("等级不足", "您的角色等级不足！");
  if (gate == core::SceneBar::RANK) return game.Get<Ui>().Notice("名望不足", "您的角色名望不足！");
  const std::string arrival = scene.GetSceneSetting(destination.scene)->FullName();
  scene.LoadScene(destination.scene, FlightRecord{scene.GetCurrentSetting()->FullName(), arrival, vehicle});
}

void SceneTravel::CloseList() {
  if (const std::optional<OpenList> open = std::exchange(AirportListOpen, std::nullopt)) {
    stage.EnableTrigger(open->trigger, true);
    stage.DelSelectList(open->nSelectListId);
  }
}

// Drops the records without touching the stage. TrafficInfo has to be emptied, or LoadTraffic
// would return early in the next scene.
void SceneTravel::ClearTravel() {
  TrafficInfo.clear();
  AirportListOpen.reset();
  GuideArrow = {};
}

}  // namespace perlan::client
