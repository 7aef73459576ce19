#include "dialogs/KySimCardPopup.h"

#include "scaling/KyScaling.h"
#include "theme/KyLayout.h"

KySimCardPopup::KySimCardPopup(QWidget *parent) : QWidget(parent)
{
    using namespace Layout;
    setObjectName(QStringLiteral("KySimCardPopup"));
    setWindowFlags(windowFlags() | Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    resize(480, 164);
    setWindowTitle(tr("Form"));
    QWidget *widget = nullptr, *widget_2 = nullptr, *widget_3 = nullptr;
    QLabel *label = nullptr, *label_2 = nullptr;
    Column{Margins{9},
        fixed(Layout::widget(widget, "widget", Theme::PopupPanel,
                  Column{Margins{1},
                      fixedHeight(Layout::widget(widget_2, "widget_2", Theme::PopupHeader,
                                      Row{Margins{10, 0, 10, 0}, Spacing{10}, fixed(make(widget_3, "widget_3"), 30, 30),
                                          Stretched{Layout::label(label, "label", Theme::Body, tr("移动网络")), 1},
                                          fixed(button(btnOn, "btnOn", {}, Theme::None), 50, 30)}),
                          59),
                      Row{Margins{20, 0, 20, 0},
                          Layout::label(
                              label_2, "label_2", Theme::Tip, tr("移动网络需手动开启或关闭"), Qt::AlignCenter)}}),
            462, 146)}
        .attachTo(this);
    widget_3->setStyleSheet(QStringLiteral("#widget_3{border:none;image:url(:/KyUiFrameworks/icons/simUpDown.svg);}"));
    label_2->setStyleSheet(label_2->styleSheet().replace(QLatin1String("20px"), QLatin1String("18px")));
    // Longer than the panel in some languages: it wraps, the panel has room for three lines.
    label_2->setWordWrap(true);
    btnOn->setCheckable(true);
    btnOn->setStyleSheet(
        QStringLiteral("QPushButton{border:none;image:url(:/KyUiFrameworks/icons/check-off.svg);}"
                       "QPushButton:checked{border:none;image:url(:/KyUiFrameworks/icons/check-on.svg);}"));
    connect(btnOn, &QPushButton::clicked, this, [this](bool checked) { Q_EMIT sigStateChanged(checked); });
    KyScaling::apply(this);
}

void KySimCardPopup::setMobileDataEnabled(const bool &on)
{
    m_enabled = on;
    btnOn->setChecked(on);
}

bool KySimCardPopup::isSwitchOn() const
{
    return btnOn->isChecked();
}

void KySimCardPopup::showEvent(QShowEvent *event)
{
    btnOn->setChecked(m_enabled);
    QWidget::showEvent(event);
}
