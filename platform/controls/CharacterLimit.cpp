#include "platform/controls/CharacterLimit.h"

#include "platform/data/SqlValue.h"

#include <QLineEdit>
#include <QPointer>
#include <QValidator>

namespace {

// The limit rides on the field as its validator, since every way a clerk edits a line edit
// (keys, paste, drop, input methods, undo) is validated and a refused edit is undone whole.
class CharacterLimitValidator : public QValidator {
public:
    CharacterLimitValidator(QLineEdit* field, int characters)
        : QValidator(field), m_field(field), m_characters(characters), m_inner(field->validator())
    {
        m_shownCount = SqlValue::characterCount(field->text());
        connect(field, &QLineEdit::textChanged, this,
                [this](const QString& text) { m_shownCount = SqlValue::characterCount(text); });
    }

    int characters() const { return m_characters; }
    void setCharacters(int characters) { m_characters = characters; }
    const QValidator* inner() const { return m_inner; }

    State validate(QString& input, int& pos) const override
    {
        const State inner = m_inner ? m_inner->validate(input, pos) : Acceptable;
        if (inner == Invalid) return Invalid;
        // setText clears the field's undo history before it validates, an edit records itself
        // there first: so a value set into the field passes, and only an edit is held to the limit.
        const bool edited = m_field->isUndoAvailable();
        const qsizetype count = SqlValue::characterCount(input);
        if (edited && count > m_characters && count > m_shownCount) return Invalid;
        return inner;
    }

    void fixup(QString& input) const override
    {
        if (m_inner) m_inner->fixup(input);
    }

private:
    QLineEdit* m_field;
    int m_characters;
    QPointer<const QValidator> m_inner;
    qsizetype m_shownCount = 0;
};

CharacterLimitValidator* limitOf(const QLineEdit* field)
{
    return const_cast<CharacterLimitValidator*>(dynamic_cast<const CharacterLimitValidator*>(field->validator()));
}

}  // namespace

namespace CharacterLimit {

void set(QLineEdit* field, int characters)
{
    // Qt's own limit would cut values set into the field, and counts UTF-16 units.
    field->setMaxLength(32767);
    if (CharacterLimitValidator* limit = limitOf(field)) {
        if (characters > 0) {
            limit->setCharacters(characters);
            return;
        }
        field->setValidator(limit->inner());
        delete limit;
        return;
    }
    if (characters > 0) field->setValidator(new CharacterLimitValidator(field, characters));
}

int of(const QLineEdit* field)
{
    const CharacterLimitValidator* limit = limitOf(field);
    return limit ? limit->characters() : 0;
}

bool typingFills(const QLineEdit* field, QStringView typed)
{
    const int limit = of(field);
    if (limit <= 0 || typed.isEmpty() || !QChar::isPrint(typed.toUcs4().front())) return false;
    using SqlValue::characterCount;
    return characterCount(field->text()) - characterCount(field->selectedText()) + characterCount(typed) >= limit;
}

}  // namespace CharacterLimit
