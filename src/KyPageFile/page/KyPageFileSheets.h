#pragma once

#include <QString>

// The file page's own style sheets, written once.
namespace KyFileSheet {
QString titleButton();
QString tabButton(const QString &icon, const QString &checkedIcon);
QString toolBar();
QString toolButton();
QString selectAllFile();
QString recycleBar();
QString smallToolButton();
QString recycleButton();
QString hint();
QString placeholder();
QString panel(const char *objectName);
} // namespace KyFileSheet
