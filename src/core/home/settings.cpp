/*
 * Reads the list of homes and, for each one, the folder named after its scene with furniture,
 * positions, pets and levels. LoadHomeSettings returns the finished map; LoadFolder fills one
 * entry of it. Positions in the file name their styles by id, and loading replaces the ids with
 * full copies, so later lookups need no second table.
 */
#include "core/home/settings.h"

#include "base/text.h"
#include "core/core.h"
#include "core/player/player.h"

namespace perlan::core {
namespace {

constexpr int MAX_STYLES = 3;

struct PositionRow {
  FurniturePosition position;
  std::vector<int> styles;

  void Describe(Fields& io) {
    // This is the Describe inherited from LayerPoint, which knows nothing of id and dir; they are
    // added below.
    position.Describe(io);
    io.Required("id", position.id);
    io.Optional("dir", position.dir);
    io.Numbered("style#", styles, MAX_STYLES);
  }
};

void LoadFolder(const SettingsReader& files, HomeSetting& home) {
  const std::string folder = Text("/common/home/", home.scene, "/");
  home.furniture = files.RowsBy(folder + "furniture.csv", &FurnitureSetting::id);
  // Has to happen before the positions are read, as they copy the styles together with their
  // picture paths.
  for (auto& [id, style] : home.furniture)
    style.picture = Text("image/scene/furniture/", home.scene, "/", style.picture);

  files.ForEachRow<PositionRow>(folder + "pos.csv", [&](PositionRow row, const Place& place) {
    // FindStyle reaches a position by its number, so the third row must have id 3.
    if (row.position.id != Count(home.pos) + 1) place.Member("id").Fail("not the number of its row");
    for (int id : row.styles) {
      const FurnitureSetting* style = Find(home.furniture, id);
      if (!style) place.Fail(Text("no furniture ", id));
      // Relies on Fail not returning, since style would be null here.
      row.position.style.push_back(*style);
    }
    home.pos.push_back(std::move(row.position));
  });
  home.pet = files.Rows<HomePetPlace>(folder + "pet.csv");
  home.levels = files.Rows<DecorateLevel>(folder + "decorate.csv");
}

}  // namespace

void FurnitureSetting::Describe(Fields& io) {
  LayerPoint::Describe(io);
  io.Required("id", id);
  io.Optional("name", name);
  io.Optional("picture", picture);
  DescribeAmount(io, "price1", price1);
  DescribeAmount(io, "price2", price2);
  io.Optional("price_bee_coin", price_bee_coin);
  // Buying takes these coins only when the price is above 0, and a negative price would pass the
  // balance check.
  io.Check(price_bee_coin >= 0, "price_bee_coin", "negative");
  io.Optional("price_bestie_coin", price_bestie_coin);
  io.Check(price_bestie_coin >= 0, "price_bestie_coin", "negative");
  DescribeAmount(io, "fame", fame);
  DescribeAmount(io, "decorate", decorate);
  DescribeSwitch(io, "no_news", no_news);
  io.Optional("news_title", news_title);
  io.Optional("news_content", news_content);
}

void HomePetPlace::Describe(Fields& io) {
  LayerPoint::Describe(io);
  io.Required("id", id);
  io.Required("pet", pet);
  io.Optional("dir", dir);
}

void DecorateLevel::Describe(Fields& io) {
  // Home::GetDecoration stops at the first threshold above the points, so it counts on rows in
  // rising order.
  io.Required("decorate", decorate);
  io.Optional("name", name);
}

const FurnitureSetting* HomeSetting::FindStyle(int position, int style) const {
  // The result points into the position's own copy of the style, not into the furniture map.
  const FurniturePosition* offer = Nth(pos, position);
  return offer ? FindBy(offer->style, &FurnitureSetting::id, style) : nullptr;
}

void HomeSetting::Describe(Fields& io) {
  io.Required("id", id);
  io.Required("scene", scene);
  io.Optional("rank", rank);
  DescribeAmount(io, "fame", fame);
  io.Optional("price1", price1);
  io.Optional("price2", price2);
  io.Optional("belong", belong);
  DescribeSwitch(io, "no_news", no_news);
  io.Optional("news_title", news_title);
  io.Optional("news_content", news_content);
  io.Optional("npcid", npcid);
  seller.Describe(io);
  io.Optional("talk", talk);
  io.Optional("set_layer", set_layer);
  io.Optional("set_x", set_x);
  io.Optional("set_y", set_y);
  // A rank left out stays at 1 and passes. Even a price of 0 fails, because it is present.
  io.Check(!belong || (!price1 && !price2 && rank == 1), "belong", "a dependent room has neither price nor rank");
}

std::map<int, HomeSetting> LoadHomeSettings(const Core& core) {
  constexpr std::string_view PATH = "/common/home/homelist.csv";
  const auto rows = core.settings.Rows<HomeSetting>(PATH);
  std::map<int, HomeSetting> homes;
  for (const HomeSetting& row : rows) {
    HomeSetting& home = homes[row.id] = row;
    home.talk = core.Get<Player>().TransformString(home.talk);
    if (home.news_content) home.news_content = core.Get<Player>().TransformString(*home.news_content);
    LoadFolder(core.settings, home);
  }
  // A second pass, because a room may stand in the file before the home it belongs to.
  for (const HomeSetting& row : rows) {
    if (!row.belong) continue;
    Require(Find(homes, *row.belong), Text(PATH, ": room ", row.id, " belongs to no home")).rooms.push_back(row.id);
  }
  return homes;
}

}  // namespace perlan::core
