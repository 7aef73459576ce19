#include "dialogs/KyFilePicker.h"

#include "KyFormat.h"
#include "overlays/KyOverlayHost.h"
#include "theme/KyTheme.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QEvent>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QTreeView>

namespace KyFilePicker {

namespace {

constexpr int MarginPx = 30;
constexpr int TitleHeightPx = 40;
const char *const DressedProperty = "kyFilePicker";

// Qt's dialog lays out its own grid; the title sits above it, in the room of the grid's top
// margin, and follows the dialog's width.
class TitleKeeper : public QObject
{
public:
    TitleKeeper(QFileDialog *dialog, QLabel *title) : QObject(dialog), m_title(title)
    {
        dialog->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show) {
            const auto *dialog = static_cast<QWidget *>(watched);
            m_title->setGeometry(MarginPx, MarginPx / 2, dialog->width() - 2 * MarginPx, TitleHeightPx);
        }
        return false;
    }

private:
    QLabel *m_title;
};

// Qt writes sizes and dates in the machine's locale, whatever the program's language ("30 Dec
// 2026" on a Chinese screen); the picker shows them as the program's own lists do.
class ProgramFormats : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    enum Column { Size = 1, Modified = 3 };

    QVariant data(const QModelIndex &index, int role) const override
    {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (files && role == Qt::DisplayRole && (index.column() == Size || index.column() == Modified)) {
            const QModelIndex source = mapToSource(index);
            if (index.column() == Modified)
                return files->lastModified(source).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
            return files->isDir(source) ? QString() : KyFormat::sizeText(files->size(source));
        }
        return QIdentityProxyModel::data(index, role);
    }
};

// Qt sizes the columns to their words alone, so a right-aligned size ran into the type beside
// it; each column after the names keeps the heads' 12 px on both sides of its words.
class PaddedCells : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static constexpr int PadPx = 12;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (index.column() > 0)
            size.rwidth() += 2 * PadPx;
        return size;
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (index.column() == 0) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem cell(option);
        initStyleOption(&cell, index);
        const QString text = cell.text;
        cell.text.clear();
        QStyle *style = cell.widget ? cell.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);
        const QRect box = cell.rect.adjusted(PadPx, 0, -PadPx, 0);
        painter->save();
        painter->setFont(cell.font);
        painter->setPen(
            cell.palette.color(cell.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(
            box, int(cell.displayAlignment), cell.fontMetrics.elidedText(text, cell.textElideMode, box.width()));
        painter->restore();
    }
};

QIcon picture(const QString &name, bool dims = false)
{
    const QString base = QStringLiteral(":/KyUiFrameworks/icons/") + name;
    QIcon icon(base + QStringLiteral(".svg"));
    if (dims)
        icon.addFile(base + QStringLiteral("Disabled.svg"), {}, QIcon::Disabled);
    return icon;
}

// The places, folders and files in the program's own pictures rather than the platform's. Qt
// asks from its file-gathering thread too, so the pictures are made once, here, and only copied.
class ProgramIcons : public QObject, public QFileIconProvider
{
public:
    explicit ProgramIcons(QObject *parent)
        : QObject(parent),
          m_drive(picture(QStringLiteral("pickerDrive"))),
          m_folder(picture(QStringLiteral("pickerFolder"))),
          m_file(picture(QStringLiteral("pickerFile")))
    { }

    QIcon icon(IconType type) const override
    {
        switch (type) {
        case Computer:
        case Drive:
            return m_drive;
        case File:
            return m_file;
        default:
            return m_folder;
        }
    }

    QIcon icon(const QFileInfo &info) const override
    {
        if (info.isRoot())
            return m_drive;
        return info.isDir() ? m_folder : m_file;
    }

private:
    const QIcon m_drive;
    const QIcon m_folder;
    const QIcon m_file;
};

// Qt's tool buttons, by the names Qt gives them, and the picture each shows instead of the style's.
struct ToolPicture
{
    const char *button;
    const char *picture;
    bool dims;
};
constexpr ToolPicture ToolPictures[] = {
    {"backButton", "pickerBack", true},
    {"forwardButton", "pickerForward", true},
    {"toParentButton", "pickerParent", true},
    {"newFolderButton", "pickerNewFolder", false},
    {"listModeButton", "pickerList", false},
    {"detailModeButton", "pickerDetail", false},
};

QString run(QFileDialog &dialog)
{
    if (KyMasked::exec(&dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

} // namespace

void dress(QFileDialog *dialog, const QString &title)
{
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setWindowFlags(dialog->windowFlags() | Qt::FramelessWindowHint);
    dialog->setWindowTitle(title);
    dialog->setProperty(DressedProperty, true);
    auto *label = new QLabel(title, dialog);
    label->setObjectName(QStringLiteral("filePickerTitle"));
    label->setTextFormat(Qt::PlainText);
    new TitleKeeper(dialog, label);
    if (QLayout *grid = dialog->layout()) {
        grid->setContentsMargins(MarginPx, MarginPx / 2 + TitleHeightPx + 20, MarginPx, MarginPx);
        grid->setSpacing(16);
    }
    dialog->setSizeGripEnabled(false);
    dialog->setStyleSheet(Theme::Sheet::filePicker());
    // Before the columns are sized: a new model gives the list new columns.
    dialog->setProxyModel(new ProgramFormats(dialog));
    // Qt sizes its parts for a small font; here the names take the room, the other columns
    // what their texts need, the places what their names need.
    if (auto *view = dialog->findChild<QTreeView *>(QStringLiteral("treeView"))) {
        view->setItemDelegate(new PaddedCells(view));
        QHeaderView *header = view->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    if (auto *splitter = dialog->findChild<QSplitter *>(QStringLiteral("splitter")))
        splitter->setSizes({260, 960});
    // A child made after Qt's model outlives it, and the thread of it that asks for pictures.
    dialog->setIconProvider(new ProgramIcons(dialog));
    // The folder above the list took its picture before; the same history takes it again.
    dialog->setHistory(dialog->history());
    // Pictures as large as the words beside them.
    for (QAbstractItemView *view : dialog->findChildren<QAbstractItemView *>())
        view->setIconSize(QSize(24, 24));
    if (auto *lookIn = dialog->findChild<QComboBox *>(QStringLiteral("lookInCombo")))
        lookIn->setIconSize(QSize(24, 24));
    for (const ToolPicture &tool : ToolPictures) {
        if (auto *button = dialog->findChild<QToolButton *>(QLatin1String(tool.button)))
            button->setIcon(picture(QLatin1String(tool.picture), tool.dims));
    }
    for (QToolButton *button : dialog->findChildren<QToolButton *>()) {
        button->setIconSize(QSize(28, 28));
        // As tall as the folder box beside them; at the style's larger hint they sat below its top.
        button->setFixedSize(56, 56);
    }
    // Text buttons like the program's others, without the platform's pictures.
    for (QPushButton *button : dialog->findChildren<QPushButton *>())
        button->setIcon(QIcon());
    // A design-canvas size: two thirds of the screen, as large as the other full dialogs.
    dialog->resize(1280, 800);
}

bool isDressed(const QFileDialog *dialog)
{
    return dialog && dialog->property(DressedProperty).toBool();
}

QString folder(QWidget *parent, const QString &title, const QString &start, const QString &objectName)
{
    QFileDialog dialog(parent, title, start);
    dialog.setObjectName(objectName);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dress(&dialog, title);
    return run(dialog);
}

QString saveFile(
    QWidget *parent, const QString &title, const QString &path, const QString &filter, const QString &objectName)
{
    const QFileInfo suggested(path);
    QFileDialog dialog(parent, title, suggested.absolutePath(), filter);
    dialog.setObjectName(objectName);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dress(&dialog, title);
    dialog.selectFile(suggested.fileName());
    return run(dialog);
}

QString openFile(
    QWidget *parent, const QString &title, const QString &folder, const QString &filter, const QString &objectName)
{
    QFileDialog dialog(parent, title, folder, filter);
    dialog.setObjectName(objectName);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dress(&dialog, title);
    return run(dialog);
}

} // namespace KyFilePicker
