#include "title/Title.h"

#include "title/StartUpNotice.h"

namespace Vantor {

void TitlePresenter::Init() { StartUpNotice::Instance().ShowPending(); }

}  // namespace Vantor
