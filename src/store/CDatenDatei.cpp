/*
 * Stores records in fixed-size slots of a shared file, where a slot's position is its number times
 * the record size. Each operation opens the file by count, locks the bytes it needs, and converts
 * between bytes and record through Exchange, repairing invalid used records on the way. Writes of
 * single records go through WriteSlot, which also keeps the numbering cache in step; appends take
 * their numbers from that cache. Define must run first, because all positions depend on the record
 * size it measures.
 */
#include "CDatenDatei.h"

#include "CDatenPuffer.h"
#include "CNummerSatz.h"
#include "DiskError.h"
#include "MergeLock.h"
#include "platform/Messages.h"
#include "platform/Progress.h"
#include "res/MessageStyles.h"
#include "text/TextCodec.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <new>
#include <thread>

namespace {

using namespace std::chrono_literals;

// LockRange checks the time before each try, so with a pause of 500 ms there are at most ten
// tries, the last about 4500 ms after the start.
constexpr auto kLockPatience = 4999ms;
constexpr auto kLockRetryPause = 500ms;

// Appends lock this byte, far behind any real data, so that two processes never number and place
// a record at the same time; reading and rewriting slots does not touch it.
constexpr std::int64_t kAppendLockPosition = INT64_MAX - 1;

// What a range that stayed locked by another opener beyond our patience gives. It is not shown:
// the operation just fails, as the other opener will be done soon.
constexpr int kLockRefused = EAGAIN;

// What a write into a file that another program replaced (or removed) while we held it open gives.
constexpr int kReplacedWhileOpen = ESTALE;

// The leading fields of a slot's bytes as a pass takes them: repaired as the pass repairs a used record.
CNummerSatz EffectiveHead(const std::uint8_t* bytes, int length, int recordSize) {
    CDatenPuffer buffer(bytes, std::min(length, recordSize));
    CNummerSatz head;
    head.Exchange(buffer);
    // Only a used record is repaired, as in ProcessSlot. CheckFirstFreeSlot compares these numbers
    // with cached ones, so both must treat a slot alike.
    if (head.Belegt == 1 && !head.IsValid())
        head.Repair();
    return head;
}

// The numbers a pass over all slots takes from one slot.
vitrino::NumberingCache::SlotNumbers EffectiveNumbers(const std::uint8_t* bytes, int length, int recordSize) {
    const CNummerSatz head = EffectiveHead(bytes, length, recordSize);
    return {head.Belegt, head.Nummer, head.Extern};
}

} // namespace

CDatenDatei::~CDatenDatei() {
    m_file.Close();
}

void CDatenDatei::ReportError(vitrino::FileErrorCause cause) const {
    vitrino::ShowDiskError(cause, GetFilePath());
}

// A replaced file gets its own message, because CauseFromErrno would describe a disk error where
// the file has merely been exchanged.
void CDatenDatei::ReportFailure(vitrino::OsResult failure) const {
    if (failure.Error() != kReplacedWhileOpen) {
        ReportError(vitrino::CauseFromErrno(failure.Error()));
        return;
    }
    vitrino::ShowMessage(vitrino::StringId::DatendateiErsetzt, vitrino::Cp1252FromUtf8(GetFilePath()));
}

void CDatenDatei::ReportUnlessLockRefused(vitrino::OsResult result) const {
    if (!result.Ok() && result.Error() != kLockRefused)
        ReportFailure(result);
}

// Passes the slots in ascending order to visit, reading them block by block into the one record,
// which is overwritten for each slot. When visit returns false the scan ends early and still
// counts as a success. The file must be open, as LoadBlock can lock nothing otherwise.
template <typename Visit>
vitrino::OsResult CDatenDatei::ScanSlots(CDatensatz& record, bool includeFree, Visit visit) {
    int total = 0;
    if (const vitrino::OsResult counted = CountSlots(total); !counted.Ok())
        return counted;
    const int perBlock = m_recordSize > 0 ? kBlockBytes / m_recordSize : 0;
    // A record size that is unset or larger than a block leaves no slot per block; that is an
    // error unless the file has no slots.
    if (perBlock <= 0)
        return vitrino::OsResult(total == 0 ? 0 : EINVAL);
    std::vector<std::uint8_t> block;
    for (int first = 0; first < total; first += perBlock) {
        const int count = std::min(perBlock, total - first);
        if (const vitrino::OsResult loaded = LoadBlock(first, count, block); !loaded.Ok())
            return loaded;
        for (int i = 0; i < count; ++i) {
            const std::uint8_t* bytes = block.data() + std::size_t(i) * std::size_t(m_recordSize);
            if (ProcessSlot(bytes, first + i, record, includeFree) && !visit())
                return {};
        }
    }
    return {};
}

// Waits for the range and returns 1 once it is locked. A closed file, an empty range and used-up
// patience all give 0 without a message; the caller decides what to tell the user.
int CDatenDatei::LockRange(std::int64_t position, std::int64_t count) {
    if (!m_file.IsOpen() || count <= 0)
        return 0;
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        if (std::chrono::steady_clock::now() - start > kLockPatience)
            return 0;
        if (m_file.TryLock(position, count).Ok())
            return 1;
        std::this_thread::sleep_for(kLockRetryPause);
    }
}

int CDatenDatei::UnlockRange(std::int64_t position, std::int64_t count) {
    if (const vitrino::OsResult unlocked = m_file.Unlock(position, count); !unlocked.Ok()) {
        ReportError(vitrino::CauseFromErrno(unlocked.Error()));
        return 0;
    }
    return 1;
}

// The record size is not given but measured: the prototype is written into a buffer and the
// position reached is the size. A field added to Exchange therefore changes the position of every
// slot after the first in existing files.
void CDatenDatei::Define(CDatensatz& prototype, int prototypeBufferSize, std::string fileName) {
    CDatenPuffer buffer(prototypeBufferSize, CDatenPuffer::Store);
    prototype.Exchange(buffer);
    m_recordSize = buffer.GetPosition();
    m_fileName = std::move(fileName);
    CheckControlSize(m_recordSize);
}

// A mismatch only warns; the measured size stays in use.
void CDatenDatei::CheckControlSize(int recordSize) {
    if (recordSize == m_controlSize)
        return;
    vitrino::ShowMessage(vitrino::StringId::ControlSizeWarnung, static_cast<unsigned long>(recordSize),
                         static_cast<unsigned long>(m_controlSize), vitrino::Cp1252FromUtf8(GetFilePath()));
}

// Only the first opener touches the file, later ones just raise the count. Each success needs one
// Close, and a failure needs none because the count stays 0.
int CDatenDatei::Open() {
    if (m_openCount > 0) {
        ++m_openCount;
        return 1;
    }
    if (const int error = m_file.OpenOrCreate(GetFilePath()).Error()) {
        // Creating in a directory that does not exist is a bad path, not a missing file.
        ReportError(error == ENOENT ? vitrino::FileErrorCause::BadPath : vitrino::CauseFromErrno(error));
        return 0;
    }
    m_openCount = 1;
    return 1;
}

void CDatenDatei::Close() {
    if (m_openCount <= 0)
        return;
    if (--m_openCount == 0)
        m_file.Close();
}

// Closes the file whatever the count is and drops a running iteration. A Close still to come from
// an earlier opener then finds the count at 0 and does nothing.
void CDatenDatei::Reset() {
    m_file.Close();
    m_openCount = 0;
    m_slotIndex.Clear();
    if (m_progressOwner)
        vitrino::EndProgress();
    m_cache.clear();
    m_firstCached = m_cachedCount = m_cursor = m_slotTotal = 0;
    m_stopRequest = m_progressOwner = false;
    m_numbering.Invalidate();
}

// A file that cannot be measured also gives 0; callers that must tell it from an empty one use
// CountSlots.
int CDatenDatei::GetRecordCount() const {
    int count = 0;
    return CountSlots(count).Ok() ? count : 0;
}

// A closed file is measured by its path, and a negative size counts as 0. An incomplete last slot
// counts as a whole one: with 100-byte records, 250 bytes make (250 + 99) / 100 = 3 slots.
vitrino::OsResult CDatenDatei::CountSlots(int& count) const {
    count = 0;
    if (m_recordSize <= 0)
        return {};
    std::int64_t length = 0;
    if (IsOpen()) {
        if (const vitrino::OsResult measured = m_file.Length(length); !measured.Ok())
            return measured;
    } else {
        length = std::max<std::int64_t>(vitrino::SharedFile::SizeOf(GetFilePath()), 0);
    }
    count = static_cast<int>(std::min<std::int64_t>((length + m_recordSize - 1) / m_recordSize, INT_MAX));
    return {};
}

// One operation's use of the file: opened (counted) and at most one range locked. Both are given
// back when the operation ends, and always before it shows a message.
class CDatenDatei::Session {
public:
    explicit Session(CDatenDatei& file) : m_file(file), m_open(file) {}
    ~Session() { Release(); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    bool IsOpen() const { return m_open.IsOpen(); }
    bool Lock(std::int64_t position, std::int64_t count) {
        m_locked = m_file.LockRange(position, count);
        m_position = position;
        m_count = count;
        return m_locked;
    }
    // The range is unlocked first, because giving back the last open closes the file. Clearing
    // m_locked keeps the destructor from unlocking again after an explicit call.
    void Release() {
        if (m_locked)
            m_file.UnlockRange(m_position, m_count);
        m_locked = false;
        m_open.Release();
    }

private:
    CDatenDatei& m_file;
    ScopedOpen m_open;
    bool m_locked = false;
    std::int64_t m_position = 0;
    std::int64_t m_count = 0;
};

// Reads one slot under its lock. A negative slot, one behind the end, a refused lock and a record
// beyond repair give 0 without a message; file errors are reported through Conclude after the
// session has ended.
int CDatenDatei::ReadRecord(std::int32_t slot, CDatensatz& record) {
    vitrino::OsResult result;
    {
        Session session(*this);
        const std::int64_t position = std::int64_t{slot} * m_recordSize;
        int slotCount = 0;
        if (!session.IsOpen() || slot < 0)
            return 0;
        if (result = CountSlots(slotCount); !result.Ok()) {
            session.Release();
            return Conclude(result, record);
        }
        if (slot >= slotCount || !session.Lock(position, m_recordSize))
            return 0;
        CDatenPuffer loaded(m_recordSize, CDatenPuffer::Load);
        if (!loaded.GetData())
            return 0;
        std::size_t got = 0;
        result = m_file.ReadAt(position, loaded.GetData(), static_cast<std::size_t>(m_recordSize), got);
        if (result.Ok()) {
            // Set before anything is written back, since WriteSlot derives the position from it.
            record.Dnr = slot;
            record.Exchange(loaded);
            bool rewrite = record.NeedsRewrite();
            if (!record.IsValid()) {
                if (!record.Repair())
                    return 0;
                rewrite = true;
            }
            // The slot is still locked here, so the repaired record goes out directly; WriteRecord
            // would ask for the same lock a second time.
            if (rewrite)
                result = WriteSerialised(record);
        }
    }
    return Conclude(result, record);
}

// Writes the record to the slot its Dnr names. An invalid record is repaired in the caller's
// object, so its fields may differ afterwards; if it cannot be repaired, nothing is written.
int CDatenDatei::WriteRecord(CDatensatz& record) {
    vitrino::OsResult result;
    {
        Session session(*this);
        if (!session.IsOpen() || record.Dnr < 0 ||
            !session.Lock(std::int64_t{record.Dnr} * m_recordSize, m_recordSize))
            return 0;
        if (!record.IsValid() && !record.Repair())
            return 0;
        result = WriteSerialised(record);
    }
    return Conclude(result, record);
}

int CDatenDatei::Conclude(vitrino::OsResult result, const CDatensatz& record) {
    if (!result.Ok()) {
        ReportFailure(result);
        return 0;
    }
    IndexIfNumbered(record);
    return 1;
}

vitrino::OsResult CDatenDatei::WriteSerialised(CDatensatz& record) {
    CDatenPuffer stored(m_recordSize, CDatenPuffer::Store);
    if (!stored.GetData())
        return vitrino::OsResult(ENOMEM);
    record.Exchange(stored);
    return WriteSlot(record, stored.GetData(), stored.GetPosition());
}

// Does the write proper; ReadRecord and WriteRecord hold the slot's lock when they get here. The
// order matters: check the path, stamp the file, read the old bytes, write, then record the change
// and bring the numbering cache up to date.
vitrino::OsResult CDatenDatei::WriteSlot(const CDatensatz& record, const std::uint8_t* bytes, int length) {
    const std::int64_t position = std::int64_t{record.Dnr} * m_recordSize;
    // A file held open across many operations may have been replaced at its path meanwhile (a restore
    // renames a new file over it): what we wrote into the old one would be lost without a word.
    if (const vitrino::OsResult still = m_file.CheckStillAt(GetFilePath()); !still.Ok()) {
        m_numbering.Invalidate();
        return still;
    }
    vitrino::FileStamp before;
    // The cache may be carried over this write only if it matched the file just before. Otherwise
    // the new stamp below would hide a change made by another opener.
    const bool known =
        m_file.Stamp(before).Ok() &&
        m_numbering.IsCurrentFor(before, static_cast<int>((before.size + m_recordSize - 1) / m_recordSize));
    std::int64_t lengthBefore = 0;
    std::vector<std::uint8_t> present;
    if (m_recorder) {
        vitrino::OsResult read = m_file.Length(lengthBefore);
        if (read.Ok())
            read = ReadPresent(record.Dnr, lengthBefore, present);
        if (!read.Ok())
            return read; // unrecorded, the write could not be taken back
    }
    if (const vitrino::OsResult written = m_file.WriteAt(position, bytes, static_cast<std::size_t>(length));
        !written.Ok()) {
        m_numbering.Invalidate();
        return written;
    }
    // Recorded only after the write succeeded, with the old length and bytes read above; a slot
    // that did not exist yet has no old bytes.
    if (m_recorder)
        m_recorder->Record(record.Dnr, m_recordSize, lengthBefore, present,
                           {bytes, static_cast<std::size_t>(length)});
    vitrino::FileStamp after;
    const bool headWritten = length >= std::min(m_recordSize, 9);
    // With slots 0 to 9 cached, a write to slot 10 just adds the next one, while slot 12 would
    // leave 10 and 11 unknown. In such a case, or when the leading fields were not fully written,
    // the cache is dropped and the next append scans the file.
    if (known && headWritten && record.Dnr <= m_numbering.SlotCount() && m_file.Stamp(after).Ok()) {
        m_numbering.UpdateSlot(record.Dnr, EffectiveNumbers(bytes, length, m_recordSize));
        m_numbering.Restamp(after);
    } else {
        m_numbering.Invalidate();
    }
    return {};
}

vitrino::OsResult CDatenDatei::ReadPresent(int slot, std::int64_t fileLength,
                                           std::vector<std::uint8_t>& bytes) const {
    const std::int64_t position = std::int64_t{slot} * m_recordSize;
    // With 100-byte records and a length of 250, slot 1 gives 100 bytes, slot 2 gives 50 and slot
    // 3 none. An empty result thus means that the slot lies behind the end.
    bytes.resize(static_cast<std::size_t>(std::clamp<std::int64_t>(fileLength - position, 0, m_recordSize)));
    std::size_t got = 0;
    const vitrino::OsResult result = m_file.ReadAt(position, bytes.data(), bytes.size(), got);
    bytes.resize(got);
    return result;
}

// Exchanges a set of slots as one step, but only while the file still holds the expected bytes.
// Busy means a lock was refused and Disturbed that the file was replaced or differs; neither shows
// a message, and in both cases nothing was written. Failed can leave some slots already changed.
vitrino::SlotSwap CDatenDatei::SwapSlotImages(const vitrino::SlotImages& expected,
                                              const vitrino::SlotImages& wanted) {
    if (expected.slots.empty() || m_recordSize <= 0)
        return vitrino::SlotSwap::Done;
    const bool lengthChanges = expected.length != wanted.length;
    bool holds = false;
    vitrino::OsResult result;
    {
        // The append lock as an append takes it, so that no other opener numbers or places a record
        // meanwhile; then every slot from the first one swapped to the end, short of the lock bytes.
        Session appending(*this);
        // A session holds one range, so two are needed. The append lock comes first, as in
        // AppendRecord, so that two openers do not each wait for a lock the other holds.
        Session slots(*this);
        const std::int64_t first = std::int64_t{expected.slots.begin()->first} * m_recordSize;
        if (!appending.IsOpen())
            return vitrino::SlotSwap::Failed;
        if (!appending.Lock(kAppendLockPosition, 1) ||
            !slots.Lock(first, vitrino::MergeLock::kPosition - first))
            return vitrino::SlotSwap::Busy;
        result = m_file.CheckStillAt(GetFilePath());
        if (result.Ok())
            result = Holds(expected, lengthChanges, holds);
        if (result.Ok() && holds)
            result = WriteImages(wanted, lengthChanges);
    }
    // The images bypass WriteSlot, and even a failed attempt may have changed slots, so the cached
    // numbers are given up in any case.
    m_numbering.Invalidate();
    if (result.Error() == kReplacedWhileOpen)
        return vitrino::SlotSwap::Disturbed;
    if (!result.Ok()) {
        ReportFailure(result);
        return vitrino::SlotSwap::Failed;
    }
    if (!holds)
        return vitrino::SlotSwap::Disturbed;
    for (const auto& [slot, bytes] : wanted.slots) {
        std::vector<std::uint8_t> padded(bytes);
        // An image can be shorter than a record or empty. It is filled up with zeros, as LoadBlock
        // does with a short last slot, so that the head can be read.
        padded.resize(static_cast<std::size_t>(m_recordSize));
        CNummerSatz head = EffectiveHead(padded.data(), m_recordSize, m_recordSize);
        head.Dnr = slot;
        UpdateIndex(head);
    }
    return vitrino::SlotSwap::Done;
}

// An Ok result with holds false means the bytes differ, an error that they could not be compared.
// The length is checked only when the swap would change it, so records appended by others do not
// matter to a swap that keeps it.
vitrino::OsResult CDatenDatei::Holds(const vitrino::SlotImages& images, bool checkLength, bool& holds) const {
    holds = false;
    std::int64_t length = 0;
    if (const vitrino::OsResult measured = m_file.Length(length); !measured.Ok())
        return measured;
    if (checkLength && length != images.length)
        return {};
    std::vector<std::uint8_t> present;
    for (const auto& [slot, bytes] : images.slots) {
        if (const vitrino::OsResult read = ReadPresent(slot, length, present); !read.Ok())
            return read;
        if (present != bytes)
            return {};
    }
    holds = true;
    return {};
}

// Stops at the first failure and leaves the slots before it written. The length is set last: an
// empty image writes nothing, and a shorter length then cuts its slot off.
vitrino::OsResult CDatenDatei::WriteImages(const vitrino::SlotImages& images, bool setLength) {
    for (const auto& [slot, bytes] : images.slots)
        if (const vitrino::OsResult written =
                m_file.WriteAt(std::int64_t{slot} * m_recordSize, bytes.data(), bytes.size());
            !written.Ok())
            return written;
    return setLength ? m_file.SetLength(images.length) : vitrino::OsResult();
}

// Keeps the append lock from choosing the numbers until the record is written, so that no other
// append can pick the same ones. Extern comes in as the wanted number and goes out as the assigned
// one. The new fields stay in the record even if the write then fails.
int CDatenDatei::AppendRecord(CNummerSatz& record) {
    vitrino::OsResult result;
    {
        Session session(*this);
        if (!session.IsOpen() || !session.Lock(kAppendLockPosition, 1))
            return 0;
        std::int32_t nextNummer = 0;
        std::int32_t wantedExtern = record.Extern;
        std::int32_t freeSlot = 0;
        std::int32_t externNr = 0;
        result = AssignNumbers(nextNummer, wantedExtern, freeSlot, externNr);
        if (result.Ok() && nextNummer < vitrino::NumberingCache::kNummerLimit) {
            record.Dnr = freeSlot;
            record.Nummer = nextNummer;
            record.Extern = externNr;
            record.Belegt = 1;
            // WriteRecord locks the slot in a session of its own, while this one still holds the
            // append lock.
            return WriteRecord(record);
        }
    }
    if (result.Ok())
        ReportNumbersExhausted();
    else
        ReportUnlessLockRefused(result);
    return 0;
}

// Tells what an append would assign now and returns the Extern number, or 0 on failure. Without
// the append lock nothing is reserved: another opener may take these numbers first, so
// AppendRecord determines them anew.
std::int32_t CDatenDatei::NextNumbers(std::int32_t& nextNummer, std::int32_t& wantedExtern,
                                      std::int32_t& freeSlot) {
    std::int32_t externNr = 0;
    vitrino::OsResult result;
    {
        ScopedOpen open(*this);
        if (!open.IsOpen())
            return 0;
        result = AssignNumbers(nextNummer, wantedExtern, freeSlot, externNr);
    }
    if (result.Ok())
        return externNr;
    ReportUnlessLockRefused(result);
    return 0;
}

// Works out slot and numbers for a new record. With 10 slots, none free and a highest Nummer of
// 14, it gives slot 10 and Nummer 15; if slot 3 is free, slot 3 and still 15. A highest Nummer of
// 7 gives 11, from the slot count. On an error the outputs are only starting values and must not
// be used.
vitrino::OsResult CDatenDatei::AssignNumbers(std::int32_t& nextNummer, std::int32_t& wantedExtern,
                                             std::int32_t& freeSlot, std::int32_t& externNr) {
    externNr = wantedExtern;
    int slotCount = 0;
    if (const vitrino::OsResult counted = CountSlots(slotCount); !counted.Ok())
        return counted;
    freeSlot = slotCount;
    // A new record's "Nummer" is at least the slot count + 1: a file this long has none below the
    // limit left, and counting its slots would take ages.
    if (slotCount >= vitrino::NumberingCache::kNummerLimit - 1) {
        nextNummer = vitrino::NumberingCache::kNummerLimit;
        return {};
    }
    nextNummer = slotCount + 1;
    if (wantedExtern < 1)
        wantedExtern = 1;

    // Numbers from a pass that could not read every slot would be given twice: no append then.
    const vitrino::OsResult result = BringNumberingUpToDate(slotCount);
    if (result.Ok()) {
        if (const int firstFree = m_numbering.FirstFreeSlot(); firstFree >= 0)
            freeSlot = firstFree;
        if (std::int32_t highest = 0; m_numbering.HighestNummer(highest) && highest >= nextNummer)
            nextNummer = highest + 1;
        externNr = m_numbering.SmallestFreeExtern(wantedExtern);
    }
    return result;
}

void CDatenDatei::ReportNumbersExhausted() const {
    vitrino::ShowMessage(vitrino::StringId::KeineNummerFrei, vitrino::Cp1252FromUtf8(GetFilePath()));
}

// Avoids a full scan when the cache fits the file's stamp and slot count. The slot about to be
// overwritten is checked by its content as well, and any mismatch leads to a new pass.
vitrino::OsResult CDatenDatei::BringNumberingUpToDate(int slotCount) {
    vitrino::FileStamp stamp;
    if (m_file.Stamp(stamp).Ok() && m_numbering.IsCurrentFor(stamp, slotCount)) {
        bool asCached = false;
        if (const vitrino::OsResult checked = CheckFirstFreeSlot(asCached); !checked.Ok())
            return checked;
        if (asCached)
            return {};
    }
    return RebuildNumbering(slotCount);
}

vitrino::OsResult CDatenDatei::CheckFirstFreeSlot(bool& asCached) {
    asCached = true;
    const int slot = m_numbering.FirstFreeSlot();
    if (slot < 0)
        return {}; // the append goes behind the end, which the slot count already tells
    std::vector<std::uint8_t> bytes;
    if (const vitrino::OsResult loaded = LoadBlock(slot, 1, bytes); !loaded.Ok())
        return loaded;
    asCached = EffectiveNumbers(bytes.data(), m_recordSize, m_recordSize) == m_numbering.At(slot);
    return {};
}

// Collects the numbers of all slots, free ones included, in one pass. ScanSlots hands over each
// head after repair, so the cache holds the repaired values.
vitrino::OsResult CDatenDatei::RebuildNumbering(int slotCount) {
    vitrino::FileStamp before;
    const bool stamped = m_file.Stamp(before).Ok();
    m_numbering.BeginPass();
    CNummerSatz head;
    vitrino::OsResult result;
    try {
        result = ScanSlots(head, true, [&] {
            m_numbering.AddSlot({head.Belegt, head.Nummer, head.Extern});
            return true;
        });
    } catch (const std::bad_alloc&) {
        m_numbering.BeginPass();
        result = vitrino::OsResult(ENOMEM);
    }
    vitrino::FileStamp after;
    // The pass is marked complete only if it saw the expected number of slots and the stamp is the
    // same before and after; a change in between could have touched slots already counted.
    if (result.Ok() && stamped && m_numbering.SlotCount() == slotCount && m_file.Stamp(after).Ok() &&
        after == before)
        m_numbering.CompletePass(after);
    return result;
}

// Holds the lock only while reading, so that ProcessSlot can lock a slot of this block again when
// it has to write it back. A refused lock returns kLockRefused, which callers pass over without a
// message.
vitrino::OsResult CDatenDatei::LoadBlock(int first, int count, std::vector<std::uint8_t>& buffer) {
    const std::int64_t position = std::int64_t{first} * m_recordSize;
    const std::int64_t length = std::int64_t{count} * m_recordSize;
    if (!LockRange(position, length))
        return vitrino::OsResult(kLockRefused);
    try {
        buffer.resize(static_cast<std::size_t>(length));
    } catch (const std::bad_alloc&) {
        UnlockRange(position, length);
        return vitrino::OsResult(ENOMEM);
    }
    std::size_t got = 0;
    const vitrino::OsResult result = m_file.ReadAt(position, buffer.data(), buffer.size(), got);
    UnlockRange(position, length);
    std::fill(buffer.begin() + static_cast<std::ptrdiff_t>(got), buffer.end(),
              std::uint8_t{0}); // a short last slot
    return result;
}

// Turns one slot's bytes into the record, writes it back if it was repaired or asks for it, and
// refreshes the index. The result says whether the slot is to be delivered: free ones only with
// includeFree.
bool CDatenDatei::ProcessSlot(const std::uint8_t* bytes, int slot, CDatensatz& record, bool includeFree) {
    CDatenPuffer loaded(bytes, m_recordSize);
    record.Dnr = slot;
    record.Exchange(loaded);
    const bool used = record.Belegt == 1;
    if (used) {
        bool rewrite = record.NeedsRewrite();
        if (!record.IsValid()) {
            record.Repair();
            rewrite = true;
        }
        if (rewrite)
            WriteRecord(record);
    }
    IndexIfNumbered(record);
    return used || includeFree;
}

// Delivers one record per call and keeps its place in members, so an object can run only one such
// pass at a time. The first call opens the file and the call that returns 0 closes it. That 0 can
// mean the end, a stop request or an error; m_lastPassComplete tells whether the end was reached.
int CDatenDatei::ReadNext(CDatensatz& record, bool includeFree) {
    vitrino::OsResult result;
    if (!IsIterating()) {
        m_lastPassComplete = false;
        if (m_recordSize <= 0 || !Open())
            return 0;
        m_cache.clear();
        m_cursor = 0;
        m_firstCached = 1; // forces the first block load at slot 0
        // Starts as the capacity of a block and shrinks to what is left when loading: with room
        // for 40 and 100 slots, the blocks hold 40, 40 and 20.
        m_cachedCount = kBlockBytes / m_recordSize;
        result = CountSlots(m_slotTotal);
        m_stopRequest = false;
        m_progressOwner = !vitrino::IsProgressRunning();
        if (m_progressOwner)
            vitrino::StartProgress(m_slotTotal);
    }
    bool delivered = false;
    if (!m_stopRequest && result.Ok()) {
        while (!delivered && m_cursor < m_slotTotal) {
            if (m_cursor < m_firstCached || m_cursor >= m_firstCached + m_cachedCount) {
                m_firstCached = m_cursor;
                m_cachedCount = std::min(m_cachedCount, m_slotTotal - m_cursor);
                if (result = LoadBlock(m_firstCached, m_cachedCount, m_cache); !result.Ok())
                    break;
            }
            const std::size_t offset = std::size_t(m_cursor - m_firstCached) * std::size_t(m_recordSize);
            delivered = ProcessSlot(m_cache.data() + offset, m_cursor, record, includeFree);
            if (m_progressOwner)
                vitrino::SetProgress(m_cursor);
            ++m_cursor;
        }
    }
    if (delivered)
        return 1;
    // Must be worked out before EndIteration, which sets the cursor and the total to 0.
    m_lastPassComplete = result.Ok() && m_cursor >= m_slotTotal;
    EndIteration();
    ReportUnlessLockRefused(result); // a pass that could not read on must not look complete
    return 0;
}

// Runs a whole pass in one call without the members ReadNext uses. Free slots are scanned too, so
// that the progress display moves on over them, but visit is called for used records only.
int CDatenDatei::ReadAll(CDatensatz& record, const std::function<void()>& visit) {
    if (m_recordSize <= 0 || !Open())
        return 0;
    int total = 0;
    vitrino::OsResult result = CountSlots(total);
    const bool progressOwner = !vitrino::IsProgressRunning();
    if (progressOwner)
        vitrino::StartProgress(total);
    if (result.Ok())
        result = ScanSlots(record, true, [&] {
            if (progressOwner)
                vitrino::SetProgress(record.Dnr);
            if (record.Belegt == 1)
                visit();
            return true;
        });
    Close(); // before a message about the pass can hold the file open
    if (progressOwner)
        vitrino::EndProgress();
    ReportUnlessLockRefused(result);
    return result.Ok();
}

void CDatenDatei::EndIteration() {
    m_cursor = m_cachedCount = m_slotTotal = m_firstCached = 0;
    m_cache.clear();
    m_stopRequest = false;
    Close(); // the iteration's own Open
    if (m_progressOwner)
        vitrino::EndProgress();
    m_progressOwner = false;
}

// Takes the index as a hint: the slot it names is read and must still hold the value, otherwise
// the entry is corrected and the file scanned. That attempt may already have filled the caller's
// record, so its contents count only when the result is 1.
int CDatenDatei::Find(std::int32_t value, CNummerSatz* record) {
    CNummerSatz scratch;
    CNummerSatz& target = record ? *record : scratch;
    if (m_indexMode) {
        if (const int slot = m_slotIndex.FirstHolder(value); slot >= 0 && ReadRecord(slot, target)) {
            if (target.Nummer == value)
                return 1;
            UpdateIndex(target);
        }
    }
    ScopedOpen open(*this);
    if (!open.IsOpen())
        return 0;
    CNummerSatz head;
    int found = -1;
    const vitrino::OsResult result = ScanSlots(head, false, [&] {
        if (head.Nummer != value)
            return true;
        found = head.Dnr;
        return false;
    });
    // Given back before a message can appear; ReadRecord opens the file for itself.
    open.Release();
    ReportUnlessLockRefused(result);
    if (found < 0)
        return 0;
    return record ? ReadRecord(found, *record) : 1;
}

// Free slots are entered as 0. A slot may replace an entry or follow the last one, but never leave
// a gap. If memory runs out the index is emptied, which costs only speed, as Find then scans.
void CDatenDatei::UpdateIndex(const CNummerSatz& record) {
    if (!m_indexMode || record.Dnr < 0 || record.Dnr >= kMaxIndexedSlots ||
        record.Dnr > m_slotIndex.Count())
        return;
    try {
        m_slotIndex.Set(record.Dnr, record.Belegt == 1 ? record.Nummer : 0);
    } catch (const std::bad_alloc&) {
        m_slotIndex.Clear();
    }
}

void CDatenDatei::IndexIfNumbered(const CDatensatz& record) {
    if (!m_indexMode || !record.UsesSlotIndex())
        return;
    if (const CNummerSatz* numbered = record.AsNummerSatz())
        UpdateIndex(*numbered);
}
