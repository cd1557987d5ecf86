// The player's persistent record with its login and logout, the settings of levels and ranks, the placeholders of
// settings texts, and the rules of the player's own actions.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/group.h"
#include "core/player/account_table.h"
#include "core/player/attributes.h"
#include "core/player/settings.h"

namespace perlan {
class FilterDictionary;
}

namespace perlan::core {

class PlayerRules;

struct Rank {
  int rank = 1;
  Number fame = 0;  // within the rank

  bool operator==(const Rank&) const = default;
};

class Player final : public Rules<Player> {
 public:
  static constexpr int SLOT = 1;
  explicit Player(Core& owner);
  ~Player() override;

  void Register(Sync& sync) override;
  void Init() override;
  // Runs before every Init, since groups resolve placeholders while they load.
  void InitTransformation();

  // See Core.
  bool Login(const std::string& account, TimeStamp now, const Value& save, const Value& backReward);
  std::optional<Value> Logout(TimeStamp now);
  std::optional<Value> GetSaveData(std::optional<TimeStamp> now) const;
  bool SetCurrent(std::optional<std::string_view> account);
  // Makes a save's player current as it was saved, without what a login credits. Refuses like Login.
  bool Load(const std::string& account, TimeStamp now, const Value& save, const Value& backReward = {});
  // Forgets the current player, without the settling that a logout does.
  void Unload();

  // Recomputes the maxima that follow from the level and the VIP level.
  void UpdatePlayerInfo(BaseAttrib& base) const;

  // Sets the fame total and the rank that follows from it.
  void SetFame(BaseAttrib& base, Number fame) const;

  // The banned words of players' names, from the settings; the client's checks of a name share it.
  const FilterDictionary& GetNameFilter() const;
  // Whether a role may bear a name, at its registration and at a rename, on the phone and on the server alike: one
  // that others can be shown as it stands (Names::Judge) and of PLAYER_NAME_MIN_CHARS to PLAYER_NAME_MAX_CHARS
  // characters. The banned words are judged after it.
  bool IsRoleName(std::string_view name) const;

  // Replaces each known "&name@".
  std::string TransformString(std::string_view text) const;
  // The same for every text inside, at any depth.
  Value TransformStringInTable(const Value& value) const;
  // The same in place, for a value that is no longer wanted as it was.
  void TransformStringsIn(Value& value) const;

  const std::map<int, RankSetting>& GetRankSetting() const { return settings_.ranks; }
  const RankSetting* GetRankSetting(int rank) const;
  Rank FameToRank(Number fame) const;
  std::optional<Number> GetLevelUpExp(int level) const;
  // The highest level of the level table, which no player passes.
  int GetTopLevel() const;
  std::optional<Number> GetMaxEnergy(int level) const;
  std::optional<PerSearch<Number>> GetMaxSearch(int level) const;

  // The looks and outfits offered to a new role. Indices count from 1.
  const std::vector<std::vector<int>>& GetInitAppearance() const { return settings_.initAppearances; }
  const std::vector<int>* GetInitAppearance(int index) const;
  const std::vector<std::vector<int>>& GetInitCostume() const { return settings_.initCostumes; }
  const std::vector<int>* GetInitCostume(int index) const;

  const std::map<int, PhotoFrameSetting>& GetPhotoFrameSetting() const { return settings_.photoFrames; }
  const PhotoFrameSetting* GetPhotoFrameSetting(int frameId) const;

  const ScenePriceSetting* GetScenePriceSetting(std::string_view scene) const;
  // 0 for a scene that is not for sale.
  Number GetScenePrice(std::string_view scene) const;
  Number GetSceneFame(std::string_view scene) const;
  const SceneMap& GetSceneMap() const { return settings_.scenes; }

 private:
  void LoadRecord(const Value& save);
  void RepairStarCostumes();
  Value Save(std::optional<TimeStamp> now) const;

  PlayerSettings settings_;
  TextMap<std::string> placeholders_;
  std::unique_ptr<const FilterDictionary> nameFilter_;
  std::unique_ptr<PlayerRules> rules_;
  AccountTable PlayerTable;
};

}  // namespace perlan::core
