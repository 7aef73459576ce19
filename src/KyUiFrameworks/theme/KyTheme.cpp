/*
 * Produces the program's style sheets and colours. For a fixed role, styleSheet writes a sheet
 * that selects one object name, and apply sets it on the widget of that name. For a hand-written
 * sheet, sheet replaces each @name with the value that colorNamed finds in the colour table. scale
 * and sheetPx deal with sizes: one reads the application's scale factor, the other writes a pixel
 * count as text.
 */
#include "theme/KyTheme.h"

#include <QCoreApplication>
#include <QDebug>
#include <QVariant>
#include <QWidget>

namespace Theme {

namespace {

QString button(const QString &id, const char *bg, const char *pressed)
{
    // Each arg call fills the lowest placeholders still open, so the order of the calls matters:
    // id and the two backgrounds take %1 to %3, the radius %4 and the last three colours %5 to %7.
    // The radius needs a call of its own because the form with several arguments takes only
    // strings.
    return QStringLiteral("#%1{background: %2;border-radius: %4px;font-size: 20px;font-weight: 500;"
                          "color: %5;padding: 0px;outline: 0px;border: none;}\n"
                          "#%1:pressed{background: %3;}\n"
                          "#%1:disabled{color: %6;background: %7;}")
        .arg(id, QLatin1String(bg), QLatin1String(pressed))
        .arg(Radius)
        .arg(QLatin1String(Color::Text), QLatin1String(Color::TextDisabled), QLatin1String(Color::Field));
}

} // namespace

// The id must be the widget's object name, otherwise the selector matches nothing. Selecting by
// name also keeps the rules from reaching the widget's children.
QString styleSheet(Role role, const QString &id)
{
    switch (role) {
    case None:
        return {};
    case DialogPanel:
        return QStringLiteral("#%1{background: %2;border-radius: %3px;border: 1px solid %4;}")
            .arg(id, QLatin1String(Color::Panel))
            .arg(Radius)
            .arg(QLatin1String(Color::PanelBorder));
    case DialogText:
        return QStringLiteral("#%1{font-size: 20px;font-weight: 400;color: %2;}")
            .arg(id, QLatin1String(Color::TextDim));
    case Title:
        return QStringLiteral("#%1{font-size: 24px;font-weight: 500;color: %2;}").arg(id, QLatin1String(Color::Text));
    case Body:
        return QStringLiteral("#%1{font-size: 20px;color: %2;}").arg(id, QLatin1String(Color::Text));
    case Tip:
        return QStringLiteral("#%1{font-size: 20px;color: %2;}").arg(id, QLatin1String(Color::TextDim));
    case GreyButton:
        return button(id, Color::Field, Color::FieldPressed);
    case BlueButton:
        return button(id, Color::Accent, Color::AccentPressed);
    case TextField:
        return QStringLiteral(
            "#%1{background: %2;border-radius: %3px;color: %4;font-size: 20px;padding-left: 20px;border: none;}")
            .arg(id, QLatin1String(Color::Field))
            .arg(Radius)
            .arg(QLatin1String(Color::Text));
    case ActionButton:
        return button(id, Color::Action, Color::AccentPressed);
    case PopupPanel:
        return QStringLiteral("#%1{background: %2;border-radius: %3px;border: 1px solid %4;}")
            .arg(id, QLatin1String(Color::Panel))
            .arg(Radius)
            .arg(QLatin1String(Color::PanelBorder));
    case PopupHeader:
        // A single arg fills both places of %3, so the two top corners are rounded alike and the
        // bottom ones stay square.
        return QStringLiteral("#%1{background: %2;border-top-left-radius: %3px;border-top-right-radius: %3px;}")
            .arg(id, QLatin1String(Color::PanelHeader))
            .arg(Radius);
    case LinkButton:
        return QStringLiteral("#%1{background: transparent;border: none;color: %2;font-size: 16px;padding: 0px;}")
            .arg(id, QLatin1String(Color::Action));
    case SmallTip:
        return QStringLiteral("#%1{font-size: 14px;color: %2;}").arg(id, QLatin1String(Color::TextSoft));
    }
    return {};
}

double scale()
{
    bool ok = false;
    // A property that is missing, not a number, zero or negative gives 1.0, so callers can
    // multiply or divide by the result.
    const double s = qApp ? qApp->property("appScale").toDouble(&ok) : 1.0;
    return ok && s > 0 ? s : 1.0;
}

QString sheetPx(double px)
{
    // The fraction is dropped, but a positive size does not vanish: 12.9 gives 12, 0.4 gives 1 and
    // 0 stays 0.
    const int whole = int(px);
    return QString::number(px > 0 ? qMax(1, whole) : whole);
}

void apply(QWidget *widget, Role role)
{
    // The object name is read now, so it must be set before this call; a later rename leaves the
    // sheet selecting the old name.
    if (widget && role != None)
        widget->setStyleSheet(styleSheet(role, widget->objectName()));
}

QColor color(const char *name)
{
    return QColor(QString::fromLatin1(name));
}

const char *colorNamed(QStringView name)
{
    struct Named
    {
        const char *name;
        const char *value;
    };
    // The included list is expanded with the macro above it, which turns each entry into its name
    // as a string and its value. The lookup is exact, including upper and lower case.
    static constexpr Named table[] = {
#define KY_THEME_COLOR(name, value) {#name, value},
#include "theme/KyThemeColors.inc"
#undef KY_THEME_COLOR
    };
    for (const Named &entry : table) {
        if (name == QLatin1String(entry.name))
            return entry.value;
    }
    return nullptr;
}

QString sheet(QStringView text)
{
    QString out;
    out.reserve(text.size() + 64);
    qsizetype i = 0;
    while (i < text.size()) {
        // Text before the next @ is copied as it is. In "color: @Text;" the name read is Text, and
        // the loop goes on at the semicolon.
        const qsizetype at = text.indexOf(QLatin1Char('@'), i);
        if (at < 0) {
            out += text.mid(i);
            break;
        }
        out += text.mid(i, at - i);
        qsizetype end = at + 1;
        // The name runs on through letters, digits and underscores, so some other character has to
        // separate it from the text that follows.
        while (end < text.size() && (text[end].isLetterOrNumber() || text[end] == QLatin1Char('_')))
            ++end;
        const QStringView name = text.mid(at + 1, end - at - 1);
        if (const char *value = colorNamed(name)) {
            out += QLatin1String(value);
        } else {
            qWarning() << "Theme: a style sheet names an unknown colour" << name.toString();
            // An unknown name stays in the output with its @. A lone @ has an empty name and ends
            // up here too; end is already past it, so the loop moves on.
            out += text.mid(at, end - at);
        }
        i = end;
    }
    return out;
}

} // namespace Theme
