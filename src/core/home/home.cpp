/*
 * Loads the home settings and answers questions that join them with the player's record: which
 * homes and rooms form a group, how many points the group pools and which level that reaches. Init
 * has to fill the settings before OnLoad runs, because loading counts each home's points from
 * them. The save holds only ids, positions and styles, so a changed point value takes effect at
 * the next load. Register ties actions and server answers to the handlers that buy and change
 * things.
 */
#include "core/home/home.h"

#include "core/rules.h"

namespace perlan::core {
namespace {

struct SavedPosition {
  FurnishedPosition position;

  void Describe(Fields& io) {
    io.Required("pos", position.nPos);
    io.Required("style", position.tbStyle);
  }
};

struct SavedHome {
  int id = 0;
  std::vector<SavedPosition> furniture;

  void Describe(Fields& io) {
    io.Required("id", id);
    io.Sparse("furniture", furniture);
  }
};

// Rooms that were added to a home after players had bought it.
struct LateRoom {
  int home = 0;
  int room = 0;
};
// Each pair is a home and then its room: a save with home 1 but without room 23 gets an empty room
// 23 on load.
constexpr std::array<LateRoom, 4> LATE_ROOMS{{{BUTLER_HOME_ID, 9}, {4, 14}, {1, GARDEN_HOME_ID}, {35, 37}}};

}  // namespace

bool HomeInfo::HasStyle(int pos, int style) const {
  const FurnishedPosition* position = FindBy(tbFurniture, &FurnishedPosition::nPos, pos);
  return position && Contains(position->tbStyle, style);
}

// Erasing before inserting keeps a style from standing twice. With styles 4, 7, 9, showing 9 gives
// 9, 4, 7, and showing a new 5 gives 5, 4, 7, 9. nDecorate stays as it was, so the points of a new
// style have to be added elsewhere.
void HomeInfo::ShowStyle(int pos, int style) {
  FurnishedPosition* position = FindBy(tbFurniture, &FurnishedPosition::nPos, pos);
  std::vector<int>& styles = (position ? *position : tbFurniture.emplace_back(FurnishedPosition{pos})).tbStyle;
  std::erase(styles, style);
  styles.insert(styles.begin(), style);
}

void Home::Register(Sync& sync) {
  const SharedHomeAnswer failure{.nStatus = MSG_STATUS_ERROR};
  sync.Add(action::BUY_HOME, this, &Home::c2sBuyHome);
  sync.Add(action::BUY_FURNITURE, this, &Home::c2sBuyFurniture);
  sync.Add(action::CHANGE_FURNITURE, this, &Home::c2sChangeFurniture);
  // The callback settles with an error status, so it takes the refund path of the method that also
  // handles real answers.
  sync.Add(message::BUY_HOME, this, &Home::s2cBuyHome, [this, failure] { SettleHome(failure); });
  sync.Add(message::BUY_FURNITURE, this, &Home::s2cBuyFurniture, [this, failure] { SettleFurniture(failure); });
  sync.Add(message::CHANGE_FURNITURE, this, &Home::s2cChangeFurniture, [this] { state().bBuyFurniture.Release(); });
}

void Home::Init() { settings_ = LoadHomeSettings(core()); }

// What was paid for stays in the record even when the settings no longer list it.
void Home::OnLoad(const Saved& saved) {
  std::map<int, HomeInfo>& homes = state().tbHomeInfo;
  for (const SavedHome& row : saved.ReadOrEmpty<std::vector<SavedHome>>()) {
    HomeInfo& home = homes[row.id] = {.nHomeId = row.id};
    for (const SavedPosition& entry : row.furniture) home.tbFurniture.push_back(entry.position);
    home.nDecorate = CountDecorate(home);
  }
  for (const LateRoom& late : LATE_ROOMS) {
    // A room that came from the save keeps its furniture, as try_emplace does nothing for an
    // existing key.
    if (homes.contains(late.home)) homes.try_emplace(late.room, HomeInfo{late.room});
  }
}

Value Home::OnSave(std::optional<TimeStamp>) const {
  std::vector<SavedHome> rows;
  for (const auto& [id, home] : state().tbHomeInfo) {
    if (id == BESTIE_HOME_ID) continue;
    SavedHome& row = rows.emplace_back(SavedHome{id});
    for (const FurnishedPosition& position : home.tbFurniture) row.furniture.push_back({position});
  }
  return rows.empty() ? Value() : Encode(rows);
}

std::vector<int> Home::GetHomeList() const { return Keys(settings_); }

const HomeSetting* Home::GetHomeSetting(int homeId) const { return Find(settings_, homeId); }

const HomeSetting* Home::GetHomeSetting(std::string_view scene) const {
  const auto* found = FindIf(settings_, [&](const auto& entry) { return entry.second.scene == scene; });
  return found ? &found->second : nullptr;
}

const FurnitureSetting* Home::GetFurnitureSetting(int homeId, int furnitureId) const {
  const HomeSetting* home = GetHomeSetting(homeId);
  return home ? Find(home->furniture, furnitureId) : nullptr;
}

const FurnitureSetting* Home::FindStyle(int homeId, int pos, int style) const {
  const HomeSetting* home = GetHomeSetting(homeId);
  return home ? home->FindStyle(pos, style) : nullptr;
}

std::span<const DecorateLevel> Home::GetDecorateLevel(int homeId) const {
  const HomeSetting* home = GetHomeSetting(homeId);
  return home ? home->levels : std::span<const DecorateLevel>();
}

// The id asked for decides the order. If home 5 had rooms 6 and 7, asking for 5 would give 5, 6,
// 7, and asking for 6 would give 6, 7, 5. An unknown id forms a group of its own.
std::vector<int> Home::GetRelationList(int homeId) const {
  const HomeSetting* home = GetHomeSetting(homeId);
  if (!home) return {homeId};
  std::vector<int> group = settings_.at(home->belong.value_or(homeId)).rooms;
  group.insert(home->belong ? group.end() : group.begin(), home->belong.value_or(homeId));
  return group;
}

HomeDecoration Home::GetDecoration(int homeId) const {
  HomeDecoration decoration;
  for (int id : GetRelationList(homeId)) {
    if (const HomeInfo* room = core().Get<Me>().GetHomeInfo(id)) decoration.points += room->nDecorate;
  }
  // Counts up to and including the first level whose threshold lies above the points. With
  // thresholds 100 and 300, 99 points give level 1, and 100 points already give level 2, as does
  // anything higher. Without levels the result is 0.
  for (const DecorateLevel& level : GetDecorateLevel(homeId)) {
    ++decoration.level;
    if (level.decorate > decoration.points) break;
  }
  return decoration;
}

Number Home::CountDecorate(const HomeInfo& home) const {
  Number points = 0;
  for (const FurnishedPosition& position : home.tbFurniture) {
    for (int id : position.tbStyle) {
      if (const FurnitureSetting* style = FindStyle(home.nHomeId, position.nPos, id)) points += style->decorate;
    }
  }
  return points;
}

std::optional<int> Home::GetHighestHome() const {
  std::optional<int> highest;
  for (const auto& [id, owned] : state().tbHomeInfo) {
    if (const HomeSetting* home = GetHomeSetting(id)) highest = home->belong.value_or(id);
  }
  return highest;
}

HomeState& Home::state() { return *player().home; }
const HomeState& Home::state() const { return *player().home; }

}  // namespace perlan::core
