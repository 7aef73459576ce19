#pragma once

#include <QColor>
#include <QString>

class QWidget;

// Colours by meaning, radii and the style sheets that recur across forms. A widget gets
// its sheet from its role and its object name, so each sheet is written once here.
namespace Theme {

namespace Color {
inline constexpr const char *Window = "#181818";
inline constexpr const char *Panel = "#242424";
inline constexpr const char *PanelBorder = "#505050";
inline constexpr const char *Field = "#3E3E3E";
inline constexpr const char *FieldPressed = "#2B2B2B";
inline constexpr const char *Accent = "#2174FF"; // the blue of "on" and of the main action
inline constexpr const char *AccentPressed = "#0045B4";
inline constexpr const char *Text = "#FFFFFF";
inline constexpr const char *TextDim = "rgba(255,255,255,0.5)";
inline constexpr const char *TextDisabled = "#88FFFFFF";
inline constexpr const char *Error = "#E75454";
inline constexpr const char *Success = "#07A872";
inline constexpr const char *Warning = "#FFB020";
} // namespace Color

inline constexpr int Radius = 4;

enum Role {
    None,
    DialogPanel, // dark panel of a dialog, with a thin border
    DialogText,  // the centred, dimmed text of a question
    Title,       // a dialog or section title
    Body,        // ordinary white text
    Tip,         // small dimmed text under a field
    GreyButton,  // secondary action
    BlueButton,  // main action
    TextField,   // line edit on a dark panel
};

// The sheet for a widget of `role` named `objectName` (empty for None).
QString styleSheet(Role role, const QString &objectName);
// Sets the widget's sheet from its role and object name.
void apply(QWidget *widget, Role role);

QColor color(const char *name);

} // namespace Theme
