// The outfit editor's make-up pages: the make-up room for one outfit list, at list prices, saved as the editor saves.
#include "client/avatar/make_up.h"
#include "client/avatar/ui/screens.h"
#include "client/avatar/ui/suit_edit.h"
#include "client/avatar/windows.h"
#include "client/ui/screen.h"
#include "core/avatar/avatar.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {
namespace {

constexpr int GUIDE_PARTY_STEP = 11;
constexpr int GUIDE_SCHOOL_STEP = 39;

// Mirrors the clothes half of the editor: MakeUp holds the outfit being changed, and edit_ holds
// the opening arguments and knows where a saved outfit goes.
class SuitAvatarDiy final : public MakeUp {
 public:
  using MakeUp::MakeUp;

  void OnOpen(const SuitEditArgs& args) {
    // Filled before Start for the sake of IsCanDress and LeavesSpecialSuit, which dereference it.
    edit_.emplace(*this, args);
    Start({.vipPrices = false, .defaultFeatures = false}, args.tbWearing);
    OnClick("BtnSave", [this] { Save(); });
    OnClick("BtnDressUp", [this] { ToClothes(); });
    OnClick("BtnClose", [this] { AskToClose(); });
    OnClick("BtnRecover", [this] { ResetOutfit(edit_->args().tbWearing); });
    const int step = core.Get<core::Me>().GetGuideInfo();
    if (core.Get<core::Me>().GetPlayerSex() == core::PLAYER_FEMALE &&
        (step == GUIDE_PARTY_STEP || step == GUIDE_SCHOOL_STEP)) {
      // The cut-out is given in fixed numbers rather than taken from a control. The frame sits at
      // the middle of its width: 0.603027344 plus half of 0.13671875 is 0.671386719, at the same
      // y.
      OpenCover(game, GUIDECOVER_LEFT, "点击换上这个发型", {0.603027344, 0.627604167, 0.13671875, 0.260416667},
                {0.671386719, 0.627604167}, Keep([this] {
                  TouchCell("GrdHairStyle", 0);
                  game.Get<Ui>().CloseWindow(UI_GUIDECOVER);
                }));
    }
  }

 private:
  bool IsCanDress(int classId) const override { return edit_->IsCanDress(classId); }
  bool LeavesSpecialSuit() const override { return !edit_->args().nSpecialId; }

  void AskToBuy(const DiyCell& shown) override {
    const core::CostumeSetting& costume = *shown.tbSetting;
    const bool cash = costume.price1 > 0;
    // With neither price above zero the touch ends here, with no box and no reload.
    if (!cash && costume.price2 <= 0) return;
    // Built before the box opens and copied into the callback, because shown is a reference to a
    // cell that may have changed by the time the player answers.
    const TryOnEntry entry{&costume, 0, shown.nDiyId};
    game.Get<Ui>().Confirm(
        "购买信息",
        Text("是否愿意花费", cash ? costume.price1 : costume.price2, cash ? "现金" : "钻石", "购买此件外形装扮"),
        Keep([this, entry] {
          // A failed purchase stops here, so the piece is not put on and the grid is left as it
          // was.
          if (!BuyDiy({entry})) return;
          ChangeAvatarCostume(entry);
          ShownGrid().ReloadData();
        }));
  }

  void Save() {
    // The first callback saves what is worn now and ignores its flag. The second drops the outfit
    // and leaves with nullopt, so nothing is saved.
    Leave(Keep([this](bool) { edit_->Leave(WornNow()); }), Keep([this] {
            DropOutfit();
            edit_->Leave(std::nullopt);
          }));
  }

  void ToClothes() {
    // The current window closes before the other half opens with the same slot, special suit and
    // callback.
    const auto open = [this](const core::WornList& outfit) {
      Close();
      game.Get<Ui>().OpenWindow(UI_SUIT_AVATAR, edit_->Handed(outfit));
    };
    // When the changes are dropped, the opening outfit is handed on instead of the one on show.
    Leave(Keep([this, open](bool) { open(WornNow()); }), Keep([this, open] {
            DropOutfit();
            open(edit_->args().tbWearing);
          }));
  }

  void AskToClose() {
    // The question is asked only if the outfit differs from the opening one.
    if (core::Avatar::CompareCostumeList(WornNow(), edit_->args().tbWearing)) return edit_->Leave(std::nullopt);
    game.Get<Ui>().MsgBox("搭配信息", "当前搭配已经改变，是否保存当前搭配",
                          {.nType = MB_YESNOCANCEL,
                           .tbLabel = {"保存套装", "卸妆离开", "继续打扮"},
                           .bNoSfx = true,
                           .fnCallback = Keep([this](int button) {
                             // Any button other than 1 and 2 leaves the page open and the outfit
                             // untouched.
                             if (button == 1) return Save();
                             if (button == 2) edit_->Leave(std::nullopt);
                           })});
  }

  void OnMakeUpClose() override { edit_->OnClose(); }

  std::optional<SuitEdit> edit_;
};

}  // namespace

void RegisterSuitAvatarDiy(Ui& ui) { ui.AddClass<SuitAvatarDiy>(UI_SUIT_AVATARDIY); }

}  // namespace perlan::client
