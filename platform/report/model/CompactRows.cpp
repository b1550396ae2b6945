/*
 * Keeps appended rows in blocks of kBlockRows rows, each block holding one Cells per slot. append
 * hands each value to put, which turns a text into its index in the slot's list (textIndex) and
 * picks the narrowest form that holds the number. When a later value needs a wider form, widen
 * copies the block's earlier rows into it. value and valueOf read a cell back through readCell,
 * and the minimum of each integer type or the kNullReal bit pattern marks Null. A block's form
 * only ever grows, and widen copies only the rows before the one being put, which are the only
 * rows written so far.
 */
#include "platform/report/model/CompactRows.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace Report {

namespace {

// Each integer form keeps its least value for Null; doubles keep a NaN no number is stored as.
constexpr std::uint64_t kNullReal = 0x7ff8'0000'0000'0badULL;
// The one NaN pattern every NaN is stored as, so a NaN a caller appends can never carry the bits
// of kNullReal.
constexpr std::uint64_t kNaN = 0x7ff8'0000'0000'0000ULL;
// A slot whose texts are looked at no longer for repeats: past this many rows, more texts than
// half the rows.
constexpr int kInterningRows = 65536;

// Bytes per cell, indexed by the Form enum's order: Null and Values have no byte cells. Adding a
// Form means adding an entry here in the same place.
size_t cellBytes(unsigned char form)
{
    static constexpr size_t bytes[] = {0, 1, 2, 4, 8, 0};
    return bytes[form];
}

// The whole number d is, when it is one an integer form holds; -0 is not one.
bool exactWhole(double d, std::int32_t* whole)
{
    // The lower bound is strict because the least int32 is the Int32 form's Null. A NaN fails both
    // comparisons and is refused, so it goes to Real.
    if (!(d > double(std::numeric_limits<std::int32_t>::min()) && d <= double(std::numeric_limits<std::int32_t>::max())))
        return false;
    const auto i = std::int32_t(d);
    // For example, 3.5 fails the round trip and -0.0 fails the sign test. Both go to Real, which
    // keeps the sign of zero.
    if (double(i) != d || (i == 0 && std::signbit(d))) return false;
    *whole = i;
    return true;
}

// The least value of T reads as Null, so an Int8 cell holding -128 is absent. put never stores
// -128 in Int8 for that reason.
template <typename T>
bool readInt(const std::byte* cells, int at, double* out)
{
    T x;
    std::memcpy(&x, cells + size_t(at) * sizeof(T), sizeof(T));
    if (x == std::numeric_limits<T>::min()) return false;
    *out = double(x);
    return true;
}

template <typename T>
void writeInt(std::byte* cells, int at, bool null, double x)
{
    const T v = null ? std::numeric_limits<T>::min() : T(x);
    std::memcpy(cells + size_t(at) * sizeof(T), &v, sizeof(T));
}

}  // namespace

// Real is checked on the raw bits, so an appended NaN, stored as kNaN, comes back as a number
// rather than as Null.
inline bool CompactRows::readCell(Form form, const std::byte* cells, int at, double* out)
{
    switch (form) {
    case Form::Int8: return readInt<std::int8_t>(cells, at, out);
    case Form::Int16: return readInt<std::int16_t>(cells, at, out);
    case Form::Int32: return readInt<std::int32_t>(cells, at, out);
    case Form::Real: {
        std::uint64_t bits;
        std::memcpy(&bits, cells + size_t(at) * 8, 8);
        if (bits == kNullReal) return false;
        std::memcpy(out, &bits, 8);
        return true;
    }
    case Form::Null:
    case Form::Values: break;
    }
    return false;
}

// Null and Values forms have no byte cells, so nothing is written for them. put never calls this
// on a Null-form block with a value present, because it widens first.
void CompactRows::writeCell(Form form, std::byte* cells, int at, bool null, double x)
{
    switch (form) {
    case Form::Int8: writeInt<std::int8_t>(cells, at, null, x); break;
    case Form::Int16: writeInt<std::int16_t>(cells, at, null, x); break;
    case Form::Int32: writeInt<std::int32_t>(cells, at, null, x); break;
    case Form::Real: {
        std::uint64_t bits = kNullReal;
        if (!null) std::memcpy(&bits, &x, 8);
        if (!null && std::isnan(x)) bits = kNaN;  // never the pattern that stands for Null
        std::memcpy(cells + size_t(at) * 8, &bits, 8);
        break;
    }
    case Form::Null:
    case Form::Values: break;
    }
}

// One Texts per slot, and a negative width gives none.
CompactRows::CompactRows(int width) : m_width(width), m_texts(size_t(std::max(0, width))) {}

// at is the row within the current block. When it wraps to 0, for example at m_count 1024, a new
// block of m_width Null-form Cells is added, and none of them allocates anything until a value
// arrives.
void CompactRows::append(const Value* row)
{
    const int at = m_count % kBlockRows;
    if (at == 0) m_cells.resize(m_cells.size() + size_t(m_width));
    Cells* block = m_cells.data() + (m_cells.size() - size_t(m_width));
    for (int s = 0; s < m_width; ++s) put(block[s], s, at, row[s]);
    ++m_count;
}

Value CompactRows::valueOf(const Cells& cells, int slot, int at) const
{
    if (cells.form == Form::Null) return Value::null();
    if (cells.form == Form::Values) return cells.values[size_t(at)];
    double x = 0;
    const bool present = readCell(cells.form, cells.bytes.get(), at, &x);
    if (!present) return Value::null();
    // For texts, the stored number is the index into this slot's list.
    if (cells.kind == ValueKind::Text) return Value::ofText(m_texts[size_t(slot)].list[size_t(x)]);
    return Value{cells.kind, x, {}};
}

void CompactRows::put(Cells& cells, int slot, int at, const Value& v)
{
    if (cells.form == Form::Values) {
        cells.values[size_t(at)] = v;
        return;
    }
    // A value of another kind in a typed block turns the whole block into Values, so each row
    // keeps its own kind.
    if (cells.form != Form::Null && !v.isNull() && v.kind != cells.kind) {
        widen(cells, slot, Form::Values, at, v.kind);
        cells.values[size_t(at)] = v;
        return;
    }
    double x = 0;
    if (!v.isNull()) {
        x = v.kind == ValueKind::Text ? double(textIndex(slot, v.text)) : v.number;
        std::int32_t whole = 0;
        // For example, 100 gives Int8, 300 gives Int16, -128 gives Int16 because -128 is Int8's
        // Null, 70000 gives Int32 and 2.5 gives Real.
        const Form needed = !exactWhole(x, &whole) ? Form::Real
                            : whole > std::numeric_limits<std::int8_t>::min() && whole <= std::numeric_limits<std::int8_t>::max() ? Form::Int8
                            : whole > std::numeric_limits<std::int16_t>::min() && whole <= std::numeric_limits<std::int16_t>::max() ? Form::Int16
                                                                                                                      : Form::Int32;
        // The form only grows: a small value in an Int32 block stays in Int32.
        if (needed > cells.form) widen(cells, slot, needed, at, v.kind);
    } else if (cells.form == Form::Null) {
        return;
    }
    writeCell(cells.form, cells.bytes.get(), at, v.isNull(), x);
}

// Moves the first `filled` cells to the form `to`; cells of the Null form are all Null.
void CompactRows::widen(Cells& cells, int slot, Form to, int filled, ValueKind kind) const
{
    Cells wider;
    wider.form = to;
    // A block that was all Null takes its kind from the value that widens it.
    wider.kind = cells.form == Form::Null ? kind : cells.kind;
    if (to == Form::Values) {
        wider.values = std::make_unique<Value[]>(size_t(kBlockRows));
        for (int i = 0; i < filled; ++i) wider.values[size_t(i)] = valueOf(cells, slot, i);
        cells = std::move(wider);
        return;
    }
    // Rows past `filled` start uninitialised and are written by later puts, one row per append.
    wider.bytes = std::make_unique_for_overwrite<std::byte[]>(size_t(kBlockRows) * cellBytes((unsigned char)to));
    for (int i = 0; i < filled; ++i) {
        double x = 0;
        // From the Null form, every earlier row is written as Null.
        const bool present = cells.form != Form::Null && readCell(cells.form, cells.bytes.get(), i, &x);
        writeCell(to, wider.bytes.get(), i, !present, x);
    }
    cells = std::move(wider);
}

int CompactRows::textIndex(int slot, const QString& text)
{
    Texts& texts = m_texts[size_t(slot)];
    // Once interning stops, every text gets a new index, including repeats.
    if (!texts.interning) {
        texts.list.push_back(text);
        return int(texts.list.size()) - 1;
    }
    const auto found = texts.index.constFind(QStringView(text));
    if (found != texts.index.cend()) return *found;
    const int index = int(texts.list.size());
    texts.list.push_back(text);
    // The key views the kept text's characters, which stay where they are when the list grows.
    texts.index.insert(QStringView(texts.list.back()), index);
    // For example, at 70000 rows a slot holding 35001 texts stops interning and frees its hash,
    // and texts already stored keep their indices.
    if (m_count >= kInterningRows && texts.list.size() > size_t(m_count) / 2) {
        texts.interning = false;
        texts.index = {};
    }
    return index;
}

}  // namespace Report
