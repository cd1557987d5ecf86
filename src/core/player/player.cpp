/*
 * Brings a player's record into PlayerTable at login, makes it the current one through Me, and
 * saves and destroys it at logout. Other methods work on whichever record Me points to, so
 * SetCurrent decides whom they serve. The rest answers questions from the loaded settings, such as
 * limits by level, ranks by fame and prices by scene, and replaces placeholders in texts. Init
 * must run before any of these lookups, and InitTransformation before texts are transformed.
 */
#include "core/player/player.h"

#include <algorithm>

#include "common/filter.h"
#include "common/names.h"
#include "core/player/player_rules.h"
#include "core/rules.h"
#include "core/vip/vip.h"

namespace perlan::core {
namespace {

struct Placeholder {
  std::string pattern;
  std::string target;

  void Describe(auto& io) {
    io.Required("pattern", pattern);
    io.Required("target", target);
  }
};

// Copies one member out of a row. A missing row gives an empty answer, which a caller can tell
// from a real 0.
template <class T>
std::optional<T> MemberOf(const LevelSetting* row, T LevelSetting::*member) {
  return row ? std::optional(row->*member) : std::nullopt;
}

}  // namespace

Player::Player(Core& owner) : Rules(owner), rules_(std::make_unique<PlayerRules>(owner)) {}

// Defined where PlayerRules is a complete type, which the unique_ptr needs in order to delete it.
Player::~Player() = default;

void Player::Register(Sync& sync) { rules_->Register(sync); }

void Player::Init() {
  settings_ = PlayerSettings::Load(core().settings);
  nameFilter_ =
      std::make_unique<FilterDictionary>(Filter::CreateDictionary(core().settings, "/common/player/namefilter.csv"));
}

const FilterDictionary& Player::GetNameFilter() const {
  Ensure(nameFilter_ != nullptr, "the names' word filter is asked for before the start");
  return *nameFilter_;
}

bool Player::IsRoleName(std::string_view name) const {
  if (!Names::IsShowable(name)) return false;
  // Both limits are included: a length of 2 or 6 passes, 1 or 7 does not.
  const int length = core().codecs.CharNum(name);
  return length >= PLAYER_NAME_MIN_CHARS && length <= PLAYER_NAME_MAX_CHARS;
}

void Player::InitTransformation() {
  for (Placeholder& row : core().settings.Rows<Placeholder>("/common/player/transformation.csv")) {
    // A later row with the same pattern replaces the earlier one. TransformString looks up the
    // whole piece from '&' to '@', so a pattern must include both signs to be found.
    placeholders_[row.pattern] = std::move(row.target);
  }
}

bool Player::Login(const std::string& account, TimeStamp now, const Value& save, const Value& backReward) {
  if (!Load(account, now, save, backReward)) return false;
  try {
    core().Get<Me>().OnLogin(now);
  } catch (...) {
    // A failed OnLogin must not leave a record behind: it would stay current and make the next
    // Load return false.
    Unload();
    throw;
  }
  return true;
}

bool Player::Load(const std::string& account, TimeStamp now, const Value& save, const Value& backReward) {
  // These refusals change nothing. The table is asked first because Add throws for an account it
  // already holds.
  if (core().Get<Me>().GetPlayer() || PlayerTable.Contains(account) || !save.AsRecord()) return false;
  Ensure(!account.empty(), "a login needs an account");
  PlayerInfo& record = PlayerTable.Add(account);
  record.tbLoginTime = now;
  record.tbLastActionTime = now;
  record.tbBackReward = backReward;
  // LoadRecord is given no record, and Unload works on the current one, so the new record must be
  // current before either runs.
  core().Get<Me>().SetPlayer(&record);
  try {
    LoadRecord(save);
  } catch (...) {
    Unload();
    throw;
  }
  return true;
}

std::optional<Value> Player::Logout(TimeStamp now) {
  if (!core().Get<Me>().GetPlayer()) return std::nullopt;
  try {
    // The order matters: what OnLogout changes still gets into the save, and the save is made
    // before Unload destroys the record. On a failure the record is dropped all the same, and the
    // caller gets the exception instead of a save.
    core().Get<Me>().OnLogout(now);
    Value save = Save(now);
    Unload();
    return save;
  } catch (...) {
    Unload();
    throw;
  }
}

void Player::Unload() {
  const PlayerInfo& unloaded = player();
  // Me lets go first, so that it never points to a destroyed record.
  core().Get<Me>().SetPlayer(nullptr);
  // The account passed is the record's own string; Remove can take it because it destroys the
  // record only after its search.
  PlayerTable.Remove(unloaded.sAccount);
}

std::optional<Value> Player::GetSaveData(std::optional<TimeStamp> now) const {
  if (!core().Get<Me>().GetPlayer()) return std::nullopt;
  return Save(now);
}

bool Player::SetCurrent(std::optional<std::string_view> account) {
  // No account clears the current player and answers true. An unknown account clears it too, but
  // answers false.
  PlayerInfo* record = account ? PlayerTable.Find(*account) : nullptr;
  core().Get<Me>().SetPlayer(record);
  return record || !account;
}

// Works out the unsaved limits again from nLevel and nVipLevel, so both must be right before the
// call, and it must be repeated when either changes.
void Player::UpdatePlayerInfo(BaseAttrib& base) const {
  const LevelSetting& level = Require(Find(settings_.levels, base.nLevel), "no such level");
  base.nMaxExp = level.exp;
  base.nMaxEnergy = level.max_energy + core().Get<Vip>().GetVipLevelSetting(base.nVipLevel)->extra_energy;
  base.tbMaxSearch = level.maxSearch;
}

// Keeps the total and the three values derived from it in step. Above the last rank nFame still
// holds the full total, while nCurFame stops one short of nMaxFame.
void Player::SetFame(BaseAttrib& base, Number fame) const {
  const Rank reached = FameToRank(fame);
  base.nFame = fame;
  base.nRank = reached.rank;
  base.nCurFame = reached.fame;
  base.nMaxFame = GetRankSetting(reached.rank)->fame;
}

std::string Player::TransformString(std::string_view text) const {
  std::string result(text);
  // Positions refer to the unchanged `text`, since `result` may grow or shrink with each
  // replacement.
  for (size_t begin = text.find('&'); begin != std::string_view::npos; begin = text.find('&', begin + 1)) {
    const size_t end = text.find_first_of("&@", begin + 1);
    // An '&' met before any '@' starts a new candidate: in "a&b&c@" the first '&' is passed over
    // and "&c@" is looked up. An unknown placeholder stays in the text.
    if (end == std::string_view::npos || text[end] != '@') continue;
    const std::string_view placeholder = text.substr(begin, end - begin + 1);
    if (const std::string* target = Find(placeholders_, placeholder)) result = ReplaceAll(result, placeholder, *target);
  }
  return result;
}

// Builds a transformed copy, going down through lists and records. Record keys are not
// transformed, and values of other kinds come back as they are.
Value Player::TransformStringInTable(const Value& value) const {
  if (const std::string* text = value.AsText()) return TransformString(*text);
  if (const List* list = value.AsList()) {
    List elements;
    elements.reserve(list->size());
    for (const Value& element : *list) elements.push_back(TransformStringInTable(element));
    return elements;
  }
  if (const Record* record = value.AsRecord()) {
    std::vector<Record::Member> members;
    members.reserve(record->size());
    for (const auto& [key, member] : *record) members.emplace_back(key, TransformStringInTable(member));
    return Record(std::move(members));
  }
  return value;
}

void Player::TransformStringsIn(Value& value) const {
  if (const std::string* text = value.AsText()) {
    // Texts without '&' can't hold a placeholder and are not rebuilt. The new string is complete
    // before the assignment replaces the one `text` points to.
    if (text->find('&') != std::string::npos) value = TransformString(*text);
  } else if (List* list = value.AsList()) {
    for (Value& element : *list) TransformStringsIn(element);
  } else if (Record* record = value.AsRecord()) {
    // A text never becomes null, so the record keeps its keys and their order; the record is this one's own, so its
    // members may change in place.
    for (const Record::Member& member : *record) TransformStringsIn(const_cast<Value&>(member.second));
  }
}

// Null for a rank without a row. The pointer leads into settings_, so don't keep it across another
// Init.
const RankSetting* Player::GetRankSetting(int rank) const { return Find(settings_.ranks, rank); }

// Takes off the width of each rank until the rest fits. With widths of 100 and 200, a fame of 150
// gives rank 2 with 50, and exactly 100 gives rank 2 with 0. Each rank it passes needs a row.
Rank Player::FameToRank(Number fame) const {
  for (int rank = 1; rank <= PLAYER_RANK_MAX; ++rank) {
    const Number width = GetRankSetting(rank)->fame;
    if (fame < width) return {rank, fame};
    fame -= width;
  }
  // Fame beyond all ranks stays in the last one, shown as one point short of full.
  return {PLAYER_RANK_MAX, GetRankSetting(PLAYER_RANK_MAX)->fame - 1};
}

std::optional<Number> Player::GetLevelUpExp(int level) const {
  return MemberOf(Find(settings_.levels, level), &LevelSetting::exp);
}

// The highest level in the settings, but no more than 60: a table ending at 55 gives 55. It needs
// at least one row.
int Player::GetTopLevel() const { return std::min(settings_.levels.rbegin()->first, PLAYER_LEVEL_MAX); }

std::optional<Number> Player::GetMaxEnergy(int level) const {
  return MemberOf(Find(settings_.levels, level), &LevelSetting::max_energy);
}

std::optional<PerSearch<Number>> Player::GetMaxSearch(int level) const {
  return MemberOf(Find(settings_.levels, level), &LevelSetting::maxSearch);
}

const std::vector<int>* Player::GetInitAppearance(int index) const { return Nth(settings_.initAppearances, index); }

const std::vector<int>* Player::GetInitCostume(int index) const { return Nth(settings_.initCostumes, index); }

const PhotoFrameSetting* Player::GetPhotoFrameSetting(int frameId) const {
  return Find(settings_.photoFrames, frameId);
}

const ScenePriceSetting* Player::GetScenePriceSetting(std::string_view scene) const {
  return Find(settings_.scenePrices, scene);
}

// A scene without a row costs 0, as a free one does; to tell them apart, use GetScenePriceSetting.
// GetSceneFame works the same way.
Number Player::GetScenePrice(std::string_view scene) const {
  const ScenePriceSetting* row = GetScenePriceSetting(scene);
  return row ? row->money2 : 0;
}

Number Player::GetSceneFame(std::string_view scene) const {
  const ScenePriceSetting* row = GetScenePriceSetting(scene);
  return row ? row->fame : 0;
}

}  // namespace perlan::core
