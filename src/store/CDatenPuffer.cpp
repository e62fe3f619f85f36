/*
 * Moves doubles, dates and bit flags between a record and a byte buffer, in the direction given at
 * construction. Space is claimed through Take, which advances the position or returns null when
 * the bytes do not fit. Fields carry no tags, so loading must follow the order used for storing.
 */
#include "CDatenPuffer.h"

#include "CDatum.h"

#include <cstring>
#include <new>

namespace {

void PutLittleEndian(std::uint8_t* at, std::uint64_t value, int width) {
    for (int i = 0; i < width; ++i)
        at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint64_t GetLittleEndian(const std::uint8_t* at, int width) {
    std::uint64_t value = 0;
    for (int i = 0; i < width; ++i)
        value |= static_cast<std::uint64_t>(at[i]) << (8 * i);
    return value;
}

} // namespace

// If the capacity is not positive or the allocation fails, data is null and capacity 0, so every
// exchange does nothing.
CDatenPuffer::CDatenPuffer(int capacity, Direction direction)
    : m_owned(capacity > 0 ? new (std::nothrow) std::uint8_t[capacity]() : nullptr), m_data(m_owned.get()),
      m_current(m_data), m_capacity(m_data ? capacity : 0), m_direction(direction) {}

CDatenPuffer::CDatenPuffer(std::uint8_t* bytes, int capacity, Direction direction)
    : m_data(bytes), m_current(m_data), m_capacity(bytes ? capacity : 0), m_direction(direction) {}

// Loading never writes into the buffer, so the bytes may stay const.
CDatenPuffer::CDatenPuffer(const std::uint8_t* bytes, int capacity)
    : CDatenPuffer(const_cast<std::uint8_t*>(bytes), capacity, Load) {}

void CDatenPuffer::Double(double& value) {
    if (std::uint8_t* at = Take(8)) {
        std::uint64_t bits = 0;
        if (IsStoring()) {
            std::memcpy(&bits, &value, 8);
            PutLittleEndian(at, bits, 8);
        } else {
            bits = GetLittleEndian(at, 8);
            std::memcpy(&value, &bits, 8);
        }
    }
}

// Works in both directions without a branch: when storing, or when the buffer is too short, packed
// keeps its value and Unpack restores the same date.
void CDatenPuffer::Date(CDatum& date) {
    std::int32_t packed = date.Pack();
    Int32(packed);
    date.Unpack(packed);
}

void CDatenPuffer::Flags(std::int32_t* flags, int count) {
    const int width = (count + 7) / 8;
    // Ten flags take (10 + 7) / 8 = 2 bytes; storing leaves the six spare bits of the second as
    // they were.
    std::uint8_t* at = Take(width);
    if (!at)
        return;
    for (int i = 0; i < count; ++i) {
        const auto bit = static_cast<std::uint8_t>(1u << (i % 8));
        if (IsStoring()) {
            if (flags[i] != 0)
                at[i / 8] |= bit;
            else
                at[i / 8] &= static_cast<std::uint8_t>(~bit);
        } else {
            flags[i] = (at[i / 8] & bit) ? 1 : 0;
        }
    }
}
