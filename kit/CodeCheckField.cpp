#include "kit/CodeCheckField.h"

#include "platform/controls/Dialogs.h"
#include "platform/controls/EnterToTab.h"
#include "services/Module1.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <utility>

CodeCheckField::CodeCheckField(QLineEdit* field, QLabel* nameLabel, CodeTable table, int number,
                               const QString& warning, int* checkCode)
    : QObject(field), m_field(field), m_nameLabel(nameLabel), m_table(table), m_number(number), m_warning(warning),
      m_checkCode(checkCode)
{
    // A typed change is reported as edited just before it is reported as changed.
    connect(field, &QLineEdit::textEdited, this, [this] { m_typed = true; });
    connect(field, &QLineEdit::textChanged, this, &CodeCheckField::Change);
    field->installEventFilter(this);
}

void CodeCheckField::Change()
{
    if (!m_field) return;
    const bool typed = std::exchange(m_typed, false);
    *m_checkCode = 0;
    if (m_emptyAllowed && m_field->text().isEmpty()) {
        if (m_nameLabel) m_nameLabel->clear();
        return;
    }
    std::optional<QString> name;
    const Outcome opened = Module1::OpenDb();
    m_lookupFailure = opened.message;
    if (opened) {
        const ValueOutcome<std::optional<QString>> found = CodeCheck::nameOf(Module1::session.Db, m_table, m_field->text());
        m_lookupFailure = found.message;
        name = found.value;
    }
    if (!name) {
        *m_checkCode = m_number;
        // A row's own code that names nothing must not show the name of the row shown before.
        if (!typed && m_nameLabel) m_nameLabel->clear();
        return;
    }
    if (m_nameLabel) m_nameLabel->setText(*name);
}

void CodeCheckField::LostFocus()
{
    // A box that was disabled meanwhile (its row stored or cancelled) can no longer be corrected.
    if (m_warnOnEnter || !m_field || !m_field->isEnabled() || *m_checkCode != m_number) return;
    if (!m_focusBack) {
        showWarning();
        return;
    }
    if (!showWarning()) {
        if (m_field) m_field->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (m_leavingLookup && m_field) {
        // Only a confirmed choice replaces the box's text.
        if (const std::optional<QString> chosen = LookupDialog::Show(*m_leavingLookup, m_field))
            if (m_field) m_field->setText(*chosen);
    }
    if (m_field) m_field->setFocus(Qt::OtherFocusReason);
}

bool CodeCheckField::showWarning()
{
    if (!m_lookupFailure.isEmpty()) {
        Dialogs::showError(m_field, m_lookupFailure);
        return false;
    }
    Dialogs::MsgBox(m_warning, Dialogs::Buttons::Ok, Dialogs::Icon::None, MessageTexts::kWarningTitle, m_field);
    return true;
}

bool CodeCheckField::KeyEnter()
{
    if (!m_field) return false;
    if (*m_checkCode == m_number) {
        showWarning();
        if (m_field) m_field->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (m_enterAccepted)
        m_enterAccepted();
    else
        EnterToTab::sendTab(m_field);
    return false;
}

bool CodeCheckField::eventFilter(QObject* watched, QEvent* event)
{
    if (m_warnOnEnter && watched == m_field && event->type() == QEvent::KeyPress
        && EnterToTab::isEnter(static_cast<QKeyEvent*>(event)->key())) {
        KeyEnter();
        return true;
    }
    if (watched == m_field && event->type() == QEvent::FocusOut) {
        // Another window or a popup becoming active is not leaving the box.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            QTimer::singleShot(0, this, &CodeCheckField::LostFocus);
    }
    return false;
}
