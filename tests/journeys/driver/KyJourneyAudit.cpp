/*
 * Asks the running program for an audit of its screen and turns each finding that no allowance
 * covers into one line of text. The program only reports; the judgement is made here, from the
 * language and the table of allowances. An empty result therefore means that nothing unfinished
 * was found, which is why a failed request has to yield a line of its own.
 */
#include "KyJourneyAudit.h"

#include "KyJourney.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QRegularExpression>
#include <vector>

namespace {

// What the checks may find and a customer would not call unfinished. Patterns are regular
// expressions over the finding's widget class, widget path and text (empty: any); languages are
// codes separated by spaces (empty: all).
struct Allowance
{
    // Compared as a whole string, unlike the three patterns below; empty matches any check.
    const char *check;
    const char *widgetClass;
    const char *path;
    const char *text;
    const char *languages;
    const char *reason;
};

// The one list of allowances, each with its reason.
const std::vector<Allowance> allowances = {
    {"native", "^KyLayoutButton$", "", "", "", "paints its own pictogram; the style draws none of it"},
    {"native", "^KySwitchBtn$", "", "", "", "paints its own switch; the style draws none of it"},
};

bool covers(const Allowance &a, const QJsonObject &finding, const QString &language)
{
    const auto matches = [](const char *pattern, const QString &value) {
        // The search is not anchored, so a pattern without ^ and $ also hits a part of the value:
        // "Button" would cover "KyButtonBox".
        return !*pattern || QRegularExpression(QString::fromUtf8(pattern)).match(value).hasMatch();
    };
    return (!*a.check || finding.value("check").toString() == QLatin1String(a.check))
        && matches(a.widgetClass, finding.value("class").toString())
        && matches(a.path, finding.value("path").toString()) && matches(a.text, finding.value("text").toString())
        && (!*a.languages || QString::fromLatin1(a.languages).split(' ').contains(language));
}

} // namespace

namespace KyJourney {

QStringList unfinished(Program &program, const QString &language, QJsonArray *all)
{
    const QJsonObject answer = program.request({{QStringLiteral("cmd"), QStringLiteral("audit")}}, 15000);
    if (!answer.value("ok").toBool())
        return {QStringLiteral("no audit: ") + answer.value("error").toString()};
    // Chinese and Japanese screens are written in Han characters.
    const bool hanIsWrong = !language.startsWith("zh") && !language.startsWith("ja");
    QStringList out;
    for (const QJsonValue &value : answer.value("findings").toArray()) {
        QJsonObject finding = value.toObject();
        // Dropped ahead of the append below, so for these languages a "han" finding reaches
        // neither the result nor `all`.
        if (finding.value("check").toString() == QLatin1String("han") && !hanIsWrong)
            continue;
        const auto allowedBy = [&](const auto &list) {
            for (const Allowance &a : list) {
                if (covers(a, finding, language))
                    return QString::fromUtf8(a.reason);
            }
            // An empty reason stands for "not covered", so a row of the table needs a reason text
            // to have any effect.
            return QString();
        };
        const QString reason = allowedBy(allowances);
        if (all) {
            finding.insert("language", language);
            finding.insert("allowed", reason);
            all->append(finding);
        }
        if (reason.isEmpty()) {
            QString line = finding.value("check").toString() + ' ' + finding.value("path").toString();
            // With needPx 120 and boxPx 96 this adds " (120 px in 96)".
            if (finding.contains("needPx"))
                line += QStringLiteral(" (%1 px in %2)")
                            .arg(finding.value("needPx").toInt())
                            .arg(finding.value("boxPx").toInt());
            if (!finding.value("text").toString().isEmpty())
                line += QStringLiteral(": \"%1\"").arg(finding.value("text").toString());
            out << line;
        }
    }
    return out;
}

} // namespace KyJourney
