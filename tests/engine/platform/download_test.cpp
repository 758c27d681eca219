/*
 * Runs Download against data addresses and against a small web server on the loopback interface,
 * with no outside network. Outcome polls a download until it is done and folds its result into one
 * string, either the bytes or "failed: " and the reason, so that tables of cases can match both
 * with one regular expression.
 */
#include "engine/platform/download.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

namespace {

using testing::HasSubstr;

// A web server on this machine that gives the replies in turn, and then falls silent.
class Server {
 public:
  explicit Server(std::vector<std::string> replies) {
    // Keeps a proxy set in the environment from taking the requests meant for this machine.
    setenv("no_proxy", "127.0.0.1", 1);
    // The port is left at zero, so the system picks a free one; getsockname then reads it back for
    // the address.
    sockaddr_in place{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof place;
    EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&place), size), 0);
    listen(socket_, 4);
    getsockname(socket_, reinterpret_cast<sockaddr*>(&place), &size);
    address = fmt::format("http://127.0.0.1:{}/", ntohs(place.sin_port));
    thread_ = std::thread([this, replies = std::move(replies)] {
      for (const std::string& reply : replies) Answer("HTTP/1.0 " + reply);
    });
  }

  ~Server() {
    // Wakes a thread that is still blocked in accept, which then fails and lets Answer return.
    // Without it the join would hang whenever a reply was left unasked for, and the socket may be
    // closed only after the thread has stopped using it.
    shutdown(socket_, SHUT_RDWR);
    thread_.join();
    close(socket_);
  }

  std::string address;

 private:
  // Takes one connection for one reply. A reply without Content-Length ends where the connection
  // closes, so the close is part of the answer.
  void Answer(const std::string& reply) const {
    const int client = accept(socket_, nullptr, nullptr);
    if (client < 0) return;
    char request[4096];
    recv(client, request, sizeof request, 0);
    send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
    close(client);
  }

  int socket_ = socket(AF_INET, SOCK_STREAM, 0);
  std::thread thread_;
};

// The default limit of 16 bytes is what makes the 17 bytes of "seventeen-letters" too large.
std::string Outcome(const std::string& address, Download::Limits limits = {.bytes = 16}) {
  const Download download(address, limits);
  while (!download.IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return download.Failure().empty() ? download.Bytes() : "failed: " + download.Failure();
}

TEST(Download, TakesDataAddressesAndRefusesOtherSchemes) {
  const std::pair<const char*, const char*> cases[] = {
      {"data:image/png;base64,ZmlzaA%3D%3D", "^fish$"},
      {"data:,a%20b", "^a b$"},
      {"data:,a%2", "failed.*escape"},
      {"data:;base64,***", "failed.*Base64"},
      {"data:fish", "failed.*payload"},
      {"data:,seventeen-letters", "failed.*too large"},
      {"file:///etc/passwd", "failed: only http"},
  };
  for (const auto& [address, outcome] : cases) {
    EXPECT_THAT(Outcome(address), testing::ContainsRegex(outcome));
  }
}

TEST(Download, FollowsOnlyWebRedirectsAndTakesOnlyWholeSmallAnswers) {
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"302 Found\r\nLocation: /next\r\n\r\n", "200 OK\r\n\r\nfish"}, "^fish$"},
      {{"302 Found\r\nLocation: file:///etc/passwd\r\n\r\n"}, "failed.*protocol"},
      {{"302 Found\r\nLocation: ftp://127.0.0.1:1/\r\n\r\n"}, "failed.*protocol"},
      {{"404 Not Found\r\n\r\nsorry"}, "failed"},
      {{"200 OK\r\nContent-Length: 9\r\n\r\nfish"}, "failed"},
      {{"200 OK\r\n\r\nseventeen-letters"}, "failed.*too large"},
  };
  for (const auto& [replies, outcome] : cases) {
    // The temporary Server lives until the whole expression ends, so it still answers while
    // Outcome waits.
    EXPECT_THAT(Outcome(Server(replies).address), testing::ContainsRegex(outcome)) << replies[0];
  }
}

TEST(Download, ASilentServerHoldsUpNothing) {
  // With no replies its thread ends at once and nothing calls accept, but the system still
  // completes connections from the listen queue, so clients wait for an answer.
  const Server silent({});
  // Still running when the test ends: a destructor that waited for it would hold the test up for
  // as much as an hour.
  const Download abandoned(silent.address, {.seconds = 3600});
  EXPECT_THAT(Outcome(silent.address, {.seconds = 0.05f}), HasSubstr("Timeout"));
  EXPECT_FALSE(abandoned.IsDone());
}

}  // namespace
