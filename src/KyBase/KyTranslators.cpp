/*
 * Holds the current pair of translators in one function static and swaps both at each install.
 * Qt's catalogue is installed first and the program's last: Qt asks the latest translator first,
 * so the program's wording wins where both have a text.
 */
#include "KyTranslators.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace KyTranslators {

namespace {
struct Installed
{
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
    bool qtLoaded = false;
};

Installed &installed()
{
    static Installed current;
    return current;
}

// The slot gets a fresh, empty translator, so a failed load leaves nothing of the former language
// behind.
void renew(std::unique_ptr<QTranslator> &slot)
{
    if (slot)
        QCoreApplication::removeTranslator(slot.get());
    slot = std::make_unique<QTranslator>();
}
} // namespace

QString programCatalogue(const QString &language)
{
    return QStringLiteral(":/KyPageMainTrans/trans/KyNvrGui_%1.qm").arg(language);
}

bool install(const QString &language)
{
    Installed &now = installed();
    renew(now.program);
    renew(now.qt);
    // "qtbase_zh_CN", else "qtbase_zh": Qt ships some languages without their country.
    now.qtLoaded = now.qt->load(QStringLiteral("qtbase_") + language,
        QLibraryInfo::location(QLibraryInfo::TranslationsPath), QStringLiteral("_"));
    if (now.qtLoaded)
        QCoreApplication::installTranslator(now.qt.get());
    // The former catalogue is already gone here, so after a failed load the program's texts appear
    // untranslated.
    const bool ok = now.program->load(programCatalogue(language));
    if (ok)
        QCoreApplication::installTranslator(now.program.get());
    return ok;
}

bool qtCatalogueLoaded()
{
    return installed().qtLoaded;
}

} // namespace KyTranslators
