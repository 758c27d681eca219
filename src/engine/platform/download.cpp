#include "engine/platform/download.h"

#include <atomic>
#include <charconv>
#include <thread>

#include "engine/core/error.h"
#include "engine/platform/curl.h"
#include "engine/platform/strings.h"

namespace {

constexpr const char* kWebSchemes = "http,https";
constexpr const char* kTooLarge = "the download is too large";
constexpr long kMostRedirects = 5;
constexpr int kLongestSleepMs = 1000;

std::string DecodePercents(std::string_view text) {
  std::string bytes;
  for (size_t i = 0; i < text.size(); ++i) {
    auto byte = static_cast<unsigned char>(text[i]);
    if (byte == '%') {
      const std::string_view digits = text.substr(i + 1, 2);
      if (digits.size() < 2 ||
          std::from_chars(digits.begin(), digits.end(), byte, 16).ptr != digits.end()) {
        throw Error("the data address has a broken escape");
      }
      i += 2;
    }
    bytes += static_cast<char>(byte);
  }
  return bytes;
}

// data:[type][;base64],payload
std::string ReadDataAddress(std::string_view address, Download::Limits limits) {
  const size_t comma = address.find(',');
  if (comma == std::string_view::npos) throw Error("the data address has no payload");
  std::optional<std::string> bytes = DecodePercents(address.substr(comma + 1));
  if (address.substr(0, comma).ends_with(";base64")) bytes = DecodeBase64(*bytes);
  if (!bytes) throw Error("the data address is not Base64");
  if (bytes->size() > limits.bytes) throw Error(kTooLarge);
  return *std::move(bytes);
}

// Counts what arrives, since a server need not tell the size, nor tell it truly.
struct Sink {
  size_t limit;
  std::string bytes;

  static size_t Take(const char* data, size_t /*one*/, size_t size, void* self) {
    Sink& sink = *static_cast<Sink*>(self);
    if (sink.bytes.size() + size > sink.limit) return 0;
    sink.bytes.append(data, size);
    return size;
  }
};

void Configure(CURL* transfer, const std::string& address, Download::Limits limits, Sink& sink) {
  const Curl& curl = Curl::Get();
  curl.easy_setopt(transfer, CURLOPT_URL, address.c_str());
  curl.easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, kWebSchemes);
  curl.easy_setopt(transfer, CURLOPT_REDIR_PROTOCOLS_STR, kWebSchemes);
  curl.easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
  curl.easy_setopt(transfer, CURLOPT_MAXREDIRS, kMostRedirects);
  curl.easy_setopt(transfer, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.seconds * 1000));
  curl.easy_setopt(transfer, CURLOPT_FAILONERROR, 1L);
  curl.easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
  // An abandoned transfer must not wait for a slow name server.
  curl.easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);
  curl.easy_setopt(transfer, CURLOPT_WRITEFUNCTION, &Sink::Take);
  curl.easy_setopt(transfer, CURLOPT_WRITEDATA, &sink);
}

// Runs the transfer until it ends or a stop is asked for, which wakes it at once.
CURLcode Run(CURL* transfer, const std::stop_token& stop) {
  const Curl& curl = Curl::Get();
  const std::shared_ptr<CURLM> loop(curl.multi_init(), curl.multi_cleanup);
  if (curl.multi_add_handle(loop.get(), transfer) != CURLM_OK) return CURLE_FAILED_INIT;
  const std::stop_callback wake(stop, [&] { curl.multi_wakeup(loop.get()); });

  int count = 0;
  while (!stop.stop_requested() && curl.multi_perform(loop.get(), &count) == CURLM_OK &&
         count > 0) {
    curl.multi_poll(loop.get(), nullptr, 0, kLongestSleepMs, nullptr);
  }
  const CURLMsg* outcome = curl.multi_info_read(loop.get(), &count);
  const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
  curl.multi_remove_handle(loop.get(), transfer);
  return result;
}

std::string Fetch(const std::string& address, Download::Limits limits,
                  const std::stop_token& stop) {
  const Curl& curl = Curl::Get();
  Sink sink{limits.bytes};
  const std::shared_ptr<CURL> transfer(curl.easy_init(), curl.easy_cleanup);
  Configure(transfer.get(), address, limits, sink);
  const CURLcode result = Run(transfer.get(), stop);
  if (result == CURLE_WRITE_ERROR) throw Error(kTooLarge);
  if (result != CURLE_OK) throw Error(curl.easy_strerror(result));
  return std::move(sink.bytes);
}

}  // namespace

struct Download::State {
  std::string bytes, failure;
  std::atomic<bool> done = false;
  std::jthread worker;  // Last, so that it has ended before the rest is destroyed.

  template <class Get>
  void Finish(Get get) {
    try {
      bytes = get();
    } catch (const std::exception& error) {
      failure = error.what();
    }
    done = true;
  }

  const State& Finished() const {
    if (!done) throw Error("the download is not done yet");
    return *this;
  }
};

Download::Download(std::string address) : Download(std::move(address), Limits()) {}

Download::Download(std::string address, Limits limits) : state_(std::make_unique<State>()) {
  State& state = *state_;
  if (IsWebAddress(address)) {
    state.worker =
        std::jthread([&state, address = std::move(address), limits](const std::stop_token& stop) {
          state.Finish([&] { return Fetch(address, limits, stop); });
        });
    return;
  }
  state.Finish([&] {
    if (!HasScheme(address, "data:")) {
      throw Error("only http, https and data addresses are fetched");
    }
    return ReadDataAddress(address, limits);
  });
}

Download::~Download() = default;

bool Download::IsDone() const { return state_->done; }
const std::string& Download::Failure() const { return state_->Finished().failure; }
const std::string& Download::Bytes() const { return state_->Finished().bytes; }
