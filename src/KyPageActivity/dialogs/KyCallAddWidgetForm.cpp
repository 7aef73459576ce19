/*
 * Lays out the name and address dialog and styles it. The two inputs are prepared first, then one
 * layout expression creates the other widgets and stores them in the struct; the sheets and the
 * slot connections follow, as both go by object name. The error labels are filled with their
 * messages here, and KyCallAddWidget takes the texts from them.
 */
#include "dialogs/KyCallAddWidgetForm.h"
#include "theme/KyTheme.h"

#include "dialogs/KyCallDialogStyle.h"
#include "theme/KyLayout.h"

#include <QLineEdit>

void KyCallAddWidgetForm::setupUi(QWidget *window)
{
    using namespace Layout;
    window->setObjectName(QStringLiteral("KyCallAddWidget"));
    window->resize(480, 503);
    auto *name = make(lineEdit, "lineEdit");
    // The limit also holds for setText: a stored name of 20 characters would be cut to its first
    // 18.
    name->setMaxLength(18);
    name->setPlaceholderText(tr("Please enter a Username"));
    name->setFixedHeight(60);
    auto *address = make(lineEdit_2, "lineEdit_2");
    address->setMaxLength(15);
    address->setPlaceholderText(tr("Please enter the Call Address"));
    address->setFixedHeight(60);
    // Each icon carries its own sheet with its own name as selector; border-image stretches the
    // picture to the fixed size w x h.
    const auto icon = [](QWidget *&member, const char *objectName, const char *resource, int w, int h) {
        member = new QWidget;
        member->setObjectName(QString::fromLatin1(objectName));
        member->setFixedSize(w, h);
        member->setStyleSheet(
            QStringLiteral("#%1{border-image:url(%2);}").arg(QLatin1String(objectName), QLatin1String(resource)));
        return member;
    };

    // The panel of 462 x 485 plus 9 on each side gives the window's 480 x 503, so change them
    // together. Across, margins of 20 leave 462 - 40 = 422, which is just what the buttons and
    // their gap take: 200 + 22 + 200.
    Column{Margins{9},
        fixed(
            Layout::widget(widget, "widget", Theme::None,
                Column{fixedHeight(Layout::label(label, "label", Theme::None, tr("Add New")), 76),
                    Layout::widget(widget_2, "widget_2", Theme::None,
                        Column{Margins{20, 20, 20, 30}, Spacing{8},
                            Row{Spacing{10},
                                icon(widget_3, "widget_3", ":/KyPageActivity/images/res/nameIcon.svg", 22, 24),
                                Layout::label(label_2, "label_2", Theme::None, tr("Username")), Stretch{}},
                            name,
                            Layout::label(label_4, "label_4", Theme::None, tr("Username cannot be empty"),
                                Qt::AlignRight | Qt::AlignVCenter),
                            Row{Spacing{10},
                                icon(widget_4, "widget_4", ":/KyPageActivity/images/res/ipIcon.svg", 24, 24),
                                Layout::label(label_3, "label_3", Theme::None, tr("Call Address")), Stretch{}},
                            address,
                            Layout::label(label_5, "label_5", Theme::None, tr("Call address cannot be empty"),
                                Qt::AlignRight | Qt::AlignVCenter),
                            Stretch{},
                            Row{Stretch{}, fixed(button(pushButton, "pushButton", tr("Cancel"), Theme::None), 200, 60),
                                Space{22}, fixed(button(pushButton_2, "pushButton_2", tr("OK"), Theme::None), 200, 60),
                                Stretch{}}})}),
            462, 485)}
        .attachTo(window);

    // The arg call binds to the Theme::sheet part alone, not to the whole sum: there %1 is the bar
    // beside the title and %2 the error text. The other parts arrive already filled in.
    widget->setStyleSheet(KyCallDialogStyle::panelSheet(QStringLiteral("widget"))
        + Theme::sheet(QStringLiteral("#label{font-size:24px;color:@Text;border:none;border-left:4px solid %1;"
                                      "padding-left:26px;border-radius:0px;}"
                                      "#widget_2{border:none;border-top:1px solid @DividerFaint;border-radius:0px;}"
                                      "#label_2,#label_3{font-size:18px;color:@Text;border:none;}"
                                      "#label_4,#label_5{font-size:18px;color:%2;border:none;}"))
              .arg(QLatin1String(Theme::Color::Action), QLatin1String(Theme::Color::Error))
        + KyCallDialogStyle::buttonSheet(QStringLiteral("pushButton"))
        + KyCallDialogStyle::buttonSheet(QStringLiteral("pushButton_2")));
    // The inputs start empty, hence true; KyCallAddWidget sets the sheet again when the text
    // changes.
    for (QLineEdit *edit : {lineEdit, lineEdit_2})
        edit->setStyleSheet(KyCallDialogStyle::inputSheet(edit->objectName(), true));
    // Needs the finished tree: pushButton and pushButton_2 are matched with the on_..._clicked
    // slots of the window.
    QMetaObject::connectSlotsByName(window);
}
