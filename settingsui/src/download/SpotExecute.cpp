#include "settingsui/Download.h"

#include "settingsui/DownloadResource.h"
#include "resources/StringIds.h"

#include "platform/Format.h"
#include "platform/Strings.h"

namespace settingsui {
CSpotExecute::CSpotExecute() { kind = 1; }

CSpotExecute::CSpotExecute(const std::string& listed) : listedName(listed), listMode(0) { kind = 1; }

unsigned CSpotExecute::GetUrlId() const { return IDS_URL_SPOT; }

std::unique_ptr<CSpotExecute> CSpotExecute::MakeNameJob(const std::string& listed) const {
    return std::make_unique<CSpotExecute>(listed);
}

bool CSpotExecute::IsAcceptedTargetName(std::string_view fileName) const {
    return IsSafeDownloadName(fileName);
}

int CSpotExecute::OpenTargetFile() {
    // The list request stores nothing.
    if (name.empty())
        return 1;
    return OpenTargetFileWithExtension(".dat");
}

int CSpotExecute::Connect() {
    if (!IsValidServerName(server)) {
        openerResult = 87;
        code = DownloadErr_InvalidParameter;
        return 0;
    }
    return ConnectUrl(listMode ? platform::LoadResString(IDS_URL_SPOT_LIST_ITEM) : listedName);
}

int CSpotExecute::ConnectUrl(const std::string& item) {
    std::string url = platform::FormatPrintf(platform::LoadResString(GetUrlId()), {server, EncodeUrlPart(item)});
    return OpenAndMap(url);
}

int CSpotExecute::ParseList(const std::string& text) {
    names.clear();
    std::string_view rest(text.c_str()); // up to the first zero byte
    for (;;) {
        std::size_t end = rest.find("\r\n");
        if (end == std::string_view::npos)
            break;
        names.emplace_back(rest.substr(0, end));
        rest.remove_prefix(end + 2);
    }
    return names.empty() ? 0 : 1;
}

int CSpotExecute::CopyReply() {
    if (!target.IsOpen())
        return 0;
    return CopyRest(0);
}

int CSpotExecute::Download() {
    if (!listMode && target.IsOpen() && !RefuseAnnouncedOverCap())
        return 0;
    // The first chunk; in list mode the whole list reply is read as this one chunk.
    FirstChunk chunk{};
    int r = ReadFirstChunk(chunk);
    if (r < 0)
        return 0;

    if (!listMode) {
        // An empty name opened no file: its reply is read and dropped.
        if (!target.IsOpen())
            return 1;
        if (!target.Write(chunk.data(), static_cast<std::size_t>(r))) {
            code = DownloadErr_CreateFailed;
            return 0;
        }
        return CopyRest(static_cast<std::uint64_t>(r));
    }

    if (!ParseList(std::string(chunk.data())))
        return 1;
    for (const std::string& listed : names) {
        // Names from the server become file names and URL parts: anything that could leave the folder
        // stops the job before a file is made.
        if (!listed.empty() && !IsSafeDownloadName(listed)) {
            code = DownloadErr_InvalidName;
            break;
        }
        std::unique_ptr<CSpotExecute> job = MakeNameJob(listed);
        job->SetParams(listed, server, folder);
        job->printer = "1";
        code = job->Execute();
        if (code != 0) {
            openerResult = job->openerResult; // the number message 302 shows
            break;
        }
    }
    return code == 0 ? 1 : 0;
}

// ---------------------------------------------------------------------------------------------------------

CUserSpotExecute::CUserSpotExecute() { kind = 2; }

CUserSpotExecute::CUserSpotExecute(const std::string& listed) : CSpotExecute(listed) { kind = 2; }

unsigned CUserSpotExecute::GetUrlId() const { return IDS_URL_USER_SPOT; }

int CUserSpotExecute::Download() { return CSpotExecute::Download(); }

std::unique_ptr<CSpotExecute> CUserSpotExecute::MakeNameJob(const std::string& listed) const {
    return std::make_unique<CUserSpotExecute>(listed);
}

} // namespace settingsui
