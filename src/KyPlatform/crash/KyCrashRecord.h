#pragma once

#include <QByteArray>

// What a crash leaves behind: the signal, the backtrace and the scope at that moment, written
// by the signal handler with nothing but write(2) into a file opened beforehand.
namespace KyCrashRecord {

// Opens the record file and installs the handlers for the fatal signals.
bool install(const QByteArray &path);
// The scope text the handler writes after the backtrace (tags, user, contexts).
void setScope(const QByteArray &text);

} // namespace KyCrashRecord
