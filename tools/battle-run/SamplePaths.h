#pragma once

namespace Vantor::BattleRun {

// The sample game the runner plays: the English master-data archive the build makes and the
// sample player's home answer. They live in one translation unit so that every other compiles
// the same in any clone.
const char* SampleMasterDataPath();
const char* SamplePlayerPath();

}  // namespace Vantor::BattleRun
