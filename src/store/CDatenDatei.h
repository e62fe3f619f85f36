#pragma once

#include "FirstHolderIndex.h"
#include "NumberingCache.h"
#include "SlotImages.h"
#include "platform/FileErrorCause.h"
#include "platform/SharedFile.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CDatensatz;
class CNummerSatz;

// A file of fixed-size record slots without header: slot n begins at byte n * S. The file assigns
// "Nummer" and "Extern" on append, reuses free slots, reads sequentially through a 256 KiB block
// cache, finds records by "Nummer" through a slot index, locks every byte range it touches and shows
// every disk error in German before returning 0. The operating-system file is open only while an
// operation or an iteration runs.
class CDatenDatei {
public:
    // A sequential pass reads blocks of at most this many bytes under one lock.
    static constexpr int kBlockBytes = 262'144;
    // Slots from here on are not indexed: a lookup of their numbers costs a pass.
    static constexpr int kMaxIndexedSlots = 100'000;

    class ScopedOpen;

    CDatenDatei() = default;
    virtual ~CDatenDatei();
    CDatenDatei(const CDatenDatei&) = delete;
    CDatenDatei& operator=(const CDatenDatei&) = delete;

    virtual int LockRange(std::int64_t position, std::int64_t count);
    virtual int UnlockRange(std::int64_t position, std::int64_t count);
    // What an append would assign: the next "Nummer", the free slot, and (returned) the "Extern". A
    // next "Nummer" at the limit means none is left: the append refuses then. 0 (the failure shown)
    // when the numbers cannot be known.
    virtual std::int32_t NextNumbers(std::int32_t& nextNummer, std::int32_t& wantedExtern, std::int32_t& freeSlot);
    // The first used slot whose "Nummer" is value, read into record (which may be null).
    virtual int Find(std::int32_t value, CNummerSatz* record);
    virtual void UpdateIndex(const CNummerSatz& record);
    // Forgets everything about the file (after it was replaced behind our back).
    virtual void Reset();
    virtual void Define(CDatensatz& prototype, int prototypeBufferSize, std::string fileName);
    virtual void CheckControlSize(int recordSize);
    virtual int Open();
    virtual bool IsOpen() const { return m_openCount > 0; }
    virtual void Close();
    virtual int ReadRecord(std::int32_t slot, CDatensatz& record);
    virtual int WriteRecord(CDatensatz& record);
    virtual int AppendRecord(CNummerSatz& record);
    virtual int FindByNummer(std::int32_t value, CNummerSatz& record) { return Find(value, &record); }
    virtual int GetRecordCount() const;
    // One step of a sequential pass; 0 ends it (and the next call starts again at slot 0).
    virtual int ReadNext(CDatensatz& record, bool includeFree);
    // A full pass of its own over the used slots: each is read into record, then visit is called.
    // A sequential pass that is running stays where it is, so a reader may run this from inside one.
    // Shows progress and disk errors as a sequential pass does; 1 when every slot was read.
    int ReadAll(CDatensatz& record, const std::function<void()>& visit);
    // Whether the last pass that ended saw every slot, rather than stopping early at a read error, a
    // range that stayed locked or a stop request.
    bool LastPassComplete() const { return m_lastPassComplete; }
    virtual void StopIteration() { m_stopRequest = true; }

    // While set, every slot write is told to recorder with the bytes the slot held before (nullptr:
    // none is recorded).
    void SetSlotRecorder(vitrino::SlotRecorder* recorder) { m_recorder = recorder; }
    // Puts wanted in place of expected: the slots of expected (wanted names the same ones) and, when
    // the two lengths differ, the file's length. Nothing is written unless the file still holds
    // expected, checked under the locks the writes are made under, so that another opener's change is
    // never overwritten. Keeps the slot index; the numbers an append gives are counted anew.
    vitrino::SlotSwap SwapSlotImages(const vitrino::SlotImages& expected, const vitrino::SlotImages& wanted);
    virtual std::string GetFilePath() const { return m_fileName; }

    int GetRecordSize() const { return m_recordSize; }
    int GetControlSize() const { return m_controlSize; }
    const std::string& GetFileName() const { return m_fileName; }
    bool IsIndexMode() const { return m_indexMode; }

protected:
    void SetControlSize(int controlSize) { m_controlSize = controlSize; }
    void SetIndexMode(bool on) { m_indexMode = on; }

private:
    class Session;

    bool IsIterating() const { return m_cachedCount > 0; }
    void EndIteration();
    void ReportError(vitrino::FileErrorCause cause) const;
    // The message for a failed operation: a disk error, or the file replaced under us.
    void ReportFailure(vitrino::OsResult failure) const;
    // Shows the disk error of a failure, except for a range that stayed locked (that fails silently).
    void ReportUnlessLockRefused(vitrino::OsResult result) const;
    // The number of slots (a short last one counts).
    vitrino::OsResult CountSlots(int& count) const;
    void ReportNumbersExhausted() const;
    // Reads count slots from first into buffer (zero-filled behind the end) under one lock; silent.
    vitrino::OsResult LoadBlock(int first, int count, std::vector<std::uint8_t>& buffer);
    // Loads one slot into record and applies what every pass does to it: repair and write back,
    // keep the slot index. Returns whether the pass delivers it.
    bool ProcessSlot(const std::uint8_t* bytes, int slot, CDatensatz& record, bool includeFree);
    // A full pass of its own (not the iteration's) over the slots; visit returns false to stop.
    // Fails with the errno that kept a block from being read.
    template <typename Visit> vitrino::OsResult ScanSlots(CDatensatz& record, bool includeFree, Visit visit);
    // The end of a slot operation, after the file was given back: the message of a disk error, or
    // the slot index brought up to date.
    int Conclude(vitrino::OsResult result, const CDatensatz& record);
    // Serialises the record into its slot.
    vitrino::OsResult WriteSerialised(CDatensatz& record);
    // Writes serialised bytes into the slot at record.Dnr; keeps the numbering cache current.
    vitrino::OsResult WriteSlot(const CDatensatz& record, const std::uint8_t* bytes, int length);
    // The bytes the file holds of slot (fewer at its end, none behind it).
    vitrino::OsResult ReadPresent(int slot, std::int64_t fileLength, std::vector<std::uint8_t>& bytes) const;
    // Whether the file holds images (its length only when checkLength is set).
    vitrino::OsResult Holds(const vitrino::SlotImages& images, bool checkLength, bool& holds) const;
    vitrino::OsResult WriteImages(const vitrino::SlotImages& images, bool setLength);
    void IndexIfNumbered(const CDatensatz& record);
    // What an append assigns (see NextNumbers), with the file open; fails with the errno that kept
    // the numbers from being known.
    vitrino::OsResult AssignNumbers(std::int32_t& nextNummer, std::int32_t& wantedExtern,
                                    std::int32_t& freeSlot, std::int32_t& externNr);
    // Makes the numbering cache describe the file, under the append lock. An unchanged stamp is no
    // proof: with coarse timestamps another opener's append into a free slot within the same tick
    // leaves it as it was. Such an append takes the first free slot, so that slot is read as well.
    // Fails with the errno that kept the numbers from being known.
    vitrino::OsResult BringNumberingUpToDate(int slotCount);
    // Whether the first free slot the cache knows still holds what the cache says (true without one).
    vitrino::OsResult CheckFirstFreeSlot(bool& asCached);
    vitrino::OsResult RebuildNumbering(int slotCount);

    std::string m_fileName;
    int m_openCount = 0;
    vitrino::SharedFile m_file;
    int m_recordSize = 0;

    // iteration state; a cached slot count of 0 means no iteration is running
    std::vector<std::uint8_t> m_cache;
    int m_firstCached = 0;
    int m_cachedCount = 0;
    int m_cursor = 0;
    int m_slotTotal = 0;
    bool m_stopRequest = false;
    bool m_progressOwner = false;
    bool m_lastPassComplete = false;

    // One entry per slot up to kMaxIndexedSlots: the slot's "Nummer" if it is used, else 0.
    vitrino::FirstHolderIndex m_slotIndex;
    bool m_indexMode = false;
    int m_controlSize = 0;

    vitrino::NumberingCache m_numbering;
    vitrino::SlotRecorder* m_recorder = nullptr;
};

// Holds the file open while it lives, when the open succeeded (its failure is shown by Open): many
// operations in a row then spare an open and a close each.
class CDatenDatei::ScopedOpen {
public:
    explicit ScopedOpen(CDatenDatei& file) : m_file(file), m_open(file.Open() != 0) {}
    ~ScopedOpen() { Release(); }
    ScopedOpen(const ScopedOpen&) = delete;
    ScopedOpen& operator=(const ScopedOpen&) = delete;

    bool IsOpen() const { return m_open; }
    // Gives the open back early, e.g. before a message is shown.
    void Release() {
        if (m_open)
            m_file.Close();
        m_open = false;
    }

private:
    CDatenDatei& m_file;
    bool m_open;
};
