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

std::int32_t SignExtend(std::uint64_t value, int width) {
    const int shift = 64 - 8 * width;
    return static_cast<std::int32_t>(static_cast<std::int64_t>(value << shift) >> shift);
}

} // namespace

CDatenPuffer::CDatenPuffer(int capacity, Direction direction)
    : m_data(capacity > 0 ? new (std::nothrow) std::uint8_t[capacity]() : nullptr), m_current(m_data.get()),
      m_capacity(m_data ? capacity : 0), m_direction(direction) {}

std::uint8_t* CDatenPuffer::Take(int width) {
    if (!m_data || width < 0 || m_position + width > m_capacity)
        return nullptr;
    std::uint8_t* at = m_current;
    m_current += width;
    m_position += width;
    return at;
}

void CDatenPuffer::Int32(std::int32_t& value) {
    if (std::uint8_t* at = Take(4)) {
        if (IsStoring())
            PutLittleEndian(at, static_cast<std::uint32_t>(value), 4);
        else
            value = SignExtend(GetLittleEndian(at, 4), 4);
    }
}

void CDatenPuffer::Int16(std::int32_t& value) {
    if (std::uint8_t* at = Take(2)) {
        if (IsStoring())
            PutLittleEndian(at, static_cast<std::uint32_t>(value), 2);
        else
            value = SignExtend(GetLittleEndian(at, 2), 2);
    }
}

void CDatenPuffer::Int8(std::int32_t& value) {
    if (std::uint8_t* at = Take(1)) {
        if (IsStoring())
            *at = static_cast<std::uint8_t>(value);
        else
            value = SignExtend(*at, 1);
    }
}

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

void CDatenPuffer::Bytes(void* field, int count) {
    if (std::uint8_t* at = Take(count)) {
        if (IsStoring())
            std::memcpy(at, field, static_cast<std::size_t>(count));
        else
            std::memcpy(field, at, static_cast<std::size_t>(count));
    }
}

void CDatenPuffer::Date(CDatum& date) {
    std::int32_t packed = date.Pack();
    Int32(packed);
    date.Unpack(packed);
}

void CDatenPuffer::Flags(std::int32_t* flags, int count) {
    const int width = (count + 7) / 8;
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

void CDatenPuffer::FlagByte(std::int32_t& value) {
    std::int32_t flags[8] = {value, 0, 0, 0, 0, 0, 0, 0};
    Flags(flags, 8);
    value = flags[0]; // unchanged when the buffer was full
}
