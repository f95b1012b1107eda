/*
 * Downloads a profile from a print server into a folder, and asks a server for its printer list.
 * CExecute::Execute runs Connect, OpenTargetFile and Download in that order; each stops at its
 * first failure and leaves the reason in code. Close then commits the file written beside the
 * target only when code is still 0, and discards it otherwise. DownloadConnection owns the session
 * and the open reply, and DownloadTarget owns the temporary file and its final move.
 * GetPrinterList uses its own session, connection and request members, and GetErrorText turns a
 * code into the text shown to the user.
 */
#include "settingsui/Download.h"

#include "settingsui/DownloadResource.h"
#include "resources/StringIds.h"
#include "settingsui/ProfileDownloadDialog.h"

#include "favorites/FavoriteName.h"
#include "optionmodel/TextChecks.h"
#include "platform/CodePage.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/MessageFormat.h"
#include "platform/Strings.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

namespace settingsui {
namespace {

// Texts the engine asks for that the string table does not hold (each reads as the empty text): the agent
// name of the download session, the expected start of a reply, and what SplitFolder answers for a path with
// too few levels.
constexpr unsigned IDS_DOWNLOAD_AGENT = 126;
constexpr unsigned IDS_DOWNLOAD_REPLY_START = 134;
constexpr unsigned IDS_DOWNLOAD_FEW_LEVELS = 135;

// 64 KiB; CopyRest allocates this buffer once per download and asks for this many bytes on each
// read.
constexpr unsigned CopyBytes = 64 << 10; // every read after the first

// The body of the printer-list request.
constexpr std::string_view PrinterListBody = "X_PROTOCOL=100&X_COMMAND=SW_GETPRINTERLIST";

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Expects a character already passed by IsHexDigit: setting bit 0x20 turns 'A'..'F' into 'a'..'f',
// so 'B' gives 11 and '7' gives 7.
int HexValue(char c) {
    return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------

std::string EncodeUrlPart(std::string_view text) {
    // Keeps only the unreserved URL characters and writes every other byte as % with two
    // upper-case hex digits. So "a b/c" becomes "a%20b%2Fc", and each byte of a multi-byte
    // character is escaped on its own.
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Unsigned, so that a byte above 0x7F indexes Hex by its high and low four bits instead of
        // going negative.
        auto u = static_cast<unsigned char>(c);
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~') {
            out += c;
        } else {
            out += '%';
            out += Hex[u >> 4];
            out += Hex[u & 15];
        }
    }
    return out;
}

// SplitServer separates the host from an optional port. The host must be 1 to 253 bytes of
// letters, digits, '-', '.' and '_' (plus ':' when the server text starts with '['), and must not
// start with '.' or '-'.
bool IsValidServerName(std::string_view server) {
    std::string host;
    INTERNET_PORT port = 0;
    if (server.empty() || !platform::inet::SplitServer(server, host, port) || host.empty() || host.size() > 253)
        return false;
    // Only a bracketed address may hold colons, and inside one no byte is taken as the lead of a
    // double-byte character.
    bool bracketed = server.front() == '[';
    for (std::size_t i = 0; i < host.size();) {
        const char c = host[i];
        // A double-byte character (a host name of the user's language) is tried as typed; the URL takes it
        // whole, as the system converts the URL's text to its own.
        if (!bracketed && platform::IsLeadByte(static_cast<unsigned char>(c))) {
            if (i + 1 == host.size())
                return false; // a lead byte without its trail byte
            i += 2;
            continue;
        }
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                  c == '.' || c == '_' || (bracketed && c == ':');
        if (!ok)
            return false;
        ++i;
    }
    return host.front() != '.' && host.front() != '-';
}

// Any ".." inside the name is refused, even one in the middle such as "a..b".
bool IsSafeDownloadName(std::string_view name) {
    return ::IsValidFileName(name) && platform::FindText(name, "..") == std::string_view::npos;
}

// Takes the name with its extension; it must fit MaxFileNameBytes and name a file directly in the
// folder.
bool IsValidProfileFileName(std::string_view fileName) {
    return fileName.size() <= MaxFileNameBytes && favorites::IsFileNameInFolder(fileName);
}

// Appends the extension unless ExtensionOf already finds exactly that extension on the name, so
// the extension is never doubled.
std::string WithExtension(std::string_view name, std::string_view extension) {
    std::string file(name);
    if (platform::ExtensionOf(name) != extension)
        file += extension;
    return file;
}

// Undoes WithExtension for the profile extension, so RunDownloads lists the profile under the name
// the user typed.
std::string ProfileNameOfFile(std::string_view fileName) {
    if (fileName.ends_with(ProfileExtension))
        fileName.remove_suffix(ProfileExtension.size());
    return std::string(fileName);
}

// Turns each % and the up to two hex digits after it into one byte. "a%41" gives "aA", "%4" gives
// byte 4, and a % with no hex digit after it gives a zero byte and leaves the next character as
// text.
std::string DecodePrinterEntry(std::string_view entry) {
    std::string out;
    for (std::size_t i = 0; i < entry.size();) {
        if (entry[i] != '%') {
            out += entry[i++];
            continue;
        }
        ++i;
        int value = 0;
        for (int digits = 0; digits < 2 && i < entry.size() && IsHexDigit(entry[i]); ++digits)
            value = value * 16 + HexValue(entry[i++]);
        out += static_cast<char>(value);
    }
    return out;
}

// ---------------------------------------------------------------------------------------------------------

DownloadConnection::~DownloadConnection() {
    // The reply belongs to the session: it goes first.
    m_File.reset();
    m_Session.reset();
}

// Answers 0 on success and 23 when the session did not open. Otherwise it answers the error the
// URL open reported, or 22 when it reported none. Each call starts a new session after dropping
// the previous reply.
int DownloadConnection::Open(const std::string& url) {
    m_File.reset();
    m_Session = std::make_unique<platform::inet::CInternetSession>(platform::LoadResString(IDS_DOWNLOAD_AGENT));
    if (!m_Session->IsOpen())
        return 23;
    DWORD error = 0;
    // INTERNET_FLAG_RELOAD skips any cached copy, so each download fetches the server's current
    // file.
    m_File = m_Session->OpenURL(url, INTERNET_FLAG_RELOAD | INTERNET_FLAG_TRANSFER_ASCII, error);
    if (!m_File)
        return error ? static_cast<int>(error) : 22;
    return 0;
}

// -2 means no buffer or no open reply; anything else is the reply's own read result, taken by the
// callers as a byte count, 0 for the end, or negative for a failure.
int DownloadConnection::Read(char* buffer, unsigned size) {
    if (!buffer || !m_File)
        return -2;
    return m_File->Read(buffer, size);
}

// 0 stands for no reply or no status, which OpenAndMap treats like any status other than 200.
DWORD DownloadConnection::StatusCode() {
    if (!m_File)
        return 0;
    return m_File->QueryStatusCode().value_or(0);
}

// Empty when there is no reply or the reply announced no length; the callers then skip their
// length checks.
std::optional<std::uint64_t> DownloadConnection::ContentLength() {
    return m_File ? m_File->QueryContentLength() : std::nullopt;
}

// ---------------------------------------------------------------------------------------------------------

bool DownloadTarget::Create(const std::string& path, DWORD& error) {
    // Discard drops an earlier temporary file, so a second Create (as after CreateFolders) starts
    // from nothing.
    Discard();
    // Beside the target, so that the final move stays within one folder (and one volume).
    std::string temp = path + ".download";
    // No sharing and CREATE_ALWAYS: an old temporary file of the same name is truncated, and no
    // other open of it is allowed while it is written.
    HANDLE handle = CreateFileA(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        error = GetLastError();
        return false;
    }
    m_Handle = handle;
    m_Path = path;
    m_TempPath = std::move(temp);
    m_Written = 0;
    error = 0;
    return true;
}

bool DownloadTarget::Write(const char* bytes, std::size_t count) {
    while (count > 0) {
        // WriteFile takes a DWORD count, so larger blocks go in pieces of at most 1 GiB. A write
        // of 0 bytes counts as a failure, so the loop cannot spin.
        DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(count, 1u << 30));
        DWORD written = 0;
        if (!WriteFile(m_Handle, bytes, chunk, &written, nullptr) || written == 0)
            return false;
        bytes += written;
        count -= written;
        m_Written += written;
    }
    return true;
}

bool DownloadTarget::Commit() {
    if (!IsOpen())
        return false;
    // Flush and close are both tried before the move, and the handle is marked closed whatever
    // they answer, so Discard never closes it a second time.
    bool flushed = FlushFileBuffers(m_Handle) != 0;
    bool closed = CloseHandle(m_Handle) != 0;
    m_Handle = INVALID_HANDLE_VALUE;
    // MOVEFILE_REPLACE_EXISTING puts the new file over an older target in one step. On any failure
    // the temporary file is deleted and the existing target stays as it was.
    if (!flushed || !closed ||
        !MoveFileExA(m_TempPath.c_str(), m_Path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileA(m_TempPath.c_str());
        return false;
    }
    return true;
}

// A target that is no longer open has no temporary file left to remove: Commit has moved or
// deleted it.
void DownloadTarget::Discard() {
    if (IsOpen()) {
        CloseHandle(m_Handle);
        m_Handle = INVALID_HANDLE_VALUE;
        DeleteFileA(m_TempPath.c_str());
    }
}

// ---------------------------------------------------------------------------------------------------------

CExecute::CExecute() = default;

// The request is released before the connection, and the connection before the session that made
// them.
CExecute::~CExecute() {
    CloseRequest();
    listConnection.reset();
    listSession.reset();
}

// result receives the code from Execute; the return is 1 only when that code is 0, which
// RunDownloads takes as leave to go on with the next job.
int CExecute::Run(int& result, const std::string& printerNumber) {
    printer = printerNumber;
    result = Execute();
    return result == 0 ? 1 : 0;
}

void CExecute::SetParams(const std::string& newName, const std::string& newServer, const std::string& newFolder) {
    name = newName;
    server = newServer;
    folder = newFolder;
}

std::string& CExecute::GetResultMessage(std::string& text, const std::string* argument) {
    return GetErrorText(text, code, argument);
}

// Names the kind of file for messages; a kind other than 0, 1 or 2 gives an empty title.
std::string CExecute::GetKindTitle() const {
    switch (kind) {
    case 0: return platform::LoadResString(IDS_KIND_PROFILE);
    case 1: return platform::LoadResString(IDS_KIND_SPOT);
    case 2: return platform::LoadResString(IDS_KIND_USER_SPOT);
    default: return {};
    }
}

// Code 0 gives the done text, its positional fields filled with the server and the argument (empty
// when none is given). Any other code picks a message by its range, and that message is wrapped
// with the kind's title. The connection and code texts use the members server and openerResult,
// and the fallback text uses the member name.
std::string& CExecute::GetErrorText(std::string& text, int errorCode, const std::string* argument) {
    std::string message;
    if (errorCode == 0) {
        std::string arg = argument ? *argument : std::string();
        text = platform::FormatPositional(platform::LoadResString(IDS_DOWNLOAD_DONE), {server, arg});
        return text;
    }
    if (errorCode >= 14 && errorCode <= 17)
        message = platform::LoadResString(IDS_DOWNLOAD_WRITE_FAILED);
    else if (errorCode == 18)
        message = platform::LoadResString(IDS_DOWNLOAD_RESTRICTED_USER);
    else if ((errorCode >= 22 && errorCode <= 27) || errorCode == 29)
        message = platform::FormatPrintf(platform::LoadResString(IDS_DOWNLOAD_NO_CONNECTION), {server});
    else if (errorCode == 28)
        message = platform::FormatPrintf(platform::LoadResString(IDS_DOWNLOAD_FAILED_CODE), {openerResult});
    else
        message = platform::FormatPrintf(platform::LoadResString(IDS_DOWNLOAD_FAILED_NAME), {name});
    text = platform::FormatPrintf(platform::LoadResString(IDS_KIND_MESSAGE), {GetKindTitle(), message});
    return text;
}

// Each step answers 0 with code set when it fails, so the later steps are skipped. Close runs in
// every case and may still change code when the final move fails.
int CExecute::Execute() {
    if (Connect() && OpenTargetFile())
        Download();
    Close();
    return code;
}

int CExecute::OpenTargetFile() {
    return OpenTargetFileWithExtension(ProfileExtension.data());
}

bool CExecute::IsAcceptedTargetName(std::string_view fileName) const {
    return IsValidProfileFileName(fileName);
}

int CExecute::OpenTargetFileWithExtension(const char* extension) {
    // name keeps the extension from here on, and that is the name RunDownloads later reads back.
    name = WithExtension(name, extension);
    // The name becomes a path: it must be one file name in the folder, nothing that leaves it.
    if (!IsAcceptedTargetName(name)) {
        code = DownloadErr_InvalidName;
        return 0;
    }
    // The path is the folder, a backslash and the name; the folder is used as given, without a
    // trailing backslash.
    std::string path = folder + "\\" + name;
    DWORD error = 0;
    if (target.Create(path, error)) {
        code = 0;
        return 1;
    }
    // A failed create is blamed on missing rights first: for a user who is not an administrator
    // the system error is not looked at.
    if (!IsAdministrator())
        code = DownloadErr_NotAdministrator;
    else if (error == ERROR_INVALID_NAME)
        code = DownloadErr_InvalidName;
    else if (error == ERROR_PATH_NOT_FOUND) {
        // A missing folder is made level by level and the create tried once more. If CreateFolders
        // fails, its own code stands; if the retry succeeds, code stays 0 and the target is open.
        if (CreateFolders(folder) && !target.Create(path, error))
            code = DownloadErr_CreateAfterFolders;
    } else
        code = DownloadErr_CreateFailed;
    return code == 0 ? 1 : 0;
}

// Gives the path up to and including its n-th backslash. "C:\a\b\c" with n 2 gives "C:\a\", and n
// 0 gives an empty text. A path with fewer than n backslashes gives the IDS_DOWNLOAD_FEW_LEVELS
// text.
std::string& CExecute::SplitFolder(std::string& out, const std::string& path, int n) {
    std::size_t at = std::string::npos;
    std::size_t from = 0;
    for (int i = 0; i < n; ++i) {
        at = platform::FindByte(path, '\\', from);
        if (at == std::string::npos) {
            out = platform::LoadResString(IDS_DOWNLOAD_FEW_LEVELS);
            return out;
        }
        from = at + 1;
    }
    out = path.substr(0, at + 1);
    return out;
}

// Collects every prefix ending in a backslash, then the whole path: "C:\a\b" gives "C:\", "C:\a\"
// and "C:\a\b", created in that order.
int CExecute::CreateFolders(const std::string& path) {
    std::vector<std::string> levels;
    std::size_t from = 0;
    for (;;) {
        std::size_t at = platform::FindByte(path, '\\', from);
        if (at == std::string::npos)
            break;
        levels.push_back(path.substr(0, at + 1));
        from = at + 1;
    }
    levels.push_back(path);
    for (const std::string& level : levels) {
        if (CreateDirectoryA(level.c_str(), nullptr))
            continue;
        DWORD error = GetLastError();
        // A level that is there as a folder passes, whatever the system answered (a drive root may answer
        // "access denied" instead of "already exists").
        DWORD attributes = GetFileAttributesA(level.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
            continue;
        // A level that failed and is no folder sets code, but the loop goes on, so the last such
        // failure decides the code. ERROR_ALREADY_EXISTS and ERROR_INSUFFICIENT_BUFFER leave code
        // as it is.
        switch (error) {
        case ERROR_ALREADY_EXISTS:
        case ERROR_INSUFFICIENT_BUFFER: break;
        case ERROR_ACCESS_DENIED: code = DownloadErr_FolderAccessDenied; break;
        case ERROR_NOT_ENOUGH_MEMORY: code = DownloadErr_FolderNoMemory; break;
        default: code = DownloadErr_FolderFailed; break;
        }
    }
    // The result reflects code as a whole, so a code set before the call also makes the answer 0.
    return code == 0 ? 1 : 0;
}

int CExecute::OpenAndMap(const std::string& url) {
    // openerResult keeps the opener's raw answer for GetErrorText. 87, 12006, 12007 and -1 each
    // set the code named beside them, 0, 22 and 23 set none, and any other answer sets
    // DownloadErr_OpenerOther.
    openerResult = connection.Open(url);
    switch (openerResult) {
    case 0:
    case 22:
    case 23: break;
    case 87: code = DownloadErr_InvalidParameter; break;
    case 12006: code = DownloadErr_UnknownScheme; break;
    case 12007: code = DownloadErr_NameNotResolved; break;
    case -1: code = DownloadErr_OpenerFailed; break;
    default: code = DownloadErr_OpenerOther; break;
    }
    // An error page is no profile: only a reply with status 200 is stored.
    if (code == 0 && openerResult == 0 && connection.StatusCode() != 200)
        code = DownloadErr_HttpStatus;
    return code == 0 ? 1 : 0;
}

int CExecute::Connect() {
    // A server text that is no host name never reaches a URL: the opener's "invalid parameter".
    if (!IsValidServerName(server)) {
        openerResult = 87;
        code = DownloadErr_InvalidParameter;
        return 0;
    }
    // The printer number is escaped by EncodeUrlPart, so a '/', '&' or '?' in it stays part of the
    // number instead of shaping the URL.
    std::string url = platform::FormatPrintf(platform::LoadResString(IDS_URL_PROFILE),
                                             {server, EncodeUrlPart(printer)});
    return OpenAndMap(url);
}

char* CExecute::StripHeader(char* chunk, int count, int lines, int* left) {
    std::string marker = platform::LoadResString(IDS_DOWNLOAD_REPLY_START);
    std::size_t compare = std::min<std::size_t>(static_cast<std::size_t>(std::max(count, 0)), marker.size());
    if (std::string_view(chunk, compare) != std::string_view(marker.data(), compare))
        return nullptr;
    std::string_view text(chunk, static_cast<std::size_t>(std::max(count, 0)));
    // The search starts at position 1: a reply that begins with a line end needs `lines` further ones.
    std::size_t at = 0;
    std::size_t from = 1;
    for (int i = 0; i < lines; ++i) {
        at = text.find("\r\n", from);
        if (at == std::string_view::npos)
            return nullptr;
        // The next search starts on the '\n', which cannot begin a CRLF, so each line end is
        // counted once.
        from = at + 1;
    }
    std::size_t start = at + 2;
    std::size_t rest = text.size() - start;
    std::memmove(chunk, chunk + start, rest);
    chunk[rest] = 0;
    if (left)
        *left = static_cast<int>(rest);
    return chunk;
}

// already counts the first chunk with its header, as the announced length covers the whole reply.
// Each read is counted before it is written, so the file never grows past MaxBytes.
int CExecute::CopyRest(std::uint64_t already) {
    std::vector<char> buffer(CopyBytes);
    std::uint64_t total = already;
    for (;;) {
        int r = connection.Read(buffer.data(), CopyBytes);
        if (r < 0) {
            code = DownloadErr_ReadFailed;
            return 0;
        }
        if (r == 0)
            break;
        total += static_cast<std::uint64_t>(r);
        if (total > MaxBytes()) {
            code = DownloadErr_TooLarge;
            return 0;
        }
        if (!target.Write(buffer.data(), static_cast<std::size_t>(r))) {
            code = DownloadErr_CreateFailed;
            return 0;
        }
    }
    // A reply cut short of its announced length is incomplete, even when the connection ended quietly.
    std::optional<std::uint64_t> announced = connection.ContentLength();
    // With 1000 announced and a first chunk of 300 bytes, the later reads must bring exactly 700.
    if (announced && total != *announced) {
        code = DownloadErr_ReadFailed;
        return 0;
    }
    return 1;
}

int CExecute::RefuseAnnouncedOverCap() {
    // A reply whose announced length is over the cap is refused before a byte of it is read (the copy would
    // refuse it at the cap anyway, after up to the cap's bytes).
    std::optional<std::uint64_t> announced = connection.ContentLength();
    if (announced && *announced > MaxBytes()) {
        code = DownloadErr_TooLarge;
        return 0;
    }
    return 1;
}

// Reads up to FirstChunkBytes and ends them with a zero byte. code is 0 on entry from Download, so
// only a read answer of -1 (failure) or -2 (no reply) sets it and makes the result -1; otherwise
// the result is the byte count.
int CExecute::ReadFirstChunk(FirstChunk& chunk) {
    int r = connection.Read(chunk.data(), FirstChunkBytes);
    if (r == -1)
        code = DownloadErr_FirstReadFailed;
    else if (r == -2)
        code = DownloadErr_NoReply;
    if (code != 0)
        return -1;
    chunk[static_cast<std::size_t>(r)] = 0;
    return r;
}

// The announced length is checked against the cap first. The first chunk must then carry the three
// header lines StripHeader removes, and what follows them is written before CopyRest takes the
// rest.
int CExecute::Download() {
    if (!RefuseAnnouncedOverCap())
        return 0;
    FirstChunk chunk{};
    int r = ReadFirstChunk(chunk);
    if (r < 0)
        return 0;
    int left = 0;
    if (!StripHeader(chunk.data(), r, 3, &left)) {
        code = DownloadErr_NoHeader;
        return 0;
    }
    // Every byte after the header is stored, zero bytes included.
    if (!target.Write(chunk.data(), static_cast<std::size_t>(left))) {
        code = DownloadErr_CreateFailed;
        return 0;
    }
    // A read after the end of the reply answers 0 again, so the rest is copied (and the reply's length
    // checked) whether or not the first read already reached the end.
    return CopyRest(static_cast<std::uint64_t>(r));
}

// Without an open target (a failed Connect or a failed create) there is nothing to commit or
// discard.
void CExecute::Close() {
    if (!target.IsOpen())
        return;
    if (code == 0) {
        if (!target.Commit())
            code = DownloadErr_CreateFailed;
    } else {
        target.Discard();
    }
}

void CExecute::CloseRequest() { listRequest.reset(); }

// Answers 1 to go on with outPrinter and 0 to stop. outPrinter stays "1" unless the server lists
// more than one printer and one is chosen. Several failures still answer 1 with that default: no
// connection, a first line without CGI_PATH, a failed SendRequestEx, or a Y_RESULT other than 0.
int CExecute::GetPrinterList(const std::string& serverText, std::string& outPrinter) {
    outPrinter = "1";
    if (!IsValidServerName(serverText)) {
        // server is stored only so that GetErrorText can name it.
        server = serverText;
        code = DownloadErr_InvalidParameter;
        return 0;
    }
    listSession = std::make_unique<platform::inet::CInternetSession>("MorvekUI");
    DWORD error = 0;
    listConnection = listSession->GetHttpConnection(serverText, error);
    if (!listConnection)
        return 1;

    listRequest = listConnection->OpenRequest("GET", "QV_WebPath.txt", INTERNET_FLAG_RELOAD, error);
    std::optional<DWORD> status;
    // A request that cannot be made or sent, or that has no status, is reported as a name that did
    // not resolve.
    if (!listRequest || !listRequest->SendRequest() || !(status = listRequest->QueryStatusCode())) {
        server = serverText;
        code = DownloadErr_NameNotResolved;
        return 0;
    }
    // Only a 200 reply updates cgiPath; otherwise the POST goes to the value cgiPath already had.
    if (*status == 200) {
        std::string line;
        listRequest->ReadString(line);
        std::size_t eq = line.find('=');
        // The first line must read CGI_PATH=<path>; the key is the text before '=', or the whole
        // line when there is no '='.
        if (line.substr(0, eq) != "CGI_PATH") {
            CloseRequest();
            return 1;
        }
        cgiPath = line.substr(eq + 1) + "sendwell.dll";
    }
    CloseRequest();

    listRequest = listConnection->OpenRequest("POST", cgiPath, INTERNET_FLAG_RELOAD, error);
    if (!listRequest)
        return 0;
    // The body length is announced before the body is written, and EndRequest completes the POST.
    if (!listRequest->SendRequestEx(static_cast<DWORD>(PrinterListBody.size())))
        return 1;
    if (!listRequest->Write(PrinterListBody) || !listRequest->EndRequest())
        return 0;
    std::optional<DWORD> postStatus = listRequest->QueryStatusCode();
    if (!postStatus)
        return 0;

    // Stays -1 until a Y_RESULT line is read, so a reply without one answers 1 with the default
    // printer.
    int result = -1;
    std::vector<std::string> printers;
    std::string line;
    while (listRequest->ReadString(line)) {
        std::size_t eq = line.find('=');
        std::string_view key = std::string_view(line).substr(0, eq);
        std::string_view value = eq == std::string::npos ? std::string_view() : std::string_view(line).substr(eq + 1);
        if (key == "Y_RESULT") {
            result = std::atoi(std::string(value).c_str());
        } else if (key == "Y_PRINTER") {
            // Y_PRINTER holds tab-separated entries, each %-decoded: "a\t%41b\t" gives "a" and
            // "Ab". An empty entry between two tabs is kept; only an empty last one is dropped.
            for (;;) {
                std::size_t tab = value.find('\t');
                if (tab == std::string_view::npos) {
                    if (!value.empty())
                        printers.push_back(DecodePrinterEntry(value));
                    break;
                }
                printers.push_back(DecodePrinterEntry(value.substr(0, tab)));
                value.remove_prefix(tab + 1);
            }
        }
    }
    CloseRequest();
    if (result != 0 || *postStatus != 200)
        return 1;
    // A single listed printer needs no choice, and outPrinter keeps "1".
    if (printers.size() == 1)
        return 1;
    // Cancel stops the download; OK gives the chosen entry's part after its last '/'.
    CProfileDownloadSelPrint choose(printers);
    if (choose.DoModal() != IDOK)
        return 0;
    outPrinter = choose.GetChoice();
    return 1;
}

} // namespace settingsui
