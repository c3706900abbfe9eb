#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "engine/json/Value.h"
#include "network/ApiType.h"
#include "tools/game-server/MasterTables.h"
#include "tools/game-server/ServerState.h"

// The calls of the test game server over its state, apart from HTTP: what each call reads,
// changes and answers. Answers are the sample answers of fixtures/api with the state's values
// put over them.
namespace Vantor::GameServer {

// The server's own error codes, in the error record of a refused call (status 400 unless said).
enum class ErrorCode : int32_t {
  BadSignature = 1000,      // status 401
  UnreadableRequest = 1001,
  LoginRefused = 1002,
  NoPlayer = 1003,
  UnknownStage = 1004,
  NotEnoughStamina = 1005,
  UnknownDeck = 1006,
  CardNotOwned = 1007,
  CardInAnotherSlot = 1008,
  BadNickname = 1009,
  UnknownLanguage = 1010,
  StateNotSaved = 1011,     // status 500
  // The client's own code: the token's battle has ended on the server, a resend cannot succeed.
  BattleAlreadyFinished = 4003,
};

// How the server answered a request; every request is logged with it.
enum class AnswerKind {
  Call,            // a call the server plays
  Template,        // a call answered with its sample answer as it stands
  Refused,         // an error record: the call's rules, or a fault switched on
  Unsigned,        // a missing or wrong signature: 401
  NotImplemented,  // a call without a sample answer: 501
  Maintenance,     // 503
  File,            // the archive, a bundle, the maintenance text, a notice page
  NotFound,        // no such call or file: 404
  Control,         // the program's control routes
};
const char* AnswerKindName(AnswerKind kind);

struct Answer {
  int status = 200;
  std::string body;
  std::string contentType = "application/json";
  AnswerKind kind = AnswerKind::Call;
};

// A call as it came: its body (POST), its query pairs (GET) and the two stamps the client sends.
struct CallInput {
  ApiType type = ApiType::Register;
  std::string body;
  std::map<std::string, std::string> query;
  int64_t datatableUpdatedAt = 0;
  int64_t assetUpdatedAt = 0;
};

// One bundle of the asset list: the file <name>-<hash> and its size.
struct ListedBundle {
  std::string key;
  int64_t size = 0;
  int32_t updated_at = 0;
  std::string name;
  std::string hash;
  std::string file;
  VANTOR_JSON(ListedBundle, key, size, updated_at, name, hash, file)
};

struct BundleList {
  std::vector<ListedBundle> values;
  int64_t updated_at = 0;
  VANTOR_JSON(BundleList, values, updated_at)
};

// What the calls answer from: loaded once when the server starts.
struct GameData {
  // Every sample answer of fixtures/api by its call's name, and the error record.
  std::map<std::string, engine::json::Value> templates;
  // The sample player's home answer (fixtures/player/home.json): the home template, and what a
  // new account owns.
  engine::json::Value sampleHome;
  MasterTables tables;
  // The archive of each language suffix, and the master-data stamp it answers under.
  std::map<std::string, std::vector<std::uint8_t>> archives;
  int32_t masterDataUpdatedAt = 0;
  BundleList bundles;
};

// The name of a call, as its sample answer's file is named ("Home" for ApiType::Home).
const char* ApiTypeName(ApiType type);
// The call of a name; none for a name that is no call's.
std::optional<ApiType> ApiTypeNamed(std::string_view name);

class Game {
 public:
  // clock: the server's Unix time. random: n random bytes (tokens, ids, passwords).
  Game(const GameData& data, std::function<int64_t()> clock, std::function<std::string(size_t)> random);

  // Plays one call on state and answers it; state is left as it was when the call is refused.
  // archiveUrl: where the archive of a suffix is fetched from.
  Answer Play(const CallInput& call, State& state, const std::function<std::string(const std::string&)>& archiveUrl);

  // The error record answer of a code.
  Answer Error(int32_t code, int status = 400, AnswerKind kind = AnswerKind::Refused) const;
  // The sample answer of a call as it stands; none when it has none.
  std::optional<Answer> TemplateAnswer(ApiType type) const;
  // What a new account owns and how it starts.
  Account NewAccount(std::string openId, std::string password) const;
  // The stamina now, and when it is full (now when it is).
  int32_t CurrentStamina(const Account& account) const;
  int64_t StaminaFullAt(const Account& account) const;

 private:
  struct Refusal {
    int32_t code;
  };
  using Result = engine::Result<engine::json::Value, Refusal>;

  Result Register(State& state, const CallInput& call);
  Result Login(State& state, const CallInput& call);
  Result TutorialComplete(Account& account);
  Result Home(const Account& account);
  Result Stages(const Account& account);
  Result StageStart(Account& account, const CallInput& call);
  Result StageFinish(Account& account, const CallInput& call);
  Result StageGiveUp(Account& account, const CallInput& call);
  Result Decks(const Account& account);
  Result DeckUpdateMember(Account& account, const CallInput& call);
  Result ResourceMetadata(const CallInput& call, const std::function<std::string(const std::string&)>& archiveUrl);
  Result ProfileUpdateNickname(Account& account, const CallInput& call);

  engine::json::Value Template(ApiType type) const;
  engine::json::Value AssetList() const;
  bool VerifyPassword(const Account& account, const std::string& password) const;
  std::string NewToken() const;

  const GameData& data_;
  std::function<int64_t()> clock_;
  std::function<std::string(size_t)> random_;
};

// A salted SHA-256 of a password, as lowercase hex.
std::string PasswordHash(const std::string& salt, const std::string& password);

}  // namespace Vantor::GameServer
