// What the star at a date spot says: the invitation (begin, give up, wait), the thanks of a celebrity who was helped,
// the events between rounds with their right and wrong answers, and the quick date with a ticket.
#include "client/date/date.h"
#include "client/date/scene/date_spot.h"
#include "client/npc/npc_object.h"
#include "client/reward/windows.h"
#include "client/runtime/client.h"
#include "client/scene/script.h"
#include "client/star/star.h"
#include "common/math.h"
#include "core/date/date.h"
#include "core/date/protocol.h"
#include "core/item/item.h"
#include "core/npc/npc.h"
#include "core/star/star.h"

namespace perlan::client {
namespace {

constexpr char DATE_TITLE[] = "约会信息";
constexpr int EMOJI_RIGHT = 2;
constexpr int EMOJI_WRONG = 4;

// A row that puts the talk off. The caller's select has to clear ChatShow, or the star's bubble
// stays hidden and a touch no longer opens the quick date.
DialogMenuRow Later(std::function<AfterRow()> select) {
  return {.label = "稍后再聊", .select = std::move(select), .style = CHAT_CANCEL};
}

}  // namespace

// Picks the talk by the date record: the invitation before the date begins, then a waiting event,
// then the quick date. Gives false when the figure is not the star or the quick date talk is
// already open.
bool DateSpot::OnNpcChatTouched(SceneId figure) {
  if (!StarNpc || !StarNpc->IsSameNpc(figure)) return false;
  if (TaskRunning()) RemoveGuide();
  // The dialogue takes the bubble away; the next refresh puts back what the date asks for.
  starBubble_.reset();
  const core::DateRecord* date = core.Get<core::Me>().GetCurrentDate();
  const int npcId = StarNpc->nNpcId;
  if (!date || !date->tbStartTime) {
    // ChatShow is left alone here, since RefreshStar reads it only once the date runs.
    scene.DisplayNpcDialog(npcId, GetStarDialog());
    return true;
  }
  if (date->nEvent) {
    scene.DisplayNpcDialog(npcId, GetEventDialog());
    // While this is set RefreshStar keeps the star's bubble empty; each way out of the talk that
    // clears it lets the next refresh bring the bubble back.
    ChatShow = true;
    return true;
  }
  if (!ChatShow) {
    scene.DisplayNpcDialog(npcId, GetQuickDateDialog());
    ChatShow = true;
    return true;
  }
  return false;
}

Dialogue DateSpot::GetStarDialog() {
  const int starId = StarId.value_or(0);
  // Thanks that are still owed come before the invitation, so the rows to begin or cancel are not
  // offered in this talk.
  if (const core::DateTroubleRecord* trouble = core.Get<core::Me>().GetDateTrouble(starId);
      trouble && trouble->nStatus == core::DATE_TROUBLE_STATUS_REQUIRE_DONE) {
    return GetHonorariumDialog(*trouble);
  }
  Dialogue dialogue{.message = game.Get<Date>().GetStarDialog(starId)};
  // The id is captured by value, as StarId may be cleared while the dialogue is open. The staging
  // does not change here: RefreshAll turns to the running date once the record has a start time.
  dialogue.rows.push_back({.label = "开始约会", .select = Keep([this, starId] {
                                                  game.Get<Date>().BeginDate(starId);
                                                  return AfterRow::CloseNoBubble;
                                                })});
  // During the guide's task the only choice is to begin; the rows to cancel or wait are left out.
  if (game.Get<Scene>().GetCurrentScene() == "bj_restaurant" && TaskRunning()) return dialogue;
  const std::string name = StarNpc ? StarNpc->sName : "";
  // Cancelling takes two steps. This row only leads to the star's farewell, and CancelDate runs
  // when the row of that farewell is picked.
  dialogue.rows.push_back({.label = "取消约会",
                           .update = Keep([this, name] {
                             return Dialogue{.message = Text("真遗憾，", name, "期待下次和你约会。"),
                                             .rows = {{.label = "退出",
                                                       .select = Keep([this] {
                                                         CancelDate();
                                                         return AfterRow::CloseNoBubble;
                                                       }),
                                                       .style = CHAT_CANCEL}}};
                           }),
                           .style = CHAT_CANCEL});
  dialogue.rows.push_back(CancelRow("稍等片刻"));
  return dialogue;
}

// The spot is given up and the star goes.
void DateSpot::CancelDate() {
  game.Get<Date>().QuitDate();
  stage.OverlayFadeOut();
  // HideStar comes before the status goes back to STATUS_NONE, because RefreshAll offers the
  // invite bubble again only when no star stands at the spot.
  HideStar();
  RecoverScene();
  ShowReceptionistChat();
  DateStatus = STATUS_NONE;
  DateSetting.reset();
}

Dialogue DateSpot::GetHonorariumDialog(const core::DateTroubleRecord& trouble) {
  const int starId = trouble.nStarId;
  const core::DateTroubleSetting* row = core.Get<core::Date>().GetTroubleSetting(starId, trouble.nTroubleNo);
  const int itemId = row ? row->display_id : 0;
  return {
      .message = game.Get<Star>().GetStarHonorariumDialog(starId, itemId),
      .rows = {{.label = "谢谢", .select = Keep([this, starId, trouble] {
                                   const core::DateTroubleSetting* row =
                                       core.Get<core::Date>().GetTroubleSetting(starId, trouble.nTroubleNo);
                                   // The bonus window opens only if the request could be posted.
                                   // It lists the amounts of the setting and does not itself give
                                   // anything to the player.
                                   if (!row || !game.Get<Client>().PostSync(core::action::REWARD_HONORARIUM, starId))
                                     return AfterRow::Close;
                                   std::vector<BonusEntry> bonus;
                                   // Amounts of 0 get no entry: a row with money1 500, money2 0
                                   // and energy 10 lists two bonuses.
                                   if (row->reward_money1 > 0)
                                     bonus.push_back(AmountBonus(BonusType::Money1, row->reward_money1));
                                   if (row->reward_money2 > 0)
                                     bonus.push_back(AmountBonus(BonusType::Money2, row->reward_money2));
                                   if (row->reward_energy > 0)
                                     bonus.push_back(AmountBonus(BonusType::Energy, row->reward_energy));
                                   if (row->reward_costume) bonus.push_back(CostumeBonus(*row->reward_costume));
                                   if (row->reward_item_id)
                                     bonus.push_back(ItemBonus(*row->reward_item_id, row->reward_item_count));
                                   game.Get<Ui>().OpenWindow(UI_BONUS, {.tbList = std::move(bonus)});
                                   return AfterRow::Close;
                                 })}}};
}

Dialogue DateSpot::GetEventDialog() {
  const core::DateRecord* date = core.Get<core::Me>().GetCurrentDate();
  // The event is looked up by the record's id in the copied DateSetting. If either is lacking, the
  // talk has no message and only the row that puts it off.
  const core::DateEvent* event =
      date && date->nEvent && DateSetting ? FindBy(DateSetting->event, &core::DateEvent::id, *date->nEvent) : nullptr;
  if (!event)
    return {.message = "", .rows = {Later(Keep([this] {
                             ChatShow = false;
                             return AfterRow::Close;
                           }))}};
  // Shuffled as a copy, so the order in the shared settings stays as it is and the right answer
  // has no fixed place.
  std::vector<core::ChatOption> options = event->options;
  Math::Shuffle(game.random, options);
  Dialogue dialogue{.message = event->dialog};
  for (const core::ChatOption& option : options) {
    // An option may name its own emoji; otherwise a right answer gives 2 and a wrong one 4.
    const int emoji = option.emoji.value_or(option.right ? EMOJI_RIGHT : EMOJI_WRONG);
    dialogue.rows.push_back({.label = option.text, .select = Keep([this, right = option.right, emoji] {
                                                     AnswerEvent(right, emoji);
                                                     return AfterRow::CloseNoBubble;
                                                   })});
  }
  dialogue.rows.push_back(Later(Keep([this] {
    ChatShow = false;
    return AfterRow::Close;
  })));
  return dialogue;
}

void DateSpot::AnswerEvent(bool right, int emoji) {
  // The rule decides first. If it refuses the answer, nothing is dropped on the stage.
  if (!game.Get<Date>().ChatNpc(right)) return;
  if (const core::DateStage* stage = Stage(); stage && StarId) {
    const core::CompanyReward& reward = right ? stage->event_right : stage->event_wrong;
    scene.DropObj(core::PLAYER_DROP_FAME, reward.fame);
    scene.DropObj(core::PLAYER_DROP_EXP, reward.exp);
    // The favour grows by the player's bonus rate: a reward of 10 at a rate of 0.5 drops 15. Fame
    // and experience are dropped as set.
    scene.DropObj(core::PLAYER_DROP_FAVOR, *StarId, reward.favor * (1 + FavorRate()));
  }
  if (StarNpc) scene.SetNpcEmoji(StarNpc->nNpcId, emoji);
  // Reads the record again after ChatNpc, so it shows what that call left: another event, or the
  // bubbles of the round.
  RefreshPop(core.Get<core::Me>().GetCurrentDate());
  ChatShow = false;
}

Dialogue DateSpot::GetQuickDateDialog() {
  const core::StarSetting* star = StarId ? core.Get<core::Star>().GetStarSetting(*StarId) : nullptr;
  return {.message = star ? star->desc.value_or("") : "",
          .rows = {{.label = "快速完成约会", .select = Keep([this] {
                                               OnQuickDate();
                                               return AfterRow::Close;
                                             })},
                   Later(Keep([this] {
                     ChatShow = false;
                     return AfterRow::Close;
                   }))}};
}

void DateSpot::OnQuickDate() {
  // Cleared before the checks, so that a refusal also lets the star's bubble return.
  ChatShow = false;
  const core::DateRecord* date = core.Get<core::Me>().GetCurrentDate();
  const core::StarSetting* star =
      date && date->tbStartTime ? core.Get<core::Star>().GetStarSetting(date->nStarId) : nullptr;
  if (!star) return game.Get<Ui>().Notice(DATE_TITLE, "目前没有进行中的约会。");
  const core::NpcSetting* npc = core.Get<core::Npc>().GetNpcSetting(star->npcid);
  const std::string name = npc ? npc->name : "";
  const core::DateHistory* history = core.Get<core::Me>().GetDateHistory(date->nStarId);
  // A star without a history counts as 0, so the first date with a star cannot be a quick one.
  const int best = history ? history->nBestStar : 0;
  if (best < core::DATE_STAR_MAX) {
    return game.Get<Ui>().Notice(
        DATE_TITLE, Text("与", name, "快速约会需要与", name, "约会单次约会达到过五星（当前最高", best, "星）。"));
  }
  const core::ItemSetting* ticket = core.Get<core::Item>().GetItemSetting(core::QUICK_DATE_TICKET);
  const std::string ticketName = ticket ? ticket->name : "";
  if (core.Get<core::Me>().GetItemCount(core::QUICK_DATE_TICKET) < 1)
    return game.Get<Ui>().Notice(DATE_TITLE, Text("您没有“", ticketName, "”不能快速约会啦。"));
  const core::DateStage* stage = Stage();
  if (!stage) return;
  const core::BaseAttrib& attrib = core.Get<core::Me>().GetBaseAttrib();
  // Energy and cash are asked for one tap, not for the whole estimate: with a cost of 5, an energy
  // of 5 passes even if the box then names 15.
  if (attrib.nEnergy < stage->pop.cost_energy)
    return game.Get<Ui>().Notice(DATE_TITLE, "您的体力不足，无法使用快速约会。先努力积攒体力哦。");
  if (attrib.nMoney1 < stage->pop.cost_money1)
    return game.Get<Ui>().Notice(DATE_TITLE, "您的现金不足，无法使用快速约会。先努力积攒现金哦。");

  // Date stars that lie on the ground count as earned, though the record does not hold them yet.
  const Number earned = date->nStar + core.Get<core::Me>().GetPlayerDropReward(core::PLAYER_DROP_DATESTAR).amount;
  const Number left = date->nMaxStar - earned;
  // A stage whose taps give no progress would never finish: it is estimated at no tap.
  const int taps = stage->pop.star > 0 ? CeilToInt(left / stage->pop.star) : 0;
  game.Get<Ui>().MsgBox(
      DATE_TITLE,
      Text("您是否使用“", ticketName, "”与", name, "快速约会。（完成约会预计需要消耗", taps * stage->pop.cost_energy,
           "点体力和", taps * stage->pop.cost_money1, "现金）"),
      {.nType = MB_OKCANCEL, .tbLabel = {"确定", "取消"}, .fnCallback = Keep([this, left](int button) {
                                                            // Button 1 is the confirming one. The value of left
                                                            // is the one from when the box opened, and the drops
                                                            // appear only if the rule accepted the quick date.
                                                            if (button != 1 || !game.Get<Date>().QuickDate()) return;
                                                            // Fetched anew, because the box outlives the pointer
                                                            // taken above and the result is in the record only
                                                            // after QuickDate.
                                                            const core::DateRecord* date =
                                                                core.Get<core::Me>().GetCurrentDate();
                                                            if (!date || !date->QuickDateReward) return;
                                                            const core::QuickDateResult reward = *date->QuickDateReward;
                                                            DropQuickReward(reward);
                                                            // If the reward covers what was left, no taps are
                                                            // needed any more: with 60 left, 60 hides the
                                                            // bubbles and 59 keeps them.
                                                            if (reward.star >= left) HideAllPop();
                                                          })});
}

// Drops what the quick date earned, leaving out amounts of 0. The chat rewards of the events are
// dropped on their own, not added to the amounts of the taps.
void DateSpot::DropQuickReward(const core::QuickDateResult& reward) {
  const int star = StarId.value_or(0);
  if (reward.exp > 0) scene.DropObj(core::PLAYER_DROP_EXP, reward.exp);
  if (reward.star > 0) scene.DropObj(core::PLAYER_DROP_DATESTAR, reward.star);
  if (reward.fame > 0) scene.DropObj(core::PLAYER_DROP_FAME, reward.fame);
  if (reward.favor > 0) scene.DropObj(core::PLAYER_DROP_FAVOR, star, reward.favor);
  if (reward.chat_reward_fame > 0) scene.DropObj(core::PLAYER_DROP_FAME, reward.chat_reward_fame);
  if (reward.chat_reward_exp > 0) scene.DropObj(core::PLAYER_DROP_EXP, reward.chat_reward_exp);
  if (reward.chat_reward_favor > 0) scene.DropObj(core::PLAYER_DROP_FAVOR, star, reward.chat_reward_favor);
}

}  // namespace perlan::client
