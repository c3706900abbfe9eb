/*
 * Shows or hides the badge's own object by the count, and writes the text only when a label is
 * assigned.
 */
#include "framework/Badge.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "util/Format.h"

namespace Vantor {

void Badge::UpdateView(int count) {
  if (count <= 0) {
    gameObject().SetActive(false);
    return;
  }
  gameObject().SetActive(true);
  if (engine::Label* label = _count.Get())
    label->SetText(count <= CountMax ? Format::Composite("{0}", count) : std::string(ExceededCountMax));
}

}  // namespace Vantor
