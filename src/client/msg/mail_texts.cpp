// What the server's mail says: the fields each type brings, and the title and text it is shown with.
#include "base/text.h"
#include "client/channel/channel.h"
#include "client/date/date.h"
#include "client/game.h"
#include "client/msg/msg.h"
#include "client/relation/relation.h"
#include "client/scene/scene.h"
#include "core/activity/constants.h"
#include "core/bee/constants.h"
#include "core/date/date.h"
#include "core/gift/gift.h"
#include "core/guild/constants.h"
#include "core/item/item.h"
#include "core/player/player.h"
#include "core/present/present.h"
#include "core/scene_effect/scene_effect.h"
#include "core/star/constants.h"
#include "core/view.h"
#include "core/vip/vip.h"

namespace perlan::client {
namespace {

using namespace core;

// Each "%s" or "%d" of the pattern takes the next value as it stands: a value that holds such a marker stays whole.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
  // The values may be views of temporaries made in the call, such as a gift's name. They live
  // until the call's full expression ends, and their characters are copied into this string before
  // that.
  std::string filled;
  const std::string_view* next = values.begin();
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // "%s" and "%d" are treated alike, since the values are already text: "%d/%s" with "3" and "x"
    // gives "3/x". A "%" at the end of the pattern, or a marker left when the values have run out,
    // is copied as it stands; surplus values are ignored.
    if (pattern[i] == '%' && i + 1 < pattern.size() && (pattern[i + 1] == 's' || pattern[i + 1] == 'd') &&
        next != values.end()) {
      filled += *next++;
      // Steps over the marker's letter; the loop's own increment steps over the "%".
      ++i;
    } else {
      filled += pattern[i];
    }
  }
  return filled;
}

// In these types sName holds an academy's name, not a player's, which is why SenderName treats
// them differently. MSG_TYPE_QUIT_GUILD isn't among them, as its title and text come ready from
// the server.
bool IsAcademyMail(MsgType type) {
  return type == MSG_TYPE_JOIN_GUILD || type == MSG_TYPE_KICK_OUT_GUILD || type == MSG_TYPE_SET_POS_GUILD ||
         type == MSG_TYPE_REMOVE_POS_GUILD;
}

struct Titled {
  std::string_view title;
  std::string_view text;
};

// Type and status together form the key, since the same status means different things by type: 2
// ends a recruitment in one and forces a separation in another.
struct ReplyWords {
  MsgType type;
  int status;
  Titled words;  // the text follows the sender's name
};

// By the outcome of the request that the mail answers; any other outcome has no words.
constexpr ReplyWords REPLY_WORDS[] = {
    {MSG_TYPE_RECRUIT_DEAL, 1, {"接受招募成功", "成功招募了您！"}},
    {MSG_TYPE_RECRUIT_DEAL, 0, {"接受招募失败", "拒绝了您的招募申请！"}},
    {MSG_TYPE_RECRUIT_DEAL, 2, {"招募信息", "与您解除了招募关系！"}},
    {MSG_TYPE_BESTIE_APPLY_REPLY, 1, {"闺蜜信息", "与您已经成为闺蜜！"}},
    {MSG_TYPE_BESTIE_APPLY_REPLY, 0, {"闺蜜信息", "拒绝了您的闺蜜申请！"}},
    {MSG_TYPE_BESTIE_SEPARATE_REPLY, 1, {"闺蜜解除", "与您解除闺蜜！"}},
    {MSG_TYPE_BESTIE_SEPARATE_REPLY, 0, {"闺蜜解除", "拒绝了你解除闺蜜关系的请求！"}},
    {MSG_TYPE_BESTIE_SEPARATE_REPLY, 2, {"闺蜜解除", "强制与您解除了闺蜜关系！"}},
    {MSG_TYPE_BESTIE_SEPARATE_REPLY, 3, {"闺蜜解除", "与您解除了闺蜜关系！"}},
};

// A missing status matches no row, because an empty optional never equals a number. The pointer
// leads into the constant table, so it stays valid and mustn't be freed.
const Titled* FindReplyWords(MsgType type, std::optional<int> status) {
  for (const ReplyWords& row : REPLY_WORDS) {
    if (row.type == type && row.status == status) return &row.words;
  }
  return nullptr;
}

}  // namespace

// Copies just the fields that belong to the mail's type and leaves the others at their defaults.
// SetDisplayTexts relies on these fields later, so a type that needs a new value in its text must
// have it copied here. A record without a time gets a default TimeStamp.
MailboxMessage Msg::ToMailboxMessage(const MailRecord& record) const {
  MailboxMessage entry{.bRead = record.read,
                       .nType = record.type,
                       .tbTime = record.time.value_or(TimeStamp{}),
                       .photo_frame = record.photo_frame};
  // Account and name are filled in either way; fame and portrait just for types that pass true.
  // The three failed friend requests pass false.
  const auto sender = [&](bool fame) {
    entry.sAccount = record.account;
    entry.sName = record.name;
    if (fame) {
      entry.nFame = record.fame;
      entry.sPortrait = record.portrait;
    }
  };
  switch (record.type) {
    case MSG_TYPE_GIFT:
      sender(true);
      entry.nGiftId = record.giftid;
      break;
    case MSG_TYPE_FRIEND_APPLY:
    case MSG_TYPE_FRIEND_APPLY_OK:
    case MSG_TYPE_PRAISE:
    case MSG_TYPE_RESPECT:
    case MSG_TYPE_RECRUIT_SUCCESS:
    case MSG_TYPE_RECRUIT:
    case MSG_TYPE_BESTIE_SEPARATE:
      sender(true);
      break;
    case MSG_TYPE_FRIEND_LIST_FULL:
    case MSG_TYPE_FRIEND_NOT_EXIST:
    case MSG_TYPE_CANNOT_BE_FRIEND:
      sender(false);
      break;
    case MSG_TYPE_ENTER_DATESPOT_HELP:
      sender(true);
      entry.nSpotId = record.spotid;
      break;
    case MSG_TYPE_SYSTEM_NOTICE:
    case MSG_TYPE_QUIT_GUILD:
      entry.sTitle = record.title;
      entry.sContent = record.content;
      // Without a reward tbReward stays empty. Within a reward, missing amounts become 0, while
      // the costume is passed on as it came.
      if (const std::optional<SystemReward>& reward = record.reward) {
        entry.tbReward = RewardRecord{.nMoney1 = reward->money1.value_or(0),
                                      .nMoney2 = reward->money2.value_or(0),
                                      .nEnergy = reward->energy.value_or(0),
                                      .nCostumeId = reward->costume};
        if (reward->item) {
          entry.tbReward->nItemId = reward->item->id;
          entry.tbReward->nItemCount = reward->item->count;
        }
      }
      break;
    // No sender is copied, as the text speaks of the gift and the daily limit alone.
    case MSG_TYPE_RECV_GIFT_DAILY_LIMIT:
      entry.nGiftId = record.giftid;
      entry.nVipLevel = record.vip;
      break;
    case MSG_TYPE_JOIN_GUILD:
    case MSG_TYPE_KICK_OUT_GUILD:
    case MSG_TYPE_REMOVE_POS_GUILD:
      // The academy's name is enough here: SenderName doesn't look at the account for these types.
      entry.sName = record.name;
      break;
    case MSG_TYPE_SET_POS_GUILD:
      entry.sName = record.name;
      entry.nMemberType = record.member_type;
      break;
    case MSG_TYPE_SCENE_EFFECT:
      sender(true);
      entry.nSceneEffect = record.scene_effect;
      break;
    case MSG_TYPE_RECV_WEDDING_CANDY:
    case MSG_TYPE_BESTIE_APPLY:
      sender(true);
      entry.nItemId = record.item_id;
      entry.nItemCount = record.item_count;
      break;
    case MSG_TYPE_SEND_PRESENT:
      sender(true);
      entry.nPresentId = record.present_id;
      entry.nVip = record.vip;
      break;
    case MSG_TYPE_RECRUIT_DEAL:
    case MSG_TYPE_BESTIE_SEPARATE_REPLY:
      sender(true);
      // The outcome, by which FindReplyWords later picks the title and text.
      entry.nStatus = record.status;
      break;
    case MSG_TYPE_BESTIE_APPLY_REPLY:
      sender(true);
      entry.nItemId = record.item_id;
      entry.nItemCount = record.item_count;
      entry.nStatus = record.status;
      break;
    case MSG_TYPE_BESTIE_GIFT:
      sender(true);
      entry.nItemId = record.item_id;
      entry.nItemCount = record.item_count;
      entry.nCostume = record.costume;
      entry.nBabyCostume = record.baby_costume;
      // The same item and costumes are stored once more as a reward record, the form that system
      // notices use for theirs.
      entry.tbReward = RewardRecord{.nCostumeId = record.costume,
                                    .nItemId = record.item_id,
                                    .nItemCount = record.item_count,
                                    .nBabyCostumeId = record.baby_costume};
      break;
    default:
      break;
  }
  return entry;
}

// A friend shows by the player's remark, anyone else by the masked name; an academy by its masked name.
std::string Msg::SenderName(const MailboxMessage& entry) const {
  if (IsAcademyMail(entry.nType)) return game.Get<Channel>().MaskNameFilter(entry.sName);
  // Needs the account to look up the remark, with the name handed over beside it.
  return game.Get<Relation>().GetFriendRemark(entry.sAccount, entry.sName);
}

// Fills sTitle and sMsg from the fields that ToMailboxMessage copied. An id that is missing or has
// no setting leaves a gap in the sentence instead of stopping the mail from being shown; a type
// without a case gets two empty strings.
void Msg::SetDisplayTexts(MailboxMessage& entry) const {
  const std::string who = SenderName(entry);
  const auto giftName = [&]() -> std::string {
    const GiftSetting* gift = entry.nGiftId ? core.Get<core::Gift>().GetGiftSetting(*entry.nGiftId) : nullptr;
    return gift ? gift->name : "";
  };
  const auto sceneDesc = [&](std::string_view name) -> std::string {
    const SceneSetting* scene = game.Get<Scene>().GetSceneSetting(name);
    return scene ? scene->scenedesc : "";
  };
  // Returns nothing, so a case can set both texts and leave the method in one statement.
  const auto set = [&](std::string_view title, std::string text) {
    entry.sTitle = title;
    entry.sMsg = std::move(text);
  };
  switch (entry.nType) {
    case MSG_TYPE_GIFT:
      return set("礼物信息", Fill("%s对你一见如故,送给了你%s,快打开看看吧！", {who, giftName()}));
    case MSG_TYPE_FRIEND_APPLY:
      return set("好友申请", Fill("%s申请成为你的好友", {who}));
    case MSG_TYPE_FRIEND_APPLY_OK:
      return set("加好友成功", Fill("%s接受了你的好友申请，你们正式成为好友", {who}));
    case MSG_TYPE_PRAISE:
      return set("时尚达人", Fill("%s觉得你的着装打扮很有品味，由衷的赞了你一下。", {who}));
    case MSG_TYPE_RESPECT:
      return set("顶礼膜拜", Fill("%s有幸与你在附近邂逅，并向你的事业和名望表示膜拜", {who}));
    case MSG_TYPE_FRIEND_LIST_FULL:
      return set("加好友失败", Fill("%s的好友数目已达到最大上限", {who}));
    case MSG_TYPE_FRIEND_NOT_EXIST:
      return set("加好友失败", "你申请的好友帐号不存在或帐号异常");
    case MSG_TYPE_CANNOT_BE_FRIEND:
      return set("加好友失败", Fill("你的名望等级过低，不满足加%s为好友的条件", {who}));
    case MSG_TYPE_ENTER_DATESPOT_HELP: {
      const SpotSetting* spot = entry.nSpotId ? core.Get<core::Date>().GetSpotSetting(*entry.nSpotId) : nullptr;
      // The rank hangs on the spot's setting, so an unknown spot leaves the rank name empty too.
      // The place is found from the spot id through its scene.
      const RankSetting* rank = spot ? core.Get<core::Player>().GetRankSetting(spot->req_rank) : nullptr;
      const std::string place = entry.nSpotId ? sceneDesc(game.Get<Date>().GetSpotScene(*entry.nSpotId)) : "";
      return set("声名远扬", Fill("%s借助与你的好友关系，依靠你的名望顺利进入有%s级名望要求的%s",
                                  {who, rank ? rank->name : "", place}));
    }
    case MSG_TYPE_SYSTEM_NOTICE:
    case MSG_TYPE_QUIT_GUILD:
      // The server's title is already in sTitle and is set to itself; the real effect is that the
      // content becomes the message.
      return set(entry.sTitle, entry.sContent);
    case MSG_TYPE_RECV_GIFT_DAILY_LIMIT: {
      // A missing VIP level is looked up as 0, and a level without a setting gives a limit of 0.
      const VipLevelSetting* vip = core.Get<core::Vip>().GetVipLevelSetting(entry.nVipLevel.value_or(0));
      const std::string limit = Text(vip ? vip->max_open_gift : 0);
      // At the highest VIP level there is nothing left to raise, so the closing words say that no
      // more of this gift can be received; below it they advise raising the level.
      const std::string advice = entry.nVipLevel == ACT_MAX_VIP_LV ? Text("无法再收取", giftName())
                                                                   : std::string("您可以通过提升会员等级来增加次数");
      return set("礼物信息", Fill("今天已收到%d个%s，已达到次数上限，%s。", {limit, giftName(), advice}));
    }
    case MSG_TYPE_JOIN_GUILD:
      return set("学院信息", Fill("您已被学院“%s”批准入学，快去学院看看吧。", {who}));
    case MSG_TYPE_KICK_OUT_GUILD:
      return set("学院信息", Fill("您已被学院“%s”开除，您可以重新申请加入其他学院。", {who}));
    case MSG_TYPE_SET_POS_GUILD: {
      // A missing member type and an unknown post both end up as the end iterator, which the next
      // line turns into an empty name.
      const auto post =
          entry.nMemberType ? POST_NAME.find(static_cast<GuildPost>(*entry.nMemberType)) : POST_NAME.end();
      const std::string_view postName = post == POST_NAME.end() ? "" : post->second;
      return set("学院信息", Fill("您在“%s”学院中的职务已经被提升为%s~学院的未来就靠你了！", {who, postName}));
    }
    case MSG_TYPE_REMOVE_POS_GUILD:
      return set("学院信息", Fill("您在“%s”学院中的职务已经被免除了……不要气馁再接再厉！", {who}));
    case MSG_TYPE_SCENE_EFFECT: {
      const SceneEffectSetting* effect =
          entry.nSceneEffect ? core.Get<core::SceneEffect>().GetSceneEffectSetting(*entry.nSceneEffect) : nullptr;
      // Without a setting for the effect, both its name and the place to visit stay empty.
      return set("梦幻意境", Fill("%s与您相见恨晚，送给了您%s，使用后前往“%s”看看吧！",
                                  {who, effect ? effect->name : "", effect ? sceneDesc(effect->scene) : ""}));
    }
    case MSG_TYPE_RECV_WEDDING_CANDY: {
      const ItemSetting* item = entry.nItemId ? core.Get<core::Item>().GetItemSetting(*entry.nItemId) : nullptr;
      const std::string itemName = item ? item->name : "";
      // The item decides the wording: party coins and wedding candy have their own titles, and any
      // other item counts as a gift of friendship. The candy's text names the candy itself, so the
      // item's name isn't used there.
      if (entry.nItemId == BEE_COIN_ITEM_ID) return set("派对心意盒", Fill("收到来自%s的", {who}) + itemName);
      if (entry.nItemId == WEDDING_CANDY_RCV_ITEM_ID) return set("新婚喜糖", Fill("收到来自%s的新婚喜糖!", {who}));
      return set("友谊之礼", Fill("收到来自%s的", {who}) + itemName);
    }
    case MSG_TYPE_RECRUIT_SUCCESS:
      return set("招募成功", Fill("%s接受了你的招募!", {who}));
    case MSG_TYPE_BEE_APPLY:
      return set("派对申请", Fill("%s申请加入您的派对!", {who}));
    case MSG_TYPE_BEE_INVITE:
      return set("派对邀请函", Fill("%s邀请您加入派对!", {who}));
    case MSG_TYPE_SEND_PRESENT: {
      const PresentSetting* present =
          entry.nPresentId ? core.Get<core::Present>().GetPresentSetting(*entry.nPresentId) : nullptr;
      // Here the title is the sender's name, not a fixed phrase.
      return set(who, Fill("收到来自%s的%s", {who, present ? present->name : ""}));
    }
    case MSG_TYPE_RECRUIT:
      return set("招募申请", Fill("%s想要接受您的招募，您是否要招募他？", {who}));
    case MSG_TYPE_BESTIE_APPLY:
      return set("闺蜜申请",
                 Fill("%s想与你建立闺蜜关系，您是否愿意？PS:建立关系需购买回礼，同意后可获得对方赠送的礼物。", {who}));
    case MSG_TYPE_BESTIE_GIFT:
      return set("闺蜜小礼", Fill("收到来自闺蜜“%s”的一份礼物", {who}));
    case MSG_TYPE_BESTIE_SEPARATE:
      return set("闺蜜解除", Fill("%s想与你解除闺蜜关系，您是否愿意？", {who}));
    case MSG_TYPE_RECRUIT_DEAL:
    case MSG_TYPE_BESTIE_APPLY_REPLY:
    case MSG_TYPE_BESTIE_SEPARATE_REPLY:
      if (const Titled* words = FindReplyWords(entry.nType, entry.nStatus)) {
        // The words follow the name directly: for a recruit reply with status 1, the title is
        // "接受招募成功" and the text is the name followed by "成功招募了您！".
        return set(words->title, Text(who, words->text));
      }
      // Reached when the status is missing or has no row in REPLY_WORDS.
      return set("", "");
    default:
      return set("", "");
  }
}

}  // namespace perlan::client
