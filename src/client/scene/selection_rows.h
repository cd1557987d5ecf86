// The looks of the rows in a scene's selection lists.
#pragma once

#include "host/scenes.h"

namespace perlan::client {

inline constexpr char SELECT_LIST_BACKGROUND[] = "image/ui/common/dialog_base_9sprite";

inline host::SelectionRow PlainRow(std::string text) {
  return {"image/ui/common/dialog_btn_size_1_9sprite", "image/ui/common/dialog_btn_size_1_hl_9sprite", std::move(text)};
}

inline host::SelectionRow BlueRow(std::string text) {
  return {"image/ui/common/dialog_btn_size_1_blue_9sprite", "image/ui/common/dialog_btn_size_1_blue_hl_9sprite",
          std::move(text)};
}

inline host::SelectionRow RedRow(std::string text) {
  return {"image/ui/common/dialog_btn_size_1_red_9sprite", "image/ui/common/dialog_btn_size_1_red_hl_9sprite",
          std::move(text)};
}

// The icon says what stands in the way.
inline host::SelectionRow GreyRow(std::string text, host::IconText reason) {
  constexpr char GREY[] = "image/ui/common/dialog_btn_size_1_gray_9sprite";
  return {GREY, GREY, std::move(text), {std::move(reason)}};
}

// Marks the row that task navigation leads to.
inline void PointAt(host::SelectionRow& row) { row.icons.push_back({"image/ui/guide/guide_left_arrows", " "}); }

}  // namespace perlan::client
