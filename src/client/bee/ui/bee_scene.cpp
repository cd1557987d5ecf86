// The party scenes to look through, and to go to for decorating.
#include "client/bee/ui/screens.h"
#include "client/bee/windows.h"
#include "client/scene/scene.h"
#include "client/ui/screen.h"
#include "core/bee/bee.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {
namespace {

enum CellTag { TAG_FRAME = 0, TAG_ICON, TAG_ENTER };

// Going to a scene takes two presses: a touch on a cell makes it current and shows its picture and
// description, and only the current cell then carries the button that enters.
class BeeScene final : public Window {
 public:
  using Window::Window;

  void OnOpen() {
    CloseOn("BtnClose");
    list_.OnTouch([this](int index) {
      // A touch outside the list, such as index 5 of 5 scenes, leaves the choice as it is.
      if (index < 0 || index >= Count(core.Get<core::Bee>().GetBeeSceneSetting())) return;
      current_ = index;
      ShowCurrent();
    });
    list_.OnCellButton([this](int index, int tag) {
      // The index is checked again, so a button of a cell no longer current does nothing.
      if (tag == TAG_ENTER && index == current_) Enter();
    });
    ShowCurrent();
  }

 private:
  void ShowCurrent() {
    const std::vector<core::BeeSceneSetting>& scenes = core.Get<core::Bee>().GetBeeSceneSetting();
    if (const core::BeeSceneSetting* scene = Nth(scenes, current_ + 1)) {
      SetImage("ImgSceneBg", scene->pic);
      SetTxt("TxtDesc", scene->desc);
    }
    // Filled anew at each choice, because the highlighted frame and the button move from the old
    // cell to the new one. Each cell looks its scene up again instead of keeping a reference to
    // it.
    list_.Fill(Count(scenes), [this](const Cell& cell, int index) {
      cell.ClearObj();
      const core::BeeSceneSetting* scene = Nth(core.Get<core::Bee>().GetBeeSceneSetting(), index + 1);
      if (!scene) return;
      const bool current = index == current_;
      cell.SetImageObj(TAG_FRAME,
                       current ? "image/ui/common/frame_size_21_sl_9sprite" : "image/ui/common/frame_size_21_9sprite");
      cell.SetImageObj(TAG_ICON, scene->icon);
      if (current) cell.SetBtnObj(TAG_ENTER, {"image/ui/common/btn_small_9sprite"}, "进入");
    });
  }

  // The home scene, where its furniture is bought; the loading screen closes this window.
  void Enter() {
    // The minimum itself is enough: only a level below it is turned away, and nothing is loaded
    // then.
    if (core.Get<core::Me>().GetBaseAttrib().nLevel < core::BEE_JOIN_MIN_LEVEL) {
      return game.Get<Ui>().Notice("派对场景",
                                   Text("您的等级未达到", core::BEE_JOIN_MIN_LEVEL, "级，不能进入派对场景！"));
    }
    if (const core::BeeSceneSetting* scene = Nth(core.Get<core::Bee>().GetBeeSceneSetting(), current_ + 1)) {
      game.Get<Scene>().LoadScene(scene->scene);
    }
  }

  // Counted from 0 like the table's cells, so the first scene is chosen on opening.
  int current_ = 0;
  Table list_ = Bind<Table>("TbvList");
};

}  // namespace

void RegisterBeeScene(Ui& ui) { ui.AddClass<BeeScene>(UI_BEE_SCENE); }

}  // namespace perlan::client
