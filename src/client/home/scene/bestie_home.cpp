// The besties' shared home: the bestie's figure with its menu (profile, gift, parting), and the children of both.
#include "base/text.h"
#include "client/bestie/bestie.h"
#include "client/bestie/partner_dialogue.h"
#include "client/game.h"
#include "client/home/scene/home_scene.h"
#include "client/scene/scene.h"
#include "client/ui/ui.h"
#include "common/math.h"
#include "core/bestie/constants.h"
#include "core/me/babies.h"
#include "core/me/me.h"
#include "core/npc/npc.h"
#include "core/player/player.h"
#include "core/view.h"

namespace perlan::client {
namespace {

constexpr char CHAT_POP[] = "image/scene/obj/chatpop";

// What the bestie says at home: the tree they look after together.
constexpr std::array<std::string_view, 5> BESTIE_DIALOG{
    "我们的闺蜜树今天又长高了一点，要记得一起浇水哦！", "有空就回来看看我们的小树吧，它也想你了。",
    "一起照顾的小树，会把我们的友谊也养得枝繁叶茂。",   "今天轮到谁给闺蜜树松土啦？别偷懒哦~",
    "等小树开花的时候，我们一起在树下拍张合照吧！",
};

// Points into the news without copying, so the result must not outlive it. Null when the news, its
// bestie or the bestie's player data is absent.
const core::BestiePartner* Partner(const core::BestieNews* news) {
  return news && news->bestie_info && news->bestie_info->player_info ? &*news->bestie_info->player_info : nullptr;
}

}  // namespace

HomeBestie::HomeBestie(Game& owner, SceneClass& script) : GamePart(owner), script_(script) {}

// With ShowBestie_ false again, the next BestieShow draws from the start. BestieNpc_ stays empty
// until Enter, and BestieShow does nothing while it is empty.
void HomeBestie::Reset() {
  BestieNpc_.reset();
  ShowBestie_ = false;
  BestieBabyNpc_.clear();
}

void HomeBestie::Enter() {
  const SceneSetting* setting = game.Get<Scene>().GetCurrentSetting();
  // Without a scene setting the position stays empty, and BestieShow then stops before drawing.
  BestieNpc_.emplace(
      BestieFigure{.tbNpc = ScenePaintNpc(game), .tbPosition = setting ? setting->bestie_position : std::nullopt});
}

// A grown child whose drawn outfit is no longer all worn, or that was not drawn, has the children drawn anew.
bool HomeBestie::ChildrenChanged() const {
  for (const core::BabyAttrib* child : core.Get<core::Me>().GetBabyBaseAttrib()) {
    if (!child->bGrowup) continue;
    // The player's own children are drawn under their sex and the bestie's under sex + 2, so this
    // key finds only the player's.
    const ChildFigure* drawn = Find(BestieBabyNpc_, static_cast<int>(child->nSex));
    if (!drawn) return true;
    const std::vector<int>& worn = child->tbWearing;
    // With sizes equal and no costume listed twice, checking one direction is enough. Drawn {5, 7}
    // against worn {7, 5} is no change; against {7, 8} the missing 5 is.
    if (drawn->tbWearing.size() != worn.size()) return true;
    for (const int costume : drawn->tbWearing) {
      if (std::ranges::find(worn, costume) == worn.end()) return true;
    }
  }
  return false;
}

// Meant to be called repeatedly: until the bestie is drawn each call tries again, and afterwards a
// call only looks for changed children.
void HomeBestie::BestieShow() {
  if (!game.Get<Scene>().IsBestieHome() || !BestieNpc_) return;
  if (ShowBestie_) {
    if (!core.Get<core::Me>().GetBabyBaseAttrib().empty() && ChildrenChanged()) BestieBabyShow();
    return;
  }
  if (BestieNpc_->tbNpc.figure()) BestieNpc_->tbNpc.Hide();
  const core::BestieNews* news = game.Get<Bestie>().GetBestieInfo();
  const core::BestiePartner* bestie = Partner(news);
  // Returning before ShowBestie_ is set leaves the next call free to try again, for instance once
  // the news has come. A zero time counts as no news.
  if (!news || !news->time || !bestie || !BestieNpc_->tbPosition) return;
  ShowBestie_ = true;
  const ScenePosition& place = *BestieNpc_->tbPosition;
  BestieNpc_->nNpcId = BestieNpc_->tbNpc.Show(core.Get<core::Me>().GetPlayerSex(), bestie->wearing, place);
  const core::BubbleAnchor& talk = core::NPC_DEFALUT_TALKPOS[core::PLAYER_FEMALE];
  game.host.scenes.SetCaption(BestieNpc_->nNpcId, {"bestie", bestie->name});
  // A mirrored figure needs its bubble on the other side. With x = 30, flip_x = 20 and y = 50, the
  // bubble sits at (30, 50) normally and at (-20, 50) when flipped.
  game.host.scenes.SetNpcStatus(BestieNpc_->nNpcId, {place.flip ? -talk.flip_x : talk.x, talk.y}, CHAT_POP);
  // Account, name and rank are kept for OnNpcChatTouched, which builds the dialogue from them
  // without reading the news again.
  BestieNpc_->sAccount = bestie->account;
  BestieNpc_->sName = bestie->name;
  BestieNpc_->nRank = core.Get<core::Player>().FameToRank(bestie->fame).rank;
  BestieBabyShow();
}

void HomeBestie::BestieBabyShow() {
  const std::vector<const core::BabyAttrib*> children = core.Get<core::Me>().GetBabyBaseAttrib();
  if (children.empty()) return;
  // The map has to be empty before drawing, because emplace in `draw` keeps an existing entry and
  // would reuse the old figure.
  HideBestieNpc();
  const SceneSetting* setting = game.Get<Scene>().GetCurrentSetting();
  if (!setting) return;
  // A child whose place the room lacks is remembered with its outfit all the same, so that it isn't drawn again and
  // again.
  const auto draw = [&](int key, core::Sex sex, const std::vector<int>& worn,
                        const std::optional<ScenePosition>& place) {
    ChildFigure& figure = BestieBabyNpc_.emplace(key, ChildFigure{.tbNpc = ScenePaintNpc(game)}).first->second;
    figure.tbWearing = worn;
    if (place) figure.nNpcId = figure.tbNpc.Show(sex, worn, *place);
  };
  for (const core::BabyAttrib* child : children) {
    if (!child->bGrowup) continue;
    draw(child->nSex, child->nSex, child->tbWearing,
         child->nSex == core::PLAYER_FEMALE ? setting->girl_position : setting->boy_position);
  }
  // Without partner data the player's own children stay drawn and the rest is skipped.
  const core::BestiePartner* bestie = Partner(game.Get<Bestie>().GetBestieInfo());
  if (!bestie) return;
  for (const core::BestiePartner::Child& child : bestie->baby) {
    // The offset keeps both families apart in one map: a child of sex 1 is stored under 1 if it is
    // the player's and under 3 if it is the bestie's.
    draw(child.sex + 2, child.sex, child.wearing,
         child.sex == core::PLAYER_FEMALE ? setting->bestie_girl_position : setting->bestie_boy_position);
  }
}

// Works on the children's figures, not the bestie's own. Each is hidden while its object still
// exists, then the map is emptied.
void HomeBestie::HideBestieNpc() {
  for (auto& [key, figure] : BestieBabyNpc_) {
    if (figure.tbNpc.figure()) figure.tbNpc.Hide();
  }
  BestieBabyNpc_.clear();
}

// True only when the touched figure is the bestie's. The greeting is picked at random for each
// touch.
bool HomeBestie::OnNpcChatTouched(SceneId figure) {
  if (!ShowBestie_ || !BestieNpc_ || !BestieNpc_->tbNpc.IsSameNpc(figure)) return false;
  game.Get<Scene>().Dialog(
      figure, BestieNpc_->sName, BestieNpc_->nRank,
      BestiePartnerDialogue(game, script_, BestieNpc_->sAccount, std::string(Math::Pick(game.random, BESTIE_DIALOG))));
  return true;
}

}  // namespace perlan::client
