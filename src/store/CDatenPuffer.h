#pragma once

#include <cstdint>
#include <cstring>
#include <memory>

class CDatum;

// The exchange buffer records serialise into (store) and out of (load). Every exchange advances by
// its width; one that would run past the capacity does nothing and leaves the value unchanged, so a
// short buffer takes the leading fields of a record and skips the rest. Integers are little-endian.
class CDatenPuffer {
public:
    enum Direction : int { Load = 0, Store = 1 };

    CDatenPuffer(int capacity, Direction direction);
    // Exchanges with bytes the caller keeps alive (a slot inside a block or table already in memory).
    CDatenPuffer(std::uint8_t* bytes, int capacity, Direction direction);
    // Loads from such bytes.
    CDatenPuffer(const std::uint8_t* bytes, int capacity);

    bool IsStoring() const { return m_direction == Store; }
    // Bytes exchanged so far: the used length of a store buffer.
    int GetPosition() const { return m_position; }
    int GetCapacity() const { return m_capacity; }
    std::uint8_t* GetData() { return m_data; }
    const std::uint8_t* GetData() const { return m_data; }

    void Int32(std::int32_t& value) { Integer(value, 4); }
    // Stores the low 16 bits; loads sign-extended.
    void Int16(std::int32_t& value) { Integer(value, 2); }
    // Stores the low 8 bits; loads sign-extended.
    void Int8(std::int32_t& value) { Integer(value, 1); }
    void Double(double& value);
    void Bytes(void* field, int count) {
        if (std::uint8_t* at = Take(count)) {
            if (IsStoring())
                std::memcpy(at, field, static_cast<std::size_t>(count));
            else
                std::memcpy(field, at, static_cast<std::size_t>(count));
        }
    }
    void Date(CDatum& date);
    // count flags in ceil(count / 8) bytes, flag i in bit i % 8 of byte i / 8.
    void Flags(std::int32_t* flags, int count);
    // One flag in a byte of its own (flags 1 to 7 are 0); loads 0 or 1.
    void FlagByte(std::int32_t& value) {
        if (std::uint8_t* at = Take(1)) {
            if (IsStoring())
                *at = value != 0 ? 1 : 0;
            else
                value = *at & 1;
        }
    }

private:
    // Every record passes through here field by field on each read, so these stay inline.
    std::uint8_t* Take(int width) {
        if (!m_data || width < 0 || m_position + width > m_capacity)
            return nullptr;
        std::uint8_t* at = m_current;
        m_current += width;
        m_position += width;
        return at;
    }

    void Integer(std::int32_t& value, int width) {
        std::uint8_t* at = Take(width);
        if (!at)
            return;
        if (IsStoring()) {
            const auto bits = static_cast<std::uint32_t>(value);
            for (int i = 0; i < width; ++i)
                at[i] = static_cast<std::uint8_t>(bits >> (8 * i));
            return;
        }
        std::uint32_t bits = 0;
        for (int i = 0; i < width; ++i)
            bits |= std::uint32_t{at[i]} << (8 * i);
        const int unused = 32 - 8 * width; // sign-extend from the stored width
        value = static_cast<std::int32_t>(bits << unused) >> unused;
    }

    std::unique_ptr<std::uint8_t[]> m_owned;
    std::uint8_t* m_data = nullptr;
    std::uint8_t* m_current = nullptr;
    int m_capacity = 0;
    int m_position = 0;
    Direction m_direction;
};
