/*
 * Runs the game-server binary as a child process and talks to it with the client, which covers its
 * arguments, environment, output, state file, signals and exit codes. Program starts the child
 * with its standard output on a pipe, and reading the first lines tells a test that the server is
 * listening. The fixture replaces its in-process server with a free port and points the client
 * there, so a test has to launch the program on that port before it sends calls. Stop and Wait
 * collect the exit status, and the destructor ends a child that was not waited for.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string_view>
#include <string>
#include <vector>

#include "engine/testing/TestPaths.h"
#include "tools/game-server/GameServerTestSupport.h"

namespace Vantor::GameServer::testing {
namespace {

using engine::testing::ReadFile;

// A port that was free a moment ago: bound to 0, read, let go.
int FreePort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The address was zeroed, so its port is 0 and the system picks a free one. getsockname then
  // writes the chosen port back into the same struct, in network byte order.
  bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  close(fd);
  return ntohs(address.sin_port);
}

// The game-server program, started with arguments and the signing settings in its environment;
// its standard output is read line by line.
class Program {
 public:
  explicit Program(std::vector<std::string> arguments) {
    // Everything the child needs is made before the fork: it only execs.
    std::string program = (engine::testing::BinaryDir() / "bin" / "game-server").string();
    // By convention the first argument is the program itself. It has to be inserted before the
    // pointers are taken, since inserting moves the strings.
    arguments.insert(arguments.begin(), program);
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    // execve finds the end of both lists by a null pointer, so each gets one. From here on the
    // vectors of strings must not change, as the pointers lead into them.
    argv.push_back(nullptr);
    std::vector<std::string> environment{std::string("VANTOR_SIGNATURE_CONSTANT=") + kConstant,
                                         "VANTOR_SIGNATURE_ROUNDS=" + std::to_string(kRounds)};
    // Inherited variables starting with VANTOR_ are left out, so settings in the tester's shell
    // cannot change the outcome; others, such as PATH, are passed on.
    for (char** e = environ; *e; ++e)
      if (std::string_view(*e).rfind("VANTOR_", 0) != 0) environment.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);

    int out[2];
    if (pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], STDOUT_FILENO);
      close(out[0]);
      close(out[1]);
      execve(program.c_str(), argv.data(), envp.data());
      // Reached only if execve failed. _exit skips the exit handlers and buffers that the child
      // inherited from the test process.
      _exit(127);
    }
    // The parent must close its copy of the write end, or the pipe would stay open after the child
    // exits and a read would not see the end of the output.
    close(out[1]);
    out_ = out[0];
  }
  ~Program() {
    // A child still running when a test ends early is killed and reaped, so it leaves neither a
    // server on the port nor a zombie.
    if (pid_ > 0 && status_ < 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0) close(out_);
  }

  // The next line of its output, or none when it ends or stays silent for seconds.
  std::optional<std::string> ReadLine(double seconds = 20) {
    // The deadline is set once for the whole line, so output that arrives in small pieces does not
    // prolong the wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (true) {
      // The buffer is searched before the pipe is polled, because one read can bring several
      // lines. If all the start lines arrive together, the later calls return without touching the
      // pipe.
      if (const size_t end = buffer_.find('\n'); end != std::string::npos) {
        std::string line = buffer_.substr(0, end);
        buffer_.erase(0, end + 1);
        return line;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return std::nullopt;
      pollfd p{out_, POLLIN, 0};
      // Zero means that the time ran out and a negative value an error; both end as no line.
      if (poll(&p, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
      char chunk[4096];
      const ssize_t n = read(out_, chunk, sizeof chunk);
      // Zero is the end of the output. Text left in the buffer without a line break is not
      // returned.
      if (n <= 0) return std::nullopt;
      buffer_.append(chunk, static_cast<size_t>(n));
    }
  }
  // Reads lines until one starts with prefix; the line, or none.
  std::optional<std::string> WaitFor(const std::string& prefix) {
    // Lines that do not match are consumed, so successive waits have to follow the order of the
    // output. The time limit of ReadLine applies to each line, not to the whole search.
    while (auto line = ReadLine())
      if (line->rfind(prefix, 0) == 0) return line;
    return std::nullopt;
  }

  // Sends the signal and answers the exit status (-1 when it did not exit normally).
  int Stop(int signal = SIGTERM) {
    kill(pid_, signal);
    return Wait();
  }
  // Blocks without a time limit until the child exits, then keeps the status so that the
  // destructor does not signal a child that exited normally.
  int Wait() {
    int status = 0;
    waitpid(pid_, &status, 0);
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return status_;
  }

 private:
  pid_t pid_ = -1;
  int out_ = -1;
  int status_ = -1;
  std::string buffer_;
};

class GameServerProgram : public GameServerTest {
 protected:
  void SetUp() override {
    GameServerTest::SetUp();
    // The program, not the server in this process, answers here.
    server.reset();
    // The port and base have to be set before PointClient, which builds the client's addresses
    // from base.
    port = FreePort();
    base = "http://127.0.0.1:" + std::to_string(port);
    PointClient(kConstant, kRounds);
  }

  std::unique_ptr<Program> Launch() {
    auto program = std::make_unique<Program>(
        std::vector<std::string>{"--port", std::to_string(port), "--state", statePath});
    // Reading this line also serves as the wait for the server: calls sent before it could find
    // nobody listening. The three addresses must follow in this order.
    const auto listening = program->ReadLine();
    EXPECT_EQ(listening, "game-server: listening on 127.0.0.1:" + std::to_string(port));
    EXPECT_EQ(program->ReadLine(), "VANTOR_API_BASE=" + base + "/api/");
    EXPECT_EQ(program->ReadLine(), "VANTOR_ASSET_BASE=" + base + "/cdn/");
    EXPECT_EQ(program->ReadLine(), "VANTOR_NOTICE_BASE=" + base + "/notice/");
    return program;
  }

  // Posts a plain request without ApiRequest, so the control routes are reached without the
  // client's signing.
  int Control(const std::string& path, const std::string& body) {
    auto request = std::make_unique<engine::HttpRequest>(engine::HttpRequest::Post(base + path, body));
    Exchange([](engine::HttpRequest& r) -> engine::Task<> { co_await r.Send(); }(*request));
    return request->StatusCode();
  }

  int port = 0;
};

TEST_F(GameServerProgram, RunsAloneKeepsItsStateInTheFileAndStopsOnASignal) {
  auto program = Launch();
  const auto account = Register();
  ASSERT_TRUE(account.open_id);
  // The program logs method, path, status and kind of a request on one line; the start lines have
  // already been read by Launch.
  EXPECT_EQ(program->WaitFor("POST /api/register"), "POST /api/register 200 call");
  EXPECT_EQ(program->Stop(), 0);
  // The file is read after the program has exited, so it shows what a later start will find.
  auto saved = LoadState(statePath);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->player, *account.open_id);

  // Unreachable while it is down; started again on the same state, it knows the account.
  EXPECT_TRUE(Login(*account.open_id, *account.password).networkError);
  // Launch runs before the assignment destroys the old Program. That works because the old child
  // has already stopped and given up the port.
  program = Launch();
  auto login = Login(*account.open_id, *account.password);
  EXPECT_EQ(login.status, 200);
  EXPECT_EQ(program->Stop(SIGINT), 0);
}

TEST_F(GameServerProgram, TakesFaultsFromItsArgumentsAndItsControlRoutes) {
  auto program = std::make_unique<Program>(std::vector<std::string>{
      "--port", std::to_string(port), "--fail-call", "Register:2006", "--maintenance", "1767240000"});
  // This is the last of the start lines, so the server is listening once it has been read.
  ASSERT_TRUE(program->WaitFor("VANTOR_NOTICE_BASE="));
  EXPECT_EQ(Call<Res::RegisterApi>(ApiType::Register, Req::RegisterApi(std::string())).status, 503);
  EXPECT_EQ(Fetch(base + "/notice/maintenance.txt").body, "1767240000");

  // A null lifts maintenance and leaves the failing call in place. Maintenance had answered the
  // earlier Register without using up that failure: the next one gets 2006, and the one after it
  // 200.
  ASSERT_EQ(Control("/control/faults", R"({"maintenance": null})"), 200);
  auto failed = Call<Res::RegisterApi>(ApiType::Register, Req::RegisterApi(std::string()));
  EXPECT_EQ(failed.status, 400);
  ASSERT_TRUE(failed.error);
  EXPECT_EQ(failed.error->code, 2006);
  EXPECT_EQ(Call<Res::RegisterApi>(ApiType::Register, Req::RegisterApi(std::string())).status, 200);

  ASSERT_EQ(Control("/control/faults", R"({"archive": "html", "fail_call": {"call": "Home", "code": 2007, "times": -1}})"),
            200);
  // A reply without an error record yields a default one, so the comparison fails instead of
  // dereferencing an empty optional.
  EXPECT_EQ(Call<Res::HomeApi>(ApiType::Home).error.value_or(Res::Error{}).code, 2007);
  EXPECT_EQ(Call<Res::HomeApi>(ApiType::Home).error.value_or(Res::Error{}).code, 2007);
  EXPECT_EQ(Fetch(base + "/cdn/masterdata/masterdata_en.zip").body.rfind("<!DOCTYPE html>", 0), 0u);
  EXPECT_EQ(Control("/control/faults", R"({"archive": "broken"})"), 400);
  EXPECT_EQ(Control("/control/faults", "not json"), 400);

  ASSERT_EQ(Control("/control/reset", ""), 200);
  // The lasting failure of Home is gone, but the player registered above is still known, so a
  // reset clears faults and keeps accounts.
  EXPECT_EQ(Call<Res::HomeApi>(ApiType::Home).status, 200);
  const Fetched requests = Fetch(base + "/control/requests");
  // The reset emptied the request log and then became its first entry. The request that fetches
  // the log is not listed in its own answer.
  EXPECT_EQ(requests.body, R"([{"method":"POST","path":"/control/reset","call":null,"status":200,"kind":"control"},)"
                           R"({"method":"GET","path":"/api/home","call":"Home","status":200,"kind":"call"}])");
  EXPECT_EQ(program->Stop(), 0);
}

TEST_F(GameServerProgram, RefusesWrongArgumentsAndFilesItCannotRead) {
  struct Case {
    std::vector<std::string> arguments;
    int status;
  };
  // The temporary stream is closed at the end of this statement, so the text is in the file before
  // a child reads it.
  std::ofstream(statePath) << "{broken";
  // Status 0 is for help, 2 for arguments that cannot be used, such as a port above 65535, and 1
  // for files that cannot be read. The last two cases pass port 0, so a port in use cannot be what
  // makes them fail.
  for (const Case& c : {Case{{"--help"}, 0}, Case{{"--port"}, 2}, Case{{"--port", "70000"}, 2}, Case{{"--bogus", "1"}, 2},
                        Case{{"--fail-call", "Nothing:1"}, 2}, Case{{"--archive-fault", "odd"}, 2},
                        Case{{"--port", "0", "--built", folder.path() + "/none"}, 1},
                        Case{{"--port", "0", "--state", statePath}, 1}}) {
    Program program(c.arguments);
    // No signal is sent, so the program has to end by itself in each case.
    EXPECT_EQ(program.Wait(), c.status) << c.arguments[0];
  }
  // A state file that cannot be read is left as it was and not replaced by an empty state.
  EXPECT_EQ(ReadFile(statePath), "{broken");
}

}  // namespace
}  // namespace Vantor::GameServer::testing
