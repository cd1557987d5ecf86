// The friend screen: friends, follows, the black list and, in the social-app edition, the channel friends, each on its
// page; and the same screen as a friend picker for other features. The lists are the server's, asked for through
// Relation and polled once a frame. Rows, ticks and portraits are kept by account, so rows may go at any time.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "client/relation/windows.h"
#include "client/shared/podium.h"
#include "client/shared/portrait_loader.h"
#include "client/ui/screen.h"
#include "core/relation/protocol.h"

namespace perlan::client {

enum FriendPage : int { PAGE_FRIENDS, PAGE_FOLLOWS, PAGE_BLACK, PAGE_CHANNEL, PAGE_COUNT };

// Row buttons are told apart by their tag, which is also their layer.
enum FriendTag : int {
  TAG_PORTRAIT = 1,
  TAG_VIEW_PROFILE = 5,
  TAG_UNBLACK = 6,
  TAG_ADD_FRIEND = 17,
  TAG_BUTTON = 18,
  TAG_TICK_BOX = 20,
  TAG_TICK = 21,
};

class FriendScreen final : public Window, public FriendApi {
 public:
  using Window::Window;

  void OnOpen(const std::optional<FriendPickerOption>& option);
  void RefeshTableView(std::string_view control) override;

 protected:
  void OnClose() override;
  void OnRefresh() override;

 private:
  struct Selection {
    FriendPage page = PAGE_FRIENDS;
    int row = 0;
  };
  struct Batch {
    bool on = false;
    TextSet ticked;  // accounts
  };
  using Rows = std::vector<FriendEntry>;

  // friend_screen.cpp: pages and their lists.
  void ChangePage(int page);
  void ShowBuilt(FriendPage page);
  void AskForList(FriendPage page);
  void BuildFriends();
  void BuildFollows();
  void BuildBlackList();
  void Finish(FriendPage page, Rows rows);
  FriendEntry EntryOf(const std::string& account, const core::RelatedPlayer& player) const;
  void Sort(Rows& rows, bool friends) const;
  Table ListOf(FriendPage page) const;
  Rows* RowsOf(FriendPage page) { return rows_[page] ? &*rows_[page] : nullptr; }
  const FriendEntry* RowAt(FriendPage page, int row) const;
  bool IsPicker() const { return picker_.has_value(); }
  bool IsVote() const { return picker_ && picker_->sType == "dress_vote"; }

  // friend_rows.cpp: drawing and selecting rows.
  void DrawRow(FriendPage page, const Cell& cell, int row);
  void DrawRowButton(FriendPage page, const Cell& cell, const FriendEntry& entry);
  void DrawBlackRow(const Cell& cell, int row) const;
  void Select(FriendPage page, int row);
  void ClearSelection(std::optional<FriendPage> redraw);
  void ResetList(FriendPage page);
  void PortraitLoaded(const std::string& key);
  std::vector<int> RowsOfKey(FriendPage page, std::string_view key);

  // friend_actions.cpp: row buttons, batch mode, remarks and the card's callbacks.
  void PressRow(FriendPage page, int row, int tag);
  void PressPicker(const FriendEntry& entry);
  void OpenCard(FriendPage page, const std::string& account);
  void OnCardChanged(FriendPage page, const std::string& account);
  bool StillRelated(FriendPage page, const std::string& account) const;
  void RemoveRow(FriendPage page, const std::string& account);
  void UpdateBatchButtons(bool reload);
  void DeleteTicked();
  void EditRemark();

  // channel_page.cpp: the social app's friends.
  void BuildChannelList();
  void DrawChannelRow(const Cell& cell, int row);
  void Invite(const FriendEntry& entry);
  bool InvitedToday(const std::string& userId) const;

  FriendPage page_ = PAGE_FRIENDS;
  std::array<std::optional<Rows>, PAGE_COUNT> rows_;
  // Each page's rows by their portraits' keys, which point into its rows: emptied whenever the rows change.
  using RowKeys = std::unordered_multimap<std::string_view, int>;
  std::array<RowKeys, PAGE_COUNT> rowKeys_;
  std::optional<FriendPage> waiting_;
  std::optional<Selection> selected_;
  std::array<Batch, 2> batch_;  // friends and follows
  std::optional<FriendPickerOption> picker_;
  bool npcHidden_ = false;

  Pages pages_ = Bind<Pages>("PageFriend");
  Podium podium_{*this};
  Podium stand_{*this, {.middle = ""}};  // the channel page shows a silhouette instead of a figure
  PortraitLoader portraits_{*this, game.Get<Ui>().PHOTO_SIZE_MIDDLE,
                            [this](const std::string& key) { PortraitLoaded(key); }};
  // Channel portraits are full addresses, used as they are.
  PortraitLoader channelPortraits_{*this, "?", [this](const std::string& key) { PortraitLoaded(key); }};
};

}  // namespace perlan::client
