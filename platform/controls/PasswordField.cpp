/*
 * Puts a line edit into password echo and installs a proxy style that answers only the
 * password-character hint with '*'; every other hint goes to the base style.
 */
#include "platform/controls/PasswordField.h"

#include <QLineEdit>
#include <QProxyStyle>

namespace {

class AsteriskStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter) return '*';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}  // namespace

void ShowAsAsterisks(QLineEdit* field)
{
    field->setEchoMode(QLineEdit::Password);
    auto* asterisks = new AsteriskStyle;
    // setStyle does not take ownership, so parenting the style to the field frees it with the
    // field.
    asterisks->setParent(field);
    field->setStyle(asterisks);
    field->setAttribute(Qt::WA_InputMethodEnabled, false);
}
