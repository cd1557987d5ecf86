// The head of a row in a booking list (film jobs, cover shoots): the frame, marked once the row is booked, the title
// on its band, and the picture on its base. It takes the cell's first tags; a list's own objects follow.
#pragma once

#include <string_view>

#include "client/ui/cells.h"

namespace perlan::client {

enum BookingRowTag : int { TAG_FRAME = 1, TAG_TITLE_BG, TAG_TITLE, TAG_PIC_BASE, TAG_ICON, BOOKING_ROW_TAGS };

// From the row's description, with its `desc` and `icon`; a row without one shows an empty title and no picture.
template <class Desc>
void DrawBookingRow(const Cell& cell, bool booked, const Desc* desc, std::string_view picBase) {
  cell.SetImageObj(TAG_FRAME,
                   booked ? "image/ui/common/order_complete_9sprite" : "image/ui/common/frame_size_16_9sprite");
  cell.SetImageObj(TAG_TITLE_BG, "image/ui/common/title_bg_size_1_9sprite");
  cell.SetTextObj(TAG_TITLE, desc ? desc->desc : "");
  cell.SetImageObj(TAG_PIC_BASE, picBase);
  if (desc) cell.SetImageObj(TAG_ICON, desc->icon);
}

}  // namespace perlan::client
