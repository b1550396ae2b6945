#pragma once
// A text field with an input mask, as the ROC date fields use it ("999/99/99", prompt "_").
// What windows may rely on:
// - Value() is the typed characters without the mask's literals ("" when empty, fewer characters
//   while typing); setValue() fills the input positions in order. Text() is the shown text with
//   the literals and prompt characters.
// - Change fires after an edit or a set that changes Value, never for a set to the same value,
//   so two fields writing each other cannot loop.
// - KeyDown(key, modifiers) fires before the field handles a key (Qt key codes: Enter is
//   Qt::Key_Return or Qt::Key_Enter); KeyPress(character) for keys that type a character, also
//   before; Typed(character) after the field has handled such a key.
// - However it is entered (Tab, Shift+Tab, Enter-to-Tab, a click into it or on its tab, setFocus
//   by code), a field holding characters selects them all, so the next character typed replaces
//   the whole entry wherever a click landed, and an empty field types from its first position.
//   Coming back from another window or a popup leaves the cursor and selection as they were.
// - A click into a field that already has the focus places the cursor where it lands; beyond the
//   last typed character it goes to the first empty position, so that what is typed next fills
//   the field from there.
// - LostFocus fires when the focus moves to another control of the program, not when another
//   window or a popup merely becomes active.
#include <QLineEdit>

class MaskedField : public QLineEdit {
    Q_OBJECT
public:
    static inline const QString kRocDateMask = QStringLiteral("999/99/99");

    explicit MaskedField(QWidget* parent = nullptr, const QString& mask = kRocDateMask);

    void setMask(const QString& mask);
    QString mask() const { return m_mask; }
    QString Value() const;
    void setValue(const QString& value);
    QString Text() const { return displayText(); }

signals:
    void Change();
    void KeyDown(int key, Qt::KeyboardModifiers modifiers);
    void KeyPress(QChar character);
    void Typed(QChar character);
    void LostFocus();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool isInputPosition(int maskIndex) const;
    int firstEmptyPosition() const;
    void noteEdit();

    QString m_mask;
    QString m_lastValue;
    bool m_focusedByClick = false;  // the press under way gave this field the focus
    bool m_holdSelection = false;   // until its button is released, the press keeps the entry selected
};
