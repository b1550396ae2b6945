#include "GridReadability.h"

#include "platform/controls/Grid.h"
#include "platform/controls/TabControl.h"
#include "platform/controls/WrappingLabel.h"
#include "support/Screenshot.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QTabWidget>
#include <functional>
#include <limits>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTextLayout>
#include <QHeaderView>
#include <QDir>
#include <QScrollBar>
#include <gtest/gtest.h>

QStringList cutShortCells(Grid* grid)
{
    QApplication::processEvents();  // the grid fits its columns once its rows have arrived
    QStringList cut;
    QAbstractItemModel* model = grid->model();
    const int first = qMax(0, grid->rowAt(0));
    int last = grid->rowAt(grid->viewport()->height() - 1);
    if (last < 0) last = model->rowCount() - 1;
    for (int c = 0; c < model->columnCount(); ++c) {
        if (grid->isColumnHidden(c)) continue;
        const QString caption = model->headerData(c, Qt::Horizontal).toString();
        if (grid->horizontalHeader()->sectionSizeHint(c) > grid->columnWidth(c)) cut.append(caption + ": " + caption);
        for (int r = first; r <= last && r < model->rowCount(); ++r) {
            const QModelIndex index = model->index(r, c);
            if (grid->sizeHintForIndex(index).width() > grid->columnWidth(c))
                cut.append(caption + ": " + index.data().toString());
        }
    }
    return cut;
}

QStringList cutShortCellsOfWindow(QWidget* window)
{
    QStringList cut;
    for (Grid* grid : window->findChildren<Grid*>()) {
        if (!grid->isVisible()) continue;
        for (const QString& cell : cutShortCells(grid)) cut.append(grid->objectName() + " " + cell);
    }
    return cut;
}

namespace {
// The widest line of the text of `label` laid out as a word-wrapped label lays it out: a QLabel
// keeps a word no break between words splits whole on its line, however far past the label it
// reaches; a WrappingLabel breaks it where its line ends, and its lines must hold its whole text.
qreal widestWrappedLine(const QLabel* label)
{
    const int room = label->contentsRect().width() - 2 * label->margin();
    if (const auto* wrapping = qobject_cast<const WrappingLabel*>(label)) {
        const QStringList lines = wrapping->linesAt(room);
        if (lines.join(QString()) != label->text()) return std::numeric_limits<qreal>::infinity();
        qreal widest = 0;
        for (const QString& line : lines) widest = qMax(widest, QFontMetricsF(label->font()).horizontalAdvance(line.trimmed()));
        return widest;
    }
    QTextLayout layout(label->text(), label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    qreal widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room);
        widest = qMax(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return widest;
}

bool textCutShort(const QLabel* label)
{
    // Down, the lines the label's width makes; across, each of them within that width.
    if (label->wordWrap())
        return label->height() < label->heightForWidth(label->width())
            || widestWrappedLine(label) > label->contentsRect().width() - 2 * label->margin();
    // Across, the room the label asks for its text; down, the glyphs' own height within its frame.
    return label->width() < label->sizeHint().width()
        || label->contentsRect().height() < label->fontMetrics().boundingRect(label->text()).height();
}

bool textCutShort(const QLineEdit* field)
{
    // As the field lays its text out: inside its frame, its text margins and two pixels each side.
    const QMargins margins = field->textMargins();
    const int frame = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field) : 0;
    const int room = field->width() - 2 * frame - margins.left() - margins.right() - 2 * 2;
    return field->fontMetrics().horizontalAdvance(field->displayText()) > room;
}
}  // namespace

namespace {
QString nameOf(const QWidget* widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className()) : widget->objectName();
}

QString nameAndText(const QWidget* widget, const QString& text) { return nameOf(widget) + " \"" + text + "\""; }

// The caption a user reads a field by: the nearest shown label on its left, on its line.
QString captionOf(const QWidget* field)
{
    const QLabel* nearest = nullptr;
    const QRect at(field->mapTo(field->window(), QPoint(0, 0)), field->size());
    for (const QLabel* label : field->window()->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty()) continue;
        const QRect place(label->mapTo(label->window(), QPoint(0, 0)), label->size());
        const int middle = place.center().y();
        if (place.right() >= at.left() || middle < at.top() || middle > at.bottom()) continue;
        if (!nearest || place.right() > nearest->mapTo(nearest->window(), QPoint(nearest->width(), 0)).x()) nearest = label;
    }
    return nearest ? QStringLiteral(" beside \"%1\"").arg(nearest->text()) : QString();
}
}  // namespace

QStringList cutShortTexts(QWidget* page)
{
    QStringList cut;
    for (QLabel* label : page->findChildren<QLabel*>())
        if (label->isVisible() && !label->text().isEmpty() && textCutShort(label)) cut.append(nameAndText(label, label->text()));
    for (QLineEdit* field : page->findChildren<QLineEdit*>())
        if (field->isVisible() && textCutShort(field)) cut.append(nameAndText(field, field->displayText()) + captionOf(field));
    for (QAbstractButton* button : page->findChildren<QAbstractButton*>())
        if (button->isVisible() && !button->text().isEmpty()
            && button->width() <= button->fontMetrics().horizontalAdvance(button->text()))
            cut.append(nameAndText(button, button->text()));
    return cut;
}

QString longestText(int length)
{
    // The ideographs are the widest characters the windows show: each a full em.
    return QString(length, QChar(0x9F98));
}

namespace {
QString nameOfChild(const QWidget* widget)
{
    const auto* label = qobject_cast<const QLabel*>(widget);
    return label ? nameAndText(label, label->text()) : nameOf(widget);
}

// A panel whose children the window places, as against a control the toolkit composes of parts.
bool placesItsOwnChildren(const QWidget* widget)
{
    const QMetaObject* type = widget->metaObject();
    if (type == &QWidget::staticMetaObject || type == &QFrame::staticMetaObject || qobject_cast<const QGroupBox*>(widget)) return true;
    if (qobject_cast<const QAbstractScrollArea*>(widget) || qobject_cast<const QComboBox*>(widget)
        || qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QTabWidget*>(widget)
        || qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractButton*>(widget))
        return false;
    // The system's own panels; the toolkit's classes all begin with Q.
    return !QByteArray(type->className()).startsWith('Q');
}
}  // namespace

QStringList overlappingChildren(QWidget* parent)
{
    QList<QWidget*> shown;
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible() && !child->isWindow()) shown.append(child);
    QStringList found;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (!parent->rect().contains(shown[i]->geometry())) found.append(nameOfChild(shown[i]) + ": past the edge");
        for (qsizetype j = i + 1; j < shown.size(); ++j)
            if (shown[i]->geometry().intersects(shown[j]->geometry()))
                found.append(nameOfChild(shown[i]) + " / " + nameOfChild(shown[j]));
    }
    return found;
}

QStringList overlappingChildrenWithin(QWidget* page)
{
    QStringList found = overlappingChildren(page);
    QList<QWidget*> panels;
    // Only the panels whose every ancestor below the page is a panel too: a control's parts are its own.
    std::function<void(QWidget*)> collect = [&](QWidget* parent) {
        for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isVisible() || child->isWindow() || !placesItsOwnChildren(child)) continue;
            panels.append(child);
            collect(child);
        }
    };
    collect(page);
    for (QWidget* panel : panels)
        for (const QString& overlap : overlappingChildren(panel)) found.append(nameOf(panel) + ": " + overlap);
    return found;
}

void expectEveryTabWhole(QWidget* window, TabControl* tabs, const QString& picture, bool texts)
{
    for (int tab = 0; tab < tabs->Tabs(); ++tab) {
        tabs->setTab(tab);
        QApplication::processEvents();
        if (texts) EXPECT_EQ(cutShortTexts(tabs->widget(tab)), QStringList()) << "tab " << tab;
        EXPECT_EQ(cutShortCellsOfWindow(window), QStringList()) << "tab " << tab;
        EXPECT_TRUE(window->grab().save(Screenshot::path(QString("%1_tab%2.png").arg(picture).arg(tab))));
    }
}
