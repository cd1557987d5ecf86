/*
 * Reads a party's folder into one PartySetting and rejects settings that the party rules could not
 * play through. The folder is named by the party's row in the party list. Load starts from
 * "misc.ini", the only file PartySetting::Describe covers, then fills the other fields from files
 * of their own.
 */
#include "core/party/settings.h"

#include "base/text.h"
#include "core/shared/text_rows.h"

namespace perlan::core {

void PartyEntry::Describe(Fields& io) {
  io.Required("id", id);
  io.Required("name", name);
  io.Optional("property", property);
}

void PartyNpcSetting::Describe(Fields& io) {
  FigurePosition::Describe(io);
  io.Required("id", id);
  io.Required("npcid", npcid);
}

void PartyEvent::Describe(Fields& io) {
  io.Required("partynpc", partynpc);
  io.Numbered("answer_#", answer);
  // The answers must be read before this, as their count sets the others: two answers call for
  // three questions and three voices.
  io.Numbered("question_#", question, Count(answer) + 1);
  io.Numbered("question_voice_#", voice, Count(answer) + 1);
  DescribeChatOptions(io, options);
}

void PartyStage::Describe(Fields& io) {
  io.Required("pop", pop);
  io.Optional("reward", reward);
  io.Optional("event_right", event_right);
  io.Optional("event_wrong", event_wrong);
}

void PartySetting::Describe(Fields& io) {
  io.Required("player_position", player_position);
  io.Optional("host_position", host_position);
  io.Check(!host_position || host_position->starid, "host_position", "no starid");
  io.Optional("scene_offset", scene_offset);
}

PartySetting PartySetting::Load(const Core& core, const PartyEntry& party) {
  const SettingsReader& files = core.settings;
  const std::string folder = Text("/common/party/", party.name, "/");
  const std::string pops = folder + "pop.csv";
  const std::string groups = folder + "group.csv";

  auto content = files.Ini<PartySetting>(folder + "misc.ini");
  content.pop = PopsById(TextRows<PopSetting>(core, pops), pops);
  // Needs content.pop filled, since the groups are loaded against it.
  content.group = LoadPopGroups(files, groups, content.pop);
  content.npc = files.RowsBy(folder + "npc.csv", &PartyNpcSetting::id);
  content.event = TextRows<PartyEvent>(core, folder + "event.csv");
  content.stage = files.Json<PartyStage>(folder + "stage.json");
  // A talk leads on to another group, so two talks need at least three.
  if (content.group.size() <= content.event.size()) Place::InSettings(groups).Fail("no group after the last event");
  return content;
}

}  // namespace perlan::core
