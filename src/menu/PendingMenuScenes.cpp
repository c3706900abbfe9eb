#include "framework/MinimalScene.h"
#include "framework/SceneName.h"
#include "menu/MigrationModels.h"
#include "menu/ProfileModel.h"

namespace Vantor {

void BuildProfileScene(engine::Scene& scene) { BuildMinimalScene<ProfileModel>(scene, SceneName::Profile); }
void BuildReceiveMigrationCodeScene(engine::Scene& scene) {
  BuildMinimalScene<ReceiveMigrationCodeModel>(scene, SceneName::ReceiveMigrationCode);
}
void BuildMigrationCodeConfirmationScene(engine::Scene& scene) {
  BuildMinimalScene<MigrationCodeConfirmationModel>(scene, SceneName::MigrationCodeConfirmation);
}
void BuildDataMigrationScene(engine::Scene& scene) { BuildMinimalScene<DataMigrationModel>(scene, SceneName::DataMigration); }

}  // namespace Vantor
