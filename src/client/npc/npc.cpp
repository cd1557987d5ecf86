/*
 * Loads picture frames and emoji images from the settings, makes figure objects, and works out
 * which pictures a figure shows or what it wears. Init fills the lists that the picture and emoji
 * lookups read, so it has to run before a picture NPC is made. The Create methods build an object
 * first and then let it fill itself in, which calls back here for looks, underwear and pictures.
 * The costume keeper and the look functions are set from outside. Stars, grown children and
 * underwear require theirs, while an encounter player without one wears what her entry lists.
 */
#include "client/npc/npc.h"
#include "base/text.h"
#include "client/game.h"
#include "client/npc/painters.h"
#include "client/ui/ui.h"
#include "core/avatar/constants.h"
#include "core/me/me.h"
#include "core/relation/record.h"
#include "core/view.h"

namespace perlan::client {
namespace {

struct EmojiRow {
  int id = 0;
  std::string filename;

  void Describe(auto& io) {
    io.Required("id", id);
    io.Required("filename", filename);
  }
};

// The shared widgets' figure: a figure view's painter, without a shadow.
class ViewFigure final : public FigurePainter {
 public:
  ViewFigure(Game& game, const AvatarView& view) : painter_(game, view) {}

  void Show(core::Sex sex, const std::vector<int>& worn) override { painter_.Show(sex, worn, Shadow::None); }
  void Hide() override { painter_.Hide(); }

 private:
  UiPaintNpc painter_;
};

}  // namespace

void Npc::Register() {
  // The lambda holds this group by pointer, so it must not be called once the group is gone.
  game.Get<Ui>().shared.MakeFigurePainter = [this](const AvatarView& view) -> std::unique_ptr<FigurePainter> {
    return std::make_unique<ViewFigure>(game, view);
  };
}

void Npc::Init() {
  core.settings.ForEachPlainRow("/client/npc/res.csv", [this](const Value& cells, const Place& place) {
    // Cells a, 01, 02 become the key image/npc/a/ with the suffixes 01 and 02. A row needs at
    // least the folder cell, and a later row for the same folder replaces the earlier one.
    const auto names = Decode<std::vector<std::string>>(cells, place);
    ResList[Text("image/npc/", names.front(), "/")].assign(names.begin() + 1, names.end());
  });
  for (const EmojiRow& row : core.settings.Rows<EmojiRow>("/client/player/emoji.csv")) {
    EmojiList[row.id] = "image/scene/obj/" + row.filename;
  }
}

std::shared_ptr<NpcObject> Npc::CreatePlayer() {
  auto player = std::make_shared<NpcObject>(game);
  player->InitPlayer();
  return player;
}

std::shared_ptr<NpcObject> Npc::CreateNeighbor(int neighborId) {
  auto neighbor = std::make_shared<NpcObject>(game);
  neighbor->InitNeighbor(neighborId);
  return neighbor;
}

std::shared_ptr<NpcObject> Npc::CreateNpc(int npcId) {
  const core::NpcSetting* setting = core.Get<core::Npc>().GetNpcSetting(npcId);
  // An unknown class gives null instead of a plain figure, and the check means that at() below
  // finds its entry.
  if (!setting || (setting->className && !HasClass(*setting->className))) return nullptr;
  auto npc = setting->className ? ClassList.at(*setting->className)(game) : std::make_shared<NpcObject>(game);
  npc->InitNpc(*setting);
  return npc;
}

std::vector<std::string> Npc::GetNpcPictures(int npcId, Shadow shadow) const {
  const std::string folder = Require(core.Get<core::Npc>().GetNpcSetting(npcId), "no such NPC").picture.value_or("");
  std::vector<std::string> pictures;
  if (shadow == Shadow::Drawn) pictures.emplace_back("image/scene/obj/img_player_shadow");
  // Folder image/npc/a/ with suffix 01 gives image/npc/a/ani01, so a settings row's picture must
  // match the key that Init built, slash included.
  for (const std::string& suffix : FindOr(ResList, folder)) pictures.push_back(Text(folder, "ani", suffix));
  return pictures;
}

std::vector<std::string> Npc::GetNpcPictures(int npcId) const {
  return GetNpcPictures(npcId, Require(core.Get<core::Npc>().GetNpcSetting(npcId), "no such NPC").no_shadow
                                   ? Shadow::None
                                   : Shadow::Drawn);
}

std::vector<int> Npc::CompleteStarOutfit(const core::NpcSetting& star, std::vector<int> outfit) const {
  // Read before the appearance is appended, because after that the list no longer tells whether an
  // outfit was chosen.
  const bool ownClothes = outfit.empty();
  Append(outfit, core.Get<core::Npc>().GetNpcAppearance(star.appearanceid.value_or(0), star.sex));
  if (ownClothes) {
    Append(outfit, core.Get<core::Npc>().GetNpcCostume(star.costumeid.value_or(0), star.sex));
  } else {
    outfit = WithUnderwear(std::move(outfit), star.sex);
  }
  // Keeps the first of equal ids: 5, 7, 5 becomes 5, 7.
  std::set<int> seen;
  std::erase_if(outfit, [&seen](int costumeId) { return !seen.insert(costumeId).second; });
  return outfit;
}

std::vector<int> Npc::WithUnderwear(std::vector<int> worn, core::Sex sex) const {
  Append(worn, GetDresser().MakeSureUnderWearing(worn, sex, core::ADULT));
  return worn;
}

Dresser& Npc::GetDresser() const { return Require(dresser_, "nobody keeps the costumes"); }

std::vector<int> Npc::GetStarLook(int starId) const {
  Ensure(starLook_ != nullptr, "nobody dresses the stars");
  return starLook_(starId);
}

std::vector<int> Npc::GetBabyLook(core::Sex sex) const {
  Ensure(babyLook_ != nullptr, "nobody dresses the children");
  return babyLook_(sex);
}

std::vector<int> Npc::GetNeighborLook(const core::EncounterEntry& entry) const {
  return neighborLook_ ? neighborLook_(entry) : entry.tbWearing;
}

Number Npc::DrawExpressionDelay(core::Sex sex) {
  // With a draw of 0.5 the delay is 4.5 seconds for a female figure and 6 for others.
  const Number base = sex == core::PLAYER_FEMALE ? 3 : 4;
  return base + base * game.random.Random();
}

}  // namespace perlan::client
