// Who stands in the photo: the persons who exist, the player's own first; each shown or hidden, placed in the position
// editor, and the player's own dressed for this photo.
#include <algorithm>

#include "client/avatar/avatar.h"
#include "client/avatar/windows.h"
#include "client/baby/windows.h"
#include "client/bestie/bestie.h"
#include "client/bestie/ui/screens.h"
#include "client/npc/painters.h"
#include "client/scene/scene.h"
#include "client/ui/screen.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// Edits the list of persons for a bestie photo: who is shown, how each stands and what the
// player's own persons wear. The list is shared with the caller and changed in place, while
// members_ holds the sorted indexes of the persons with a name, and table rows go through it.
// Selecting a row puts that person on the stage. Dressing clears the stage, remembers the row and
// opens an outfit window; the row returns either through its callback or through OnRefresh once
// the outfit windows are gone. The close button hands the list back.
enum RowTag { TAG_FRAME = 1, TAG_SEX = 2, TAG_NAME = 3, TAG_SHOW = 9, TAG_EDIT = 10 };
constexpr int USE_TYPE_BESTIE_PHOTO = 1;

const std::vector<std::string> NOTES{
    "1.点击【隐藏】/【显示】按钮，可选择拍照的成员\n"
    "2.点击【装扮】按钮，可以更改自己和宝宝的装扮\n"
    "3.点击【编辑】，可以修改人物站位、人物比例、人物朝向\n"
    "4.人物站位可以通过修改【上下】和【左右】的数值调整。数值越小，人物站位越下/越左。数值越大，人物站位越上/越右\n"
    "5.人物比例随数值增加而增大。"};

class BestieMember final : public Window {
 public:
  using Window::Window;

  void OnOpen(const BestieMemberArgs& args) {
    args_ = args;
    game.Get<Scene>().HideAllNpc();
    // A caller may pass no list; an empty one keeps Person and the closing callback working on a
    // real object.
    if (!args_.person_list) args_.person_list = std::make_shared<std::vector<core::PhotoPerson>>();
    std::vector<core::PhotoPerson>& persons = *args_.person_list;
    for (std::size_t i = 0; i < persons.size(); ++i) {
      if (persons[i].name) members_.push_back(i);
    }
    // Sorts the indexes and not the persons, so the caller's list keeps its order.
    std::stable_sort(members_.begin(), members_.end(),
                     [this](std::size_t a, std::size_t b) { return Key(a) < Key(b); });
    table_.OnTouch([this](int row) { SelectPlayer(row); });
    table_.OnCellButton([this](int row, int tag) { OnRowButton(row, tag); });
    OnClick("BtnAvatar", [this] { Dress(); });
    OnClick("BtnClose", [this] {
      // Callback and list are copied out first, so that the call after Close does not depend on
      // this window's members.
      const auto callback = args_.fnCallback;
      const BestiePersonList list = args_.person_list;
      Close();
      if (callback) callback(list);
    });
    OnClick("BtnGuide",
            [this] { game.Get<Ui>().OpenWindow(UI_LESSONRULE, {.sTitle = "成员说明", .tbContent = NOTES}); });
    // Hidden before the first selection, which shows it again for an own person; with no members
    // it stays hidden.
    Hide("BtnAvatar");
    table_.Fill(Count(members_), [this](const Cell& cell, int row) { DrawRow(cell, row); });
    SelectPlayer(0);
  }

 private:
  void OnClose() override {
    game.Get<Scene>().ShowAllNpc();
    painter_.Hide();
  }

  // Until an outfit window was left without an outfit, the stage waits to be drawn again.
  void OnRefresh() override {
    if (!remembered_) return;
    // While one of the outfit windows is visible the choice is still open, so the stage keeps
    // waiting.
    for (const WindowKey window : {WindowKey(UI_SUIT_AVATAR), WindowKey(UI_SUIT_AVATARDIY), WindowKey(UI_BABYAVATAR),
                                   WindowKey(UI_BABYAVATARDIY)}) {
      if (game.Get<Ui>().WindowVisible(window)) return;
    }
    // The exchange empties remembered_ as it reads it, so the row is restored once and not on each
    // refresh.
    SelectPlayer(*std::exchange(remembered_, std::nullopt));
  }

  // Maps a table row to its person in the shared list. The row must be within members_; callers
  // check it first.
  core::PhotoPerson& Person(int row) const { return (*args_.person_list)[members_[row]]; }
  bool IsOwn(const core::PhotoPerson& person) const { return person.account == core.Get<core::Me>().GetAccount(); }

  // The own persons first, then the bestie's; in each the adult, her daughter, her son.
  int Key(std::size_t index) const {
    const core::PhotoPerson& person = (*args_.person_list)[index];
    return (IsOwn(person) ? 0 : 10) + (person.childsex ? static_cast<int>(*person.childsex) : 0);
  }

  void DrawRow(const Cell& cell, int row) const {
    const core::PhotoPerson& person = Person(row);
    cell.SetImageObj(TAG_FRAME, selected_ == row ? "image/ui/common/frame_size_4_hl_9sprite"
                                : IsOwn(person)  ? "image/ui/common/frame_size_4_blue_9sprite"
                                                 : "image/ui/common/frame_size_4_9sprite");
    // An adult has no childsex, which never equals male, so she gets the female icon.
    const bool boy = person.childsex == core::PLAYER_MALE;
    cell.SetImageObj(TAG_SEX, boy ? "image/ui/player/male_icon_size_2" : "image/ui/player/female_icon_size_2");
    cell.SetTextObj(TAG_NAME, person.name.value_or(""));
    cell.SetBtnObj(TAG_SHOW, WithHighlight("image/ui/common/btn_size_1"), person.show ? "隐藏" : "显示");
    cell.SetBtnObj(TAG_EDIT, WithHighlight("image/ui/common/btn_size_1"), "编辑");
  }

  void OnRowButton(int row, int tag) {
    if (row < 0 || row >= Count(members_)) return;
    SelectPlayer(row);
    if (tag == TAG_SHOW) {
      Person(row).show = !Person(row).show;
    } else if (tag == TAG_EDIT) {
      // The pointer names one person but shares ownership of the whole list, so the editor changes
      // the photo's own data and keeps it alive. The list must not grow meanwhile, as that would
      // move the persons.
      game.Get<Ui>().OpenWindow(UI_BESTIE_PHOTO_EDIT,
                                {.person = std::shared_ptr<core::PhotoPerson>(args_.person_list, &Person(row))});
    }
    // SelectPlayer skips its reload when the row was already chosen, so the changed label of the
    // show button needs this one.
    table_.ReloadData();
  }

  void SelectPlayer(int row) {
    if (selected_ == row || row < 0 || row >= Count(members_)) return;
    core::PhotoPerson& person = Person(row);
    SetVisible("BtnAvatar", IsOwn(person));
    selected_ = row;
    table_.ReloadData();
    Show("ImgLight", "ImgNameBase", "TxtName", "ImgStep", "AvtStar");
    SetTxt("TxtName", person.name.value_or(""));
    // An adult's outfit is completed with underwear before it is drawn. This is written into the
    // shared person, so it goes back to the caller with the list.
    if (!person.childsex) {
      Append(person.wearing,
             game.Get<Avatar>().MakeSureUnderWearing(person.wearing, core.Get<core::Me>().GetPlayerSex(), core::ADULT));
    }
    painter_.Show(person.childsex.value_or(core::PLAYER_FEMALE), person.wearing, Shadow::None);
  }

  void UnselectPlayer() {
    if (!selected_) return;
    table_.ReloadData();
    selected_.reset();
    Hide("BtnAvatar", "ImgLight", "ImgNameBase", "TxtName", "ImgStep", "AvtStar");
    painter_.Hide();
  }

  // The outfit chosen is the photo's own: neither screen dresses the player or the child in this mode.
  void Dress() {
    if (!selected_ || !IsOwn(Person(*selected_))) return;
    const int row = *selected_;
    remembered_ = row;
    const std::shared_ptr<core::PhotoPerson> person(args_.person_list, &Person(row));
    // Runs when an outfit window answers. No outfit leaves remembered_ set, and OnRefresh restores
    // the stage. An outfit is stored even if this window has closed by then, as the callback holds
    // the list through person.
    const auto dressed = Keep([this, person, row](const std::optional<core::WornList>& outfit) {
      if (!outfit) return;
      person->wearing = *outfit;
      game.Get<Ui>().Notice("提示", "换装成功！");
      if (!IsOpen()) return;
      // Cleared so that OnRefresh does not select the row a second time.
      remembered_.reset();
      SelectPlayer(row);
    });
    if (person->childsex) {
      game.Get<Ui>().OpenWindow(UI_BABYAVATAR,
                                {.nSex = *person->childsex, .nType = USE_TYPE_BESTIE_PHOTO, .fnCallback = dressed});
    } else {
      game.Get<Ui>().OpenWindow(
          UI_SUIT_AVATAR,
          {.tbWearing = core.Get<core::Me>().GetWearing(), .nSelectedPos = SUIT_POS_CALLBACK, .fnCallback = dressed});
    }
    // Clears selected_ as well as the stage; otherwise selecting the same row later would return
    // early and the new outfit would not be drawn.
    UnselectPlayer();
  }

  BestieMemberArgs args_;
  std::vector<std::size_t> members_;
  Table table_ = Bind<Table>("TbvMemberList");
  UiPaintNpc painter_{game, Bind<AvatarView>("AvtStar")};
  std::optional<int> selected_;
  std::optional<int> remembered_;
};

}  // namespace

void RegisterBestieMember(Ui& ui) { ui.AddClass<BestieMember>(UI_BESTIE_MEMBER); }

}  // namespace perlan::client
