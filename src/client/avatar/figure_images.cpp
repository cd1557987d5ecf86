#include "client/avatar/figure_images.h"

#include "base/text.h"
#include "common/settings.h"

namespace perlan::client {
namespace {

constexpr char SHADOW_IMAGE[] = "image/scene/obj/img_player_shadow";

}  // namespace

FigureImages::FigureImages(const SettingsReader& files)
    : ActionList(files.Json<TextMap<FigureAction>>("/client/avatar/action.json")) {
  Ensure(FindAction("stand") != nullptr, "/client/avatar/action.json: no action \"stand\"");

  for (auto& [name, expression] : files.Ini<TextMap<Expression>>("/client/avatar/expression.ini")) {
    ExprList.push_back({name, std::move(expression.classes)});
  }
  Ensure(!ExprList.empty(), "/client/avatar/expression.ini: no expression");

  files.ForEachPlainRow("/client/avatar/res.csv", [this](const Value& cells, const Place& place) {
    const auto names = Decode<std::vector<std::string>>(cells, place);
    if (!names.empty()) ResList[Text("image/avatar/", names[0], "/")] = TextSet(names.begin() + 1, names.end());
  });
}

host::AvatarPartList FigureImages::GetImageList(std::span<const CostumeSetting* const> pieces,
                                                const FigureAction& action, const Expression* expression,
                                                bool noShadow) const {
  std::vector<SlotImages> images;
  for (const CostumeSetting* piece : pieces) {
    const bool expressive = expression && Contains(expression->classes, piece->classid);
    images.push_back(expressive ? GetExpressionPartsImage(piece->picture, *expression)
                                : GetActionPartsImage(piece->picture, action));
  }

  host::AvatarPartList parts;
  if (!noShadow) parts.push_back({SHADOW_IMAGE});
  for (size_t slot = 0; slot < action.size(); ++slot) {
    const int first = Count(parts);
    for (SlotImages& ofPiece : images) {
      if (ofPiece[slot]) parts.push_back(std::move(*ofPiece[slot]));
    }
    if (action[slot].reverse) std::reverse(parts.begin() + first, parts.end());
  }
  return parts;
}

FigureImages::SlotImages FigureImages::GetActionPartsImage(const std::string& folder,
                                                           const FigureAction& action) const {
  SlotImages images;
  for (const PartSlot& slot : action) {
    images.push_back(slot.standby ? FindPart(folder, *slot.standby, slot.file) : FindPart(folder, slot.file));
  }
  return images;
}

FigureImages::SlotImages FigureImages::GetExpressionPartsImage(const std::string& folder,
                                                               const Expression& expression) const {
  SlotImages images;
  for (const PartSlot& slot : stand()) {
    images.push_back(FindPart(folder, slot.file, Text(slot.file, "_", expression.name)));
  }
  return images;
}

// A part that moves needs both of its images.
std::optional<host::ActionPart> FigureImages::FindPart(const std::string& folder, const std::string& still,
                                                       const std::string& moving) const {
  const TextSet* names = Find(ResList, folder);
  if (!names || !names->contains(still)) return std::nullopt;
  if (moving.empty()) return host::ActionPart{folder + still};
  if (!names->contains(moving)) return std::nullopt;
  return host::ActionPart{folder + still, folder + moving};
}

}  // namespace perlan::client
