// What the server keeps for a pair of besties and sends to both of them. None of it is in a player's save.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/lists.h"
#include "base/time_stamp.h"
#include "core/bestie/constants.h"
#include "core/constants.h"
#include "core/home/record.h"

namespace perlan::core {

struct BestieCareEntry {
  std::string account;
  BestieCareType type = BESTIE_TREE_CARE_TYPE_WATER;
  std::optional<int> item_id;  // the fertilizer
  Number add_exp = 0;
  Number add_health = 0;
  TimeStamp care_time;

  void Describe(auto& io) {
    io.Required("account", account);
    io.Required("type", type);
    io.Optional("item_id", item_id);
    io.Optional("add_exp", add_exp);
    io.Optional("add_health", add_health);
    io.Required("care_time", care_time);
  }
};

struct BestieTree {
  Number exp = 0;     // growth points in total
  Number health = 0;  // as it was at `care_time`
  TimeStamp care_time;
  std::optional<std::string> name;
  int change_name_count = 0;
  std::vector<BestieCareEntry> record;

  void Describe(auto& io) {
    io.Optional("exp", exp);
    io.Required("health", health);
    io.Required("care_time", care_time);
    io.Optional("name", name);
    io.Sparse("change_name_count", change_name_count);
    io.Optional("record", record);
  }
};

struct PhotoPerson {
  std::string account;              // of the adult, or of the child's parent
  std::optional<Sex> childsex;      // absent for an adult
  std::optional<std::string> name;  // absent for a child that doesn't exist, which is never drawn
  std::vector<int> wearing;
  Number x = 0;  // from the left, 0 to 1
  Number y = 0;  // from the bottom
  Number scale = 1;
  int flip = 1;  // -1 when mirrored
  bool show = false;

  void Describe(auto& io) {
    io.Optional("account", account);
    io.Optional("childsex", childsex);
    io.Optional("name", name);
    io.Optional("wearing", wearing);
    io.Optional("x", x);
    io.Optional("y", y);
    io.Optional("scale", scale);
    io.Optional("flip", flip);
    io.Optional("show", show);
  }
};

struct BestiePhoto {
  int pos = 0;
  std::optional<int> bg;  // absent in a bought slot that holds no photo
  std::optional<std::string> name;
  std::vector<PhotoPerson> person_list;  // the composer, her daughter and son, then the bestie and hers

  void Describe(auto& io) {
    io.Required("pos", pos);
    io.Optional("bg", bg);
    io.Optional("name", name);
    io.Sparse("person_list", person_list);
  }
};

struct BestiePartner {
  struct Child {
    Sex sex = PLAYER_FEMALE;
    std::string name;
    std::vector<int> wearing;

    void Describe(auto& io) {
      io.Required("sex", sex);
      io.Optional("name", name);
      io.Optional("wearing", wearing);
    }
  };

  std::string account;
  std::string name;
  std::vector<int> wearing;
  Number fame = 0;
  std::vector<Child> baby;

  void Describe(auto& io) {
    io.Optional("account", account);
    io.Optional("name", name);
    io.Optional("wearing", wearing);
    io.Optional("fame", fame);
    io.Optional("baby", baby);
  }
};

struct BestieRecord {
  Value index;  // the server's id of the relation, a number or a text
  std::string first;
  std::string second;
  std::optional<BestieTree> tree;
  std::optional<HomeInfo> home;
  std::vector<BestiePhoto> photo;
  std::vector<int> photo_bg;  // the backgrounds bought
  int buy_photo_count = 0;
  TextMap<TimeStamp> apply_del;  // when each last asked to separate
  std::optional<BestiePartner> player_info;

  bool Stands() const { return !index.IsNull(); }
  Number TreeExp() const { return tree ? tree->exp : 0; }

  void Describe(auto& io) {
    io.Optional("index", index);
    io.Optional("first", first);
    io.Optional("second", second);
    io.Optional("tree", tree);
    io.Optional("home", home);
    io.Optional("photo", photo);
    io.Optional("photo_bg", photo_bg);
    io.Sparse("buy_photo_count", buy_photo_count);
    io.Optional("apply_del", apply_del);
    io.Optional("player_info", player_info);
  }
};

}  // namespace perlan::core
