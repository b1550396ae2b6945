#include "GridReadability.h"

#include "platform/controls/Grid.h"
#include "platform/controls/TabControl.h"
#include "support/Screenshot.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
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
bool textCutShort(const QLabel* label)
{
    if (label->wordWrap()) return label->height() < label->heightForWidth(label->width());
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

QStringList cutShortTexts(QWidget* page)
{
    QStringList cut;
    for (QLabel* label : page->findChildren<QLabel*>())
        if (label->isVisible() && !label->text().isEmpty() && textCutShort(label)) cut.append(label->text());
    for (QLineEdit* field : page->findChildren<QLineEdit*>())
        if (field->isVisible() && textCutShort(field)) cut.append(field->displayText());
    for (QAbstractButton* button : page->findChildren<QAbstractButton*>())
        if (button->isVisible() && !button->text().isEmpty()
            && button->width() <= button->fontMetrics().horizontalAdvance(button->text()))
            cut.append(button->text());
    return cut;
}

QString longestText(int length)
{
    // The ideographs are the widest characters the windows show: each a full em.
    return QString(length, QChar(0x9F98));
}

namespace {
QString nameOf(const QWidget* widget)
{
    const QString label = qobject_cast<const QLabel*>(widget) ? " \"" + static_cast<const QLabel*>(widget)->text() + "\"" : QString();
    return (widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className()) : widget->objectName()) + label;
}
}  // namespace

QStringList overlappingChildren(QWidget* parent)
{
    QList<QWidget*> shown;
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible() && !child->isWindow()) shown.append(child);
    QStringList found;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (!parent->rect().contains(shown[i]->geometry())) found.append(nameOf(shown[i]) + ": past the edge");
        for (qsizetype j = i + 1; j < shown.size(); ++j)
            if (shown[i]->geometry().intersects(shown[j]->geometry())) found.append(nameOf(shown[i]) + " / " + nameOf(shown[j]));
    }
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
