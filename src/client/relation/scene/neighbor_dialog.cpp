// Meeting another player: her card, a word of praise, or respect for a senior.
#include "client/lbs/windows.h"
#include "client/relation/relation.h"
#include "client/scene/script.h"
#include "core/player/player.h"
#include "core/relation/constants.h"
#include "core/relation/record.h"

namespace perlan::client {
namespace {

// Read afresh at each call, so a call after a post sees what that post changed.
core::Greetings GreetingsToday(const Game& game) {
  return game.core.Get<core::Me>().GetEncounterList().GreetingsOn(game.Now());
}

void Respect(Game& game, NpcObject& senior) {
  // The post itself decides. The reasons are looked up only after a refusal, and a refusal that
  // fits neither of them shows no box.
  if (game.Get<Relation>().PostGreet(senior.sAccount, core::ENCOUNTER_GREET_RESPECT)) {
    // Takes down the senior's bubble, which DisplayNeighborDialog shows only until she has been
    // respected today.
    senior.SetBubble(BUBBLE_TALK);
    game.Get<Scene>().DropObj(core::PLAYER_DROP_ENERGY, core::ENCOUNTER_RESPECT_REWARD_ENERGY);
  } else if (GreetingsToday(game).nRespectNum >= core::ENCOUNTER_DAILY_RESPECT_MAX) {
    game.Get<Ui>().Notice("膜拜信息", "你今天膜拜的次数已经用完，请明天再试吧！");
  } else if (GreetingsToday(game).tbRespect.contains(senior.sAccount)) {
    game.Get<Ui>().Notice("膜拜信息", "你今天已经膜拜过该玩家了");
  }
}

void Praise(Game& game, NpcObject& neighbor) {
  const bool praised = game.Get<Relation>().PostGreet(neighbor.sAccount, core::ENCOUNTER_GREET_PRAISE);
  // Read after the post, so `left` already counts a praise just accepted. With a maximum of 5,
  // say, and a third praise accepted now, the box says 2.
  const core::Greetings today = GreetingsToday(game);
  const int left = core::ENCOUNTER_DAILY_PRAISE_MAX - today.nPraiseNum;
  if (praised) {
    game.Get<Ui>().Notice("点赞信息", left > 0 ? Format("赠人玫瑰手留余香，你今天还有%d次赞的机会", left)
                                               : "赠人玫瑰手留余香，你今天赞的次数已经用完了");
    game.Get<Scene>().DropObj(core::PLAYER_DROP_MONEY1, core::ENCOUNTER_PRAISE_REWARD_MONEY1);
  } else if (left <= 0) {
    // The day's limit is tested first: a player with no praises left reads that, even if she has
    // praised this neighbour already.
    game.Get<Ui>().Notice("点赞信息", "你今天赞的次数已经用完，请明天再试吧！");
  } else if (today.tbPraise.contains(neighbor.sAccount)) {
    game.Get<Ui>().Notice("点赞信息", "你今天已经赞过该玩家了。");
  }
}

void ShowCard(Game& game, NpcObject& neighbor) { game.Get<Ui>().OpenWindow(UI_LBSDETAILINFO, {neighbor.sAccount}); }

}  // namespace

void Relation::DisplayNeighborDialog(int neighborId) {
  // The id must name a neighbour of the scene, since the result is used without a null test. The
  // shared pointer is copied into each row, which keeps the figure's data alive while the dialogue
  // is open.
  const std::shared_ptr<NpcObject> neighbor = game.Get<Scene>().GetNeighbor(neighborId);
  const core::Greetings today = GreetingsToday(game);
  const bool respected = today.tbRespect.contains(neighbor->sAccount);
  neighbor->SetBubble(neighbor->bSpecial && !respected ? BUBBLE_SENIOR : BUBBLE_TALK);

  // The returned row outlives this function, so its inner callback copies the neighbour and the
  // action, and reaches the game through `this`.
  const auto row = [&](const char* label, void (*act)(Game&, NpcObject&)) {
    return DialogMenuRow{label, [this, neighbor, act] {
                           act(game, *neighbor);
                           return AfterRow::Close;
                         }};
  };
  Dialogue dialogue{game.Get<Scene>().PickGreeting(), {row("查看名片", ShowCard)}};
  // Respect needs a strictly higher rank: at rank 30 a special neighbour of rank 31 gets the row
  // and one of rank 30 does not. The latter offers only her card and the way out, as praise is for
  // neighbours who are not special.
  const bool senior = neighbor->bSpecial && core.Get<core::Me>().GetBaseAttrib().nRank < neighbor->nRank;
  if (!neighbor->bSpecial) dialogue.rows.push_back(row("赞外型", Praise));
  if (senior) dialogue.rows.push_back(row("膜拜前辈", Respect));
  // This changes only the wording of the last row. The respect row stays even when today's respect
  // is used up, and choosing it then brings the box that tells why.
  const bool owesRespect = senior && !respected && today.nRespectNum < core::ENCOUNTER_DAILY_RESPECT_MAX;
  dialogue.rows.push_back(CancelRow(owesRespect ? "高傲的离开" : "离开"));
  game.Get<Scene>().Dialog(neighbor->figure(), GetFriendRemark(neighbor->sAccount, neighbor->sName), neighbor->nRank,
                           std::move(dialogue));
}

}  // namespace perlan::client
