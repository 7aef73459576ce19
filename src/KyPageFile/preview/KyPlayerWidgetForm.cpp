/*
 * Builds the widget tree of the preview pane: a title strip, a fixed video area and a control bar
 * below it. The small helpers create a widget, store it in the form's member and return it, so it
 * can be placed directly in a layout expression. Object names matter twice here: style sheets
 * select by them, and the last step of setupUi() connects the pane's slots through them. The
 * progress slider's style sheet is also defined here, for the pane and the full-screen bar.
 */
#include "controls/KyElementSlider.h"
#include "preview/KyPlayerWidget.h"
#include "preview/KyVolumeWidget.h"
#include "theme/KyLayout.h"
#include "theme/KyTheme.h"

#include <QLabel>
#include <QPushButton>

namespace {

// The member is taken by reference, so the form's pointer is set by the call itself. NoFocus keeps
// a click from taking the keyboard focus away from another widget.
QPushButton *iconButton(QPushButton *&member, const char *name, int w, int h, const QString &sheet)
{
    member = new QPushButton;
    member->setObjectName(QLatin1String(name));
    member->setFixedSize(w, h);
    member->setFocusPolicy(Qt::NoFocus);
    member->setStyleSheet(sheet);
    return member;
}

QLabel *timeLabel(QLabel *&member, const char *name, const QString &text)
{
    member = new QLabel(text);
    member->setObjectName(QLatin1String(name));
    member->setStyleSheet(
        QStringLiteral("font-size:18px;font-weight:500;color:%1;background:transparent;").arg(Theme::Color::TextDim));
    return member;
}

} // namespace

// Theme::sheet() handles the @ names first and arg() then fills %1. The negative margins let the
// handle stand out from the groove: 7 + 8 + 8 gives 23 px of height for a 22 px handle. The
// sub-page is the part already played, left of the handle.
QString KyPlayTime::sliderSheet()
{
    return Theme::sheet(
        QStringLiteral("QSlider::groove:horizontal{height:7px;background:transparent;}"
                       "QSlider::handle:horizontal{image:url(:/icon/res/slider.svg);width:22px;height:22px;"
                       "margin:-8px 0;}"
                       "QSlider::sub-page:horizontal{background:@Text;border-radius:3px;}"
                       "QSlider::add-page:horizontal{background:%1;border-radius:3px;}"))
        .arg(Theme::Color::Panel);
}

void KyPlayerWidgetForm::setupUi(QWidget *pane)
{
    using namespace Layout;
    pane->setObjectName(QStringLiteral("KyPlayerWidget"));
    pane->resize(1078, 800);

    titleLbl = new QLabel;
    titleLbl->setObjectName(QStringLiteral("titleLbl"));
    titleLbl->setFixedHeight(30);
    titleLbl->setStyleSheet(
        QStringLiteral("font-size:24px;font-weight:400;color:%1;border:none;border-left:6px solid %2;"
                       "padding-left:20px;background:transparent;")
            .arg(Theme::Color::Text, Theme::Color::Action));
    widget = new QWidget;
    widget->setObjectName(QStringLiteral("widget"));
    widget->setFixedHeight(76);
    widget->setAttribute(Qt::WA_StyledBackground);
    widget->setStyleSheet(QStringLiteral("#widget{background:%1;}").arg(Theme::Color::Panel));
    Row{Margins{0}, Stretched{titleLbl, 1}}.attachTo(widget);

    // The video area stays unpainted: the player's tile shows through it.
    videoWidget = new QWidget;
    videoWidget->setObjectName(QStringLiteral("videoWidget"));
    videoWidget->setFixedSize(1058, 604);
    musicLab = new QLabel;
    musicLab->setObjectName(QStringLiteral("musicLab"));
    musicLab->setFixedSize(95, 102);
    musicLab->setStyleSheet(QStringLiteral("border-image:url(:/icon/res/musicPlay.svg);"));
    musicWgt = new QWidget;
    musicWgt->setObjectName(QStringLiteral("musicWgt"));
    musicWgt->setAttribute(Qt::WA_StyledBackground);
    musicWgt->setStyleSheet(Theme::sheet(QStringLiteral("#musicWgt{background:@MediaBackground;}")));
    Row{Margins{0}, Stretch{}, Column{Stretch{}, musicLab, Stretch{}}, Stretch{}}.attachTo(musicWgt);
    // The music panel fills the whole video area when visible, so the pane has to hide it for a
    // video or it would lie over the picture.
    Column{Margins{0}, musicWgt}.attachTo(videoWidget);

    iconButton(playBtn, "playBtn", 50, 34,
        QStringLiteral("QPushButton{border:none;background:transparent;image:url(:/icon/res/playButton.svg);}"
                       "QPushButton:checked{image:url(:/icon/res/pauseButton.svg);}"
                       "QPushButton:disabled{opacity:0.4;}"));
    // Being checkable gives the button its two pictures, play when unchecked and pause when
    // checked, and makes clicked carry the new state to on_playBtn_clicked().
    playBtn->setCheckable(true);
    horizontalSlider = new KyElementSlider;
    horizontalSlider->setObjectName(QStringLiteral("slider"));
    horizontalSlider->setFixedHeight(30);
    // The upper end is provisional; the first duration report for the loaded file replaces it with
    // a length in milliseconds.
    horizontalSlider->setRange(0, 100);
    horizontalSlider->setStyleSheet(KyPlayTime::sliderSheet());
    iconButton(volumeBtn, "volumeBtn", 32, 26,
        QStringLiteral("QPushButton{border:none;background:transparent;image:url(:/icon/res/volumeButton.svg);}"));
    // The padding leaves 32 by 34 px for the picture (72 - 40 and 94 - 60), while the button stays
    // clickable over the full 94 px height of the control bar.
    iconButton(maxBtn, "maxBtn", 72, 94,
        QStringLiteral("QPushButton{border:none;background:transparent;image:url(:/icon/res/max.svg);"
                       "padding:30px 20px;}"));

    ctrlWidget = new QWidget;
    ctrlWidget->setObjectName(QStringLiteral("ctrlWidget"));
    ctrlWidget->setFixedHeight(94);
    ctrlWidget->setAttribute(Qt::WA_StyledBackground);
    ctrlWidget->setStyleSheet(QStringLiteral("#ctrlWidget{background:%1;border-radius:4px;}").arg(Theme::Color::Field));
    // The slider takes all spare width. The right margin is 0 because maxBtn brings its own
    // padding to the bar's edge.
    Row{Margins{20, 0, 0, 0}, Spacing{12}, playBtn, Stretched{horizontalSlider, 1},
        timeLabel(currSecLbl, "currSecLbl", QStringLiteral("00:00:00")),
        timeLabel(label_3, "label_3", QStringLiteral("/")),
        timeLabel(totalSecLbl, "totalSecLbl", QStringLiteral("00:00:00")), volumeBtn, maxBtn}
        .attachTo(ctrlWidget);
    widget_3 = new QWidget;
    widget_3->setObjectName(QStringLiteral("widget_3"));
    widget_3->setAttribute(Qt::WA_StyledBackground);
    widget_3->setStyleSheet(QStringLiteral("#widget_3{background:%1;}").arg(Theme::Color::Panel));
    Column{Margins{0, 12, 0, 14}, ctrlWidget, Stretch{}}.attachTo(widget_3);

    // The sizes add up to the pane's 1078 by 800: the video's 1058 plus the margin of 20 across,
    // and 76 + 604 down, which leaves 120 for widget_3, just its 12 + 94 + 14. Change one of these
    // and the others must follow.
    Column{Name{"verticalLayout"}, Margins{0, 0, 20, 0}, Spacing{0}, widget, videoWidget, Stretched{widget_3, 1}}
        .attachTo(pane);
    // Has to come last, because it searches the pane's existing children by object name. Renaming
    // "playBtn", for example, would leave on_playBtn_clicked() unconnected.
    QMetaObject::connectSlotsByName(pane);
}
