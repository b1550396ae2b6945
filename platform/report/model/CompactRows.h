#pragma once
// A report's rows kept compactly. The rows are kept in blocks of kBlockRows rows and, within a
// block, slot by slot, each slot's values in the narrowest form that holds them: whole numbers,
// dates (Julian days), times (seconds) and Yes/No as integers of one, two or four bytes, other
// numbers as doubles, texts as the index of the text in the slot's own list, where a text many
// rows repeat (a code, a name) is held once. A block whose slot is Null on every row holds
// nothing for it. Values come back exactly as they were appended.
#include "platform/report/model/ReportValue.h"

#include <QHash>
#include <QStringView>

#include <cstddef>
#include <memory>
#include <vector>

namespace Report {

class CompactRows {
public:
    static constexpr int kBlockRows = 1024;

    explicit CompactRows(int width = 0);

    int width() const { return m_width; }
    int count() const { return m_count; }
    // Appends a row of width() values.
    void append(const Value* row);
    Value value(int row, int slot) const
    {
        return valueOf(m_cells[size_t(row / kBlockRows) * size_t(m_width) + size_t(slot)], slot, row % kBlockRows);
    }

private:
    // Ordered by what each holds: a form is widened to a later one when a value does not fit.
    enum class Form : unsigned char { Null, Int8, Int16, Int32, Real, Values };
    struct Cells {
        Form form = Form::Null;
        ValueKind kind = ValueKind::Null;
        std::unique_ptr<std::byte[]> bytes;  // kBlockRows cells of the integer or Real form
        std::unique_ptr<Value[]> values;     // Values: a block whose slot mixes kinds
    };
    // The texts of one slot; the index is dropped when most of the slot's texts are distinct.
    struct Texts {
        std::vector<QString> list;
        QHash<QStringView, int> index;
        bool interning = true;
    };

    void put(Cells& cells, int slot, int at, const Value& v);
    void widen(Cells& cells, int slot, Form to, int filled, ValueKind kind) const;
    Value valueOf(const Cells& cells, int slot, int at) const;
    // A cell of an integer or Real form: false when it is Null.
    [[gnu::always_inline]] static inline bool readCell(Form form, const std::byte* cells, int at, double* out);
    static void writeCell(Form form, std::byte* cells, int at, bool null, double x);
    int textIndex(int slot, const QString& text);

    int m_width = 0;
    int m_count = 0;
    std::vector<Cells> m_cells;  // block after block, m_width slots each
    std::vector<Texts> m_texts;  // per slot
};

}  // namespace Report
