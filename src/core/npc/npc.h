// The settings of the people who stand in scenes, and the sets from which those without a fixed look are dressed.
#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "base/lists.h"
#include "core/group.h"
#include "core/npc/record.h"

namespace perlan::core {

// Where a bubble sits, relative to the figure.
struct BubbleAnchor {
  Number x = 0;
  Number flip_x = 0;  // when the figure is mirrored
  Number y = 0;
};

struct AnchorBySex {
  BubbleAnchor female;
  BubbleAnchor male;

  constexpr const BubbleAnchor& operator[](Sex sex) const { return sex == PLAYER_FEMALE ? female : male; }
};

inline constexpr AnchorBySex NPC_DEFALUT_TALKPOS{{0.62, 0.38, 0.92}, {0.64, 0.36, 0.96}};
inline constexpr AnchorBySex NPC_DEFALUT_EMOJIPOS{{0.34, 0.66, 0.9}, {0.32, 0.68, 0.94}};

struct NpcSetting {
  int npcid = 0;
  std::string name;
  Sex sex = PLAYER_FEMALE;
  std::optional<int> rank;
  std::optional<std::string> className;  // of its script
  BubbleAnchor talk;
  BubbleAnchor emoji;
  std::optional<std::string> picture;  // this and the next two are folders, ending in a slash
  std::optional<std::string> portrait;
  std::optional<std::string> phoneicon;
  std::optional<std::string> pic;
  bool no_shadow = false;
  std::optional<int> costumeid;  // absent for a random set of its sex, as is the next
  std::optional<int> appearanceid;
  std::optional<Number> fame;
  std::optional<Number> width;
  std::optional<Number> height;

  void Describe(Fields& io);
};

class Npc final : public Rules<Npc> {
 public:
  using Rules::Rules;
  static constexpr int SLOT = 3;

  void Init() override;
  void OnLoad(const Saved& saved) override;

  const NpcSetting* GetNpcSetting(int npcId) const;
  const TextSet& GetClassList() const { return classes_; }
  NpcRelation GetNpcRelation(int npcId) const;

  // A set id means different sets for the two sexes. A set that doesn't exist is empty.
  int RandomCostume(Sex sex) const;
  int RandomAppearance(Sex sex) const;
  std::span<const int> GetNpcCostume(int setId, Sex sex) const;
  std::span<const int> GetNpcAppearance(int setId, Sex sex) const;

 private:
  using Sets = std::map<int, std::vector<int>>;

  Sets LoadSets(std::string_view kind, Sex sex) const;
  int RandomSet(const Sets& sets) const;

  std::map<int, NpcSetting> npcs_;
  TextSet classes_;
  std::map<int, Number> intimacyByLevel_;
  std::map<Sex, Sets> costumes_;
  std::map<Sex, Sets> appearances_;
};

}  // namespace perlan::core
