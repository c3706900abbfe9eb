#pragma once

#include <functional>
#include <string>

#include "engine/core/Scene.h"
#include "framework/Model.h"

namespace Vantor {

// Offers a migration code to an account that has none.
class ReceiveMigrationCodeModel : public Model {
 public:
  void Init() override {}
  // Issues a code; the confirmation takes this scene's place on the stack.
  void SendMigrationUpdateApi();
  void AddNoticeWebViewScene();
};

// Shows the account's user id and migration code, copies them, and withdraws the code.
class MigrationCodeConfirmationModel : public Model {
 public:
  std::string GeneratedMigrationCode;
  // Runs once the server has withdrawn the code and the player has read so.
  std::function<void()> OnCancelMigrationCode;

  void Init() override {}
  // Set by the opener before Init.
  void InitInfo(std::string generatedMigrationCode) { GeneratedMigrationCode = std::move(generatedMigrationCode); }
  void SendMigrationCancelApi();
  // "<user id> / <code>" on the clipboard.
  void CopyCodeToClipboard();
  void AddNoticeWebViewScene();
};

// Moves an account to this device with its user id and migration code.
class DataMigrationModel : public Model {
 public:
  void Init() override {}
  // Nothing unless both are non-empty.
  void MigrateData(const std::string& userId, const std::string& migrationCode);
  void SendApiMigrationMigrate(const std::string& userId, const std::string& migrationCode);
};

void BuildReceiveMigrationCodeScene(engine::Scene& scene);
void BuildMigrationCodeConfirmationScene(engine::Scene& scene);
void BuildDataMigrationScene(engine::Scene& scene);

}  // namespace Vantor
