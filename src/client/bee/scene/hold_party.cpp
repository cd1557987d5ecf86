/*
 * Stages a party in its venue scene: furniture images, figures at numbered positions, and the menu
 * that opens when a figure's chat is touched. Entering the scene collects the furniture styles and
 * one slot per position; refreshes then try to draw until a party record is available, and two
 * flags stop the drawing from repeating. A slot ties a painter to an account, so a touched sprite
 * leads back to a member. Menu picks carry their own copies of account and name, and the party
 * record is fetched anew at each step instead of being held.
 */
#include "client/bee/scene/hold_party.h"

#include "base/text.h"
#include "client/bee/bee.h"
#include "client/game.h"
#include "client/lbs/windows.h"
#include "client/player/player.h"
#include "client/scene/scene.h"
#include "client/ui/ui.h"
#include "common/math.h"
#include "core/bee/bee.h"
#include "core/home/home.h"
#include "core/me/me.h"
#include "core/npc/npc.h"
#include "core/player/player.h"
#include "core/view.h"

namespace perlan::client {
namespace {

constexpr char CHAT_POP[] = "image/scene/obj/chatpop";

enum MemberMenu { MENU_PROFILE = 1, MENU_PRAISE, MENU_GIFT, MENU_LEAVE };

// A player missing from the member list counts as having sent nothing. The result isn't clamped:
// with an allowance of 3 and 5 gifts sent it is -2, so callers must test for <= 0 rather than ==
// 0.
int FreeGiftsLeft(const core::BeeRecord& party, const std::string& self) {
  const core::BeeMember* member = Find(party.member_list, self);
  return core::BEE_SEND_GIFT_FREE_COUNT - (member ? member->send_gift_count : 0);
}

}  // namespace

HoldParty::HoldParty(Game& owner) : SceneClass(owner) {}

// Both shown flags are lowered here so that the next OnRefresh draws furniture and members again
// for this entry.
void HoldParty::OnEnter() {
  styles_.clear();
  venue_.reset();
  slots_.clear();
  furnitureShown_ = false;
  membersShown_ = false;
  const std::string& current = game.Get<Scene>().GetCurrentScene();
  for (const core::BeeSceneSetting& row : core.Get<core::Bee>().GetBeeSceneSetting()) {
    if (row.hold_scene != current) continue;
    const core::HomeSetting* home = core.Get<core::Home>().GetHomeSetting(row.scene);
    if (!home) continue;
    for (const core::FurniturePosition& position : home->pos) {
      // Several homes can share one hold scene, so their styles are pooled by id. On a duplicate
      // id emplace keeps the first one met.
      for (const core::FurnitureSetting& style : position.style) styles_.emplace(style.id, style);
    }
  }
  // Without styles venue_ stays unset, which turns FurnitureShow into a no-op. Members don't
  // depend on it and still appear.
  if (!styles_.empty()) venue_ = current;
  const SceneSetting* setting = game.Get<Scene>().GetCurrentSetting();
  if (!setting) return;
  // Missing positions are skipped, so slots_ is packed: with positions 1, 2 and 4 defined, the
  // third slot holds position 4. A slot's index is therefore not its position number.
  for (int n = 1; n <= 10; ++n) {
    const ScenePosition* place = Find(setting->member_position, n);
    if (place) slots_.push_back({.painter = ScenePaintNpc(game), .place = *place});
  }
  if (const ScenePosition* first = Find(setting->member_position, 1)) figureLayer_ = first->layer;
}

void HoldParty::OnLeave() { HideMembers(true); }

void HoldParty::OnRefresh() {
  FurnitureShow();
  MemberShow(false);
}

// Once a party is known, whether or not it is held here. A style that the home doesn't offer is left out.
void HoldParty::FurnitureShow() {
  if (furnitureShown_ || !venue_) return;
  const core::BeeRecord* party = game.Get<Bee>().GetBeeInfo();
  if (!party) return;
  furnitureShown_ = true;
  const core::BeeSceneSetting* row = core.Get<core::Bee>().GetBeeSceneSetting(party->holder.scene);
  // styles_ was gathered for this venue only, so the host's home scene is mapped to its hold scene
  // and must match before anything is looked up.
  if (!row || row->hold_scene != *venue_) return;
  for (const core::BeeFurniture& furniture : party->holder.furniture) {
    // Only the first style of a piece is drawn, and front() on an empty list is undefined, so this
    // check has to come first.
    if (furniture.style.empty()) continue;
    const core::FurnitureSetting* style = Find(styles_, furniture.style.front());
    if (style) stage.AddImage(style->picture, host::Spot(*style), {.anchor = Point{0, 0}});
  }
}

// With refresh false this draws once and then returns early, which makes it cheap to call from
// OnRefresh. With refresh true it redraws, and keeps the slots' accounts so that members come back
// to the places they had.
void HoldParty::MemberShow(bool refresh) {
  if (!refresh && membersShown_) return;
  HideMembers(!refresh);
  const core::BeeRecord* party = game.Get<Bee>().GetBeeInfo();
  // Leaving before membersShown_ is raised lets a later OnRefresh try again once the party is
  // known.
  if (!party) return;
  membersShown_ = true;
  const std::string& self = core.Get<core::Me>().GetAccount();
  const std::string& holder = party->holder.account;
  // The host is placed before the others so that the first slot is already taken when they draw
  // free ones.
  if (const core::BeeMember* host = Find(party->member_list, holder); host && host->wearing && holder != self) {
    ShowNpc(holder, *host->wearing, true);
  }
  std::map<std::string, std::vector<int>> toShow;
  for (const auto& [account, member] : party->member_list) {
    if (account == self || account == holder || !member.wearing) continue;
    if (core.Get<core::Me>().GetBeeShow(game.Now(), account)) toShow.emplace(account, *member.wearing);
  }
  // Slots already held are settled before newcomers are placed. With slots held by H, A and B, and
  // B and C now wanted, A's slot is emptied, B is redrawn in place, and C then finds A's old slot
  // free.
  for (Slot& slot : slots_) {
    if (!slot.account || *slot.account == holder) continue;
    const auto wanted = toShow.find(*slot.account);
    if (wanted == toShow.end()) {
      Empty(slot);
      continue;
    }
    // Both values are copied because erasing the entry destroys what the iterator points to, and
    // ShowNpc still needs them. The erase keeps this member out of the newcomers' loop below.
    const std::string account = wanted->first;
    const std::vector<int> wearing = wanted->second;
    toShow.erase(wanted);
    ShowNpc(account, wearing, false);
  }
  for (const auto& [account, wearing] : toShow) ShowNpc(account, wearing, false);
}

// Hiding leaves membersShown_ raised, so OnRefresh doesn't bring back figures hidden through
// HideAllNpc; a forced MemberShow does.
void HoldParty::HideMembers(bool clearAccounts) {
  for (Slot& slot : slots_) {
    if (slot.painter.figure()) slot.painter.Hide();
    slot.sprite = {};
    if (clearAccounts) slot.account.reset();
  }
}

// Clearing the account is what returns the slot to the free ones that ShowNpc picks from.
void HoldParty::Empty(Slot& slot) {
  if (slot.painter.figure()) slot.painter.Hide();
  slot.account.reset();
  slot.sprite = {};
}

// The host stands on the first position; the others keep theirs, or take a free one at random.
void HoldParty::ShowNpc(const std::string& account, const std::vector<int>& wearing, bool holder) {
  if (slots_.empty()) return;
  Slot* slot = holder ? &slots_.front() : nullptr;
  if (!slot) {
    for (Slot& held : slots_) {
      if (held.account == account) slot = &held;
    }
  }
  if (!slot) {
    std::vector<Slot*> free;
    for (Slot& candidate : slots_) {
      if (!candidate.account) free.push_back(&candidate);
    }
    // When the venue is full, the member is simply not shown.
    if (free.empty()) return;
    slot = Math::Pick(game.random, free);
  }
  if (slot->painter.figure()) slot->painter.Hide();
  // The layer is changed on a copy: figures share the first position's layer, while the slot keeps
  // its own place intact.
  ScenePosition place = slot->place;
  place.layer = figureLayer_;
  slot->sprite = slot->painter.Show(core.Get<core::Me>().GetPlayerSex(), wearing, place);
  const core::BubbleAnchor& talk = core::NPC_DEFALUT_TALKPOS[core::PLAYER_FEMALE];
  // On a flipped place the bubble's x offset is the negated flip_x, so a flip_x of 40 gives -40; y
  // is the same either way.
  stage.SetNpcStatus(slot->sprite, {place.flip ? -talk.flip_x : talk.x, talk.y}, CHAT_POP);
  // Without a known brief the account stands in for the name and the rank is 0, until the slot is
  // shown again.
  const BeePlayerInfo* brief = game.Get<Bee>().GetPlayerInfo(account);
  slot->account = account;
  slot->name = brief ? brief->name : account;
  slot->rank = brief ? brief->rank : 0;
  stage.SetCaption(slot->sprite, {Text("member/", account), slot->name});
}

// The pointer leads into slots_, so it must not be kept across OnEnter, which rebuilds that
// vector.
HoldParty::Slot* HoldParty::SlotOf(SceneId sprite) {
  for (Slot& slot : slots_) {
    if (slot.account && slot.painter.IsSameNpc(sprite)) return &slot;
  }
  return nullptr;
}

void HoldParty::OnNpcActionOver(SceneId figure, int part) {
  if (Slot* slot = SlotOf(figure)) slot->painter.ShowCallback(part);
}

bool HoldParty::OnNpcChatTouched(SceneId figure) {
  Slot* slot = SlotOf(figure);
  if (!slot) return false;
  const std::string line = scene.PickGreeting();
  const core::BeeRecord* party = game.Get<Bee>().GetBeeInfo();
  if (!party) return false;
  // Copies, because the rows' callbacks run later, when the slot may have been emptied or given to
  // another member.
  const std::string account = *slot->account;
  const std::string name = slot->name;
  const auto row = [&](std::string label, int select) {
    return DialogMenuRow{.label = std::move(label), .select = Keep([this, select, account, name] {
                                                      OnMemberDialog(select, account, name);
                                                      return AfterRow::Close;
                                                    })};
  };
  Dialogue dialogue{line};
  dialogue.rows.push_back(row("个人资料", MENU_PROFILE));
  DialogMenuRow praise = row("赞美", MENU_PRAISE);
  // The praise list is keyed by the one who praises, then by the one praised, so this finds the
  // player's own entry.
  const TextMap<core::BeePraiseEntry>* praised = Find(party->praise_list, core.Get<core::Me>().GetAccount());
  if (praised && praised->contains(account)) praise.style = CHAT_LOCK;
  dialogue.rows.push_back(std::move(praise));
  DialogMenuRow gift = row("送礼", MENU_GIFT);
  if (FreeGiftsLeft(*party, core.Get<core::Me>().GetAccount()) <= 0) {
    gift.icon = CHAT_MONEY2_URL;
    gift.iconText = Text(core::BEE_SEND_GIFT_COST_MONEY2);
  }
  dialogue.rows.push_back(std::move(gift));
  DialogMenuRow leave = row("离开", MENU_LEAVE);
  leave.style = CHAT_CANCEL;
  dialogue.rows.push_back(std::move(leave));
  game.Get<Scene>().Dialog(figure, name, slot->rank, std::move(dialogue));
  return true;
}

void HoldParty::OnMemberDialog(int select, const std::string& account, const std::string& name) {
  if (!game.Get<Bee>().GetBeeInfo()) return;
  switch (select) {
    case MENU_PROFILE:
      game.Get<Ui>().OpenWindow(UI_LBSDETAILINFO, {.sAccount = account});
      return;
    case MENU_PRAISE:
      game.Get<Bee>().BeePraise({.account = account});
      return;
    case MENU_GIFT:
      AskToGive(account, name);
      return;
    // MENU_LEAVE lands here: the row's callback closes the dialogue by itself.
    default:
      return;
  }
}

void HoldParty::AskToGive(const std::string& account, const std::string& name) {
  const core::BeeRecord* party = game.Get<Bee>().GetBeeInfo();
  if (!party) return;
  const std::string& self = core.Get<core::Me>().GetAccount();
  const int free = FreeGiftsLeft(*party, self);
  const Number price = core::BEE_SEND_GIFT_COST_MONEY2;
  // With an allowance of 3 and 2 gifts sent, one is free and the question shows that count; after
  // 3 sent, free is 0 and the question names the price instead. A zero price never counts as paid.
  const bool paid = free <= 0 && price > 0;
  const std::string question = paid ? Text("是否赠送礼物给", name, "?(本次需花费", price, "钻石)")
                                    : Text("是否赠送礼物给", name, "?（剩余免费", free, "次）");
  game.Get<Ui>().Confirm("提示", question, {"赠送", "取消"}, Keep([this, account, paid, price] {
                           if (paid && !game.Get<Player>().CheckMoney(0, price)) return;
                           // The record is read again because the count may have moved while the
                           // question was open. The request carries the new total, not an
                           // increment: 2 sent before gives 3, and a player not in the list sends
                           // 1.
                           const core::BeeRecord* now = game.Get<Bee>().GetBeeInfo();
                           const core::BeeMember* member =
                               now ? Find(now->member_list, core.Get<core::Me>().GetAccount()) : nullptr;
                           game.Get<Bee>().BeeSendGift(
                               {.account = account, .send_gift_count = (member ? member->send_gift_count : 0) + 1});
                         }));
}

}  // namespace perlan::client
