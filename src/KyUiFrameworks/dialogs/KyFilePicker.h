#pragma once

#include <QString>

class QFileDialog;
class QWidget;

// Picking a local file or folder: Qt's own file dialog in the program's dark look, with rows and
// buttons a finger can hit, its own title instead of a window manager's, run under the mask like
// every other dialog. Each returns the chosen path, or an empty text when cancelled.
namespace KyFilePicker {

QString folder(QWidget *parent, const QString &title, const QString &start, const QString &objectName);
// `path` is the suggested file, its folder the one first shown.
QString saveFile(
    QWidget *parent, const QString &title, const QString &path, const QString &filter, const QString &objectName);
QString openFile(
    QWidget *parent, const QString &title, const QString &folder, const QString &filter, const QString &objectName);

// What the three do to their dialog before it runs.
void dress(QFileDialog *dialog, const QString &title);
bool isDressed(const QFileDialog *dialog);

} // namespace KyFilePicker
