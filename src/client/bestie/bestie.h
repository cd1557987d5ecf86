// Besties: the one place through which screens, scenes, the main screen and the mailbox deal with the relation, the
// shared tree, the bestie shop and the album. It keeps the pair's last record and the last candidate list.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/lists.h"
#include "base/number.h"
#include "client/bestie/windows.h"
#include "client/group.h"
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
  static constexpr int SLOT = 46;
  using Group::Group;

  void Register() override;
  void Init() override;
  void OnEnterGame() override;
  void OnLeaveGame() override;

  // Asks the server for the pair's record; false when the rule refused, as while an answer is awaited.
  bool QueryBestieInfo();
  // The last word on the relation, with its time; null before the first of the login. Its record is absent without a
  // bestie.
  const core::BestieNews* GetBestieInfo() const { return info_.get(); }
  // The record, while the relation stands.
  const core::BestieRecord* GetBestieRecord() const;
  // The partner's account while the relation stands.
  std::optional<std::string> GetBestieAccount() const;
  // False when the relation has ended: the player is told so, and leaves the bestie scene once she confirms.
  bool CheckBestie(bool leaveScene);

  // The friends who may be asked, by account; `clear` forgets the last list first.
  bool QueryBestieList(bool clear);
  // Null before the first answer.
  const TextMap<core::BestieCandidate>* GetFriendList() const { return candidates_ ? &*candidates_ : nullptr; }
  bool BestieApply(const core::BestieApplication& application);
  // Takes up or turns down the application of a player to become besties; `answered` runs when the answer to an
  // acceptance comes, whatever it says. False when the rule refused.
  bool BestieBuild(const core::BestieAcceptance& acceptance, Callback answered = {});
  // Asks the bestie to part, or parts at once for diamonds with `force`, and waits for the answer behind the waiting
  // window. The answer tells how it went; this gives false.
  bool DelBestie(const core::BestieSeparation& separation);
  // The same, and `answered` runs once the answer to a reply to the partner's request went through.
  bool DelBestie(const core::BestieSeparation& separation, Callback answered);

  // Level 0 without a record, level 1 for a pair without a tree.
  core::LevelProgress GetBestieTreeLevel() const;
  // Null without a tree.
  const core::BestieTree* GetBestieTree() const;
  bool BestiePlant();
  // Refuses with its own message a care of which none is left today, or that doesn't suit the tree's health.
  bool BestieCareTree(const core::BestieCare& care);
  // -1 without a bestie or a tree.
  int GetHealthPoint() const;
  // The level of the tree's health.
  const core::BestieHealthLevel* GetHealthLevel() const;
  // Renames the tree; `count` is its renames as the player knows them.
  bool ChangeName(const std::string& name, int count);
  // Nothing when the tree can't be renamed again.
  std::optional<BestieRenamePrice> GetChangeNamePrice() const;
  // The tree's renames as the pair's record gives them, which a rename sends as the name's version.
  int GetChangeNameCount() const;
  // The bestie shop. False when the rule refused; a gift goes to the bestie.
  bool Exchange(core::ItemType goodsType, int goodsId, int count, bool asGift);
  // Whether the side unit shows the bestie coins; the status panel switches it.
  bool GetShowBestieCoin() const { return showBestieCoin_; }
  void SetShowBestieCoin(bool shown);

  // The album. A photo request keeps `photo` as the one that the preview opens on once the edit lock is granted.
  bool UpdateBestiePhoto(const core::BestiePhotoEdit& request, BestiePhotoRef photo = {});
  bool BuyBestiePhotoPos(const core::BestieSlot& slot);
  // Free, or bought by the pair.
  bool GetBestiePhotoBg(int backgroundId) const;
  // The entry of the slot in the record, shared with the album's windows; null when the record has none.
  BestiePhotoRef GetBestiePhoto(int pos) const;

 private:
  void OnQueryBestieInfo(const core::BestieNews& news);
  void AnnounceLevel();
  void OnQueryBestieList(const core::BestieCandidates& answer);
  void OnBestieApply(const core::BestieAnswer& answer, std::optional<core::AsyncDropId> drop);
  void OnBestieBuild(const core::BestieBuildAnswer& answer, std::optional<core::AsyncDropId> drop);
  void OnDelBestie(const core::BestieSeparationAnswer& answer, std::optional<core::AsyncDropId> drop);
  void OnBestiePlant(const core::BestieAnswer& answer);
  void OnBestieCareTree(const core::BestieCareAnswer& answer, std::optional<core::AsyncDropId> drop);
  void OnChangeName(const core::BestieAnswer& answer, std::optional<core::AsyncDropId> drop);
  void OnExchange(const core::BestiePurchaseAnswer& answer, std::optional<core::AsyncDropId> drop);
  void OnUpdateBestiePhoto(const core::BestiePhotoAnswer& answer);
  void OnBuyBestiePhotoPos(const core::BestieAnswer& answer, std::optional<core::AsyncDropId> drop);
  void OnBuyBestiePhotoBg(const core::BestieAnswer& answer, std::optional<core::AsyncDropId> drop);
  // Confirms the answer's async drop; false when there was none to confirm.
  bool Pick(std::optional<core::AsyncDropId> drop, std::string_view name);
  void LeaveForSeparation();

  // Replaced whole by every record, so that a window holding a photo of an older one keeps it.
  std::shared_ptr<core::BestieNews> info_;
  std::optional<TextMap<core::BestieCandidate>> candidates_;
  // The tree level last announced, and whose tree it was: kept across logins of the same account.
  std::optional<int> announcedLevel_;
  std::string announcedAccount_;
  bool showBestieCoin_ = false;
  Callback built_;
  Callback separated_;
  BestiePhotoRef photoToOpen_;
};

}  // namespace perlan::client
