// Figures, icons and outlines.
#include "client/avatar/avatar.h"
#include "client/avatar/figure_images.h"
#include "client/avatar/icon_groups.h"
#include "client/game.h"
#include "common/math.h"
#include "core/avatar/avatar.h"
#include "core/core.h"

namespace perlan::client {
namespace {

// In class order, and without unknown costumes. Each piece's rank is looked up once, not at every comparison.
std::vector<const CostumeSetting*> ListPieces(const core::Avatar& catalogue, const WornList& worn) {
  struct Ranked {
    int rank = 0;
    const CostumeSetting* costume = nullptr;
  };
  std::vector<Ranked> ranked;
  ranked.reserve(worn.size());
  for (const int id : worn) {
    if (const CostumeSetting* costume = catalogue.GetCostumeSetting(id)) {
      ranked.push_back({catalogue.GetClassRank(id), costume});
    }
  }
  // Mostly a single piece, or an outfit in order already: then no sorting buffer is needed.
  if (!std::ranges::is_sorted(ranked, {}, &Ranked::rank)) std::ranges::stable_sort(ranked, {}, &Ranked::rank);
  std::vector<const CostumeSetting*> pieces;
  pieces.reserve(ranked.size());
  for (const Ranked& piece : ranked) pieces.push_back(piece.costume);
  return pieces;
}

const CropGroup* CropGroupOf(const CostumeSetting& costume) {
  return costume.sex ? FindCropGroup(*costume.sex, costume.classid) : nullptr;
}

host::Rect CropOf(const CostumeSetting& costume, const CropGroup& group) {
  const std::optional<SpecRect>& own = costume.spec;
  return own ? host::Rect{own->x, own->y, own->width, own->height} : group.tbRect;
}

}  // namespace

host::AvatarPartList Avatar::GetStaticImageList(const WornList& worn, bool noShadow) const {
  return images_->GetImageList(ListPieces(core.avatar, worn), images_->stand(), nullptr, noShadow);
}

std::optional<host::AvatarPartList> Avatar::GetActionImageList(const WornList& worn, std::string_view action,
                                                               bool noShadow) const {
  const FigureAction* slots = images_->FindAction(action);
  if (!slots) return std::nullopt;
  return images_->GetImageList(ListPieces(core.avatar, worn), *slots, nullptr, noShadow);
}

host::AvatarPartList Avatar::GetExpressionImageList(const WornList& worn, std::string_view expression,
                                                    bool noShadow) const {
  return images_->GetImageList(ListPieces(core.avatar, worn), images_->stand(),
                               FindBy(images_->expressions(), &Expression::name, expression), noShadow);
}

std::vector<std::string> Avatar::GetFigureImages(const WornList& worn) const {
  std::vector<std::string> images;
  for (host::ActionPart& part : GetStaticImageList(worn, true)) images.push_back(std::move(part.sStaticImg));
  return images;
}

std::string Avatar::GetRandomExpression() { return Math::Pick(game.random, images_->expressions()).name; }

host::ImageStack Avatar::GetCostumeIcon(int costumeId) const {
  const CostumeSetting* costume = core.avatar.GetCostumeSetting(costumeId);
  if (!costume) return {};
  if (const CropGroup* group = CropGroupOf(*costume)) {
    WornList pieces;
    for (const int model : group->tbCostume) {
      if (model != 0) pieces.push_back(model);
    }
    pieces.push_back(costumeId);
    return {GetFigureImages(pieces), CropOf(*costume, *group)};
  }

  const ShowcaseGroup* showcase = FindShowcaseGroup(costume->classid);
  if (!showcase) return {};
  host::ImageStack icon{.rect = showcase->tbRectS};
  if (showcase->sImage) icon.images.emplace_back(showcase->sImage);
  icon.images.push_back(costume->picture + "icon");
  return icon;
}

host::ImageStack Avatar::GetCostumeIcon(int costumeId, host::Size box) const {
  host::ImageStack icon = GetCostumeIcon(costumeId);
  icon.scale = CalcCostumeIconScale(icon.rect, box.width, box.height).value_or(1);
  return icon;
}

std::optional<host::ImageStack> Avatar::GetCostumeOutline(int costumeId) const {
  const CostumeSetting* costume = core.avatar.GetCostumeSetting(costumeId);
  if (!costume || !costume->outline) return std::nullopt;
  host::ImageStack outline{{costume->picture + "outline"}};
  if (const CropGroup* group = CropGroupOf(*costume)) outline.rect = CropOf(*costume, *group);
  return outline;
}

std::optional<Number> Avatar::CalcCostumeIconScale(const std::optional<host::Rect>& rect, Number width, Number height) {
  if (!rect) return std::nullopt;
  return std::min(width / rect->width, height / rect->height);
}

}  // namespace perlan::client
