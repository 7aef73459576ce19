#pragma once

#include <QColor>
#include <QString>

class QWidget;

// Colours by meaning, radii and the style sheets that recur across forms. A widget gets
// its sheet from its role and its object name, so each sheet is written once here.
namespace Theme {

namespace Color {
#define KY_THEME_COLOR(name, value) inline constexpr const char *name = value;
#include "theme/KyThemeColors.inc"
#undef KY_THEME_COLOR
} // namespace Color

inline constexpr int Radius = 4;

enum Role {
    None,
    DialogPanel,  // dark panel of a dialog, with a thin border
    DialogText,   // the centred, dimmed text of a question
    Title,        // a dialog or section title
    Body,         // ordinary white text
    Tip,          // small dimmed text under a field
    GreyButton,   // secondary action
    BlueButton,   // main action
    TextField,    // line edit on a dark panel
    ActionButton, // the status area's blue button (#1F74FB)
    PopupPanel,   // a popup's frame: dark, rounded, thin border
    PopupHeader,  // a popup's title strip
    LinkButton,   // a flat blue text button
    SmallTip,     // 14 px dimmed text
};

// The application property appScale (1 until the device browser rescales), for painting code.
double scale();
// A length of the design canvas scaled by appScale and truncated.
inline int px(double designPx)
{
    return int(designPx * scale());
}
// A length for a style sheet, in whole pixels (truncated, at least 1 when above 0): Qt ignores
// a fractional "px" value, and the widget falls back to its default font or size.
QString sheetPx(double px);

// The sheet for a widget of `role` named `objectName` (empty for None).
QString styleSheet(Role role, const QString &objectName);
// Sets the widget's sheet from its role and object name.
void apply(QWidget *widget, Role role);

QColor color(const char *name);

// A style sheet whose colours are named: each "@Name" becomes the value of Color::Name. An unknown
// name is logged and left in place, so that Qt drops that one rule instead of painting a guess.
QString sheet(QStringView text);
// The value of the colour called `name`, or nullptr when the theme has none of that name.
const char *colorNamed(QStringView name);

} // namespace Theme

// Composite sheets that a whole form carries on its back widget.
namespace Theme::Sheet {
QString countdown();
QString toast(const QString &background, const QString &color, double fontPx);
// A status-area button: flat, white text, darker while pressed.
QString tipButton();
QString updateInfo();
QString updateProgress();
// Qt's file dialog in the program's look, with rows and buttons sized for a finger.
QString filePicker();
} // namespace Theme::Sheet
