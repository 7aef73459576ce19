#include "dialogs/KyDeviceBatteryTip.h"
#include "theme/KyTheme.h"

#include "theme/KyLayout.h"

#include <QStackedWidget>
#include <QTimer>

namespace {
const char *const PanelStyle
    = "QWidget#backWidget{background-color:%1;border-radius:%2px;border:%3px solid @PanelBorder;}";
const char *const LabelStyle = "QLabel{border:none;font-size: %2px;color:%1}";
const char *const ButtonStyle = "QPushButton{background:@Action;font-size:24px;color:@Text;border:none;"
                                "border-radius:%1px}QPushButton:pressed{background:@AccentPressed}";
} // namespace

KyDeviceBatteryTip::KyDeviceBatteryTip(QWidget *parent, bool lightStyle) : QWidget(parent), m_light(lightStyle)
{
    buildForm();
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
}

KyDeviceBatteryTip::~KyDeviceBatteryTip()
{
    if (m_timer)
        m_timer->stop();
}

void KyDeviceBatteryTip::buildForm()
{
    using namespace Layout;
    setObjectName(QStringLiteral("KyDeviceBatteryTip"));
    setWindowTitle(tr("Form"));
    QWidget *tip20 = nullptr, *tip5 = nullptr;
    make(stackedWidget, "stackedWidget");
    // The notices wrap inside the panel: at 24 px a translated sentence is wider than it.
    stackedWidget->addWidget(Layout::widget(tip20, "tip_20", Theme::None,
        Column{Stretch{},
            wrapped(label(text_20, "text_20", Theme::None, tr("电量低于20%，请尽快充电"), Qt::AlignCenter)),
            Stretch{}}));
    stackedWidget->addWidget(Layout::widget(tip5, "tip_5", Theme::None,
        Column{Stretch{}, wrapped(label(text_5_1, "text_5_1", Theme::None, tr("电量低于10%，"), Qt::AlignCenter)),
            // The seconds on a line of their own, between the two halves of the sentence.
            label(text_5_2, "text_5_2", Theme::None, QStringLiteral("120s"), Qt::AlignCenter),
            wrapped(label(text_5_3, "text_5_3", Theme::None, tr("后自动关机"), Qt::AlignCenter)), Stretch{}}));
    Row{Stretch{},
        Column{Stretch{},
            fixed(Layout::widget(backWidget, "backWidget", Theme::None,
                      Column{Margins{18, 0, 18, 30}, Stretched{stackedWidget, 1},
                          Row{Stretch{}, fixed(button(pushButton, "pushButton", tr("确定"), Theme::None), 180, 60),
                              Stretch{}}}),
                468, 318),
            Stretch{}},
        Stretch{}}
        .attachTo(this);
}

void KyDeviceBatteryTip::init()
{
    using namespace Layout;
    QLabel *lead = nullptr, *tail = nullptr;
    m_corner = Layout::widget(m_corner, "toast", Theme::None,
        Row{Margins{24, 0, 24, 0},
            fixedHeight(label(lead, "cornerLead", Theme::None, QStringLiteral("%1,").arg(tr("Battery level below 5%")),
                            Qt::AlignRight | Qt::AlignVCenter),
                30),
            fixedHeight(
                label(m_cornerSeconds, "cornerSeconds", Theme::None, QStringLiteral("120s"), Qt::AlignCenter), 30),
            fixedHeight(label(tail, "cornerTail", Theme::None, tr("Automatic shutdown afterwards"),
                            Qt::AlignLeft | Qt::AlignVCenter),
                30)});
    m_corner->setParent(this);
    m_cornerSeconds->setMinimumWidth(50);
    m_corner->hide();
    m_cornerTexts = {lead, tail};
    m_timer = new QTimer(this);
    // The appliance is shut down at zero: a coarse timer may fire each second a little early.
    m_timer->setTimerType(Qt::PreciseTimer);
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, [this] {
        --m_seconds;
        writeSeconds();
        if (m_seconds <= 0) {
            stopCountdown();
            hide();
            Q_EMIT sgnlShutdown();
        }
    });
    connect(pushButton, &QPushButton::clicked, this, &KyDeviceBatteryTip::onOk);
    showLowNotice(true);
}

void KyDeviceBatteryTip::applyStyles()
{
    const QString text = QLatin1String(m_light ? Theme::Color::LightPanelText : Theme::Color::TextBright);
    backWidget->setStyleSheet(Theme::sheet(QString::fromLatin1(PanelStyle))
                                  .arg(QLatin1String(m_light ? Theme::Color::LightPanel : Theme::Color::Panel))
                                  .arg(18)
                                  .arg(m_light ? 0 : 1));
    for (QLabel *label : {text_20, text_5_1, text_5_3})
        label->setStyleSheet(QString::fromLatin1(LabelStyle).arg(text).arg(24));
    text_5_2->setStyleSheet(QString::fromLatin1(LabelStyle).arg(QLatin1String(Theme::Color::Countdown)).arg(24));
    pushButton->setStyleSheet(Theme::sheet(QString::fromLatin1(ButtonStyle)).arg(m_light ? 18 : 8));
    if (m_corner) {
        m_corner->setStyleSheet(m_light
                ? Theme::sheet(QStringLiteral("QWidget#toast{background-color:@LightPanel;border-radius:18px;"
                                              "border:0px solid @PanelBorder;}"))
                : Theme::sheet(QStringLiteral("QWidget#toast{background-color:@Panel;border-radius:18px;"
                                              "border:1px solid @PanelBorder;}")));
        for (QLabel *label : m_cornerTexts)
            label->setStyleSheet(QString::fromLatin1(LabelStyle).arg(text).arg(16));
        m_cornerSeconds->setStyleSheet(
            QString::fromLatin1(LabelStyle).arg(QLatin1String(Theme::Color::Countdown)).arg(16));
    }
}

KyDeviceBatteryTip::Presentation KyDeviceBatteryTip::presentation() const
{
    if (isHidden())
        return Hidden;
    if (m_corner && !m_corner->isHidden())
        return CornerCountdown;
    return stackedWidget->currentIndex() == 0 ? LowNotice : CriticalNotice;
}

void KyDeviceBatteryTip::setSecondIntervalMs(int ms)
{
    if (m_timer)
        m_timer->setInterval(ms);
}

bool KyDeviceBatteryTip::isCounting() const
{
    return m_timer && m_timer->isActive();
}

void KyDeviceBatteryTip::setBatteryState(const int &level, bool charging)
{
    m_level = level;
    m_charging = charging;
    if (level > 19 || charging) {
        m_lowArmed = m_criticalArmed = true;
        stopCountdown();
        hide();
        return;
    }
    if (level >= 11) {
        m_criticalArmed = true;
        stopCountdown();
        if (!m_lowArmed) {
            hide();
            return;
        }
        showLowNotice(false);
        show();
        return;
    }
    startCountdown();
    if (m_criticalArmed)
        showCriticalNotice();
    else
        showCornerCountdown();
    show();
}

void KyDeviceBatteryTip::startCountdown()
{
    if (!m_timer || m_timer->isActive())
        return;
    m_seconds = CountdownSeconds;
    writeSeconds();
    m_timer->start();
}

void KyDeviceBatteryTip::stopCountdown()
{
    if (m_timer && m_timer->isActive())
        m_timer->stop();
    m_seconds = CountdownSeconds;
    writeSeconds();
}

void KyDeviceBatteryTip::writeSeconds()
{
    const QString text = QStringLiteral("%1s").arg(m_seconds);
    text_5_2->setText(text);
    if (m_cornerSeconds)
        m_cornerSeconds->setText(text);
}

void KyDeviceBatteryTip::showLowNotice(bool force)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    backWidget->show();
    if (m_corner)
        m_corner->hide();
    if (!force && stackedWidget->currentIndex() == 0)
        return;
    applyStyles();
    stackedWidget->setCurrentIndex(0);
}

void KyDeviceBatteryTip::showCriticalNotice()
{
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    backWidget->show();
    if (m_corner)
        m_corner->hide();
    if (stackedWidget->currentIndex() == 1)
        return;
    applyStyles();
    stackedWidget->setCurrentIndex(1);
}

void KyDeviceBatteryTip::showCornerCountdown()
{
    // Taps pass through to the window below while the strip counts down.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    backWidget->hide();
    if (!m_corner)
        return;
    applyStyles();
    // At least the designed 300 pixels; longer captions widen the strip instead of being cut.
    m_corner->setFixedSize(qMax(300, m_corner->sizeHint().width()), 80);
    m_corner->show();
    m_corner->move(width() - m_corner->width() - 40, 80);
}

void KyDeviceBatteryTip::onOk()
{
    if (stackedWidget->currentIndex() == 0) {
        m_lowArmed = false;
        hide();
    } else {
        m_criticalArmed = false;
        showCornerCountdown();
    }
}
