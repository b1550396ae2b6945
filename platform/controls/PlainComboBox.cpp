#include "platform/controls/PlainComboBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetricsF>
#include <QFrame>
#include <QHash>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QtMath>

namespace PlainComboBox {

void makeEditable(QComboBox* box)
{
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    box->setDuplicatesEnabled(true);
}

void sizeToShow(QComboBox* box, const QString& text)
{
    // The box's own hint then never reads its items.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(0);
    // What the box draws around its edit field, taken from the field's place in a box of any width;
    // inside it, the edit lays its text out two pixels in from each side and shows the cursor after it.
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    option.frame = box->hasFrame();
    option.rect = QRect(0, 0, 400, box->sizeHint().height());
    const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    const int around = option.rect.width() - field.width();
    box->setMinimumWidth(around + qCeil(QFontMetricsF(box->font()).horizontalAdvance(text)) + 2 * 2 + 1);
}

namespace {

struct Widest {
    qsizetype row = -1;
    qreal width = 0;
};

// Laying out a text costs some microseconds; a list of every employee holds twenty thousand.
// Adding up the characters' own widths leaves out kerning, which draws characters together, and
// counts a character beyond the basic plane (a rare name's ideograph) as its two halves: each
// makes a text seem wider than it is, never narrower.
Widest widestOf(const QStringList& items, const QFontMetricsF& metrics)
{
    QHash<char16_t, qreal> advances;
    Widest widest;
    for (qsizetype row = 0; row < items.size(); ++row) {
        qreal width = 0;
        for (QChar c : items[row]) {
            auto advance = advances.constFind(c.unicode());
            if (advance == advances.cend()) advance = advances.insert(c.unicode(), metrics.horizontalAdvance(QString(c)));
            width += *advance;
        }
        if (width > widest.width) widest = {row, width};
    }
    return widest;
}

}  // namespace

int listWidthFor(const QComboBox* box, const QStringList& items)
{
    const QAbstractItemView* list = box->view();
    const Widest widest = widestOf(items, QFontMetricsF(box->font()));
    if (widest.row < 0 || widest.row >= box->count()) return 0;
    // The list's own measure of its widest item brings the margins it draws the text within; the
    // sum of the characters, never less than any item's own width, stands in where it is more.
    const int laidOut = list->sizeHintForIndex(box->model()->index(static_cast<int>(widest.row), box->modelColumn())).width();
    const qreal shaped = QFontMetricsF(box->font()).horizontalAdvance(items[widest.row]);
    int width = laidOut + qMax(0, qCeil(widest.width - shaped));
    width += 2 * list->frameWidth();
    if (items.size() > box->maxVisibleItems()) width += list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    return width;
}

void widenList(QComboBox* box, int width)
{
    QAbstractItemView* list = box->view();
    // The list sits in a framed window of its own; that window has to fit on the screen.
    const auto* popup = qobject_cast<const QFrame*>(list->parentWidget());
    const int frame = popup ? 2 * popup->frameWidth() : 0;
    const QScreen* screen = box->screen();
    const int room = screen ? screen->availableGeometry().width() - frame : width;
    list->setMinimumWidth(qMax(0, qMin(width, room)));
}

}  // namespace PlainComboBox
