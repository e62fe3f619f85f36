#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class CV1Satz;

// One of the version-1 program's record files, read as a whole and never opened for writing: the
// take-over leaves the old program's directory exactly as it found it. A missing file reads as empty.
class CV1Datei {
public:
    // The record size comes from the prototype, as a record file's does.
    CV1Datei(std::string directory, std::string fileName, CV1Satz& prototype, int prototypeBufferSize);

    std::string GetFilePath() const { return m_directory + m_fileName; }
    bool Exists() const;
    int GetRecordSize() const { return m_recordSize; }

    // Far beyond what the version-1 program ever wrote (some ten thousand records of at most 168
    // bytes); a larger file is none of its files and is not read.
    static constexpr std::int64_t kMaxFileBytes = std::int64_t{64} << 20;

    // Reads the file; 1, or 0 after the disk error, or the refusal of a file larger than
    // kMaxFileBytes, was shown (the file then reads as empty).
    int Load();
    // The next used slot into record; 0 at the end. A slot cut short by the end of the file and a slot
    // whose "Belegt" is not 1 are passed over.
    int ReadNext(CV1Satz& record);

private:
    std::string m_directory;
    std::string m_fileName;
    int m_recordSize = 0;
    std::string m_bytes;
    std::size_t m_next = 0;
};
