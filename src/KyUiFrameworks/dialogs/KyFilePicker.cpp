#include "dialogs/KyFilePicker.h"

#include "overlays/KyOverlayHost.h"
#include "theme/KyTheme.h"

#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSplitter>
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
    // Qt sizes its parts for a small font; here the names take the room, the other columns
    // what their texts need, the places what their names need.
    if (auto *view = dialog->findChild<QTreeView *>(QStringLiteral("treeView"))) {
        QHeaderView *header = view->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    if (auto *splitter = dialog->findChild<QSplitter *>(QStringLiteral("splitter")))
        splitter->setSizes({260, 960});
    for (QToolButton *button : dialog->findChildren<QToolButton *>())
        button->setIconSize(QSize(28, 28));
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
