// The rules of stars: favour and its decay, unlocking, marriage with its wedding and care, and the stars' costumes.
#pragma once

#include "core/group.h"
#include "core/star/protocol.h"
#include "core/star/record.h"
#include "core/star/settings.h"

namespace perlan::core {

struct NpcSetting;

struct StarCare {
  int nStarId = 0;
  Number care_energy = 0;
};

class Star final : public Rules<Star> {
 public:
  using Rules::Rules;
  static constexpr int SLOT = 16;

  void Register(Sync& sync) override;
  void Init() override;
  void OnLoad(const Saved& saved) override;
  Value OnSave(std::optional<TimeStamp> now) const override;

  // HOOKS

  const std::map<int, StarSetting>& GetStarSetting() const { return settings_.stars; }
  const StarSetting* GetStarSetting(int starId) const;
  // By its own, its following or its static NPC.
  const StarSetting* GetStarSettingByNpc(int npcId) const;
  std::vector<const StarSetting*> GetSpecialStar() const;
  bool IsDatable(int starId) const;
  // The star must have settings.
  const NpcSetting& GetStarNpc(int starId) const;
  // The favour needed to leave a level. It depends on how famous the star is.
  Number GetMaxFavorByLevel(int starId, int level) const;

  // The star must be datable.
  bool AddFavor(int starId, Number amount, TimeStamp now);
  bool UnlockStar(int starId, TimeStamp now);

  // Whether the star's proposal can be triggered now.
  bool CanMarryStar(int starId) const;
  // The star whose wedding is under way or held.
  std::optional<int> GetWeddingStar() const;
  // The portions of wedding candy for a price; nothing for a price that is not offered.
  static std::optional<int> GetCandyCount(Number price);
  // Whether the friend's limit for that item leaves room for so many more.
  bool CanSendCandy(int itemId, std::string_view account, int count) const;
  std::optional<StarCare> CanCareStar(TimeStamp now) const;
  // The server's draw of what a care brings.
  std::optional<ItemStack> LotLuckCareStar() const;

  const StarCostumeSetting* GetStarCostumeSetting(int costumeId) const;
  // All that fit the star, owned or not, by favour level.
  std::vector<int> GetStarCostumeList(int starId) const;

 private:
  bool c2sDecFavor(TimeStamp now, int starId);
  bool c2sUnlockStar(TimeStamp now, int starId);
  bool c2sSetMarryProperty(TimeStamp now, int starId);
  bool c2sMarryStar(TimeStamp now, int starId);
  bool c2sDivorceStar(TimeStamp now, std::optional<bool> friendly);
  std::optional<Number> c2sCareStar(TimeStamp now);
  bool s2cCareStar(const std::optional<CareStarItem>& reward);
  bool c2sRewardCandy(TimeStamp now, Number price);
  bool c2sSendWeddingCandy(const CandyGift& gift);
  bool c2sUnlockStarCostume(TimeStamp now, int costumeId);
  bool c2sDressUpStar(TimeStamp now, const StarOutfit& outfit);

  bool DecFavor(StarStatus& status, TimeStamp now);
  void SetFavorLevel(StarStatus& status, int level) const;
  StarStatus& AddStatus(int starId, TimeStamp now);
  void WearDefaultOutfit(StarStatus& status);
  void ReclaimStarCostumes();
  void KeepWeddingPhoto(const StarStatus& spouse);
  bool Fits(const StarCostumeSetting& costume, int starId) const;
  bool CanPutOn(const StarStatus& status, int costumeId) const;

  StarState& state();
  const StarState& state() const;

  StarSettings settings_;
};

}  // namespace perlan::core
