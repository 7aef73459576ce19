/*
 * Builds the password pad's widgets and layouts in code, from the inside out: cells and keys
 * first, then the framed panel around them, then the outer row attached to the pad.
 * KyAdvancePasswd relies on the result, using digits by index as button ids and cells by typing
 * position. Inner widgets must exist before the layout expression that places them.
 */
#include "base/KyAdvancePasswdForm.h"

#include "theme/KyLayout.h"
#include "theme/KyTheme.h"

namespace {
// Stores the new button through the reference, so the form's member is filled by the call itself.
QPushButton *key(QPushButton *&member, int digit)
{
    member = new QPushButton(QString::number(digit));
    member->setObjectName(QStringLiteral("pbN%1").arg(digit));
    member->setFixedSize(80, 80);
    member->setFocusPolicy(Qt::NoFocus);
    return member;
}
} // namespace

void KyAdvancePasswdForm::setupUi(QWidget *pad)
{
    using namespace Layout;
    pad->setObjectName(QStringLiteral("KyAdvancePasswd"));
    pad->setWindowTitle(tr("Form"));
    pad->resize(1644, 960);

    Row cellRow{Margins{0}, Spacing{20}};
    // Array positions start at 0, object names at lb1.
    for (int i = 0; i < 6; ++i) {
        cells[i] = new QLabel;
        cells[i]->setObjectName(QStringLiteral("lb%1").arg(i + 1));
        cells[i]->setAlignment(Qt::AlignCenter);
    }
    widget(wdPasswdBack, "wdPasswdBack", Theme::None,
        Row{Margins{0}, Spacing{20}, Stretched{cells[0], 1}, Stretched{cells[1], 1}, Stretched{cells[2], 1},
            Stretched{cells[3], 1}, Stretched{cells[4], 1}, Stretched{cells[5], 1}});
    wdPasswdBack->setFixedHeight(40);
    // The label rule leaves just a bottom border, so an empty cell shows as an underline.
    wdPasswdBack->setStyleSheet(
        Theme::sheet(u"#wdPasswdBack{background: transparent;border: none;}\nQLabel{border:none;border-bottom: 4px "
                     "solid @SectionMark;font-size:24px;color:@Text;}"));

    pbBackspace = new QPushButton;
    pbBackspace->setObjectName(QStringLiteral("pbBackspace"));
    pbBackspace->setFixedSize(80, 80);
    pbBackspace->setFocusPolicy(Qt::NoFocus);
    // The button's own sheet outranks the panel's QPushButton rules, so the backspace stays
    // transparent and a press swaps its icon only.
    pbBackspace->setStyleSheet(QStringLiteral(
        "QPushButton{icon: url(:/KySetting/images/backspace.svg); background:transparent;icon-size:43px 30px;}\n"
        "QPushButton:pressed{icon: url(:/KySetting/images/backspace-pressed.svg); }"));
    for (int d = 0; d < 10; ++d)
        key(digits[d], d);
    // Digits 1 to 9 fill three rows; 0 sits below 8, with the backspace to its right and the left
    // corner empty. Three 80 px columns and two 40 px gaps take 320 px, within the 662 - 2 * 80 =
    // 502 px inside the panel's margins.
    Grid keys{Name{"gridLayout"}, GridSpacing{40, 40}, Cell{0, 0, digits[1]}, Cell{0, 1, digits[2]},
        Cell{0, 2, digits[3]}, Cell{1, 0, digits[4]}, Cell{1, 1, digits[5]}, Cell{1, 2, digits[6]},
        Cell{2, 0, digits[7]}, Cell{2, 1, digits[8]}, Cell{2, 2, digits[9]}, Cell{3, 1, digits[0]},
        Cell{3, 2, pbBackspace}};

    QWidget *cellsHolder = nullptr;
    QWidget *tipHolder = nullptr;
    widget(wdPasswdBackMain, "wdPasswdBackMain", Theme::None,
        Column{Margins{80}, Spacing{35}, label(label_62, "label_62", Theme::None, tr("输入密码")),
            widget(cellsHolder, "widget", Theme::None, Row{Margins{40, 0, 40, 0}, wdPasswdBack}),
            widget(tipHolder, "widget_3", Theme::None,
                Row{Margins{0}, Stretch{}, label(passwordTips, "passwordTips", Theme::None, tr("密码错误")),
                    Stretch{}}),
            Row{Stretch{}, keys, Stretch{}}, Stretch{}});
    // A fixed height keeps the keys in place when passwordTips is shown or hidden.
    tipHolder->setFixedHeight(30);
    passwordTips->setStyleSheet(Theme::sheet(u"color: @PasswordTip;"));
    label_62->setStyleSheet(
        Theme::sheet(u"border:none;border-left:4px solid @SectionMark;padding-left:10px;margin-bottom:40px;"));
    wdPasswdBackMain->setFixedSize(662, 812);
    // Has the style draw the background and border that the sheet gives this plain container.
    wdPasswdBackMain->setAttribute(Qt::WA_StyledBackground);
    wdPasswdBackMain->setStyleSheet(
        Theme::sheet(u"#wdPasswdBackMain{border: 2px solid @Field;}\nQPushButton{background: @Field;border-radius: "
                     "5px;font-size: 24px;font-weight: 500;color: @Text;}\nQPushButton:pressed{background:@Action;}"));
    // Equal stretches on both sides centre the fixed-size panel.
    widget(wdBack, "wdBack", Theme::None,
        Row{Name{"horizontalLayout_20"}, Margins{0, 0, 0, 20}, Stretch{}, wdPasswdBackMain, Stretch{}});
    Column{Margins{0}, wdBack}.attachTo(pad);
}
