// The fortune-card lottery screen, its card tables: three cards of which the player picks one, shuffled and turned to a
// constellation card with the goods behind it; or ten cards turned at once, after which those of the player's own
// constellation fly into the progress counter. Both end in the bonus list and go back to the pages.
#include <map>

#include "client/item/item.h"
#include "client/lottery/ui/luckycard.h"
#include "client/player/player.h"
#include "common/math.h"
#include "common/time.h"
#include "core/activity/duty.h"
#include "core/avatar/avatar.h"
#include "core/item/item.h"
#include "core/me/me.h"
#include "core/view.h"
#include "host/sound.h"

namespace perlan::client {
namespace {

// Turning a card takes two halves, the back closing and then the face opening, 0.30 together. The
// next card starts after 0.20, so neighbours overlap: card 10 starts at 9 * 0.20 = 1.80 and lies
// open at 2.10.
constexpr Number CARD_CIRCLE_HALF_TIME = 0.15;
constexpr Number CARD_SPACE_TIME = 0.20;
// Flight time and spacing are equal, so a card leaves just as the one before it lands. Three cards
// leave at 0, 0.5 and 1.0, and the last lands at 1.5. Raising only the flight time would put two
// cards in the air at once.
constexpr Number CARD_FLY_TIME = 0.5;
constexpr Number CARD_FLY_SPACE_TIME = 0.5;
constexpr int TEN = 10;
constexpr Number TEN_FACE_SCALE = 0.46;
constexpr Number FLOWN_SCALE = 0.15;
constexpr char MUSIC[] = "audio/music/bgm_constellation";
constexpr Point COUNTER{0.85, 0.15};
constexpr Number CARD_FLOAT = 1;
constexpr Number FLOAT_RISE = 0.01;

// The order counts: picked_ - 1 indexes this array, and index 1 is the middle card on which the
// others gather.
const char* const CARDS[] = {"BtnLeft", "BtnCenter", "BtnRight"};

// Builds one step of an animation. Steps of one list are placed by their delay, not by their
// position in the list, so a sequence has to add up its own delays. p2 stays empty when not given,
// which differs from passing 0.
ActionStep At(std::string control, Act act, Number delay, Number time = 0, Number p1 = 0,
              std::optional<Number> p2 = {}) {
  return {.control = std::move(control), .action = act, .delay = delay, .time = time, .param1 = p1, .param2 = p2};
}

}  // namespace

// Draws of a type that belongs to another are counted under that other type, so single and ten
// draws of one family share the same daily count. The limit takes a batch whole or not at all:
// with a maximum of 100, ten draws after 90 still pass (100 <= 100), after 91 they are refused
// with a notice.
bool LuckyCard::DailyLimitAllows(int type, int draws) {
  const core::LotterySetting* setting = Setting(type);
  const int base = setting && setting->belong ? *setting->belong : type;
  // Read once, so that both ends of the counted range are the same moment.
  const TimeStamp now = game.Now();
  const int today = FloorToInt(core.Get<core::Me>().GetDutyCount(now, now, core::DUTY_CLASS_LOTTERY, base));
  if (today + draws <= core::LOTTERY_DAILY_MAX_COUNT) return true;
  game.Get<Ui>().Notice("提示", "今日购买次数不足！");
  return false;
}

// Runs every check before the pages are hidden, so a refused draw leaves the player where they
// were. Nothing is drawn yet: the request goes out in PickCard, once a card is chosen.
void LuckyCard::StartSingle() {
  const int type = drawType_;
  const core::LotterySetting* setting = Setting(type);
  if (!setting) return;
  const core::LotteryStatus& status = Status(type);
  const bool dailyFree = setting->daily_free && IsNewDay(status.tbLastTime, game.Now(), core::Resets::OnOtherDay);
  // Any one of three reasons makes the draw free: the daily one, the timed one (not for
  // LOTTERY_TYPE_MONEY1), or a full progress counter. A times_free of 0 is reached by a progress
  // of 0 already, so such a type is free each time, which matches the 免费 shown in place of its
  // counter.
  const bool free =
      dailyFree || (type != core::LOTTERY_TYPE_MONEY1 && TimedFreeDue(type)) || status.nProgress >= setting->times_free;
  // A single ticket covers the draw, so money is looked at only when the draw is neither free nor
  // ticketed.
  if (!free && Tickets(type) < 1) {
    if (page_ == 1) ClassicDiscounts();
    const core::LotteryPrice price = core.Get<core::Lottery>().GetLotteryPrice(*setting, game.Now());
    if (!game.Get<Player>().CheckMoney(price.cash, price.diamonds, Keep([this] { ShowSelect(); }))) return;
  }
  if (!DailyLimitAllows(type, 1)) return;
  brag_ = false;
  Hide("ImgSelectBg", "ImgNewCardBg", "WndPublic", "ImgSelectBgDown");
  Show("ImgWitch");
  Hide("ImgDialog");
  WitchSpeaks();
  Show("PnlCards");
  const bool diamond = type == core::LOTTERY_TYPE_MONEY2;
  const std::string middle =
      diamond ? "image/ui/item/item_yellow_middle_card" : "image/ui/item/item_augury_crad_middle";
  const std::string side = diamond ? "image/ui/item/item_yellow_side_card" : "image/ui/item/item_augury_crad_right";
  // The cards of the last draw were gathered and faded: lay them out afresh in their row.
  if (cardRow_.empty()) {
    // Positions are recorded on the first draw only, before the float or the gathering has moved a
    // card. Recorded later, they would hold wherever the last animation left the cards.
    for (const char* card : CARDS) cardRow_.push_back(Bind(card).GetPosition());
  }
  for (int card = 0; card < 3; ++card) {
    const std::string picture = card == 1 ? middle : side;
    const Button button = Bind<Button>(CARDS[card]);
    button.SetImages({.normal = picture, .down = picture + "_hl", .selected = picture + "_hl"});
    // The other draws' side cards are one picture, mirrored on the right.
    button.SetScale(card == 2 && !diamond ? -1 : 1, 1);
    // Has to come before Float, which takes the position it finds as the resting place.
    button.SetPosition(cardRow_[card]);
    button.SetOpacity(1);
    button.Show();
  }
  // A visit that ended without an answer may have left the float running; a second timer would
  // move the same cards alongside the first.
  EndTimer(cardFloat_);
  cardFloat_ = Float({CARDS[0], CARDS[1], CARDS[2]}, CARD_FLOAT);
  Hide("ImgCardEffect", "ImgClickEffect", "ImgCardRewardEffect", "PnlReward");
  // From here a tap counts as a pick.
  touchable_ = true;
}

// card counts from 1. The first tap switches touchable_ off, so a quick second tap can't send
// another draw; it comes back on in Reveal, where the next tap takes the card.
void LuckyCard::PickCard(int card) {
  if (!touchable_ || !IsOpen()) return;
  touchable_ = false;
  picked_ = card;
  const core::LotterySetting* setting = Setting(drawType_);
  // Read before the draw is sent, because the record already includes the result when the answer
  // arrives. A full counter is spent by this draw, so its cost comes off first: with times_free
  // 10, a progress of 10 shows as 0 and 12 as 2.
  startProgress_ = Status(drawType_).nProgress;
  if (setting && startProgress_ >= setting->times_free) startProgress_ -= setting->times_free;
  WitchStops();
  // Taps are off by now and no answer would turn them on again, so a draw that can't be sent
  // closes the screen.
  if (!game.Get<Item>().Lottery(drawType_, astro_.value_or(0))) return Close();
  game.Get<Ui>().ShowWaiting();
}

// A visit that picked no card deals none: on a slow link the player may have left the cards and come back before the
// answer. The draw is credited by its pick all the same.
void LuckyCard::DoShuffleCards(const core::LotteryReward& card) {
  // Comes before the check on the pick, so the waiting sign goes away even when no card is dealt.
  game.Get<Ui>().CloseWaiting();
  if (picked_ < 1 || picked_ > Count(CARDS)) return;
  card_ = card;
  // The float has to end in both its parts, the timer that starts new rounds and the round under
  // way, or it would pull at the cards while GatherCards moves them.
  EndTimer(cardFloat_);
  for (const char* name : CARDS) Bind(name).StopActions();
  const Image flash = Bind<Image>("ImgClickEffect");
  flash.SetPosition(Bind(CARDS[picked_ - 1]).GetPosition());
  // The flash ends each run at 1.5, so it is set back before it grows again.
  flash.SetScale(1);
  flash.Show();
  Bind<Image>("ImgClickEffectStars").SetImage("image/ui/stage/stage_disperse_star_light");
  Bind<Image>("ImgClickEffectStars").PlayOnce();
  flash.SpawnActions({At("ImgClickEffect", Act::SCALE_TO, 0, 0.2, 1.5), At("ImgClickEffect", Act::HIDE, 0.2)},
                     Keep([this] { GatherCards(); }));
}

// Back in their row, then the side cards slide to the middle while all three fade.
void LuckyCard::GatherCards() {
  // The first 0.1 brings each card from its floating height back to its row, and the second 0.1
  // slides and fades it. Cards end up hidden, transparent and all in the middle, which is why
  // StartSingle resets position, opacity and visibility.
  const Point middle = cardRow_[1];
  ActionList steps;
  for (int card = 0; card < 3; ++card) {
    const char* name = CARDS[card];
    steps.push_back(At(name, Act::MOVE_TO, 0, 0.1, cardRow_[card].x, cardRow_[card].y));
    steps.push_back(At(name, Act::MOVE_TO, 0.1, 0.1, middle.x, middle.y));
    steps.push_back(At(name, Act::FADE_TO, 0.1, 0.1, 0));
    steps.push_back(At(name, Act::HIDE, 0.2));
  }
  Bind("PnlCards").SpawnActions(steps, Keep([this] { RevealEffect(); }));
}

void LuckyCard::RevealEffect() {
  const Image effect = Bind<Image>("ImgCardEffect");
  effect.SetImage("image/ui/item/item_effect_augury_crad");
  effect.Show();
  effect.PlayOnce();
  PlaySfx("audio/sound/sound_cardfly");
  const Control reward = Bind("ImgCardRewardEffect");
  // Starts small and high on the screen. After a pause of 0.5 it drops to the middle by 0.8, then
  // grows to full size by 1.05, the moment its two full turns also end (0.5 + 0.55).
  reward.SetScale(0.1);
  reward.SetPosition({0.5, 0.2});
  reward.SpawnActions(
      {At("ImgCardRewardEffect", Act::SHOW, 0.5), At("ImgCardRewardEffect", Act::MOVE_TO, 0.5, 0.3, 0.5, 0.5),
       At("ImgCardRewardEffect", Act::ROTATE_TO, 0.5, 0.55, 720),
       At("ImgCardRewardEffect", Act::SCALE_TO, 0.8, 0.25, 1)},
      Keep([this] { Reveal(); }));
}

void LuckyCard::Reveal() {
  Bind("ImgCardRewardEffect")
      .SpawnActions(
          {At("ImgCardRewardEffect", Act::SCALE_TO, 0, 1, 100), At("ImgCardRewardEffect", Act::FADE_TO, 0, 1, 0)});
  Show("PnlReward");
  const Control sign = Bind("ImgConstellation");
  // TakeCard leaves the sign shrunk, hidden and perhaps at the counter, so size, place and
  // visibility are restored for each reveal.
  sign.SetScale(1);
  sign.SetPosition({0.5, 0.5});
  sign.Show();
  // One very long turn stands in for an endless one: 1800000 over 144000 is a steady 12.5 per unit
  // of time. The two lights turn in opposite directions at the same speed.
  Bind("ImgBgLight1").RotateTo(1800000, 144000);
  Bind("ImgBgLight2").RotateTo(-1800000, 144000);
  // The lights depend on the level of the goods, a costume going before an item. Goods the player
  // already owned count like new ones. Money alone, or an id without settings, stays at level 0
  // and gets no light.
  int level = 0;
  if (const std::optional<int> costume = card_.costume ? card_.costume : card_.exist_costume) {
    const core::CostumeSetting* setting = core.Get<core::Avatar>().GetCostumeSetting(*costume);
    level = setting ? setting->level : 0;
  } else if (const std::optional<int> item = card_.item ? std::optional(card_.item->id) : card_.exist_item) {
    const core::ItemSetting* setting = core.Get<core::Item>().GetItemSetting(*item);
    level = setting ? setting->level : 0;
  }
  // The thresholds build on each other: level 3 shows no light, level 4 or 5 the first, level 6
  // both.
  SetVisible("ImgBgLight1", level >= 4);
  SetVisible("ImgBgLight2", level >= 6);
  const core::LotterySetting* setting = Setting(drawType_);
  const int times = setting ? setting->times_free : 0;
  const bool cash = drawType_ == core::LOTTERY_TYPE_MONEY1;
  const Progress bar = Bind<Progress>("PrgReward");
  bar.SetImage(cash ? "image/ui/common/prg_white_purple_size_1_9sprite"
                    : "image/ui/common/prg_white_pink_size_1_9sprite");
  SetImage("ImgRewardPrgCard", cash ? "image/ui/common/white_purple_star" : "image/ui/common/white_star");
  SetVisible("PrgReward", times > 0);
  // Shows the counter as it stood before this draw, for example 3/10 as 0.3; CounterArrived brings
  // it up to date when the sign lands. The test on times also keeps the division away from zero.
  if (times > 0) bar.SetProgress(static_cast<Number>(startProgress_) / times);
  SetTxt("TxtRewardPrg", times > 0 ? Text(startProgress_, "/", times) : std::string("免费"));
  ShowSign(card_.astro, 0);
  Hide("ImgRewardPrgEffect");
  // The next tap now belongs to TakeCard.
  touchable_ = true;
}

// The single card's face, or with a number one of the ten.
void LuckyCard::ShowSign(std::optional<int> astro, int card) const {
  const std::string number = card ? Text(card) : "";
  // Two empty optionals compare equal, so without the first test a card with no constellation
  // would pass for the player's own whenever the player has none set.
  const bool own = astro && astro == astro_;
  SetImage(Text("ImgConstellation", number),
           own ? "image/ui/item/item_senior_constellation_card" : "image/ui/item/item_constellation_card");
  // Without a known sign only the card picture is set, and the icon and texts keep what they held.
  const AstroSign* sign = astro ? game.Get<Item>().GetAstroSetting(*astro) : nullptr;
  if (!sign) return;
  SetImage(Text("ImgConstellationIcon", number), sign->pic);
  SetTxt(Text("TxtConstellationName", number), sign->name);
  // The description is drawn at random on each call, so the same sign can show different lines.
  // Pick is reached only with a list that has entries.
  SetTxt(Text("TxtConstellationDesc", number), sign->descList.empty() ? "" : Math::Pick(game.random, sign->descList));
}

// Describes goods the player already owns together with what they are exchanged for. The matching
// exist_ field must be set, as it is read without a test; ExistOf and TakeCard check it first.
// With no exchange on record, the gem fields stay 0.
BonusEntry LuckyCard::ExistEntry(const core::LotteryReward& card, int type, bool costume) const {
  const int id = costume ? *card.exist_costume : *card.exist_item;
  const core::ExistExchange* exchange = costume ? core.Get<core::Lottery>().GetExistCostumeExchange(id)
                                                : core.Get<core::Lottery>().GetExistUniqueItemExchange(id);
  return {.type = costume ? BonusType::ExistCostume : BonusType::ExistItem,
          .id = id,
          .limit = costume ? core.Get<core::Lottery>().IsRareCostume(type, id)
                           : core.Get<core::Lottery>().IsRareItem(type, id),
          .gem_id = exchange ? exchange->item : 0,
          .gem_count = exchange ? exchange->count : 0};
}

// Gives at most one entry, the costume going before the item, and none when the goods have no
// exchange. FlyTen relies on that to keep one entry per card.
std::optional<BonusEntry> LuckyCard::ExistOf(const core::LotteryReward& card, int type) const {
  if (card.exist_costume && core.Get<core::Lottery>().GetExistCostumeExchange(*card.exist_costume)) {
    return ExistEntry(card, type, true);
  }
  if (card.exist_item && core.Get<core::Lottery>().GetExistUniqueItemExchange(*card.exist_item))
    return ExistEntry(card, type, false);
  return {};
}

// Both tables end here. The callback runs when the bonus list is done with: it stops the loop,
// shows the pages and starts the screen's music again.
void LuckyCard::OpenBonus(std::vector<BonusEntry> list) {
  game.Get<Ui>().OpenWindow(UI_BONUS,
                            {.tbList = std::move(list), .fnCallback = Keep([this] {
                                                          // rewardLoop_ is read when the callback runs, not
                                                          // when it is made, so it finds the handle that is
                                                          // stored after the window opens. Swapping in 0 keeps
                                                          // an old handle from being stopped a second time.
                                                          game.host.sound.StopSfx(std::exchange(rewardLoop_, 0));
                                                          ShowSelect();
                                                          game.host.sound.PlayMusic(MUSIC, true);
                                                        })});
  rewardLoop_ = game.host.sound.PlaySfx("audio/sound/sound_reward_loop", true);
  PlaySfx("audio/sound/sound_star");
}

// Shrinks the sign first and does the rest when that ends. A sign of the player's own
// constellation then flies to the counter, any other just disappears. The bonus list doesn't wait
// for the flight, which starts 0.5 later and plays on after the list has opened.
void LuckyCard::TakeCard() {
  if (!touchable_) return;
  touchable_ = false;
  Bind("ImgConstellation")
      .ScaleTo(0.5, 0.5, 0.2, Keep([this] {
                 // card_.astro is tested first for the same reason as in ShowSign: two missing
                 // values would count as a match.
                 const bool own = card_.astro && card_.astro == astro_;
                 if (own) {
                   Bind("ImgConstellation")
                       .SpawnActions({At("ImgConstellation", Act::MOVE_TO, 0.5, 0.5, COUNTER.x, COUNTER.y),
                                      At("ImgConstellation", Act::ROTATE_TO, 0.5, 0.5, 720),
                                      At("ImgConstellation", Act::SCALE_TO, 0.5, 0.5, FLOWN_SCALE),
                                      At("ImgConstellation", Act::HIDE, 1.0)},
                                     Keep([this] { CounterArrived(); }));
                 } else {
                   Hide("ImgConstellation");
                 }
                 std::vector<BonusEntry> list;
                 // The tests from here on are independent, so one card can add several entries:
                 // exchange_stuff together with an item and money gives three. Their order here is
                 // their order in the list.
                 if (card_.exchange_stuff)
                   list.push_back(ItemBonus(card_.exchange_stuff->id, card_.exchange_stuff->count));
                 if (card_.costume) {
                   list.push_back({.type = BonusType::Costume,
                                   .id = *card_.costume,
                                   .limit = core.Get<core::Lottery>().IsRareCostume(drawType_, *card_.costume)});
                 }
                 if (card_.item) {
                   BonusEntry item = ItemBonus(card_.item->id, card_.item->count);
                   item.limit = core.Get<core::Lottery>().IsRareItem(drawType_, card_.item->id);
                   list.push_back(item);
                 }
                 // A missing amount and an amount of 0 are treated alike, so neither adds an
                 // entry.
                 if (card_.money1.value_or(0) > 0) list.push_back(AmountBonus(BonusType::Money1, *card_.money1));
                 if (card_.money2.value_or(0) > 0) list.push_back(AmountBonus(BonusType::Money2, *card_.money2));
                 if (card_.exist_costume && core.Get<core::Lottery>().GetExistCostumeExchange(*card_.exist_costume)) {
                   list.push_back(ExistEntry(card_, drawType_, true));
                 }
                 if (card_.exist_item && core.Get<core::Lottery>().GetExistUniqueItemExchange(*card_.exist_item)) {
                   list.push_back(ExistEntry(card_, drawType_, false));
                 }
                 Hide("ImgRewardHintBg");
                 OpenBonus(std::move(list));
               }));
}

// The counter shows the progress as the rule left it.
void LuckyCard::CounterArrived() {
  Bind("ImgRewardPrgCard")
      .SpawnActions({At("ImgRewardPrgCard", Act::SCALE_TO, 0, 0.2, 1.2),
                     At("ImgRewardPrgCard", Act::SCALE_TO, 0.2, 0.2, 1), At("TxtRewardPrg", Act::SCALE_TO, 0, 0.2, 1.2),
                     At("TxtRewardPrg", Act::SCALE_TO, 0.2, 0.2, 1)});
  Bind<Image>("ImgRewardPrgEffect").Show();
  Bind<Image>("ImgRewardPrgEffect").PlayOnce();
  const core::LotterySetting* setting = Setting(drawType_);
  const int times = setting ? setting->times_free : 0;
  // Read again from the record, which the answer has updated, while startProgress_ still holds the
  // value from before the draw.
  const int progress = Status(drawType_).nProgress;
  // Only the bar is capped. A progress of 12 with times_free 10 fills the bar to 1 while the text
  // reads 12/10.
  if (times > 0) Bind<Progress>("PrgReward").SetProgress(static_cast<Number>(std::min(progress, times)) / times);
  SetTxt("TxtRewardPrg", times > 0 ? Text(progress, "/", times) : std::string("免费"));
}

// Offered only for types that belong to another, whose counter the ten cards feed. As with a
// single draw, the checks come before the pages are hidden, and the request waits for the first
// tap on the table.
void LuckyCard::StartTen() {
  const int type = drawType_;
  const core::LotterySetting* setting = Setting(type);
  if (!setting || !setting->belong) return;
  const int base = *setting->belong;
  // Tickets pay for the ten only as a full set: nine tickets still lead to the price in diamonds.
  // Without a known price the draw doesn't start.
  if (Tickets(type) < TEN) {
    if (!tenPrice_ || !game.Get<Player>().CheckMoney(0, *tenPrice_, Keep([this] { ShowSelect(); }))) return;
  }
  if (!DailyLimitAllows(type, TEN)) return;
  brag_ = false;
  Hide("ImgSelectBg", "ImgNewCardBg", "WndPublic", "ImgSelectBgDown");
  Show("ImgWitch", "PnlTenReward");
  Hide("ImgDialog");
  tenTaps_ = true;
  tenStep_ = 0;
  for (int card = 1; card <= TEN; ++card) {
    const Control back = Bind("ImgTenCardBg", card);
    // The last turn closed the backs to zero width, so they are opened again. The faces start at
    // zero width but full height, ready to be widened when their card turns.
    back.SetScale(1, 1);
    back.Show();
    Bind("ImgConstellation", card).SetScale(0, TEN_FACE_SCALE);
  }
  const core::LotterySetting* baseSetting = Setting(base);
  // Progress is taken from the type this one belongs to, before the draw is sent. FlyTen counts on
  // from it.
  tenProgress_ = Status(base).nProgress;
  tenTimesFree_ = baseSetting ? baseSetting->times_free : 0;
  const Progress bar = Bind<Progress>("PrgTenReward");
  bar.SetImage("image/ui/common/prg_white_pink_size_1_9sprite");
  SetVisible("PrgTenReward", tenTimesFree_ > 0);
  if (tenTimesFree_ > 0) bar.SetProgress(static_cast<Number>(std::min(tenProgress_, tenTimesFree_)) / tenTimesFree_);
  SetTxt("TxtTenRewardPrg", tenTimesFree_ > 0 ? Text(tenProgress_, "/", tenTimesFree_) : std::string("免费"));
  Hide("ImgTenRewardPrgEffect", "ImgBgLight3", "ImgBgLight4");
}

// One tap handler serves the whole table, and tenStep_ decides what a tap means. The first tap
// sends the draw and blocks further taps until the cards have turned; the next starts the flight.
void LuckyCard::TapTen() {
  if (!tenTaps_) return;
  if (tenStep_ == 0) {
    if (!game.Get<Item>().LotteryTen(drawType_, astro_.value_or(0))) return Close();
    game.Get<Ui>().ShowWaiting();
    tenTaps_ = false;
    tenStep_ = 1;
  } else if (tenStep_ == 1) {
    tenStep_ = 2;
    FlyTen();
  } else {
    tenStep_ = 0;
  }
}

// The same reward doesn't always land on the same place.
void LuckyCard::DoCircleTenCard(const std::vector<core::LotteryReward>& cards) {
  game.Get<Ui>().CloseWaiting();
  // Has to be read before the shuffle, after which the first card may be any of them. It is taken
  // once for the whole draw, not once per card.
  tenStuff_ = cards.empty() ? std::nullopt : cards.front().exchange_stuff;
  // Sorting by a random key shuffles the cards. It takes a multimap because two cards may get the
  // same key, and a plain map would drop the second of them.
  std::multimap<int, core::LotteryReward> shuffled;
  for (const core::LotteryReward& card : cards) shuffled.emplace(game.random.Random(10000), card);
  tenCards_.clear();
  for (const auto& [key, card] : shuffled) tenCards_.push_back(card);
  tenTaps_ = false;
  PlaySfx("audio/sound/sound_cardfly");
  const int count = std::min(Count(tenCards_), TEN);
  // With no card to turn, no animation would end and unlock the taps, so it is done here.
  if (count == 0) {
    tenTaps_ = true;
    return;
  }
  for (int card = 1; card <= count; ++card) {
    ShowSign(tenCards_[card - 1].astro, card);
    // Card 3 starts at 0.40: its back narrows until 0.55, then its face widens until 0.70.
    const Number start = (card - 1) * CARD_SPACE_TIME;
    // Both steps change the width only, which looks like a card turning over. The face waits for
    // the back to close, or both would show at once. Only the last card gets a callback, so taps
    // come back when the whole row is open.
    Bind("ImgTenCardBg", card)
        .SpawnActions({At(Text("ImgTenCardBg", card), Act::SCALE_TO, start, CARD_CIRCLE_HALF_TIME, 0, 1),
                       At(Text("ImgConstellation", card), Act::SCALE_TO, start + CARD_CIRCLE_HALF_TIME,
                          CARD_CIRCLE_HALF_TIME, TEN_FACE_SCALE, TEN_FACE_SCALE)},
                      card == count ? Keep([this] { tenTaps_ = true; }) : Callback());
  }
}

// Walks the cards once for two purposes: it sends those of the player's constellation to the
// counter one after another, and it gathers the bonus list. The list opens straight away, while
// the flights go on by their own delays.
void LuckyCard::FlyTen() {
  tenTaps_ = false;
  std::vector<BonusEntry> list;
  if (tenStuff_) list.push_back(ItemBonus(tenStuff_->id, tenStuff_->count));
  Hide("ImgTenRewardHintBg");
  Number delay = 0;
  int flying = 0;
  const int count = std::min(Count(tenCards_), TEN);
  for (int card = 1; card <= count; ++card) {
    const core::LotteryReward& drawn = tenCards_[card - 1];
    const std::string face = Text("ImgConstellation", card);
    // The delay grows only with cards that fly, so the others leave no gaps: if cards 2 and 7
    // match, they leave at 0 and 0.5.
    if (drawn.astro && drawn.astro == astro_) {
      ++flying;
      Bind(face).SpawnActions(
          {At(face, Act::MOVE_TO, delay, CARD_FLY_TIME, COUNTER.x, COUNTER.y),
           At(face, Act::ROTATE_TO, delay, CARD_FLY_TIME, 720),
           At(face, Act::SCALE_TO, delay, CARD_FLY_TIME, FLOWN_SCALE), At(face, Act::HIDE, delay + CARD_FLY_TIME)},
          Keep([this] {
            // Runs once per landed card, so the counter climbs in step with the arrivals. It
            // counts by itself because the record already holds the final figure. From 8/10, three
            // cards show 9/10, 10/10 and 11/10, the bar staying full for the last.
            ++tenProgress_;
            if (tenTimesFree_ > 0) {
              Bind<Progress>("PrgTenReward")
                  .SetProgress(static_cast<Number>(std::min(tenProgress_, tenTimesFree_)) / tenTimesFree_);
              SetTxt("TxtTenRewardPrg", Text(tenProgress_, "/", tenTimesFree_));
            }
            Bind("ImgTenRewardPrgCard")
                .SpawnActions({At("ImgTenRewardPrgCard", Act::SCALE_TO, 0, 0.2, 1.2),
                               At("ImgTenRewardPrgCard", Act::SCALE_TO, 0.2, 0.2, 1),
                               At("TxtTenRewardPrg", Act::SCALE_TO, 0, 0.2, 1.2),
                               At("TxtTenRewardPrg", Act::SCALE_TO, 0.2, 0.2, 1)});
            Bind<Image>("ImgTenRewardPrgEffect").Show();
            Bind<Image>("ImgTenRewardPrgEffect").PlayOnce();
          }));
      delay += CARD_FLY_SPACE_TIME;
    } else {
      Hide(face);
    }
    // A chain, unlike the separate tests in TakeCard: each of the ten cards adds one entry at
    // most, the first kind that fits.
    if (drawn.item) {
      BonusEntry item = ItemBonus(drawn.item->id, drawn.item->count);
      item.limit = core.Get<core::Lottery>().IsRareItem(drawType_, drawn.item->id);
      list.push_back(item);
    } else if (drawn.costume) {
      list.push_back({.type = BonusType::Costume,
                      .id = *drawn.costume,
                      .limit = core.Get<core::Lottery>().IsRareCostume(drawType_, *drawn.costume)});
    } else if (const std::optional<BonusEntry> exist = ExistOf(drawn, drawType_)) {
      list.push_back(*exist);
    } else if (drawn.money1.value_or(0) > 0) {
      list.push_back(AmountBonus(BonusType::Money1, *drawn.money1));
    }
  }
  if (flying == 0) tenTaps_ = true;
  Show("ImgBgLight3", "ImgBgLight4");
  Bind("ImgBgLight3").RotateTo(1800000, 144000);
  Bind("ImgBgLight4").RotateTo(-1800000, 144000);
  OpenBonus(std::move(list));
}

// Picks what the witch says as the table opens. A player without a draw of either money type gets
// the guide, one without a constellation is asked about it, and both texts stay up until
// WitchStops. Everyone else gets the changing random lines.
void LuckyCard::WitchSpeaks() {
  const WitchDialogTable& dialog = game.Get<Item>().GetWicthDialog();
  const auto keyed = [this, &dialog](const char* key) {
    // A key missing from the table gives an empty bubble, not an error.
    const std::string* text = Find(dialog.byType, key);
    SetTxt("TxtDialog", text ? *text : "");
    const Control bubble = Bind("ImgDialog");
    bubble.SetScale(0);
    bubble.Show();
    bubble.ScaleTo(1, 1, 0.2);
  };
  const bool neverDrawn =
      !Status(core::LOTTERY_TYPE_MONEY1).tbLastTime && !Status(core::LOTTERY_TYPE_MONEY2).tbLastTime;
  if (neverDrawn) return keyed("guide");
  if (!astro_) return keyed("astro");
  WitchLine(0.1);
}

// Each line sets the timer for the next, so one call keeps the witch talking until WitchStops ends
// the timer. An empty list of lines ends the chain as well.
void LuckyCard::WitchLine(Number delay) {
  // Makes sure that only one chain runs, even when the table is opened again while an older one is
  // waiting.
  EndTimer(dialogTimer_);
  dialogTimer_ = SetTimer(delay, [this] {
    const WitchDialogTable& dialog = game.Get<Item>().GetWicthDialog();
    if (dialog.random.empty()) return;
    SetTxt("TxtDialog", Math::Pick(game.random, dialog.random));
    const Control bubble = Bind("ImgDialog");
    bubble.SetScale(0);
    bubble.Show();
    // The bubble is closed at 7.7 + 0.1 = 7.8, just before the earliest next line at 8. With a
    // longer display or a shorter wait, the old closing step could shrink the new line.
    bubble.SpawnActions({At("ImgDialog", Act::SCALE_TO, 0, 0.2, 1), At("ImgDialog", Act::SCALE_TO, 7.7, 0.1, 0)});
    WitchLine(game.random.Random(8, 12));
  });
}

// Up and down, each way in `each` seconds, until the timer ends; the first rise starts at once.
TimerId LuckyCard::Float(std::vector<std::string> controls, Number each) {
  std::vector<Point> rest;
  // Resting places are taken once, up front. Reading them anew each round would pick up a card
  // still on its way, and the cards would slowly drift. They are also read before controls is
  // moved into the lambda.
  for (const std::string& name : controls) rest.push_back(Bind(name).GetPosition());
  const auto once = [this, controls = std::move(controls), rest = std::move(rest), each] {
    for (int n = 0; n < Count(controls); ++n) {
      const Point at = rest[n];
      Bind(controls[n])
          .SpawnActions({At(controls[n], Act::MOVE_TO, 0, each, at.x, at.y + FLOAT_RISE),
                         At(controls[n], Act::MOVE_TO, each, each, at.x, at.y)});
    }
  };
  once();
  // A round is one rise and one fall, so the timer repeats every 2 * each: with 1 per way, a card
  // is 0.01 higher at 1, back at 2, and the next round starts there. The lambda holds its own
  // copies of names and places, as it outlives this call.
  return SetTimer(2 * each, [once] {
    once();
    return true;
  });
}

void LuckyCard::WitchStops() {
  // The timer goes first, or a waiting line could open the bubble again. Stopping the actions then
  // drops the closing step still pending at 7.7, so only the shrink below acts on the bubble.
  EndTimer(dialogTimer_);
  const Control bubble = Bind("ImgDialog");
  bubble.StopActions();
  bubble.ScaleTo(0, 0, 0.2);
}

}  // namespace perlan::client
