/*
 * Builds the three data transfer scenes through BuildMinimalScene, giving each one its model type
 * and scene name; no view or presenter is named for them here.
 */
#include "framework/MinimalScene.h"
#include "framework/SceneName.h"
#include "menu/MigrationModels.h"

namespace Vantor {

void BuildReceiveMigrationCodeScene(engine::Scene& scene) {
  BuildMinimalScene<ReceiveMigrationCodeModel>(scene, SceneName::ReceiveMigrationCode);
}
void BuildMigrationCodeConfirmationScene(engine::Scene& scene) {
  BuildMinimalScene<MigrationCodeConfirmationModel>(scene, SceneName::MigrationCodeConfirmation);
}
void BuildDataMigrationScene(engine::Scene& scene) { BuildMinimalScene<DataMigrationModel>(scene, SceneName::DataMigration); }

}  // namespace Vantor
