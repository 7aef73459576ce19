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
inline constexpr const char *Action = "#1F74FB";      // buttons and marks of the status area
inline constexpr const char *PanelHeader = "#343434"; // title strip of a popup
inline constexpr const char *Backdrop = "#1A1A1A";    // full-window layers (screen lock)
inline constexpr const char *Pressed = "#242424";
inline constexpr const char *Caution = "#E8B500";   // battery between 11 and 20 %
inline constexpr const char *Countdown = "#D54941"; // seconds before an automatic shutdown
inline constexpr const char *BarOff = "#6B6B6B";
inline constexpr const char *Connecting = "#5DA334";
inline constexpr const char *Link = "#309CFF";
inline constexpr const char *FieldDisabled = "#545454";
inline constexpr const char *TextSoft = "rgba(255,255,255,0.55)";
// The device browser's cards and table.
inline constexpr const char *DeviceOnline = "#2BA471";
inline constexpr const char *DeviceOffline = "#8CFFFFFF";
inline constexpr const char *CardText = "#E5FFFFFF";
inline constexpr const char *CardPill = "#19FFFFFF"; // white at alpha 25
inline constexpr const char *Remove = "#D54941";
inline constexpr const char *Favourite = "#366EF4";
inline constexpr const char *RowLine = "#4B4B4B";    // line under a list row
inline constexpr const char *TrackEmpty = "#1A2A60"; // unfilled part of a progress track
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

} // namespace Theme

// Composite sheets that a whole form carries on its back widget.
namespace Theme::Sheet {
QString countdown();
QString toast(const QString &background, const QString &color, double fontPx);
// A status-area button: flat, white text, darker while pressed.
QString tipButton();
QString updateInfo();
QString updateProgress();
// Every scroll bar of the program: a thin rounded handle on no track, without arrows.
QString scrollBars();
// Qt's file dialog in the program's look, with rows and buttons sized for a finger.
QString filePicker();
} // namespace Theme::Sheet
