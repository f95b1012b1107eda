#include "platform/TextFile.h"

namespace platform {

namespace detail {
// Reads the whole file at path, opened without sharing, into bytes (at most maxBytes; complete says whether
// that was all of it). Answers FileCause_None or the cause of the failed open.
int ReadFileDenyingWriters(const std::string& path, std::size_t maxBytes, std::string& bytes, bool& complete);
} // namespace detail

bool MemoryLineReader::ReadString(std::string& line) {
    line.clear();
    if (m_Pos >= m_Bytes.size())
        return false;
    const std::size_t feed = m_Bytes.find('\n', m_Pos);
    std::size_t end = feed == std::string::npos ? m_Bytes.size() : feed;
    if (feed != std::string::npos && end > m_Pos && m_Bytes[end - 1] == '\r')
        --end; // CR LF is the line end; any other CR is a byte of the line
    line.assign(m_Bytes, m_Pos, end - m_Pos);
    m_Pos = feed == std::string::npos ? m_Bytes.size() : feed + 1;
    return true;
}

void MemoryLineReader::ResetBytes(std::string bytes) {
    m_Bytes = std::move(bytes);
    m_Pos = 0;
}

int TextFile::Open(const std::string& path, std::size_t maxBytes) {
    Close();
    std::string bytes;
    bool complete = true;
    const int cause = detail::ReadFileDenyingWriters(path, maxBytes, bytes, complete);
    if (cause != FileCause_None)
        return cause;
    ResetBytes(std::move(bytes));
    m_Open = true;
    m_Complete = complete;
    return FileCause_None;
}

void TextFile::Close() {
    ResetBytes({});
    m_Open = false;
    m_Complete = true;
}

} // namespace platform
