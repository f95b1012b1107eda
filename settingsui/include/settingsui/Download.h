#pragma once
// Downloads from the print server: one `CExecute` job fetches one file over HTTP from the server's download
// program into a local folder, maps every failure to a `DownloadErrT` code and words the result for the user;
// it also asks the server's job-input program for its printers. `CSpotExecute` and `CUserSpotExecute` fetch
// the spot-colour data, one ".dat" file per name the server lists.
//
// A file is downloaded into a temporary file beside its target and moved over the target only when the whole
// reply arrived with HTTP status 200, within the size cap, and every byte was written: a failed download
// leaves the file that was there before. Names and printer numbers that come from the server are checked
// before they become file names and are percent-encoded before they go into a URL.
#include "platform/inet/Internet.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

namespace settingsui {

// Result codes of a download job (0 success).
enum DownloadErrT : int {
    DownloadErr_None = 0,
    DownloadErr_ReadFailed = 1,         // a read after the first one failed, or the reply ended early
    DownloadErr_CreateFailed = 14,      // the target file could not be created or written
    DownloadErr_CreateAfterFolders = 15,
    DownloadErr_FolderFailed = 16,
    DownloadErr_InvalidName = 17,       // the target name is not a usable file name
    DownloadErr_NotAdministrator = 18,
    DownloadErr_FolderNoMemory = 19,
    DownloadErr_FolderAccessDenied = 20,
    DownloadErr_InvalidParameter = 24,  // opener 87 (also: a server text that is no host name)
    DownloadErr_UnknownScheme = 25,     // opener 12006
    DownloadErr_NameNotResolved = 26,   // opener 12007, or the web-path request failed
    DownloadErr_OpenerFailed = 27,      // opener -1
    DownloadErr_OpenerOther = 28,       // any other opener result
    DownloadErr_NoReply = 33,
    DownloadErr_FirstReadFailed = 34,
    DownloadErr_NoHeader = 35,          // fewer than three line ends in the first chunk
    DownloadErr_TooLarge = 36,          // the reply is larger than the cap of its kind
    DownloadErr_HttpStatus = 37,        // the server answered another status than 200
};

// Bytes a downloaded file may have: a settings profile is read whole by the profile reader (4 MiB), a
// spot-colour file is not read by this library.
inline constexpr std::uint64_t MaxProfileBytes = 4u << 20;
inline constexpr std::uint64_t MaxSpotDataBytes = 16u << 20;

// Session and reply of one download request.
class DownloadConnection {
public:
    DownloadConnection() = default;
    ~DownloadConnection();
    DownloadConnection(const DownloadConnection&) = delete;
    DownloadConnection& operator=(const DownloadConnection&) = delete;

    // 0 success; 23 no session could be made; 22 no reply; otherwise the Internet error number.
    int Open(const std::string& url);
    // Bytes read (0 at the end), -1 on an Internet error, -2 when there is no buffer or no reply.
    int Read(char* buffer, unsigned size);
    // The HTTP status of the reply (0 when there is none) and its announced length.
    DWORD StatusCode();
    std::optional<std::uint64_t> ContentLength();

private:
    std::unique_ptr<platform::inet::CInternetSession> m_Session;
    std::unique_ptr<platform::inet::CHttpFile> m_File;
};

// The file a job writes: created as a temporary file beside `path`, moved over `path` by Commit.
class DownloadTarget {
public:
    DownloadTarget() = default;
    ~DownloadTarget() { Discard(); }
    DownloadTarget(const DownloadTarget&) = delete;
    DownloadTarget& operator=(const DownloadTarget&) = delete;

    // Creates the temporary file; false with the system error on failure.
    bool Create(const std::string& path, DWORD& error);
    bool IsOpen() const { return m_Handle != INVALID_HANDLE_VALUE; }
    bool Write(const char* bytes, std::size_t count); // all or false
    std::uint64_t BytesWritten() const { return m_Written; }
    bool Commit();  // closes and moves the file over the target; false (and nothing moved) on failure
    void Discard(); // closes and deletes the temporary file
    const std::string& Path() const { return m_Path; }

private:
    HANDLE m_Handle = INVALID_HANDLE_VALUE;
    std::string m_Path, m_TempPath;
    std::uint64_t m_Written = 0;
};

class CExecute {
public:
    CExecute();
    virtual ~CExecute();
    CExecute(const CExecute&) = delete;
    CExecute& operator=(const CExecute&) = delete;

    // Stores the printer and runs the job; `code` receives its DownloadErrT. 1 when the code is 0.
    virtual int Run(int& code, const std::string& printer);
    virtual void SetParams(const std::string& name, const std::string& server, const std::string& folder);
    virtual std::string& GetResultMessage(std::string& text, const std::string* argument);
    virtual std::string& GetErrorText(std::string& text, int code, const std::string* argument);
    // Asks the server for its printers and lets the user choose: 1 go on (with `printer`), 0 stop.
    virtual int GetPrinterList(const std::string& server, std::string& printer);
    virtual int Execute();
    virtual int OpenTargetFile();
    virtual std::string& SplitFolder(std::string& out, const std::string& path, int n);
    virtual int CreateFolders(const std::string& path);
    virtual int Connect();
    virtual int Download();
    // Removes the reply's first `lines` CR LF-ended lines from the first chunk of `count` bytes: the chunk,
    // with what is left moved to its start and its length in `left`; null when the chunk has fewer line ends.
    virtual char* StripHeader(char* chunk, int count, int lines, int* left = nullptr);
    virtual void Close();
    virtual void CloseRequest();

    int GetCode() const { return code; }
    const std::string& GetName() const { return name; }
    const std::string& GetPrinter() const { return printer; }
    int GetKind() const { return kind; }
    std::string GetKindTitle() const;

protected:
    // The first read of a reply: the chunk whose header lines are stripped (profiles) or that holds the list
    // of names (spot-colour data).
    static constexpr unsigned FirstChunkBytes = 256;
    using FirstChunk = std::array<char, FirstChunkBytes + 1>;
    // 0 with `code` DownloadErr_TooLarge when the reply announces more bytes than MaxBytes(); 1 otherwise.
    int RefuseAnnouncedOverCap();
    // Reads the first chunk and ends it with a zero byte: the bytes read, or -1 with `code` set (34 when the
    // read failed, 33 when there was no reply).
    int ReadFirstChunk(FirstChunk& chunk);
    // Opens `url` and maps the opener's answer into `code`; then checks the reply's status. 1 on success.
    int OpenAndMap(const std::string& url);
    // Creates the target `folder`\`name` (after appending `extension` unless the name ends in it exactly),
    // mapping failures as a profile download does.
    int OpenTargetFileWithExtension(const char* extension);
    // Whether the target name (extension included) may be created: the profile job's name is the one the
    // user typed (IsValidProfileFileName); the spot-colour jobs override it for names from the server.
    virtual bool IsAcceptedTargetName(std::string_view fileName) const;
    // Copies the rest of the reply into the target after the first `already` bytes of its body, then checks
    // the whole body against the reply's announced length: 1, or 0 with `code` set.
    int CopyRest(std::uint64_t already);
    // The largest reply this job stores.
    virtual std::uint64_t MaxBytes() const { return MaxProfileBytes; }

    DownloadConnection connection;
    DownloadTarget target;
    int code = 0;
    int openerResult = 0;
    std::string name, server, folder, printer;
    std::unique_ptr<platform::inet::CInternetSession> listSession;
    std::unique_ptr<platform::inet::CHttpConnection> listConnection;
    std::unique_ptr<platform::inet::CHttpFile> listRequest;
    std::string cgiPath;
    int kind = 0;
};

class CSpotExecute : public CExecute {
public:
    CSpotExecute();                                    // list mode
    explicit CSpotExecute(const std::string& listedName); // one-name mode

    int OpenTargetFile() override;
    int Connect() override;
    int Download() override;
    virtual int ConnectUrl(const std::string& item);
    // Copies the whole reply into the open target file (nothing stripped). Not used by the jobs themselves.
    virtual int CopyReply();
    // Splits a list reply into names: each name ends with CR LF; text after the last CR LF is dropped.
    virtual int ParseList(const std::string& text);
    virtual unsigned GetUrlId() const;

    const std::vector<std::string>& GetNames() const { return names; }

protected:
    std::uint64_t MaxBytes() const override { return MaxSpotDataBytes; }
    bool IsAcceptedTargetName(std::string_view fileName) const override;
    // A one-name job of this job's class.
    virtual std::unique_ptr<CSpotExecute> MakeNameJob(const std::string& listedName) const;

    std::vector<std::string> names;
    std::string listedName;
    int listMode = 1;
};

class CUserSpotExecute : public CSpotExecute {
public:
    CUserSpotExecute();
    explicit CUserSpotExecute(const std::string& listedName);
    int Download() override;
    unsigned GetUrlId() const override;

protected:
    std::unique_ptr<CSpotExecute> MakeNameJob(const std::string& listedName) const override;
};

// 1 when the group list of the process token holds the built-in Administrators group, whatever its
// attributes: an administrator whose membership is not enabled (no elevation) counts. It decides only whether
// a failed profile creation is retried with the missing folders made; the system still refuses what the
// token may not do.
int IsAdministrator();
// The same test on a given access token (TOKEN_QUERY); 0 for a null token.
int IsAdministratorToken(HANDLE token);
// Test seam: while alive, IsAdministrator answers `value`.
class ScopedAdministratorOverride {
public:
    explicit ScopedAdministratorOverride(bool value);
    ~ScopedAdministratorOverride();
    ScopedAdministratorOverride(const ScopedAdministratorOverride&) = delete;
    ScopedAdministratorOverride& operator=(const ScopedAdministratorOverride&) = delete;

private:
    int m_Previous;
};

// Percent-encodes every byte but the unreserved ones (letters, digits, "-", ".", "_", "~").
std::string EncodeUrlPart(std::string_view text);
// Whether a server text is a host name or address with an optional port ("host", "host:port", "[v6]:port"). A
// host name is letters, digits, "-", "_" and "." (not first), and double-byte characters of the code page.
bool IsValidServerName(std::string_view server);
// Whether a name from the server may become a local file name: a valid file name without "..".
bool IsSafeDownloadName(std::string_view name);
// Bytes of a file name the file system holds (its limit is 255 characters; a byte is at most one).
inline constexpr std::size_t MaxFileNameBytes = 255;
// Whether a profile name the user typed may become the profile's file name `fileName` (the name with its
// extension): a file name of the profile folder (favorites::IsFileNameInFolder) of at most MaxFileNameBytes.
// Dots and blanks count as the user puts them: "v1..2.cps", "Office..cps" and " lead.cps" are profiles.
bool IsValidProfileFileName(std::string_view fileName);
// The extension of a settings profile's file.
inline constexpr std::string_view ProfileExtension = ".cps";
// The file name a download writes for `name`: the name with `extension` appended, unless the name ends in it
// exactly (byte for byte: "A.CPS" gets ".cps" after it).
std::string WithExtension(std::string_view name, std::string_view extension);
// The file of the profile a user names: WithExtension(name, ProfileExtension).
inline std::string ProfileFileName(std::string_view name) {
    return WithExtension(name, ProfileExtension);
}
// The name under which the settings window lists a profile file: the file name without an exact ".cps"
// ending ("Office.cps" is "Office", "D.CPS" stays "D.CPS").
std::string ProfileNameOfFile(std::string_view fileName);
// Decodes one printer entry of the list reply: "%" and up to two hexadecimal digits stand for that byte ("%"
// alone for a zero byte); every other byte for itself.
std::string DecodePrinterEntry(std::string_view entry);

} // namespace settingsui
