#pragma once

#include <QJsonArray>
#include <QStringList>

namespace KyJourney {

class Program;

// The program's audit of what it shows now (clipped one-line texts, Han characters, widgets
// that the platform's style draws; see the test port), judged for a language: Han characters
// are wrong on an English, Italian or Korean screen. Returns the findings that no allowance of
// KyJourneyAudit.cpp covers, one line each, and appends every finding, allowed or not, to
// `all` when given.
QStringList unfinished(Program &program, const QString &language, QJsonArray *all = nullptr);

} // namespace KyJourney
