// Which images the costumes have, and in what order they make up a figure.
#pragma once

#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/codec.h"
#include "base/lists.h"
#include "client/group.h"
#include "core/avatar/settings.h"
#include "host/figure.h"

namespace perlan::client {

// One layer of a figure.
struct PartSlot {
  std::string file;
  std::optional<std::string> standby;  // the still image of an animated slot
  bool reverse = false;                // later classes lie underneath

  void Describe(auto& io) {
    io.Required("file", file);
    io.Optional("standby", standby);
    io.Optional("reverse", reverse);
  }
};
using FigureAction = std::vector<PartSlot>;

struct Expression {
  std::string name;
  std::vector<int> classes;  // those whose pieces have images for it

  void Describe(auto& io) { io.Split("class", classes); }
};

class FigureImages {
 public:
  explicit FigureImages(const SettingsReader& files);

  const FigureAction* FindAction(std::string_view name) const { return Find(ActionList, name); }
  const FigureAction& stand() const { return *stand_; }
  const std::vector<Expression>& expressions() const { return ExprList; }

  // The pieces come in class order.
  host::AvatarPartList GetImageList(std::span<const core::CostumeSetting* const> pieces, const FigureAction& action,
                                    const Expression* expression, bool noShadow) const;

 private:
  static std::optional<host::ActionPart> ActionPartImage(const TextSet* names, const std::string& folder,
                                                         const PartSlot& slot);
  std::optional<host::ActionPart> ExpressionPartImage(const TextSet* names, const std::string& folder, size_t slot,
                                                      const Expression& expression) const;
  static std::optional<host::ActionPart> FindPart(const TextSet* names, const std::string& folder,
                                                  const std::string& still, const std::string& moving = {});

  TextMap<FigureAction> ActionList;
  const FigureAction* stand_;
  std::vector<Expression> ExprList;
  std::unordered_map<std::string, TextSet> ResList;  // by folder
};

}  // namespace perlan::client
