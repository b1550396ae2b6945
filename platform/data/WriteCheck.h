#pragma once
// The one check every write path makes of a value before the engine sees it, worded like the
// engine's own refusals: a text with a NUL character (the engine's length check stops at it, so
// an over-long text would pass it), a text with half a surrogate pair (no character; converting
// it would swallow the next one), and a value that no number column holds. Over-long texts are
// then refused by the columns' own length rules.
#include <QString>
#include <QVariant>

namespace WriteCheck {

enum class Column { Text, Number, WholeNumber };

// The description refusing `value` for `column`, or an empty text when it may be written. A
// double is checked as a number whatever the column.
QString refusal(const QString& column, const QVariant& value, Column kind = Column::Text);

}  // namespace WriteCheck
