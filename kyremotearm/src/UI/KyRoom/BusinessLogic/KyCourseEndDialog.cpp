/*
 * Builds a fixed-size question with three exclusive choices and closes it either through a button
 * or through a one-second timer. The ids in the button group are the minutes themselves, so the
 * reminder text and minutes() both work straight from the id. Continue rejects, while End and an
 * expired countdown accept, and the owner tells the cases apart by the dialog's result code. The
 * countdown starts in the constructor, not when the dialog is shown.
 */
#include "BusinessLogic/KyCourseEndDialog.h"

#include "KyRemoteButtons.h"
#include "theme/KyLayout.h"
#include "theme/KyTheme.h"

#include <QButtonGroup>
#include <QLabel>

void KyCourseEndDialogForm::setupUi(QDialog *dialog)
{
    using namespace Layout;
    dialog->setObjectName(QStringLiteral("KyCourseEndDialog"));
    dialog->setFixedSize(515, 370);
    closeButton = new KyImageButton(QStringLiteral(":/kyremote/images/btn_close"));
    closeButton->setObjectName(QStringLiteral("closeButton"));
    // An explicit hide() outlasts the later insertion into the layout, so the button stays unseen
    // although the constructor connects it.
    closeButton->hide();
    // Taking the member pointer by reference lets one expression fill the form's field and hand
    // the new widget to the layout tree below.
    const auto radio = [](KyRadioButton *&member, const char *name, const QString &text) {
        member = new KyRadioButton;
        member->setObjectName(QString::fromLatin1(name));
        member->setText(text);
        member->setTextStyle(18, Theme::color(Theme::Color::Text));
        member->setIconName(QStringLiteral(":/kyroom/images/users/radio_bc"));
        // The checked state lives in the inner image button, not in the radio widget around it;
        // that is why the constructor puts the image buttons into the group.
        member->imageButton()->setCheckable(true);
        member->imageButton()->setObjectName(QString::fromLatin1(name) + QStringLiteral("Icon"));
        return member;
    };
    const auto textButton = [](KyTextButton *&member, const char *name, const QString &text, const char *background) {
        member = new KyTextButton;
        member->setObjectName(QString::fromLatin1(name));
        member->setText(text);
        member->setFixedSize(200, 60);
        member->setBorderWidth(0);
        member->setFontSize(20);
        member->setTextColor(Theme::color(Theme::Color::Text));
        member->setBackgroundColor(QColor(QString::fromLatin1(background)));
        // The pressed colour equals the normal one, so a press does not change the background.
        member->setPressedBackgroundColor(QColor(QString::fromLatin1(background)));
        member->updateStyleSheet();
        return member;
    };
    Column{Margins{5}, Spacing{0},
        widget(widgetInner, "WidgetInner", Theme::None,
            Column{Margins{42, 55, 42, 40}, Spacing{0}, Aligned{closeButton, Qt::AlignRight},
                wrapped(Layout::label(questionLabel, "questionLabel", Theme::None,
                    KyCourseEndDialog::tr("The interaction is over. Do you want to continue?"), Qt::AlignCenter)),
                Space{45},
                Row{Margins{0}, Spacing{30}, Stretch{}, radio(radio15, "radio15", QObject::tr("15Min")),
                    radio(radio30, "radio30", QObject::tr("30Min")), radio(radio60, "radio60", QObject::tr("60Min")),
                    Stretch{}},
                Space{45},
                wrapped(Layout::label(remindLabel, "remindLabel", Theme::None,
                    KyCourseEndDialog::tr("Remind me again in 15 minutes"), Qt::AlignCenter)),
                Space{30},
                Row{Margins{0}, Spacing{20},
                    textButton(
                        continueButton, "continueButton", KyCourseEndDialog::tr("Continue"), Theme::Color::Field),
                    textButton(endButton, "endButton",
                        KyCourseEndDialog::tr("End(%1s)").arg(KyCourseEndDialog::CountdownS), Theme::Color::Accent)},
                Stretch{}})}
        .attachTo(dialog);
    widgetInner->setStyleSheet(
        Theme::sheet(u"QWidget#WidgetInner{background: @Panel;border-radius: 4px;border: 1px solid @PanelBorder;}"));
    questionLabel->setStyleSheet(Theme::sheet(u"font-size: 20px;color: @TextDim;font-weight: 400;"));
    remindLabel->setStyleSheet(Theme::sheet(u"font-size: 20px;color: @TextDim;"));
}

KyCourseEndDialog::KyCourseEndDialog(QWidget *parent) : KyBaseStyleWidget(parent)
{
    ui.setupUi(this);
    m_endButton = ui.endButton;
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    // The second argument is the extension in minutes. minutes() returns this id unchanged, so a
    // new choice needs its length as its id, and the id must be above 0.
    m_group->addButton(ui.radio15->imageButton(), 15);
    m_group->addButton(ui.radio30->imageButton(), 30);
    m_group->addButton(ui.radio60->imageButton(), 60);
    // Checked before idToggled is connected, so onButtonToggled does not run for it; the label
    // already says 15 minutes from setupUi and must agree with this default.
    ui.radio15->imageButton()->setChecked(true);
    connect(ui.closeButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui.continueButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui.endButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_group, &QButtonGroup::idToggled, this, &KyCourseEndDialog::onButtonToggled);
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &KyCourseEndDialog::slotEndTimeout);
    m_timer.start();
}

int KyCourseEndDialog::minutes() const
{
    const int id = m_group->checkedId();
    // checkedId() is -1 when no button is checked; the default of 15 then applies, so callers
    // never get a zero or negative interval.
    return id > 0 ? id : 15;
}

void KyCourseEndDialog::onButtonToggled(int id, bool checked)
{
    // A change of choice toggles two buttons. Going from 15 to 30 reports 15 as unchecked, which
    // is ignored, and 30 as checked, which writes the text.
    if (checked && m_group->button(id))
        ui.remindLabel->setText(tr("Remind me again in %1 minutes").arg(id));
}

void KyCourseEndDialog::slotEndTimeout()
{
    // The zero is shown for a full second before the dialog closes: from 900, the 900th tick
    // writes 0 and the 901st accepts. The timer stops first so that no later tick can accept
    // again.
    if (m_countdown < 1) {
        m_timer.stop();
        accept();
        return;
    }
    --m_countdown;
    if (m_endButton)
        m_endButton->setText(tr("End(%1s)").arg(m_countdown));
}
