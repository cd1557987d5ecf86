// Homes on the client: buying one at its seller, furnishing it from the home scene, and waiting for the server's
// word on the besties' shared home.
#pragma once

#include <functional>
#include <optional>

#include "client/group.h"
#include "core/home/protocol.h"

namespace perlan::client {

class Home final : public Group {
 public:
  static constexpr int SLOT = 17;
  using Group::Group;

  void Register() override;

  // The callers have checked rank and money. True when the rule accepted.
  bool BuyHome(int homeId, core::HomeBuyType type);
  // `done` runs once the style is bought: at once, or for the shared home when the server confirms it.
  // `refused` runs when the rule or the server refuses it.
  void BuyFurniture(int homeId, int pos, int furnitureId, std::function<void()> done,
                    std::function<void()> refused = {});
  void ChangeFurniture(int homeId, int pos, int furnitureId, std::function<void()> done);

 private:
  void OnBuyHome(const core::SharedHomeAnswer& answer, std::optional<core::AsyncDropId> drop);
  void OnBuyFurniture(const core::SharedHomeAnswer& answer, std::optional<core::AsyncDropId> drop);
  void OnChangeFurniture(const core::SharedHomeAnswer& answer, std::optional<core::AsyncDropId> drop);
  // Closes the waiting window and applies the answer; false when there is nothing to show.
  bool Settle(std::optional<core::AsyncDropId> drop, std::string_view name);

  std::function<void()> buyFurnitureCb_;
  std::function<void()> buyFurnitureRefused_;
  std::function<void()> changeFurnitureCb_;
};

}  // namespace perlan::client
