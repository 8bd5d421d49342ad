/*
 * Checks web requests against a local server whose certificate the host is told to trust. The
 * fixture sets the platform to one with a network, and Fetch makes a request and keeps the app
 * running until it is done. Holding the server back leaves requests unanswered for as long as a
 * test needs. Failures are told by the error text, and the server's own list shows what was really
 * sent.
 */
#include "engine/device/web_request.h"

#include "engine/storage/files.h"
#include "support/engine_test.h"
#include "support/web_server.h"

namespace {

using testing::HasSubstr;

class WebRequestTest : public EngineTest {
 protected:
  WebRequestTest() {
    // On Desktop every request would be refused before it reached the server.
    host().settings().platform = Platform::Android;
    host().settings().trusted_certificates = server.certificate_file();
    server.Serve("/page", {"hello"});
  }

  WebRequest Fetch(const std::string& address, const WebOptions& options = {}) {
    WebRequest request(address, options);
    // An expectation and not an assertion, since a fatal assertion cannot be used in a function
    // that returns a value.
    EXPECT_TRUE(RunUntil([&] { return request.done(); })) << address;
    return request;
  }

  WebServer server;
};

TEST_F(WebRequestTest, FramesGoOnWhileTheServerThinks) {
  server.set_held(true);
  server.Serve("/old", {.status = 302, .header = "Location: /page"});
  const WebRequest request(server.address("/old"), {.headers = {{"User-Agent", "Brulo"}}});
  // Waits until the request has reached the server, so the five frames below surely run while its
  // answer is held back.
  ASSERT_TRUE(RunUntil([&] { return !server.requests().empty(); }));
  RunFrames(5);
  EXPECT_FALSE(request.done());

  server.set_held(false);
  ASSERT_TRUE(RunUntil([&] { return request.done(); }));
  EXPECT_EQ(request.error(), "");
  EXPECT_EQ(request.body(), "hello");
  // The last request is the one after the redirect, so the header was sent along to the new
  // address.
  EXPECT_THAT(server.requests().back().head, HasSubstr("User-Agent: Brulo\r\n"));
}

TEST_F(WebRequestTest, ABadAnswerFailsWithoutABody) {
  server.Serve("/gone", {"sorry", 410});
  server.Serve("/cut", {.body = "half of this", .cut_short = true});
  server.Serve("/large", {std::string(5000, 'x')});
  // Leads from https to plain http, which is not followed.
  server.Serve("/plain", {.status = 302, .header = "Location: http://127.0.0.1:1/"});
  server.Serve("/loop", {.status = 302, .header = "Location: /loop"});
  const std::pair<const char*, const char*> cases[] = {
      {"/gone", "410"}, {"/cut", "partial"}, {"/large", "too large"}, {"/plain", "protocol"}, {"/loop", "redirects"}};
  for (const auto& [target, reason] : cases) {
    const WebRequest request = Fetch(server.address(target), {.largest_body = 1000});
    EXPECT_THAT(request.error(), HasSubstr(reason));
    // Even "sorry", which came whole with its 410, is not handed on.
    EXPECT_EQ(request.body(), "") << target;
  }
}

TEST_F(WebRequestTest, ASilentServerIsGivenUpOn) {
  server.set_held(true);
  EXPECT_THAT(Fetch(server.address("/page"), {.timeout_seconds = 0.1f}).error(), HasSubstr("Timeout"));
}

TEST_F(WebRequestTest, NothingIsSentToAServerThatCannotProveWhoItIs) {
  // The same server under a name that its certificate does not carry.
  std::string by_another_name = server.address("/page");
  by_another_name.replace(by_another_name.find("127.0.0.1"), 9, "localhost");
  EXPECT_THAT(Fetch(by_another_name).error(), HasSubstr("certificate"));

  const WebServer stranger;
  EXPECT_THAT(Fetch(stranger.address("/page")).error(), HasSubstr("certificate"));
  // The connection is given up before a request is sent, so neither server has seen one.
  EXPECT_TRUE(server.requests().empty() && stranger.requests().empty());
}

TEST_F(WebRequestTest, SomeRequestsNeverBegin) {
  // Asked right after construction, without running a frame: these requests fail on the spot.
  const auto refused = [](const WebRequest& request) { return request.done() && request.failed(); };
  EXPECT_TRUE(refused(WebRequest("file:///etc/passwd")));
  EXPECT_TRUE(refused(WebRequest("LanguageText/Textenglish")));
  EXPECT_TRUE(refused(WebRequest("https://elsewhere.example/")));
  // The line break in the value would otherwise begin a header of its own.
  EXPECT_TRUE(refused(WebRequest(server.address("/page"), {.headers = {{"A", "b\r\nC: d"}}})));
  host().settings().platform = Platform::Desktop;
  // This address works elsewhere in the tests; the platform alone makes the difference.
  EXPECT_TRUE(refused(WebRequest(server.address("/page"))));
}

TEST_F(WebRequestTest, ARedirectIsFollowedOnlyWhereTheRequestCouldHaveBegun) {
  // Both servers are trusted, so that only the host's rule of loopback alone can keep the second one unasked.
  WebServer elsewhere("127.0.0.2");
  elsewhere.Serve("/x", {"secret"});
  const TempFolder trust;
  trust.Write("both.pem", Files::Read(server.certificate_file()) + Files::Read(elsewhere.certificate_file()));
  host().settings().trusted_certificates = trust.path() + "/both.pem";
  server.Serve("/away", {.status = 302, .header = "Location: " + elsewhere.address("/x")});

  // The second server is tried directly and by way of a redirect, and both must fail with the same
  // error.
  for (const std::string& address : {elsewhere.address("/x"), server.address("/away")}) {
    const WebRequest request = Fetch(address);
    EXPECT_EQ(request.error(), "Cannot reach the server") << address;
    EXPECT_EQ(request.body(), "");
  }
  EXPECT_TRUE(elsewhere.requests().empty());

  // Within the rule, five redirects are followed and a sixth is not.
  for (int hop = 0; hop < 5; ++hop) {
    server.Serve(fmt::format("/hop{}", hop), {.status = 307, .header = fmt::format("Location: /hop{}", hop + 1)});
  }
  server.Serve("/hop5", {.status = 302, .header = "Location: " + server.address("/page")});
  // From hop1 there are four steps to hop5 and one to the page, five in all; hop0 adds the sixth.
  EXPECT_EQ(Fetch(server.address("/hop1")).body(), "hello");
  EXPECT_THAT(Fetch(server.address("/hop0")).error(), HasSubstr("redirects"));
}

TEST_F(WebRequestTest, ARequestMayBeAbandonedOrOutliveTheApp) {
  // Held back, so that neither request can finish before it is dropped or the app restarts.
  server.set_held(true);
  std::optional<WebRequest> abandoned(server.address("/page"));
  const WebRequest outliving(server.address("/page"));
  RunFrames(2);
  // Destroys a request that is still under way; the next frame must cope with its absence.
  abandoned.reset();
  RunFrames();
  RestartApp();
  // The request can still be asked after its app has gone, and stays unfinished.
  EXPECT_FALSE(outliving.done());
}

}  // namespace
