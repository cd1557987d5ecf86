/*
 * Builds the list of six persons for a new photo and draws such a list on a window's avatar views.
 * A person's index ties everything together: it picks the starting position, the role and the
 * view, with index 0 on "Avt1". NewPhotoPersons leaves the name unset where there is no one to
 * show, and Show skips those entries, so the list keeps its six places whoever is missing.
 */
#include "client/bestie/ui/photo_figures.h"

#include "base/lists.h"
#include "base/text.h"
#include "client/avatar/avatar.h"
#include "client/bestie/bestie.h"
#include "client/game.h"
#include "client/npc/painters.h"
#include "client/ui/window.h"
#include "core/baby/record.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// The table gives only x, y and scale; flip 1 and show true come from these defaults, so everyone
// starts unmirrored and visible.
struct PersonStart {
  Number x = 0;
  Number y = 0;
  Number scale = 0;
  int flip = 1;
  bool show = true;
};
// Where each of the six starts: the player, her daughter and son, then the bestie and hers.
constexpr std::array<PersonStart, 6> BESTIE_PLAYER_INIT{{
    {0.4, 0.1, 0.8},
    {0.25, 0.1, 0.8},
    {0.1, 0.1, 0.8},
    {0.55, 0.1, 0.8},
    {0.7, 0.1, 0.8},
    {0.85, 0.1, 0.8},
}};

}  // namespace

PhotoFigures::PhotoFigures(Window& window) : window_(window) {
  for (std::size_t i = 0; i < painters_.size(); ++i) {
    // Views are numbered from 1, painters from 0.
    painters_[i] = std::make_unique<UiPaintNpc>(window.owner(), window.Bind<AvatarView>("Avt", i + 1));
  }
}

// Defined here because the header only declares UiPaintNpc, and destroying the unique_ptrs needs
// the complete type.
PhotoFigures::~PhotoFigures() = default;

void PhotoFigures::Show(std::vector<core::PhotoPerson>& persons, Number size) {
  Game& game = window_.owner();
  for (std::size_t i = 0; i < painters_.size(); ++i) {
    const AvatarView view = window_.Bind<AvatarView>("Avt", i + 1);
    // Views beyond the end of a shorter list get null and are hidden like unnamed persons.
    core::PhotoPerson* person = i < persons.size() ? &persons[i] : nullptr;
    if (!person || !person->show || !person->name) {
      painters_[i]->Hide();
      view.Hide();
      continue;
    }
    view.Show();
    // No childsex means an adult. The added pieces go into the caller's list, which is why it is
    // taken by non-const reference.
    if (!person->childsex) {
      Append(person->wearing, game.Get<Avatar>().MakeSureUnderWearing(
                                  person->wearing, game.core.Get<core::Me>().GetPlayerSex(), core::ADULT));
    }
    painters_[i]->Show(person->childsex.value_or(core::PLAYER_FEMALE), person->wearing);
    // Only the horizontal factor carries the flip: scale 0.8, flip -1 and size 0.5 give -0.4
    // across and 0.4 up, a mirrored figure. The position is passed on without size.
    view.PlaceFigure({person->x, person->y}, person->scale * person->flip * size, person->scale * size);
  }
}

void PhotoFigures::Hide() {
  for (const std::unique_ptr<UiPaintNpc>& painter : painters_) painter->Hide();
}

std::vector<core::PhotoPerson> NewPhotoPersons(const Game& game) {
  const core::View& core = game.core;
  std::vector<core::PhotoPerson> persons(6);
  for (std::size_t i = 0; i < persons.size(); ++i) {
    const PersonStart& start = BESTIE_PLAYER_INIT[i];
    // Replaces the whole person, so it has to run before accounts, names and outfits are filled
    // in.
    persons[i] = {.x = start.x, .y = start.y, .scale = start.scale, .flip = start.flip, .show = start.show};
  }
  const std::string own = core.Get<core::Me>().GetAccount();
  persons[0].account = own;
  persons[0].name = core.Get<core::Me>().GetPlayerName();
  persons[0].wearing = core.Get<core::Me>().GetWearing();
  // The indices follow the starting table: 1 is the daughter, 2 the son. Account and sex are set
  // even when the child doesn't exist.
  for (const auto& [index, sex] : {std::pair{1, core::PLAYER_FEMALE}, std::pair{2, core::PLAYER_MALE}}) {
    core::PhotoPerson& child = persons[index];
    child.account = own;
    child.childsex = sex;
    if (const core::BabyAttrib* baby = core.Get<core::Me>().GetBabyBaseAttrib(sex)) {
      child.name = baby->sName;
      child.wearing = baby->tbWearing;
    }
  }
  const core::BestieRecord* pair = game.Get<Bestie>().GetBestieRecord();
  // Null without a record or without player_info in it; the bestie's places then stay unnamed and
  // aren't drawn.
  const core::BestiePartner* partner = pair && pair->player_info ? &*pair->player_info : nullptr;
  const std::string bestie = game.Get<Bestie>().GetBestieAccount().value_or("");
  persons[3].account = bestie;
  if (partner) {
    persons[3].name = partner->name;
    persons[3].wearing = partner->wearing;
  }
  for (const auto& [index, childSex] : {std::pair{4, core::PLAYER_FEMALE}, std::pair{5, core::PLAYER_MALE}}) {
    // A plain variable for the lambda below to capture, as not every compiler accepts capturing a
    // structured binding.
    const core::Sex sex = childSex;
    core::PhotoPerson& child = persons[index];
    child.account = bestie;
    child.childsex = sex;
    if (!partner) continue;
    const core::BestiePartner::Child* baby =
        FindIf(partner->baby, [sex](const core::BestiePartner::Child& row) { return row.sex == sex; });
    if (!baby) continue;
    child.name = baby->name;
    child.wearing = baby->wearing;
  }
  return persons;
}

}  // namespace perlan::client
