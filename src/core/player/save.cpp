// Between the save that the game server keeps and the live record.
#include "common/filter.h"
#include "core/achievement/achievement.h"
#include "core/activity/activity.h"
#include "core/avatar/avatar.h"
#include "core/baby/baby.h"
#include "core/bee/bee.h"
#include "core/bestie/bestie.h"
#include "core/date/date.h"
#include "core/estimate/estimate.h"
#include "core/garden/garden.h"
#include "core/gift/gift.h"
#include "core/guide/guide.h"
#include "core/guild/guild.h"
#include "core/home/home.h"
#include "core/item/item.h"
#include "core/job/job.h"
#include "core/lottery/lottery.h"
#include "core/news/news.h"
#include "core/npc/npc.h"
#include "core/party/party.h"
#include "core/pet/pet.h"
#include "core/player/player.h"
#include "core/pray/pray.h"
#include "core/present/present.h"
#include "core/recruit/recruit.h"
#include "core/red_envelope/red_envelope.h"
#include "core/relation/relation.h"
#include "core/return_back/return_back.h"
#include "core/rules.h"
#include "core/share/share.h"
#include "core/shop/shop.h"
#include "core/stage/stage.h"
#include "core/star/star.h"
#include "core/task/task.h"
#include "core/vip/vip.h"
#include "core/whisper/whisper.h"

namespace perlan::core {
namespace {

// Once given out as star costumes by mistake.
constexpr std::array MISPLACED_STAR_COSTUMES{190482, 160582, 340732, 420356, 410481};

// One top-level key of the save, with the two functions that move its value into and out of the
// live record. The tables built from a const core leave load empty, and calling an empty
// std::function throws, so only LoadRecord, which works on a mutable core, may call it.
struct FeatureKey {
  std::string_view key;
  std::function<void(const Saved&)> load;
  std::function<Value(std::optional<TimeStamp>)> save;
};

FeatureKey Feature(std::string_view key, Group& group) {
  // Both functions hold the group's address, so the group must outlive the table. OnLoad and
  // OnSave are virtual, so the pointers to Group's methods still run the feature's own.
  return {key, std::bind_front(&Group::OnLoad, &group), std::bind_front(&Group::OnSave, &group)};
}

// A group read for the save alone has no load.
FeatureKey Feature(std::string_view key, const Group& group) {
  return {key, {}, std::bind_front(&Group::OnSave, &group)};
}

// The shop has three keys.
FeatureKey Feature(std::string_view key, Shop& shop, void (Shop::*load)(const Saved&), Value (Shop::*save)() const) {
  // This pair of shop savers takes no time, so the lambda accepts the one that Save passes and
  // drops it.
  return {key, std::bind_front(load, &shop), [&shop, save](std::optional<TimeStamp>) { return (shop.*save)(); }};
}

// The load pointer is taken and ignored, so that the one list in FeatureKeys compiles for a const
// core too.
FeatureKey Feature(std::string_view key, const Shop& shop, void (Shop::*)(const Saved&), Value (Shop::*save)() const) {
  return {key, {}, [&shop, save](std::optional<TimeStamp>) { return (shop.*save)(); }};
}

// A later feature may read what an earlier one has loaded. From the core's view, each key has only its save.
template <class Rules>
std::array<FeatureKey, 34> FeatureKeys(Rules& core) {
  // Loading and saving share this list, so a key can't be read under one name and written under
  // another. The array size must follow the list: an entry too many doesn't compile, while a size
  // too large leaves an entry with empty functions, which throws once it is called.
  return {
      Feature("costume", core.template Get<Avatar>()),
      Feature("npc", core.template Get<Npc>()),
      Feature("task", core.template Get<Task>()),
      Feature("star", core.template Get<Star>()),
      Feature("home", core.template Get<Home>()),
      Feature("job", core.template Get<Job>()),
      Feature("party", core.template Get<Party>()),
      Feature("date", core.template Get<Date>()),
      Feature("relation", core.template Get<Relation>()),
      Feature("gift", core.template Get<Gift>()),
      Feature("news", core.template Get<News>()),
      Feature("pet", core.template Get<Pet>()),
      Feature("achievement", core.template Get<Achievement>()),
      Feature("estimate", core.template Get<Estimate>()),
      Feature("activity", core.template Get<Activity>()),
      Feature("stage", core.template Get<Stage>()),
      Feature("share", core.template Get<Share>()),
      Feature("item", core.template Get<Item>()),
      Feature("lottery", core.template Get<Lottery>()),
      Feature("pray", core.template Get<Pray>()),
      Feature("guide", core.template Get<Guide>()),
      Feature("baby", core.template Get<Baby>()),
      Feature("guild", core.template Get<Guild>()),
      Feature("garden", core.template Get<Garden>()),
      Feature("recruit", core.template Get<Recruit>()),
      Feature("bee", core.template Get<Bee>()),
      Feature("present", core.template Get<Present>()),
      Feature("message", core.template Get<Whisper>()),
      Feature("bestie", core.template Get<Bestie>()),
      Feature("random_shop", core.template Get<Shop>()),
      Feature("ranse", core.template Get<Shop>(), &Shop::OnRanSeLoad, &Shop::OnRanSeSave),
      Feature("ransecailiao", core.template Get<Shop>(), &Shop::OnRanSeCaiLiaoLoad, &Shop::OnRanSeCaiLiaoSave),
      Feature("red_envelope", core.template Get<RedEnvelope>()),
      Feature("return_back", core.template Get<Return>()),
  };
}

// Loading accepts either list, but Save fills only wear and frame_list, so a record with the older
// list is converted by one load and save.
struct SavedFrames {
  std::optional<int> wear;
  std::vector<int> frame_list;
  std::vector<int> list;  // the older name, from before frames brought fame

  void Describe(auto& io) {
    io.Optional("wear", wear);
    io.Optional("frame_list", frame_list);
    io.Sparse("list", list);
  }
};

struct SavedSearchClock {
  SearchType id = PLAYER_SEARCH_ENERGY;
  TimeStamp time;

  void Describe(auto& io) {
    io.Required("id", id);
    io.Required("time", time);
  }
};

// The live record keys clocks by search type, and speed-ups by type and source. Here both are flat
// lists whose entries carry their own keys.
struct SavedRecover {
  std::optional<TimeStamp> energy_time;
  std::vector<SavedSearchClock> search_time;
  std::vector<AccelerationSource> acceleration;

  void Describe(auto& io) {
    io.Optional("energy_time", energy_time);
    io.Optional("search_time", search_time);
    io.Sparse("acceleration", acceleration);
  }
};

// The keys that belong to no feature.
struct SavedBasics {
  std::string name;
  Sex sex = PLAYER_FEMALE;
  std::optional<TimeStamp> create_time;
  int rename = 0;
  TextSet cost_money_scene;
  PlayerConfig config;
  SavedFrames photo_frame;
  BaseAttrib base;
  std::string scene;
  SavedRecover recover;

  void Describe(auto& io) {
    io.Required("name", name);
    io.Required("sex", sex);
    io.Optional("create_time", create_time);
    // The save may hold a boolean here instead of a count: true reads as one rename, false as
    // none.
    if (const bool* renamed = io.Raw("rename").AsBool()) {
      rename = *renamed ? 1 : 0;
    } else {
      io.Optional("rename", rename);
    }
    io.Sparse("cost_money_scene", cost_money_scene);
    io.Optional("config", config);
    io.Optional("photo_frame", photo_frame);
    io.Required("base", base);
    io.Sparse("scene", scene);
    io.Optional("recover", recover);
  }
};

// Runs ahead of the full decoding, so that a bad name or sex is reported with the account and the
// offending content. An empty name is refused as well, though it is valid text.
void CheckIdentity(const std::string& account, const Value& save) {
  const std::string* name = save["name"].AsText();
  if (!name || name->empty()) Place("name").Fail(Text("帐号\"", account, "\"角色名异常：", Content(save["name"])));
  if (!TryDecode<Sex>(save["sex"])) Place("sex").Fail(Text("帐号\"", account, "\"性别异常：", Content(save["sex"])));
}

void LoadRecover(const SavedRecover& saved, PlayerInfo& player) {
  player.tbRecoverStatus.tbEnergyTime = saved.energy_time;
  for (const SavedSearchClock& clock : saved.search_time) player.tbRecoverStatus.tbSearchTime[clock.id] = clock.time;
  // Of two entries with the same type and source, the later one wins.
  for (const AccelerationSource& speedUp : saved.acceleration) {
    player.tbRecoverAcceleration[speedUp.nType][speedUp.nSource] = speedUp;
  }
}

SavedRecover SaveRecover(const PlayerInfo& player) {
  SavedRecover saved{.energy_time = player.tbRecoverStatus.tbEnergyTime};
  for (const SearchType type : SEARCH_TYPES) {
    // A search type without a clock gets no entry, and so comes back without one.
    if (const auto& clock = player.tbRecoverStatus.tbSearchTime[type]) saved.search_time.push_back({type, *clock});
  }
  // The map keys can be dropped, since LoadRecover rebuilds them from nType and nSource of each
  // speed-up.
  for (const auto& [kind, sources] : player.tbRecoverAcceleration) {
    for (const auto& [origin, speedUp] : sources) saved.acceleration.push_back(speedUp);
  }
  return saved;
}

}  // namespace

// The account must be set beforehand: it isn't taken from the save, yet the identity check names
// it and the prayer draws the child's sex from it. The basics are decoded as a whole before the
// first field of the live record changes.
void Player::LoadRecord(const Value& save) {
  PlayerInfo& me = player();
  CheckIdentity(me.sAccount, save);
  const auto saved = Decode<SavedBasics>(save);
  // The live record holds the masked name, so the next save writes that one and not the name read
  // here.
  me.sName = Filter::MaskDictionary(core().codecs, *nameFilter_, saved.name);
  me.nSex = saved.sex;
  me.tbCreateTime = saved.create_time;
  me.nRename = saved.rename;
  me.tbCostMoneyScene = saved.cost_money_scene;
  me.tbConfig = saved.config;
  me.sCurrentScene = saved.scene;

  const SavedFrames& frames = saved.photo_frame;
  // The two lists aren't merged: if the older one has any entry, it is taken whole and frame_list
  // is ignored.
  me.tbPhotoFrame = {frames.wear, frames.list.empty() ? frames.frame_list : frames.list};
  // Frames from the older list still owe the fame that buying them brings, ten per unit of
  // cost_money3: two frames at 30 and 50 add 300 + 500 = 800. An id without a setting adds nothing
  // but stays in the list. Since Save leaves the older list empty, the debt is paid only once.
  Number owedFame = 0;
  for (const int frameId : frames.list) {
    if (const PhotoFrameSetting* frame = GetPhotoFrameSetting(frameId)) owedFame += frame->Fame();
  }

  // A reference into the live record, so the fame, VIP level and update below act on the player
  // herself and not on the decoded copy.
  BaseAttrib& base = me.tbBaseAttrib = saved.base;
  SetFame(base, base.nFame + owedFame);
  // Derived afresh from the recharge total at each load, so a VIP level stored in the save has no
  // effect. It has to be set before UpdatePlayerInfo is handed the attributes.
  base.nVipLevel = core().Get<Vip>().CalcVipLevel(base.nRecharge);
  UpdatePlayerInfo(base);
  LoadRecover(saved.recover, me);

  for (const FeatureKey& feature : FeatureKeys(core())) feature.load({save[feature.key], Place(feature.key)});
  // Both repairs go through costumes and stars, so they must wait until the features have loaded.
  core().Get<Me>().CheckLostCostume();
  RepairStarCostumes();
}

void Player::RepairStarCostumes() {
  for (const int costumeId : MISPLACED_STAR_COSTUMES) {
    // The costume goes to the player only if a star really gave it up, so a save without misplaced
    // costumes gains nothing.
    if (core().Get<Me>().RemoveStarCostume(costumeId)) core().Get<Me>().AddCostume(costumeId);
  }
}

Value Player::Save(std::optional<TimeStamp> now) const {
  const PlayerInfo& me = player();
  Value save = Encode(SavedBasics{
      .name = me.sName,
      .sex = me.nSex,
      .create_time = me.tbCreateTime,
      .rename = me.nRename,
      .cost_money_scene = me.tbCostMoneyScene,
      .config = me.tbConfig,
      .photo_frame = {me.tbPhotoFrame.nWear, me.tbPhotoFrame.tbList},
      .base = me.tbBaseAttrib,
      .scene = me.sCurrentScene,
      .recover = SaveRecover(me),
  });
  // Feature keys sit beside the basics at the top level, so a new feature must not reuse a name
  // from SavedBasics.
  for (const FeatureKey& feature : FeatureKeys(core())) save.AsRecord()->Set(feature.key, feature.save(now));
  return save;
}

}  // namespace perlan::core
