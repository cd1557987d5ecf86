/*
 * Loads the NPC tables at the start and answers lookups from them. Init must run before OnLoad,
 * which takes each relation's maximum from the intimacy table. For an NPC without a fixed look,
 * RandomCostume or RandomAppearance picks a set id, and GetNpcCostume or GetNpcAppearance turns it
 * into pieces; both steps need the same sex, as ids are separate for each. The relations belong to
 * the player's record, the tables to this object.
 */
#include "core/npc/npc.h"

#include "core/player/player.h"
#include "core/rules.h"

namespace perlan::core {
namespace {

// Serves two purposes: in the relation table `intimate` is a level's maximum, in a saved relation
// it is what the player has reached.
struct IntimacyRow {
  int level = 0;
  Number intimate = 0;

  void Describe(auto& io) {
    io.Required("level", level);
    io.Optional("intimate", intimate);
  }
};

struct SavedRelation : IntimacyRow {
  int id = 0;

  void Describe(auto& io) {
    io.Required("id", id);
    // The qualified name is needed because this Describe hides the inherited one.
    IntimacyRow::Describe(io);
  }
};

struct SavedNpcs {
  std::vector<SavedRelation> relation;

  void Describe(auto& io) { io.Optional("relation", relation); }
};

// `anchor` arrives with the defaults, and columns that are absent leave them alone. A female row
// with only talk_y set to 0.8 keeps 0.62 for x and 0.38 for flip_x.
BubbleAnchor ReadAnchor(Fields& io, std::string_view bubble, BubbleAnchor anchor) {
  io.Optional(Text(bubble, "_x"), anchor.x);
  io.Optional(Text(bubble, "_flip_x"), anchor.flip_x);
  io.Optional(Text(bubble, "_y"), anchor.y);
  return anchor;
}

void DescribeFolder(Fields& io, std::string_view name, std::optional<std::string>& folder) {
  io.Optional(name, folder);
  // A cell "ada" becomes "image/npc/ada/"; an absent folder stays absent.
  if (folder) folder = Text("image/npc/", *folder, "/");
}

std::span<const int> PiecesOf(const std::map<int, std::vector<int>>& sets, int setId) {
  // The span points into the loaded table without copying, so it is valid only while that table
  // stays unchanged.
  const std::vector<int>* pieces = Find(sets, setId);
  return pieces ? *pieces : std::span<const int>();
}

}  // namespace

void NpcSetting::Describe(Fields& io) {
  io.Required("npcid", npcid);
  // Tested separately so that the message names the NPC whose sex is missing.
  if (!io.Has("sex")) io.place().Fail(Text("npcid:", npcid, ",无性别"));
  io.Required("sex", sex);
  io.Optional("name", name);
  io.Optional("rank", rank);
  io.Optional("class", className);
  // Needs `sex` to have been read, because the default anchors differ by sex.
  talk = ReadAnchor(io, "talk", NPC_DEFALUT_TALKPOS[sex]);
  emoji = ReadAnchor(io, "emoji", NPC_DEFALUT_EMOJIPOS[sex]);
  DescribeFolder(io, "picture", picture);
  DescribeFolder(io, "portrait", portrait);
  DescribeFolder(io, "phoneicon", phoneicon);
  io.Optional("pic", pic);
  if (pic) pic = Text("image/ui/star/", *pic);
  io.Flag("no_shadow", no_shadow);
  io.Optional("costumeid", costumeid);
  io.Optional("appearanceid", appearanceid);
  io.Optional("fame", fame);
  io.Optional("width", width);
  io.Optional("height", height);
}

void Npc::Init() {
  npcs_ = core().settings.RowsBy("/common/npc/npclist.csv", &NpcSetting::npcid);
  for (auto& [id, row] : npcs_) {
    row.name = core().Get<Player>().TransformString(row.name);
    if (row.className) classes_.insert(*row.className);
  }
  for (const IntimacyRow& row : core().settings.Rows<IntimacyRow>("/common/npc/relation.csv")) {
    intimacyByLevel_[row.level] = row.intimate;
  }
  // Both sexes get an entry, even if their table is empty; the lookups use at(), which throws for
  // a missing key.
  for (const Sex sex : {PLAYER_FEMALE, PLAYER_MALE}) {
    costumes_[sex] = LoadSets("costume", sex);
    appearances_[sex] = LoadSets("appearance", sex);
  }
}

void Npc::OnLoad(const Saved& saved) {
  const SavedNpcs npcs = saved.ReadOrEmpty<SavedNpcs>();
  for (const SavedRelation& row : npcs.relation) {
    // The maximum isn't part of the save but follows from the level, so a changed table takes
    // effect at the next load.
    player().npc->tbNpcRelation[row.id] = {row.level, row.intimate, FindOr(intimacyByLevel_, row.level)};
  }
}

const NpcSetting* Npc::GetNpcSetting(int npcId) const { return Find(npcs_, npcId); }

NpcRelation Npc::GetNpcRelation(int npcId) const {
  // An NPC without a saved relation gets the default one, with the maximum of level 1.
  return FindOr(player().npc->tbNpcRelation, npcId, {.nMaxIntimate = FindOr(intimacyByLevel_, 1)});
}

int Npc::RandomCostume(Sex sex) const { return RandomSet(costumes_.at(sex)); }

int Npc::RandomAppearance(Sex sex) const { return RandomSet(appearances_.at(sex)); }

std::span<const int> Npc::GetNpcCostume(int setId, Sex sex) const { return PiecesOf(costumes_.at(sex), setId); }

std::span<const int> Npc::GetNpcAppearance(int setId, Sex sex) const { return PiecesOf(appearances_.at(sex), setId); }

Npc::Sets Npc::LoadSets(std::string_view kind, Sex sex) const {
  // For "costume" and a female NPC this gives /common/npc/costume_female.csv, with the key column
  // "costumeid".
  const std::string path = Text("/common/npc/", kind, sex == PLAYER_FEMALE ? "_female.csv" : "_male.csv");
  const std::string key = Text(kind, "id");
  Sets sets;
  core().settings.ForEachRecord(path, [&](const Value& cells, const Place& place) {
    std::vector<int> pieces;
    for (const auto& [column, cell] : *cells.AsRecord()) {
      // Each column other than the key holds one piece, so a table can gain columns without a
      // change here.
      if (column != key) pieces.push_back(Decode<int>(cell, place.Member(column)));
    }
    sets[Decode<int>(cells[key], place.Member(key))] = std::move(pieces);
  });
  return sets;
}

int Npc::RandomSet(const Sets& sets) const {
  // An empty table leaves nothing to pick from, so it is caught here with a clear message.
  Ensure(!sets.empty(), "there is no set to dress an NPC of this sex from");
  RandomBase rand = core().MakeRand(core().random.MakeSeed());
  return Math::Pick(rand, Keys(sets));
}

}  // namespace perlan::core
