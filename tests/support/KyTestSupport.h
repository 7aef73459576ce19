#pragma once

#include <QString>
#include <functional>

class QLabel;
class QWidget;

namespace KyTest {

// Installs the program's embedded catalogue for a language ("en_US", "zh_CN", ...) and Qt's own beside it.
bool useLanguage(const QString &language);

// Renders a widget (and its children) into build/screenshots/NAME.png; returns the path.
QString screenshot(QWidget *widget, const QString &name);

// Makes `backdrop` the player's container as the main window lays it under every page, in the
// panel colour, sized `size`: a page's video areas are holes onto it, and a page shown alone
// would show the bare window's light grey through them. Shoot the backdrop with the page on it.
void asPlayerContainer(QWidget *backdrop, int width, int height);

// The five languages of the program.
QStringList languages();

// Why a label's text does not fit the box it is drawn in, as its font and width make it (one
// line wider than the box, a wrapped text taller than it, a word wider than a line); empty
// when it fits.
QString clipped(const QLabel *label);
// What is cut under `root`, among the texts shown with it: each label that clipped() finds cut,
// and each check box or radio button narrower than its text needs or running past the edge of
// a widget around it; empty when all fit.
QString clippedTexts(const QWidget *root);

// The widgets under `root` (itself included) whose style sheet still holds a colour's "@Name":
// it skipped the theme's substitution, and Qt drops every rule that carries it. "Class name" each.
QStringList unresolvedSheets(const QWidget *root);

// While it lives, collects the theme's warnings that a sheet named a colour the theme lacks.
class UnknownColours
{
public:
    UnknownColours();
    ~UnknownColours();
    UnknownColours(const UnknownColours &) = delete;
    UnknownColours &operator=(const UnknownColours &) = delete;
    QStringList found() const;
};

// Waits, processing events, until the condition holds or the time runs out.
bool waitFor(const std::function<bool()> &condition, int timeoutMs = 5000);

} // namespace KyTest
