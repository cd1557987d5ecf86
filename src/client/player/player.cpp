/*
 * Connects the player's client side to the rest of the game and reacts to changes in the player's
 * record. Register hands out callbacks and message handlers, Init loads the name lists and reading
 * hours, and OnEnterGame takes the snapshot that marks the player as in the game. From then on
 * OnRefresh compares each new state of the record with that snapshot, and the idle checks of the
 * scene read it too. Actions such as changing scene or wearing a frame go out through the client's
 * PostSync, and server answers come back to the On... handlers.
 */
#include "client/player/player.h"

#include "base/error.h"
#include "client/avatar/avatar.h"
#include "client/dye/windows.h"
#include "client/game.h"
#include "client/login/login.h"
#include "client/player/ui/screens.h"
#include "client/reward/ui/screens.h"
#include "client/reward/windows.h"
#include "client/runtime/client.h"
#include "client/runtime/protocol.h"
#include "client/scene/scene.h"
#include "client/ui/ui.h"
#include "client/update/update.h"
#include "common/time.h"
#include "core/activity/constants.h"
#include "core/guild/record.h"
#include "core/ibshop/protocol.h"
#include "core/me/me.h"
#include "core/player/player.h"
#include "core/player/protocol.h"
#include "core/shop/protocol.h"
#include "core/view.h"
#include "host/channel.h"
#include "host/clock.h"
#include "host/sound.h"

namespace perlan::client {

void AddSearchBubbles(Game& game);
namespace {

// Takes the first cell of each non-empty row and ignores the other columns. A list without names
// fails here, because RandomName indexes into the lists without looking at their size.
std::vector<std::string> ReadNames(const SettingsReader& files, std::string_view path) {
  std::vector<std::string> names;
  files.ForEachPlainRow(path, [&](const Value& cells, const Place& place) {
    const List& row = *cells.AsList();
    if (!row.empty()) names.push_back(Decode<std::string>(row.front(), place));
  });
  Ensure(!names.empty(), Text(path, ": no names"));
  return names;
}

}  // namespace

// The callbacks hold `this`, so the Player must live as long as the services that keep them. The
// shared CheckMoney passes no `shopClosed`, so callers that need that callback must call the
// method itself.
void Player::Register() {
  SharedServices& shared = game.Get<Ui>().shared;
  shared.CheckMoney = [this](Number cash, Number diamonds) { return CheckMoney(cash, diamonds); };
  shared.GetPhotoFramePic = [this](std::optional<int> frameId, int size) { return GetPhotoFramePic(frameId, size); };
  AddSearchBubbles(game);
  game.Get<Scene>().SetRewardHandler([this](const host::RewardEvent& event) { OnRewardMessage(event); });
  game.Get<Scene>().AddStep(ChangeRequested::PLAYER, [this](const SceneSetting& target) { GotoScene(target.name); });
  game.Get<Protocol>().Add(core::message::PAID, this, &Player::OnPickAsyncDrop);
  game.Get<Protocol>().Add(core::message::SYSTEM_REWARD, this, &Player::OnSystemReward);
  game.Get<Protocol>().Add(core::message::CHECK_AUDITOR, this, &Player::OnCheckAuditor);
  game.Get<Protocol>().Add(core::message::RANDOM_SHOP, this, &Player::OnRandomShop);
  game.Get<Protocol>().Add(core::message::RANSE, this, &Player::OnRanSe);
  game.Get<Protocol>().Add(core::message::SERVER_STATUS, this, &Player::OnServerStatus);
  RegisterChangeName(game.Get<Ui>());
  // The pop-ups of rewards, also of those that then fall into the scene.
  RegisterRewardWindows(game.Get<Ui>());
  game.Get<Scene>().AddIdleCheck(IdleCheck::PLAYER_LEVELUP, [this] { CheckLevelup(); });
  game.Get<Scene>().AddIdleCheck(IdleCheck::ACCOUNT_BIND, [this] { CheckBind(); });
  game.Get<Scene>().AddIdleCheck(IdleCheck::TROUBLE_LOST_COSTUME, [this] { CheckTroubleLostCostume(); });
}

void Player::Init() {
  surnames_ = ReadNames(core.settings, "/client/player/last_name.csv");
  givenNames_[core::PLAYER_FEMALE] = ReadNames(core.settings, "/client/player/female_name.csv");
  givenNames_[core::PLAYER_MALE] = ReadNames(core.settings, "/client/player/male_name.csv");

  const TimeStamp epoch = Time::MakeTime(core.calendar, CalendarTime{.nYear = 1970});
  // The device clock counts seconds from 1970. Added to the calendar's epoch and cut to the start
  // of the day, it gives today's midnight, from which the reading hours are counted: a start hour
  // of 12 becomes today at 12:00.
  const TimeStamp today = Time::GetDayStartTime(Time::AddTime(epoch, {.seconds = game.host.clock.GetDeviceTime()}));
  // Without this, a second Init would append the same hours again.
  readingTimes_.clear();
  for (const core::ReadHours& hours : core::READ_HOUR_LIST) {
    readingTimes_.push_back(Time::AddTime(today, {.hours = static_cast<Number>(hours.start)}));
  }
  PushNotification();
}

// The snapshot is taken after StartRecovery has posted the overdue recoveries, and the refresh is
// registered last, so that its first call finds a snapshot to compare with.
void Player::OnEnterGame() {
  StartRecovery();
  snapshot_ = core.Get<core::Me>().GetBaseAttrib();
  refresh_ = game.Get<Client>().RegisterRefresh([this] { OnRefresh(); });
}

void Player::OnLeaveGame() {
  StopRecovery();
  // From here IsInGame is false, and OnRefresh returns at once should it still be called.
  snapshot_.reset();
  game.Get<Client>().UnregisterRefresh(refresh_);
}

// Compares the record with the snapshot, then makes the record the new snapshot, so a gain is
// noticed once. Going from rank 3 to 4 plays the sound and then looks for an upgrade.
void Player::OnRefresh() {
  if (!snapshot_) return;
  const core::BaseAttrib& base = core.Get<core::Me>().GetBaseAttrib();
  constexpr std::string_view RENOWN_UP = "audio/sound/sound_renown_up";
  if (base.nRank > snapshot_->nRank) {
    game.host.sound.PlaySfx(RENOWN_UP);
    // Leaves before the snapshot is renewed and before any recovery is posted or armed.
    if (UpgradeInstead()) return;
  }
  if (base.nCurFame > snapshot_->nCurFame) game.host.sound.PlaySfx(RENOWN_UP);
  snapshot_ = base;
  if (held_.Any()) PostHeldRecovery();
  // Sets just the timers that are not running and have a due time, such as energy's once some has
  // been spent from a full stock.
  ArmRecovery();
}

// The starter edition may have been outgrown. What was played is sent before the upgrade restarts the game.
bool Player::UpgradeInstead() {
  if (!game.Get<Update>().CheckUpgrade()) return false;
  game.Get<Client>().DoSync();
  return true;
}

// Shows the notice while the snapshot's level is above the last level rewarded: level 12 with
// reward level 11 qualifies, 12 with 12 does not. Another message box or exclusive window
// postpones it to a later poll.
void Player::CheckLevelup() {
  if (game.Get<Ui>().WindowVisible(UI_MSGBOX) || game.Get<Ui>().IsExclusiveWindowShowed()) return;
  // UpgradeInstead stands last because it may sync and start an upgrade; the tests before it keep
  // it from running unless a level-up is waiting.
  if (!snapshot_ || snapshot_->nLevel <= snapshot_->nRewardLevel || UpgradeInstead()) return;

  game.host.sound.PlaySfx("audio/sound/sound_lv_up");
  const int level = core.Get<core::Me>().GetBaseAttrib().nLevel;
  const char* energy = level < core::PLAYER_LEVELUP_MAX_ENERGY_LEVEL
                           ? "级了，您的体力已恢复满！（等级达到25级后，升级体力值可以累加）"
                           : "级了，您的体力恢复了！";
  game.Get<Ui>().Notice("角色升级", Text("恭喜您升至", level, energy), [this] {
    // The reward is claimed when the player answers the notice, and the exclusive flag is lifted
    // once the post is accepted.
    if (game.Get<Client>().PostSync(core::action::LEVELUP_REWARD)) game.Get<Ui>().SetExclusiveWindowShowed(false);
  });
  if (game.Get<Client>().IsNixaOem()) SubmitLevelUp();
  // While this flag is set, later polls return at the top and do not stack a second notice.
  game.Get<Ui>().SetExclusiveWindowShowed(true);
  game.Get<Avatar>().CheckNewCostumeStatus(true);
}

void Player::CheckTroubleLostCostume() {
  std::vector<BonusEntry> fresh;
  for (const int costumeId : core.Get<core::Me>().GetTroubleLostCostume()) {
    // insert tells whether the id is new, so with 5 already shown and 5 and 7 in the list, the
    // window gets 7 alone. The set is not cleared on leaving the game.
    if (TroubleLostCostume.insert(costumeId).second) fresh.push_back(CostumeBonus(costumeId));
  }
  if (!fresh.empty()) game.Get<Ui>().OpenWindow(UI_BONUS, {std::move(fresh)});
}

// The channel receives these values by position, so their order must stay. Without a zone its two
// fields are empty strings, and without a guild or guild name a fixed text for "no guild" is sent.
void Player::SubmitLevelUp() {
  const core::BaseAttrib& base = core.Get<core::Me>().GetBaseAttrib();
  const ZoneInfo* zone = game.Get<Login>().GetZoneInfo();
  const core::GuildMembership* guild = core.Get<core::Me>().GetPlayerGuildInfo();
  game.host.channel.SubmitData(
      "levelUp", {core.Get<core::Me>().GetAccount(), core.Get<core::Me>().GetPlayerName(), Text(base.nLevel),
                  zone ? Text(zone->zone) : "", zone ? zone->name : "", Text(base.Diamonds()), Text(base.nVipLevel),
                  guild && guild->sGuildName ? *guild->sGuildName : "无帮派"});
}

std::string Player::RandomName(core::Sex sex) {
  // Random counts from 1: for three names it gives 1 to 3, which become the indexes 0 to 2.
  const auto draw = [&](const std::vector<std::string>& names) { return names[game.random.Random(Count(names)) - 1]; };
  // Drawn in its own statement so that the surname takes the first random number; within one
  // expression C++ leaves the order of the two draws open.
  const std::string surname = draw(surnames_);
  return surname + draw(givenNames_.at(sex));
}

bool Player::GotoScene(const std::string& scene) {
  return game.Get<Client>().PostSync(core::action::GOTO_SCENE, scene);
}

bool Player::WearPhotoFrame(std::optional<int> frameId) {
  // An empty frameId skips the ownership test, since taking the frame off needs no frame.
  if (frameId && !Contains(core.Get<core::Me>().GetPhotoFrame().tbList, *frameId)) {
    game.Get<Ui>().Notice("提示", "请先购买此挂件！");
    return false;
  }
  return game.Get<Client>().PostSync(core::action::WEAR_PHOTO_FRAME, frameId);
}

std::optional<bool> Player::BuyPhotoFrame(int frameId) {
  const core::PhotoFrameSetting* frame = core.Get<core::Player>().GetPhotoFrameSetting(frameId);
  if (!frame) {
    game.Get<Ui>().Notice("提示", "要购买的挂件不存在！");
    return std::nullopt;
  }
  // CheckMoney3 makes its own offer to the player, so no notice is added here.
  if (!CheckMoney3(frame->cost_money3)) return std::nullopt;
  if (Contains(core.Get<core::Me>().GetPhotoFrame().tbList, frameId)) {
    game.Get<Ui>().Notice("提示", "要购买的挂件已拥有，无需再次购买！");
    return std::nullopt;
  }
  return static_cast<bool>(game.Get<Client>().PostSync(core::action::BUY_PHOTO_FRAME, frameId));
}

// Builds the picture's name from the frame's setting: picture "rose" in size 2 gives
// "rose_size_2". The starter edition, a missing or unknown frame and a size out of range all give
// nothing.
std::optional<std::string> Player::GetPhotoFramePic(std::optional<int> frameId, int size) const {
  if (game.Get<Client>().IsStarterEdition() || !frameId || size < 1 || size > 3) return std::nullopt;
  const core::PhotoFrameSetting* frame = core.Get<core::Player>().GetPhotoFrameSetting(*frameId);
  if (!frame) return std::nullopt;
  return Text(frame->picture, "_size_", size);
}

void Player::OnRandomShop(const core::RandomShopAnswer& answer) {
  game.Get<Ui>().CloseWaiting();
  // The player may have closed the shop before the answer came; the answer is then dropped, but
  // the waiting sign above is gone in either case.
  if (const auto shop = game.Get<Ui>().FindOpenWindow(UI_RANDOM_SHOP)) shop->OnRandomShop(answer);
}

void Player::OnRanSe(const core::DyeOrder& answer) {
  game.Get<Ui>().CloseWaiting();
  if (const auto workshop = game.Get<Ui>().FindOpenWindow(UI_RANSE)) workshop->OnRanSe(answer);
}

void Player::OnServerStatus(const core::ZoneStatus& status) { ServerStatus = status; }

}  // namespace perlan::client
