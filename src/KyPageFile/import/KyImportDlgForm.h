#pragma once

#include <QCoreApplication>

class BreadcrumbsWidget;
class QDialog;
class QLabel;
class QListView;
class QPixmap;
class QListWidget;
class QPushButton;
class QWidget;

// The face shared by both picture-import dialogs: the drive's listing on the left, the
// chosen pictures on the right, Cancel and the import button below.
struct KyImportDlgForm
{
    Q_DECLARE_TR_FUNCTIONS(KyImportDlg)
public:
    QWidget *widget = nullptr;
    QWidget *widget_2 = nullptr;
    QLabel *label = nullptr;
    QWidget *widget_3 = nullptr;
    BreadcrumbsWidget *pathWidget = nullptr;
    QLabel *label_4 = nullptr;
    QListView *fileListWidget = nullptr;
    QWidget *localWidget = nullptr;
    QLabel *label_2 = nullptr;
    QLabel *label_3 = nullptr;
    QListWidget *listWidget = nullptr;
    QPushButton *cancelBtn = nullptr;
    QPushButton *uploadBtn = nullptr;

    void setupUi(QDialog *dialog);
};

// Item roles of both import dialogs.
namespace KyImport {
enum Role {
    ImportPathRole = Qt::UserRole + 1,      // a chosen picture's full path (selected list)
    ImportFileInfoRole = Qt::UserRole + 10, // the row's entry record
    ImportIconRole = Qt::UserRole + 11,     // the row's icon as a QPixmap
};
// The row icon of a folder or a picture.
QPixmap icon(bool isDir);
// A name that the import takes: .jpg or .png in any case.
bool isPicture(const QString &name);
// Look and touch of both lists: icon size, no focus, per-pixel kinetic scrolling.
void setUpList(QListView *view, bool scrollBars);
} // namespace KyImport
