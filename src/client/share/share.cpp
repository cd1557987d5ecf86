/*
 * Turns the comment files and the share settings into lists in memory, and answers the share
 * screens from them. Init chooses the link and fills the lists; the getters then pick a random
 * text and put names in place of its marks. The studio's entries are built once with their
 * thresholds, while their lock states are worked out from the player's record at each
 * GetShareAssetsStatus. Claims and unlocks are posted as actions through Client, not applied to
 * the record here.
 */
#include "client/share/share.h"

#include <algorithm>

#include "base/text.h"
#include "client/game.h"
#include "client/runtime/client.h"
#include "client/share/ui/screens.h"
#include "client/ui/ui.h"
#include "common/math.h"
#include "common/settings.h"
#include "common/time.h"
#include "core/baby/record.h"
#include "core/me/me.h"
#include "core/npc/npc.h"
#include "core/player/player.h"
#include "core/share/protocol.h"
#include "core/share/share.h"
#include "core/star/record.h"
#include "core/star/star.h"
#include "core/view.h"
#include "host/config.h"

namespace perlan::client {
namespace {

constexpr char PICTURES[] = "image/ui/share/";
// The marks do two jobs: they decide at loading which list a text joins, and are replaced by names
// when it is picked.
constexpr std::string_view STAR_MARK = "%star";
constexpr std::string_view BABY_MARK = "%baby";
// The editions that keep the host's link on the pelio branch.
constexpr std::string_view OWN_LINK_OEMS[] = {"lumaro", "ozo", "pimola", "7162", "sorvik", "ulmo", "rendu"};
// The editions whose QR code lies in a folder of their own.
constexpr std::string_view OWN_CODE_OEMS[] = {"ozo", "pimola"};

// There is no column for the star: the mark in `desc` tells a picture with a star from one of the
// player alone.
struct JobCommentRow {
  int jobid = 0;
  std::string pic;
  std::string desc;

  void Describe(Fields& io) {
    io.Required("jobid", jobid);
    io.Required("pic", pic);
    io.Required("desc", desc);
  }
};

// `isSit` and `sex` may be missing and then stay 0, which means not seated.
struct DateCommentRow {
  std::string sence;
  std::string pic1_back;
  std::optional<std::string> pic2_fore;
  std::string desc;
  int isSit = 0;
  int sex = 0;

  void Describe(Fields& io) {
    io.Required("sence", sence);
    io.Required("pic1_back", pic1_back);
    io.Optional("pic2_fore", pic2_fore);
    io.Required("desc", desc);
    io.Optional("isSit", isSit);
    io.Optional("sex", sex);
  }
};

struct EstimateCommentRow {
  int estimateid = 0;
  std::string pic1_back;
  std::optional<std::string> pic2_fore;
  std::string desc;

  void Describe(Fields& io) {
    io.Required("estimateid", estimateid);
    io.Required("pic1_back", pic1_back);
    io.Optional("pic2_fore", pic2_fore);
    io.Required("desc", desc);
  }
};

struct SceneCommentRow {
  std::string scene;
  std::string desc;

  void Describe(Fields& io) {
    io.Required("scene", scene);
    io.Required("desc", desc);
  }
};

bool Has(std::string_view text, std::string_view mark) { return text.find(mark) != std::string_view::npos; }

// A missing name stays missing, so that no path to the bare folder is made.
std::optional<std::string> Picture(const std::optional<std::string>& name) {
  if (!name) return {};
  return Text(PICTURES, *name);
}

}  // namespace

void Share::Register() { RegisterShareScreens(game.Get<Ui>()); }

void Share::Init() {
  url_ = game.host.config.edition.share_url;
  // On this platform, an edition outside the list takes the platform's own link; the listed ones
  // keep the one set above.
  if (core.CURRENT_PLATFORM == core::PLATFORM_PELIO &&
      std::ranges::find(OWN_LINK_OEMS, game.Get<Client>().GetOem()) == std::end(OWN_LINK_OEMS)) {
    url_ = game.host.config.edition.pelio_share_url;
  }
  LoadComments();
  BuildAssets();
}

// The lists are emptied first, so loading again does not double the comments.
void Share::LoadComments() {
  jobs_.clear();
  dates_.clear();
  estimates_.clear();
  scenes_.clear();
  // Texts are transformed before the marks are looked for, so the choice of list rests on the
  // final text.
  const auto text = [this](std::string_view desc) { return core.Get<core::Player>().TransformString(desc); };
  for (const JobCommentRow& row : core.settings.Rows<JobCommentRow>("/client/share/job_comment.csv")) {
    ShareComment comment{.sPic = Text(PICTURES, row.pic), .sDesc = text(row.desc)};
    // A text with "%star" in the row of job 3 goes to the couple list of job 3, the others to its
    // single list. The subscript creates the job's entry at its first row.
    auto& list = Has(comment.sDesc, STAR_MARK) ? jobs_[row.jobid].couple : jobs_[row.jobid].single;
    list.push_back(std::move(comment));
  }
  for (const DateCommentRow& row : core.settings.Rows<DateCommentRow>("/client/share/date_comment.csv")) {
    ShareComment comment{.sPic = Text(PICTURES, row.pic1_back),
                         .sPicFore = Picture(row.pic2_fore),
                         .sDesc = text(row.desc),
                         .bSit = row.isSit == 1};
    // Any value but PLAYER_FEMALE, a missing one included, goes to the male list.
    auto& list = row.sex == core::PLAYER_FEMALE ? dates_[row.sence].female : dates_[row.sence].male;
    list.push_back(std::move(comment));
  }
  for (const EstimateCommentRow& row : core.settings.Rows<EstimateCommentRow>("/client/share/estimate_comment.csv")) {
    estimates_[row.estimateid].push_back(
        {.sPic = Text(PICTURES, row.pic1_back), .sPicFore = Picture(row.pic2_fore), .sDesc = text(row.desc)});
  }
  for (const SceneCommentRow& row : core.settings.Rows<SceneCommentRow>("/client/share/comment.csv")) {
    std::string desc = text(row.desc);
    Texts& texts = scenes_[row.scene];
    // The star is tested first, so a text with both marks counts as a couple's.
    if (Has(desc, STAR_MARK)) {
      texts.couple.push_back(std::move(desc));
    } else if (Has(desc, BABY_MARK)) {
      texts.baby.push_back(std::move(desc));
    } else {
      texts.single.push_back(std::move(desc));
    }
  }
}

// A background takes the first requirement that it has: level, rank, cash, diamonds.
void Share::BuildAssets() {
  assets_ = {};
  int id = 0;
  for (const core::ShareBackgroundSetting& row : core.Get<core::Share>().GetBackgroundSetting()) {
    // The id counts the settings rows from 1, the same numbering that AutoUnlockBackground posts,
    // so both must walk the rows in the same order.
    ShareAsset asset{.id = ++id,
                     .name = row.scene,
                     .image = row.pic,
                     .req_lv = row.req_lv,
                     .req_rank = row.req_rank,
                     .cost_money1 = row.cost_money1,
                     .cost_money2 = row.cost_money2};
    // A level or rank of 1 is no requirement. A row with level 10 and a cash price of 500 becomes
    // LEVEL with value 10, and its price stays in cost_money1 for ShownUnlock.
    if (row.req_lv > 1) {
      asset.type = ShareUnlock::LEVEL, asset.value = row.req_lv;
    } else if (row.req_rank > 1) {
      asset.type = ShareUnlock::RANK, asset.value = row.req_rank;
    } else if (row.cost_money1 > 0) {
      asset.type = ShareUnlock::CASH, asset.value = row.cost_money1;
    } else if (row.cost_money2 > 0) {
      asset.type = ShareUnlock::DIAMONDS, asset.value = row.cost_money2;
    }
    assets_.bg.push_back(std::move(asset));
  }
  id = 0;
  for (const core::ShareStarSetting& row : core.Get<core::Share>().GetStarSetting()) {
    // Counted before the row is sorted, so ids keep to the settings: if row 1 asks a rank, row 2
    // nothing and row 3 a favor level of 2, `perlan` gets id 1, `stars` gets id 3 and row 2 is
    // left out.
    ++id;
    ShareAsset asset{.id = id, .starid = row.starid, .icon = row.pic};
    // The rank decides first: a row with both a rank and a favor level becomes a figure of the
    // celebrity.
    if (row.req_rank > 0) {
      asset.type = ShareUnlock::RANK, asset.value = row.req_rank;
      assets_.perlan.push_back(std::move(asset));
    } else if (row.req_favor > 1) {
      asset.type = ShareUnlock::FAVOR, asset.value = row.req_favor;
      assets_.stars.push_back(std::move(asset));
    }
  }
}

std::optional<core::ShareRewardSetting> Share::GetNextDailyReward(core::ShareKind kind) const {
  const core::ShareRewardSetting* next = core.Get<core::Share>().GetNextDailyReward(kind, game.Now());
  if (!next) return {};
  // Handed out as a copy, so the caller holds no pointer into the settings.
  return *next;
}

bool Share::ShareDailyReward(core::ShareKind kind) {
  return game.Get<Client>().PostSync(core::action::SHARE_DAILY_REWARD, kind);
}

bool Share::UnlockShareBackground(int background) {
  return game.Get<Client>().PostSync(core::action::UNLOCK_SHARE_BG, background);
}

// The rule refuses the rows whose level or rank is not reached yet; they are tried again next time.
void Share::AutoUnlockBackground() {
  int row = 0;
  for (const core::ShareBackgroundSetting& background : core.Get<core::Share>().GetBackgroundSetting()) {
    // Counted before the skip, since the action names a background by its row and skipped rows
    // count too.
    ++row;
    if (core.Get<core::Me>().GetShareInfo().tbUnlockedBackground.contains(background.scene)) continue;
    // Priced rows are left out, as posting them here would spend the player's money unasked.
    if (background.cost_money1 == 0 && background.cost_money2 == 0) UnlockShareBackground(row);
  }
}

// Asks for the free backgrounds, then writes the states into the kept lists and returns those by
// reference. The next call changes the same entries, so a caller that needs the old states must
// copy them.
ShareAssets& Share::GetShareAssetsStatus() {
  AutoUnlockBackground();
  const core::ShareState& record = core.Get<core::Me>().GetShareInfo();
  const int rank = core.Get<core::Me>().GetBaseAttrib().nRank;
  // Backgrounds go by the unlock record and not by level or rank, so one whose requirements are
  // met stays locked until its unlock is recorded.
  for (ShareAsset& background : assets_.bg) background.locked = !record.tbUnlockedBackground.contains(background.name);
  for (ShareAsset& figure : assets_.perlan) figure.locked = rank < figure.value;
  for (ShareAsset& star : assets_.stars) {
    const core::StarStatus* status = core.Get<core::Me>().GetStarStatus(star.starid);
    // A star without a status counts as favor level 1 with 0 favor. It is then locked, because
    // BuildAssets keeps only stars that ask for more than 1.
    star.favorlevel = status ? status->nFavorLevel : 1;
    star.favor = status ? status->nFavor : 0;
    star.locked = star.favorlevel < star.value;
  }
  return assets_;
}

// Reads the requirements apart, not `type`, which names just the first. With level 10 and 500
// cash, a player of level 8 gets LEVEL and one of level 10 gets CASH. NONE means that nothing is
// left to ask.
ShareUnlock Share::ShownUnlock(const ShareAsset& background) const {
  const core::BaseAttrib& base = core.Get<core::Me>().GetBaseAttrib();
  if (base.nLevel < background.req_lv) return ShareUnlock::LEVEL;
  if (base.nRank < background.req_rank) return ShareUnlock::RANK;
  if (background.cost_money1 > 0) return ShareUnlock::CASH;
  if (background.cost_money2 > 0) return ShareUnlock::DIAMONDS;
  return ShareUnlock::NONE;
}

std::string Share::StarName(int star) const {
  const core::StarSetting* setting = core.Get<core::Star>().GetStarSetting(star);
  // The setting leads to an NPC that has the name; if either is unknown, the name is empty.
  const core::NpcSetting* npc = setting ? core.Get<core::Npc>().GetNpcSetting(setting->npcid) : nullptr;
  return npc ? npc->name : "";
}

// For 1 or 2 gives that child's name, for other values both names joined. A child without a record
// gets the general word passed as `otherwise`.
std::string Share::ChildNames(int child) const {
  const auto name = [this](core::Sex sex, std::string_view otherwise) {
    const core::BabyAttrib* baby = core.Get<core::Me>().GetBabyBaseAttrib(sex);
    return baby ? baby->sName : std::string(otherwise);
  };
  if (child == core::PLAYER_MALE || child == core::PLAYER_FEMALE) return name(static_cast<core::Sex>(child), "宝宝");
  return Text(name(core::PLAYER_MALE, "男宝宝"), "、", name(core::PLAYER_FEMALE, "女宝宝"));
}

std::optional<std::string> Share::GenerateContent(int background, std::optional<int> star, std::optional<int> child) {
  const ShareAsset* asset = FindIf(assets_.bg, [&](const ShareAsset& bg) { return bg.id == background; });
  // An unknown background gives nothing, while a known one without texts gives an empty text;
  // callers can tell the two apart.
  if (!asset) return {};
  const Texts* texts = Find(scenes_, asset->name);
  // Accepts a null or empty list, so a scene that is not in the comment file needs no check of its
  // own.
  const auto pick = [this](const std::vector<std::string>* list) {
    return list && !list->empty() ? Math::Pick(game.random, *list) : std::string();
  };
  // The star goes before the children: with both given, a couple's text is picked. A child value
  // outside 1 to 3, such as 0, falls through to the player's own texts.
  if (star) return ReplaceAll(pick(texts ? &texts->couple : nullptr), STAR_MARK, StarName(*star));
  if (child && *child >= 1 && *child <= 3) {
    return ReplaceAll(pick(texts ? &texts->baby : nullptr), BABY_MARK, ChildNames(*child));
  }
  return pick(texts ? &texts->single : nullptr);
}

ShareComment Share::GetJobComment(int jobId, std::optional<int> star) {
  const JobComments* comments = Find(jobs_, jobId);
  const std::vector<ShareComment>* list = comments ? (star ? &comments->couple : &comments->single) : nullptr;
  // An unknown job or an empty list gives an empty comment, without picture or text.
  if (!list || list->empty()) return {};
  // Picked into a copy, so the stored text keeps its mark for the next star.
  ShareComment comment = Math::Pick(game.random, *list);
  if (star) comment.sDesc = ReplaceAll(comment.sDesc, STAR_MARK, StarName(*star));
  return comment;
}

ShareComment Share::GetDateComment(std::string_view scene, int star) {
  const DateComments* comments = Find(dates_, scene);
  const core::StarSetting* setting = core.Get<core::Star>().GetStarSetting(star);
  const core::NpcSetting* npc = setting ? core.Get<core::Npc>().GetNpcSetting(setting->npcid) : nullptr;
  // The star's sex picks the list. An unknown star counts as not female and leaves its mark
  // replaced by an empty name.
  const bool female = npc && npc->sex == core::PLAYER_FEMALE;
  const std::vector<ShareComment>* list = comments ? (female ? &comments->female : &comments->male) : nullptr;
  if (!list || list->empty()) return {};
  ShareComment comment = Math::Pick(game.random, *list);
  comment.sDesc = ReplaceAll(comment.sDesc, STAR_MARK, StarName(star));
  return comment;
}

std::optional<ShareComment> Share::GetEstimateComment(int themeId) {
  const std::vector<ShareComment>* list = Find(estimates_, themeId);
  if (!list || list->empty()) return {};
  // Handed out as loaded: no mark is replaced in these texts.
  return Math::Pick(game.random, *list);
}

// The channel passed in plays no part; the edition decides. "ozo" gives
// "ozo/share_dimensional_code", an edition outside the list the shared picture.
std::string Share::Get2DCodePath(std::string_view) const {
  const std::string oem = game.Get<Client>().GetOem();
  if (std::ranges::find(OWN_CODE_OEMS, oem) != std::end(OWN_CODE_OEMS)) return Text(oem, "/share_dimensional_code");
  return "share_dimensional_code";
}

}  // namespace perlan::client
