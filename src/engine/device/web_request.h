#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct WebHeader {
  std::string name;
  std::string value;
};

struct WebOptions {
  std::vector<WebHeader> headers;
  float timeout_seconds = 30;  // real time, for the whole request
  std::size_t largest_body = 8 << 20;
};

// An http or https GET that runs beside the frames and never holds one up. Certificates are verified, and a secure
// request is never redirected to a plain one. Without reachability it fails at once; so does a redirect to an address
// that the request could not have begun with. Destroying it abandons it.
//
//   WebRequest request(address);
//   co_await Until([&] { return request.done(); });
class WebRequest {
 public:
  explicit WebRequest(const std::string& address, const WebOptions& options = {});
  WebRequest(WebRequest&&) noexcept;
  WebRequest& operator=(WebRequest&&) noexcept;
  ~WebRequest();

  bool done() const;
  // A network error, or an HTTP status of 400 or more.
  bool failed() const;
  const std::string& error() const;
  int status() const;
  // Empty until the request is done, and after a failure.
  const std::string& body() const;

  // The address is absolute, well-formed and https.
  static bool IsSecureAddress(std::string_view address);
  // The server name means this machine.
  static bool IsLoopback(std::string_view server);

  // For the app: moves all requests on. With patience, waits that long for them to finish.
  static void AdvanceAll(float patience_seconds = 0);

 private:
  struct Transfer;
  std::unique_ptr<Transfer> transfer_;
};

}  // namespace engine
