#pragma once
// The Internet client: a session, HTTP connections made from it and the files (replies) of URLs and
// requests, over WinINet. Each object owns its handle and closes it when destroyed; a file or connection must
// not outlive the session it came from. Failures answer WinINet's error number (12007: the name could not be
// resolved, 12029: no connection, 12002: timed out, ...) through the out argument or `LastError()`.
#include <windows.h>
#include <wininet.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform::inet {

// Owns one WinINet handle.
class InternetHandle {
public:
    InternetHandle() = default;
    explicit InternetHandle(HINTERNET handle) : m_Handle(handle) {}
    ~InternetHandle() { Close(); }
    InternetHandle(InternetHandle&& other) noexcept : m_Handle(other.m_Handle) { other.m_Handle = nullptr; }
    InternetHandle& operator=(InternetHandle&& other) noexcept;
    InternetHandle(const InternetHandle&) = delete;
    InternetHandle& operator=(const InternetHandle&) = delete;

    HINTERNET Get() const { return m_Handle; }
    explicit operator bool() const { return m_Handle != nullptr; }
    void Close();

private:
    HINTERNET m_Handle = nullptr;
};

// The reply of a URL or an HTTP request.
class CHttpFile {
public:
    explicit CHttpFile(InternetHandle handle) : m_Handle(std::move(handle)) {}

    // Reads up to `size` bytes: the number read, 0 at the end of the reply, -1 on an error (`LastError()`).
    int Read(void* buffer, unsigned size);
    // One line up to a line feed, without it; a carriage return before the line feed is dropped as well.
    // False at the end of the reply (nothing left) or on an error.
    bool ReadString(std::string& line);
    // The HTTP status code of the reply; nullopt when it has none (not an HTTP reply) or on an error.
    std::optional<DWORD> QueryStatusCode();
    // The Content-Length of the reply; nullopt when the server sent none.
    std::optional<std::uint64_t> QueryContentLength();

    // Requests only (from `CHttpConnection::OpenRequest`).
    bool SendRequest();                 // without headers or body
    bool SendRequestEx(DWORD bodyBytes); // begins a request whose body is written with Write
    bool Write(std::string_view bytes); // all or false
    bool EndRequest();

    DWORD LastError() const { return m_LastError; }
    // Keeps the connection a URL's request was made on; it is closed after the request.
    void KeepConnection(InternetHandle connection) { m_Connection = std::move(connection); }

private:
    bool Fail();
    InternetHandle m_Connection; // declared first: closed after the request
    InternetHandle m_Handle;
    DWORD m_LastError = 0;
    std::string m_Pending; // read ahead by ReadString
    bool m_Ended = false;
};

class CHttpConnection {
public:
    explicit CHttpConnection(InternetHandle handle) : m_Handle(std::move(handle)) {}
    // A request for an object of the server (verb "GET" or "POST"); nullptr with `error` set on failure.
    std::unique_ptr<CHttpFile> OpenRequest(const char* verb, const std::string& object, DWORD flags, DWORD& error);

private:
    InternetHandle m_Handle;
};

class CInternetSession {
public:
    // A session with direct access (no proxy) under the agent name; `IsOpen()` tells whether one was made.
    explicit CInternetSession(const std::string& agent, DWORD_PTR context = 1);
    bool IsOpen() const { return static_cast<bool>(m_Handle); }
    DWORD LastError() const { return m_LastError; }

    // The reply of a URL ("http://host[:port]/object"); nullptr with `error` set on failure.
    std::unique_ptr<CHttpFile> OpenURL(const std::string& url, DWORD flags, DWORD& error);
    // A connection to `server`, "host" or "host:port" (port 80 when none is given).
    std::unique_ptr<CHttpConnection> GetHttpConnection(const std::string& server, DWORD& error);

private:
    InternetHandle m_Handle;
    DWORD_PTR m_Context = 1;
    DWORD m_LastError = 0;
};

// Connect, send and receive time limits of every session made while the override lives (the system's
// defaults otherwise). Tests shorten them to see a stalled server fail quickly.
class ScopedInternetTimeouts {
public:
    explicit ScopedInternetTimeouts(DWORD milliseconds);
    ~ScopedInternetTimeouts();
    ScopedInternetTimeouts(const ScopedInternetTimeouts&) = delete;
    ScopedInternetTimeouts& operator=(const ScopedInternetTimeouts&) = delete;

private:
    DWORD m_Previous;
};

// Splits "host[:port]" into its parts; the port is 0 when none is given. False when the port is not a
// number of 1-65535.
bool SplitServer(std::string_view server, std::string& host, INTERNET_PORT& port);

} // namespace platform::inet
