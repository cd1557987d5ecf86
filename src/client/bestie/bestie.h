// Besties.
#pragma once

#include <optional>
#include <string>

#include "base/number.h"
#include "client/group.h"
#include "client/ui/window_id.h"
#include "core/bestie/constants.h"
#include "core/bestie/pair.h"
#include "core/bestie/protocol.h"
#include "core/item/constants.h"
#include "core/shared/level_progress.h"

namespace perlan::client {

// What the next rename of the bestie tree costs, and how many were made.
struct BestieRenamePrice {
  Number money2 = 0;
  int count = 0;
};

class Bestie final : public Group {
 public:
  using Group::Group;

  void Register() override;
  void OnEnterGame() override;
  void OnLeaveGame() override;

  // Asks the server for the pair's record; false when the rule refused, as while an answer is awaited.
  bool QueryBestieInfo();
  // Nothing when the tree can't be renamed again.
  std::optional<BestieRenamePrice> GetChangeNamePrice() const;
  // The last word on the relation, with its time; null before the first of the login. Its record is absent without a
  // bestie.
  const core::BestieNews* GetBestieInfo() const;
  // -1 without a bestie or a tree.
  int GetHealthPoint() const;
  // The bestie shop. False when the rule refused; a gift goes to the bestie.
  bool Exchange(core::ItemType goodsType, int goodsId, int count, bool asGift);
  // False when the relation has ended: the player is told so, and leaves the bestie scene once she confirms.
  bool CheckBestie(bool leaveScene);
  // Level 0 without a tree.
  core::LevelProgress GetBestieTreeLevel() const;
  // Null without a tree.
  const core::BestieTree* GetBestieTree() const;
  // The level of the tree's health.
  const core::BestieHealthLevel* GetHealthLevel() const;
  // Asks the bestie to part, or parts at once for diamonds with `force`, and waits for the answer behind the waiting
  // window. The answer tells how it went; this gives false.
  bool DelBestie(const core::BestieSeparation& separation);
  // The same, and `succeeded` runs once the answer says it went through.
  bool DelBestie(const core::BestieSeparation& separation, Callback succeeded);
  // Takes up or turns down the application of a player to become besties; `answered` runs when the answer comes,
  // whatever it says. False when the rule refused.
  bool BestieBuild(const core::BestieAcceptance& acceptance, Callback answered = {});
  // Renames the tree.
  bool ChangeName(const std::string& name);
  // Whether the side unit shows the bestie coins; the status panel switches it.
  bool GetShowBestieCoin() const { return showBestieCoin_; }
  void SetShowBestieCoin(bool shown);

 private:
  void OnQueryBestieInfo(const core::BestieNews& news);
  void OnDelBestie(const core::BestieSeparationAnswer& answer, std::optional<core::AsyncDropId> drop);

  bool showBestieCoin_ = false;
  std::optional<core::BestieNews> info_;
  Callback separated_;
};

}  // namespace perlan::client
