/*
 * Wraps WinINet into a session, connections and replies, each holding an InternetHandle that
 * closes its handle when destroyed. Every session and request gets its connect, send and receive
 * limits from one process-wide value, which ScopedInternetTimeouts swaps in and restores. OpenURL
 * cracks an HTTP URL, connects, opens and sends a GET itself, and hands the connection to the
 * reply, whose members close the request before the connection. CHttpFile keeps bytes that
 * ReadString read past a line in m_Pending, and Read drains them before reading the network again,
 * so mixing both calls loses no bytes.
 */
#include "platform/inet/Internet.h"

#include <algorithm>
#include <atomic>
#include <charconv>

namespace platform::inet {
namespace {

// A stalled server must not hold the user interface forever: one minute for each connect, send and receive.
constexpr DWORD DefaultTimeoutMs = 60'000;
// Atomic so that one thread can swap the value while another opens a handle; it is read only when
// a handle is made, so a change reaches later handles only.
std::atomic<DWORD> g_TimeoutMs{DefaultTimeoutMs};

void ApplyTimeouts(HINTERNET handle) {
    // Copied into a local because InternetSetOptionA takes the value by address.
    DWORD ms = g_TimeoutMs.load();
    for (DWORD option : {INTERNET_OPTION_CONNECT_TIMEOUT, INTERNET_OPTION_SEND_TIMEOUT,
                         INTERNET_OPTION_RECEIVE_TIMEOUT})
        InternetSetOptionA(handle, option, &ms, sizeof ms);
}

} // namespace

// A self-move does nothing; otherwise the held handle is closed before the other's is taken, so an
// owned handle is never closed twice.
InternetHandle& InternetHandle::operator=(InternetHandle&& other) noexcept {
    if (this != &other) {
        Close();
        m_Handle = other.m_Handle;
        other.m_Handle = nullptr;
    }
    return *this;
}

void InternetHandle::Close() {
    // Nulling after the close makes a second Close, or the destructor after Close, a no-op.
    if (m_Handle) {
        InternetCloseHandle(m_Handle);
        m_Handle = nullptr;
    }
}

// ---------------------------------------------------------------------------------------------------------

bool CHttpFile::Fail() {
    // Read right after the failing call, before anything else can change it; a zero becomes
    // ERROR_INTERNET_INTERNAL_ERROR so a failure never reports 0, as after Write's zero-byte case.
    m_LastError = GetLastError();
    if (m_LastError == 0)
        m_LastError = ERROR_INTERNET_INTERNAL_ERROR;
    return false;
}

// Pending bytes are served without touching the network: with 300 pending and size 100, it returns
// 100 and keeps 200, so a short count does not mean the end.
int CHttpFile::Read(void* buffer, unsigned size) {
    if (!m_Pending.empty()) {
        // Bytes ReadString took ahead belong to the reply too.
        unsigned n = static_cast<unsigned>(std::min<std::size_t>(size, m_Pending.size()));
        // copy writes no terminator; only the first n bytes of buffer are set.
        m_Pending.copy(static_cast<char*>(buffer), n);
        m_Pending.erase(0, n);
        return static_cast<int>(n);
    }
    DWORD read = 0;
    // At the end of the reply InternetReadFile succeeds with read 0, which is returned as the 0
    // that marks the end.
    if (!InternetReadFile(m_Handle.Get(), buffer, size, &read)) {
        Fail();
        return -1;
    }
    return static_cast<int>(read);
}

// Pulls 512-byte chunks into m_Pending until it holds a line feed or the reply ends. Example:
// "ab\r\ncd" gives "ab" (CR dropped), then "cd" once the zero-byte read sets m_Ended, then false.
// On an error, false is returned with the pending bytes kept.
bool CHttpFile::ReadString(std::string& line) {
    line.clear();
    for (;;) {
        std::size_t lf = m_Pending.find('\n');
        if (lf != std::string::npos) {
            line.assign(m_Pending, 0, lf);
            m_Pending.erase(0, lf + 1);
            break;
        }
        // After the end no more reads are made; what is left without a line feed is the last line.
        if (m_Ended) {
            if (m_Pending.empty())
                return false;
            line = std::move(m_Pending);
            // A moved-from string has an unspecified state, so it is emptied explicitly for the
            // next call.
            m_Pending.clear();
            break;
        }
        char chunk[512];
        DWORD read = 0;
        if (!InternetReadFile(m_Handle.Get(), chunk, sizeof chunk, &read))
            return Fail();
        // The zero-byte read appends nothing; the next pass takes the m_Ended branch.
        if (read == 0)
            m_Ended = true;
        m_Pending.append(chunk, read);
    }
    // A server that ends its lines with CR LF: the CR is not part of the line.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

std::optional<DWORD> CHttpFile::QueryStatusCode() {
    DWORD status = 0;
    DWORD size = sizeof status;
    // HTTP_QUERY_FLAG_NUMBER has the code returned as a DWORD rather than as text.
    if (!HttpQueryInfoA(m_Handle.Get(), HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size, nullptr)) {
        Fail();
        return std::nullopt;
    }
    return status;
}

std::optional<std::uint64_t> CHttpFile::QueryContentLength() {
    char text[32] = {};
    // One byte is held back so the text stays zero-terminated; on success size is the text's
    // length, which from_chars parses. Failures here do not go through Fail, so LastError stays as
    // it was.
    DWORD size = sizeof text - 1;
    if (!HttpQueryInfoA(m_Handle.Get(), HTTP_QUERY_CONTENT_LENGTH, text, &size, nullptr))
        return std::nullopt;
    std::uint64_t value = 0;
    auto [end, ec] = std::from_chars(text, text + size, value);
    if (ec != std::errc() || end == text)
        return std::nullopt;
    return value;
}

bool CHttpFile::SendRequest() {
    return HttpSendRequestA(m_Handle.Get(), nullptr, 0, nullptr, 0) ? true : Fail();
}

// dwBufferTotal announces the body length; the body must then follow through Write and be closed
// by EndRequest, in that order.
bool CHttpFile::SendRequestEx(DWORD bodyBytes) {
    INTERNET_BUFFERSA buffers{};
    buffers.dwStructSize = sizeof buffers;
    buffers.dwBufferTotal = bodyBytes;
    return HttpSendRequestExA(m_Handle.Get(), &buffers, nullptr, 0, 0) ? true : Fail();
}

bool CHttpFile::Write(std::string_view bytes) {
    // InternetWriteFile may take fewer bytes than offered, so the rest is written in later rounds;
    // zero bytes taken is a failure, so the loop cannot spin.
    while (!bytes.empty()) {
        DWORD written = 0;
        if (!InternetWriteFile(m_Handle.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written))
            return Fail();
        if (written == 0)
            return Fail();
        bytes.remove_prefix(written);
    }
    return true;
}

bool CHttpFile::EndRequest() {
    return HttpEndRequestA(m_Handle.Get(), nullptr, 0, 0) ? true : Fail();
}

// ---------------------------------------------------------------------------------------------------------

std::unique_ptr<CHttpFile> CHttpConnection::OpenRequest(const char* verb, const std::string& object, DWORD flags,
                                                        DWORD& error) {
    HINTERNET request =
        HttpOpenRequestA(m_Handle.Get(), verb, object.c_str(), nullptr, nullptr, nullptr, flags, 1);
    if (!request) {
        error = GetLastError();
        return nullptr;
    }
    // The limits are set on the request as well as on the session it came from.
    ApplyTimeouts(request);
    error = 0;
    return std::make_unique<CHttpFile>(InternetHandle(request));
}

// ---------------------------------------------------------------------------------------------------------

CInternetSession::CInternetSession(const std::string& agent, DWORD_PTR context) : m_Context(context) {
    // Direct access, no proxy; on failure m_Handle stays empty, so IsOpen is false and every later
    // open answers ERROR_INVALID_HANDLE.
    HINTERNET session = InternetOpenA(agent.c_str(), INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0);
    if (!session) {
        m_LastError = GetLastError();
        return;
    }
    ApplyTimeouts(session);
    m_Handle = InternetHandle(session);
}

std::unique_ptr<CHttpFile> CInternetSession::OpenURL(const std::string& url, DWORD flags, DWORD& error) {
    if (!m_Handle) {
        error = ERROR_INVALID_HANDLE;
        return nullptr;
    }
    // An HTTP URL is opened as a connection and a GET request of its own, so that the time limits apply to
    // the request itself (the system's URL opener takes them from nowhere else).
    char host[INTERNET_MAX_HOST_NAME_LENGTH + 1] = {};
    // One buffer holds the path and, one byte past the path's room, the extra info; each part has
    // INTERNET_MAX_PATH_LENGTH bytes.
    char object[INTERNET_MAX_PATH_LENGTH + INTERNET_MAX_PATH_LENGTH + 2] = {};
    URL_COMPONENTSA parts{};
    parts.dwStructSize = sizeof parts;
    parts.lpszHostName = host;
    parts.dwHostNameLength = sizeof host;
    parts.lpszUrlPath = object;
    parts.dwUrlPathLength = INTERNET_MAX_PATH_LENGTH;
    parts.lpszExtraInfo = object + INTERNET_MAX_PATH_LENGTH + 1;
    parts.dwExtraInfoLength = INTERNET_MAX_PATH_LENGTH;
    if (!InternetCrackUrlA(url.c_str(), static_cast<DWORD>(url.size()), 0, &parts)) {
        error = GetLastError();
        return nullptr;
    }
    // Only plain http is accepted; an https URL fails with ERROR_INTERNET_UNRECOGNIZED_SCHEME.
    if (parts.nScheme != INTERNET_SCHEME_HTTP) {
        error = ERROR_INTERNET_UNRECOGNIZED_SCHEME;
        return nullptr;
    }
    HINTERNET connection = InternetConnectA(m_Handle.Get(), host, parts.nPort, nullptr, nullptr,
                                            INTERNET_SERVICE_HTTP, 0, m_Context);
    if (!connection) {
        error = GetLastError();
        return nullptr;
    }
    std::string path = std::string(object) + parts.lpszExtraInfo;
    HINTERNET request = HttpOpenRequestA(connection, "GET", path.c_str(), nullptr, nullptr, nullptr,
                                         flags & ~INTERNET_FLAG_TRANSFER_ASCII, m_Context);
    if (!request) {
        error = GetLastError();
        // Each failure closes every handle made so far, the request before its connection.
        InternetCloseHandle(connection);
        return nullptr;
    }
    ApplyTimeouts(request);
    if (!HttpSendRequestA(request, nullptr, 0, nullptr, 0)) {
        error = GetLastError();
        InternetCloseHandle(request);
        InternetCloseHandle(connection);
        return nullptr;
    }
    error = 0;
    auto file = std::make_unique<CHttpFile>(InternetHandle(request));
    // The reply now owns the connection; member order closes the request first.
    file->KeepConnection(InternetHandle(connection));
    return file;
}

std::unique_ptr<CHttpConnection> CInternetSession::GetHttpConnection(const std::string& server, DWORD& error) {
    std::string host;
    INTERNET_PORT port = 0;
    if (!m_Handle) {
        error = ERROR_INVALID_HANDLE;
        return nullptr;
    }
    if (!SplitServer(server, host, port)) {
        error = ERROR_INTERNET_INVALID_URL;
        return nullptr;
    }
    // A server without a port (SplitServer gives 0) is reached on port 80.
    HINTERNET connection = InternetConnectA(m_Handle.Get(), host.c_str(), port ? port : INTERNET_DEFAULT_HTTP_PORT,
                                            nullptr, nullptr, INTERNET_SERVICE_HTTP, 0, m_Context);
    if (!connection) {
        error = GetLastError();
        return nullptr;
    }
    error = 0;
    return std::make_unique<CHttpConnection>(InternetHandle(connection));
}

// ---------------------------------------------------------------------------------------------------------

ScopedInternetTimeouts::ScopedInternetTimeouts(DWORD milliseconds) : m_Previous(g_TimeoutMs.exchange(milliseconds)) {}

// Restores the value seen at construction, so nested overrides must end in reverse order.
ScopedInternetTimeouts::~ScopedInternetTimeouts() { g_TimeoutMs.store(m_Previous); }

// Examples: "h:8080" gives "h" and 8080; "[::1]:443" gives "::1" and 443; "h" gives "h" and 0;
// "h:" and "h:0" fail.
bool SplitServer(std::string_view server, std::string& host, INTERNET_PORT& port) {
    port = 0;
    // "[v6]:port" keeps its brackets out of the host; otherwise the last ":" starts the port.
    std::size_t colon = std::string_view::npos;
    if (!server.empty() && server.front() == '[') {
        std::size_t close = server.find(']');
        if (close == std::string_view::npos)
            return false;
        host.assign(server.substr(1, close - 1));
        if (close + 1 < server.size()) {
            if (server[close + 1] != ':')
                return false;
            colon = close + 1;
        }
    } else {
        colon = server.rfind(':');
        // With no colon, substr to npos takes the whole text as the host.
        host.assign(server.substr(0, colon));
    }
    if (colon == std::string_view::npos)
        return true;
    std::string_view digits = server.substr(colon + 1);
    unsigned value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The end check rejects trailing characters such as "80x".
    if (ec != std::errc() || end != digits.data() + digits.size() || value == 0 || value > 65535)
        return false;
    port = static_cast<INTERNET_PORT>(value);
    return true;
}

} // namespace platform::inet
