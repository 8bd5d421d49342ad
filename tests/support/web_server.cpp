/*
 * Runs a small TLS server on a background thread, so that tests can script pages and inspect the
 * requests that arrive. The outer class forwards to Worker, whose thread accepts a connection,
 * does the handshake, reads one request head, records it, waits while held, answers and closes.
 * Connections are handled strictly in turn, so a held request also keeps later ones waiting.
 * Pages, requests and the held flag are shared between the test's thread and the worker's, under
 * one lock.
 */
#include "support/web_server.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <csignal>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "support/temp_folder.h"

namespace {

template <auto free>
struct Freeing {
  void operator()(auto* pointer) const { free(pointer); }
};
template <class T, auto free>
using Owned = std::unique_ptr<T, Freeing<free>>;

// Gives the context a new key and a self-signed certificate for `ip`, and writes that to a file.
void Certify(SSL_CTX* context, const std::string& ip, const std::string& file) {
  constexpr long kDay = 24 * 60 * 60;
  const Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
  const Owned<X509, X509_free> certificate(X509_new());
  X509_set_version(certificate.get(), X509_VERSION_3);
  // Valid from a day ago until a day ahead, so a small clock difference does no harm.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kDay);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kDay);
  X509_set_pubkey(certificate.get(), key.get());
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("test"), -1, -1, 0);
  // The issuer equals the subject, which together with signing by its own key makes the
  // certificate self-signed.
  X509_set_issuer_name(certificate.get(), name);
  // Clients match an IP address against this extension rather than the common name.
  const Owned<X509_EXTENSION, X509_EXTENSION_free> names(
      X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, ("IP:" + ip).c_str()));
  X509_add_ext(certificate.get(), names.get(), -1);
  // The signature covers all the fields set above, so it comes last.
  X509_sign(certificate.get(), key.get(), EVP_sha256());

  SSL_CTX_use_certificate(context, certificate.get());
  SSL_CTX_use_PrivateKey(context, key.get());
  PEM_write_bio_X509(Owned<BIO, BIO_free>(BIO_new_file(file.c_str(), "w")).get(), certificate.get());
}

}  // namespace

// Answers one connection after another on a thread of its own.
class WebServer::Worker {
 public:
  explicit Worker(const std::string& ip) : ip(ip) {
    // Writing to a connection that the client has closed then fails with an error instead of
    // ending the process. This holds for the whole process.
    std::signal(SIGPIPE, SIG_IGN);
    Certify(context_.get(), ip, certificate_file);
    sockaddr_in place{.sin_family = AF_INET};
    inet_pton(AF_INET, ip.c_str(), &place.sin_addr);
    socklen_t size = sizeof place;
    auto* any_place = reinterpret_cast<sockaddr*>(&place);
    // The port was left at 0, so bind picks a free one and getsockname reads it back.
    if (bind(listener_, any_place, size) || listen(listener_, 8) || getsockname(listener_, any_place, &size)) {
      throw std::runtime_error("cannot listen on loopback");
    }
    port = ntohs(place.sin_port);
    thread_ = std::thread([this] { Run(); });
  }

  ~Worker() {
    {
      // Wakes the thread wherever it may block: in the wait for release, in accept or in a read.
      const std::lock_guard guard(lock);
      held = false;
      shutdown(listener_, SHUT_RDWR);
      shutdown(connection_, SHUT_RDWR);
    }
    released.notify_all();
    thread_.join();
    // Closed only after the join, as the thread uses the descriptor until then.
    close(listener_);
  }

  const std::string ip;
  const TempFolder folder;
  const std::string certificate_file = folder.path() + "/server.pem";
  int port = 0;

  std::mutex lock;
  std::condition_variable released;
  std::map<std::string, Page> pages;
  std::vector<Request> requests;
  bool held = false;

 private:
  void Run() {
    for (int connection; (connection = accept(listener_, nullptr, nullptr)) >= 0; close(connection)) {
      // A client that connects and stays silent gives up its turn after 20 seconds.
      const timeval patience{.tv_sec = 20};
      setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
      Remember(connection);
      const Owned<SSL, SSL_free> tls(SSL_new(context_.get()));
      SSL_set_fd(tls.get(), connection);
      if (SSL_accept(tls.get()) == 1) Answer(tls.get());
      // Forgotten before the loop closes it, so the destructor cannot shut down a descriptor
      // number that has been reused.
      Remember(-1);
    }
  }

  void Remember(int connection) {
    const std::lock_guard guard(lock);
    connection_ = connection;
  }

  void Answer(SSL* tls) {
    std::string head;
    // The blank line ends the head; a request body is not read.
    for (char byte; !head.ends_with("\r\n\r\n"); head += byte) {
      if (SSL_read(tls, &byte, 1) != 1) return;
    }
    const Page page = PageFor(head);
    // Content-Length gives the full size even when cut short: of a 10-byte body 5 bytes are sent,
    // and the client can tell that the rest is lacking.
    std::string answer = fmt::format("HTTP/1.1 {} Answer\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}",
                                     page.status, page.body.size(), page.header.empty() ? "" : page.header + "\r\n",
                                     page.cut_short ? page.body.substr(0, page.body.size() / 2) : page.body);
    SSL_write(tls, answer.data(), static_cast<int>(answer.size()));
    SSL_shutdown(tls);
  }

  Page PageFor(const std::string& head) {
    const size_t start = head.find(' ') + 1;
    // For "GET /a?b=1 HTTP/1.1" start is 4 and the target is "/a?b=1".
    const std::string target = head.substr(start, head.find(' ', start) - start);
    std::unique_lock guard(lock);
    requests.push_back({target, head});
    // Waiting gives up the lock, so a test can see the recorded request and still change the pages
    // before releasing it.
    released.wait(guard, [this] { return !held; });
    auto page = pages.find(target);
    if (page == pages.end()) page = pages.find(target.substr(0, target.find('?')));
    return page != pages.end() ? page->second : Page{.status = 404};
  }

  const Owned<SSL_CTX, SSL_CTX_free> context_{SSL_CTX_new(TLS_server_method())};
  const int listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  int connection_ = -1;
  std::thread thread_;
};

WebServer::WebServer(const std::string& ip) : worker_(std::make_unique<Worker>(ip)) {}
// Defined here because unique_ptr needs the complete Worker to delete it.
WebServer::~WebServer() = default;

std::string WebServer::address(const std::string& target) const {
  return fmt::format("https://{}:{}{}", worker_->ip, worker_->port, target);
}

std::string WebServer::certificate_file() const { return worker_->certificate_file; }

void WebServer::Serve(const std::string& target, Page page) {
  const std::lock_guard guard(worker_->lock);
  worker_->pages[target] = std::move(page);
}

void WebServer::set_held(bool held) {
  const std::lock_guard guard(worker_->lock);
  worker_->held = held;
  worker_->released.notify_all();
}

std::vector<WebServer::Request> WebServer::requests() const {
  const std::lock_guard guard(worker_->lock);
  return worker_->requests;
}
