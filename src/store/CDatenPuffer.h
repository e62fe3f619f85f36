#pragma once

#include <cstdint>
#include <memory>

class CDatum;

// The exchange buffer records serialise into (store) and out of (load). Every exchange advances by
// its width; one that would run past the capacity does nothing and leaves the value unchanged, so a
// short buffer takes the leading fields of a record and skips the rest. Integers are little-endian.
class CDatenPuffer {
public:
    enum Direction : int { Load = 0, Store = 1 };

    CDatenPuffer(int capacity, Direction direction);

    bool IsStoring() const { return m_direction == Store; }
    // Bytes exchanged so far: the used length of a store buffer.
    int GetPosition() const { return m_position; }
    int GetCapacity() const { return m_capacity; }
    std::uint8_t* GetData() { return m_data.get(); }
    const std::uint8_t* GetData() const { return m_data.get(); }

    void Int32(std::int32_t& value);
    // Stores the low 16 bits; loads sign-extended.
    void Int16(std::int32_t& value);
    // Stores the low 8 bits; loads sign-extended.
    void Int8(std::int32_t& value);
    void Double(double& value);
    void Bytes(void* field, int count);
    void Date(CDatum& date);
    // count flags in ceil(count / 8) bytes, flag i in bit i % 8 of byte i / 8.
    void Flags(std::int32_t* flags, int count);
    // One flag in a byte of its own; loads 0 or 1.
    void FlagByte(std::int32_t& value);

private:
    std::uint8_t* Take(int width);

    std::unique_ptr<std::uint8_t[]> m_data;
    std::uint8_t* m_current = nullptr;
    int m_capacity = 0;
    int m_position = 0;
    Direction m_direction;
};
