// The bonus list pop-up: gains one entry at a time, each with a burst of light.
#include "client/avatar/avatar.h"
#include "client/reward/ui/screens.h"
#include "client/reward/windows.h"
#include "client/ui/screen.h"
#include "core/avatar/avatar.h"
#include "core/item/item.h"
#include "core/me/me.h"
#include "core/player/player.h"
#include "core/view.h"

namespace perlan::client {
namespace {

using host::Act;

// Fractions of a 1024 by 768 layout: 140 by 200 units, about 0.14 of the width and 0.26 of the
// height.
constexpr Size COSTUME_BOX{140.0 / 1024, 200.0 / 768};
// How many numbered star controls each row has. The loops in ShowMarks build control names up to
// these counts, so they must match the layout.
constexpr int SINGLE_STARS = 7;
constexpr int DOUBLE_STARS = 6;

// Built at the first call and shared by all later openings, so it must not depend on the entry
// shown. The background starts flattened, overshoots to 1.08 by 1.1 in 0.4 and, delayed by the
// same 0.4, settles back to full size.
const ActionList& OpeningAnimation() {
  static const ActionList steps = [] {
    ActionList list{
        {.control = "ImgBg", .action = Act::SCALE, .param1 = 0.72, .param2 = 0.36},
        {.control = "ImgBg", .action = Act::SCALE_TO, .time = 0.4, .param1 = 1.08, .param2 = 1.1},
        {.control = "ImgBg", .action = Act::SCALE_TO, .delay = 0.4, .time = 0.3, .param1 = 1},
    };
    // The three bursts: their first scale and opacity, how far they grow and how far they fade.
    const std::array<std::array<Number, 4>, 3> lights{{{0.3, 0.6, 9.0, 0}, {0.2, 1.0, 8.0, 0.1}, {0.1, 0.6, 6.0, 0}}};
    for (int i = 0; i < 3; ++i) {
      const std::string light = Text("ImgLight", i + 1);
      const auto [scale, opacity, grown, faded] = lights[i];
      list.push_back({.control = light, .action = Act::SCALE, .param1 = scale});
      list.push_back({.control = light, .action = Act::OPACITY, .param1 = opacity});
      list.push_back({.control = light, .action = Act::ROTATE_TO, .time = 0.7, .param1 = 72});
      list.push_back({.control = light, .action = Act::SCALE_TO, .time = 0.7, .param1 = grown});
      list.push_back({.control = light, .action = Act::FADE_TO, .time = 0.7, .param1 = faded});
      // The delay equals the length of the growing and fading, so the light goes when they end.
      // The second light needs this most, as it fades only to 0.1 and would stay faintly visible.
      list.push_back({.control = light, .action = Act::HIDE, .delay = 0.7});
    }
    return list;
  }();
  return steps;
}

// Shows the first entry of its list. Each press of the button closes the window and opens it again
// with the rest, so three entries take three openings, and the callback runs once after the last.
class Bonus final : public Window {
 public:
  using Window::Window;

  bool OnOpen(const BonusArgs& args) {
    // Kept as the window's own copies, because the button needs them after OnOpen has returned.
    list_ = args.tbList;
    callback_ = args.fnCallback;
    // An empty list is turned down before any control is touched, and the callback is not run.
    if (list_.empty()) return false;
    // Only some kinds of entry use these, so they start hidden and ShowEntry brings back what it
    // needs. The order matters: hiding them afterwards would undo its work.
    Hide("ImgBonusExtra", "ImgNewCostume", "ImgLotteryBg");
    ShowEntry(list_.front());
    const Control button = Bind("BtnContinue");
    button.SetSize({game.Get<Ui>().GetWidthFactor(), 1});
    button.SpawnActions(OpeningAnimation());
    OnClick("BtnContinue", [this] { Continue(); });
    return true;
  }

 private:
  void Continue() {
    // Closed first, because the next entry opens under the same window id and the callback may
    // open windows of its own.
    Close();
    if (Count(list_) > 1) {
      // Drops the entry just seen, so a list of 3 is passed on with 2. The callback travels along,
      // unused until one entry is left.
      list_.erase(list_.begin());
      game.Get<Ui>().OpenWindow(UI_BONUS, {list_, callback_});
    } else if (callback_) {
      callback_();
    }
  }

  // With "money1", "现金" and 500 the picture is "image/ui/common/money1_reward_size_2" and the text
  // "现金 ×500". The figure is hidden because an entry shows either an icon or a costume.
  void ShowAmount(const char* icon, const char* word, Number value) const {
    SetImage("ImgBonus_Icon", Text("image/ui/common/", icon, "_reward_size_2"));
    SetTxt("TxtBonus", Text(word, " ×", value));
    Hide("AvtBonus_Avatar");
  }

  void ShowCostumeIcon(std::string_view avatar, int costumeId) const {
    const auto view = Bind<AvatarView>(avatar);
    view.Show();
    view.SetClipped(game.Get<Avatar>().GetCostumeIcon(costumeId, COSTUME_BOX));
  }

  // An unknown costume gives an empty name, so callers need no check of their own.
  std::string CostumeName(int costumeId) const {
    const core::CostumeSetting* costume = core.Get<core::Avatar>().GetCostumeSetting(costumeId);
    return costume ? costume->name : "";
  }

  // Amounts and custom entries set just a picture and a text; costumes, items and duplicates also
  // go through ShowMarks for their grade.
  void ShowEntry(const BonusEntry& entry) const {
    switch (entry.type) {
      case BonusType::Money1:
        return ShowAmount("money1", "现金", entry.value);
      case BonusType::Money2:
        return ShowAmount("money2", "钻石", entry.value);
      case BonusType::Energy:
        return ShowAmount("energy", "体力", entry.value);
      case BonusType::Fame:
        return ShowAmount("fame", "名望", entry.value);
      case BonusType::Exp:
        return ShowAmount("exp", "经验", entry.value);
      case BonusType::Fans:
        return ShowAmount("fans", "粉丝", entry.value);
      case BonusType::Custom:
        SetImage("ImgBonus_Icon", entry.image);
        Hide("AvtBonus_Avatar");
        return SetTxt("TxtBonus", entry.title);
      case BonusType::Costume:
        return ShowCostume(entry);
      case BonusType::Item:
        return ShowItem(entry);
      case BonusType::ExistCostume:
      case BonusType::ExistItem:
        return ShowDuplicate(entry);
    }
  }

  void ShowCostume(const BonusEntry& entry) const {
    SetImage("ImgNewCostume", "image/ui/item/new_costume_tips");
    Show("ImgNewCostume");
    ShowCostumeIcon("AvtBonus_Avatar", entry.id);
    Hide("ImgBonus_Icon");
    SetTxt("TxtBonus", CostumeName(entry.id));
    const core::CostumeSetting* costume = core.Get<core::Avatar>().GetCostumeSetting(entry.id);
    // A costume without a setting passes no level, which leaves the light and the stars hidden.
    ShowMarks(entry.limit, costume ? std::optional(costume->level) : std::nullopt, "ImgLimit", "ImgBonus_Bg",
              "ImgStarSingle", "ImgStarDouble");
  }

  // Takes one of three forms. An item that stands for a costume is drawn as that costume, a photo
  // frame is laid over a rank picture, and anything else shows its own icon with its count.
  void ShowItem(const BonusEntry& entry) const {
    const core::ItemSetting* item = core.Get<core::Item>().GetItemSetting(entry.id);
    if (!item) return;
    if (item->type == core::ITEM_TYPE_COSTUME_ITEM && item->costume) {
      ShowCostumeIcon("AvtBonus_Avatar", *item->costume);
      Hide("ImgBonus_Icon");
      SetImage("ImgNewCostume", "image/ui/item/deposit_knapsack_tips");
      Show("ImgNewCostume");
      const std::string name = CostumeName(*item->costume);
      // The count appears only above one: two pieces read as the name with "×2", a single one as
      // the bare name.
      SetTxt("TxtBonus", entry.count > 1 ? Text(name, "×", entry.count) : name);
    } else if (item->type == core::ITEM_TYPE_PHOTO_FRAME && item->photo_frame) {
      const core::PhotoFrameSetting* frame = core.Get<core::Player>().GetPhotoFrameSetting(*item->photo_frame);
      // The player's own rank picture serves as the base, for example "round_rank_3" at rank 3,
      // and the frame goes over it in a second control.
      SetImage("ImgBonus_Icon",
               Text("image/ui/player/round_rank_", core.Get<core::Me>().GetBaseAttrib().nRank, "_size_1"));
      if (frame) {
        SetImage("ImgBonusExtra", frame->picture + "_size_1");
        Show("ImgBonusExtra");
        SetTxt("TxtBonus", frame->name);
      }
      Hide("AvtBonus_Avatar");
    } else {
      SetImage("ImgBonus_Icon", item->pic + "_size_2");
      SetTxt("TxtBonus", Text(item->name, " ×", entry.count));
      Hide("AvtBonus_Avatar");
    }
    // The grade is the item's own, even where the picture and name came from the costume.
    ShowMarks(entry.limit, item->level, "ImgLimit", "ImgBonus_Bg", "ImgStarSingle", "ImgStarDouble");
  }

  // The light behind the goods and its stars: odd grades on the row of seven, even ones on the row of six.
  void ShowMarks(bool limited, std::optional<int> level, std::string_view limit, std::string_view light,
                 std::string_view single, std::string_view twin) const {
    // The caller names the controls, since the normal and the duplicate layout each have their own
    // set.
    SetVisible(limit, limited);
    // Both rows and the light are cleared first, so nothing lights up without a level, and the row
    // that is not used stays dark.
    for (int star = 1; star <= SINGLE_STARS; ++star) Hide(Text(single, star));
    for (int star = 1; star <= DOUBLE_STARS; ++star) Hide(Text(twin, star));
    Hide(light);
    if (!level) return;
    // Level 6 and above gets the gold light, 4 and 5 the pink one, and 3 or less none.
    if (*level > 5) {
      SetImage(light, "image/ui/item/item_reward_light_gold_white");
      Show(light);
    } else if (*level > 3) {
      SetImage(light, "image/ui/item/item_reward_light_pink_white");
      Show(light);
    }
    // Level 5 lights five stars of the single row and level 4 four of the double one. The cap
    // keeps to controls that exist: level 9 stops at seven stars and level 8 at six.
    const bool odd = *level % 2 == 1;
    for (int star = 1; star <= std::min(*level, odd ? SINGLE_STARS : DOUBLE_STARS); ++star)
      Show(Text(odd ? single : twin, star));
  }

  // Swaps the normal background for the lottery one and fills a separate set of controls. The
  // costume figure and the item icon exclude each other, so each branch hides the other's.
  void ShowDuplicate(const BonusEntry& entry) const {
    Hide("ImgBg");
    Show("ImgLotteryBg");
    // Stays empty when the setting is not found, and ShowMarks then shows no grade.
    std::optional<int> level;
    if (entry.type == BonusType::ExistCostume) {
      ShowCostumeIcon("AvtCostume", entry.id);
      Hide("ImgItem");
      SetTxt("TxtExist", CostumeName(entry.id));
      if (const core::CostumeSetting* costume = core.Get<core::Avatar>().GetCostumeSetting(entry.id))
        level = costume->level;
    } else {
      Hide("AvtCostume");
      const core::ItemSetting* item = core.Get<core::Item>().GetItemSetting(entry.id);
      SetImage("ImgItem", item ? item->pic + "_size_2" : "");
      Show("ImgItem");
      SetTxt("TxtExist", item ? item->name : "");
      if (item) level = item->level;
    }
    ShowMarks(entry.limit, level, "ImgLimitExist", "ImgExistBg", "ImgStarS", "ImgStarD");
    // The gem line is filled for both kinds of duplicate; a gem_count of 3 reads as the gem's name
    // with " ×3".
    const core::ItemSetting* gem = core.Get<core::Item>().GetItemSetting(entry.gem_id);
    SetImage("ImgGem", gem ? gem->pic + "_size_2" : "");
    SetTxt("TxtGem", Text(gem ? gem->name : "", " ×", entry.gem_count));
  }

  // Entries still to be shown, the current one first.
  std::vector<BonusEntry> list_;
  Callback callback_;
};

}  // namespace

void RegisterBonus(Ui& ui) { ui.AddClass<Bonus>(UI_BONUS); }

}  // namespace perlan::client
