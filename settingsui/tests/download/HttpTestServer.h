#pragma once
// The scripted HTTP server of the download tests (testsupport/http/scripted_http_server.py), started on
// 127.0.0.1 by the test command; its port comes in MORVEK_HTTP_TEST_PORT.
#include <string>
#include <vector>

namespace settingsui::test {

struct HttpRoute {
    std::string path;   // request path with its query, e.g. "/cgi-bin/download.dll?Profile?3&0"; "*" any other
    int status = 200;
    std::string body;   // bytes
    int repeat = 1;     // the body repeated
    double delay = 0;   // seconds before the reply
    int cut = -1;       // send only this many body bytes, then close
    long long length = -1; // Content-Length announced (default: the body's)
    bool chunked = false;
    bool hang = false;  // read the request and never answer
    bool stall = false; // after the body, keep the connection open without ending the reply
};

struct HttpRequestSeen {
    std::string method, path, body;
};

class HttpTestServer {
public:
    // "127.0.0.1:PORT", or empty when the test runs without a server.
    static std::string Address();
    // Replaces every route and clears the request log.
    static void Script(const std::vector<HttpRoute>& routes);
    static std::vector<HttpRequestSeen> Requests();
    // A local address where nothing listens.
    static std::string ClosedAddress();
};

// Skips the test when no server runs beside it.
#define REQUIRE_HTTP_SERVER()                                                                                  \
    if (::settingsui::test::HttpTestServer::Address().empty())                                                \
    GTEST_SKIP() << "no test HTTP server (run through testsupport/http/run-with-http-server.sh)"

} // namespace settingsui::test
