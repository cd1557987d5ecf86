/*
 * Reads the whisper list and the content files it names into a graph of lines. Load decodes the
 * list and collects the file names, then LoadContent reads each named file once and stores its
 * lines under their whispers. Link then turns pre_chat, the labels a line may follow, into
 * select_list on those earlier lines, the direction in which a conversation advances. The list has
 * to be complete before the content is read, since a content row with an unknown msg_id is an
 * error.
 */
#include "core/whisper/settings.h"

#include "base/text.h"
#include "core/core.h"
#include "core/player/player.h"

namespace perlan::core {
namespace {

// Calls visit(row, cells, line) for each row that has a whisper id. The other rows are the writers' notes.
template <class Row, class Visit>
void ForEachWhisperRow(const Core& core, std::string_view path, Visit visit) {
  int line = 1;
  core.settings.ForEachRecord(path, [&](const Value& cells, const Place& place) {
    ++line;
    if (cells["msg_id"].AsNumber())
      visit(Decode<Row>(core.Get<Player>().TransformStringInTable(cells), place), cells, line);
  });
}

// Turns the backward references of one line into forward ones: a line "b" with pre_chat "a" adds
// "b" to the select_list of "a".
void Link(WhisperSetting& whisper, const WhisperLine& line) {
  const std::string where = Text("msg_id:", line.msg_id, ",label:", line.label);
  // A line may leave out both ids, but one that it gives must match its whisper's.
  const bool rightStar = !line.star_id || line.star_id == whisper.star_id;
  const bool rightNpc = !line.npc_id || line.npc_id == whisper.npc_id;
  Ensure(rightStar && rightNpc, where + "的明星ID或npcID不一致");

  for (const std::string& label : line.pre_chat) {
    Require(Find(whisper.lines, label), where + " 的pre_chat不存在").select_list.push_back(line.label);
  }
  // A line that follows no other opens the whisper, and a second such line is an error.
  if (!line.pre_chat.empty()) return;
  whisper.first_chat.push_back(line.label);
  Ensure(whisper.first_chat.size() < 2, Text("msg_id:", line.msg_id, "有两条开始信息！"));
}

}  // namespace

void WhisperLine::Describe(Fields& io) {
  io.Required("msg_id", msg_id);
  io.Optional("label", label);
  io.Optional("star_id", star_id);
  io.Optional("npc_id", npc_id);
  io.Optional("wait_time", wait_time);
  io.Optional("content", content);
  // Stands in when the row gives no brief, so content must be decoded before this and brief after
  // it.
  brief = content;
  io.Optional("brief", brief);
  io.Split("pre_chat", pre_chat, WHISPER_LABEL_SEPARATOR);
  io.Optional("chat_pop", chat_pop);
  io.Optional("frame_pic", frame_pic);
  // The save joins labels with the separator, so a label "a|b" would come back as the two labels
  // "a" and "b".
  io.Check(label.find(WHISPER_LABEL_SEPARATOR) == std::string::npos, "label", "holds the separator");
}

void WhisperSetting::Describe(Fields& io) {
  io.Required("msg_id", msg_id);
  io.Optional("name", name);
  io.Optional("star_id", star_id);
  io.Optional("npc_id", npc_id);
  io.Optional("star_level", star_level);
  io.Optional("msg_path", msg_path);
  io.Optional("star_img", star_img);
  io.Optional("wait_time", wait_time);
  io.Flag("new_msg", new_msg);
  io.Optional("cost_item", cost_item);
  io.Optional("cost_count", cost_count);
  io.Optional("reward_item", reward_item);
  io.Optional("reward_count", reward_count);
  io.Optional("chat_pop", chat_pop);
  io.Optional("frame_pic", frame_pic);
  io.Check(cost_count >= 0, "cost_count", "negative");
}

void WhisperScripts::Load(const Core& core) {
  constexpr std::string_view PATH = "/common/message/msg_list.csv";
  *this = {};
  ForEachWhisperRow<WhisperSetting>(core, PATH, [&](WhisperSetting row, const Value&, int line) {
    const std::string where = Text(PATH, ":", line);
    Ensure(!row.name.empty(), where + ":name不能为空");
    Ensure(row.star_id > 0 || row.npc_id > 0, where + ":star_id或npc_id 不能同时为空");
    Ensure(!row.msg_path.empty(), where + ":msg_path 不能为空");
    row.index = line;
    // A set, so whispers that share a content file have it read once.
    unreadFiles_.insert(row.msg_path);
    whispers_[row.msg_id] = row;
  });
  static_assert(LOAD_SETTING_DEBUG, "the whispers' content is read at start only");
  while (!unreadFiles_.empty()) LoadContent(core, std::string(*unreadFiles_.begin()));
  // Map nodes stay where they are, so these pointers hold until the next Load replaces the map.
  // Walking the map puts them in id order.
  for (const auto& [id, whisper] : whispers_) {
    if (whisper.new_msg) new_.push_back(&whisper);
  }
}

const WhisperSetting* WhisperScripts::Get(int msgId) const { return Find(whispers_, msgId); }

void WhisperScripts::LoadContent(const Core& core, const std::string& name) {
  // The erasure is what lets the loop in Load end. Load passes a copy of the name, because a
  // reference to the set's own element would die here.
  if (!unreadFiles_.erase(name)) return;
  const std::string path = Text("/common/message/message_content/", name, ".csv");
  std::vector<WhisperLine> lines;
  ForEachWhisperRow<WhisperLine>(core, path, [&](WhisperLine row, const Value& cells, int line) {
    const std::string where = Text(path, ":", line);
    WhisperSetting& whisper = Require(Find(whispers_, row.msg_id), where + ":msg_id 无效");
    Ensure(!row.label.empty(), where + ":label 不能为空");
    Ensure(!row.content.empty(), where + ":content 不能为空");
    // The decoded wait_time is 0 both for an empty cell and for a written 0, so the raw cell tells
    // them apart: an empty one takes the whisper's wait, a 0 stays. The player's own lines have no
    // wait to inherit.
    if (cells["wait_time"].IsNull() && !row.IsPlayers()) row.wait_time = whisper.wait_time;
    if (!row.chat_pop) row.chat_pop = whisper.chat_pop;
    if (!row.frame_pic) row.frame_pic = whisper.frame_pic;
    whisper.lines[row.label] = row;
    lines.push_back(std::move(row));
  });
  // Linking waits until the whole file is stored, so pre_chat may name a line further down. Going
  // through the rows in file order also sets the order of each select_list.
  for (const WhisperLine& line : lines) Link(whispers_.at(line.msg_id), line);
}

}  // namespace perlan::core
