#include "GridReadability.h"

#include "platform/Grid.h"
#include "platform/TabControl.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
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

QStringList cutShortTexts(QWidget* page)
{
    QStringList cut;
    for (QLabel* label : page->findChildren<QLabel*>())
        if (label->isVisible() && label->width() < label->sizeHint().width()) cut.append(label->text());
    for (QAbstractButton* button : page->findChildren<QAbstractButton*>())
        if (button->isVisible() && !button->text().isEmpty()
            && button->width() <= button->fontMetrics().horizontalAdvance(button->text()))
            cut.append(button->text());
    return cut;
}

void expectEveryTabWhole(QWidget* window, TabControl* tabs, const QString& picture, bool texts)
{
    for (int tab = 0; tab < tabs->Tabs(); ++tab) {
        tabs->setTab(tab);
        QApplication::processEvents();
        if (texts) EXPECT_EQ(cutShortTexts(tabs->widget(tab)), QStringList()) << "tab " << tab;
        EXPECT_EQ(cutShortCellsOfWindow(window), QStringList()) << "tab " << tab;
        EXPECT_TRUE(window->grab().save(QDir::current().filePath(QString("%1_tab%2.png").arg(picture).arg(tab))));
    }
}
