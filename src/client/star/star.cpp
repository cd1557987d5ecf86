/*
 * Loads the star tables, watches the player's star record and turns both into contacts, outfits,
 * lines and posted actions. Init fills the tables, OnEnterGame notes which stars are already
 * unlocked, and from then on OnRefresh compares that set with the record. Newly unlocked stars
 * wait in pending_ until ShowStarNotifyUi can open their banner, one at a time. The refresh does
 * nothing while loading_ is set, which a scene change does through the step added in Register. The
 * actions post a request through Client, and the record reached through core supplies the state
 * that the getters read.
 */
#include "client/star/star.h"

#include <algorithm>

#include "base/error.h"
#include "client/avatar/avatar.h"
#include "client/game.h"
#include "client/news/news.h"
#include "client/npc/npc.h"
#include "client/party/party.h"
#include "client/runtime/client.h"
#include "client/runtime/protocol.h"
#include "client/scene/scene.h"
#include "client/star/ui/screens.h"
#include "client/star/windows.h"
#include "client/task/task.h"
#include "client/ui/ui.h"
#include "common/math.h"
#include "common/settings.h"
#include "common/time.h"
#include "core/avatar/avatar.h"
#include "core/date/date.h"
#include "core/date/protocol.h"
#include "core/item/item.h"
#include "core/item/settings.h"
#include "core/me/me.h"
#include "core/npc/npc.h"
#include "core/player/player.h"
#include "core/shared/text_rows.h"
#include "core/star/star.h"
#include "core/view.h"

namespace perlan::client {
namespace {

constexpr Number DECAY_PASS_SECONDS = 30;
constexpr char HELP_TITLE[] = "提示信息";

}  // namespace

// A row must name its star and task; title and desc may be left out and then keep their empty
// defaults.
void StarComment::Describe(Fields& io) {
  io.Required("star_id", star_id);
  io.Required("task_id", task_id);
  io.Optional("title", title);
  io.Optional("desc", desc);
}

void StarGreetRow::Describe(Fields& io) {
  io.Required("id", id);
  io.Required("player_msg", player_msg);
  io.Required("star_msg", star_msg);
}

void Star::Register() {
  // Npc gets a star's look through this callback, so it sees the outfit as GetStarWearing works it
  // out at the time of the call.
  game.Get<Npc>().SetStarLook([this](int starId) { return GetStarWearing(starId); });
  game.Get<Scene>().AddStep(ChangeLeaving::STAR, [this] { SetLoading(true); });
  game.Get<Scene>().AddStep(ChangeCounted::STAR, [this] {
    // The whisper checks are skipped for the first scene load and run from the second on; until a
    // forced check runs, the unforced ones answer with nothing.
    if (game.Get<Scene>().GetLoadSceneCount() < 2) return;
    CheckStarMsg(true);
    CheckCanStartMsg(true);
  });
  game.Get<Protocol>().Add(core::message::CARE_STAR, this, &Star::OnCareStar);
  game.Get<Protocol>().AddRuleOnly(core::message::ACTIVITY_STAR_MSG);
  RegisterStarScreens(game.Get<Ui>());
}

void Star::Init() {
  comments_.clear();
  for (StarComment row : TextRows<StarComment>(core, "/client/star/comment.csv")) {
    // Rows are grouped by star, then by task; a later row for the same star and task replaces the
    // earlier one.
    comments_[row.star_id].insert_or_assign(row.task_id, std::move(row));
  }
  honoraria_.clear();
  core.settings.ForEachRecord("/client/star/honorarium.csv", [&](const Value& cells, const Place& place) {
    // Unlike the comments, rows of the same star add up here, and GetStarHonorariumDialog picks
    // one of them at random.
    honoraria_[Decode<int>(cells["star_id"], place.Member("star_id"))].push_back(
        Decode<std::string>(cells["msg"], place.Member("msg")));
  });
  greetings_ = TextRows<StarGreetRow>(core, "/common/message/gree_list.csv");
  pending_.clear();
  unlocked_.clear();
  dueLines_.Clear();
  canStart_.Clear();
  // Holds OnRefresh back until SetLoading(false) is called.
  loading_ = true;
  showing_ = false;
}

void Star::OnEnterGame() {
  pending_.clear();
  dueLines_.Clear();
  canStart_.Clear();
  unlocked_.clear();
  for (const auto& [id, status] : core.Get<core::Me>().GetStarStatus()) {
    // Seeds the comparison in OnRefresh; without it each star unlocked earlier would be announced
    // as new.
    if (!status.bLocked) unlocked_.insert(id);
  }
  // Forgets the revision last seen, so that the first refresh goes through the record once in
  // full.
  unlockedRevision_ = -1;
  showing_ = false;
  // With no earlier pass to wait for, the first refresh after loading starts a decay pass at once.
  lastDecay_.reset();
  refresh_ = game.Get<Client>().RegisterRefresh([this] { OnRefresh(); });
}

void Star::OnLeaveGame() {
  // The refresh has to stop before the set is emptied: against an empty set, the next change of
  // the record would queue a banner for each unlocked star.
  game.Get<Client>().UnregisterRefresh(refresh_);
  unlocked_.clear();
}

// Stars unlocked already at the login raise no banner.
void Star::OnRefresh() {
  if (loading_) return;
  // Read in place, after each change of the record: what changes is noted, and nothing is copied while nothing does.
  if (std::exchange(unlockedRevision_, game.GetRecordRevision()) != game.GetRecordRevision()) {
    // StarNotifyShow copies the status into pending_, keyed by star, so a star queued again before
    // its banner opens still gets one banner, with the newer status.
    const std::map<int, core::StarStatus>& now = core.Get<core::Me>().GetStarStatus();
    for (const auto& [id, status] : now) {
      if (status.bLocked || unlocked_.contains(id)) continue;
      StarNotifyShow(status);
      unlocked_.insert(id);
    }
    // A star that is locked again or gone is news again once it is a contact.
    std::erase_if(unlocked_, [&now](int id) {
      const core::StarStatus* status = Find(now, id);
      return !status || status->bLocked;
    });
  }
  DecreaseFavor();
  ShowStarNotifyUi();
}

// The rule takes at most one a star and hour; most of these are refused and go nowhere.
bool Star::DecreaseFavor() {
  const TimeStamp now = game.Now();
  // Limits the passes, since OnRefresh calls this each time it runs: with a pass at second 0, a
  // call at 29 returns and one at 30 goes through.
  if (lastDecay_ && Time::CalcTimeStampDiff(now, *lastDecay_) < DECAY_PASS_SECONDS) return false;
  for (const auto& [id, status] : core.Get<core::Me>().GetStarStatus()) {
    const core::StarSetting* star = core.Get<core::Star>().GetStarSetting(id);
    // Locked stars, special stars and stars without a setting lose no favour through this pass.
    if (status.bLocked || !star || star->special) continue;
    game.Get<Client>().PostSync(core::action::DECFAVOR_STAR, id);
  }
  // Set whether or not a post was accepted, so refused requests also wait for the next pass. The
  // true returned means that a pass was made, not that favour fell.
  lastDecay_ = now;
  return true;
}

// Opens at most one banner a call, for the lowest star id waiting. While News has no room on the
// left the queue stays as it is, and a later refresh tries again.
void Star::ShowStarNotifyUi() {
  if (pending_.empty() || !game.Get<News>().LeftCanShow()) return;
  // Moved out before the erase, which destroys the map's entry.
  core::StarStatus status = std::move(pending_.begin()->second);
  pending_.erase(pending_.begin());
  // Stays true until CloseShow is called.
  showing_ = true;
  game.Get<Ui>().OpenWindow(UI_STARNOTIFY, {.tbStatus = std::move(status)});
}

// Fills what all contacts share; the callers add the fields of their own kind. A missing
// description becomes empty and a missing rank becomes 1.
StarContact Star::MakeContact(const core::StarSetting& star) const {
  const core::NpcSetting& npc = core.Get<core::Star>().GetStarNpc(star.id);
  StarContact contact{.nStarId = star.id,
                      .sName = npc.name,
                      .sDesc = star.desc.value_or(""),
                      .nNpcId = star.npcid,
                      .nSex = npc.sex,
                      .nRank = npc.rank.value_or(1),
                      .sPicture = star.pic};
  // An empty voice list leaves tbVoice absent, so a present one has at least one entry.
  if (!star.voice_list.empty()) contact.tbVoice = star.voice_list;
  return contact;
}

// Sets the favour fields that SortByFavor compares, and leaves bLocked at false.
StarContact Star::Unlocked(const core::StarSetting& star, const core::StarStatus& status) const {
  StarContact contact = MakeContact(star);
  contact.nFavor = status.nFavor;
  contact.nMaxFavor = status.nMaxFavor;
  contact.nFavorLevel = status.nFavorLevel;
  contact.bMarried = status.bMarried;
  contact.sAcceptProperty = star.accept_property;
  return contact;
}

namespace {

// The level outranks the favour: level 3 with favour 10 comes before level 2 with favour 900. Full
// ties keep the order in which the contacts were collected.
void SortByFavor(std::vector<StarContact>& list) {
  std::stable_sort(list.begin(), list.end(), [](const StarContact& a, const StarContact& b) {
    if (a.nFavorLevel != b.nFavorLevel) return a.nFavorLevel > b.nFavorLevel;
    return a.nFavor > b.nFavor;
  });
}

// Takes the lists by value so that callers can move them in; the order of the arguments is the
// order on the page.
std::vector<StarContact> Concat(std::vector<StarContact> first, std::vector<StarContact> second,
                                std::vector<StarContact> third = {}) {
  for (StarContact& contact : second) first.push_back(std::move(contact));
  for (StarContact& contact : third) first.push_back(std::move(contact));
  return first;
}

}  // namespace

std::vector<StarContact> Star::GetStarContact(std::optional<int> invitable) const {
  std::vector<StarContact> offered;
  if (invitable) {
    const core::StarSetting* star = core.Get<core::Star>().GetStarSetting(*invitable);
    // A job may offer only a star whose setting has belong; any other id fails here instead of
    // being shown.
    Ensure(star && star->belong, Text("star ", *invitable, ": offered by a job, but datable"));
    StarContact contact = MakeContact(*star);
    contact.nBelong = star->belong;
    offered.push_back(std::move(contact));
  }
  std::vector<StarContact> married, others;
  for (const auto& [id, status] : core.Get<core::Me>().GetStarStatus()) {
    const core::StarSetting* star = core.Get<core::Star>().GetStarSetting(id);
    // Special stars are left to GetNpcContact, so that no star is listed on both pages by its
    // status.
    if (status.bLocked || !star || star->special) continue;
    (status.bMarried ? married : others).push_back(Unlocked(*star, status));
  }
  SortByFavor(married);
  SortByFavor(others);
  return Concat(std::move(offered), std::move(married), std::move(others));
}

std::vector<StarContact> Star::GetNpcContact() const {
  std::vector<StarContact> married, others, locked;
  for (const core::StarSetting* star : core.Get<core::Star>().GetSpecialStar()) {
    const core::StarStatus* status = core.Get<core::Me>().GetStarStatus(star->id);
    // A special star without a status is treated like a locked one, so it still appears, with its
    // level and price.
    if (status && !status->bLocked) {
      (status->bMarried ? married : others).push_back(Unlocked(*star, *status));
      continue;
    }
    StarContact contact = MakeContact(*star);
    contact.bLocked = true;
    contact.nUnLockLevel = star->special->RequiredLevel(1);
    contact.nUnLockCostMoney2 = star->special->unlock_money2;
    locked.push_back(std::move(contact));
  }
  // The locked contacts stay in the order of GetSpecialStar; they have no favour to sort by.
  SortByFavor(married);
  SortByFavor(others);
  return Concat(std::move(married), std::move(others), std::move(locked));
}

// Builds the whole celebrity list for one entry. A locked celebrity is found too; nullopt means
// that the star is not among the special ones.
std::optional<StarContact> Star::GetNpcContact(int starId) const {
  for (StarContact& contact : GetNpcContact()) {
    if (contact.nStarId == starId) return std::move(contact);
  }
  return std::nullopt;
}

std::vector<int> Star::GetStarWearing(int starId) const {
  const core::NpcSetting& npc = core.Get<core::Star>().GetStarNpc(starId);
  const core::StarSetting* star = core.Get<core::Star>().GetStarSetting(starId);
  // Needs a star with an appearance and without belong; others fail here, so callers must sort
  // them out first.
  Ensure(star && !star->belong && npc.appearanceid, Text("star ", starId, ": no figure of its own"));
  const std::span<const int> appearance = core.Get<core::Npc>().GetNpcAppearance(*npc.appearanceid, npc.sex);
  std::vector<int> worn(appearance.begin(), appearance.end());
  const core::StarStatus* status = core.Get<core::Me>().GetStarStatus(starId);
  // A star not yet unlocked wears its NPC costume, if it has one, on top of its appearance. Once
  // unlocked, tbWearing takes the place of that costume.
  if (!status || status->bLocked) {
    const std::span<const int> costume =
        npc.costumeid ? core.Get<core::Npc>().GetNpcCostume(*npc.costumeid, npc.sex) : std::span<const int>();
    worn.insert(worn.end(), costume.begin(), costume.end());
    return worn;
  }
  // Its own outfit, then whatever underwear goes with all of it.
  Append(worn, game.Get<Avatar>().WithUnderwear(status->tbWearing, npc.sex, core::ADULT));
  return worn;
}

std::optional<core::CostumeSetting> Star::GetCostumeSettingWithStarSetting(int costumeId) const {
  // The player's star costumes take precedence over the general costume table; nullopt means that
  // neither knows the id.
  if (std::optional<core::CostumeSetting> star = core.Get<core::Me>().GetStarCostumeSettingInfo(costumeId)) return star;
  const core::CostumeSetting* costume = core.Get<core::Avatar>().GetCostumeSetting(costumeId);
  return costume ? std::optional<core::CostumeSetting>(*costume) : std::nullopt;
}

StarPartyLines Star::GetStarChat(int starId) const {
  const core::StarSetting* star = core.Get<core::Star>().GetStarSetting(starId);
  Ensure(star && core.Get<core::Star>().IsDatable(starId), Text("star ", starId, ": not datable"));
  const core::StarPartyChat& own = star->party_chat;
  // Each line falls back by itself: a star with just its own first line gets that one and random
  // lines for the other two.
  return {.first = own.first ? *own.first : game.Get<Party>().RandomStarChat(PARTY_CHAT_FIRST),
          .normal = own.normal ? *own.normal : game.Get<Party>().RandomStarChat(PARTY_CHAT_NORMAL),
          .unfamiliar = own.unfamiliar ? *own.unfamiliar : game.Get<Party>().RandomStarChat(PARTY_CHAT_UNFAMILIAR)};
}

std::string Star::GetStarHonorariumDialog(int starId, int itemId) {
  const std::vector<std::string>* lines = Find(honoraria_, starId);
  if (!lines || lines->empty()) return "";
  const core::ItemSetting* item = core.Get<core::Item>().GetItemSetting(itemId);
  // An unknown item leaves an empty name in place of the marker, and the line is still returned.
  return ReplaceAll(Math::Pick(game.random, *lines), "#ITEM_NAME#", item ? item->name : "");
}

// The reference points into greetings_, which Init replaces, so a caller that keeps the row longer
// should copy it.
const StarGreetRow& Star::GetStarGreetSetting() {
  Ensure(!greetings_.empty(), "/common/message/gree_list.csv: no greetings");
  return Math::Pick(game.random, greetings_);
}

std::optional<DateNewsText> Star::GetDateNews(int starId, int grade) const {
  const core::StarSetting* star = core.Get<core::Star>().GetStarSetting(starId);
  if (!star || !star->date_news) return std::nullopt;
  const std::string* content = Find(star->date_news->content, grade);
  // A grade without a text still gives the title, with empty content; nullopt is kept for stars
  // without date news.
  return DateNewsText{star->date_news->news_title, content ? *content : ""};
}

bool Star::MarryStar(int starId) { return game.Get<Client>().PostSync(core::action::MARRY_STAR, starId); }

bool Star::DivorceStar(bool friendly) {
  // An unfriendly divorce sends an absent value, not false.
  return game.Get<Client>().PostSync(core::action::DIVORCE_STAR, friendly ? std::optional<bool>(true) : std::nullopt);
}

bool Star::UnlockStar(int starId) { return game.Get<Client>().PostSync(core::action::UNLOCK_STAR, starId); }

bool Star::SetMarryProperty(int starId) {
  if (!core.Get<core::Star>().CanMarryStar(starId)) return false;
  // The tasks are refreshed only after an accepted post; a refusal still ends in true, since the
  // star may be married.
  if (game.Get<Client>().PostSync(core::action::SET_MARRY_PROPERTY, starId)) game.Get<Task>().TaskRefresh();
  return true;
}

bool Star::SendWeddingCandy(int itemId, int count, const std::string& friendAccount) {
  return game.Get<Client>().PostSync(core::action::SEND_WEDDING_CANDY,
                                     {.id = itemId, .count = count, .account = friendAccount}, Send::Now);
}

void Star::CareStar() {
  const std::optional<Number> energy = game.Get<Client>().PostSync(core::action::CARE_STAR, Send::Now);
  // A refused request gets no waiting sign, because OnCareStar, which closes it, answers accepted
  // ones.
  if (!energy) return;
  game.Get<Scene>().DropObj(core::PLAYER_DROP_ENERGY, *energy);
  game.Get<Ui>().ShowWaiting();
}

void Star::OnCareStar(const std::optional<core::CareStarItem>& item) {
  // The waiting sign closes even when the message brings no item.
  game.Get<Ui>().CloseWaiting();
  if (item) game.Get<Scene>().CareStarReward(*item);
}

// Helps with the finished item or with its materials. The checks on the client choose the notice
// to show; whether help succeeded is decided by the post in the lambda, and a refusal there
// returns false without a notice.
bool Star::HelpStar(int starId) {
  const std::string name = core.Get<core::Star>().GetStarNpc(starId).name;
  const core::DateTroubleRecord* trouble = core.Get<core::Me>().GetDateTrouble(starId);
  if (!trouble || trouble->nStatus != core::DATE_TROUBLE_STATUS_REQUIRE) {
    game.Get<Ui>().Notice(HELP_TITLE, Text(name, "目前不需要帮助"));
    return false;
  }
  const core::DateTroubleSetting* row = core.Get<core::Date>().GetTroubleSetting(starId, trouble->nTroubleNo);
  if (!row) return false;
  const auto help = [&] {
    if (!game.Get<Client>().PostSync(core::action::HELP_STAR, starId)) return false;
    game.Get<Ui>().Notice(HELP_TITLE, Text("帮助", name, "成功"));
    return true;
  };
  // One finished item is enough, and the materials are then not looked at.
  if (core.Get<core::Me>().GetItemCount(row->display_id) >= 1) return help();
  for (const core::ItemStack& material : row->materials) {
    // Each material must be there in full. If 2 of one and 3 of another are needed, holding 2 and
    // 1 ends here, with nothing posted.
    if (core.Get<core::Me>().GetItemCount(material.id) < material.count) {
      game.Get<Ui>().Notice(HELP_TITLE, "材料不够，努力去收集吧");
      return false;
    }
  }
  return help();
}

}  // namespace perlan::client
