/*
 * Fills a figure from a settings row, an encounter entry or the player's own data, and shows it
 * through its scene painter. An Init call comes first and leaves the object with either pictures
 * or a worn list; Show and IsDressed go by whether pictures are set. Figures drawn through Show
 * and ShowPetNpc get a caption. Bubbles and emoji go to the id of the figure now on show, at
 * anchors that depend on which way it faces.
 */
#include "base/text.h"
#include "client/game.h"
#include "client/npc/npc.h"
#include "core/baby/constants.h"
#include "core/me/me.h"
#include "core/relation/record.h"
#include "core/star/star.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// Its frames must keep step with the scene around it.
constexpr int NEVER_DELAYED_NPC = 317;

}  // namespace

NpcObject::NpcObject(Game& owner) : GamePart(owner), tbPaintSceneNpc(owner) {}

NpcObject::~NpcObject() = default;

void NpcObject::InitNpc(const core::NpcSetting& setting) {
  // The id and sex come first because GetNpcPictures is called with the id and ChooseLook reads
  // both.
  nNpcId = setting.npcid;
  nSex = setting.sex;
  nRank = setting.rank;
  sName = setting.name;
  sClass = setting.className.value_or("");
  tbTalkPos = setting.talk;
  tbEmojiPos = setting.emoji;
  if (setting.picture) {
    tbPictures = game.Get<Npc>().GetNpcPictures(nNpcId);
  } else {
    tbWearing = ChooseLook(setting);
  }
}

std::vector<int> NpcObject::ChooseLook(const core::NpcSetting& setting) const {
  // A star's role in a film job dresses as any NPC.
  const core::StarSetting* star = core.Get<core::Star>().GetStarSettingByNpc(nNpcId);
  // Only a star whose `belong` is unset takes the star look; with it set, the choice falls through
  // to the costume and appearance below.
  if (star && !star->belong) return game.Get<Npc>().GetStarLook(star->id);
  if (nNpcId == core::GROWUP_BABY[nSex]) return game.Get<Npc>().GetBabyLook(nSex);
  std::vector<int> worn;
  // A row without a costume or appearance id gets one picked here. InitNpc stores the result in
  // tbWearing, so a later Refresh keeps the same clothes.
  Append(worn, core.Get<core::Npc>().GetNpcCostume(
                   setting.costumeid ? *setting.costumeid : core.Get<core::Npc>().RandomCostume(nSex), nSex));
  Append(worn, core.Get<core::Npc>().GetNpcAppearance(
                   setting.appearanceid ? *setting.appearanceid : core.Get<core::Npc>().RandomAppearance(nSex), nSex));
  return worn;
}

void NpcObject::InitNeighbor(int neighborId) {
  const core::EncounterEntry* entry = Nth(core.Get<core::Me>().GetEncounterList().tbAvailable, neighborId);
  // A position outside the list leaves the defaults in place, and CreateNeighbor still returns the
  // object, with nNeighborId at 0.
  if (!entry) return;
  nNeighborId = neighborId;
  sAccount = entry->sAccount;
  nPet = entry->nPet;
  InitPerson(entry->nSex, entry->sName, entry->nRank, game.Get<Npc>().GetNeighborLook(*entry));
}

void NpcObject::InitPlayer() {
  InitPerson(core.Get<core::Me>().GetPlayerSex(), core.Get<core::Me>().GetPlayerName(),
             core.Get<core::Me>().GetBaseAttrib().nRank, core.Get<core::Me>().GetWearing());
}

void NpcObject::InitPerson(core::Sex sex, std::string name, int rank, std::vector<int> worn) {
  nSex = sex;
  sName = std::move(name);
  nRank = rank;
  // The sex is the index into both tables of default anchors.
  tbTalkPos = core::NPC_DEFALUT_TALKPOS[sex];
  tbEmojiPos = core::NPC_DEFALUT_EMOJIPOS[sex];
  tbWearing = game.Get<Npc>().WithUnderwear(std::move(worn), sex);
}

std::vector<std::string> NpcObject::GetNpcChatList() const {
  return {"你好，好久不见！", "今天终于见到你的庐山真面目了。"};
}

std::string NpcObject::GetRandomChat() const { return Math::Pick(game.random, GetNpcChatList()); }

Number NpcObject::StartDelay(Start start) const {
  // A delayed start with a draw of 0.5 waits 1 + 2.5 = 3.5 seconds.
  return start == Start::Delayed && nNpcId != NEVER_DELAYED_NPC ? 1 + 5 * game.random.Random() : 0;
}

SceneId NpcObject::Show(const ScenePosition& place, Start start, std::optional<int> wingApart) {
  // Only picture figures use `start`, and only dressed ones use `wingApart`; a dressed figure gets
  // its delay from the painter.
  return Captioned(tbPictures ? tbPaintSceneNpc.ShowStaticNpc(*tbPictures, place, StartDelay(start))
                              : tbPaintSceneNpc.Show(nSex, tbWearing, place, Shadow::Drawn, wingApart));
}

SceneId NpcObject::ShowPetNpc(SceneId owner, Number offset, Pose pose, Start start) {
  const std::vector<std::string>& pictures = Require(Peek(tbPictures), "a pet's NPC needs a picture");
  return Captioned(tbPaintSceneNpc.ShowBeside(owner, offset, pictures, pose, StartDelay(start)));
}

SceneId NpcObject::Captioned(SceneId figure) {
  // The NPC id decides first, then the encounter position: NPC 12 is captioned npc/12, and with
  // both at 0 the name is player.
  const std::string name = nNpcId ? Text("npc/", nNpcId) : nNeighborId ? Text("neighbor/", nNeighborId) : "player";
  game.host.scenes.SetCaption(figure, {name, sName});
  return figure;
}

// The place is copied because place() refers to the painter's own field, which drawing writes to.
// Show runs with its defaults, so no wing is left out.
SceneId NpcObject::Refresh() { return figure() ? Show(ScenePosition(place())) : SceneId(); }

Point NpcObject::Offset(const core::BubbleAnchor& anchor) const {
  // A flipped figure has its own distance: flip_x 10 gives x -10, whatever x holds.
  return {place().flip ? -anchor.flip_x : anchor.x, anchor.y};
}

void NpcObject::SetBubble(std::string_view image, Number rise) {
  // Subtracting the rise moves the bubble up: anchor y 50 with a rise of 20 gives 30.
  const Point anchor = Offset(tbTalkPos);
  game.host.scenes.SetNpcStatus(figure(), {anchor.x, anchor.y - rise}, image);
}

void NpcObject::ClearBubble() { game.host.scenes.ClearNpcStatus(figure()); }

void NpcObject::SetBubbleVisible(bool visible) { game.host.scenes.SetNpcStatusVisible(figure(), visible); }

void NpcObject::ShowEmoji(int emojiId) {
  if (const std::string* image = game.Get<Npc>().GetEmojiRes(emojiId))
    game.host.scenes.ShowEmoji(figure(), Offset(tbEmojiPos), *image);
}

}  // namespace perlan::client
