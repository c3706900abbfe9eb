#include "title/Title.h"

#include "app/StartUpNotice.h"

namespace Vantor {

void TitlePresenter::Init() { StartUpNotice::Instance().ShowPending(); }

}  // namespace Vantor
