/*
 * Performs web requests through libcurl's multi interface. A request is checked first, and a
 * refused one is done and failed at once; otherwise its Transfer joins the pool that the app's
 * requests share. AdvanceAll() must be called again and again to move the transfers on. It hands
 * each finished one to Finish(), which either starts the next leg of a redirect or stores a body
 * or an error and closes the handle. A null handle is what marks a request as done.
 */
#include "engine/device/web_request.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>

#include "engine/core/slot.h"
#include "engine/device/host.h"

namespace engine {
namespace {

constexpr long kMostRedirects = 5;
constexpr int kFirstRedirectStatus = 300;
constexpr int kFirstErrorStatus = 400;

// The transfers that are under way. Requests share it, since one may outlive the app's slots.
struct Pool {
  // By now no transfer is left in it: ~Transfer() removes its own handle in Close() before its
  // share of the pool is released.
  ~Pool() { curl_multi_cleanup(handle); }
  CURLM* handle = curl_multi_init();
};

// Empty until the first request, so that a run without one never starts the library.
Slot<std::shared_ptr<Pool>> app_pool;

// One part of an address; empty when the address is not absolute and well-formed.
std::string PartOf(std::string_view address, CURLUPart which) {
  // A NUL would cut the text short at c_str() below, and the part would then be that of a
  // different address.
  if (address.find('\0') != std::string_view::npos || address.find("://") == std::string_view::npos) return {};
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
  char* part = nullptr;
  if (curl_url_set(url.get(), CURLUPART_URL, std::string(address).c_str(), 0) != CURLUE_OK) return {};
  if (curl_url_get(url.get(), which, &part, 0) != CURLUE_OK) return {};
  std::string text = part;
  curl_free(part);
  return text;
}

// Why a request must not even begin, or nothing.
std::string Refusal(const std::string& address, const WebOptions& options) {
  const std::string scheme = PartOf(address, CURLUPART_SCHEME);
  if (scheme != "http" && scheme != "https") return "Not a web address";
  for (const WebHeader& header : options.headers) {
    // A line break would end the header early and make the rest a header of its own.
    if ((header.name + header.value).find_first_of("\r\n") != std::string::npos) return "Line break in a header";
  }
  if (Device::reachability() == Reachability::None) return "No network";
  if (!Host::current().MayConnectTo(PartOf(address, CURLUPART_HOST))) return "Cannot reach the server";
  return {};
}

}  // namespace

struct WebRequest::Transfer {
  ~Transfer() { Close(); }

  void Open(const std::string& address, const WebOptions& options) {
    if (!*app_pool) *app_pool = std::make_shared<Pool>();
    pool = *app_pool;
    this->options = options;
    secure = IsSecureAddress(address);
    // One deadline for the whole request, redirects included.
    deadline = std::chrono::steady_clock::now() +
               std::chrono::ceil<std::chrono::milliseconds>(std::chrono::duration<double>(options.timeout_seconds));
    for (const WebHeader& header : options.headers) {
      headers = curl_slist_append(headers, (header.name + ": " + header.value).c_str());
    }

    handle = curl_easy_init();
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);  // Never wait for a slow name look-up to end.
    if (const std::string& trusted = Host::current().settings().trusted_certificates; !trusted.empty()) {
      curl_easy_setopt(handle, CURLOPT_CAINFO, trusted.c_str());
    }
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Receive);
    // libcurl keeps this pointer, so an open Transfer must stay where it is. WebRequest holds it
    // by unique_ptr, and moving a request leaves it in place.
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle, CURLOPT_PRIVATE, this);
    Go(address);
  }

  // Redirects are followed here rather than by the library, so that each address meets the same rules as the first.
  void Go(const std::string& address) {
    using namespace std::chrono;
    const auto left = ceil<milliseconds>(deadline - steady_clock::now()).count();
    // Drops the body of the redirect itself, which would otherwise stand before the final answer.
    received.clear();
    curl_easy_setopt(handle, CURLOPT_URL, address.c_str());
    // Chosen anew for each leg, since a redirect may lead to or away from the loopback.
    curl_easy_setopt(handle, CURLOPT_PROXY, IsLoopback(PartOf(address, CURLUPART_HOST)) ? "" : nullptr);
    // A leg gets only the time that is left: of 10 s with 3.2 s used, 6800 ms. It is at least 1,
    // since libcurl takes 0 for no limit at all.
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(left)));
    curl_multi_add_handle(pool->handle, handle);
  }

  // Why the answer's redirect must not be followed, or nothing.
  std::string RedirectRefusal(const std::string& address) {
    // Counted before it is compared, so the fifth redirect is still followed and the sixth is
    // refused.
    if (++redirects > kMostRedirects) return curl_easy_strerror(CURLE_TOO_MANY_REDIRECTS);
    const std::string scheme = PartOf(address, CURLUPART_SCHEME);
    // A request whose first address was https may go on to https only; one that began with http
    // may go to either.
    if (scheme != "https" && (secure || scheme != "http")) return curl_easy_strerror(CURLE_UNSUPPORTED_PROTOCOL);
    return Refusal(address, options);
  }

  static size_t Receive(char* bytes, size_t, size_t count, void* receiver) {
    Transfer& transfer = *static_cast<Transfer*>(receiver);
    // Checked before the bytes are added, so received never grows past the limit; a body of just
    // that size is accepted. The error ends the transfer with CURLE_WRITE_ERROR, which Finish()
    // reports as too large.
    if (transfer.received.size() + count > transfer.options.largest_body) return CURL_WRITEFUNC_ERROR;
    transfer.received.append(bytes, count);
    return count;
  }

  void Finish(CURLcode result) {
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    const char* redirect = nullptr;
    curl_easy_getinfo(handle, CURLINFO_REDIRECT_URL, &redirect);
    if (result == CURLE_OK && redirect && status >= kFirstRedirectStatus && status < kFirstErrorStatus) {
      // Copied, because the text belongs to the handle, which Go() sets up anew.
      const std::string next = redirect;
      // A handle must leave the pool before Go() can add it again.
      curl_multi_remove_handle(pool->handle, handle);
      error = RedirectRefusal(next);
      // The handle stays open, so done() remains false between the legs.
      if (error.empty()) return Go(next);
    } else if (result != CURLE_OK) {
      error = result == CURLE_WRITE_ERROR ? "The answer is too large" : curl_easy_strerror(result);
    } else if (status >= kFirstErrorStatus) {
      // The status is kept, but the server's error page is not: body stays empty.
      error = fmt::format("HTTP status {}", status);
    } else {
      body = std::move(received);
    }
    Close();
  }

  void Close() {
    // Finish() closes the transfer and the destructor calls this again; a refused request has no
    // handle at all.
    if (!handle) return;
    curl_multi_remove_handle(pool->handle, handle);
    curl_easy_cleanup(std::exchange(handle, nullptr));
    // Freed after the handle, because libcurl uses the list without copying it.
    curl_slist_free_all(headers);
  }

  std::shared_ptr<Pool> pool;
  WebOptions options;
  bool secure = false;
  std::chrono::steady_clock::time_point deadline;
  long redirects = 0;
  CURL* handle = nullptr;  // null once it is done
  curl_slist* headers = nullptr;
  long status = 0;
  std::string received, body, error;
};

WebRequest::WebRequest(const std::string& address, const WebOptions& options)
    : transfer_(std::make_unique<Transfer>()) {
  transfer_->error = Refusal(address, options);
  if (!failed()) transfer_->Open(address, options);
}

WebRequest::WebRequest(WebRequest&&) noexcept = default;
WebRequest& WebRequest::operator=(WebRequest&&) noexcept = default;
WebRequest::~WebRequest() = default;

bool WebRequest::done() const { return !transfer_->handle; }
bool WebRequest::failed() const { return !transfer_->error.empty(); }
const std::string& WebRequest::error() const { return transfer_->error; }
int WebRequest::status() const { return static_cast<int>(transfer_->status); }
const std::string& WebRequest::body() const { return transfer_->body; }

bool WebRequest::IsSecureAddress(std::string_view address) { return PartOf(address, CURLUPART_SCHEME) == "https"; }

bool WebRequest::IsLoopback(std::string_view server) {
  // The IPv6 address has brackets because libcurl returns the host part that way.
  return server == "localhost" || server == "127.0.0.1" || server == "[::1]";
}

void WebRequest::AdvanceAll(float patience_seconds) {
  using namespace std::chrono;
  if (!*app_pool) return;
  CURLM* pool = (*app_pool)->handle;

  const auto deadline = steady_clock::now() + duration<double>(patience_seconds);
  // Even with no patience, the transfers are moved on once. Otherwise this goes on until none is
  // running or the time is up, and the poll sleeps until there is something to do.
  for (int running = 0; curl_multi_perform(pool, &running) == CURLM_OK && running > 0;) {
    const auto left = ceil<milliseconds>(deadline - steady_clock::now()).count();
    if (left <= 0) break;
    curl_multi_poll(pool, nullptr, 0, static_cast<int>(left), nullptr);
  }

  int queued = 0;
  while (const CURLMsg* message = curl_multi_info_read(pool, &queued)) {
    Transfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    // The result is passed by value, since the message is no longer valid once Finish() removes
    // its handle. A redirect begun here moves on in the next call.
    transfer->Finish(message->data.result);
  }
}

}  // namespace engine
