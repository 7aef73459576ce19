#pragma once

#include "theme/KyLayout.h"

#include <QCoreApplication>
#include <QString>
#include <functional>

class QComboBox;

// What every settings form shares: its sheet, the shape of a labelled row, the combo box
// popup and the way a save goes out.
namespace KySettingForms {

// The sheet of the forms' stack; the forms inherit it (labels, buttons, combo boxes,
// sliders, radio and check boxes, line edits, progress bars).
QString styleSheet();
// The same rules for the descendants of `scope` only ("#swRight"), for a sheet set high up.
QString styleSheet(const QString &scope);
// Only the rules of the choices (radio buttons, check boxes, list boxes), for a panel that
// lies outside the page and keeps its own fields and buttons.
QString choicesSheet(const QString &scope);

// A right-aligned caption of at least the given width, then the field and a stretch.
inline constexpr int captionWidth = 220;
Layout::Row row(
    QLabel *&caption, const char *objectName, const QString &text, QWidget *field, int width = captionWidth);

// Gives the captions of one column of rows the widest one's width, so that their fields start
// on one line however long a language's caption is.
void alignCaptions(const QList<QLabel *> &captions);

// Sets a sheet on a widget that may have been scaled already: the sheet joins the widget's
// design baseline and is scaled now, so later scalings keep it.
void setLateStyleSheet(QWidget *widget, const QString &sheet);

// A plain list view as popup whose window casts no shadow, so the sheet's 40 px rows apply.
void preparePopup(QComboBox *box);
// Makes, names and prepares a combo box; items are (text, data) pairs.
template<typename Box>
Box *combo(Box *&member, const char *objectName, const QList<QPair<QString, QVariant>> &items = {})
{
    member = new Box;
    member->setObjectName(QString::fromLatin1(objectName));
    for (const auto &item : items)
        member->addItem(item.first, item.second);
    preparePopup(member);
    return member;
}

// The common success text, "Save successed" in the shared context.
QString savedText();
// While the appliance is offline nothing is sent: a command would simply be lost, so the
// user sees "Network not connected" as an error. Online the commands go out and the toast
// shows at once, without waiting for the appliance. Returns whether anything was sent.
bool save(const std::function<void()> &send, const QString &okText = savedText());

} // namespace KySettingForms
