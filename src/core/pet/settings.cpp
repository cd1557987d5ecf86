/*
 * Reads the pet and food tables and checks numbers that the pet rules calculate with.
 * PetSettings::Load also builds two indexes from a scene to its pet ids, in the order of the rows,
 * which spares a search through all pets. Foods are not matched against the pets here, so whoever
 * looks one up must allow for a missing one.
 */
#include "core/pet/settings.h"

#include "base/text.h"
#include "core/core.h"
#include "core/player/player.h"

namespace perlan::core {
namespace {

void DescribePlace(Fields& io, std::string_view column, std::optional<PetPlace>& place) {
  // Without the scene column the place stays empty, and its layer and coordinates are not read.
  if (!io.Has(column)) return;
  place = PetPlace();
  io.Required(column, place->scene);
  io.Optional(Text(column, "_layer"), place->layer);
  io.Optional(Text(column, "_x"), place->x);
  io.Optional(Text(column, "_y"), place->y);
}

}  // namespace

void PetSetting::Describe(Fields& io) {
  io.Required("id", id);
  io.Required("npcid", npcid);
  io.Optional("req_rank", req_rank);
  io.Optional("req_home", req_home);
  DescribeAmount(io, "price1", price1);
  DescribeAmount(io, "price2", price2);
  DescribeAmount(io, "fame", fame);
  io.Optional("favor", favor);
  bring = io.Raw("bring") == 1;
  io.Required("recover_interval", recover_interval);
  // CountCareRewards divides by it.
  io.Check(recover_interval > 0, "recover_interval", "not above 0");
  DescribeAmount(io, "recover_fame", recover_fame);
  DescribeAmount(io, "recover_engrey", recover_engrey);
  // Fills the levels in order, from "food1" to "food3".
  for (int level = 1; std::optional<int> & foodId : food) io.Optional(Text("food", level++), foodId);
  DescribePlace(io, "birth_scene", birth_scene);
  DescribePlace(io, "home_scene", home_scene);
  io.Optional("chat", chat);
  io.Optional("sel_des", sel_des);
  io.Optional("sweet_chat", sweet_chat);
  io.Optional("offsetx_female", offsetx_female);
  io.Optional("offsetx_male", offsetx_male);
}

void PetFoodSetting::Describe(Fields& io) {
  io.Required("id", id);
  io.Optional("name", name);
  DescribeAmount(io, "price1", price1);
  DescribeAmount(io, "price2", price2);
  io.Required("keep_times", keep_times);
  io.Check(keep_times >= 0, "keep_times", "negative");
}

PetSettings PetSettings::Load(const Core& core) {
  PetSettings all;
  for (PetSetting& pet : core.settings.Rows<PetSetting>("/common/pet/pet.csv")) {
    // Done before the row is copied into all.pets below, which would otherwise keep the text as it
    // was read.
    pet.sweet_chat = core.Get<Player>().TransformString(pet.sweet_chat);
    if (pet.birth_scene) all.byBirthScene[pet.birth_scene->scene].push_back(pet.id);
    if (pet.home_scene) all.byHomeScene[pet.home_scene->scene].push_back(pet.id);
    all.pets[pet.id] = pet;
  }
  all.foods = core.settings.RowsBy("/common/pet/food.csv", &PetFoodSetting::id);
  return all;
}

}  // namespace perlan::core
