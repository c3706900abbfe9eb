/*
 * Returns two paths fixed at compile time by macros the build must define.
 */
#include "tools/battle-run/SamplePaths.h"

namespace Vantor::BattleRun {

const char* SampleMasterDataPath() { return VANTOR_SAMPLE_MASTERDATA; }
const char* SamplePlayerPath() { return VANTOR_SAMPLE_PLAYER; }

}  // namespace Vantor::BattleRun
