// The rules of gift boxes. The sender pays at once, and gets the price back when the server can't deliver the box.
#pragma once

#include <map>

#include "core/gift/protocol.h"
#include "core/gift/record.h"
#include "core/group.h"

namespace perlan::core {

struct GiftSetting {
  int id = 0;
  int index = 0;  // the row's position in the file, from 1
  std::string name;
  std::string desc;
  std::string picture;
  std::string thumb;
  Number price3 = 0;
  Number reward_energy = 0;
  Number reward_money1 = 0;
  Number reward_money2 = 0;
  std::optional<int> reward_item_id;
  int reward_item_count = 0;
  int max_recv = 0;  // for the server's decision
  Number friend_point = 0;
  bool is_show = false;
  bool is_return = false;  // opening it offers to send the same box back

  bool IsFree() const { return price3 == 0; }
  void Describe(Fields& io);
};

class Gift final : public Rules<Gift> {
 public:
  using Rules::Rules;
  static constexpr int SLOT = 13;

  void Register(Sync& sync) override;
  void Init() override;
  void OnLoad(const Saved& saved) override;
  Value OnSave(std::optional<TimeStamp> now) const override;

  const std::map<int, GiftSetting>& GetGiftSetting() const { return gifts_; }
  const GiftSetting* GetGiftSetting(int giftId) const;

  // Free boxes of one kind are limited per day, by the VIP level.
  bool IsSendLimitReached(const GiftSetting& gift, TimeStamp now) const;
  bool IsOpenLimitReached(const GiftSetting& gift, TimeStamp now) const;

 private:
  bool c2sSendGift(TimeStamp now, const GiftOrder& order);
  std::optional<GiftSettled> s2cSendGift(const GiftReceipt& receipt);
  std::optional<AsyncDropId> s2cOpenGift(const GiftOpening& opening);

  bool SendBack(const GiftSetting& gift);
  bool OpenGift(const GiftSetting& gift, const GiftOpening& opening);

  GiftState& state();
  const GiftState& state() const;

  std::map<int, GiftSetting> gifts_;
};

}  // namespace perlan::core
