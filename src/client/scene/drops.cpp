/*
 * Turns rewards into objects on the stage and handles the purchase of scenes. DropObj looks up how
 * a type is drawn and split, cuts the amount into piles and adds one reward per pile, each
 * carrying its own encoded share. OfferScene asks the player first and sends the purchase from the
 * message box's callback.
 */
#include "client/runtime/client.h"
#include "client/scene/script.h"
#include "core/player/player.h"
#include "core/player/protocol.h"

namespace perlan::client {
namespace {

constexpr Point FAME_BAR{0.035, 0.95};
constexpr int MAX_COUNTED_OBJECTS = 5;

// Piles splits by hundreds, tens and ones, Count gives up to five objects of the same look, and
// Whole puts the full amount into one object.
enum class Split { Piles, Count, Whole };

struct DropLook {
  core::DropType type;
  Split split;
  std::string_view picture;  // "%d" is the size of a pile
};

constexpr std::array<DropLook, 21> DROP_LOOKS{{
    {core::PLAYER_DROP_EXP, Split::Piles, "image/scene/obj/img_obj_exp%d"},
    {core::PLAYER_DROP_ENERGY, Split::Count, "image/scene/obj/img_obj_energy"},
    {core::PLAYER_DROP_MONEY1, Split::Piles, "image/scene/obj/img_obj_money1_%d"},
    {core::PLAYER_DROP_MONEY2, Split::Whole, "image/scene/obj/img_obj_money2"},
    {core::PLAYER_DROP_FAME, Split::Piles, "image/scene/obj/img_obj_fame%d"},
    {core::PLAYER_DROP_FAVOR, Split::Piles, "image/scene/obj/img_obj_love%d"},
    {core::PLAYER_DROP_JOBSTAR, Split::Count, "image/scene/obj/img_obj_job_star"},
    {core::PLAYER_DROP_PARTYSTAR, Split::Count, "image/scene/obj/img_obj_party_star"},
    {core::PLAYER_DROP_DATESTAR, Split::Count, "image/scene/obj/img_obj_date_star"},
    {core::PLAYER_DROP_DECORATE, Split::Piles, "image/scene/obj/img_obj_decorate%d"},
    {core::PLAYER_DROP_ITEM, Split::Whole, "image/scene/obj/item_box_size_2"},
    {core::PLAYER_DROP_BABYEXP_BOY, Split::Piles, "image/scene/obj/img_obj_boy_exp_size_%d"},
    {core::PLAYER_DROP_BABYEXP_GIRL, Split::Piles, "image/scene/obj/img_obj_girl_exp_size_%d"},
    {core::PLAYER_DROP_BABYSKILL_DANCE, Split::Piles, "image/scene/obj/img_obj_baby_dance%d"},
    {core::PLAYER_DROP_BABYSKILL_CHARM, Split::Piles, "image/scene/obj/img_obj_baby_charm%d"},
    {core::PLAYER_DROP_BABYSKILL_MUSIC, Split::Piles, "image/scene/obj/img_obj_baby_music%d"},
    {core::PLAYER_DROP_BABYSKILL_ACTING, Split::Piles, "image/scene/obj/img_obj_baby_show%d"},
    {core::PLAYER_DROP_BABYCLOSE_BOY, Split::Piles, "image/scene/obj/son_relationship%d"},
    {core::PLAYER_DROP_BABYCLOSE_GIRL, Split::Piles, "image/scene/obj/daughter_relationship%d"},
    {core::GARDEN_DROP_EXP, Split::Piles, "image/scene/obj/garden_exp_icon%d"},
    {core::GARDEN_DROP_SWEAT, Split::Piles, "image/scene/obj/garden_work_size_%d"},
}};

struct Pile {
  Number amount = 0;
  int size = 1;
};

// Hundreds, tens and ones: of each, five make one pile and the rest another. A fraction lies with the ones.
std::vector<Pile> SplitIntoPiles(Number amount) {
  std::vector<Pile> piles;
  // Units go from large to small, each taking its share off the amount. 273 gives 200 in size 3,
  // then 50 and 20 in size 2, then 3 in size 1.
  for (const auto& [size, unit] : {std::pair{3, 100.0}, {2, 10.0}, {1, 1.0}}) {
    // Hundreds have no upper limit, so 1200 gives piles of 500 and 700. The ones take all that is
    // left, so 0.5 still becomes a pile.
    const Number share = size == 1 ? amount : std::floor(amount / unit) * unit;
    const Number five = share >= 5 * unit ? 5 * unit : 0;
    if (five > 0) piles.push_back({five, size});
    // A share of 0 adds no pile here, as `five` is 0 too.
    if (share > five) piles.push_back({share - five, size});
    amount -= share;
  }
  return piles;
}

std::vector<Pile> SplitByCount(Number amount) {
  // The lower bound gives an amount below 1 one object, and it keeps front() valid below.
  const int objects = std::clamp(FloorToInt(amount), 1, MAX_COUNTED_OBJECTS);
  std::vector<Pile> piles(objects, {.amount = 1});
  // The first object carries whatever the others don't, so the sum stays exact: 8 gives 4, 1, 1,
  // 1, 1 and 2.5 gives 1.5, 1.
  piles.front().amount = amount - (objects - 1);
  return piles;
}

std::vector<Pile> SplitUp(Split split, Number amount) {
  // Without this, SplitByCount would make an object even of 0, and Whole would drop an empty one.
  if (amount <= 0) return {};
  if (split == Split::Whole) return {{amount}};
  return split == Split::Piles ? SplitIntoPiles(amount) : SplitByCount(amount);
}

}  // namespace

void SceneDrops::DropObj(core::DropType type, Number amount, std::optional<Spot> spot) {
  DropObj(type, 0, amount, spot);
}

void SceneDrops::DropObj(core::DropType type, int id, Number amount, std::optional<Spot> spot) {
  // The type changes before the lookup, so the picture, the split, the target and the encoded
  // record all follow fame once experience is full.
  if (type == core::PLAYER_DROP_EXP && core.Get<core::Me>().IsExpFull()) type = core::PLAYER_DROP_FAME;
  // Each type that can drop needs a row in DROP_LOOKS, or this check fails.
  const DropLook& look = Require(FindBy(DROP_LOOKS, &DropLook::type, type), Text("未知的掉落奖励类型", type, "！"));
  // Items may have a picture of their own, chosen by id. With no function set, or an empty answer,
  // the table's box is used.
  std::string picture = type == core::PLAYER_DROP_ITEM && itemPicture_ ? itemPicture_(id) : "";
  if (picture.empty()) picture = look.picture;
  const std::optional<Point> flyTo = type == core::PLAYER_DROP_FAME ? std::optional(FAME_BAR) : std::nullopt;
  for (const Pile& pile : SplitUp(look.split, amount)) {
    // The size from 1 to 3 picks the picture, as in "img_obj_exp3" for hundreds. The record holds
    // this pile's amount, not the total.
    stage.AddReward(ReplaceFirst(picture, "%d", Text(pile.size)), spot, Encode(core::DropRecord{type, pile.amount, id}),
                    flyTo);
  }
}

bool SceneDrops::IsUnboughtScene(std::string_view name) const { return core.Get<core::Me>().IsUnboughtScene(name); }

// Buying doesn't go there; the player chooses the scene again.
void SceneDrops::OfferScene(const std::string& name) {
  const Number price = core.Get<core::Player>().GetScenePrice(name);
  // Name and price are copied, because the answer comes after this function may have returned. The
  // price checked is thus the one the player was shown.
  const auto answered = [this, name, price](int button) {
    // The order matters: the purchase is posted only after the player agreed and the money check
    // passed, and the notice follows only if the post succeeded.
    if (button != 1 || !game.Get<Ui>().shared.CheckMoney(0, price) || !BuyCostMoneyScene(name)) return;
    game.Get<Ui>().Notice("场景购买", Text("恭喜你获得“", scene.GetSceneDesc(name), "”场景"));
  };
  game.Get<Ui>().MsgBox("场景购买", Text("是否花费", price, "钻石购买该场景？"),
                        {.nType = MB_OKCANCEL, .bNoSfx = true, .fnCallback = answered});
}

bool SceneDrops::BuyCostMoneyScene(const std::string& name) {
  return game.Get<Client>().PostSync(core::action::BUY_SCENE, {name}, Send::Now);
}

}  // namespace perlan::client
