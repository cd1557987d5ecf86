// The reward pop-up: what was granted, one reward to an opening, until nothing is left.
#include "client/item/item.h"
#include "client/msg/msg.h"
#include "client/reward/ui/screens.h"
#include "client/reward/windows.h"
#include "client/ui/screen.h"
#include "core/avatar/avatar.h"
#include "core/baby/constants.h"
#include "core/chat_pop/chat_pop.h"
#include "core/item/item.h"
#include "core/me/me.h"
#include "core/player/player.h"
#include "core/present/present.h"
#include "core/view.h"
#include "host/sound.h"

namespace perlan::client {
namespace {

// Shows a reward record entry by entry, one to each opening of the same window. At opening, a list
// of takers is tried in order; the first that finds something removes it from the window's own
// copy of the record and returns what to draw. The OK button opens the window again with the rest
// and the caller's callback. An opening that finds nothing returns false, and only its close runs
// the callback. A taker that left its entry in the record would therefore make the pop-up repeat
// without end.
constexpr char COSTUME_ICON[] = "image/ui/common/reward_avatar_icon_size_3";
constexpr char FRIENDLY_ICON[] = "image/ui/common/friendly_reward_size_2";
constexpr char GUILD_COIN_ICON[] = "image/ui/common/gonghui_coin_reward_size_2";
constexpr Number LIGHT_TURN_SECONDS = 4;
constexpr Number FRAME_GROW_SECONDS = 0.5;

struct Step {
  std::string icon;
  std::optional<std::string> extra;  // drawn over the icon
  std::optional<std::string> text;   // nothing leaves the layout's
  // False for frames and chat pops that come from their own record fields.
  bool sound = true;
};

// The order in which the fields are shown. Each row takes its field out of the record when it shows it.
using Taker = std::function<std::optional<Step>(const core::View&, RewardRecord&)>;

// The field is zeroed as it is read, so 50 diamonds show once as 钻石×50 and the next opening finds
// 0. The closure copies the two pointers, not the characters, so pass literals or other text that
// outlives the taker.
Taker Amount(Number RewardRecord::*field, const char* icon, const char* word) {
  return [=](const core::View&, RewardRecord& record) -> std::optional<Step> {
    const Number amount = std::exchange(record.*field, 0);
    if (amount <= 0) return {};
    return Step{icon, {}, Text(word, "×", amount)};
  };
}

// Unlike Amount, this tests only whether a value is present: a favour of zero that was set is
// still shown, as ×0.
Taker Favor(std::optional<Number> RewardRecord::*field, const char* adviser) {
  return [=](const core::View&, RewardRecord& record) -> std::optional<Step> {
    const std::optional<Number> amount = std::exchange(record.*field, std::nullopt);
    if (!amount) return {};
    return Step{FRIENDLY_ICON, {}, Text(adviser, "友好度", "×", *amount)};
  };
}

// An unknown id gives an empty name, and the costume step is shown all the same.
std::string CostumeName(const core::View& core, int costumeId) {
  const core::CostumeSetting* costume = core.Get<core::Avatar>().GetCostumeSetting(costumeId);
  return costume ? costume->name : "";
}

Taker Costume(std::optional<int> RewardRecord::*field) {
  return [=](const core::View& core, RewardRecord& record) -> std::optional<Step> {
    const std::optional<int> id = std::exchange(record.*field, std::nullopt);
    if (!id) return {};
    return Step{COSTUME_ICON, {}, CostumeName(core, *id)};
  };
}

// A frame is drawn on the viewer's own rank badge.
Step FrameStep(const core::View& core, int frameId, bool sound) {
  const core::PhotoFrameSetting* frame = core.Get<core::Player>().GetPhotoFrameSetting(frameId);
  return {Text("image/ui/player/round_rank_", core.Get<core::Me>().GetBaseAttrib().nRank, "_size_1"),
          frame ? std::optional(frame->picture + "_size_1") : std::nullopt, frame ? frame->name : "", sound};
}

Step ItemStep(const core::View& core, const Item& items, int itemId, std::optional<int> count) {
  const core::ItemSetting* item = core.Get<core::Item>().GetItemSetting(itemId);
  // An item that stands for a photo frame is shown as the frame itself, without its count but with
  // the sound.
  if (item && item->type == core::ITEM_TYPE_PHOTO_FRAME && item->photo_frame) {
    return FrameStep(core, *item->photo_frame, true);
  }
  // A missing count reads ×1.
  return {items.GetItemShowPic(itemId, SHOW_TYPE_SIZE3), {}, Text(item ? item->name : "", "×", count.value_or(1))};
}

// Any skill not listed falls to dance, here and in SkillName; the two must branch alike or picture
// and word would disagree.
std::string SkillIcon(int skill) {
  switch (skill) {
    case core::ART_SKILL_CHARM:
      return "image/ui/common/baby_charm_reward_size_2";
    case core::ART_SKILL_MUSIC:
      return "image/ui/common/baby_music_reward_size_2";
    case core::ART_SKILL_ACTING:
      return "image/ui/common/baby_show_reward_size_2";
    default:
      return "image/ui/common/baby_dance_reward_size_2";
  }
}

std::string SkillName(int skill) {
  switch (skill) {
    case core::ART_SKILL_CHARM:
      return "魅力";
    case core::ART_SKILL_MUSIC:
      return "音乐";
    case core::ART_SKILL_ACTING:
      return "表演";
    default:
      return "舞蹈";
  }
}

// The list order decides what the player sees first, whatever the order in the record. Two takers
// hold items by reference, so it must outlive the list.
std::vector<Taker> Takers(const Item& items) {
  return {
      Amount(&RewardRecord::nExp, "image/ui/common/exp_reward_size_2", "经验"),
      Amount(&RewardRecord::nFame, "image/ui/common/fame_reward_size_2", "名望"),
      [](const core::View&, RewardRecord& record) -> std::optional<Step> {
        // Only the amount is taken out. The rate merely labels it and stays in the record, where
        // it triggers nothing by itself.
        const Number amount = std::exchange(record.nAdviserFame, 0);
        if (amount <= 0) return {};
        return Step{"image/ui/common/fame_reward_size_2", {}, Text("顾问收益(", record.dAdviserRate, ")名望×", amount)};
      },
      Amount(&RewardRecord::nMoney2, "image/ui/common/money2_reward_size_2", "钻石"),
      Amount(&RewardRecord::nEnergy, "image/ui/common/energy_reward_size_2", "体力"),
      Amount(&RewardRecord::nMoney1, "image/ui/common/money1_reward_size_2", "现金"),
      Amount(&RewardRecord::nGardenCoin, "image/ui/garden/garden_money_icon_1_size_2", "花园币"),
      Amount(&RewardRecord::nGardenExp, "image/ui/player/garden_exp_size_1", "花园经验"),
      Amount(&RewardRecord::nGuildMoney, GUILD_COIN_ICON, "学院币"),
      Amount(&RewardRecord::nExtraGuildMoney, GUILD_COIN_ICON, "额外奖励学院币"),
      Costume(&RewardRecord::nCostumeId),
      [&items](const core::View& core, RewardRecord& record) -> std::optional<Step> {
        const std::optional<int> id = std::exchange(record.nItemId, std::nullopt);
        if (!id) return {};
        // The count leaves together with its id. A count without an id is never reached and shows
        // nothing.
        return ItemStep(core, items, *id, std::exchange(record.nItemCount, std::nullopt));
      },
      [](const core::View& core, RewardRecord& record) -> std::optional<Step> {
        const std::optional<int> id = std::exchange(record.nPhotoFrame, std::nullopt);
        if (!id) return {};
        return FrameStep(core, *id, false);
      },
      [](const core::View& core, RewardRecord& record) -> std::optional<Step> {
        const std::optional<int> id = std::exchange(record.nChatPop, std::nullopt);
        if (!id) return {};
        const core::ChatPopSetting* pop = core.Get<core::ChatPop>().GetChatPopSetting(*id);
        // An unknown pop still uses up one opening, with no icon and the layout's own text.
        if (!pop) return Step{"", {}, {}, false};
        return Step{pop->img_frame_left, pop->img_adorn.value_or(""), {}, false};
      },
      Costume(&RewardRecord::nStarCostumeId),
      [](const core::View& core, RewardRecord& record) -> std::optional<Step> {
        const std::optional<int> id = std::exchange(record.nPresentId, std::nullopt);
        if (!id) return {};
        const core::PresentSetting* present = core.Get<core::Present>().GetPresentSetting(*id);
        return Step{present ? present->icon : "", {}, present ? present->name : ""};
      },
      Costume(&RewardRecord::nBabyCostumeId),
      [](const core::View& core, RewardRecord& record) -> std::optional<Step> {
        if (record.tbCostumeList.empty()) return {};
        // One entry from the front for each opening, so three costumes take three. The id is
        // copied first, because erasing ends the life of the element.
        const int id = record.tbCostumeList.front();
        record.tbCostumeList.erase(record.tbCostumeList.begin());
        return Step{COSTUME_ICON, {}, CostumeName(core, id)};
      },
      [&items](const core::View& core, RewardRecord& record) -> std::optional<Step> {
        if (record.tbItemList.empty()) return {};
        const core::ItemStack stack = record.tbItemList.front();
        record.tbItemList.erase(record.tbItemList.begin());
        // A count of zero or less is passed on as missing, so ItemStep shows ×1.
        return ItemStep(core, items, stack.id, stack.count > 0 ? std::optional(stack.count) : std::nullopt);
      },
      [](const core::View&, RewardRecord& record) -> std::optional<Step> {
        const Number amount = std::exchange(record.nBabySkillExp, 0);
        if (amount <= 0) return {};
        // The type is read but not cleared; the amount alone decides whether the step appears.
        return Step{SkillIcon(record.nBabyType), {}, Text(SkillName(record.nBabyType), "×", amount)};
      },
      Favor(&RewardRecord::nAdviserFavor1, "viz"),
      Favor(&RewardRecord::nAdviserFavor2, "vud"),
      Favor(&RewardRecord::nAdviserFavor3, "珀岚"),
  };
}

class RecvReward final : public Window {
 public:
  using Window::Window;

  // The result tells whether there is something to show: true once a step is drawn, false when the
  // record is used up.
  bool OnOpen(const RecvRewardArgs& args) {
    callback_ = args.fnCallback;
    // A copy of its own, because the takers empty it as they go.
    rest_ = args.tbReward;
    // Reads rest_ at the press, after the loop below has taken out the entry on show, so the next
    // opening starts with the one after it.
    OnClick("BtnOk", [this] { game.Get<Ui>().OpenWindow(UI_RECVREWARD, {rest_, callback_}); });

    // The light turns a full round every 4 seconds for as long as the pop-up shows: each round is its own turn, set
    // off by a timer, so that no chain of turns holds up the player.
    const Control light = Bind("ImgBackLight");
    light.RotateTo(360, LIGHT_TURN_SECONDS);
    // The angle has to keep growing: the first turn ends at 360, so the timer aims at 720, then
    // 1080. Aiming at 360 again would leave the light standing.
    SetTimer(LIGHT_TURN_SECONDS, [light, turns = 1]() mutable {
      light.RotateTo(360 * ++turns, LIGHT_TURN_SECONDS);
      return true;
    });
    // Stays hidden unless the step found below brings a second picture.
    Hide("ImgRewardExtra");
    const Control frame = Bind("ImgFrame");
    frame.SetScale(0);
    frame.ScaleTo(1, 1, FRAME_GROW_SECONDS);

    // Stops at the first hit, so later takers leave their fields untouched for the openings to
    // come.
    for (const Taker& take : Takers(game.Get<Item>())) {
      if (const std::optional<Step> step = take(core, rest_)) return Show(*step);
    }
    game.Get<Ui>().SetExclusiveWindowShowed(false);
    // Tells OnClose that this is the end of the record and not a step between two rewards.
    usedUp_ = true;
    return false;
  }

 private:
  // This overload hides the inherited Show, which is why the call for the extra picture names
  // Window.
  bool Show(const Step& step) {
    SetImage("ImgRewardIcon", step.icon);
    if (step.extra) {
      SetImage("ImgRewardExtra", *step.extra);
      Window::Show("ImgRewardExtra");
    }
    if (step.text) SetTxt("TxtDesc", *step.text);
    // The sound loops, so its id is kept for OnClose to stop it.
    if (step.sound) sound_ = game.host.sound.PlaySfx("audio/sound/sound_reward_loop", true);
    return true;
  }

  // A close with rewards left does not run the callback: it has been handed on to the next
  // opening, and running it here too would call it early and more than once.
  void OnClose() override {
    if (sound_) game.host.sound.StopSfx(*std::exchange(sound_, std::nullopt));
    // Taken out first, so that a close set off from inside it can't run it again.
    if (usedUp_) {
      if (const Callback callback = std::exchange(callback_, {})) callback();
    }
    // Runs at each close, whether or not the record is used up.
    game.Get<Msg>().OpenRewardTimer();
  }

  RewardRecord rest_;
  Callback callback_;
  // Set only while a looping sound is playing for this window; emptied when it is stopped.
  std::optional<int> sound_;
  bool usedUp_ = false;
};

}  // namespace

void RegisterRecvReward(Ui& ui) { ui.AddClass<RecvReward>(UI_RECVREWARD); }

}  // namespace perlan::client
