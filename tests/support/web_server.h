#pragma once

#include <memory>
#include <string>
#include <vector>

// An https server on loopback, with a certificate of its own that nothing trusts until a test says so.
class WebServer {
 public:
  struct Page {
    std::string body;
    int status = 200;
    std::string header;      // one more line, such as "Location: /elsewhere"
    bool cut_short = false;  // the connection ends half way through the body
  };
  struct Request {
    std::string target;  // the path and the query
    std::string head;    // all of it, with the headers
  };

  // On another loopback address if need be, such as "127.0.0.2".
  explicit WebServer(const std::string& ip = "127.0.0.1");
  ~WebServer();

  // "https://<ip>:port" followed by `target`.
  std::string address(const std::string& target = {}) const;
  // For HostSettings::trusted_certificates.
  std::string certificate_file() const;

  // A request is answered by its whole target, or else by its path, or else with 404.
  void Serve(const std::string& target, Page page);
  // While held, requests are recorded but not answered.
  void set_held(bool held);
  std::vector<Request> requests() const;

 private:
  class Worker;
  std::unique_ptr<Worker> worker_;
};
