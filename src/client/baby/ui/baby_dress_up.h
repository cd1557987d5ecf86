// What the child's wardrobe and make-up room share: the child's costumes at their listed prices, the child's figure
// (beside the player's in a magazine shoot), and the ways out, which charge for what is worn and not yet unlocked,
// save the outfit and carry out the button that was pressed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/avatar/dress_up.h"
#include "client/baby/windows.h"
#include "core/baby/record.h"

namespace perlan::client {

enum class BabyLeave { Close, Twin, ChangeBaby, ChangeBody, Ready };

// How the screen was left: after buying and saving, giving up what wasn't paid, or restoring the outfit.
enum class LeftBy { Bought, Undressed, Restored };

class BabyDressUp : public DressUp {
 public:
  using DressUp::DressUp;

 protected:
  struct Texts {
    std::string buyTitle;  // of a cell's buy box
    std::string buyTail;   // "此件服饰" or "此件外形装扮"
    std::string payTail;   // of the payment prompt
    std::string giveUp;    // its second button
    std::string goOn;      // its third
    bool decency = false;  // the wardrobe checks shoes and clothes on leaving
    bool savesInPhoto = false;
    WindowId<BabyAvatarArgs> self = UI_BABYAVATAR;
    WindowId<BabyAvatarArgs> twin = UI_BABYAVATARDIY;
  };

  // False when there is no such child, and then nothing is set up.
  bool OpenFor(const BabyAvatarArgs& args, Texts texts);
  // Every opener's tabs and pagers; the first page is shown.
  void StartWith(DressUpOptions options, const core::WornList& outfit);

  core::Sex BabySex() const { return NowBaby.nSex; }
  bool IsShoot() const { return DoEstimate; }
  bool IsPhoto() const { return !DoEstimate && UseType == USE_TYPE_BESTIE_PHOTO; }
  bool IsNormal() const { return !IsShoot() && !IsPhoto(); }
  const BabyAvatarArgs& Args() const { return args_; }
  core::WornList SavedWearing() const;
  core::WornList OriginalWorn() const { return ListWorn(OriginalWearing()); }

  std::vector<DressUpGoods> ListGoods() const override;
  bool Owns(int costumeId) const override;
  bool BuyGoods(const std::vector<DressUpGoods>& goods, std::optional<int> ticket = {},
                std::optional<core::MoneyType> money = {}) override;
  void AskToBuy(const DressUpGoods& goods, int cell) override;
  void DrawStatus(const Cell& cell, const DressUpGoods& goods, int index) override;
  core::Price PriceToPay(const core::CostumeSetting& costume) const override;
  bool BeforeTouch(const DressUpGoods& goods) override;
  bool LeavesSpecialSuit() const override { return false; }
  void DisplayAvatar() override;
  void OnDressUpClose() override;

  // The leave buttons, "BtnRecover", and the buttons that the mode hides or moves aside; `twin` leads to the twin.
  void SetUpButtons(std::string_view twin);
  void LeaveBy(BabyLeave button);

 private:
  void BuyAndLeave(const std::vector<DressUpGoods>& goods, BabyLeave button);
  void Save(const core::WornList& outfit);
  void FollowUp(BabyLeave button, LeftBy how, const core::WornList& outfit);
  const core::CostumeSetting* Priced(int costumeId) const;

  BabyAvatarArgs args_;
  Texts texts_;
  core::BabyAttrib NowBaby;
  core::Sex OtherSex = core::PLAYER_MALE;
  bool DoEstimate = false;
  std::optional<int> UseType;
  std::optional<core::WornList> PlayerWearing;
  std::optional<WindowKey> LastUi;
  std::function<void(const std::optional<std::vector<int>>&)> CallbackFn;
  core::WornList OriginalCostume;
};

}  // namespace perlan::client
