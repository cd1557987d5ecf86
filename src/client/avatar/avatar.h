// Costumes: drawing figures and icons, and the helpers that every dress-up screen shares.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "client/group.h"
#include "client/npc/dresser.h"
#include "core/avatar/constants.h"
#include "host/figure.h"

namespace perlan::core {
struct CostumeSetting;
struct DiySetting;
}  // namespace perlan::core

namespace perlan::client {

class FigureImages;

inline constexpr int COSTUME_NAME_MAX_CHARS = 9;

enum WearingFault { WEARING_NO_SHOES = 1, WEARING_NAKED };

// A piece on offer or on the figure.
struct TryOnEntry {
  const core::CostumeSetting* tbSetting = nullptr;
  int nGoodsIndex = 0;             // its place in a shop's list, from 1
  std::optional<int> nDiyId = {};  // its make-up row
};

// The outfit that a dress-up screen edits, by class.
using TryOnMap = std::map<int, TryOnEntry>;

core::WornList ListWorn(const TryOnMap& outfit);

// Whether the wardrobe and the make-up room have something that the player hasn't seen yet.
struct NewCostumeStatus {
  int nLastLevel = 0;
  bool bAvatar = false;
  bool bAvatardiy = false;
};

class Avatar final : public Group, public Dresser {
 public:
  static constexpr int SLOT = 9;
  explicit Avatar(Game& owner);
  ~Avatar() override;

  void Register() override;
  void Init() override;
  void OnEnterGame() override { newCostumes_ = {}; }
  void OnLeaveGame() override { newCostumes_ = {}; }

  // Figures. The caller adds the underwear first.
  host::AvatarPartList GetStaticImageList(const core::WornList& worn, bool noShadow = false) const;
  // Nothing for an unknown action.
  std::optional<host::AvatarPartList> GetActionImageList(const core::WornList& worn, std::string_view action,
                                                         bool noShadow = false) const;
  host::AvatarPartList GetExpressionImageList(const core::WornList& worn, std::string_view expression,
                                              bool noShadow = false) const override;
  // The still figure without its shadow, as the images of a stack.
  std::vector<std::string> GetFigureImages(const core::WornList& worn) const;
  std::string GetRandomExpression() override;

  // Icons. An unknown costume has no images.
  host::ImageStack GetCostumeIcon(int costumeId) const override;
  host::ImageStack GetCostumeIcon(const core::CostumeSetting& costume) const;
  // Scaled to fit a box.
  host::ImageStack GetCostumeIcon(int costumeId, host::Size box) const;
  host::ImageStack GetCostumeIcon(const core::CostumeSetting& costume, host::Size box) const;
  std::optional<host::ImageStack> GetCostumeOutline(int costumeId) const;
  static std::optional<Number> CalcCostumeIconScale(const std::optional<host::Rect>& rect, Number width, Number height);

  // Nothing when the outfit is decent.
  std::optional<WearingFault> CheckWearing(const core::WornList& worn) const;
  // The first must-wear class that is missing.
  std::optional<int> CheckIntactAvatar(const core::WornList& worn) const;
  // Only a decent and complete outfit is put on.
  void SetWearing(const core::WornList& worn);

  static bool IsRemovable(int classId);
  core::WornList UnwearAll(core::WornList worn) const;
  // Both take off what doesn't go with the new piece.
  core::WornList ApplyCostume(core::WornList worn, int costumeId) const;
  void ModifyCostume(TryOnMap& outfit, const TryOnEntry& entry) const;
  // Of two pieces of one class the later holds.
  TryOnMap MakeTryOn(const core::WornList& worn) const;

  // The underwear that the outfit leaves room for, and the outfit with it.
  core::WornList MakeSureUnderWearing(const core::WornList& worn, core::Sex sex, core::Age age) const override;
  core::WornList WithUnderwear(core::WornList worn, core::Sex sex, core::Age age = core::ADULT) const;

  // The base-pose body to change to, when the costume needs that pose and the body is in another.
  std::optional<int> IsWearGoof(int costumeId, int bodyId) const;
  // The special suit that the outfit has a piece of.
  std::optional<int> CheckSpecialAvatar(const TryOnMap& outfit) const;
  // The player's last outfit that was no special suit.
  TryOnMap WearingLastWearing() const;

  // Without `force` the answer is worked out once a level.
  NewCostumeStatus CheckNewCostumeStatus(bool force = false);
  bool IsNewCostume(int costumeId, bool inWardrobe) const;
  bool IsNewCostume(const core::CostumeSetting& costume, bool inWardrobe) const;
  bool GetNewCostumeTipsStatus() const;

  std::span<const core::DiySetting* const> GetHairDiy(int hairId) const;
  Number vip_sale(Number price) const;

 private:
  std::vector<int> ListClasses(const core::WornList& worn) const;
  // The pieces in class order.
  std::vector<std::string> StillImages(std::span<const core::CostumeSetting* const> pieces) const;
  static host::ImageStack FitIcon(host::ImageStack icon, host::Size box);
  void InitHairDiyList();
  bool HasNewMakeUp() const;

  std::unique_ptr<const FigureImages> images_;
  std::map<int, std::vector<const core::DiySetting*>> HairDiyList;
  NewCostumeStatus newCostumes_;
};

}  // namespace perlan::client
