// Figures, icons and outlines.
#include "client/avatar/avatar.h"
#include "client/avatar/figure_images.h"
#include "client/avatar/icon_groups.h"
#include "client/game.h"
#include "common/math.h"
#include "core/avatar/avatar.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// In class order. Each piece's rank is looked up once, not at every comparison; an outfit is mostly in order already.
void SortByClass(const core::Avatar& catalogue, std::vector<const core::CostumeSetting*>& pieces) {
  // Nothing to order, so the rank lookups are spared.
  if (pieces.size() < 2) return;
  std::vector<std::pair<int, const core::CostumeSetting*>> ranked;
  ranked.reserve(pieces.size());
  for (const core::CostumeSetting* piece : pieces) ranked.emplace_back(catalogue.GetClassRank(piece->id), piece);
  // Compares ranks alone. Comparing whole pairs would order pieces of equal rank by their
  // addresses, and the layers could change from run to run.
  const auto byRank = [](const auto& a, const auto& b) { return a.first < b.first; };
  if (std::is_sorted(ranked.begin(), ranked.end(), byRank)) return;
  // Stable, so pieces of equal rank keep the order in which they were passed.
  std::stable_sort(ranked.begin(), ranked.end(), byRank);
  for (size_t i = 0; i < ranked.size(); ++i) pieces[i] = ranked[i].second;
}

// In class order, and without unknown costumes.
std::vector<const core::CostumeSetting*> ListPieces(const core::Avatar& catalogue, std::span<const int> worn) {
  std::vector<const core::CostumeSetting*> pieces;
  pieces.reserve(worn.size());
  for (const int id : worn) {
    // Unknown ids are dropped here, so the sort and the drawing after it can follow each pointer
    // without a test.
    if (const core::CostumeSetting* costume = catalogue.GetCostumeSetting(id)) pieces.push_back(costume);
  }
  SortByClass(catalogue, pieces);
  return pieces;
}

// Null for a costume with no sex set, as well as for a class without a group; GetCostumeIcon then
// tries the showcase groups.
const CropGroup* CropGroupOf(const core::CostumeSetting& costume) {
  return costume.sex ? FindCropGroup(*costume.sex, costume.classid) : nullptr;
}

// A costume's own rectangle goes before the one its group shares.
host::Rect CropOf(const core::CostumeSetting& costume, const CropGroup& group) {
  const std::optional<core::SpecRect>& own = costume.spec;
  return own ? host::Rect{own->x, own->y, own->width, own->height} : group.tbRect;
}

}  // namespace

host::AvatarPartList Avatar::GetStaticImageList(const core::WornList& worn, bool noShadow) const {
  return images_->GetImageList(ListPieces(core.Get<core::Avatar>(), worn), images_->stand(), nullptr, noShadow);
}

std::optional<host::AvatarPartList> Avatar::GetActionImageList(const core::WornList& worn, std::string_view action,
                                                               bool noShadow) const {
  const FigureAction* slots = images_->FindAction(action);
  // Tells an unknown action apart from an outfit with no known pieces, which still gives a list.
  if (!slots) return std::nullopt;
  return images_->GetImageList(ListPieces(core.Get<core::Avatar>(), worn), *slots, nullptr, noShadow);
}

host::AvatarPartList Avatar::GetExpressionImageList(const core::WornList& worn, std::string_view expression,
                                                    bool noShadow) const {
  // Takes the same standing slots as the still figure; what differs is the expression passed where
  // that one passes null.
  return images_->GetImageList(ListPieces(core.Get<core::Avatar>(), worn), images_->stand(),
                               FindBy(images_->expressions(), &Expression::name, expression), noShadow);
}

std::vector<std::string> Avatar::GetFigureImages(const core::WornList& worn) const {
  return StillImages(ListPieces(core.Get<core::Avatar>(), worn));
}

// Doesn't sort, so callers must pass the pieces in class order already. The shadow is left out,
// and the names can be moved because the part list is a temporary.
std::vector<std::string> Avatar::StillImages(std::span<const core::CostumeSetting* const> pieces) const {
  std::vector<std::string> images;
  for (host::ActionPart& part : images_->GetImageList(pieces, images_->stand(), nullptr, true)) {
    images.push_back(std::move(part.sStaticImg));
  }
  return images;
}

std::string Avatar::GetRandomExpression() { return Math::Pick(game.random, images_->expressions()).name; }

host::ImageStack Avatar::GetCostumeIcon(int costumeId) const {
  const core::CostumeSetting* costume = core.Get<core::Avatar>().GetCostumeSetting(costumeId);
  return costume ? GetCostumeIcon(*costume) : host::ImageStack();
}

// There are two kinds of icon. A costume with a crop group is drawn on its model pieces and cut to
// a rectangle; others use a ready-made icon picture in a showcase frame. A class with neither
// gives an empty stack.
host::ImageStack Avatar::GetCostumeIcon(const core::CostumeSetting& costume) const {
  if (const CropGroup* group = CropGroupOf(costume)) {
    // The head model under the piece.
    std::vector<const core::CostumeSetting*> pieces;
    pieces.reserve(group->tbCostume.size() + 1);
    for (const int model : group->tbCostume) {
      // A 0 in the group is an empty place, and a model the catalogue doesn't know is passed over.
      const core::CostumeSetting* head = model != 0 ? core.Get<core::Avatar>().GetCostumeSetting(model) : nullptr;
      if (head) pieces.push_back(head);
    }
    pieces.push_back(&costume);
    // The costume was added last but may belong beneath a model piece, so the layers are sorted
    // again by class.
    SortByClass(core.Get<core::Avatar>(), pieces);
    return {StillImages(pieces), CropOf(costume, *group)};
  }

  const ShowcaseGroup* showcase = FindShowcaseGroup(costume.classid);
  if (!showcase) return {};
  host::ImageStack icon{.rect = showcase->tbRectS};
  // The backdrop, where the group has one, goes into the stack before the costume's picture.
  if (showcase->sImage) icon.images.emplace_back(showcase->sImage);
  icon.images.push_back(costume.picture + "icon");
  return icon;
}

host::ImageStack Avatar::GetCostumeIcon(int costumeId, host::Size box) const {
  return FitIcon(GetCostumeIcon(costumeId), box);
}

host::ImageStack Avatar::GetCostumeIcon(const core::CostumeSetting& costume, host::Size box) const {
  return FitIcon(GetCostumeIcon(costume), box);
}

host::ImageStack Avatar::FitIcon(host::ImageStack icon, host::Size box) {
  // An icon without a rectangle can't be measured and keeps a scale of 1.
  icon.scale = CalcCostumeIconScale(icon.rect, box.width, box.height).value_or(1);
  return icon;
}

std::optional<host::ImageStack> Avatar::GetCostumeOutline(int costumeId) const {
  const core::CostumeSetting* costume = core.Get<core::Avatar>().GetCostumeSetting(costumeId);
  if (!costume || !costume->outline) return std::nullopt;
  host::ImageStack outline{{costume->picture + "outline"}};
  // Uses the same rectangle as the icon of a cropped costume, so that the two line up. Without a
  // crop group the outline has no rectangle.
  if (const CropGroup* group = CropGroupOf(*costume)) outline.rect = CropOf(*costume, *group);
  return outline;
}

std::optional<Number> Avatar::CalcCostumeIconScale(const std::optional<host::Rect>& rect, Number width, Number height) {
  if (!rect) return std::nullopt;
  // The smaller ratio makes the whole rectangle fit and keeps its proportions. A 200 by 100
  // rectangle in a 100 by 100 box gives min(0.5, 1) = 0.5, and a 50 by 40 one is enlarged by
  // min(2, 2.5) = 2. The rectangle's sides must not be zero.
  return std::min(width / rect->width, height / rect->height);
}

}  // namespace perlan::client
