/*
 * Builds a tool from three child buttons, picture, text and info tip, and makes them act as one
 * control. A plain tool passes a click on the picture to itself and plays it back on the picture;
 * setCheckable(true) replaces that pair with a two-way link of the checked states. Each change of
 * text, tip or enabled state ends in fitText, which settles the width again. Qt's own setters are
 * not virtual, so a call through a QPushButton pointer skips the versions here and leaves the
 * children out of step.
 */
#include "ToolBar/KyToolButton.h"

#include "theme/KyTheme.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
QString textStyle(bool enabled)
{
    // Without an appScale property the factor is 1.0. The size is cut, not rounded: 1.25 gives
    // 22.5 and so 22px.
    const QVariant scale = qApp->property("appScale");
    const int px = int((scale.isValid() ? scale.toDouble() : 1.0) * 18);
    return QStringLiteral("outline:none;background:transparent;font-size: %1px;color: %2;")
        .arg(px)
        .arg(enabled ? QString::fromLatin1(Theme::Color::Text) : QString::fromLatin1(Theme::Color::ToolTextDisabled));
}
} // namespace

KyToolButton::KyToolButton(const QString &iconPath, QWidget *parent) : KyImageButton(QString(), parent)
{
    m_iconPath = iconPath;
    // The height adds up: 80 for the picture and 12 of spacing leave 18 for the text row, which is
    // the height of the tip.
    setFixedSize(Width, 110);
    setStyleSheet(QStringLiteral("QPushButton{background:transparent;border: 0px;outline:none;}"
                                 "QPushButton:checked{background:transparent;border: 0px;outline:none;}"));
    // Built inside this button: a child moved in later has its sheet applied again.
    m_iconButton = new KyImageButton(iconPath, this);
    m_iconButton->setObjectName(QStringLiteral("iconButton"));
    m_iconButton->setFixedSize(100, 80);
    m_textButton = new QPushButton(this);
    m_textButton->setObjectName(QStringLiteral("textButton"));
    m_textButton->setFlat(true);
    m_textButton->setFocusPolicy(Qt::NoFocus);
    m_textButton->setCursor(Qt::PointingHandCursor);
    m_textButton->setStyleSheet(Theme::sheet(u"outline:none;background:transparent;font-size: 18px;color: @Text;"));
    m_tipButton = new QPushButton(this);
    m_tipButton->setObjectName(QStringLiteral("tipButton"));
    m_tipButton->setFocusPolicy(Qt::NoFocus);
    m_tipButton->setStyleSheet(
        QStringLiteral("image:url(:/images/Resources/KyRoom/images/ToolBar/info-circle.svg);border:none;"));
    m_tipButton->setFixedSize(18, 18);
    m_tipButton->hide();

    auto *iconRow = new QHBoxLayout;
    iconRow->setContentsMargins(0, 0, 0, 0);
    iconRow->setSpacing(0);
    iconRow->addStretch();
    iconRow->addWidget(m_iconButton);
    iconRow->addStretch();
    auto *textRow = m_textRow = new QHBoxLayout;
    textRow->setContentsMargins(0, 0, 0, 0);
    textRow->setSpacing(10);
    textRow->addStretch();
    textRow->addWidget(m_textButton);
    textRow->addWidget(m_tipButton);
    textRow->addStretch();
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(12);
    m_layout->addLayout(iconRow);
    m_layout->addLayout(textRow);

    // A click on the picture becomes a click of the tool, so users of the tool connect to the tool
    // alone. The text, like the tip, reports tipButtonClicked instead and does not press the tool.
    connect(m_iconButton, &QPushButton::clicked, this, &QAbstractButton::click);
    connect(this, &QPushButton::clicked, this, &KyToolButton::slotButtonClicked);
    connect(m_tipButton, &QPushButton::clicked, this, &KyToolButton::tipButtonClicked);
    connect(m_textButton, &QPushButton::clicked, this, &KyToolButton::tipButtonClicked);
}

void KyToolButton::setText(const QString &text)
{
    m_textButton->setText(text);
    fitText();
}

void KyToolButton::fitText()
{
    // A word wider than the tool widens it, instead of losing both its ends.
    int need = m_textButton->sizeHint().width();
    // isHidden tells whether the tip itself was hidden; isVisible would also be false while the
    // tool bar is not on screen yet. With the tip, a text 130 wide needs 130 + 10 + 18 = 158.
    if (!m_tipButton->isHidden())
        need += m_textRow->spacing() + m_tipButton->width();
    setFixedWidth(qMax(Width, need));
}

QString KyToolButton::text() const
{
    return m_textButton->text();
}

void KyToolButton::setCheckable(bool c)
{
    QPushButton::setCheckable(c);
    m_iconButton->setCheckable(c);
    if (!c)
        return;
    disconnect(m_iconButton, &QPushButton::clicked, this, &QAbstractButton::click);
    disconnect(this, &QPushButton::clicked, this, &KyToolButton::slotButtonClicked);
    // Here the toggles end by themselves, because setChecked with the state a button already has
    // emits nothing. The unique connections let setCheckable(true) be called again without
    // doubling the slots.
    connect(m_iconButton, &QPushButton::toggled, this, &KyToolButton::setChecked, Qt::UniqueConnection);
    connect(this, &QPushButton::toggled, this, &KyToolButton::slotButtonChecked, Qt::UniqueConnection);
}

void KyToolButton::setChecked(bool c)
{
    QPushButton::setChecked(c);
    m_iconButton->setChecked(c);
}

void KyToolButton::setEnabled(bool e)
{
    QPushButton::setEnabled(e);
    m_iconButton->setEnabled(e);
    m_textButton->setStyleSheet(textStyle(e));
    fitText();
}

void KyToolButton::setTipVisible(bool visible)
{
    m_tipButton->setVisible(visible);
    fitText();
}

void KyToolButton::slotButtonChecked(bool c)
{
    const QSignalBlocker blocker(m_iconButton);
    m_iconButton->setChecked(c);
}

void KyToolButton::slotButtonClicked()
{
    // The picture's clicked signal leads back to this tool's click, so without the blocker the two
    // would call each other without end.
    const QSignalBlocker blocker(m_iconButton);
    m_iconButton->click();
}
