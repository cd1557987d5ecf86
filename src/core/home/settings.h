// The settings files of homes and their furniture.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/shared/bubbles.h"

namespace perlan::core {

class Core;

// The garden of the first home, which other players see.
inline constexpr int GARDEN_HOME_ID = 23;
// Comes with a butler, who looks after all pets at once.
inline constexpr int BUTLER_HOME_ID = 8;
// Shared by two besties. The server keeps it, so it is never saved.
inline constexpr int BESTIE_HOME_ID = 2;

struct FurnitureSetting : LayerPoint {
  int id = 0;
  std::string name;
  std::string picture;
  Number price1 = 0;
  Number price2 = 0;
  int price_bee_coin = 0;
  int price_bestie_coin = 0;
  Number fame = 0;
  Number decorate = 0;
  bool no_news = false;
  std::optional<std::string> news_title;
  std::optional<std::string> news_content;

  void Describe(Fields& io);
};

struct FurniturePosition : LayerPoint {
  int id = 0;
  int dir = 0;  // 0 unfolds the choices upwards
  std::vector<FurnitureSetting> style;
};

// Where a pet is offered.
struct HomePetPlace : LayerPoint {
  int id = 0;
  int pet = 0;
  int dir = 0;

  void Describe(Fields& io);
};

struct DecorateLevel {
  Number decorate = 0;  // the points at which the next level begins
  std::string name;

  void Describe(Fields& io);
};

struct HomeSetting {
  int id = 0;
  std::string scene;
  int rank = 1;
  Number fame = 0;
  std::optional<Number> price1;  // absent when it is not sold that way
  std::optional<Number> price2;
  std::optional<int> belong;  // of a dependent room, its main home
  bool no_news = false;
  std::optional<std::string> news_title;
  std::optional<std::string> news_content;

  std::optional<int> npcid;  // the seller
  FigurePosition seller;
  std::string talk;
  // Where the bubble that switches the decorating on stands.
  std::optional<int> set_layer;
  Number set_x = 0;
  Number set_y = 0;

  std::vector<int> rooms;  // those that belong to it, in file order
  std::map<int, FurnitureSetting> furniture;
  std::vector<FurniturePosition> pos;  // numbered from 1
  std::vector<HomePetPlace> pet;
  std::vector<DecorateLevel> levels;

  // Null unless the position offers the style.
  const FurnitureSetting* FindStyle(int position, int style) const;

  void Describe(Fields& io);
};

std::map<int, HomeSetting> LoadHomeSettings(const Core& core);

}  // namespace perlan::core
