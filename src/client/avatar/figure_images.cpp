/*
 * Reads the avatar's setting files once, in the constructor, and turns a list of costume pieces
 * into the ordered images of a figure. GetImageList goes through the slots of an action and,
 * within each slot, through the pieces, so the slot settles the depth first and the class order
 * second. Whether a piece has an image is decided by the names held in ResList. The tables are
 * only read after construction, which keeps stand_ pointing at a live entry.
 */
#include "client/avatar/figure_images.h"

#include "base/text.h"
#include "common/settings.h"

namespace perlan::client {
namespace {

constexpr char SHADOW_IMAGE[] = "image/scene/obj/img_player_shadow";

}  // namespace

FigureImages::FigureImages(const SettingsReader& files)
    : ActionList(files.Json<TextMap<FigureAction>>("/client/avatar/action.json")), stand_(FindAction("stand")) {
  Ensure(stand_ != nullptr, "/client/avatar/action.json: no action \"stand\"");

  for (auto& [name, expression] : files.Ini<TextMap<Expression>>("/client/avatar/expression.ini")) {
    ExprList.push_back({name, std::move(expression.classes)});
  }
  Ensure(!ExprList.empty(), "/client/avatar/expression.ini: no expression");

  // A row holds a folder and then its image names: cells a, x, y give the key "image/avatar/a/"
  // with the set {x, y}. A costume's picture must match that key exactly, closing slash included.
  // A second row for a folder replaces the first.
  files.ForEachPlainRow("/client/avatar/res.csv", [this](const Value& cells, const Place& place) {
    const auto names = Decode<std::vector<std::string>>(cells, place);
    if (!names.empty()) ResList[Text("image/avatar/", names[0], "/")] = TextSet(names.begin() + 1, names.end());
  });
}

host::AvatarPartList FigureImages::GetImageList(std::span<const core::CostumeSetting* const> pieces,
                                                const FigureAction& action, const Expression* expression,
                                                bool noShadow) const {
  struct Piece {
    const std::string* folder;
    const TextSet* names;  // the folder's, looked up once
    bool expressive;
  };
  std::vector<Piece> listed;
  listed.reserve(pieces.size());
  for (const core::CostumeSetting* piece : pieces) {
    listed.push_back(
        {&piece->picture, Find(ResList, piece->picture), expression && Contains(expression->classes, piece->classid)});
  }

  host::AvatarPartList parts;
  if (!noShadow) parts.push_back({SHADOW_IMAGE});
  for (size_t slot = 0; slot < action.size(); ++slot) {
    // Marks where this slot begins, so a reversal leaves the shadow and earlier slots alone: with
    // 3 parts already listed, A, B, C become C, B, A from index 3 on.
    const int first = Count(parts);
    for (const Piece& piece : listed) {
      // An expressive piece does not fall back to its action image: lacking the expression's
      // images, it is left out of this slot.
      std::optional<host::ActionPart> part = piece.expressive
                                                 ? ExpressionPartImage(piece.names, *piece.folder, slot, *expression)
                                                 : ActionPartImage(piece.names, *piece.folder, action[slot]);
      if (part) parts.push_back(std::move(*part));
    }
    if (action[slot].reverse) std::reverse(parts.begin() + first, parts.end());
  }
  return parts;
}

std::optional<host::ActionPart> FigureImages::ActionPartImage(const TextSet* names, const std::string& folder,
                                                              const PartSlot& slot) {
  return slot.standby ? FindPart(names, folder, *slot.standby, slot.file) : FindPart(names, folder, slot.file);
}

// An expression has images for the slots of the still figure.
std::optional<host::ActionPart> FigureImages::ExpressionPartImage(const TextSet* names, const std::string& folder,
                                                                  size_t slot, const Expression& expression) const {
  // Nth gets the slot counted from 1. An action may have more slots than the still figure, and
  // there an expressive piece draws nothing.
  const PartSlot* still = Nth(stand(), static_cast<int>(slot) + 1);
  if (!still) return std::nullopt;
  // Slot file "face" with expression "smile" needs both "face" and "face_smile" in the folder.
  return FindPart(names, folder, still->file, Text(still->file, "_", expression.name));
}

// A part that moves needs both of its images. `names` are the folder's.
std::optional<host::ActionPart> FigureImages::FindPart(const TextSet* names, const std::string& folder,
                                                       const std::string& still, const std::string& moving) {
  if (!names || !names->contains(still)) return std::nullopt;
  if (moving.empty()) return host::ActionPart{folder + still};
  if (!names->contains(moving)) return std::nullopt;
  return host::ActionPart{folder + still, folder + moving};
}

}  // namespace perlan::client
