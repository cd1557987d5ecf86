/*
 * Loads the date settings into lookup tables, posts the player's date actions and turns the
 * server's replies into windows. Init needs the costume settings of core::Avatar, which it checks
 * the outfits against. Asking a friend for help runs from PickHelper through OnHelperPicked and
 * EnterSpot to the server, and comes back in OnEnterDateSpot, which fills HelperInfo and opens the
 * receptionist's dialog again. HelperInfo is dropped by Init and once the request to begin, quit
 * or end a date goes through. The waiting sign shown for a request is closed by the matching reply
 * handler.
 */
#include "client/date/date.h"

#include "base/error.h"
#include "client/date/scene/date_spot.h"
#include "client/game.h"
#include "client/relation/windows.h"
#include "client/reward/windows.h"
#include "client/runtime/client.h"
#include "client/runtime/protocol.h"
#include "client/scene/scene.h"
#include "client/ui/ui.h"
#include "common/math.h"
#include "common/settings.h"
#include "core/avatar/avatar.h"
#include "core/date/date.h"
#include "core/date/record.h"
#include "core/me/me.h"
#include "core/npc/npc.h"
#include "core/player/player.h"
#include "core/star/star.h"
#include "core/view.h"
#include "host/sound.h"

namespace perlan::client {
namespace {

constexpr char RECEPTIONIST_FILE[] = "/client/date/receptionist.csv";
constexpr char SPOT_FILE[] = "/client/date/spotdesc.csv";
constexpr char DIALOG_FILE[] = "/client/date/stardialog.csv";
constexpr char DEFAULT_COSTUME_FILE[] = "/client/date/love_deafult_costume.csv";
constexpr char LOVE_COSTUME_FILE[] = "/client/date/love_costume.csv";

// The columns of the invitation lines: the star's sex, then the player's.
constexpr std::array<std::array<std::string_view, 2>, 2> DIALOG_COLUMNS{{{"f2f", "f2m"}, {"m2f", "m2m"}}};

// Gives the index used in both dimensions of DIALOG_COLUMNS, so the order there must stay female,
// then male. A female star and a male player give [0][1], the column "f2m". A sex other than male
// counts as 0.
int SexIndex(core::Sex sex) { return sex == core::PLAYER_MALE ? 1 : 0; }

struct SpotDesc {
  int spotid = 0;
  std::string scene;

  void Describe(Fields& io) {
    io.Required("spotid", spotid);
    io.Required("scene", scene);
  }
};

}  // namespace

// END_DATE and ENTER_DATE_SPOT replies come to handlers here, while BEGIN_DATE names none.
void Date::Register() {
  game.Get<Protocol>().Add(core::message::ENTER_DATE_SPOT, this, &Date::OnEnterDateSpot);
  game.Get<Protocol>().AddRuleOnly(core::message::BEGIN_DATE);
  game.Get<Protocol>().Add(core::message::END_DATE, this, &Date::OnEndDate);
  RegisterDateSpot(game.Get<Scene>());
  // The answer is worked out from the current date at each call, so nothing has to be reset when a
  // date ends. The lambda holds `this`, so the Date must live as long as the scene may ask.
  game.Get<Scene>().SetDateScene([this](std::string_view scene) {
    const core::DateRecord* date = core.Get<core::Me>().GetCurrentDate();
    return date && GetSpotScene(date->nSpotId) == scene;
  });
}

// Each table is emptied before it is filled, so a second run leaves no rows of the first behind.
// It also ends the validity of pointers and views that the getters handed out.
void Date::Init() {
  const SettingsReader& files = core.settings;
  receptionists_.clear();
  files.ForEachRecord(RECEPTIONIST_FILE, [&](const TableRow& cells, const Place& place) {
    const std::string scene = Decode<std::string>(cells["scene"], place.Member("scene"));
    // One receptionist per scene: a later row with the same scene replaces the earlier one.
    receptionists_.insert_or_assign(scene, Decode<NpcRow>(cells, place));
  });

  spotScenes_.clear();
  sceneSpots_.clear();
  for (SpotDesc& row : files.Rows<SpotDesc>(SPOT_FILE)) {
    // The scene is used as a key here before the next line moves it away, so the two lines can't
    // be swapped. When spots 1 and 2 share a scene, both find it by id, but the scene leads back
    // to 2, the later row.
    sceneSpots_.insert_or_assign(row.scene, row.spotid);
    spotScenes_.insert_or_assign(row.spotid, std::move(row.scene));
  }

  for (auto& bySex : starDialogs_) {
    for (std::vector<std::string>& lines : bySex) lines.clear();
  }
  files.ForEachRecord(DIALOG_FILE, [&](const TableRow& cells, const Place& place) {
    for (int star = 0; star < 2; ++star) {
      for (int player = 0; player < 2; ++player) {
        const std::string_view column = DIALOG_COLUMNS[star][player];
        // The four columns may differ in length: an empty cell adds no line to its list, and the
        // rest of the row still counts.
        if (const Value& cell = cells[column]; !cell.IsNull())
          starDialogs_[star][player].push_back(Decode<std::string>(cell, place.Member(column)));
      }
    }
  });
  // GetStarDialog picks from these lists without looking whether they hold a line, so an empty one
  // has to stop the loading here.
  for (int star = 0; star < 2; ++star) {
    for (int player = 0; player < 2; ++player) {
      Ensure(!starDialogs_[star][player].empty(), Text(DIALOG_FILE, ": no line in ", DIALOG_COLUMNS[star][player]));
    }
  }

  ReadLoveCostumes();
  HelperInfo.reset();
}

// Each set is the default outfit with the row's pieces in place of the defaults of their classes; every piece of a
// set, the defaults it kept included, then shows that set, a later row winning.
void Date::ReadLoveCostumes() {
  // Finds a costume's class and stops on an id without a setting, before the pointer is used. The
  // message names the settings file and the id, so the bad row can be found.
  const auto classOf = [this](std::string_view file, int costumeId) {
    const core::CostumeSetting* costume = core.Get<core::Avatar>().GetCostumeSetting(costumeId);
    Ensure(costume, Text(file, "中服饰ID：", costumeId, "不存在于服饰列表中"));
    return costume->classid;
  };
  std::map<int, int> defaults;  // class -> costume
  core.settings.ForEachRecord(DEFAULT_COSTUME_FILE, [&](const TableRow& cells, const Place& place) {
    const int id = Decode<int>(cells["costume_id"], place.Member("costume_id"));
    defaults.insert_or_assign(classOf(DEFAULT_COSTUME_FILE, id), id);
  });
  loveCostumes_.clear();
  core.settings.ForEachRecord(LOVE_COSTUME_FILE, [&](const TableRow& cells, const Place& place) {
    // Each row starts from a fresh copy of the defaults, so the pieces of one set can't slip into
    // the next.
    std::map<int, int> set = defaults;
    const std::string list = Decode<std::string>(cells["costume_list"], place.Member("costume_list"));
    for (const std::string_view piece : Split(list, '/')) {
      // A piece that doesn't read as a number is passed over, while a number that is no costume
      // fails in classOf.
      const std::optional<int> id = ToInt(Trim(piece));
      if (id) set.insert_or_assign(classOf(LOVE_COSTUME_FILE, *id), *id);
    }
    // With defaults 10 of class 1 and 20 of class 2, a row "21/30" of classes 2 and 3 gives the
    // outfit 10, 21, 30, in class order. Costumes 10, 21 and 30 then lead to it, but 20, which was
    // replaced, does not.
    std::vector<int> outfit;
    for (const auto& [classId, id] : set) outfit.push_back(id);
    for (const int id : outfit) loveCostumes_.insert_or_assign(id, outfit);
  });
}

// Null for a scene without a receptionist.
const NpcRow* Date::GetReceptionist(std::string_view scene) const { return Find(receptionists_, scene); }

// The view points into the table, and is empty for an unknown spot.
std::string_view Date::GetSpotScene(int spotId) const {
  const std::string* scene = Find(spotScenes_, spotId);
  return scene ? std::string_view(*scene) : std::string_view();
}

std::optional<int> Date::GetSceneSpot(std::string_view scene) const {
  const int* spot = Find(sceneSpots_, scene);
  return spot ? std::optional(*spot) : std::nullopt;
}

// The star's sex comes from its NPC. When the star or its NPC has no setting the star counts as
// female, so a line is found for unknown ids too.
std::string Date::GetStarDialog(int starId) {
  const core::StarSetting* star = core.Get<core::Star>().GetStarSetting(starId);
  const core::NpcSetting* npc = star ? core.Get<core::Npc>().GetNpcSetting(star->npcid) : nullptr;
  const core::Sex starSex = npc ? npc->sex : core::PLAYER_FEMALE;
  return Math::Pick(game.random, starDialogs_[SexIndex(starSex)][SexIndex(core.Get<core::Me>().GetPlayerSex())]);
}

std::optional<Number> Date::GetLeftTime() const { return core.Get<core::Date>().GetLeftTime(game.Now()); }

// Hands out a copy, or nothing for a costume that is part of no set.
std::optional<std::vector<int>> Date::GetLoveShowCostume(int costumeId) const {
  const std::vector<int>* outfit = Find(loveCostumes_, costumeId);
  return outfit ? std::optional(*outfit) : std::nullopt;
}

bool Date::EnterSpot(int spotId) {
  return game.Get<Client>().PostSync(core::action::ENTER_DATE_SPOT, core::DateSpotEntry{spotId});
}

// Uses the same action as entering alone, but the entry carries a help request with the friend's
// account in place of the bare spot id.
bool Date::EnterSpot(int spotId, const std::string& friendAccount) {
  return game.Get<Client>().PostSync(
      core::action::ENTER_DATE_SPOT,
      core::DateSpotEntry{core::DateHelpRequest{.spot = spotId, .account = friendAccount}}, Send::Now);
}

// The helper is forgotten just when the request goes through; after a refusal HelperInfo still
// holds for the next try.
void Date::BeginDate(int starId) {
  if (game.Get<Client>().PostSync(core::action::BEGIN_DATE, starId, Send::Now)) HelperInfo.reset();
}

bool Date::DoDate(int popId) { return game.Get<Client>().PostSync(core::action::DO_DATE, popId); }

bool Date::ChatNpc(bool right) { return game.Get<Client>().PostSync(core::action::CHAT_DATE, right); }

bool Date::QuickDate() { return game.Get<Client>().PostSync(core::action::QUICK_DATE, Send::Now); }

void Date::QuitDate() {
  if (game.Get<Client>().PostSync(core::action::QUIT_DATE)) HelperInfo.reset();
}

// A refusal returns before the waiting sign is shown, since no reply would come to close it.
// Otherwise OnEndDate closes it.
bool Date::EndDate() {
  if (!game.Get<Client>().PostSync(core::action::END_DATE, Send::Now)) return false;
  HelperInfo.reset();
  game.Get<Ui>().ShowWaiting();
  return true;
}

// The picker calls back after this method has returned, so the three numbers are captured by
// value. The callback's result tells the picker whether to stay open.
void Date::PickHelper(int spotId, int receptionistNpcId, int spotRank) {
  game.Get<Ui>().OpenWindow(
      UI_FRIEND,
      FriendPickerOption{.sLabel = "邀请",
                         .fnBtnCallback = [this, spotId, receptionistNpcId, spotRank](const FriendEntry& helper) {
                           return OnHelperPicked(spotId, receptionistNpcId, spotRank, helper);
                         }});
}

// True keeps the picker open: while the server checks the friend, and for a friend who can't be asked.
bool Date::OnHelperPicked(int spotId, int receptionistNpcId, int spotRank, const FriendEntry& helper) {
  const core::DateSeekHelpRecord& asked = core.Get<core::Me>().GetDateSeekHelpRecord(game.Now());
  // Checked before the rank, so a friend already asked gets this notice even when the rank is too
  // low as well.
  if (asked.tbSeekHelpList.contains(helper.sAccount)) {
    game.Get<Ui>().Notice("提示", "该玩家今天已被求助过，请求助其他玩家或者明天再求助此玩家。");
    return true;
  }
  // The friend must rank above the spot: for spotRank 3 a friend of rank 3 is refused and the
  // message asks for rank 4, which would pass. A rank without a setting is shown as its number.
  if (helper.nRank <= spotRank) {
    const core::RankSetting* own = core.Get<core::Player>().GetRankSetting(helper.nRank);
    const core::RankSetting* next = core.Get<core::Player>().GetRankSetting(spotRank + 1);
    game.Get<Scene>().DisplayNpcDialog(
        receptionistNpcId, {.message = Text("您的朋友", helper.sName, "只是", own ? own->name : Text(helper.nRank),
                                            "，需要", next ? next->name : Text(spotRank + 1), "以上的名人担保才行。"),
                            .rows = {CancelRow("取消")}});
    // Here the picker closes, unlike in the case above, and leaves the receptionist's dialog with
    // the reason.
    return false;
  }
  // If the request is refused, no waiting sign appears and the picker stays for another choice. If
  // it goes out, OnEnterDateSpot closes both.
  if (EnterSpot(spotId, helper.sAccount)) game.Get<Ui>().ShowWaiting();
  return true;
}

// The waiting sign and the picker close first, whatever the answer. Without a helper in the reply
// HelperInfo keeps its former value; with one it is stored even when there is no current date, and
// just the dialog is left out, as its receptionist is found through the date's spot.
void Date::OnEnterDateSpot(const std::optional<core::DateHelper>& helper) {
  game.Get<Ui>().CloseWaiting();
  game.Get<Ui>().CloseWindow(UI_FRIEND);
  if (!helper) return game.Get<Ui>().Notice("错误", "好友数据异常，请重试。");
  HelperInfo = core::DateHelper{.account = helper->account, .rank = helper->rank, .name = helper->name};
  const core::DateRecord* date = core.Get<core::Me>().GetCurrentDate();
  if (!date) return;
  if (const NpcRow* receptionist = GetReceptionist(GetSpotScene(date->nSpotId)))
    game.Get<Scene>().DisplayNpcDialog(receptionist->npcid);
}

// The scene's job ends in the reward window's callback, not when the reply comes. That callback
// holds a reference to the Scene, which must outlive the window. The acceleration is worked out
// for the moment of the reply.
void Date::OnEndDate(const core::CompletionReward& reward) {
  game.Get<Ui>().CloseWaiting();
  game.Get<Ui>().OpenWindow(UI_REWARD, {.nRewardType = REWARD_DATE,
                                        .tbReward = reward,
                                        .nAcceleration = core.Get<core::Me>().CheckAcceleration(
                                            core::PLAYER_ACCELERATION_REWARD_FAVOR, std::nullopt, game.Now()),
                                        .fnCallback = [&scene = game.Get<Scene>()] { scene.EndJob(); }});
  game.host.sound.PlaySfx("audio/sound/sound_complete");
}

}  // namespace perlan::client
