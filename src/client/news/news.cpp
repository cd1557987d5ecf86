/*
 * Turns stored news records into pop-ups, one at a time. Init loads the text tables, OnEnterGame
 * starts a per-frame refresh and may ask the server for an academy to feature, and OnRefresh picks
 * the first record allowed in the current scene, builds its texts and opens UI_NEWS. The flag
 * loading_ and the state state_ gate this: nothing airs while a scene changes or another banner is
 * up, and the pop-up must call CloseNews before the next news can follow. When nothing is left to
 * air, the turn passes to the star banners.
 */
#include "client/news/news.h"

#include <algorithm>
#include <array>

#include "base/lists.h"
#include "base/text.h"
#include "client/achievement/achievement.h"
#include "client/date/date.h"
#include "client/estimate/estimate.h"
#include "client/game.h"
#include "client/guild/guild.h"
#include "client/job/job.h"
#include "client/news/ui/screens.h"
#include "client/news/windows.h"
#include "client/party/party.h"
#include "client/runtime/client.h"
#include "client/runtime/protocol.h"
#include "client/scene/scene.h"
#include "client/star/star.h"
#include "client/ui/ui.h"
#include "common/math.h"
#include "common/time.h"
#include "core/avatar/avatar.h"
#include "core/baby/baby.h"
#include "core/baby/record.h"
#include "core/guild/constants.h"
#include "core/guild/protocol.h"
#include "core/home/home.h"
#include "core/me/me.h"
#include "core/news/protocol.h"
#include "core/npc/npc.h"
#include "core/player/player.h"
#include "core/star/star.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// Job star counts above this use its texts.
constexpr int MAX_STAR = 5;
constexpr char ADVISER_TITLE[] = "娱乐播报";
// One of these is picked at random each time a change of adviser is built. Their markers have to
// match the names that BuildUiNews puts into its values for adviser news, or they would air
// unreplaced.
constexpr std::array<std::string_view, 3> ADVISER_CHANGED_TEXTS{
    "#NPC#正式受聘，成为#GUILDNAME#的明星顾问！",
    "#GUILDNAME#出手挖角，#NPC#从此转任#GUILDNAME#的明星顾问！",
    "#NPC#告别旧东家，转投#GUILDNAME#担任明星顾问！",
};
constexpr std::string_view ADVISER_FLAUNT_TEXT = "#NPC#如今是#GUILDNAME#的明星顾问，#GUILDNAME#风头正劲！";

using Placeholders = std::vector<std::pair<std::string_view, std::string>>;

// Every placeholder is replaced in one pass, so that what a value holds, "%" or another placeholder, stays as it is.
std::string Fill(std::string_view text, const Placeholders& values) {
  // With "#JOB#" standing for "50%", the text "A #JOB#!" copies "A ", appends "50%", skips the
  // five bytes of the marker and copies "!", giving "A 50%!". Unmatched bytes are copied one by
  // one, which keeps multi-byte characters whole. A marker must not be empty: it would match
  // everywhere and the position would stop advancing.
  std::string filled;
  for (size_t at = 0; at < text.size();) {
    const auto* value = FindIf(values, [&](const auto& entry) { return text.substr(at).starts_with(entry.first); });
    if (value) {
      filled += value->second;
      at += value->first.size();
    } else {
      filled += text[at++];
    }
  }
  return filled;
}

// These don't air in the scene where they were made.
bool IsDelayed(core::NewsType type) {
  // Types that are not listed, such as home, task and adviser news, may air right where they were
  // made.
  switch (type) {
    case core::NEWS_JOB:
    case core::NEWS_PARTY:
    case core::NEWS_COSTUME:
    case core::NEWS_DIY:
    case core::NEWS_DATE:
    case core::NEWS_ESTIMATE:
    case core::NEWS_FURNITURE:
    case core::NEWS_SCENE:
      return true;
    default:
      return false;
  }
}

// One row serves every star count from star_begin to star_end, both included. A gender other than
// 0 moves the row to the second table where the caller gives one.
struct StarRangeText : NewsText {
  int star_begin = 0;
  int star_end = 0;
  int gender = 0;

  void Describe(auto& io) {
    NewsText::Describe(io);
    io.Required("star_begin", star_begin);
    io.Required("star_end", star_end);
    io.Optional("gender", gender);
  }
};

struct TaskNewsText : NewsText {
  int id = 0;

  void Describe(auto& io) {
    io.Required("id", id);
    NewsText::Describe(io);
  }
};

// A text table that is missing has no rows.
template <class Row>
std::vector<Row> TableRows(const SettingsReader& files, std::string_view path) {
  return files.Exists(path) ? files.Rows<Row>(path) : std::vector<Row>();
}

// Half a text counts as none, so that callers can fall back to a table or leave the pop-up without
// text.
std::optional<NewsText> TextOf(const std::optional<std::string>& title, const std::optional<std::string>& content) {
  if (!title || !content) return std::nullopt;
  return NewsText{*title, *content};
}

}  // namespace

// The two scene steps form a pair: airing is held while a scene is being left and released once
// the new one is shown. The handler for the academy must be in place before OnEnterGame sends the
// query.
void News::Register() {
  game.scene.AddStep(ChangeLeaving::NEWS, [this] { SetLoading(true); });
  game.scene.AddStep(ChangeShown::NEWS, [this] { SetLoading(false); });
  game.scene.pass.autoTalkHolds.push_back(UI_NEWS);
  game.protocol.Add(core::message::QUERY_GUILD_IN_NEWS, this, &News::OnQueryLastGuildInNews);
  RegisterNewsScreens(game.ui);
}

// Tables are replaced or cleared before they are filled, so running this again doesn't double the
// rows.
void News::Init() {
  const SettingsReader& files = core.settings;
  costumePay_ = TableRows<NewsText>(files, "/client/news/news_costume_pay.csv");
  babyCostumePay_ = TableRows<NewsText>(files, "/client/news/news_costume_pay_baby.csv");
  starCostumePay_ = TableRows<NewsText>(files, "/client/news/news_costume_pay_star.csv");
  hairdressingPay_ = TableRows<NewsText>(files, "/client/news/news_hairdressing_pay.csv");
  furniture_ = TableRows<NewsText>(files, "/client/news/news_furniture.csv");
  appraise_ = TableRows<NewsText>(files, "/client/news/news_appraise.csv");
  guild_ = TableRows<NewsText>(files, "/client/news/news_guild.csv");
  // Spreads each row over its stars: star_begin 2 and star_end 4 add the same text under 2, 3 and
  // 4, and ranges that overlap give a star several texts to pick from. A range whose end lies
  // below its begin adds nothing. Without otherSex the gender column is ignored.
  const auto byStars = [&](std::string_view path, StarTexts& sameSex, StarTexts* otherSex, bool transform) {
    sameSex.clear();
    if (otherSex) otherSex->clear();
    for (StarRangeText row : TableRows<StarRangeText>(files, path)) {
      if (transform) row.news_content = core.player.TransformString(row.news_content);
      StarTexts& table = otherSex && row.gender != 0 ? *otherSex : sameSex;
      for (int star = row.star_begin; star <= row.star_end; ++star) table[star].push_back(row);
    }
  };
  byStars("/client/news/news_job.csv", job_, nullptr, false);
  byStars("/client/news/news_job_once.csv", jobOnce_, nullptr, false);
  byStars("/client/news/news_date.csv", sameSexDate_, &otherSexDate_, true);
  task_.clear();
  for (TaskNewsText row : TableRows<TaskNewsText>(files, "/client/news/news_task.csv")) {
    row.news_content = core.player.TransformString(row.news_content);
    // A repeated id overwrites the earlier row, unlike the star tables, which collect their rows.
    task_[row.id] = row;
  }
  // Holds all news until the first scene is shown and its step clears the flag.
  loading_ = true;
}

// The academy is asked for only when the player has reached the guild level and the saved stamp
// isn't from today. The answer arrives later in OnQueryLastGuildInNews and waits in guildNews_ for
// the next refresh that may air.
void News::OnEnterGame() {
  state_ = NEWS_INIT;
  refresh_ = game.client.RegisterRefresh([this] { OnRefresh(); });
  // A player who was never shown the academy news has no save: it is no stamp, known without trying to read one.
  const Value saved = game.client.ReadSave(GuildNewsKey());
  lastGuildNews_ = saved.IsNull() ? std::nullopt : TryDecode<TimeStamp>(saved);
  const bool seenToday = lastGuildNews_ && Time::CompareDay(game.Now(), *lastGuildNews_) == 0;
  if (core.me.GetBaseAttrib().nLevel >= core::JOIN_GUILD_LEVEL_LIMIT && !seenToday) {
    game.client.PostSync(core::action::QUERY_GUILD_IN_NEWS, Send::Now);
  }
  game.client.PostSync(core::action::SYNC_PLAYER_WSINFO, Send::Now);
}

// Dropping the waiting academy and the stamp keeps them from carrying over into the next login,
// which may be another account's.
void News::OnLeaveGame() {
  state_ = NEWS_INIT;
  game.client.UnregisterRefresh(refresh_);
  guildNews_.reset();
  lastGuildNews_.reset();
}

// Without an academy nothing is featured, and the next login of the day asks again.
void News::OnQueryLastGuildInNews(const std::optional<std::string>& academy) {
  if (academy) guildNews_ = *academy;
}

// The account is part of the key, so each account has its own once-a-day stamp.
std::string News::GuildNewsKey() const { return Text(core.me.GetAccount(), "/guildnews"); }

// Keep this key and encoding in step with OnEnterGame, which decodes the same entry to decide
// whether today's academy news was already seen.
void News::SaveLastGuildNewsTime() {
  lastGuildNews_ = game.Now();
  game.client.WriteSave(GuildNewsKey(), Encode(*lastGuildNews_));
}

void News::SetLoading(bool loading) {
  loading_ = loading;
  if (!loading) OnRefresh();
}

// Covers this group's own pop-up too, so OnRefresh can't open a second news over the first.
bool News::LeftCanShow() const { return !Showing() && !game.achievement.Showing() && !game.star.Showing(); }

void News::CloseNews() { state_ = NEWS_INIT; }

// News air one after another, first the academy's; only when none is left may the stars' banners go on.
void News::OnRefresh() {
  // Returning here also leaves the star banners held: they are released only by a refresh that was
  // free to air something and found nothing.
  if (loading_ || !LeftCanShow()) return;
  std::optional<UiNewsRecord> popup;
  if (guildNews_) {
    // The academy is taken out as it airs; left in place, it would be built again as soon as the
    // pop-up closed.
    popup = BuildGuildNews(*std::exchange(guildNews_, std::nullopt));
  } else if (core.me.GetPlayer()) {
    for (const auto& [index, news] : core.me.GetNews()) {
      // A record that may not air here is skipped, not removed, and is tried again on later
      // refreshes, for instance after a change of scene.
      if (!MayAir(news)) continue;
      if (news.nType == core::NEWS_ADVISER_FLAUNT && news.sNowBelong) {
        // The adviser's guild is brought up to date at the moment the news about it airs, before
        // its text is built.
        game.guild.UpdateAdviserBelong(static_cast<core::AdviserType>(news.nAdviserType), news.tbTime,
                                       *news.sNowBelong);
      }
      popup = BuildUiNews(news);
      break;
    }
  }
  if (!popup) return game.star.SetLoading(false);
  // Set before the window opens, so that whatever asks Showing() during the opening already gets
  // true.
  state_ = NEWS_ON_AIR;
  game.ui.OpenWindow(UI_NEWS, {.tbNews = std::move(*popup)});
}

// A required scene decides alone, and neither the forbidden scene nor the delay is then looked at.
// Otherwise the forbidden scene is ruled out first, and a delayed type must wait for another
// scene: a job news made in scene A is skipped in A and may air in B.
bool News::MayAir(const core::NewsRecord& news) const {
  const std::string& scene = game.scene.GetCurrentScene();
  if (news.sRequireScene) return *news.sRequireScene == scene;
  if (news.sForbidScene == scene) return false;
  return !IsDelayed(news.nType) || scene != news.sScene;
}

// Accepts the null that Find gives for a star without texts, and an empty table, so callers
// needn't check before picking.
std::optional<NewsText> News::Random(const std::vector<NewsText>* texts) const {
  if (!texts || texts->empty()) return std::nullopt;
  return Math::Pick(game.random, *texts);
}

// nNewsIdx stays empty, since there is no stored record to delete. If the table has no rows, title
// and content stay empty.
UiNewsRecord News::BuildGuildNews(const std::string& academy) const {
  UiNewsRecord popup{.nType = core::NEWS_GUILD};
  if (const std::optional<NewsText> text = Random(&guild_)) {
    const Placeholders values{{"#GUILDNAME#", academy}};
    popup.sTitle = Fill(text->news_title, values);
    popup.sContent = Fill(text->news_content, values);
  }
  return popup;
}

// The suffix flag chooses both the count and the table: nStar with job_, or nStarTotal with
// jobOnce_. A total of 8 is cut to 5 before either lookup. The job's own news for that star wins
// if it has a title, otherwise a random text of the table is used.
std::optional<NewsText> News::JobText(const core::NewsRecord& news) const {
  const JobDesc* desc = game.job.GetJobDesc(news.nJobId);
  if (!desc) return std::nullopt;
  const int stars = std::min(desc->suffix ? news.nStar : news.nStarTotal, MAX_STAR);
  const JobNews* own = game.job.GetJobNews(news.nJobId, stars);
  if (own && !own->title.empty()) return NewsText{own->title, own->content};
  return Random(Find(desc->suffix ? job_ : jobOnce_, stars));
}

// A costume's own text wins whatever its price. The shared tables serve only costumes whose price2
// is above 0, so a costume with neither yields no text. The price is read from the setting of the
// matching kind: avatar, baby or star.
std::optional<NewsText> News::CostumeText(const core::NewsRecord& news) const {
  const core::CostumeSetting* costume = core.avatar.GetCostumeSetting(news.nCostumeId);
  if (costume) {
    if (std::optional<NewsText> own = TextOf(costume->news_title, costume->news_content)) return own;
  }
  if (news.nType == core::NEWS_DIY) return costume && costume->price2 > 0 ? Random(&hairdressingPay_) : std::nullopt;
  if (news.bIsBabyCostume) {
    const core::CostumeSetting* baby = core.baby.GetBabyCostumeSetting(news.nCostumeId);
    return baby && baby->price2 > 0 ? Random(&babyCostumePay_) : std::nullopt;
  }
  if (news.bIsStarCostume) {
    const std::optional<core::CostumeSetting> star = core.me.GetStarCostumeSettingInfo(news.nCostumeId);
    return star && star->price2 > 0 ? Random(&starCostumePay_) : std::nullopt;
  }
  return costume && costume->price2 > 0 ? Random(&costumePay_) : std::nullopt;
}

// Besides choosing the text it fills the star, the star count and the scene of the popup, and
// BuildUiNews relies on that scene right after the call.
std::optional<NewsText> News::DateText(const core::NewsRecord& news, UiNewsRecord& popup) const {
  popup.nStarId = news.nStarId;
  popup.nStar = news.nStar;
  popup.sScene = game.date.GetSpotScene(news.nSpotId);
  if (const std::optional<DateNewsText> own = game.star.GetDateNews(news.nStarId, news.nStar)) {
    return NewsText{own->title, own->content};
  }
  const core::StarSetting* star = core.star.GetStarSetting(news.nStarId);
  const core::NpcSetting* npc = star ? core.npc.GetNpcSetting(star->npcid) : nullptr;
  // A star whose setting or figure can't be found counts as the other sex.
  const bool sameSex = npc && npc->sex == core.me.GetPlayerSex();
  return Random(Find(sameSex ? sameSexDate_ : otherSexDate_, news.nStar));
}

// Each case picks a text and adds the values for its markers; the filling happens once at the end.
// A record whose setting is gone still gives a pop-up with its rewards and index but empty texts,
// so it can be confirmed and deleted.
UiNewsRecord News::BuildUiNews(const core::NewsRecord& news) const {
  UiNewsRecord popup{.nNewsIdx = news.nNewsIdx,
                     .nExp = news.nExp.value_or(0),
                     .nFame = news.nFame.value_or(0),
                     .nFans = news.nFans.value_or(0),
                     .nType = news.nType};
  Placeholders values{{"#PLAYER1#", core.me.GetPlayerName()}};
  std::optional<NewsText> text;
  bool titleAsIs = false;
  switch (news.nType) {
    case core::NEWS_JOB: {
      text = JobText(news);
      const core::BabyAttrib* baby = news.nBabySex ? core.me.GetBabyBaseAttrib(*news.nBabySex) : nullptr;
      const JobDesc* desc = game.job.GetJobDesc(news.nJobId);
      // An empty value makes the marker vanish from the text; without an entry, the marker itself
      // would be read out.
      values.emplace_back("#BABY#", baby ? baby->sName : "");
      values.emplace_back("#JOB#", desc ? desc->desc : "");
      popup.nJobId = news.nJobId;
      popup.nBabySex = news.nBabySex;
      popup.nRecruitExp = news.nRecruitExp.value_or(0);
      break;
    }
    case core::NEWS_PARTY:
      if (const PartyDesc* party = game.party.FindPartyDesc(news.nPartyId)) {
        text = TextOf(party->news_title, party->news_content);
        values.emplace_back("#PARTY#", party->desc);
      }
      break;
    case core::NEWS_COSTUME:
    case core::NEWS_DIY: {
      text = CostumeText(news);
      const core::CostumeSetting* costume = core.avatar.GetCostumeSetting(news.nCostumeId);
      // The avatar table is asked first, and the baby table only serves as a fallback for the
      // name.
      if (!costume && news.bIsBabyCostume) costume = core.baby.GetBabyCostumeSetting(news.nCostumeId);
      values.emplace_back("#COSTUME#", costume ? costume->name : "");
      break;
    }
    case core::NEWS_HOME:
      if (const core::HomeSetting* home = core.home.GetHomeSetting(news.nHomeId)) {
        text = TextOf(home->news_title, home->news_content);
      }
      break;
    case core::NEWS_FURNITURE: {
      const core::HomeSetting* home = core.home.GetHomeSetting(news.nHomeId);
      // Home, position and style are looked up in turn, and a miss at one step makes the later
      // ones null, which leaves the news without text.
      const core::FurniturePosition* position =
          home ? FindBy(home->pos, &core::FurniturePosition::id, news.nPosId) : nullptr;
      const core::FurnitureSetting* style =
          position ? FindBy(position->style, &core::FurnitureSetting::id, news.nFurnitureId) : nullptr;
      if (style) {
        // The title alone decides: a style with a title but no content airs with empty content
        // instead of a shared text.
        text = style->news_title ? NewsText{*style->news_title, style->news_content.value_or("")} : Random(&furniture_);
        values.emplace_back("#FURNITURE#", style->name);
      }
      break;
    }
    case core::NEWS_SCENE:
      if (const core::ScenePriceSetting* price = core.player.GetScenePriceSetting(news.nSceneId)) {
        text = NewsText{price->news_title, price->news_content};
        values.emplace_back("#SCENE#", price->name);
        titleAsIs = true;
      }
      break;
    case core::NEWS_DATE: {
      text = DateText(news, popup);
      const core::StarSetting* star = core.star.GetStarSetting(news.nStarId);
      const core::NpcSetting* npc = star ? core.npc.GetNpcSetting(star->npcid) : nullptr;
      // Must follow DateText, which sets popup.sScene.
      const SceneSetting* scene = game.scene.GetSceneSetting(popup.sScene);
      values.emplace_back("#PLAYER2#", npc ? npc->name : "");
      values.emplace_back("#SCENE#", scene ? scene->scenedesc : "");
      break;
    }
    case core::NEWS_ESTIMATE:
      popup.nEstimateId = news.nEstimateId;
      if (const EstimateDesc* estimate = game.estimate.GetEstimateDesc(news.nEstimateId)) {
        text = estimate->news_star5_title ? TextOf(estimate->news_star5_title, estimate->news_star5_content)
                                          : Random(&appraise_);
        values.emplace_back("#APPRAISE#", estimate->desc);
      }
      break;
    case core::NEWS_TASK:
      if (const NewsText* task = Find(task_, news.nNewsId)) text = *task;
      break;
    case core::NEWS_ADVISER_CHANGED:
    case core::NEWS_ADVISER_FLAUNT: {
      const auto star = core::ADVISER_STAR.find(static_cast<core::AdviserType>(news.nAdviserType));
      const core::NpcSetting* npc =
          star != core::ADVISER_STAR.end() ? core.npc.GetNpcSetting(star->second.id) : nullptr;
      const std::string_view content = news.nType == core::NEWS_ADVISER_FLAUNT
                                           ? ADVISER_FLAUNT_TEXT
                                           : Math::Pick(game.random, ADVISER_CHANGED_TEXTS);
      text = NewsText{ADVISER_TITLE, std::string(content)};
      // Replaces the whole list, so the player's name isn't available to adviser texts.
      values = {{"#NPC#", npc ? npc->name : ""}, {"#GUILDNAME#", news.sNowBelong.value_or("")}};
      titleAsIs = true;
      break;
    }
    // The academy's pop-up comes from BuildGuildNews, so a record of this type gets no text here.
    case core::NEWS_GUILD:
      break;
  }
  if (text) {
    // titleAsIs spares only the title; the content is filled in either case.
    popup.sTitle = titleAsIs ? text->news_title : Fill(text->news_title, values);
    popup.sContent = Fill(text->news_content, values);
  }
  return popup;
}

}  // namespace perlan::client
