#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

#include "engine/testing/EngineFixture.h"

namespace Vantor::testing {

// The request signature computed apart from the program, by Python's hashlib.
inline std::string IndependentSignature(const std::string& input, const std::string& constant, int rounds) {
  engine::testing::TempDir dir;
  const std::string inputPath = dir.path() + "/input";
  const std::string scriptPath = dir.path() + "/sign.py";
  std::ofstream(inputPath, std::ios::binary) << input;
  std::ofstream(scriptPath) << "import hashlib, sys\n"
                               "text = open(sys.argv[1], 'rb').read()\n"
                               "for _ in range(int(sys.argv[3])):\n"
                               "    text = hashlib.sha256(text + sys.argv[2].encode()).hexdigest().encode()\n"
                               "sys.stdout.write(text.decode())\n";
  const std::string command =
      "python3 '" + scriptPath + "' '" + inputPath + "' " + constant + " " + std::to_string(rounds);
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[128];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    pclose(pipe);
  }
  return out;
}

// Accepts one connection on 127.0.0.1, keeps the request bytes exactly as they came and answers
// 200 with a small JSON body: for what only the raw wire shows, such as header order.
class RawCaptureServer {
 public:
  RawCaptureServer() {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener_, 1);
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~RawCaptureServer() {
    shutdown(listener_, SHUT_RDWR);
    if (thread_.joinable()) thread_.join();
    close(listener_);
  }
  std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  // The request, once it has been answered.
  const std::string& Raw() {
    if (thread_.joinable()) thread_.join();
    return raw_;
  }

 private:
  void Serve() {
    const int connection = accept(listener_, nullptr, nullptr);
    if (connection < 0) return;
    std::string data;
    char buffer[4096];
    while (true) {
      const size_t end = data.find("\r\n\r\n");
      if (end != std::string::npos) {
        size_t length = 0;
        const size_t at = data.find("Content-Length: ");
        if (at != std::string::npos && at < end) length = std::stoul(data.substr(at + 16));
        if (data.size() >= end + 4 + length) break;
      }
      const ssize_t n = recv(connection, buffer, sizeof buffer, 0);
      if (n <= 0) break;
      data.append(buffer, static_cast<size_t>(n));
    }
    raw_ = data;
    const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}";
    send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
    close(connection);
  }

  int listener_ = -1;
  int port_ = 0;
  std::string raw_;
  std::thread thread_;
};

}  // namespace Vantor::testing
