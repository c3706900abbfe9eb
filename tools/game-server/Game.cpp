/*
 * Plays the game's API calls against the server's state and builds their JSON answers. Play picks
 * a handler by call type and runs it on a copy of the state; the handler returns either a JSON
 * value or a Refusal, and only a value makes the copy the new state. Most handlers start from a
 * recorded template and overwrite the fields the account decides. A battle runs through several
 * calls: StageStart takes the stamina and opens it under a fresh token, and StageFinish or
 * StageGiveUp closes it with that token. Time and randomness come only from the functions given to
 * the constructor.
 */
#include "tools/game-server/Game.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/json/Json.h"

namespace Vantor::GameServer {
namespace {

using engine::json::Value;

// Seconds to recover one point of stamina. CurrentStamina, StaminaFullAt and StageStart all count
// with it and have to agree.
constexpr int32_t kStaminaPointSeconds = 180;
constexpr int32_t kDeckCount = 10;
constexpr size_t kDeckMemberSlots = 6;
constexpr size_t kDeckItemSlots = 3;
constexpr size_t kChallengeCount = 3;
// Counts bytes, not characters: a name whose characters take three bytes each in UTF-8 fits 21 of
// them.
constexpr size_t kNicknameMaxBytes = 64;

// The server's own readings of the request bodies it plays.
struct LoginBody {
  std::string open_id;
  std::string password;
  VANTOR_JSON(LoginBody, open_id, password)
};
struct StageStartBody {
  int32_t stage_id = 0;
  int32_t stage_type = 0;
  int32_t deck_id = 0;
  VANTOR_JSON(StageStartBody, stage_id, stage_type, deck_id)
};
struct StageFinishBody {
  std::string token;
  int32_t cleared_time = 0;
  // The position is the challenge's number: entry 0 becomes bit 0 of the stage record's challenge
  // mask.
  std::vector<bool> challenges_achieved;
  // One count per item slot of the deck, in slot order; the item ids come from the deck, not from
  // the request.
  std::vector<int32_t> used_item_counts;
  VANTOR_JSON(StageFinishBody, token, cleared_time, challenges_achieved, used_item_counts)
};
struct TokenBody {
  std::string token;
  VANTOR_JSON(TokenBody, token)
};
struct DeckUpdateMemberBody {
  int32_t deck_id = 0;
  // Left empty, it clears the slot.
  std::optional<int32_t> member_id;
  int32_t member_index = 0;
  VANTOR_JSON(DeckUpdateMemberBody, deck_id, member_id, member_index)
};
struct NicknameBody {
  std::string nickname;
  VANTOR_JSON(NicknameBody, nickname)
};
struct Reward {
  int32_t id = 0;
  int32_t reward_type = 0;
  int32_t origin = 0;
  int32_t count = 0;
  VANTOR_JSON(Reward, id, reward_type, origin, count)
};

// Reward types and origins as the wire numbers them.
constexpr int32_t kRewardGem = 1;
constexpr int32_t kRewardItem = 2;
constexpr int32_t kOriginStageFixed = 11;
constexpr int32_t kOriginStageRandom = 12;
// The second and third challenges follow on from this number, so StageFinish adds the challenge's
// index to it: 13, 14, 15.
constexpr int32_t kOriginStageChallenge1 = 13;

// Turns a record into a JSON value by writing it as text and reading it back. A failure here is a
// defect of the program, not of the request, so it throws instead of refusing.
template <class T>
Value ToValue(const T& record) {
  auto value = engine::json::Read<Value>(engine::json::Write(record));
  if (!value) throw std::logic_error("game-server: a record does not read back: " + value.error().Message());
  return std::move(*value);
}

void Set(Value& object, std::string_view key, Value value) { object.AsObject()[key] = std::move(value); }

// An empty body is read as an empty object. The handlers turn nullopt into an UnreadableRequest
// refusal.
template <class T>
std::optional<T> ReadBody(const std::string& body) {
  auto read = engine::json::Read<T>(body.empty() ? std::string_view("{}") : std::string_view(body));
  if (!read) return std::nullopt;
  return std::move(*read);
}

std::string Hex(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  // The bytes are taken as unsigned: as a negative char, 0xaf would shift to a negative index,
  // where here it gives 'a' and 'f'.
  for (unsigned char c : bytes) {
    out.push_back(kHex[c >> 4]);
    out.push_back(kHex[c & 0xf]);
  }
  return out;
}

// Returns the raw digest bytes, not text; callers pass them through Hex.
std::string Sha256(std::string_view text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr) != 1)
    throw std::runtime_error("game-server: SHA-256 failed");
  return std::string(reinterpret_cast<const char*>(digest), length);
}

// Adds in 64 bits and clamps to 0 through the largest int32_t, so a count neither wraps nor turns
// negative: 5 and -8 give 0.
int32_t SaturatingAdd(int32_t a, int64_t b) {
  const int64_t sum = static_cast<int64_t>(a) + b;
  return static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max()));
}

// Changes the first entry with this id, or adds one if there is none and the delta is positive. An
// entry that falls to zero stays in the list, and taking from an id that is not held does nothing.
void AddCount(std::vector<Count>& counts, int32_t id, int64_t delta) {
  for (auto& entry : counts) {
    if (entry.id == id) {
      entry.count = SaturatingAdd(entry.count, delta);
      return;
    }
  }
  if (delta > 0) counts.push_back({id, SaturatingAdd(0, delta)});
}

int32_t CountOf(const std::vector<Count>& counts, int32_t id) {
  for (const auto& entry : counts)
    if (entry.id == id) return entry.count;
  return 0;
}

// A stable number from a text, for reward draws that come out the same for the same battle.
uint64_t Fnv1a(std::string_view text, uint64_t salt) {
  // The salt goes into the starting value, so the draws of one battle, which share a token and
  // differ only in their number, get different results.
  uint64_t hash = 1469598103934665603ull ^ salt;
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}

}  // namespace

// The switch has no default, so a compiler can warn when a new kind lacks a name; the last return
// serves values outside the enum.
const char* AnswerKindName(AnswerKind kind) {
  switch (kind) {
    case AnswerKind::Call: return "call";
    case AnswerKind::Template: return "template";
    case AnswerKind::Refused: return "refused";
    case AnswerKind::Unsigned: return "unsigned";
    case AnswerKind::NotImplemented: return "not-implemented";
    case AnswerKind::Maintenance: return "maintenance";
    case AnswerKind::File: return "file";
    case AnswerKind::NotFound: return "not-found";
    case AnswerKind::Control: return "control";
  }
  return "?";
}

// The names are indexed by the enum's value, so their order must follow ApiType. They are also the
// keys under which templates are looked up, so renaming one detaches its template. A negative or
// too large value gives an empty string, since a negative one becomes a huge size_t.
const char* ApiTypeName(ApiType type) {
  static constexpr std::array<const char*, 70> kNames = {
      "Register", "Login", "TutorialComplete", "Home", "StaminaRecoverWithGem", "StaminaRecoverWithItem",
      "BastionLevelUp", "BastionUnreceivedMissions", "StorageLevelUp", "StorageDisposeItem", "Scenarios",
      "Explorations", "ExplorationStart", "ExplorationFinish", "ExplorationSkip", "Stages", "ExchangeEventStages",
      "RankingEventStages", "StageStart", "StageFinish", "StageSkip", "StageContinue", "StageGiveUp",
      "StageFinishForRanking", "ExchangeEvents", "ExchangeEventExchange", "RankingEventRankingForTop",
      "RankingEventRankingForMe", "RankingEventRankingForBorder", "Tray", "TrayReceive", "TrayReceiveEach",
      "TrayHistories", "Missions", "MissionReceive", "MissionReceiveEach", "TrophyMissionReceive",
      "TrophyMissionReceiveEach", "Decks", "DeckBuild", "DeckUpdateName", "DeckUpdateMember", "DeckUpdateItem",
      "DeckSwapMember", "DeckSwapItem", "Gachas", "GachaRate", "GachaDraw", "GachaTrades", "GachaTrade",
      "CraftSync", "CraftSkipWithSync", "FacilityLevelUpWithSync", "CharacterBuildUpExp", "CharacterSkillUp",
      "CharacterLeaderSkillUp", "CharacterRankUp", "ResourceMetadata", "ProfileUpdateNickname",
      "ProfileBirthMonth", "ProfileUpdateTrophy", "ProfileUpdateFavoriteCard", "Purchases", "PurchaseIOS",
      "PurchaseAndroid", "Migration", "MigrationUpdate", "MigrationMigrate", "MigrationCancel", "Trophies"};
  const auto index = static_cast<size_t>(type);
  return index < kNames.size() ? kNames[index] : "";
}

// The reverse of ApiTypeName, by a linear search with exact, case-sensitive matches. The bound
// must grow together with the name table, or new types are never found.
std::optional<ApiType> ApiTypeNamed(std::string_view name) {
  for (int32_t i = 0; i < 70; ++i)
    if (name == ApiTypeName(static_cast<ApiType>(i))) return static_cast<ApiType>(i);
  return std::nullopt;
}

// NewAccount stores this hash and VerifyPassword computes it again, so a change to the separator,
// the order or the digest locks out the accounts already stored.
std::string PasswordHash(const std::string& salt, const std::string& password) {
  return Hex(Sha256(salt + ":" + password));
}

// The clock counts in seconds, as the stamina arithmetic expects, and random returns as many bytes
// as it is asked for. Giving fixed functions for both makes the calls repeatable.
Game::Game(const GameData& data, std::function<int64_t()> clock, std::function<std::string(size_t)> random)
    : data_(data), clock_(std::move(clock)), random_(std::move(random)) {}

// The "Error" template supplies any further fields of the body; code and parameter are set here in
// either case, so an error goes out even without that template.
Answer Game::Error(int32_t code, int status, AnswerKind kind) const {
  Value body = data_.templates.contains("Error") ? data_.templates.at("Error") : Value(Value::Object{});
  Set(body, "code", code);
  Set(body, "parameter", Value::Object{});
  return {status, engine::json::Write(body), "application/json", kind};
}

// Answers a call that has no handler with its recorded template; nullopt makes Play answer 501.
std::optional<Answer> Game::TemplateAnswer(ApiType type) const {
  auto it = data_.templates.find(ApiTypeName(type));
  if (it == data_.templates.end()) return std::nullopt;
  return Answer{200, engine::json::Write(it->second), "application/json", AnswerKind::Template};
}

// Unlike TemplateAnswer, a missing template gives an empty object here, so a handler can still
// send the fields it sets itself.
Value Game::Template(ApiType type) const {
  auto it = data_.templates.find(ApiTypeName(type));
  return it == data_.templates.end() ? Value(Value::Object{}) : it->second;
}

// The list of asset bundles that Register and Login send along, in the order of the loaded data.
Value Game::AssetList() const {
  Value::Array values;
  for (const auto& bundle : data_.bundles.values) {
    Value::Object entry;
    entry["key"] = bundle.key;
    entry["size"] = bundle.size;
    entry["updated_at"] = bundle.updated_at;
    values.emplace_back(std::move(entry));
  }
  Value::Object list;
  list["values"] = std::move(values);
  list["updated_at"] = data_.bundles.updated_at;
  return list;
}

// Used both for a new account's open id and for battle tokens. The random source must give the
// full 16 bytes, as bytes 6 and 8 are written in place.
std::string Game::NewToken() const {
  // A version 4 UUID.
  std::string bytes = random_(16);
  // The high half of byte 6 carries the version: 0xf3 becomes 0x43, so the third group starts with
  // 4.
  bytes[6] = static_cast<char>((bytes[6] & 0x0f) | 0x40);
  // The top two bits of byte 8 carry the variant and become 10: 0xff becomes 0xbf, so the fourth
  // group starts with 8, 9, a or b.
  bytes[8] = static_cast<char>((bytes[8] & 0x3f) | 0x80);
  const std::string hex = Hex(bytes);
  return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
         hex.substr(20);
}

// Builds an account from the sample home: its holdings, levels and favourite card, full stamina
// and ten decks. Holdings that are absent or do not read leave the account with the default ones.
// The account is only returned; Register puts it into the state.
Account Game::NewAccount(std::string openId, std::string password) const {
  Account account;
  account.open_id = std::move(openId);
  account.password_salt = Hex(random_(16));
  // The account keeps the salt and the hash; the password itself is not stored.
  account.password_hash = PasswordHash(account.password_salt, password);
  const Value& home = data_.sampleHome;
  if (const Value* items = home.Find("all_items")) {
    auto holdings = engine::json::Read<Holdings>(engine::json::Write(*items));
    if (holdings) account.holdings = std::move(*holdings);
  }
  // A field that is missing or not an integer takes the fallback.
  const auto intOf = [&](std::string_view key, int32_t fallback) {
    const Value* v = home.Find(key);
    return v && v->IsInteger() ? static_cast<int32_t>(v->AsInt64()) : fallback;
  };
  account.bastion_level = intOf("bastion_level", 1);
  account.storage_level = intOf("storage_level", 1);
  account.favorite_card_id = intOf("favorite_card_id", 0);
  // Needs bastion_level, so it comes after the level is read.
  account.stamina = data_.tables.MaxStamina(account.bastion_level);
  account.stamina_at = clock_();
  for (auto& card : account.holdings.character_card_statuses) card.joined_at = static_cast<int32_t>(clock_());

  // Deck ids count from 1, and each deck starts with its full number of slots, all empty; handlers
  // index these slots and take their number from the vectors' sizes.
  for (int32_t id = 1; id <= kDeckCount; ++id) {
    Deck deck{id, "Deck " + std::to_string(id), std::vector<std::optional<int32_t>>(kDeckMemberSlots),
              std::vector<std::optional<int32_t>>(kDeckItemSlots)};
    // Cards past the sixth are left out, and with fewer the remaining slots stay empty.
    if (id == 1) {
      // The first deck holds the cards the account starts with, and its first battle item.
      for (size_t i = 0; i < account.holdings.character_card_statuses.size() && i < kDeckMemberSlots; ++i)
        deck.members[i] = account.holdings.character_card_statuses[i].id;
      for (const auto& item : account.holdings.items) {
        if (data_.tables.IsBattleItem(item.id) && item.count > 0) {
          deck.items[0] = item.id;
          break;
        }
      }
    }
    account.decks.push_back(std::move(deck));
  }
  return account;
}

// Stamina is not ticked up in the state: the account holds a value and the time it counts from,
// and the present value is worked out on each read. With 10 points stored and 400 seconds gone,
// two points are gained and the answer is 12, if the maximum allows it.
int32_t Game::CurrentStamina(const Account& account) const {
  const int32_t max = data_.tables.MaxStamina(account.bastion_level);
  // A value at or over the maximum is kept as it is and gains nothing; the min below would cut it
  // down.
  if (account.stamina >= max) return account.stamina;
  // A clock that stands before stamina_at gains zero points instead of taking some away.
  const int64_t gained = std::max<int64_t>(0, (clock_() - account.stamina_at) / kStaminaPointSeconds);
  return static_cast<int32_t>(std::min<int64_t>(max, account.stamina + gained));
}

// The time at which the last missing point arrives, or now when nothing is missing. It counts from
// the stored pair, not from the present value: 10 of 20 points stored gives stamina_at plus 1800
// seconds, however much has already recovered.
int64_t Game::StaminaFullAt(const Account& account) const {
  const int32_t max = data_.tables.MaxStamina(account.bastion_level);
  if (CurrentStamina(account) >= max) return clock_();
  return account.stamina_at + static_cast<int64_t>(max - account.stamina) * kStaminaPointSeconds;
}

bool Game::VerifyPassword(const Account& account, const std::string& password) const {
  const std::string hash = PasswordHash(account.password_salt, password);
  // The sizes are compared first because CRYPTO_memcmp reads the same length from both. Its
  // running time does not depend on where the bytes differ.
  return hash.size() == account.password_hash.size() &&
         CRYPTO_memcmp(hash.data(), account.password_hash.data(), hash.size()) == 0;
}

// Plays one call and returns the full HTTP answer. The caller's state is replaced only after the
// handler has succeeded, so a refusal or an exception from a handler leaves it as it was.
// archiveUrl is used by ResourceMetadata alone.
Answer Game::Play(const CallInput& call, State& state,
                  const std::function<std::string(const std::string&)>& archiveUrl) {
  // Each call works on a copy: a refused call changes nothing.
  State next = state;
  Result result = engine::Fail(Refusal{static_cast<int32_t>(ErrorCode::NoPlayer)});
  // Runs a handler with the current player's account, or refuses when there is none. The account
  // lies in the copy, so the handler may change it before it knows whether the call succeeds.
  // Register, Login and ResourceMetadata do without it, as they need no current player.
  const auto withPlayer = [&](auto&& play) -> Result {
    Account* player = next.Player();
    if (!player) return engine::Fail(Refusal{static_cast<int32_t>(ErrorCode::NoPlayer)});
    return play(*player);
  };
  switch (call.type) {
    case ApiType::Register: result = Register(next, call); break;
    case ApiType::Login: result = Login(next, call); break;
    case ApiType::TutorialComplete: result = withPlayer([&](Account& a) { return TutorialComplete(a); }); break;
    case ApiType::Home: result = withPlayer([&](Account& a) { return Home(a); }); break;
    case ApiType::Stages: result = withPlayer([&](Account& a) { return Stages(a); }); break;
    case ApiType::StageStart: result = withPlayer([&](Account& a) { return StageStart(a, call); }); break;
    case ApiType::StageFinish: result = withPlayer([&](Account& a) { return StageFinish(a, call); }); break;
    case ApiType::StageGiveUp: result = withPlayer([&](Account& a) { return StageGiveUp(a, call); }); break;
    case ApiType::Decks: result = withPlayer([&](Account& a) { return Decks(a); }); break;
    case ApiType::DeckUpdateMember: result = withPlayer([&](Account& a) { return DeckUpdateMember(a, call); }); break;
    case ApiType::ResourceMetadata: result = ResourceMetadata(call, archiveUrl); break;
    case ApiType::ProfileUpdateNickname:
      result = withPlayer([&](Account& a) { return ProfileUpdateNickname(a, call); });
      break;
    // These answers return at once and leave the state alone, since no handler ran.
    default: {
      if (auto answer = TemplateAnswer(call.type)) return *answer;
      return Error(0, 501, AnswerKind::NotImplemented);
    }
  }
  if (!result) return Error(result.error().code);
  state = std::move(next);
  return {200, engine::json::Write(*result), "application/json", AnswerKind::Call};
}

// Creates an account, makes it the current player and tells the client its new credentials. This
// answer is where the client learns the password, as only its hash is kept.
Game::Result Game::Register(State& state, const CallInput& call) {
  const std::string password = Hex(random_(12));
  Account account = NewAccount(NewToken(), password);
  Value answer = Template(ApiType::Register);
  Set(answer, "open_id", account.open_id);
  Set(answer, "password", password);
  Set(answer, "asset", AssetList());
  // Any difference counts as an update, also when the client's stamp is the newer one.
  Set(answer, "asset_updated", call.assetUpdatedAt != data_.bundles.updated_at);
  Set(answer, "resource_updated", call.datatableUpdatedAt != data_.masterDataUpdatedAt);
  // The id is read before the next line moves the account away.
  state.player = account.open_id;
  state.accounts.push_back(std::move(account));
  return answer;
}

// Checks the credentials and makes the account the current player.
Game::Result Game::Login(State& state, const CallInput& call) {
  const auto body = ReadBody<LoginBody>(call.body);
  if (!body) return engine::Fail(Refusal{static_cast<int32_t>(ErrorCode::UnreadableRequest)});
  const Account* account = state.FindAccount(body->open_id);
  // An unknown id and a wrong password give the same refusal, so the answer does not tell which of
  // the two was wrong.
  if (!account || !VerifyPassword(*account, body->password))
    return engine::Fail(Refusal{static_cast<int32_t>(ErrorCode::LoginRefused)});
  Value answer = Template(ApiType::Login);
  Set(answer, "open_id", account->open_id);
  // Sent back from the request, since the account holds only the hash.
  Set(answer, "password", body->password);
  Set(answer, "virtual_currency", ToValue(account->holdings.vc));
  Set(answer, "asset", AssetList());
  Set(answer, "asset_updated", call.assetUpdatedAt != data_.bundles.updated_at);
  Set(answer, "resource_updated", call.datatableUpdatedAt != data_.masterDataUpdatedAt);
  Set(answer, "nickname", account->nickname);
  Set(answer, "tutorial_completed", account->tutorial_completed);
  state.player = account->open_id;
  return answer;
}

Game::Result Game::TutorialComplete(Account& account) {
  account.tutorial_completed = true;
  Value answer = Template(ApiType::TutorialComplete);
  Set(answer, "tutorial_completed", true);
  return answer;
}

// Starts from the sample home instead of a template, so fields not set here keep the sample's
// values. Gifts, login bonuses and updated missions are emptied.
Game::Result Game::Home(const Account& account) {
  Value answer = data_.sampleHome;
  Set(answer, "now", clock_());
  Set(answer, "all_items", ToValue(account.holdings));
  Set(answer, "gift_count", 0);
  Set(answer, "bastion_level", account.bastion_level);
  Set(answer, "storage_level", account.storage_level);
  Set(answer, "current_stamina", CurrentStamina(account));
  Set(answer, "stamina_recovered_at", StaminaFullAt(account));
  Set(answer, "login_bonuses", Value::Array{});
  Set(answer, "updated_missions", Value::Array{});
  Set(answer, "updated_trophy_missions", Value::Array{});
  Set(answer, "favorite_card_id", account.favorite_card_id);
  return answer;
}

// Only the stage records come from the account; the event lists are sent empty, whatever the
// template holds.
Game::Result Game::Stages(const Account& account) {
  Value answer = Template(ApiType::Stages);
  Set(answer, "stage_records", ToValue(account.stage_records));
  Set(answer, "battle_event_stage_records", Value::Array{});
  Set(answer, "weekly_event_stages", Value::Array{});
  Set(answer, "limited_event_stages", Value::Array{});
  Set(answer, "weekly_available_events", Value::Array{});
  return answer;
}

// Opens a battle and takes its stamina. The checks all come before the first change to the
// account.
Game::Result Game::StageStart(Account& account, const CallInput& call) {
  const auto body = ReadBody<StageStartBody>(call.body);
  if (!body) return engine::Fail(Refusal{static_cast<int32_t>(ErrorCode::UnreadableRequest)});
  const StageRow* stage = data_.tables.Stage(body->stage_id);
  // The stage type sent by the client has to match the stage's row, or the stage counts as
  // unknown.
  if (!stage || stage->stage_type_id != body->stage_type)
    return engine::Fail(Refusal{static_cast<int32_t>(ErrorCode::UnknownStage)});
  const auto deck = std::find_if(account.decks.begin(), account.decks.end(),
                                 [&](const Deck& d) { return d.id == body->deck_id; });
  // A deck with no card in any slot is refused just like one that does not exist.
  if (deck == account.decks.end() ||
      std::none_of(deck->members.begin(), deck->members.end(), [](const auto& m) { return m.has_value(); }))
    return engine::Fail(Refusal{static_cast<int32_t>(ErrorCode::UnknownDeck)});

  const int32_t stamina = CurrentStamina(account);
  if (stamina < stage->required_stamina)
    return engine::Fail(Refusal{static_cast<int32_t>(ErrorCode::NotEnoughStamina)});
  const int32_t max = data_.tables.MaxStamina(account.bastion_level);
  // At the maximum no recovery was running, so it starts now. Below it, with 10 points stored at
  // time 1000 and a call at 1400, the stamina is 12 and stamina_at moves to 1360, which keeps the
  // 40 seconds already gone towards the next point.
  if (stamina >= max) {
    account.stamina_at = clock_();
  } else {
    // Keep the recovery line: the time the current point was reached, so the part of a point
    // already recovered is not lost.
    account.stamina_at = account.stamina_at + static_cast<int64_t>(stamina - account.stamina) * kStaminaPointSeconds;
  }
  // Comes after stamina_at is moved, because that step still needs the old stored value.
  account.stamina = stamina - stage->required_stamina;
  // Replaces a battle that is still open, whose token is then refused. The stage and deck ids are
  // kept here so that StageFinish need not take them from the request.
  account.battle = OpenBattle{NewToken(), stage->id, deck->id};

  Value answer = Template(ApiType::StageStart);
  Set(answer, "token", account.battle->token);
  Set(answer, "current_stamina", CurrentStamina(account));
  Set(answer, "stamina_recovered_at", StaminaFullAt(account));
  return answer;
}

// Settles the open battle: updates the stage record, grants rewards, takes the used items, adds
// experience and closes the battle. The answer is stored with the token, so the same finish sent
// again gets the same answer and grants nothing twice.
Game::Result Game::StageFinish(Account& account, const CallInput& call) {
  const auto body = ReadBody<StageFinishBody>(call.body);
  if (!body) return engine::Fail(Refusal{static_cast<int32_t>(ErrorCode::UnreadableRequest)});
  // Checked before the open battle, because the first finish has already closed it. An empty token
  // never matches a stored one.
  if (account.last_finish && !body->token.empty() && body->token == account.last_finish->token) {
    auto again = engine::json::Read<Value>(account.last_finish->answer);
    if (again) return std::move(*again);
  }
  if (!account.battle || body->token != account.battle->token)
    return engine::Fail(Refusal{static_cast<int32_t>(ErrorCode::BattleAlreadyFinished)});
  // Fewer flags than three are accepted, and the missing ones count as not achieved.
  if (body->cleared_time < 0 || body->challenges_achieved.size() > kChallengeCount)
    return engine::Fail(Refusal{static_cast<int32_t>(ErrorCode::UnreadableRequest)});
  const StageRow* stage = data_.tables.Stage(account.battle->stage_id);
  // The deck is looked up as it stands now, so changes made to it since StageStart count.
  const auto deck = std::find_if(account.decks.begin(), account.decks.end(),
                                 [&](const Deck& d) { return d.id == account.battle->deck_id; });
  if (!stage || deck == account.decks.end()) return engine::Fail(Refusal{static_cast<int32_t>(ErrorCode::UnknownStage)});

  // The record: the best time, and every challenge achieved so far.
  auto record = std::find_if(account.stage_records.begin(), account.stage_records.end(),
                             [&](const StageRecord& r) { return r.id == stage->id; });
  // Taken before the record is updated, since the first-time rewards below compare against the old
  // mask.
  const int32_t before = record == account.stage_records.end() ? 0 : record->challenge;
  int32_t achieved = 0;
  // Packs the flags into a mask: true, false, true becomes 5, bits 0 and 2.
  for (size_t i = 0; i < body->challenges_achieved.size(); ++i)
    if (body->challenges_achieved[i]) achieved |= 1 << i;
  if (record == account.stage_records.end()) {
    account.stage_records.push_back({stage->id, body->cleared_time, achieved});
    // push_back may move the vector's elements, so the iterator is taken afresh; it is used again
    // for the answer.
    record = account.stage_records.end() - 1;
  } else {
    record->time = std::min(record->time, body->cleared_time);
    record->challenge |= achieved;
  }

  // Rewards: the fixed one, the draws from the pool, and each challenge achieved for the first time.
  std::vector<Reward> rewards;
  // Puts a reward into the part of the holdings that fits its kind and notes it for the answer. An
  // item id of zero, a count below one or an item of unknown kind is skipped in both places, so
  // the client is told of no reward that was not granted.
  const auto grant = [&](int32_t itemId, int32_t count, int32_t origin) {
    if (itemId == 0 || count <= 0) return;
    const auto kind = data_.tables.ItemKind(itemId);
    if (!kind) return;
    Holdings& h = account.holdings;
    switch (*kind) {
      case HeldAs::Gem: h.vc.free_amount = SaturatingAdd(h.vc.free_amount, count); break;
      case HeldAs::GachaTicket: AddCount(h.gacha_tickets, itemId, count); break;
      case HeldAs::SkipTicket: h.skip_ticket = SaturatingAdd(h.skip_ticket, count); break;
      case HeldAs::StaminaItem: h.stamina_item = SaturatingAdd(h.stamina_item, count); break;
      case HeldAs::Item: AddCount(h.items, itemId, count); break;
    }
    rewards.push_back({itemId, *kind == HeldAs::Gem ? kRewardGem : kRewardItem, origin, count});
  };
  grant(stage->fixed_reward_item_id, stage->fixed_reward_count, kOriginStageFixed);
  const auto pool = data_.tables.RewardPool(stage->reward_pool_id);
  int64_t totalRate = 0;
  // A negative rate counts as zero, here and in the draw below; the two must treat it alike, or a
  // pick could run past the last row.
  for (const auto& row : pool) totalRate += std::max(0, row.rate);
  // With no rate in the pool there are no draws, which also keeps the modulo from dividing by
  // zero.
  for (int32_t draw = 0; totalRate > 0 && draw < stage->random_reward_drawing_times; ++draw) {
    int64_t pick = static_cast<int64_t>(Fnv1a(body->token, static_cast<uint64_t>(draw)) % static_cast<uint64_t>(totalRate));
    for (const auto& row : pool) {
      // Walks the rows until the pick falls below zero. With rates 70 and 30, a pick of 69 lands
      // on the first row, while 75 leaves 5 after it and lands on the second. A row of rate zero
      // is never drawn.
      pick -= std::max(0, row.rate);
      if (pick < 0) {
        grant(row.item_id, row.count, kOriginStageRandom);
        break;
      }
    }
  }
  const std::array<std::pair<int32_t, int32_t>, kChallengeCount> challengeRewards{
      std::pair{stage->challenge1_reward_item_id, stage->challenge1_reward_count},
      std::pair{stage->challenge2_reward_item_id, stage->challenge2_reward_count},
      std::pair{stage->challenge3_reward_item_id, stage->challenge3_reward_count}};
  // Only bits that are new in this battle pay: with 5 achieved now and 1 from before, 4 is left,
  // so just the third challenge is rewarded, with origin 15.
  for (size_t i = 0; i < kChallengeCount; ++i)
    if ((achieved & ~before) & (1 << i))
      grant(challengeRewards[i].first, challengeRewards[i].second, kOriginStageChallenge1 + static_cast<int32_t>(i));

  // The battle items used leave the holdings; the deck's cards gain the stage's experience.
  for (size_t slot = 0; slot < body->used_item_counts.size() && slot < deck->items.size(); ++slot) {
    const auto& itemId = deck->items[slot];
    const int32_t used = body->used_item_counts[slot];
    if (!itemId || used <= 0) continue;
    // Takes no more than is held, so 5 reported with 3 in hand removes 3. The rewards have been
    // added by now and count as held.
    AddCount(account.holdings.items, *itemId, -std::min(used, CountOf(account.holdings.items, *itemId)));
  }
  for (const auto& member : deck->members) {
    if (!member) continue;
    for (auto& card : account.holdings.character_card_statuses) {
      if (card.id != *member) continue;
      // The gain stops at the card's maximum, but a card already above it keeps its experience:
      // with a maximum of 100 and a gain of 20, 90 becomes 100 and 120 stays 120.
      card.exp = std::min(SaturatingAdd(card.exp, stage->exp), std::max(card.exp, data_.tables.MaxExp(card.id)));
    }
  }

  Value answer = Template(ApiType::StageFinish);
  Set(answer, "all_items", ToValue(account.holdings));
  Set(answer, "stage_record", ToValue(*record));
  Set(answer, "received_rewards", ToValue(rewards));
  Set(answer, "updated_missions", Value::Array{});
  Set(answer, "updated_trophy_missions", Value::Array{});
  // Only the latest finish is kept; the next one replaces it.
  account.last_finish = FinishedBattle{body->token, engine::json::Write(answer)};
  account.battle.reset();
  return answer;
}

// Closes the open battle without a reward or a record. The stamina spent at the start is not given
// back.
Game::Result Game::StageGiveUp(Account& account, const CallInput& call) {
  const auto body = ReadBody<TokenBody>(call.body);
  if (!body) return engine::Fail(Refusal{static_cast<int32_t>(ErrorCode::UnreadableRequest)});
  if (!account.battle || body->token != account.battle->token)
    return engine::Fail(Refusal{static_cast<int32_t>(ErrorCode::BattleAlreadyFinished)});
  account.battle.reset();
  return Value(Value::Object{});
}

Game::Result Game::Decks(const Account& account) {
  Value answer = Template(ApiType::Decks);
  Set(answer, "decks", ToValue(account.decks));
  return answer;
}

// Puts an owned card into a deck slot, or clears the slot when no card is given. A card may stand
// only once in a deck, though other decks may hold it too.
Game::Result Game::DeckUpdateMember(Account& account, const CallInput& call) {
  const auto body = ReadBody<DeckUpdateMemberBody>(call.body);
  if (!body) return engine::Fail(Refusal{static_cast<int32_t>(ErrorCode::UnreadableRequest)});
  const auto deck = std::find_if(account.decks.begin(), account.decks.end(),
                                 [&](const Deck& d) { return d.id == body->deck_id; });
  // The negative index is ruled out before the cast, which would turn it into a huge number.
  if (deck == account.decks.end() || body->member_index < 0 ||
      static_cast<size_t>(body->member_index) >= deck->members.size())
    return engine::Fail(Refusal{static_cast<int32_t>(ErrorCode::UnknownDeck)});
  if (body->member_id) {
    const auto& cards = account.holdings.character_card_statuses;
    if (std::none_of(cards.begin(), cards.end(), [&](const CardStatus& c) { return c.id == *body->member_id; }))
      return engine::Fail(Refusal{static_cast<int32_t>(ErrorCode::CardNotOwned)});
    // The target slot itself is left out, so setting the card it already holds succeeds.
    for (size_t i = 0; i < deck->members.size(); ++i)
      if (i != static_cast<size_t>(body->member_index) && deck->members[i] == body->member_id)
        return engine::Fail(Refusal{static_cast<int32_t>(ErrorCode::CardInAnotherSlot)});
  }
  deck->members[static_cast<size_t>(body->member_index)] = body->member_id;
  Value answer = Template(ApiType::DeckUpdateMember);
  Set(answer, "deck_id", deck->id);
  Set(answer, "deck_members", ToValue(deck->members));
  return answer;
}

// Describes the master-data archive for the language suffix in the query. A missing suffix and one
// without an archive are refused alike.
Game::Result Game::ResourceMetadata(const CallInput& call,
                                    const std::function<std::string(const std::string&)>& archiveUrl) {
  auto suffix = call.query.find("suffix");
  if (suffix == call.query.end()) return engine::Fail(Refusal{static_cast<int32_t>(ErrorCode::UnknownLanguage)});
  auto archive = data_.archives.find(suffix->second);
  if (archive == data_.archives.end()) return engine::Fail(Refusal{static_cast<int32_t>(ErrorCode::UnknownLanguage)});
  // A view over the loaded archive, so hashing it makes no copy.
  const std::string_view bytes(reinterpret_cast<const char*>(archive->second.data()), archive->second.size());
  Value answer = Template(ApiType::ResourceMetadata);
  Set(answer, "updated", true);
  Set(answer, "download_url", archiveUrl(archive->first));
  Set(answer, "filesize", static_cast<int64_t>(archive->second.size()));
  // The first 32 hex digits, which is half of the SHA-256 digest.
  Set(answer, "hashed_value", Hex(Sha256(bytes)).substr(0, 32));
  Set(answer, "updated_at", data_.masterDataUpdatedAt);
  return answer;
}

Game::Result Game::ProfileUpdateNickname(Account& account, const CallInput& call) {
  const auto body = ReadBody<NicknameBody>(call.body);
  if (!body) return engine::Fail(Refusal{static_cast<int32_t>(ErrorCode::UnreadableRequest)});
  // An empty name counts as blank too, since the search then finds nothing. The name is stored as
  // sent, with any spaces around it.
  const bool blank = body->nickname.find_first_not_of(" \t\r\n") == std::string::npos;
  if (blank || body->nickname.size() > kNicknameMaxBytes)
    return engine::Fail(Refusal{static_cast<int32_t>(ErrorCode::BadNickname)});
  account.nickname = body->nickname;
  Value answer = Template(ApiType::ProfileUpdateNickname);
  Set(answer, "nickname", account.nickname);
  return answer;
}

}  // namespace Vantor::GameServer
