// The settings files of star parties.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/shared/star_company.h"

namespace perlan::core {

struct PartyEntry {
  int id = 0;
  std::string name;                     // of its settings folder
  std::optional<std::string> property;  // the task property that opens it

  void Describe(Fields& io);
};

struct PartyNpcSetting : FigurePosition {
  int id = 0;
  int npcid = 0;

  void Describe(Fields& io);
};

// An NPC's talk between two groups. Each question but the last has its answer; the options answer the last.
struct PartyEvent {
  int partynpc = 0;
  std::vector<std::string> question;
  std::vector<std::string> voice;
  std::vector<std::string> answer;
  std::vector<ChatOption> options;

  void Describe(Fields& io);
};

struct PartyStage {
  CompanyTap pop;
  CompanyEndReward reward;
  CompanyReward event_right;
  CompanyReward event_wrong;

  void Describe(Fields& io);
};

struct PartySetting {
  FigurePosition player_position;
  std::optional<FigurePosition> host_position;
  std::optional<ViewOffset> scene_offset;

  PopSettings pop;
  PopGroups group;
  std::map<int, PartyNpcSetting> npc;
  std::vector<PartyEvent> event;  // each follows the group with its number
  PartyStage stage;

  std::optional<int> Host() const { return host_position ? host_position->starid : std::nullopt; }

  // The sections of "misc.ini".
  void Describe(Fields& io);
  static PartySetting Load(const Core& core, const PartyEntry& party);
};

}  // namespace perlan::core
