// Figures, icons and outlines.
#include <array>
#include <tuple>

#include "client/avatar/avatar.h"
#include "client/avatar/figure_images.h"
#include "client/avatar/icon_groups.h"
#include "client/game.h"
#include "common/math.h"
#include "core/avatar/avatar.h"
#include "core/core.h"

namespace perlan::client {
namespace {

// In class order, and without unknown costumes.
std::vector<const CostumeSetting*> ListPieces(const core::Avatar& catalogue, std::span<const int> worn) {
  std::vector<const CostumeSetting*> pieces;
  pieces.reserve(worn.size());
  for (const int id : worn) {
    if (const CostumeSetting* costume = catalogue.GetCostumeSetting(id)) pieces.push_back(costume);
  }
  if (pieces.size() < 2) return pieces;
  // Each piece's rank is looked up once, not at every comparison; an outfit is mostly in order already.
  std::vector<std::pair<int, const CostumeSetting*>> ranked;
  ranked.reserve(pieces.size());
  for (const CostumeSetting* piece : pieces) ranked.emplace_back(catalogue.GetClassRank(piece->id), piece);
  const auto byRank = [](const auto& a, const auto& b) { return a.first < b.first; };
  if (std::is_sorted(ranked.begin(), ranked.end(), byRank)) return pieces;
  std::stable_sort(ranked.begin(), ranked.end(), byRank);
  for (size_t i = 0; i < ranked.size(); ++i) pieces[i] = ranked[i].second;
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

std::vector<std::string> Avatar::GetFigureImages(const WornList& worn) const { return StillImages(worn); }

std::vector<std::string> Avatar::StillImages(std::span<const int> worn) const {
  std::vector<std::string> images;
  for (host::ActionPart& part : images_->GetImageList(ListPieces(core.avatar, worn), images_->stand(), nullptr, true)) {
    images.push_back(std::move(part.sStaticImg));
  }
  return images;
}

std::string Avatar::GetRandomExpression() { return Math::Pick(game.random, images_->expressions()).name; }

host::ImageStack Avatar::GetCostumeIcon(int costumeId) const {
  const CostumeSetting* costume = core.avatar.GetCostumeSetting(costumeId);
  if (!costume) return {};
  if (const CropGroup* group = CropGroupOf(*costume)) {
    // The head model, then the piece.
    std::array<int, std::tuple_size_v<decltype(group->tbCostume)> + 1> pieces{};
    size_t count = 0;
    for (const int model : group->tbCostume) {
      if (model != 0) pieces[count++] = model;
    }
    pieces[count++] = costumeId;
    return {StillImages(std::span(pieces).first(count)), CropOf(*costume, *group)};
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
