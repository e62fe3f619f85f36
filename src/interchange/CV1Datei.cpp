/*
 * Reads a record file whole and hands out its used slots one after another. Load fills the byte
 * buffer and rewinds the read position, which ReadNext then moves on slot by slot.
 */
#include "CV1Datei.h"

#include "CV1Satz.h"
#include "platform/FileCopy.h"
#include "platform/Messages.h"
#include "res/MessageStyles.h"
#include "store/CDatenPuffer.h"
#include "store/DiskError.h"
#include "text/TextCodec.h"

#include <cerrno>

CV1Datei::CV1Datei(std::string directory, std::string fileName, CV1Satz& prototype, int prototypeBufferSize)
    : m_directory(std::move(directory)), m_fileName(std::move(fileName)) {
    // Storing the prototype moves the buffer's position by one record, skipped bytes included, so
    // the size follows from Exchange itself.
    CDatenPuffer buffer(prototypeBufferSize, CDatenPuffer::Store);
    prototype.Exchange(buffer);
    m_recordSize = buffer.GetPosition();
}

bool CV1Datei::Exists() const {
    return vitrino::IsRegularFile(GetFilePath());
}

int CV1Datei::Load() {
    m_next = 0;
    const int error = vitrino::ReadFileContents(GetFilePath(), m_bytes, kMaxFileBytes).Error();
    if (error == 0 || error == ENOENT)
        return 1;
    if (error == EFBIG)
        vitrino::ShowMessage(vitrino::StringId::UebernahmeDateiZuGross,
                             vitrino::Cp1252FromUtf8(GetFilePath()), static_cast<int>(kMaxFileBytes >> 20));
    else
        vitrino::ShowDiskError(vitrino::CauseFromErrno(error), GetFilePath());
    return 0;
}

int CV1Datei::ReadNext(CV1Satz& record) {
    const auto size = static_cast<std::size_t>(m_recordSize);
    // A size of 0 would never move on. With 72-byte slots in 150 bytes, those at 0 and 72 are
    // read, and the 6 bytes left end the loop.
    while (size > 0 && m_next + size <= m_bytes.size()) {
        const auto* slot = reinterpret_cast<const std::uint8_t*>(m_bytes.data() + m_next);
        m_next += size;
        if (slot[0] != 1)
            continue;
        record.Clear();
        CDatenPuffer buffer(slot, m_recordSize);
        record.Exchange(buffer);
        return 1;
    }
    return 0;
}
