// Shows the rewards that a rule has put on the ground, and sells the scenes that have a price.
#pragma once

#include <functional>

#include "client/scene/component.h"
#include "core/me/drops.h"

namespace perlan::client {

class SceneDrops : public SceneComponent {
 public:
  using SceneComponent::SceneComponent;

  // Without a spot they fall into the frame. An amount of 0 shows nothing.
  void DropObj(core::DropType type, Number amount, std::optional<Spot> spot = {});
  // Favour, decoration points and items.
  void DropObj(core::DropType type, int id, Number amount, std::optional<Spot> spot = {});

  // The items' picture of an item on the ground; empty for the box that any item falls in.
  void SetItemDropPicture(std::function<std::string(int itemId)> picture) { itemPicture_ = std::move(picture); }

  bool IsUnboughtScene(std::string_view name) const;
  void OfferScene(const std::string& name);
  bool BuyCostMoneyScene(const std::string& name);

 private:
  std::function<std::string(int itemId)> itemPicture_;
};

}  // namespace perlan::client
