/*
 * Lets the user pick a folder from a tree of drives and directories, with the choice echoed into
 * an editable path field; the field's text is what the dialog hands back. Show runs one modal
 * instance seeded with the caller's path. It copies the field into Module1::HandPath only when 確定
 * set the confirmed flag. Apart from typing, only a real selection in the tree overwrites the
 * field.
 */
#include "services/FrmBrower.h"

#include "platform/controls/Dialogs.h"
#include "services/Module1.h"
#include "services/OkCancelButtons.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

FrmBrower::FrmBrower(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FrmBrower"));
    setWindowTitle(QStringLiteral("瀏覽資料夾"));

    m_folders = new QFileSystemModel(this);
    // Only directories and drives are listed, without the . and .. entries. An empty root path
    // makes the model cover the whole file system.
    m_folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_folders->setRootPath(QString());
    FolderView1 = new QTreeView(this);
    FolderView1->setObjectName(QStringLiteral("FolderView1"));
    FolderView1->setModel(m_folders);
    // The model's later columns hold size, type and date; hiding them and the header leaves a
    // plain folder tree.
    for (int column = 1; column < m_folders->columnCount(); ++column) FolderView1->hideColumn(column);
    FolderView1->header()->hide();
    FolderPath = new QLineEdit(this);
    FolderPath->setObjectName(QStringLiteral("FolderPath"));
    const OkCancelButtons okCancel = makeOkCancelButtons(this);
    CmdOk = okCancel.ok;
    CmdCancel = okCancel.cancel;

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CmdOk);
    buttons->addWidget(CmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("請選取欲使用之路徑："), this));
    layout->addWidget(FolderView1, 1);
    layout->addWidget(FolderPath);
    layout->addLayout(buttons);
    resize(360, 420);

    // A choice is a selection: the tree also makes a folder current by itself when it first
    // takes the focus, which must not replace the path the chooser was opened with.
    connect(FolderView1->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const QModelIndex current = FolderView1->currentIndex();
        if (current.isValid() && FolderView1->selectionModel()->isSelected(current))
            FolderView1_SelChange(m_folders->filePath(current));
    });
    connect(CmdOk, &QPushButton::clicked, this, &FrmBrower::CmdOk_Click);
    connect(CmdCancel, &QPushButton::clicked, this, &FrmBrower::CmdCancel_Click);
}

bool FrmBrower::Show(QWidget* parent, const QString& startPath)
{
    FrmBrower dialog(parent);
    if (!startPath.isEmpty()) dialog.showFolder(startPath);
    Dialogs::ExecModal(dialog);
    if (dialog.confirmed()) Module1::HandPath = dialog.FolderPath->text();
    return dialog.confirmed();
}

void FrmBrower::showFolder(const QString& path)
{
    if (QFileInfo(path).isDir()) {
        const QModelIndex index = m_folders->index(QDir::cleanPath(QDir::fromNativeSeparators(path)));
        if (index.isValid()) {
            FolderView1->setCurrentIndex(index);
            FolderView1->scrollTo(index);
        }
    }
    // The path as the settings hold it, not as the tree spells it.
    FolderPath->setText(path);
}

// The model returns paths with forward slashes; the field shows them with the platform's
// separators.
void FrmBrower::FolderView1_SelChange(const QString& fullPath) { FolderPath->setText(QDir::toNativeSeparators(fullPath)); }

void FrmBrower::CmdOk_Click()
{
    m_confirmed = true;
    accept();
}

void FrmBrower::CmdCancel_Click()
{
    m_confirmed = false;
    reject();
}
