// The party's NPCs and the talks between its groups, and the host's greeting that begins a party.
#include "client/npc/npc_object.h"
#include "client/party/party.h"
#include "client/party/scene/party_scene.h"
#include "client/scene/script.h"
#include "client/star/star.h"
#include "common/math.h"
#include "core/star/star.h"

namespace perlan::client {
namespace {

constexpr char PARTY_BUBBLE[] = "image/scene/obj/img_npc_party";
constexpr int EMOJI_RIGHT = 2;
constexpr int EMOJI_WRONG = 4;

}  // namespace

void PartyScene::RefreshNpc() {
  const core::PartyRecord* party = core.Get<core::Me>().GetCurrentParty();
  if (!party || !PartySetting_) return;
  for (int id = 1;; ++id) {
    const core::PartyNpcSetting* row = Find(PartySetting_->npc, id);
    if (!row) break;
    if (NpcList.contains(id)) continue;
    std::shared_ptr<NpcObject> npc = scene.GetNpc(row->npcid);
    if (!npc) continue;
    npc->Show(*row);
    scene.SetLayerNpc(npc->figure(), row->npcid);
    NpcList[id] = std::move(npc);
  }
  if (party->tbPop || !party->nEvent) return;
  const core::PartyEvent* event = Nth(PartySetting_->event, *party->nEvent);
  Ensure(event != nullptr, "party event without its row");
  const auto npc = Find(NpcList, event->partynpc);
  Ensure(npc != nullptr, "party event names no party NPC");
  (*npc)->SetBubble(PARTY_BUBBLE);
  OnGuideEventDue(*party);
}

void PartyScene::HideNpc() {
  for (auto& [id, npc] : NpcList) npc->Hide();
  NpcList.clear();
}

bool PartyScene::OnNpcChatTouched(SceneId figure) {
  if (HostNpc && HostNpc->IsSameNpc(figure)) {
    scene.DisplayNpcDialog(HostNpc->nNpcId, GetHostDialog());
    return true;
  }
  if (PartyStatus_ != STATUS_DOING || !PartySetting_) return false;
  const core::PartyRecord* party = core.Get<core::Me>().GetCurrentParty();
  if (!party || party->tbPop || !party->nEvent) return false;
  for (const auto& [id, npc] : NpcList) {
    if (!npc->IsSameNpc(figure)) continue;
    const core::PartyEvent* event = Nth(PartySetting_->event, *party->nEvent);
    if (!event) return false;
    const std::shared_ptr<NpcObject>* talker = Find(NpcList, event->partynpc);
    if (!talker) return false;
    scene.DisplayNpcDialog((*talker)->nNpcId, GetNpcDialog(*event, (*talker)->nNpcId, 0));
    RemoveEventGuide();
    return true;
  }
  return false;
}

// Every question but the last is answered by its one row; the options answer the last.
Dialogue PartyScene::GetNpcDialog(const core::PartyEvent& event, int npcId, size_t step) {
  Dialogue dialogue{.message = step < event.question.size() ? event.question[step] : std::string()};
  if (step < event.voice.size()) dialogue.voice = event.voice[step];
  if (step < event.answer.size()) {
    dialogue.rows.push_back({.label = event.answer[step], .update = Keep([this, event, npcId, step] {
                                                            return GetNpcDialog(event, npcId, step + 1);
                                                          })});
    return dialogue;
  }
  std::vector<core::ChatOption> options = event.options;
  for (core::ChatOption& option : options) {
    if (!option.emoji) option.emoji = option.right ? EMOJI_RIGHT : EMOJI_WRONG;
  }
  Math::Shuffle(game.random, options);
  for (const core::ChatOption& option : options) {
    if (!option.reply) {
      dialogue.rows.push_back({.label = option.text, .select = Keep([this, option, npcId] {
                                                       FinishNpcChat(option, npcId);
                                                       return AfterRow::CloseNoBubble;
                                                     })});
      continue;
    }
    dialogue.rows.push_back(
        {.label = option.text,
         .update = Keep([this, option, npcId] {
           FinishNpcChat(option, npcId);
           return Dialogue{
               .message = *option.reply,
               .rows = {{.label = "关闭", .select = [] { return AfterRow::CloseNoBubble; }, .style = CHAT_CANCEL}}};
         })});
  }
  return dialogue;
}

void PartyScene::FinishNpcChat(const core::ChatOption& option, int npcId) {
  if (!game.Get<Party>().ChatNpc(option.right)) return;
  if (!PartySetting_) return;
  RefreshPop();
  const core::CompanyReward& reward =
      option.right ? PartySetting_->stage.event_right : PartySetting_->stage.event_wrong;
  scene.DropObj(core::PLAYER_DROP_FAME, reward.fame);
  scene.DropObj(core::PLAYER_DROP_EXP, reward.exp);
  const core::PartyRecord* party = core.Get<core::Me>().GetCurrentParty();
  if (party && party->nStarId)
    scene.DropObj(core::PLAYER_DROP_FAVOR, *party->nStarId, reward.favor * (1 + FavorRate()));
  scene.SetNpcEmoji(npcId, *option.emoji);
}

Dialogue PartyScene::GetHostDialog() {
  const StarPartyLines lines = game.Get<Star>().GetStarChat(*StarId);
  const bool stranger = core.Get<core::Me>().GetStarStatus(*StarId) == nullptr;
  return {.message = stranger ? lines.first : lines.normal,
          .rows = {{.label = "进入派对", .select = Keep([this] {
                                           stage.OverlayFadeOut();
                                           game.Get<Party>().BeginParty();
                                           return AfterRow::CloseNoBubble;
                                         })},
                   CancelRow("稍后再来")}};
}

}  // namespace perlan::client
