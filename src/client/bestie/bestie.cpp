/*
 * Turns the player's bestie actions into posts to the server, and the server's answers into
 * notices, windows and scene changes. A request that got through puts up the waiting window, and
 * the handler of its answer takes it down again. Handlers that are given an async drop confirm it
 * through Pick before they act on the answer, then choose a notice by status. Reading goes another
 * way: each record that comes in replaces `info_`, and the getters for account, tree, level,
 * health and renames all start from GetBestieRecord, so they agree on whether the relation stands.
 */
#include "client/bestie/bestie.h"

#include "base/text.h"
#include "client/bestie/scene/tree_scene.h"
#include "client/bestie/ui/screens.h"
#include "client/game.h"
#include "client/main_screen/windows.h"
#include "client/reward/windows.h"
#include "client/runtime/client.h"
#include "client/runtime/protocol.h"
#include "client/scene/scene.h"
#include "client/shared/goods_view.h"
#include "client/ui/ui.h"
#include "core/bestie/bestie.h"
#include "core/me/me.h"
#include "core/player/protocol.h"
#include "core/view.h"

namespace perlan::client {

// Besides the message handlers, this files the tree scene's class with Scene and the bestie
// windows with Ui. The handlers are bound to this object, so it has to live as long as Protocol
// may call them.
void Bestie::Register() {
  Protocol& protocol = game.Get<Protocol>();
  protocol.Add(core::message::QUERY_BESTIE_INFO, this, &Bestie::OnQueryBestieInfo);
  protocol.Add(core::message::QUERY_BESTIE_LIST, this, &Bestie::OnQueryBestieList);
  protocol.Add(core::message::BESTIE_APPLY, this, &Bestie::OnBestieApply);
  protocol.Add(core::message::BESTIE_BUILD, this, &Bestie::OnBestieBuild);
  protocol.Add(core::message::DEL_BESTIE, this, &Bestie::OnDelBestie);
  protocol.Add(core::message::BESTIE_PLANT, this, &Bestie::OnBestiePlant);
  protocol.Add(core::message::BESTIE_CARE_TREE, this, &Bestie::OnBestieCareTree);
  protocol.Add(core::message::BESTIE_CHANGE_NAME, this, &Bestie::OnChangeName);
  protocol.Add(core::message::BESTIE_EXCHANGE, this, &Bestie::OnExchange);
  protocol.Add(core::message::UPDATE_BESTIE_PHOTO, this, &Bestie::OnUpdateBestiePhoto);
  protocol.Add(core::message::BUY_BESTIE_PHOTO_POS, this, &Bestie::OnBuyBestiePhotoPos);
  protocol.Add(core::message::BUY_BESTIE_PHOTO_BG, this, &Bestie::OnBuyBestiePhotoBg);
  RegisterBestieTree(game.Get<Scene>());
  RegisterBestieScreens(game.Get<Ui>());
}

void Bestie::Init() { info_.reset(); }

// The old record goes before the new one is asked for, so that nothing of an earlier login shows
// in between. Until the answer comes GetBestieRecord gives null, while CheckBestie lets the player
// through.
void Bestie::OnEnterGame() {
  info_.reset();
  QueryBestieInfo();
}

void Bestie::OnLeaveGame() { info_.reset(); }

bool Bestie::QueryBestieInfo() { return game.Get<Client>().PostSync(core::action::QUERY_BESTIE_INFO, Send::Now); }

// Null in three cases: no news yet, news without a record, and a record whose relation doesn't
// stand. The pointer leads into `info_`, which the next news replaces, so fetch it anew rather
// than keep it in a callback or a member.
const core::BestieRecord* Bestie::GetBestieRecord() const {
  return info_ && info_->bestie_info && info_->bestie_info->Stands() ? &*info_->bestie_info : nullptr;
}

// A record without "index" is no relation, whatever accounts it names.
std::optional<std::string> Bestie::GetBestieAccount() const {
  return core::Bestie::GetBestieAccount(core.Get<core::Me>().GetAccount(), GetBestieRecord());
}

// Before the first word of the login, or after one without a time, the relation counts as holding.
bool Bestie::CheckBestie(bool leaveScene) {
  // Only news that has a time but no standing record gets past this line.
  if (!info_ || !info_->time || GetBestieRecord()) return true;
  // The caller gets its false at once, while the scene change waits in the notice's callback.
  // Callers must therefore stop on the result and not count on the scene having changed.
  game.Get<Ui>().Notice("闺蜜", "您的闺蜜关系已经解除，请重新添加闺蜜！", [this, leaveScene] {
    if (leaveScene) LeaveForSeparation();
  });
  return false;
}

void Bestie::LeaveForSeparation() { game.Get<Scene>().LoadScene(core::BESTIE_SEPARATE_GOTO_SCENE); }

void Bestie::OnQueryBestieInfo(const core::BestieNews& news) {
  // The news is stored first, because the level and the album windows below read it back through
  // this class.
  info_ = std::make_shared<core::BestieNews>(news);
  AnnounceLevel();
  if (const std::shared_ptr<BestiePhotoApi> album = game.Get<Ui>().FindOpenWindow(UI_BESTIE_PHOTO)) album->UpdateList();
  if (const std::shared_ptr<BestiePhotoBgApi> backgrounds = game.Get<Ui>().FindOpenWindow(UI_BESTIE_PHOTO_BG)) {
    backgrounds->RefreshData();
  }
}

// The first record after the start, or the first of another account, is only remembered. A change that comes while a
// box is open waits for a later record.
void Bestie::AnnounceLevel() {
  // A player without a bestie has level 0 here, so a login without one remembers 0, and a later
  // pair counts as a rise.
  const int level = GetBestieTreeLevel().level;
  const std::string& account = core.Get<core::Me>().GetAccount();
  if (!announcedLevel_ || announcedAccount_ != account) {
    announcedLevel_ = level;
    announcedAccount_ = account;
    return;
  }
  // Returning before the exchange keeps the old level. With 3 remembered and a box open, a record
  // of level 4 changes nothing; if the next one says 5 and no box is open, the player hears of 5
  // once.
  if (level == *announcedLevel_ || game.Get<Ui>().WindowVisible(UI_MSGBOX)) return;
  // The level is taken over whether it rose or fell, but only a rise is told. When a pair of level
  // 3 parts, 0 is remembered in silence, and a new pair of level 1 is then announced as 1.
  const int before = std::exchange(*announcedLevel_, level);
  if (level > before) game.Get<Ui>().Notice("闺蜜树", Text("恭喜您的庄园等级达到", level, "级"));
}

bool Bestie::QueryBestieList(bool clear) {
  // Cleared before the post, so GetFriendList gives null from here on even if the request is
  // refused.
  if (clear) candidates_.reset();
  return game.Get<Client>().PostSync(core::action::QUERY_BESTIE_LIST, Send::Now);
}

// The answer comes in two parts: the candidates by account, and a list of ties that says who
// already has which bestie. The ties are written into the copied candidates; one whose account
// isn't among them is passed over.
void Bestie::OnQueryBestieList(const core::BestieCandidates& answer) {
  candidates_ = answer.player_info;
  for (const core::BestieCandidates::Tie& tie : answer.list) {
    if (core::BestieCandidate* candidate = Find(*candidates_, tie.account)) {
      candidate->bestie_account = tie.bestie_account;
    }
  }
}

// False also when the confirming post is refused. Handlers then stop without a notice, so whatever
// must happen for any answer, such as closing the waiting window, has to come before this call.
bool Bestie::Pick(std::optional<core::AsyncDropId> drop, std::string_view name) {
  return drop && game.Get<Client>().PostSync(core::action::PICK_ASYNC_DROP, {.id = *drop, .name = std::string(name)});
}

bool Bestie::BestieApply(const core::BestieApplication& application) {
  // The waiting window opens only after the post was accepted. A refused post brings no answer,
  // and so nothing that would close the window.
  if (!game.Get<Client>().PostSync(core::action::BESTIE_APPLY, application, Send::Now)) return false;
  game.Get<Ui>().ShowWaiting();
  return true;
}

void Bestie::OnBestieApply(const core::BestieAnswer& answer, std::optional<core::AsyncDropId> drop) {
  game.Get<Ui>().CloseWaiting();
  if (!Pick(drop, core::message::BESTIE_APPLY.name)) return;
  switch (answer.nStatus) {
    case core::MSG_STATUS_SUCCESS:
      return game.Get<Ui>().Notice("提示", "您的礼物已送出，耐心等待对方的回复吧！");
    case core::MSG_STATUS_EXIST_BESTIE:
      return game.Get<Ui>().Notice("提示", "您已经有闺蜜了，无需再送礼！");
    case core::MSG_STATUS_TARGET_EXIST_BESTIE:
      return game.Get<Ui>().Notice("提示", "对方已经有闺蜜了，可以尝试与其他好友成为闺蜜！");
    case core::MSG_STATUS_LEVEL_NOT_ENOUGH:
      return game.Get<Ui>().Notice("提示", "对方等级不足，可以尝试与其他好友成为闺蜜！");
    // Other statuses pass without a word here, unlike in the handlers that show an error code.
    default:
      return;
  }
}

// A refusal waits for nothing.
bool Bestie::BestieBuild(const core::BestieAcceptance& acceptance, Callback answered) {
  // Kept before the post, so that it is in place when the answer arrives. A call without a
  // callback clears one left from an earlier call.
  built_ = std::move(answered);
  if (!game.Get<Client>().PostSync(core::action::BESTIE_BUILD, acceptance, Send::Now)) return false;
  if (!acceptance.refuse) game.Get<Ui>().ShowWaiting();
  return true;
}

void Bestie::OnBestieBuild(const core::BestieBuildAnswer& answer, std::optional<core::AsyncDropId> drop) {
  game.Get<Ui>().CloseWaiting();
  if (!Pick(drop, core::message::BESTIE_BUILD.name)) return;
  // Runs before the status is looked at, so a failed answer also calls it. The member is emptied
  // first: the callback runs once at most, and a new BestieBuild made from inside it keeps its own
  // callback.
  if (const Callback answered = std::exchange(built_, {})) answered();
  switch (answer.nStatus) {
    case core::MSG_STATUS_SUCCESS:
      return game.Get<Ui>().Notice("提示", Text("您与", answer.name, "建立闺蜜关系成功！"));
    case core::MSG_STATUS_EXIST_BESTIE:
      return game.Get<Ui>().Notice("提示", "您已经有闺蜜了，无需再与其他人建立闺蜜关系！");
    case core::MSG_STATUS_TARGET_EXIST_BESTIE:
      return game.Get<Ui>().Notice("提示", "对方已经有闺蜜了，可以尝试与其他好友成为闺蜜！");
    case core::MSG_STATUS_LEVEL_NOT_ENOUGH:
      return game.Get<Ui>().Notice("提示", "对方等级不足，可以尝试与其他好友成为闺蜜！");
    default:
      return;
  }
}

// The empty callback also clears one that an earlier reply left behind.
bool Bestie::DelBestie(const core::BestieSeparation& separation) { return DelBestie(separation, {}); }

bool Bestie::DelBestie(const core::BestieSeparation& separation, Callback answered) {
  separated_ = std::move(answered);
  if (game.Get<Client>().PostSync(core::action::DEL_BESTIE, separation, Send::Now)) game.Get<Ui>().ShowWaiting();
  return false;
}

// A separation that ended the relation takes the player out of the shared places.
void Bestie::OnDelBestie(const core::BestieSeparationAnswer& answer, std::optional<core::AsyncDropId> drop) {
  game.Get<Ui>().CloseWaiting();
  if (!Pick(drop, core::message::DEL_BESTIE.name)) return;
  constexpr char TITLE[] = "解除关系";
  // Given only to the notices that report an ended relation. The scene changes from the notice's
  // callback, not while the answer is being handled.
  const auto leave = [this] { LeaveForSeparation(); };
  switch (answer.nStatus) {
    case core::MSG_STATUS_SUCCESS:
      // The order of these checks decides what the success means. A forced parting comes first,
      // then the answer to one's reply to the partner's request, which runs the held callback and
      // shows no notice. What is left is one's own request: with `apply` set the relation ended at
      // once because the partner was offline too long, and with it null the request was merely
      // sent.
      if (answer.force) return game.Get<Ui>().Notice("强制解除", "您已经成功解除闺蜜关系！", leave);
      if (answer.answer) {
        if (const Callback answered = std::exchange(separated_, {})) answered();
        return;
      }
      if (!answer.apply.IsNull())
        return game.Get<Ui>().Notice(TITLE, "由于对方离线过长，您已经成功解除闺蜜关系！", leave);
      return game.Get<Ui>().Notice(TITLE, "解除请求已经发送，请耐心等待对方回应！");
    case core::MSG_STATUS_NO_BESTIE:
      return game.Get<Ui>().Notice(TITLE, "操作失败，当前没有闺蜜！");
    case core::MSG_STATUS_SPACE_TIME_NOT_ENOUGH:
      return game.Get<Ui>().Notice(TITLE, "操作过于频繁！");
    default:
      return game.Get<Ui>().Notice(TITLE, Text("操作失败，错误码：", static_cast<int>(answer.nStatus), "！"));
  }
}

core::LevelProgress Bestie::GetBestieTreeLevel() const {
  const core::BestieRecord* pair = GetBestieRecord();
  return pair ? core.Get<core::Bestie>().GetLevelByExp(pair->TreeExp()) : core::LevelProgress{};
}

// Null both for a player without a standing relation and for a pair that hasn't planted yet; ask
// GetBestieRecord to tell the two apart. The pointer lasts no longer than the record it lies in.
const core::BestieTree* Bestie::GetBestieTree() const {
  const core::BestieRecord* pair = GetBestieRecord();
  return pair && pair->tree ? &*pair->tree : nullptr;
}

// Worked out anew on each call from the record and the present time, so the value can differ
// between two calls without any news from the server. The cast drops a fraction.
int Bestie::GetHealthPoint() const {
  return static_cast<int>(core::Bestie::GetBestieHealthPoint(GetBestieRecord(), game.Now()));
}

// Looks up the level by the whole points of GetHealthPoint, so that the level and the number on
// screen can't disagree.
const core::BestieHealthLevel* Bestie::GetHealthLevel() const {
  return core::Bestie::GetBestieHealthLevelSetting(GetHealthPoint());
}

bool Bestie::BestiePlant() {
  if (!game.Get<Client>().PostSync(core::action::BESTIE_PLANT, Send::Now)) return false;
  game.Get<Ui>().ShowWaiting();
  return true;
}

// This answer carries no drop, so there is nothing to confirm. It only tells the result: the tree
// itself appears once a record that holds it arrives.
void Bestie::OnBestiePlant(const core::BestieAnswer& answer) {
  game.Get<Ui>().CloseWaiting();
  constexpr char TITLE[] = "种闺蜜树";
  switch (answer.nStatus) {
    case core::MSG_STATUS_SUCCESS:
      return game.Get<Ui>().Notice(TITLE, "小树成功种下，需要您和闺蜜细心照料才能茁壮成长！");
    case core::MSG_STATUS_NO_BESTIE:
      return game.Get<Ui>().Notice(TITLE, "种树失败，当前没有闺蜜！");
    case core::MSG_STATUS_BESTIE_EXIST_TREE:
      return game.Get<Ui>().Notice(TITLE, "当前已经种下闺蜜树，无需重复操作！");
    default:
      return game.Get<Ui>().Notice(TITLE, Text("种树失败，错误码：", static_cast<int>(answer.nStatus), "！"));
  }
}

// The checks run from the day's count through the setting to the health, and the first that fails
// ends the call with nothing sent. Payment isn't checked here; the tree scene does that before it
// calls.
bool Bestie::BestieCareTree(const core::BestieCare& care) {
  if (core.Get<core::Me>().BestieCareTreeLeftCount(game.Now(), care.type).left <= 0) {
    game.Get<Ui>().Notice("提示", "次数不足，您可以通过其他方式提高健康值！");
    return false;
  }
  const core::BestieCareSetting* row = core.Get<core::Bestie>().GetCareTreeSetting(care.type, care.item_id);
  // A type and item without a setting are refused without a notice.
  if (!row) return false;
  const int health = GetHealthPoint();
  // Both bounds belong to the range: with 60 and 100, a health of 60 or 100 passes and 59 is
  // refused. The -1 of a missing tree falls below any lower bound of 0 or more.
  if (health < row->health_lower || health > row->health_upper) {
    game.Get<Ui>().Notice("提示", Text("操作失败，当前方式仅适合健康值在不小于", row->health_lower, "不大于",
                                       row->health_upper, "时使用！"));
    return false;
  }
  if (!game.Get<Client>().PostSync(core::action::BESTIE_CARE_TREE, care, Send::Now)) return false;
  game.Get<Ui>().ShowWaiting();
  return true;
}

namespace {

// Gives the verb that the notices build on, so a failure reads as this name followed by the
// reason. Fertilizer without an item id leaves the item's name out, and an unknown type gives an
// empty string.
std::string CareName(const Game& game, const core::BestieCare& care) {
  switch (care.type) {
    case core::BESTIE_TREE_CARE_TYPE_WATER:
      return "浇水";
    case core::BESTIE_TREE_CARE_TYPE_SOIL:
      return "松土";
    case core::BESTIE_TREE_CARE_TYPE_PRUNE:
      return "修剪";
    case core::BESTIE_TREE_CARE_TYPE_FERTILIZER:
      return Text("使用", care.item_id ? ItemName(game, *care.item_id) : std::string(), "施肥");
  }
  return {};
}

}  // namespace

// The result shows once the tool over the tree has played, and so only in the tree scene.
void Bestie::OnBestieCareTree(const core::BestieCareAnswer& answer, std::optional<core::AsyncDropId> drop) {
  game.Get<Ui>().CloseWaiting();
  if (!Pick(drop, core::message::BESTIE_CARE_TREE.name)) return;
  // Looked up before the status, since the failure notices need the name as well. The row may be
  // null; growth and coins then count as 0.
  const core::BestieCareSetting* row = core.Get<core::Bestie>().GetCareTreeSetting(answer.type, answer.item_id);
  const std::string name = CareName(game, answer);
  constexpr char TITLE[] = "闺蜜树养育";
  switch (answer.nStatus) {
    case core::MSG_STATUS_SUCCESS:
      break;
    case core::MSG_STATUS_NO_BESTIE:
      return game.Get<Ui>().Notice(TITLE, name + "失败，当前没有闺蜜！");
    case core::MSG_STATUS_BESTIE_NO_TREE:
      return game.Get<Ui>().Notice(TITLE, name + "失败，当前没有闺蜜树！");
    case core::MSG_STATUS_BESTIE_CARE_TYPE_ERROR:
      return game.Get<Ui>().Notice(TITLE, name + "失败，您的养育方式不对，请换用其他方式养育！");
    default:
      return game.Get<Ui>().Notice(TITLE, Text(name, "失败，错误码：", static_cast<int>(answer.nStatus), "！"));
  }
  std::string text = name;
  // Growth comes from the setting times the answer's factor, rounded down: 2.5 with a factor of 3
  // is 7.5 and shows as 7. Health comes ready from the answer. A gain of 0 is left out of the
  // text.
  const Number growth = row ? std::floor(row->add_exp * answer.times) : 0;
  if (growth > 0) text += Text("增加了", growth, "成长值");
  if (answer.add_health > 0) text += Text("！增加了", answer.add_health, "健康值!");
  // Rounded down like the growth, and 0 when the setting names no item, in which case no reward
  // window opens.
  const int coins = row && row->add_item_id ? static_cast<int>(std::floor(row->add_item_count * answer.times)) : 0;
  const std::optional<int> coin = row ? row->add_item_id : std::nullopt;
  // Three steps follow one another by callback: the animation, the notice, then the reward window.
  // Text and amounts are captured by value, because `answer` is only a reference and the callback
  // runs after this handler has returned.
  game.Get<Scene>().BestieAnimation(answer.type, [this, text, coin, coins] {
    game.Get<Ui>().Notice("养护", text, [this, coin, coins] {
      if (coin && coins > 0)
        game.Get<Ui>().OpenWindow(UI_RECVREWARD, {.tbReward = {.nItemId = coin, .nItemCount = coins}});
    });
  });
}

bool Bestie::ChangeName(const std::string& name, int count) {
  if (!game.Get<Client>().PostSync(core::action::BESTIE_CHANGE_NAME, {.name = name, .count = count}, Send::Now))
    return false;
  game.Get<Ui>().ShowWaiting();
  return true;
}

void Bestie::OnChangeName(const core::BestieAnswer& answer, std::optional<core::AsyncDropId> drop) {
  game.Get<Ui>().CloseWaiting();
  if (!Pick(drop, core::message::BESTIE_CHANGE_NAME.name)) return;
  constexpr char TITLE[] = "闺蜜树改名";
  switch (answer.nStatus) {
    case core::MSG_STATUS_SUCCESS:
      return game.Get<Ui>().Notice(TITLE, "修改成功！");
    case core::MSG_STATUS_NO_BESTIE:
      return game.Get<Ui>().Notice(TITLE, "修改失败，当前没有闺蜜树！");
    // Treated as a clash with the partner: the notice says she may have renamed the tree in the
    // meantime and asks for another try later.
    case core::MSG_STATUS_INVALID_PARAM:
      return game.Get<Ui>().Notice(TITLE, "修改失败，您的闺蜜可能修改闺蜜树名，请稍后重试！");
    default:
      return game.Get<Ui>().Notice(TITLE, Text("修改失败，错误码：", static_cast<int>(answer.nStatus), "！"));
  }
}

// 0 stands both for a tree that was never renamed and for no tree at all.
int Bestie::GetChangeNameCount() const {
  const core::BestieRecord* pair = GetBestieRecord();
  return pair && pair->tree ? pair->tree->change_name_count : 0;
}

// The price is looked up by the renames already made, so after 2 renames the lookup is made with
// 2. That same number goes out with the price, so that a window can hand ChangeName the count the
// price was based on.
std::optional<BestieRenamePrice> Bestie::GetChangeNamePrice() const {
  const int renames = GetChangeNameCount();
  const core::BestieRenameCost* price = core::Bestie::GetChangeNamePrice(renames);
  if (!price) return std::nullopt;
  return BestieRenamePrice{.money2 = price->money2, .count = renames};
}

bool Bestie::Exchange(core::ItemType goodsType, int goodsId, int count, bool asGift) {
  const core::BestiePurchase order{{.type = goodsType, .id = goodsId, .count = count}, asGift};
  if (!game.Get<Client>().PostSync(core::action::BESTIE_EXCHANGE, order, Send::Now)) return false;
  game.Get<Ui>().ShowWaiting();
  return true;
}

void Bestie::OnExchange(const core::BestiePurchaseAnswer& answer, std::optional<core::AsyncDropId> drop) {
  game.Get<Ui>().CloseWaiting();
  if (!Pick(drop, core::message::BESTIE_EXCHANGE.name)) return;
  constexpr char TITLE[] = "闺蜜商店";
  switch (answer.nStatus) {
    case core::MSG_STATUS_SUCCESS:
      break;
    case core::MSG_STATUS_NO_BESTIE:
      return game.Get<Ui>().Notice(TITLE, "购买失败，当前没有闺蜜！");
    case core::MSG_STATUS_LEVEL_NOT_ENOUGH:
      return game.Get<Ui>().Notice(TITLE, "购买失败，当前成长度不足，无法购买！");
    default:
      return game.Get<Ui>().Notice(TITLE, Text("购买失败，", "错误码：", static_cast<int>(answer.nStatus), "！"));
  }
  // A gift ends here: the goods went to the bestie, so the player gets no bonus window for them.
  if (answer.bestie) return game.Get<Ui>().Notice("赠送闺蜜礼物", "成功将礼物赠送给了闺蜜！");
  // Costumes are shown by id alone, everything else by id and count.
  const bool costume = answer.type == core::ITEM_EXCHANGE_COSTUME || answer.type == core::ITEM_EXCHANGE_BABY_COSTUME;
  game.Get<Ui>().OpenWindow(UI_BONUS,
                            {.tbList = {costume ? CostumeBonus(answer.id) : ItemBonus(answer.id, answer.count)}});
}

void Bestie::SetShowBestieCoin(bool shown) {
  // Set before the side unit is told to update, so that the unit can read the new value. When it
  // isn't open, the flag is simply kept.
  showBestieCoin_ = shown;
  if (const std::shared_ptr<LeftUnitApi> unit = game.Get<Ui>().FindOpenWindow(UI_LEFTUNIT)) unit->UpdateBeeCoin();
}

}  // namespace perlan::client
