// The outfit editor: the wardrobe turned to one outfit list, which it saves into an outfit slot, a special suit,
// the dress contest or the opener's callback. It never changes what the player wears.
#include "client/avatar/dress_up.h"
#include "client/avatar/ui/screens.h"
#include "client/avatar/ui/suit_edit.h"
#include "client/avatar/windows.h"
#include "client/ui/screen.h"
#include "core/avatar/avatar.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// Page index under pager 0, used both to recognise the page in DrawExtras and to switch to it
// after the guided purchase.
constexpr int GUIDE_PAGE_IDX = 4;  // the shoes
constexpr int GUIDE_DRESS_STEP = 4;
constexpr int GUIDE_FLICKER_STEP = 13;

// The slot, the special suit and the callback live in edit_, while the DressUp base holds the
// outfit being worked on. Recover, the change test and every way out compare or combine those two.
class SuitAvatar final : public DressUp {
 public:
  using DressUp::DressUp;

  void OnOpen(const SuitEditArgs& args) {
    // edit_ must be filled before Start, because the overrides IsCanDress and LeavesSpecialSuit
    // dereference it and the base may ask them while it builds the pages.
    edit_.emplace(*this, args);
    Start({.nameLabel = "TxtClothesName", .vipPrices = false, .freePiecesPass = false, .searchHidesMarkers = false},
          args.tbWearing);
    OnClick("BtnSave", [this] { Save(); });
    OnClick("BtnMakeup", [this] { ToMakeUp(); });
    OnClick("BtnClose", [this] { AskToClose(); });
    // Goes back to the outfit the editor was opened with, which need not be what the player wears.
    OnClick("BtnRecover", [this] { ResetOutfit(edit_->args().tbWearing); });
  }

 private:
  std::vector<DressUpGoods> ListGoods() const override {
    std::vector<DressUpGoods> owned;
    const std::vector<int>& list = core.Get<core::Me>().GetCostumeList();
    // Walks the costume list backwards, so the last entry of GetCostumeList comes first.
    for (auto id = list.rbegin(); id != list.rend(); ++id) {
      // Costumes used for dyeing and those that belong to a special suit are not offered as single
      // pieces.
      if (core.Get<core::Me>().IsDyeUsedCostume(*id) || core.Get<core::Avatar>().GetSpecialAvatar2Suit(*id)) continue;
      if (const core::CostumeSetting* costume = core.Get<core::Avatar>().GetCostumeSetting(*id))
        owned.push_back({costume});
    }
    // Liked pieces move to the front and the stable sort keeps the reversed order within both
    // halves. With a costume list of 11, 12, 13 and 12 liked, the loop gives 13, 12, 11 and the
    // sort gives 12, 13, 11. Goods on sale are appended afterwards, so a like never lifts them
    // above owned pieces.
    std::stable_sort(owned.begin(), owned.end(), [this](const DressUpGoods& a, const DressUpGoods& b) {
      return core.Get<core::Me>().GetLikeCostume(a.tbSetting->id) &&
             !core.Get<core::Me>().GetLikeCostume(b.tbSetting->id);
    });
    Append(owned, WardrobeOnSale(core));
    return owned;
  }

  bool IsCanDress(const core::CostumeSetting& costume) const override { return edit_->IsCanDress(costume.classid); }
  // Tests whether a special suit id is present, not its value.
  bool LeavesSpecialSuit() const override { return !edit_->args().nSpecialId; }

  // The guide steps count for female players alone; for others this is false at any step.
  bool AtGuideStep(int step) const {
    return core.Get<core::Me>().GetPlayerSex() == core::PLAYER_FEMALE && core.Get<core::Me>().GetGuideInfo() == step;
  }

  void DrawExtras(const Cell& cell, const DressUpGoods&, int index) override {
    if (AtGuideStep(GUIDE_FLICKER_STEP) && index == 0 && ActiveTab(0) == GUIDE_PAGE_IDX) {
      cell.SetImageObj(7, "image/ui/guide/icon_flicker", {.x = 0.2, .y = 0.1});
    }
  }

  // List prices, and no sale tickets: the rule charges the VIP price all the same.
  void AskToBuy(const DressUpGoods& goods, int cell) override {
    const core::CostumeSetting& costume = *goods.tbSetting;
    // A positive price1 wins over price2: with 30 and 200 the player is asked for 30 in cash. With
    // neither above zero there is nothing to charge, so no box opens and the page is just redrawn.
    const bool cash = costume.price1 > 0;
    if (!cash && costume.price2 <= 0) return ReloadShown();
    const std::string text =
        Text("是否愿意花费", cash ? costume.price1 : costume.price2, cash ? "现金" : "钻石", "购买此件服饰");
    // Read once, before the box opens, so that the box and its callback agree even if the guide
    // step changes in between.
    const bool guiding = AtGuideStep(GUIDE_DRESS_STEP);
    game.Get<Ui>().MsgBox("购买信息", text,
                          {.nType = MB_OKCANCEL,
                           .nGuideIndex = guiding && cell == 0 ? std::optional(1) : std::nullopt,
                           .fnCallback = Keep([this, goods, guiding](int button) {
                             // Button 1 is the consent. The piece is bought before it is put on,
                             // and the page is reloaded last so that it shows both changes.
                             if (button != 1) return;
                             BuyGoods({goods});
                             ChangeAvatarCostume(goods);
                             ReloadShown();
                             if (!guiding) return;
                             // During the guide the purchase leads on to the shoes: touching the
                             // cover closes it and opens their page.
                             OpenCover(game, GUIDECOVER_LEFT, "换上我的高跟鞋", Bind("ImgBtnShoes"), Keep([this] {
                                         game.Get<Ui>().CloseWindow(UI_GUIDECOVER);
                                         ActivatePage(0, GUIDE_PAGE_IDX);
                                       }));
                           })});
  }

  void Save() {
    // A piece used for dyeing cannot be part of a saved outfit. The first one found is named in
    // the notice and the editor stays open, so several such pieces are reported one save at a
    // time.
    for (const int id : WornNow()) {
      if (!core.Get<core::Me>().IsDyeUsedCostume(id)) continue;
      return game.Get<Ui>().Notice(
          "换装信息", Text("无法保存，需要更换被染色的服装", core.Get<core::Avatar>().GetCostumeSetting(id)->name));
    }
    Leave({.dressed = Keep([this] { edit_->Leave(WornNow()); }),
           .undressed = Keep([this] {
             RestoreOriginal();
             edit_->Leave(std::nullopt);
             Check(SaveAfterGivingUp());
           }),
           .restored = Keep([this] { edit_->Leave(std::nullopt); })});
  }

  // The opening outfit is saved once the pieces not owned are given up.
  DressUpLeave SaveAfterGivingUp() {
    return {.dressed = Keep([this] { edit_->Leave(WornNow()); }),
            .restored = Keep([this] { edit_->Leave(std::nullopt); })};
  }

  void ToMakeUp() {
    // Handed replaces the outfit alone, so the slot, the special suit and the callback travel
    // along. The outfit passed here becomes the make-up page's own opening outfit, the one its
    // Recover button and its change test go by.
    const auto open = [this](const core::WornList& outfit) {
      Close();
      game.Get<Ui>().OpenWindow(UI_SUIT_AVATARDIY, edit_->Handed(outfit));
    };
    // The check texts make shoes and proper clothes a condition for make-up; Save passes no such
    // texts.
    Leave({.check = {"换装信息", "开始化妆前，必须穿好鞋子", "开始化妆前，不能穿着睡衣"},
           .dressed = Keep([this, open] { open(WornNow()); }),
           .undressed = Keep([this, open] {
             RestoreOriginal();
             open(WornNow());
           }),
           .restored = Keep([this, open] { open(edit_->args().tbWearing); })});
  }

  void AskToClose() {
    // An unchanged outfit leaves without a question and without a save.
    if (core::Avatar::CompareCostumeList(WornNow(), edit_->args().tbWearing)) return edit_->Leave(std::nullopt);
    game.Get<Ui>().MsgBox("搭配信息", "当前搭配已经改变，是否保存当前搭配",
                          {.nType = MB_YESNOCANCEL,
                           .tbLabel = {"保存套装", "宽衣离开", "继续挑选"},
                           .bNoSfx = true,
                           .fnCallback = Keep([this](int button) {
                             // Button 1 goes through Save with all its checks, and button 2 leaves
                             // without saving. Any other answer does nothing, so the player keeps
                             // choosing.
                             if (button == 1) return Save();
                             if (button == 2) edit_->Leave(std::nullopt);
                           })});
  }

  void OnDressUpClose() override { edit_->OnClose(); }

  // Empty until OnOpen, since the arguments arrive there and not in the constructor.
  std::optional<SuitEdit> edit_;
};

}  // namespace

void RegisterSuitAvatar(Ui& ui) { ui.AddClass<SuitAvatar>(UI_SUIT_AVATAR); }

}  // namespace perlan::client
