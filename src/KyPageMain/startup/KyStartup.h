#pragma once

#include <QLocale>
#include <QSize>
#include <QString>

// Process start-up: command line, folders, settings, logging, scale, the application object,
// the controller, the overlays and the main window.
namespace KyStartup {
int run(int argc, char *argv[]);
// "QT_SCALE_FACTOR" for a primary screen of this size, never below 1.
double screenScale(const QSize &screen);
QLocale::Language localeLanguage(const QString &language);
} // namespace KyStartup
