/*
 * Passes the text to the loaded master data's compiled patterns.
 */
#include "data/CensorUtil.h"

#include "data/MasterData.h"

namespace Vantor {

bool CensorUtil::IsCensored(std::string_view text) { return MasterData::Instance().CensorPatterns()->MatchesAny(text); }

}  // namespace Vantor
