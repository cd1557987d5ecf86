/*
 * Each Describe ties the keys of one settings row to its members, required or optional, and
 * LoadStudios reads a list of such rows before it completes their triggers.
 */
#include "client/job/settings.h"

#include "common/settings.h"

namespace perlan::client {

void StudioSetting::Describe(Fields& io) {
  io.Required("id", id);
  io.Required("entry", entry);
  io.Optional("player", player);
  io.Required("director", director);
  io.Required("trigger", trigger);
  io.Optional("scene_offset", scene_offset);
}

void JobDesc::Describe(Fields& io) {
  io.Required("jobid", jobid);
  io.Required("icon", icon);
  io.Required("scene", scene);
  io.Required("studio", studio);
  io.Required("desc", desc);
  io.Optional("costume", costume);
  io.Optional("surprise_type", surprise_type);
  io.Optional("suffix", suffix);
  // The setting holds a number, not a bool: 1 makes can_share true, and another number or a
  // missing key gives false.
  int share = 0;
  io.Optional("can_share", share);
  can_share = share == 1;
  // The grade is part of the key: grade 0 reads news_star0_title and news_star0_content, and the
  // last of the six reads news_star5_title and news_star5_content.
  for (int grade = 0; grade < Count(news); ++grade) {
    io.Optional(Text("news_star", grade, "_title"), news[grade].title);
    io.Optional(Text("news_star", grade, "_content"), news[grade].content);
  }
}

void SurpriseDesc::Describe(Fields& io) {
  io.Required("type", type);
  io.Required("desc", desc);
}

void InviteChatLine::Describe(Fields& io) {
  io.Optional("npcid", npcid);
  io.Required("msg", msg);
  io.Optional("voice", voice);
}

void BabyChatLine::Describe(Fields& io) {
  io.Required("msg", msg);
  io.Required("answer", answer);
}

std::vector<StudioSetting> LoadStudios(const SettingsReader& files, std::string_view path) {
  auto studios = files.Json<std::vector<StudioSetting>>(path);
  // The exit's target isn't written in the trigger's own row; it is copied from the entry.
  for (StudioSetting& studio : studios) studio.trigger.scene = studio.entry;
  return studios;
}

}  // namespace perlan::client
