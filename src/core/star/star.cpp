/*
 * Ties the star actions and the care message to their rules, and answers lookups in the star
 * settings. The lookups read settings_, which Init fills, so they find nothing before it has run.
 * What belongs to one player is reached through state() instead.
 */
#include "core/star/star.h"

#include "core/npc/npc.h"
#include "core/rules.h"

namespace perlan::core {

void Star::Register(Sync& sync) {
  sync.Add(action::DECFAVOR_STAR, this, &Star::c2sDecFavor);
  sync.Add(action::UNLOCK_STAR, this, &Star::c2sUnlockStar);
  sync.Add(action::SET_MARRY_PROPERTY, this, &Star::c2sSetMarryProperty);
  sync.Add(action::MARRY_STAR, this, &Star::c2sMarryStar);
  sync.Add(action::DIVORCE_STAR, this, &Star::c2sDivorceStar);
  sync.Add(action::CARE_STAR, this, &Star::c2sCareStar);
  sync.Add(action::REWARD_CANDY, this, &Star::c2sRewardCandy);
  sync.Add(action::SEND_WEDDING_CANDY, this, &Star::c2sSendWeddingCandy);
  sync.Add(action::UNLOCK_STAR_COSTUME, this, &Star::c2sUnlockStarCostume);
  sync.Add(action::DRESS_UP_STAR, this, &Star::c2sDressUpStar);
  // An answer that doesn't decode never reaches s2cCareStar, so the last argument releases
  // bCareStarStatus in its place; without it the request would go on waiting.
  sync.Add(message::CARE_STAR, this, &Star::s2cCareStar, [this] { state().bCareStarStatus.Release(); });
}

void Star::Init() { settings_ = StarSettings::Load(core()); }

const StarSetting* Star::GetStarSetting(int starId) const { return Find(settings_.stars, starId); }

const StarSetting* Star::GetStarSettingByNpc(int npcId) const {
  const int* starId = Find(settings_.starOfNpc, npcId);
  return starId ? GetStarSetting(*starId) : nullptr;
}

std::vector<const StarSetting*> Star::GetSpecialStar() const {
  std::vector<const StarSetting*> celebrities;
  // The pointers lead into settings_.stars and last only until Init loads the settings again.
  for (int id : settings_.celebrities) celebrities.push_back(GetStarSetting(id));
  return celebrities;
}

bool Star::IsDatable(int starId) const {
  const StarSetting* star = GetStarSetting(starId);
  return star && !star->belong;
}

const NpcSetting& Star::GetStarNpc(int starId) const {
  const StarSetting* star = GetStarSetting(starId);
  const NpcSetting* npc = star ? core().Get<Npc>().GetNpcSetting(star->npcid) : nullptr;
  if (!npc) Fail(Text("star ", starId, " has no NPC"));
  return *npc;
}

Number Star::GetMaxFavorByLevel(int starId, int level) const {
  // A 0 means that there is no threshold to pass, not that one is passed at once: the top level
  // has no next one. Callers have to tell the two apart.
  if (!IsDatable(starId) || level >= STAR_MAX_FAVOR_LEVEL) return 0;
  // An NPC without a rank takes the row of rank 0.
  const std::vector<Number>* thresholds = Find(settings_.rankFavor, GetStarNpc(starId).rank.value_or(0));
  if (!thresholds) Fail(Text("/common/star/rank_favor.csv: no row for the rank of star ", starId));
  return Require(Nth(*thresholds, level), "favour levels count from 1");
}

StarState& Star::state() { return *player().star; }
const StarState& Star::state() const { return *player().star; }

}  // namespace perlan::core
