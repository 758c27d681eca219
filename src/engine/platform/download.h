// Fetches bytes off the main thread, from http, https and data addresses only.
#pragma once

#include <memory>
#include <string>

// In a routine:  Download download(address);  co_await Until([&] { return download.IsDone(); });
// Dropping it abandons the transfer. A data address is done at once.
class Download {
 public:
  struct Limits {
    size_t bytes = 8 << 20;
    float seconds = 20;
  };

  explicit Download(std::string address);
  Download(std::string address, Limits limits);
  Download(const Download&) = delete;
  ~Download();

  bool IsDone() const;
  // Once done: empty on success.
  const std::string& Failure() const;
  const std::string& Bytes() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};
