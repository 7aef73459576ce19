#pragma once

#include <QString>

// The program's catalogue of one language and, beside it, Qt's own (the labels of Qt's file
// dialog and other built-in texts). Installing again replaces both.
namespace KyTranslators {

// The program's merged catalogue of `language` ("zh_CN", "en_US", ...).
QString programCatalogue(const QString &language);

// Installs the two catalogues of `language`, removing those installed before. True when the
// program's catalogue loaded; Qt's is optional, since a machine may lack it.
bool install(const QString &language);

// Whether Qt's own catalogue of the installed language was found.
bool qtCatalogueLoaded();

} // namespace KyTranslators
