// The client's settings of film jobs: the studios, the job descriptions and what the studio shows and says.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "client/scene/settings.h"

namespace perlan::client {

// One studio. The magazine studios have the same row.
struct StudioSetting {
  int id = 0;
  std::string entry;  // the city scene that leads in, and that the exit leads back to
  std::optional<ScenePosition> player;
  NpcRow director;
  TriggerRow trigger;  // once loaded, it leads to `entry`
  std::optional<core::ViewOffset> scene_offset;

  void Describe(Fields& io);
};

// The title and the text of a job's news, for each grade.
struct JobNews {
  std::string title;
  std::string content;
};

struct JobDesc {
  int jobid = 0;
  std::string icon;
  std::string scene;
  int studio = 0;
  std::string desc;
  std::optional<int> costume;  // the set that a woman wears while working
  int surprise_type = 0;
  std::optional<std::string> suffix;  // the counter word of a serial
  bool can_share = false;
  std::array<JobNews, 6> news;

  void Describe(Fields& io);
};

struct SurpriseDesc {
  int type = 0;
  std::string desc;

  void Describe(Fields& io);
};

// What an invited star says between groups. Without `npcid` any star may say it.
struct InviteChatLine {
  std::optional<std::vector<int>> npcid;
  std::string msg;
  std::optional<std::string> voice;

  void Describe(Fields& io);
};

struct BabyChatLine {
  std::string msg;
  std::string answer;  // the player's

  void Describe(Fields& io);
};

// Reads a studio list, with the exit leading back to each studio's entry.
std::vector<StudioSetting> LoadStudios(const SettingsReader& files, std::string_view path);

}  // namespace perlan::client
