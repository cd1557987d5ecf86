// Makes the figures of NPCs, encounter players and the player, and knows the NPC scripts by the names in the settings.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/lists.h"
#include "client/npc/dresser.h"
#include "client/npc/npc_object.h"

namespace perlan::core {
struct EncounterEntry;
}

namespace perlan::client {

class Npc final : public Group {
 public:
  static constexpr int SLOT = 12;
  using Group::Group;

  void Register() override;
  void Init() override;

  // Makes `Script` the class of every NPC whose settings row names it.
  template <class Script>
  void AddClass(std::string_view name) {
    ClassList[std::string(name)] = [](Game& owner) { return std::shared_ptr<NpcObject>(new Script(owner)); };
  }
  bool HasClass(std::string_view name) const { return ClassList.contains(name); }

  std::shared_ptr<NpcObject> CreatePlayer();
  // By position in the encounter list, from 1.
  std::shared_ptr<NpcObject> CreateNeighbor(int neighborId);
  // Null without a settings row, and for a class that has no script.
  std::shared_ptr<NpcObject> CreateNpc(int npcId);

  const std::string* GetEmojiRes(int emojiId) const { return Find(EmojiList, emojiId); }
  std::vector<std::string> GetNpcPictures(int npcId, Shadow shadow) const;
  // With the shadow that its settings row asks for.
  std::vector<std::string> GetNpcPictures(int npcId) const;
  // A star in an outfit that somebody chose for it, or in its own when that is empty.
  std::vector<int> CompleteStarOutfit(const core::NpcSetting& star, std::vector<int> outfit) const;
  // A grown-up's worn list, with the underwear that it lacks.
  std::vector<int> WithUnderwear(std::vector<int> worn, core::Sex sex) const;

  // In the Register of the feature that keeps the costumes.
  void SetDresser(Dresser& dresser) { dresser_ = &dresser; }
  Dresser& GetDresser() const;
  // What the figures that a feature dresses wear, each set in that feature's Register: a star in what somebody
  // chose for it, a grown child from its wardrobe, an encounter player as this edition can show her.
  void SetStarLook(std::function<std::vector<int>(int starId)> look) { starLook_ = std::move(look); }
  void SetBabyLook(std::function<std::vector<int>(core::Sex sex)> look) { babyLook_ = std::move(look); }
  void SetNeighborLook(std::function<std::vector<int>(const core::EncounterEntry& entry)> look) {
    neighborLook_ = std::move(look);
  }
  std::vector<int> GetStarLook(int starId) const;
  std::vector<int> GetBabyLook(core::Sex sex) const;
  std::vector<int> GetNeighborLook(const core::EncounterEntry& entry) const;

  // The seconds until a face plays its next expression.
  Number DrawExpressionDelay(core::Sex sex);

 private:
  TextMap<std::shared_ptr<NpcObject> (*)(Game&)> ClassList;
  TextMap<std::vector<std::string>> ResList;  // the frames in each picture folder
  std::map<int, std::string> EmojiList;
  Dresser* dresser_ = nullptr;
  std::function<std::vector<int>(int)> starLook_;
  std::function<std::vector<int>(core::Sex)> babyLook_;
  std::function<std::vector<int>(const core::EncounterEntry&)> neighborLook_;
};

}  // namespace perlan::client
