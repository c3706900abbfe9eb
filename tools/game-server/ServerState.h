#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Result.h"
#include "engine/json/Json.h"

// What the test game server remembers: its accounts and which of them is the player. The
// holdings are kept in the shape the wire carries them, so that an answer writes them as they
// stand. These records are the server's own, declared apart from the client's.
namespace Vantor::GameServer {

struct Currency {
  int32_t free_amount = 0;
  int32_t paid_amount = 0;
  VANTOR_JSON(Currency, free_amount, paid_amount)
};

struct Count {
  int32_t id = 0;
  int32_t count = 0;
  VANTOR_JSON(Count, id, count)
};

struct CardStatus {
  int32_t id = 0;
  int32_t exp = 0;
  int32_t skill = 1;
  int32_t leader = 1;
  int32_t rank = 1;
  int32_t limit = 0;
  int32_t joined_at = 0;
  VANTOR_JSON(CardStatus, id, exp, skill, leader, rank, limit, joined_at)
};

// The player's holdings, as `all_items` of the answers.
struct Holdings {
  Currency vc;
  std::vector<Count> gacha_tickets;
  int32_t skip_ticket = 0;
  int32_t stamina_item = 0;
  std::vector<Count> items;
  std::vector<CardStatus> character_card_statuses;
  std::vector<Count> duplicated_cards;
  VANTOR_JSON(Holdings, vc, gacha_tickets, skip_ticket, stamina_item, items, character_card_statuses,
              duplicated_cards)
};

struct Deck {
  int32_t id = 0;
  std::string name;
  std::vector<std::optional<int32_t>> members;
  std::vector<std::optional<int32_t>> items;
  VANTOR_JSON(Deck, id, name, members, items)
};

struct StageRecord {
  int32_t id = 0;
  int32_t time = 0;
  int32_t challenge = 0;
  VANTOR_JSON(StageRecord, id, time, challenge)
};

// A battle that a stage start opened and no finish or give-up has closed.
struct OpenBattle {
  std::string token;
  int32_t stage_id = 0;
  int32_t deck_id = 0;
  VANTOR_JSON(OpenBattle, token, stage_id, deck_id)
};

// The last finish the server accepted and its answer: a finish sent again with the same token
// (its answer was lost on the way) gets the same answer and grants nothing twice.
struct FinishedBattle {
  std::string token;
  std::string answer;
  VANTOR_JSON(FinishedBattle, token, answer)
};

struct Account {
  std::string open_id;
  // The password is never kept: only a salted SHA-256 of it (hex), and the salt.
  std::string password_salt;
  std::string password_hash;
  std::string nickname;
  bool tutorial_completed = false;
  int32_t bastion_level = 1;
  int32_t storage_level = 1;
  // The stamina at stamina_at (Unix seconds); it rises by one point every 180 seconds up to the
  // bastion level's maximum. Stamina above the maximum stays until spent.
  int32_t stamina = 0;
  int64_t stamina_at = 0;
  int32_t favorite_card_id = 0;
  Holdings holdings;
  std::vector<Deck> decks;
  std::vector<StageRecord> stage_records;
  std::optional<OpenBattle> battle;
  std::optional<FinishedBattle> last_finish;
  VANTOR_JSON(Account, open_id, password_salt, password_hash, nickname, tutorial_completed, bastion_level,
              storage_level, stamina, stamina_at, favorite_card_id, holdings, decks, stage_records, battle,
              last_finish)
};

struct State {
  std::vector<Account> accounts;
  // The open id of the account registered or logged in last; empty before the first.
  std::string player;
  VANTOR_JSON(State, accounts, player)

  Account* FindAccount(const std::string& openId);
  const Account* FindAccount(const std::string& openId) const;
  Account* Player() { return FindAccount(player); }
  const Account* Player() const { return FindAccount(player); }
};

// The state saved in path; a missing file is a fresh state. A file that cannot be read or does
// not read whole is an error (naming the file), so that nothing is saved over it.
engine::Result<State, std::string> LoadState(const std::string& path);
// Writes a temporary file beside path, flushes it to the disk and renames it over path, so that
// a crash leaves either the old state or the new one.
engine::Result<void, std::string> SaveState(const State& state, const std::string& path);

}  // namespace Vantor::GameServer
