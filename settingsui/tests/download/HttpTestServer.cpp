/*
 * Drives the scripted test server through its own HTTP control paths. Script turns routes into
 * tab-separated lines and posts them to /__script. Requests posts to /__log and parses the logged
 * requests back. Both go through Exchange, which opens a fresh session and connection on each
 * call, so nothing is kept between calls. Bodies travel percent-encoded both ways, so tabs and
 * newlines inside a body cannot break the line format.
 */
#include "HttpTestServer.h"

#include "platform/inet/Internet.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

namespace settingsui::test {
namespace {

// Encodes every byte, not only unsafe ones, so the output is always three times the input length;
// byte 0x2F becomes "%2F".
std::string PercentEncode(const std::string& bytes) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : bytes) {
        out += '%';
        out += Hex[c >> 4];
        out += Hex[c & 15];
    }
    return out;
}

std::string PercentDecode(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A '%' needs two more characters after it, otherwise it is copied as it stands; "%41"
        // yields byte 0x41, and i then skips both digits.
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::strtol(text.substr(i + 1, 2).c_str(), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// One control exchange with the server: the reply body, or empty with a test failure.
std::string Exchange(const char* verb, const std::string& object, const std::string& body) {
    platform::inet::CInternetSession session("MorvekTest");
    DWORD error = 0;
    auto connection = session.GetHttpConnection(HttpTestServer::Address(), error);
    if (!connection) {
        ADD_FAILURE() << "no connection to the test server: " << error;
        return {};
    }
    // INTERNET_FLAG_RELOAD asks for a fresh reply rather than a cached one, since /__log answers
    // differently as requests arrive.
    auto request = connection->OpenRequest(verb, object, INTERNET_FLAG_RELOAD, error);
    if (!request || !request->SendRequestEx(static_cast<DWORD>(body.size())) || !request->Write(body) ||
        !request->EndRequest()) {
        ADD_FAILURE() << "control request " << object << " failed";
        return {};
    }
    std::string reply;
    char buffer[4096];
    // Reads until Read returns 0 or a negative count, appending only the bytes each call reports.
    for (int n; (n = request->Read(buffer, sizeof buffer)) > 0;)
        reply.append(buffer, static_cast<std::size_t>(n));
    return reply;
}

} // namespace

std::string HttpTestServer::Address() {
    const char* port = std::getenv("MORVEK_HTTP_TEST_PORT");
    // An unset or empty variable gives an empty address, which REQUIRE_HTTP_SERVER takes as the
    // sign to skip the test.
    return port && *port ? std::string("127.0.0.1:") + port : std::string();
}

std::string HttpTestServer::ClosedAddress() {
    // The discard port: no service of the test machine listens there.
    return "127.0.0.1:9";
}

void HttpTestServer::Script(const std::vector<HttpRoute>& routes) {
    std::ostringstream script;
    for (const HttpRoute& r : routes) {
        script << r.path << "\tstatus=" << r.status << "\tbody=" << PercentEncode(r.body) << "\trepeat=" << r.repeat
               << "\tdelay=" << r.delay;
        // Optional fields are written only when set (cut and length at 0 or above, flags when
        // true), so a route with default values sends just path, status, body, repeat and delay.
        if (r.cut >= 0)
            script << "\tcut=" << r.cut;
        if (r.length >= 0)
            script << "\tlength=" << r.length;
        if (r.chunked)
            script << "\tchunked=1";
        if (r.hang)
            script << "\thang=1";
        if (r.stall)
            script << "\tstall=1";
        script << '\n';
    }
    EXPECT_EQ(Exchange("POST", "/__script", script.str()), "ok");
}

std::vector<HttpRequestSeen> HttpTestServer::Requests() {
    std::vector<HttpRequestSeen> seen;
    std::istringstream lines(Exchange("POST", "/__log", ""));
    std::string line;
    while (std::getline(lines, line)) {
        // Each log line is method, path and percent-encoded body, separated by tabs; a line with
        // fewer than two tabs is skipped, and the body is everything after the second tab.
        std::size_t a = line.find('\t'), b = line.find('\t', a + 1);
        if (a == std::string::npos || b == std::string::npos)
            continue;
        seen.push_back({line.substr(0, a), line.substr(a + 1, b - a - 1), PercentDecode(line.substr(b + 1))});
    }
    return seen;
}

} // namespace settingsui::test
