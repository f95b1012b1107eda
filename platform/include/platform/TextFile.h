#pragma once
// Text files read line by line as the platform's text-mode file class reads them: a line ends at a line feed,
// and the one carriage return that stands right before it (CR LF, the line end of files written on Windows)
// is not part of the line; every other carriage return is. Files are read whole and bounded; a reader never
// holds more than the size its caller allows.
#include <cstddef>
#include <string>

namespace platform {

// Why a file could not be opened, numbered as the platform's file-exception causes.
enum FileCauseT : int {
    FileCause_None = 0,
    FileCause_Generic = 1,
    FileCause_FileNotFound = 2,
    FileCause_BadPath = 3,
    FileCause_TooManyOpenFiles = 4,
    FileCause_AccessDenied = 5,
    FileCause_SharingViolation = 11,
    FileCause_LockViolation = 12,
};

// A source of text lines.
class LineReader {
public:
    virtual ~LineReader() = default;
    // The next line, without its line end, into line; false (line emptied) when no line is left.
    virtual bool ReadString(std::string& line) = 0;
};

// The lines of a byte buffer. A buffer that ends in a line feed has no empty line after it; an empty buffer
// has no line; the last line needs no line feed. A carriage return right before a line feed is dropped with
// it (of "\r\r\n" one CR stays in the line); every other carriage return stays, one at the end of the buffer
// too.
class MemoryLineReader : public LineReader {
public:
    MemoryLineReader() = default;
    explicit MemoryLineReader(std::string bytes) : m_Bytes(std::move(bytes)) {}

    bool ReadString(std::string& line) override;

protected:
    void ResetBytes(std::string bytes);

private:
    std::string m_Bytes;
    std::size_t m_Pos = 0;
};

// A text file opened for reading; other readers may have it open too, a writer may not. Open reads the whole
// file (at most maxBytes); the lines are then served from memory until Close.
class TextFile : public MemoryLineReader {
public:
    // FileCause_None when the file was opened, else the cause (nothing is read then).
    int Open(const std::string& path, std::size_t maxBytes);
    void Close();
    bool IsOpen() const { return m_Open; }
    // False when the file was longer than maxBytes or a read error cut it short; its lines then end where
    // reading stopped.
    bool IsComplete() const { return m_Complete; }

private:
    bool m_Open = false;
    bool m_Complete = true;
};

} // namespace platform
