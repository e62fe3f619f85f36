#pragma once

#include "CDatenPuffer.h"
#include "CFeldAustausch.h"

#include <cstdint>
#include <type_traits>

// A record class lists its fields once, in slot order, in a static member template
//
//     template <class Self, class Visitor> static void VisitFields(Self& self, Visitor&& visit);
//
// passing each field as a descriptor: stored name, member, how the slot holds it (part of the type,
// so the exchange compiles to the same straight code as hand-written buffer calls) and how the field
// list shows it. FieldExchange walks that list for the slot bytes, FieldDescription for the admin
// field list; a field held in only one of them says so in its descriptor.

namespace vitrino {

// How a 32-bit member is held in the slot.
enum class IntegerLayout { NotStored, Int8, Int16, Int32, FlagByte };

// Whether the field list shows a field.
enum class Listing { Listed, ReadOnly, Unlisted };

// A 32-bit member (Value is std::int32_t, const when describing); kind decides its text form.
template <IntegerLayout layout, class Value> struct IntegerMember {
    const char* name;
    Value& value;
    CFeldEintrag::Kind kind;
    Listing listing = Listing::Listed;

    IntegerMember ReadOnly() const { return WithListing(Listing::ReadOnly); }
    IntegerMember Unlisted() const { return WithListing(Listing::Unlisted); }

private:
    IntegerMember WithListing(Listing how) const {
        IntegerMember field = *this;
        field.listing = how;
        return field;
    }
};

// A fixed byte field, copied as it is; listed as the text up to its first zero byte.
template <class Byte, int size> struct BytesMember {
    const char* name;
    Byte (&bytes)[size];
    Listing listing = Listing::Listed;

    BytesMember Unlisted() const {
        BytesMember field = *this;
        field.listing = Listing::Unlisted;
        return field;
    }
};

// A CDatum, stored packed in 32 bits.
template <class Date> struct DateMember {
    const char* name;
    Date& date;
};

// Bytes the slot holds but no member does: written as zero, dropped when loading, never listed.
template <int size> struct PaddingBytes {};

// The descriptors, named after their slot layout.
namespace field {

template <class Value> IntegerMember<IntegerLayout::Int8, Value> Int8(const char* name, Value& value) {
    return {name, value, CFeldEintrag::Integer};
}
template <class Value> IntegerMember<IntegerLayout::Int16, Value> Int16(const char* name, Value& value) {
    return {name, value, CFeldEintrag::Integer};
}
template <class Value> IntegerMember<IntegerLayout::Int32, Value> Int32(const char* name, Value& value) {
    return {name, value, CFeldEintrag::Long};
}
template <class Value>
IntegerMember<IntegerLayout::FlagByte, Value> FlagByte(const char* name, Value& value) {
    return {name, value, CFeldEintrag::Flag};
}
// Listed only: the slot does not hold it.
template <class Value>
IntegerMember<IntegerLayout::NotStored, Value> NotStored(const char* name, Value& value,
                                                         CFeldEintrag::Kind kind) {
    return {name, value, kind};
}
template <class Byte, int size> BytesMember<Byte, size> Bytes(const char* name, Byte (&bytes)[size]) {
    return {name, bytes};
}
template <class Date> DateMember<Date> PackedDate(const char* name, Date& date) {
    return {name, date};
}
template <int size> PaddingBytes<size> Padding() {
    return {};
}

} // namespace field

// Moves each stored field between a record and its slot bytes, in list order.
class FieldExchange {
public:
    explicit FieldExchange(CDatenPuffer& buffer) : m_buffer(buffer) {}

    template <IntegerLayout layout> void operator()(const IntegerMember<layout, std::int32_t>& field) {
        if constexpr (layout == IntegerLayout::Int8)
            m_buffer.Int8(field.value);
        else if constexpr (layout == IntegerLayout::Int16)
            m_buffer.Int16(field.value);
        else if constexpr (layout == IntegerLayout::Int32)
            m_buffer.Int32(field.value);
        else if constexpr (layout == IntegerLayout::FlagByte)
            m_buffer.FlagByte(field.value);
        // NotStored: the slot has no bytes for it.
    }
    template <class Byte, int size> void operator()(const BytesMember<Byte, size>& field) {
        static_assert(!std::is_const_v<Byte>);
        m_buffer.Bytes(field.bytes, size);
    }
    void operator()(const DateMember<CDatum>& field) { m_buffer.Date(field.date); }
    template <int size> void operator()(PaddingBytes<size>) {
        std::uint8_t zeros[size] = {};
        m_buffer.Bytes(zeros, size);
    }

private:
    CDatenPuffer& m_buffer;
};

// Passes each listed field to a field list, in list order.
class FieldDescription {
public:
    explicit FieldDescription(CFeldAustausch& fields) : m_fields(fields) {}

    template <IntegerLayout layout, class Value> void operator()(const IntegerMember<layout, Value>& field) {
        if (field.listing != Listing::Unlisted)
            m_fields.IntegerField(field.kind, field.name, field.value, field.listing == Listing::ReadOnly);
    }
    template <class Byte, int size> void operator()(const BytesMember<Byte, size>& field) {
        if (field.listing != Listing::Unlisted)
            m_fields.TextField(field.name, reinterpret_cast<const char*>(field.bytes), size);
    }
    template <class Date> void operator()(const DateMember<Date>& field) {
        m_fields.DateField(field.name, field.date);
    }
    template <int size> void operator()(PaddingBytes<size>) {}

private:
    CFeldAustausch& m_fields;
};

} // namespace vitrino
