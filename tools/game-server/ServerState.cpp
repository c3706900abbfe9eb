/*
 * Keeps the server's whole state in one JSON file and finds accounts in it. LoadState parses the
 * entire file into a State, and SaveState writes the entire State anew, so there are no partial
 * updates. Account lookups scan the list in order and return pointers into it, which adding an
 * account can invalidate.
 */
#include "tools/game-server/ServerState.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Vantor::GameServer {

Account* State::FindAccount(const std::string& openId) {
  // Player() passes an empty id before the first login; that must give null, not match an account
  // by chance.
  if (openId.empty()) return nullptr;
  for (auto& account : accounts)
    if (account.open_id == openId) return &account;
  return nullptr;
}

const Account* State::FindAccount(const std::string& openId) const {
  return const_cast<State*>(this)->FindAccount(openId);
}

engine::Result<State, std::string> LoadState(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return State{};
  std::ifstream in(path, std::ios::binary);
  if (!in) return engine::Fail("cannot read the state file " + path);
  std::ostringstream text;
  text << in.rdbuf();
  auto state = engine::json::Read<State>(text.str());
  if (!state) return engine::Fail("the state file " + path + " does not read: " + state.error().Message());
  return std::move(*state);
}

namespace {

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // write may take only part of the bytes, so the loop drops what was taken and goes on; an
    // interrupted call is simply repeated.
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

engine::Result<void, std::string> SaveState(const State& state, const std::string& path) {
  const std::string text = engine::json::Write(state);
  // The process id keeps two servers from sharing one temporary file.
  const std::string temporary = path + ".tmp-" + std::to_string(::getpid());
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return engine::Fail("cannot write " + temporary + ": " + std::strerror(errno));
  const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
  // close can overwrite errno, so the cause is kept first.
  const int error = errno;
  ::close(fd);
  if (!written || ::rename(temporary.c_str(), path.c_str()) != 0) {
    const std::string why = std::strerror(written ? errno : error);
    ::unlink(temporary.c_str());
    return engine::Fail("cannot save the state to " + path + ": " + why);
  }
  return {};
}

}  // namespace Vantor::GameServer
