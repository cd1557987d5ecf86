// The spouse at home: where it stands, the bubble that says a care is due, the care itself, its menu (kiss, sweet
// talk, divorce), and the photo frame that the third wedding gives.
#include "base/text.h"
#include "client/game.h"
#include "client/home/scene/home_scene.h"
#include "client/npc/npc_object.h"
#include "client/player/player.h"
#include "client/reward/windows.h"
#include "client/runtime/client.h"
#include "client/scene/scene.h"
#include "client/star/star.h"
#include "client/star/windows.h"
#include "client/ui/ui.h"
#include "common/math.h"
#include "core/item/item.h"
#include "core/me/me.h"
#include "core/npc/npc.h"
#include "core/player/player.h"
#include "core/player/protocol.h"
#include "core/star/constants.h"
#include "core/star/protocol.h"
#include "core/star/record.h"
#include "core/star/star.h"
#include "core/view.h"
#include "core/whisper/protocol.h"
#include "core/whisper/settings.h"
#include "core/whisper/whisper.h"

namespace perlan::client {
namespace {

// The two bubble images over the spouse. RefreshMarriedStar picks the first while a care is
// possible and the second otherwise.
constexpr char CARE_POP[] = "image/scene/obj/img_npc_invite";
constexpr char CHAT_POP[] = "image/scene/obj/chatpop";
constexpr int EMOJI_KISS = 9;

// What the spouse says to the player at home.
constexpr std::array<std::string_view, 28> DIALOG_STAR{
    "今天过得好吗？看到你回家我就安心了。",
    "不管外面多忙，家里永远有我等你。",
    "你笑起来的样子，是我每天最想看到的风景。",
    "累了就靠在我肩上歇一会儿吧。",
    "有你在身边，平凡的日子也闪闪发光。",
    "今天的你，比昨天又好看了一点点。",
    "我给你留了一盏灯，也留了一颗心。",
    "能和你一起回家，是我最幸福的事。",
    "再忙也要记得吃饭，不然我会心疼的。",
    "你的每一部戏，我都偷偷看了好几遍。",
    "外面的掌声是你的，家里的拥抱也是你的。",
    "和你在一起的每一天都像在拍爱情片。",
    "别太拼了，我更想要一个健康的你。",
    "今晚的月亮很美，和你一样。",
    "想你了，虽然你就在我眼前。",
    "你是我这辈子最好的剧本。",
    "有什么烦恼都说给我听，我一直在。",
    "我们的家，因为有你才温暖。",
    "谢谢你选择了我，我会好好珍惜。",
    "不管走多远，回头我都在这里。",
    "今天也想对你说一声：我爱你。",
    "你忙你的，我负责想你。",
    "每次听到你的脚步声，我都会心跳加速。",
    "我们一起把日子过成最甜的样子吧。",
    "你是我最想炫耀的人。",
    "等你有空，我们去看一场只属于我们的电影吧。",
    "家里的花开了，就像我看到你时的心情。",
    "无论发生什么，我都站在你这一边。",
};

// A care that brought an item: the spouse gives it as a token of love.
constexpr std::array<std::string_view, 3> LUCK_DIALOG_STAR{
    "路过商店时看到了%s，第一个就想到了你，收下吧！",
    "这是我特意为你准备的%s，希望你会喜欢。",
    "送你一份%s，就当作我爱你的小小证明。",
};

}  // namespace

// The spouse's visit rests on three fields. spouseNpc_ is set only when the figure was really
// placed, so the other methods take its absence as no spouse in the room. bubble_ is the image
// last put over the figure, and getCareReward_ is true while the line about a care's gift waits
// for its confirm.
HomeFamily::HomeFamily(Game& owner, SceneClass& script, HomeVisit& visit)
    : GamePart(owner), script_(script), visit_(visit) {}

// Forgets the figure without touching the scene. With bubble_ empty, the next RefreshMarriedStar
// is sure to set an image, since neither bubble image is an empty string.
void HomeFamily::Reset() {
  spouseNpc_.reset();
  bubble_.clear();
  getCareReward_ = false;
}

// Goes from the married star's id to its settings and from there to the npc id, which is what
// spouseNpc_ holds. A player without a spouse, or a scene without a star_position, gets no figure.
void HomeFamily::ShowMarriedStar() {
  const std::optional<int> spouse = core.Get<core::Me>().GetMarriedStar();
  const SceneSetting* setting = game.Get<Scene>().GetCurrentSetting();
  const core::StarSetting* star = spouse ? core.Get<core::Star>().GetStarSetting(*spouse) : nullptr;
  if (!star || !setting || !setting->star_position) return;
  if (game.Get<Scene>().PlaceNpc(star->npcid, *setting->star_position)) spouseNpc_ = star->npcid;
}

// The bubble changes only when the wanted image does.
void HomeFamily::RefreshMarriedStar() {
  // After a divorce spouseNpc_ is still set, so the marriage has to be asked for as well;
  // otherwise the next refresh would put a bubble back over the figure.
  if (!spouseNpc_ || !core.Get<core::Me>().GetMarriedStar()) return;
  const auto npc = game.Get<Scene>().GetNpc(*spouseNpc_);
  if (!npc) return;
  const std::string wanted = core.Get<core::Star>().CanCareStar(game.Now()) ? CARE_POP : CHAT_POP;
  if (wanted == bubble_) return;
  npc->SetBubble(wanted);
  // getCareReward_ is true from CareStarReward until its confirm row runs, so an image that
  // changes in between is set hidden and doesn't cover the gift's line.
  npc->SetBubbleVisible(!getCareReward_);
  bubble_ = wanted;
}

// True means the touch was the spouse's and is used up; false leaves it to the caller. A care that
// is due goes before talk: the menu opens only when CanCareStar says no.
bool HomeFamily::OnNpcChatTouched(SceneId figure) {
  if (!spouseNpc_ || !core.Get<core::Me>().GetMarriedStar()) return false;
  const auto npc = game.Get<Scene>().GetNpc(*spouseNpc_);
  if (!npc || !npc->IsSameNpc(figure)) return false;
  if (core.Get<core::Star>().CanCareStar(game.Now())) {
    game.Get<Star>().CareStar();
    // Forgetting the image makes the next refresh set the bubble afresh, even when the same one is
    // wanted again.
    bubble_.clear();
    return true;
  }
  game.Get<Scene>().Dialog(*npc, SpouseDialog());
  return true;
}

// Builds the menu anew on each touch, so the price and the friendly divorce row follow the state
// of that moment.
Dialogue HomeFamily::SpouseDialog() {
  // Turns a method without arguments into a menu row's action: the method runs, then the dialogue
  // closes. A window or confirm that the method opens therefore outlives the menu.
  const auto act = [this](void (HomeFamily::*operation)()) {
    return script_.Keep([this, operation] {
      (this->*operation)();
      return AfterRow::Close;
    });
  };
  Dialogue dialogue{std::string(Math::Pick(game.random, DIALOG_STAR))};
  dialogue.rows.push_back({"亲吻", act(&HomeFamily::OnKiss)});
  // This reference points into the rows, and a later push_back may move them. The price must be
  // filled in before the next row is added.
  DialogMenuRow& greet = dialogue.rows.emplace_back(DialogMenuRow{"甜言蜜语", act(&HomeFamily::OnStarGreet)});
  const core::StarGreet greeting = core.Get<core::Whisper>().GetStarGreet(game.Now());
  // The price is shown only above 2 and while greetings are left today: a next greeting at 2 gets
  // no icon, one at 3 shows "3". The charge itself doesn't depend on this; OnStarGreet checks the
  // money for each price.
  if (greeting.next && greeting.next->cost_money2 > 2 && greeting.count < core::STAR_GREET_MAX_COUNT) {
    greet.icon = CHAT_MONEY2_URL;
    greet.iconText = Text(greeting.next->cost_money2);
  }
  dialogue.rows.push_back({"离婚", act(&HomeFamily::OnDivorce)});
  // The friendly way out is offered only when the wedding record names the current spouse. A
  // record about another star adds no row.
  if (core.Get<core::Me>().GetWeddingProvenceInfo().nStarId == core.Get<core::Me>().GetMarriedStar()) {
    dialogue.rows.push_back({.label = "友好离婚",
                             .select = act(&HomeFamily::OnFriendlyDivorce),
                             .icon = CHAT_MONEY2_URL,
                             .iconText = Text(core::STAR_FRIENDLY_DIVORCE_COST_MONEY2)});
  }
  dialogue.rows.push_back(CancelRow("取消"));
  return dialogue;
}

// Has the spouse hand over what a care brought. A care without an item id ends here, with no line
// and no change to the bubble.
void HomeFamily::CareStarReward(const core::CareStarItem& item) {
  if (!spouseNpc_ || !core.Get<core::Me>().GetMarriedStar() || !item.item_id) return;
  const auto npc = game.Get<Scene>().GetNpc(*spouseNpc_);
  if (!npc) return;
  const core::ItemSetting* setting = core.Get<core::Item>().GetItemSetting(*item.item_id);
  // The item's name takes the place of the first %s. An item without settings leaves the name
  // empty, but the gift is still announced.
  const std::string line = ReplaceFirst(Math::Pick(game.random, LUCK_DIALOG_STAR), "%s", setting ? setting->name : "");
  // The confirm runs later, when the item passed by reference may be gone, so it captures these
  // plain copies.
  const int itemId = *item.item_id;
  const int count = item.item_count;
  // Set before the bubble is hidden and cleared only by the confirm row; RefreshMarriedStar reads
  // it in between.
  getCareReward_ = true;
  npc->SetBubbleVisible(false);
  const auto confirm = script_.Keep([this, itemId, count] {
    game.Get<Ui>().OpenWindow(UI_RECVREWARD, {.tbReward = {.nItemId = itemId, .nItemCount = count}});
    getCareReward_ = false;
    return AfterRow::Close;
  });
  game.Get<Scene>().Dialog(*npc, {line, {{.label = "确定", .select = confirm}}});
}

// The emoji shows on every kiss, but the reward doesn't follow every time.
void HomeFamily::OnKiss() {
  if (!spouseNpc_) return;
  game.Get<Scene>().SetNpcEmoji(*spouseNpc_, EMOJI_KISS);
  // The order matters: when GetFirstKiss already holds, the kiss isn't posted at all. The reward
  // window opens only after a post that succeeded.
  if (core.Get<core::Whisper>().GetFirstKiss(game.Now()) || !game.Get<Client>().PostSync(core::action::KISS)) return;
  game.Get<Ui>().OpenWindow(UI_RECVREWARD, {.tbReward = {.nItemId = core::STAR_KISS_GET_ITEM_ID,
                                                         .nItemCount = core::STAR_KISS_GET_ITEM_COUNT}});
}

// Everything that can refuse comes before the post: settings, the daily limit, then the money.
// Only a greeting that was accepted opens the message window.
void HomeFamily::OnStarGreet() {
  const std::optional<int> spouse = core.Get<core::Me>().GetMarriedStar();
  const core::StarSetting* star = spouse ? core.Get<core::Star>().GetStarSetting(*spouse) : nullptr;
  const core::StarGreet greeting = core.Get<core::Whisper>().GetStarGreet(game.Now());
  if (!star || !greeting.next) return;
  // The count is of greetings already made, so reaching the maximum stops the next one.
  // SpouseDialog drops the price from the row at the same point.
  if (greeting.count >= core::STAR_GREET_MAX_COUNT) {
    game.Get<Ui>().Notice("提示", "今天的次数已用完，明天再聊吧！");
    return;
  }
  // The price checked and the reward shown are both read from this one copy, so they belong to the
  // same greeting whatever the post changes.
  const core::StarGreetTier tier = *greeting.next;
  if (!game.Get<Player>().CheckMoney(0, tier.cost_money2)) return;
  if (!game.Get<Client>().PostSync(core::action::STAR_GREET)) return;
  const core::NpcSetting* npc = core.Get<core::Npc>().GetNpcSetting(star->npcid);
  // Reading *spouse is sound here, because star is non-null only when a spouse was found.
  StarContact contact{.nStarId = *spouse, .nNpcId = star->npcid, .sPicture = star->pic};
  // Without npc settings the contact keeps its default name, sex and rank. A missing rank alone
  // also leaves the default.
  if (npc) {
    contact.sName = npc->name;
    contact.nSex = npc->sex;
    contact.nRank = npc->rank.value_or(contact.nRank);
  }
  contact.tbGreetReward = GreetReward{.nItemId = tier.reward_item, .nItemCount = tier.reward_count};
  game.Get<Ui>().OpenWindow(UI_MESSAGE, {.tbStar = std::move(contact)});
}

namespace {

// Follows spouse, star settings and npc settings, and gives an empty view when a link is missing.
// The view points into the settings, so callers copy it into a string before they keep it.
std::string_view SpouseName(const core::View& core) {
  const std::optional<int> spouse = core.Get<core::Me>().GetMarriedStar();
  const core::StarSetting* star = spouse ? core.Get<core::Star>().GetStarSetting(*spouse) : nullptr;
  const core::NpcSetting* npc = star ? core.Get<core::Npc>().GetNpcSetting(star->npcid) : nullptr;
  return npc ? std::string_view(npc->name) : std::string_view();
}

}  // namespace

// Only asks. Nothing is changed until the confirm calls Divorce, which checks the marriage again.
void HomeFamily::OnDivorce() {
  const std::string name(SpouseName(core));
  game.Get<Ui>().Confirm("提示",
                         Text("离婚后与", name, "的好感度会降至3心，不过单身后会收到更多与你有5心好感的明星的求婚。"),
                         {"离婚", "取消"}, script_.Keep([this] { Divorce(false); }));
}

void HomeFamily::OnFriendlyDivorce() {
  // Checked before the question, so a player without enough money isn't asked at all.
  if (!game.Get<Player>().CheckMoney(0, core::STAR_FRIENDLY_DIVORCE_COST_MONEY2)) return;
  game.Get<Ui>().Confirm(
      "提示",
      Text("是否确定消耗", core::STAR_FRIENDLY_DIVORCE_COST_MONEY2,
           "钻石与当前明星友好离婚?（友好离婚后，与明星好感度保持不变）单身后可以收到更多5心好感明星好友的求婚哦~"),
      {"离婚", "取消"}, script_.Keep([this] { Divorce(true); }));
}

// The figure stays in the room, without its bubble, until the scene is entered again.
void HomeFamily::Divorce(bool friendly) {
  // The question may be answered after the scene was left, or after another confirm has already
  // ended the marriage. Either way nothing is posted.
  if (script_.HasLeft() || !core.Get<core::Me>().GetMarriedStar()) return;
  // Taken before DivorceStar, because SpouseName starts from the married star, which the divorce
  // removes.
  const std::string name(SpouseName(core));
  // The bubble goes before the outcome is known. If DivorceStar fails, bubble_ is empty and the
  // marriage still stands, so the next refresh puts the bubble back.
  RemoveBubble();
  if (!game.Get<Star>().DivorceStar(friendly)) return;
  if (friendly) game.Get<Scene>().DropObj(core::PLAYER_DROP_FAME, core::STAR_FRIENDLY_DIVORCE_FAME);
  game.Get<Ui>().Notice("提示", name + "伤心欲绝！");
}

// Takes off the bubble but keeps spouseNpc_, as the figure itself remains. bubble_ is emptied even
// when the npc can't be found, so that it never names an image that isn't shown.
void HomeFamily::RemoveBubble() {
  if (!spouseNpc_) return;
  if (const auto npc = game.Get<Scene>().GetNpc(*spouseNpc_)) npc->ClearBubble();
  bubble_.clear();
}

// In every home scene: the third wedding's frame is granted once, without payment.
void HomeFamily::RefreshWeddingFrame() {
  const core::WeddingProvenceInfo& wedding = core.Get<core::Me>().GetWeddingProvenceInfo();
  // The record must name the present spouse and the frame must not be granted yet. bPhotoFrame is
  // what keeps later calls from posting again.
  if (!wedding.nStarId || wedding.nStarId != core.Get<core::Me>().GetMarriedStar() || wedding.bPhotoFrame) return;
  const core::PhotoFrameSetting* frame =
      core.Get<core::Player>().GetPhotoFrameSetting(core::STAR_WEDDING_PROVENCE_PHOTO_FRAME);
  // Looked up before the post, as the notice needs the frame's name; without settings nothing is
  // posted.
  if (!frame) return;
  // A failed post says nothing and leaves no trace here, so a later call with the same record
  // tries again.
  if (!game.Get<Client>().PostSync(core::action::BUY_PHOTO_FRAME, core::STAR_WEDDING_PROVENCE_PHOTO_FRAME)) return;
  game.Get<Ui>().Notice("结婚奖励", Text("恭喜您获得“", frame->name, "”头像挂件！"));
}

}  // namespace perlan::client
