// The mailbox that the server keeps for every player, and the gifts and presents that go through it.
#include "common/time.h"
#include "core/gift/gift.h"
#include "core/me/me.h"
#include "core/present/present.h"
#include "core/vip/vip.h"
#include "standin/server/answers/bestie_pairs.h"
#include "standin/server/answers/recruit.h"
#include "standin/server/answers/social.h"
#include "standin/server/game_server.h"

namespace perlan::standin {
namespace {

// A reply counts for the mail at that position of the list the player last had.
const MailRecord* Letter(const SocialRecord& record, int position) {
  // Positions count from 1, as the client sends them: with 3 mails, 1 to 3 are valid and stand for
  // indices 0 to 2. The returned pointer leads into the record and is good only while the record
  // lives unchanged.
  if (position < 1 || position > static_cast<int>(record.mail.size()) || record.answered.contains(position)) {
    return nullptr;
  }
  return &record.mail[position - 1];
}

// A reply uses its mail up whatever it says: a declined application or a notice without a reward
// is marked as answered and nothing more happens. Unknown positions and mails already answered are
// ignored without a message to the client.
void Reply(GameServer& server, const MailReply& reply) {
  Lobby& lobby = server.lobby();
  const std::string me = server.account();
  std::optional<MailRecord> letter;
  // Here the pointer is only tested for null. The mail itself is copied inside the change below,
  // so that it can be used after the record has been let go.
  if (!Letter(lobby.ReadSocial(me), reply.msgidx)) return;
  lobby.ChangeSocial(me, [&](SocialRecord& record) {
    letter = *Letter(record, reply.msgidx);
    // The mail is marked rather than erased, because erasing it would shift the positions of those
    // after it while the client still counts by its old list. REFRESH_MSG does the erasing.
    record.answered.insert(reply.msgidx);
  });
  if (letter->type == MSG_TYPE_FRIEND_APPLY && reply.reply == MSG_REPLY_FRIEND_APPLY_ACCEPT) {
    // The asker may be gone, or her list full by now.
    const std::optional<PlayerFace> asker = lobby.Face(letter->account);
    if (const std::optional<MsgType> refusal = FriendRefusal(server, asker, me, false)) {
      // The refusal goes to the player who accepted, not to the asker, and no friendship is made.
      return lobby.Mail(me, FriendRefusalMail(asker, letter->account, *refusal));
    }
    lobby.MakeFriends(me, letter->account);
    lobby.Mail(letter->account, MailFrom(lobby, Self(server), MSG_TYPE_FRIEND_APPLY_OK));
  } else if (letter->type == MSG_TYPE_GIFT && reply.reply == MSG_REPLY_GIFT_OPEN && letter->giftid) {
    server.Send(message::OPEN_GIFT, {.id = *letter->giftid, .account = letter->account, .time = server.Now()});
  } else if (letter->type == MSG_TYPE_RECRUIT) {
    AnswerRecruitMail(server, *letter, reply.reply);
  } else if (letter->type == MSG_TYPE_BESTIE_APPLY_REPLY || letter->type == MSG_TYPE_BESTIE_GIFT) {
    AnswerBestieMail(server, *letter, reply.reply);
  } else if (letter->type == MSG_TYPE_SYSTEM_NOTICE && reply.reply == MSG_REPLY_SYSTEM_NOTICE_OK && letter->reward) {
    // What a notice brings is granted as it is taken.
    SystemReward reward = *letter->reward;
    // The reward is stamped with the time it is taken, not the time it was mailed. Gift code
    // rewards arrive this way too, as system notices with a reward.
    reward.cur_time = server.Now();
    server.Send(message::SYSTEM_REWARD, reward);
  }
}

void AnswerMail(GameServer& server) {
  Lobby& lobby = server.lobby();
  // The one place where answered mails leave the list. Positions are renumbered here, so the
  // client gets the new list in the same step.
  server.On(action::REFRESH_MSG, [&server, &lobby] {
    std::vector<MailRecord> mail;
    lobby.ChangeSocial(server.account(), [&](SocialRecord& record) {
      // Goes from the end so that an erased mail does not move those still to be checked. With 4
      // mails and 2 and 3 answered, it erases 3, then 2, and the old fourth becomes the second;
      // going forward, erasing 2 would put the third in its place.
      for (int position = static_cast<int>(record.mail.size()); position >= 1; --position) {
        if (record.answered.contains(position)) record.mail.erase(record.mail.begin() + position - 1);
      }
      // The marks refer to the old positions; kept, they would block replies to the mails that
      // have moved up.
      record.answered.clear();
      mail = record.mail;
    });
    server.Send(message::REFRESH_MSG, mail);
  });
  // Reading sets a flag and leaves the mail in its place, so positions stay as they are. Positions
  // out of range are skipped, and nothing is sent back.
  server.On(action::READ_MSG, [&server, &lobby](const std::vector<int>& positions) {
    lobby.ChangeSocial(server.account(), [&](SocialRecord& record) {
      for (const int position : positions) {
        if (position >= 1 && position <= static_cast<int>(record.mail.size())) record.mail[position - 1].read = true;
      }
    });
  });
  server.On(action::REPLY_MSG, [&server](const MailReply& reply) { Reply(server, reply); });
}

// Whether the receiver can take one more of this box today. Free boxes count, up to what her VIP level lets her open
// a day; the first one past that tells her so by mail.
bool TakesGift(GameServer& server, const PlayerFace& receiver, int giftId) {
  const GiftSetting* gift = server.core.Get<core::Gift>().GetGiftSetting(giftId);
  const VipLevelSetting* vip = server.core.Get<core::Vip>().GetVipLevelSetting(receiver.vip);
  // Boxes that are not free, unknown boxes, and VIP levels without a positive limit are let
  // through uncounted.
  if (!gift || !gift->IsFree() || !vip || vip->max_open_gift <= 0) return true;
  Lobby& lobby = server.lobby();
  bool takes = true;
  bool told = false;
  lobby.ChangeSocial(receiver.account, [&](SocialRecord& record) {
    // The first counted box of a new day clears the counts of all box kinds, not just this one.
    if (!record.gifts_day || Time::CompareDay(*record.gifts_day, server.Now()) != 0) record.gifts_received.clear();
    record.gifts_day = server.Now();
    // A box kind not yet seen today starts at 0. With a limit of 2, the first two are taken and
    // the count reaches 2; the third is refused, mailed about, and raises it to 3; later ones are
    // refused silently and the count stays at 3.
    int& received = record.gifts_received[giftId];
    takes = received < vip->max_open_gift;
    told = received == vip->max_open_gift;
    if (received <= vip->max_open_gift) ++received;
  });
  if (told) {
    lobby.Mail(receiver.account, {.type = MSG_TYPE_RECV_GIFT_DAILY_LIMIT, .vip = receiver.vip, .giftid = giftId});
  }
  return takes;
}

void AnswerGifts(GameServer& server) {
  Lobby& lobby = server.lobby();
  // A box or a present for one who has black-listed the sender fails as one for nobody, and comes back.
  server.On(action::SEND_GIFT, [&server, &lobby](const GiftOrder& order) {
    const std::optional<PlayerFace> receiver =
        BlockedBy(server, order.account) ? std::nullopt : lobby.Face(order.account);
    GiftReceipt receipt{.id = order.id, .status = receiver ? GIFT_OK : GIFT_ERROR, .account = order.account};
    // Asked only when there is a receiver, so a failed order uses up none of her daily count.
    if (receiver && !TakesGift(server, *receiver, order.id)) receipt.status = GIFT_RECV_LIMIT_OVER;
    if (receipt.status == GIFT_OK) {
      receipt.recv_name = receiver->name;
      receipt.is_friend = lobby.ReadSocial(server.account()).friends.contains(order.account);
      MailRecord gift = MailFrom(lobby, Self(server), MSG_TYPE_GIFT);
      gift.giftid = order.id;
      lobby.Mail(order.account, gift);
    }
    // The receipt goes out in every case; its status tells whether the box was mailed. The
    // receiver's name and the friendship are filled in only on success.
    server.Send(message::SEND_GIFT, receipt);
  });
  server.On(action::SEND_PRESENT, [&server, &lobby](const PresentOrder& order) {
    const bool blocked = BlockedBy(server, order.account);
    const std::optional<PlayerFace> receiver = blocked ? std::nullopt : lobby.Face(order.account);
    // Unlike a box, where both cases give GIFT_ERROR, a present has one status for a blocked
    // sender and another for an account without a face.
    const MsgStatus refusal = blocked ? MSG_STATUS_ERROR : MSG_STATUS_PLAYER_NO_EXIST;
    PresentReceipt receipt{.status = receiver ? MSG_STATUS_SUCCESS : refusal,
                           .present_id = order.present_id,
                           .account = order.account,
                           .time = server.Now()};
    if (receiver) {
      const PlayerFace self = Self(server);
      receipt.recv_name = receiver->name;
      receipt.is_friend = lobby.ReadSocial(server.account()).friends.contains(order.account);
      MailRecord present = MailFrom(lobby, self, MSG_TYPE_SEND_PRESENT);
      present.present_id = order.present_id;
      lobby.Mail(order.account, present);
      // Besides the mail to the receiver, a sent present is announced through the lobby with the
      // faces of both sides; a refused one is not.
      lobby.Broadcast(ChannelPush{.account = self.account,
                                  .name = self.name,
                                  .rank = server.core.Get<core::Me>().GetBaseAttrib().nRank,
                                  .vip = self.vip,
                                  .portrait = PortraitOf(lobby, self.account),
                                  .photo_frame = self.photo_frame,
                                  .present_id = order.present_id,
                                  .recv_account = order.account,
                                  .recv_name = receiver->name});
    }
    server.Send(message::SEND_PRESENT, receipt);
  });
  // A draw gives one of the presents that can be sent, with equal chance.
  server.On(action::RANDOM_PRESENT, [&server](const PresentDrawOrder& order) {
    std::vector<int> sendable;
    for (const auto& [id, present] : server.core.Get<core::Present>().GetPresentSetting()) {
      if (present.type == PRESENT_TYPE_NORMAL) sendable.push_back(id);
    }
    PresentDraw draw{.present_id = order.present_id, .time = server.Now()};
    if (!sendable.empty()) {
      draw.status = MSG_STATUS_SUCCESS;
      // Random gives 1 to the size, so one is taken off for the index: with 3 presents, 1 to 3
      // become 0 to 2. With none to send, the status keeps its default and no reward is set.
      draw.reward_id = sendable[server.random.Random(static_cast<int>(sendable.size())) - 1];
    }
    server.Send(message::RANDOM_PRESENT, draw);
  });
}

}  // namespace

void AnswerMailbox(const Backend& backend) {
  AnswerMail(backend.server);
  AnswerGifts(backend.server);
}

}  // namespace perlan::standin
