#pragma once

#include <cstdint>

namespace Vantor {

// Which of OK, Cancel and Close a popup shows.
enum class PopupType : int32_t {
  OkOnly = 0,
  OkAndCancel = 1,
  CloseOnly = 2,
};

}  // namespace Vantor
