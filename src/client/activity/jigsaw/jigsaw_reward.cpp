// The rewards of a jigsaw event, eight places at most, each marked once it was granted.
#include "client/activity/jigsaw/screens.h"
#include "client/activity/windows.h"
#include "client/avatar/avatar.h"
#include "client/item/item.h"
#include "client/shared/goods_view.h"
#include "client/ui/screen.h"
#include "core/activity/record.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {
namespace {

constexpr int PLACES = 8;
// Both sides come to 0.104.
constexpr Size COSTUME_BOX{0.16 * 0.65, 0.16 * 0.65};
constexpr char NAME_COLOR[] = "#B87333";

// Draws the list once on opening and keeps no state of its own. It reads the player's record as it
// stands and doesn't set it up, which the board does before its reward button can be pressed.
class JigsawReward final : public Window {
 public:
  using Window::Window;

  void OnOpen(const JigsawArgs& args) {
    CloseOn("BtnClose");
    CloseOn("BtnTakeReward");
    jigsawRewardInit(args.tbSetting.id);
  }

 private:
  void jigsawRewardInit(int eventId) const {
    const std::span<const core::JigsawRewardEntry> rewards = core.Get<core::Me>().GetPuzzleReward(eventId);
    // Places count from 1, and one past the end of the list gets a null entry: with 5 rewards,
    // places 6 to 8 are hidden.
    for (int place = 1; place <= PLACES; ++place) ShowPlace(place, Nth(rewards, place));
  }

  void ShowPlace(int place, const core::JigsawRewardEntry* entry) const {
    const std::string image = Text("imgReward", place);
    const std::string avatar = Text("avtReward", place);
    const std::string name = Text("txtReward", place);
    const std::string got = Text("ImgAlreadyGet", place);
    const std::string frame = Text("imgKuang", place);
    const std::string backing = Text("imgWhite", place);
    if (!entry) return Hide(image, avatar, name, got, frame, backing);
    // Both pictures start hidden and the matching one is shown below, so a place never shows a
    // costume and an item together.
    Hide(image, avatar);
    Show(name, got, frame, backing);
    const auto label = Bind<Label>(name);
    label.SetColor(NAME_COLOR);
    // The costume wins when an entry names both.
    if (entry->costume_id) {
      const auto view = Bind<AvatarView>(avatar);
      view.SetClipped(game.Get<Avatar>().GetCostumeIcon(*entry->costume_id, COSTUME_BOX));
      view.Show();
      label.SetTxt(CostumeName(game, *entry->costume_id));
    } else if (entry->item_id) {
      SetImage(image, game.Get<Item>().GetItemIcon(*entry->item_id, 2));
      Show(image);
      // An item without a count is shown as one.
      label.SetTxt(Text(ItemName(game, *entry->item_id), "×", entry->item_count.value_or(1)));
    }
    if (entry->reward) {
      SetImage(got, "image/ui/common/finish_get_icon");
    } else {
      // The mark was shown with the rest of the place above, so a reward not yet granted has to
      // hide it again.
      Hide(got);
    }
  }
};

}  // namespace

void RegisterJigsawReward(Ui& ui) { ui.AddClass<JigsawReward>(UI_JIGSAW_REWARD); }

}  // namespace perlan::client
